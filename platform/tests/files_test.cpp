/*
 * Tests the file operations against real files in a TemporaryFolder: matching names ignoring case,
 * listing, deleting, linking, changing folder and the file-type tests. They also check the numbers
 * and French descriptions of the failures these operations throw. The helper contents reads a file
 * back, and failureNumber turns a thrown Failure into its number.
 */
#include "platform/Failure.h"
#include "platform/FileFailure.h"
#include "platform/FileReplacement.h"
#include "platform/Files.h"
#include "platform/Processes.h"

#include "platform/tests/support/TemporaryFolder.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using testing_support::TemporaryFolder;

namespace
{

QByteArray contents(const QString &path)
{
    QFile in(path);
    // A marker that no written content equals, so a missing file fails the comparison.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

// Returns 0 when the operation throws nothing, so comparing with an expected number also catches a
// missing failure. Every caught failure must carry a description.
template <typename Operation> int failureNumber(Operation operation)
{
    try {
        operation();
    } catch (const platform::Failure &failure) {
        EXPECT_FALSE(failure.description().isEmpty());
        return failure.number();
    }
    return 0;
}

} // namespace

// fileMatches returns the on-disk name of an ordinary, visible file found ignoring case, and an
// empty string otherwise.
TEST(Files, FileMatchesCountsOnlyOrdinaryVisibleFiles)
{
    TemporaryFolder root;
    root.write(QStringLiteral("prog/modvisk.exe"));
    root.write(QStringLiteral("prog/.kivrand.exe"));
    root.makeFolder(QStringLiteral("prog/zelbrox.exe"));
    // A named pipe has a matching name but is not an ordinary file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root.path(QStringLiteral("prog/pipe.exe"))).constData(), 0600), 0);
    // A symbolic link to modvisk.exe, used to check that a link to an ordinary file counts.
    ASSERT_EQ(
        ::symlink("modvisk.exe", QFile::encodeName(root.path(QStringLiteral("prog/link.exe"))).constData()),
        0);

    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("prog/MODVISK.EXE"))),
              QStringLiteral("modvisk.exe"));
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("PROG/MODVISK.EXE"))),
              QStringLiteral("modvisk.exe"));
    // A leading dot hides the file, even when the name matches.
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("prog/.KIVRAND.EXE"))), QString());
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("prog/ZELBROX.EXE"))), QString());
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("prog/pipe.exe"))), QString());
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("prog/link.exe"))), QStringLiteral("link.exe"));
    // A pattern matches both link.exe and modvisk.exe, and the test expects link.exe.
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("prog/*.EXE"))), QStringLiteral("link.exe"));
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("missing/MODVISK.EXE"))), QString());
    // A path ending in a separator names no file.
    EXPECT_EQ(platform::fileMatches(root.path(QStringLiteral("prog/"))), QString());

    // chdir makes the relative name below resolve inside prog.
    ASSERT_EQ(::chdir(QFile::encodeName(root.path(QStringLiteral("prog"))).constData()), 0);
    EXPECT_EQ(platform::fileMatches(QStringLiteral("Modvisk.exe")), QStringLiteral("modvisk.exe"));
}

TEST(Files, ListsMatchingOrdinaryFilesSortedIgnoringCase)
{
    TemporaryFolder root;
    for (const char *name : {"TORBSTOC.MDB", "torbcom.mdb", "Zeta.mdb", "apro.MDB", ".hidden.mdb",
                             "notes.txt", "TORBSTOC.BAKMDB"})
        root.write(QStringLiteral("Bases/") + QString::fromUtf8(name));
    root.makeFolder(QStringLiteral("Bases/folder.mdb"));

    // The folder and pattern are matched ignoring case, and the result is sorted ignoring case.
    // The hidden file, the folder, notes.txt and TORBSTOC.BAKMDB are left out, since ".BAKMDB" is
    // not ".mdb".
    EXPECT_EQ(platform::listFiles(root.path(QStringLiteral("BASES")), QStringLiteral("*.mdb")),
              QStringList({"apro.MDB", "torbcom.mdb", "TORBSTOC.MDB", "Zeta.mdb"}));
    // An unreadable folder fails with 76.
    EXPECT_EQ(
        failureNumber([&] { platform::listFiles(root.path(QStringLiteral("none")), QStringLiteral("*")); }),
        76);
}

TEST(Files, DeleteRemovesTheFileFoundIgnoringCase)
{
    TemporaryFolder root;
    const QString file = root.write(QStringLiteral("torbstoc.bakmdb"));
    // The path is given in capitals, while the file on disk is lower case.
    platform::deleteFile(root.path(QStringLiteral("TORBSTOC.BAKMDB")));
    EXPECT_FALSE(QFile::exists(file));
    // A second delete finds nothing and fails with 53.
    EXPECT_EQ(failureNumber([&] { platform::deleteFile(file); }), 53);
}

TEST(Files, LinkAddsANameAndRefusesAnExistingOne)
{
    TemporaryFolder root;
    const QString file = root.write(QStringLiteral("a.mdb"), "data");
    root.write(QStringLiteral("c.mdb"), "other");
    // The source is found ignoring case, and b.mdb becomes a second name for the same data.
    platform::linkFile(root.path(QStringLiteral("A.MDB")), root.path(QStringLiteral("b.mdb")));
    EXPECT_EQ(contents(root.path(QStringLiteral("b.mdb"))), "data");
    // c.mdb already exists under another case, so the link is refused with 58 and c.mdb keeps its
    // content.
    EXPECT_EQ(failureNumber([&] { platform::linkFile(file, root.path(QStringLiteral("C.MDB"))); }), 58);
    EXPECT_EQ(contents(root.path(QStringLiteral("c.mdb"))), "other");
}

TEST(Files, CurrentDirectoryFollowsChangesAndRefusesMissingFolders)
{
    TemporaryFolder root;
    const QString data = root.makeFolder(QStringLiteral("Data/torbstoc"));
    platform::setCurrentDirectory(root.path(QStringLiteral("DATA/TORBSTOC")));
    // Encoding and decoding gives the path in the file-name encoding that currentDirectory
    // reports, so the two compare equal.
    EXPECT_EQ(platform::currentDirectory(), QFile::decodeName(QFile::encodeName(data)));
    platform::setCurrentDirectory(QStringLiteral(".."));
    EXPECT_EQ(platform::currentDirectory(), root.path(QStringLiteral("Data")));
    platform::setCurrentDirectory(QStringLiteral("/"));
    EXPECT_EQ(platform::currentDirectory(), QStringLiteral("/"));

    // Both failures below must leave the current directory where it was.
    const QString current = platform::currentDirectory();
    EXPECT_EQ(
        failureNumber([&] { platform::setCurrentDirectory(root.path(QStringLiteral("Data/torbcom"))); }), 76);
    EXPECT_EQ(failureNumber([&] { platform::setCurrentDirectory(root.write(QStringLiteral("file"))); }), 76);
    EXPECT_EQ(platform::currentDirectory(), current);
}

TEST(Files, ProgramFolderHoldsTheRunningTest)
{
    const QString folder = platform::programFolder();
    EXPECT_TRUE(folder.startsWith(QLatin1Char('/')));
    EXPECT_FALSE(folder.endsWith(QLatin1Char('/')));
    EXPECT_TRUE(platform::isFolder(folder));
    // platform_tests is the running test program, found in its own folder.
    EXPECT_EQ(platform::fileMatches(folder + QStringLiteral("/platform_tests")),
              QStringLiteral("platform_tests"));
}

TEST(Files, TypeTests)
{
    TemporaryFolder root;
    root.write(QStringLiteral("Dir/File"));
    EXPECT_TRUE(platform::isOrdinaryFile(root.path(QStringLiteral("dir/file"))));
    EXPECT_FALSE(platform::isOrdinaryFile(root.path(QStringLiteral("dir"))));
    EXPECT_TRUE(platform::isFolder(root.path(QStringLiteral("DIR"))));
    EXPECT_FALSE(platform::isFolder(root.path(QStringLiteral("dir/file"))));
    EXPECT_FALSE(platform::isOrdinaryFile(root.path(QStringLiteral("none"))));
}

// Users read these descriptions in message boxes.
TEST(Files, FailuresAreDescribedInFrenchWithThePath)
{
    TemporaryFolder root;
    const QString missing = root.path(QStringLiteral("absent"));
    struct Case {
        std::function<void()> operation;
        QString description;
        int number;
    };
    const Case cases[] = {
        {[&] { platform::listFiles(missing, QStringLiteral("*")); },
         "Impossible de lire le dossier " + missing, 76},
        {[&] { platform::deleteFile(missing); }, "Impossible de supprimer " + missing, 53},
        {[&] { platform::linkFile(missing, missing + "2"); },
         "Impossible de donner à " + missing + " le second nom " + missing + "2", 53},
        {[&] { platform::setCurrentDirectory(missing); }, "Impossible de passer au dossier " + missing, 76},
        {[&] { platform::replaceFile(missing, missing + "2"); }, "Impossible de remplacer " + missing + "2",
         53},
        {[&] { platform::syncFolder(missing); }, "Impossible d'ouvrir le dossier " + missing, 76},
        {[&] { platform::SystemProcessStarter().start(missing, {}); }, "Impossible de démarrer " + missing,
         53},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.description.toStdString());
        try {
            c.operation();
            ADD_FAILURE() << "no failure";
        } catch (const platform::Failure &failure) {
            // The expected cause depends on the case's number: pathNotFound expects the shorter
            // folder cause.
            const QString cause =
                c.number == platform::pathNotFound ? "dossier introuvable" : "fichier ou dossier introuvable";
            EXPECT_TRUE(failure.description().startsWith(c.description + " : " + cause + " ("))
                << failure.description().toStdString();
            EXPECT_EQ(failure.number(), c.number);
        }
    }
}
