#include "storage/WholeFile.h"

#include "storage/PendingFile.h"
#include "storage/tests/support/Databases.h"

#include "platform/Failure.h"
#include "tests/support/fixtures/OtherUser.h"
#include "tests/support/fixtures/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

using testing_support::fileBytes;
using testing_support::groupId;
using testing_support::userId;
using testing_support::writeFile;

struct Ownership {
    unsigned owner;
    unsigned group;
    unsigned mode;
    friend bool operator==(const Ownership &, const Ownership &) = default;
    friend std::ostream &operator<<(std::ostream &out, const Ownership &o)
    {
        return out << o.owner << ':' << o.group << " 0" << std::oct << o.mode << std::dec;
    }
};

Ownership ownershipOf(const QString &path)
{
    struct stat info {
    };
    EXPECT_EQ(::stat(qPrintable(path), &info), 0) << qPrintable(path);
    return {info.st_uid, info.st_gid, info.st_mode & 07777u};
}

ino_t inodeOf(const QString &path)
{
    struct stat info {
    };
    ::lstat(qPrintable(path), &info);
    return info.st_ino;
}

void give(const QString &path, const Ownership &ownership)
{
    ASSERT_EQ(::chown(qPrintable(path), ownership.owner, ownership.group), 0);
    ASSERT_EQ(::chmod(qPrintable(path), ownership.mode), 0);
}

// A shared data folder as a network installation has it: its group may write in it, and the
// folders above it let everyone through.
class WholeFile : public ::testing::Test
{
protected:
    WholeFile()
    {
        QDir().mkpath(data);
        ::chmod(qPrintable(folder.path()), 0755);
        give(data, {0, groupId("staff"), 0775});
    }

    QStringList entries() const
    {
        return QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    testing_support::TempFolder folder;
    const QString data = folder.file(QStringLiteral("SOC1"));
    const QString ini = data + QStringLiteral("/torbprod.ini");
};

// The replaced file is another file: without its old owner, group and bits, a settings file of the
// group's would become the saver's alone.
TEST_F(WholeFile, TheNewFileKeepsTheOwnerGroupAndModeOfTheOld)
{
    const std::vector<Ownership> kept = {
        {userId("daemon"), groupId("staff"), 0664},
        {userId("daemon"), groupId("daemon"), 0640},
        {0, 0, 0600},
        {userId("nobody"), groupId("nogroup"), 02664},
    };
    for (const Ownership &ownership : kept) {
        SCOPED_TRACE(::testing::PrintToString(ownership));
        writeFile(ini, "old");
        give(ini, ownership);
        const ino_t before = inodeOf(ini);
        storage::writeWholeFile(ini, "LANGUE=1\r\n");
        EXPECT_EQ(fileBytes(ini), "LANGUE=1\r\n");
        EXPECT_NE(inodeOf(ini), before);
        EXPECT_EQ(ownershipOf(ini), ownership);
    }
}

// Another member of the group saves the group's file: the group stays, so the others may still
// write it; the owner becomes the saver, as only root may give a file away.
TEST_F(WholeFile, AnotherMemberOfTheGroupKeepsTheGroupsFile)
{
    if (!testing_support::canSwitchUser())
        GTEST_SKIP() << "only root can act as another user";
    writeFile(ini, "old");
    give(ini, {userId("daemon"), groupId("staff"), 0664});
    const QString failure = testing_support::runAs("nobody", {QStringLiteral("staff")},
                                                   [&] { storage::writeWholeFile(ini, "LANGUE=2\r\n"); });
    EXPECT_EQ(failure, QString());
    EXPECT_EQ(fileBytes(ini), "LANGUE=2\r\n");
    EXPECT_EQ(ownershipOf(ini), (Ownership{userId("nobody"), groupId("staff"), 0664}));
}

struct RefusedCase {
    const char *what;
    std::optional<Ownership> file; // none: no file
    Ownership folder;
};

// A save is refused where the user could not have written the file in place: the folder's right to
// rename does not override the file's own permission, and a group the user is not in cannot be
// kept. Nothing changes, and the message says why, naming the file.
TEST_F(WholeFile, RefusedWhereTheUserCouldNotWriteTheFileInPlace)
{
    if (!testing_support::canSwitchUser())
        GTEST_SKIP() << "only root can act as another user";
    const unsigned staff = groupId("staff");
    const std::vector<RefusedCase> cases = {
        {"read-only file in a folder of the group", Ownership{0, 0, 0444}, {0, staff, 0775}},
        {"file of the user's, read-only", Ownership{userId("nobody"), staff, 0444}, {0, staff, 0775}},
        {"writable by all but of a group the user is not in",
         Ownership{userId("daemon"), groupId("daemon"), 0666},
         {0, staff, 0775}},
        {"no file, in a folder the user may not write", std::nullopt, {0, 0, 0755}},
    };
    for (const RefusedCase &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ini);
        give(data, c.folder);
        if (c.file) {
            writeFile(ini, "old");
            give(ini, *c.file);
        }
        const ino_t before = inodeOf(ini);
        const QString failure = testing_support::runAs("nobody", {QStringLiteral("staff")},
                                                       [&] { storage::writeWholeFile(ini, "new"); });
        EXPECT_TRUE(
            failure.startsWith(QStringLiteral("Impossible d'enregistrer %1 : permission refusée (").arg(ini)))
            << failure.toStdString();
        if (c.file) {
            EXPECT_EQ(fileBytes(ini), "old");
            EXPECT_EQ(inodeOf(ini), before);
            EXPECT_EQ(ownershipOf(ini), *c.file);
            EXPECT_EQ(entries(), QStringList{QStringLiteral("torbprod.ini")});
        } else {
            EXPECT_EQ(entries(), QStringList());
        }
    }
}

// A link stays a link: the file at its end is replaced, or created when missing; a loop is refused.
TEST_F(WholeFile, LinksStayLinksAndTheirEndIsWritten)
{
    const QString shared = folder.file(QStringLiteral("shared.ini"));
    writeFile(shared, "old");
    give(shared, {userId("daemon"), groupId("staff"), 0664});
    ASSERT_TRUE(QFile::link(QStringLiteral("../shared.ini"), ini));
    storage::writeWholeFile(ini, "A=1\r\n");
    EXPECT_TRUE(QFileInfo(ini).isSymLink());
    EXPECT_EQ(fileBytes(shared), "A=1\r\n");
    EXPECT_EQ(ownershipOf(shared), (Ownership{userId("daemon"), groupId("staff"), 0664}));

    const QString menuConfig = data + QStringLiteral("/menuconfig.ini");
    const QString missing = folder.file(QStringLiteral("colours.ini"));
    ASSERT_TRUE(QFile::link(data + QStringLiteral("/second"), menuConfig));
    ASSERT_TRUE(QFile::link(missing, data + QStringLiteral("/second")));
    EXPECT_TRUE(storage::writeWholeFileIfUnchanged(menuConfig, "B=2\r\n", std::nullopt));
    EXPECT_TRUE(QFileInfo(menuConfig).isSymLink());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/second")).isSymLink());
    EXPECT_EQ(fileBytes(missing), "B=2\r\n");

    const QString loop = data + QStringLiteral("/loop.ini");
    ASSERT_TRUE(QFile::link(loop, loop));
    try {
        storage::writeWholeFile(loop, "C=3\r\n");
        ADD_FAILURE() << "a loop of links was written";
    } catch (const platform::Failure &failure) {
        EXPECT_TRUE(failure.description().contains(QStringLiteral("trop de liens symboliques")))
            << failure.description().toStdString();
    }
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

// A save made over what a window read: it is written only while the file still holds that, and a
// file is created only where none is, even one that appeared while the new one was being written.
TEST_F(WholeFile, WritesOnlyOverWhatWasReadAndCreatesOnlyWhereNoneIs)
{
    EXPECT_FALSE(storage::readWholeFile(ini));
    EXPECT_TRUE(storage::writeWholeFileIfUnchanged(ini, "LANGUE=1\r\n", std::nullopt));
    EXPECT_FALSE(storage::writeWholeFileIfUnchanged(ini, "LANGUE=2\r\n", std::nullopt));
    EXPECT_FALSE(storage::writeWholeFileIfUnchanged(ini, "LANGUE=2\r\n", QByteArray("LANGUE=3\r\n")));
    EXPECT_EQ(storage::readWholeFile(ini), QByteArray("LANGUE=1\r\n"));
    EXPECT_TRUE(storage::writeWholeFileIfUnchanged(ini, "LANGUE=2\r\n", QByteArray("LANGUE=1\r\n")));
    EXPECT_EQ(fileBytes(ini), "LANGUE=2\r\n");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("torbprod.ini")});

    const QString menuConfig = data + QStringLiteral("/menuconfig.ini");
    {
        storage::PendingFile defaults(menuConfig);
        defaults.write("FRM_BACKCOLOR=0\r\n");
        writeFile(menuConfig, "FRM_BACKCOLOR=255\r\n"); // another workstation's save meanwhile
        EXPECT_FALSE(defaults.nameIfFree());
    }
    EXPECT_EQ(fileBytes(menuConfig), "FRM_BACKCOLOR=255\r\n");
    EXPECT_EQ(entries(), QStringList({QStringLiteral("menuconfig.ini"), QStringLiteral("torbprod.ini")}));
}

// A named pipe is neither read (which would wait for a writer for ever) nor written.
TEST_F(WholeFile, ANamedPipeIsNeitherReadNorWritten)
{
    const QString pipe = data + QStringLiteral("/menuconfig.ini");
    ASSERT_EQ(::mkfifo(qPrintable(pipe), 0666), 0);
    EXPECT_THROW(storage::readWholeFile(pipe), platform::Failure);
    try {
        storage::writeWholeFile(pipe, "A=1\r\n");
        ADD_FAILURE() << "a pipe was written";
    } catch (const platform::Failure &failure) {
        EXPECT_EQ(
            failure.description(),
            QStringLiteral("Impossible d'enregistrer %1 : c'est un tube nommé et non un fichier ordinaire")
                .arg(pipe));
    }
    EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    EXPECT_EQ(entries(), QStringList{QStringLiteral("menuconfig.ini")});
}

} // namespace
