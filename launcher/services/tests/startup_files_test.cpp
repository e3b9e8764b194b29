/*
 * Tests Init_Params_Menu and Init_URL_VOSKERAND against a fixture with a root folder and a data
 * folder. The menu tests cover creating the file with the defaults, reading a file spelled in
 * another case, and refusing anything that is not a regular file. They also cover a link to a
 * missing file and a full disk. The last test reads the update address from the folder above the
 * data folder. Each ScriptedDialogs records the messages shown; an empty shown() means no message
 * appeared.
 */
#include "launcher/services/ParamsMenu.h"
#include "launcher/services/UrlVoskerand.h"
#include "launcher/services/tests/support/ServicesFixture.h"
#include "tests/support/fixtures/SmallFileSystem.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using services::Couleur;
using testing_support::ServicesFixture;

class StartupFiles : public testing::Test
{
protected:
    void SetUp() override { giveDefaults(fixture.etat); }
    // This is static so that the loop in MenuConfigThatIsNoRegularFileIsReportedAndLeftAlone can
    // give its own fixtures the same defaults.
    static void giveDefaults(services::SharedState &etat)
    {
        etat.Coul_FondMenu_Def = qint32(14187366);
        etat.Coul_FondBtn_Def = qint32(-2147483633);
        etat.Coul_TexteBtn_Def = qint32(0);
    }
    QString menuConfig() const { return fixture.data() + QStringLiteral("/menuconfig.ini"); }

    ServicesFixture fixture;
    testing_support::ScriptedDialogs dialogs;
};

TEST_F(StartupFiles, MissingMenuConfigIsCreatedWithTheDefaults)
{
    services::Init_Params_Menu(fixture.etat);
    // The defaults are written as their numbers, in fixed key order, each line ending in CR LF,
    // with a closing empty line.
    EXPECT_EQ(fixture.readFile(menuConfig()),
              QByteArray("[PERSONALISATION]\r\nFRM_BACKCOLOR=14187366\r\n"
                         "BTN_BACKCOLOR=-2147483633\r\nBTN_FORECOLOR=0\r\n\r\n"));
    EXPECT_EQ(fixture.etat.Coul_FondMenu, Couleur(qint32(14187366)));
    EXPECT_EQ(fixture.etat.Coul_FondBtn, Couleur(qint32(-2147483633)));
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(StartupFiles, MenuConfigColoursAreKeptAsTheTextFound)
{
    // The file spelled "MenuConfig.INI" is still found. "frm_backcolor = 255" matches once
    // upper-cased. BTN_BACKCOLOR comes after the empty line, so it is never read and keeps its
    // default. "rouge" is kept upper-cased as text.
    fixture.writeFile(
        fixture.data() + QStringLiteral("/MenuConfig.INI"),
        "[PERSONALISATION]\r\nfrm_backcolor = 255\r\nBTN_FORECOLOR=rouge\r\n\r\nBTN_BACKCOLOR=1\r\n");
    services::Init_Params_Menu(fixture.etat);
    EXPECT_EQ(fixture.etat.Coul_FondMenu, Couleur(QStringLiteral("255")));
    EXPECT_EQ(fixture.etat.Coul_FondBtn, Couleur(qint32(-2147483633)));
    EXPECT_EQ(fixture.etat.Coul_TexteBtn, Couleur(QStringLiteral("ROUGE")));
    EXPECT_TRUE(dialogs.shown().empty());
}

// make builds the non-regular thing at path, using elsewhere as a link's target. typeLeft is the
// file type that stat must still report afterwards.
struct UnwritableCase {
    const char *what;
    std::function<void(const QString &path, const QString &elsewhere)> make;
    QString cause; // %1: the other file
    mode_t typeLeft;
};

// Nothing but a regular file is ever written at the end of menuconfig.ini's links: whatever else
// lies there is refused with the stage and the file, left as it was, and the defaults stay.
TEST_F(StartupFiles, MenuConfigThatIsNoRegularFileIsReportedAndLeftAlone)
{
    const std::vector<UnwritableCase> cases = {
        {"a folder", [](const QString &path, const QString &) { QDir().mkpath(path); },
         QStringLiteral("c'est un dossier et non un fichier ordinaire"), S_IFDIR},
        {"a named pipe", [](const QString &path, const QString &) { ::mkfifo(qPrintable(path), 0666); },
         QStringLiteral("c'est un tube nommé et non un fichier ordinaire"), S_IFIFO},
        {"a link to a named pipe",
         [](const QString &path, const QString &elsewhere) {
             ::mkfifo(qPrintable(elsewhere), 0666);
             QFile::link(elsewhere, path);
         },
         QStringLiteral("le lien mène à %1, qui est un tube nommé et non un fichier ordinaire"), S_IFIFO},
        {"a link to a device",
         [](const QString &path, const QString &elsewhere) {
             ::mknod(qPrintable(elsewhere), S_IFCHR | 0666, makedev(1, 3));
             QFile::link(elsewhere, path);
         },
         QStringLiteral("le lien mène à %1, qui est un périphérique et non un fichier ordinaire"), S_IFCHR},
    };
    for (const UnwritableCase &c : cases) {
        SCOPED_TRACE(c.what);
        ServicesFixture place;
        giveDefaults(place.etat);
        const QString path = place.data() + QStringLiteral("/menuconfig.ini");
        const QString elsewhere = place.root() + QStringLiteral("/other");
        c.make(path, elsewhere);
        testing_support::ScriptedDialogs boxes;
        // The stage is 1 because the folder holds no ordinary file of that name, so a creation is
        // tried and refused. The message names the path only once.
        boxes.expectMessage(ui::Answer::Ok, QStringLiteral("Procedure Init_Params_Menu (1) : Impossible "
                                                           "d'enregistrer %1 : ")
                                                    .arg(path) +
                                                c.cause.arg(elsewhere));
        services::Init_Params_Menu(place.etat);
        struct stat left;
        // stat follows links, so for the link cases it checks the type of the target.
        ASSERT_EQ(::stat(qPrintable(path), &left), 0);
        EXPECT_EQ(left.st_mode & S_IFMT, c.typeLeft);
        // Only the causes with %1 describe links, so the path must be a link exactly in those
        // cases.
        EXPECT_EQ(QFileInfo(path).isSymLink(), c.cause.contains(u'%'));
        EXPECT_EQ(place.etat.Coul_TexteBtn, Couleur(qint32(0)));
        EXPECT_TRUE(boxes.expectationsMet());
    }
}

// A link whose file is missing stays a link: the file is created where it leads.
TEST_F(StartupFiles, MenuConfigLinkToAMissingFileCreatesItsEnd)
{
    const QString end = fixture.root() + QStringLiteral("/shared-colours.ini");
    // The relative target resolves from the data folder to the root, which is end.
    ASSERT_TRUE(QFile::link(QStringLiteral("../shared-colours.ini"), menuConfig()));
    services::Init_Params_Menu(fixture.etat);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_TRUE(QFileInfo(menuConfig()).isSymLink());
    EXPECT_TRUE(fixture.readFile(end).startsWith("[PERSONALISATION]\r\nFRM_BACKCOLOR=14187366\r\n"));
}

// On a full disk the start-up says so and goes on with the defaults; no empty file is left that
// the next start would read instead of creating it again.
TEST_F(StartupFiles, MenuConfigOnAFullDiskIsReportedAndNothingIsLeft)
{
    testing_support::SmallFileSystem disk;
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason().toStdString();
    disk.fill();
    const QString former = QDir::currentPath();
    // Init_Params_Menu works in the current directory, so this makes it write on the small, full
    // disk. The former directory is restored before the checks.
    ASSERT_TRUE(QDir::setCurrent(disk.path()));
    dialogs.expectMessage(
        ui::Answer::Ok,
        QStringLiteral("Procedure Init_Params_Menu (1) : Impossible d'enregistrer %1 : disque "
                       "plein (%2)")
            .arg(disk.file(QStringLiteral("menuconfig.ini")), QString::fromLocal8Bit(std::strerror(ENOSPC))));
    services::Init_Params_Menu(fixture.etat);
    QDir::setCurrent(former);

    // QDir::Hidden also lists dot files, so no leftover file of any kind, hidden or not, is
    // allowed besides the filler.
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("filler")});
    EXPECT_EQ(fixture.etat.Coul_FondMenu, Couleur(qint32(14187366)));
}

TEST_F(StartupFiles, UpdateAddressComesFromTheFolderAboveTheDataFolder)
{
    // A torbprod.ini in the data folder is not read: the address becomes empty, replacing
    // "ancienne".
    fixture.writeFile(fixture.data() + QStringLiteral("/torbprod.ini"),
                      "VOSKERAND=http://donnees.example/\r\n");
    fixture.etat.URL_Web = QStringLiteral("ancienne");
    services::Init_URL_VOSKERAND(fixture.etat);
    EXPECT_EQ(fixture.etat.URL_Web, QString());

    // The key matches in any case and with blanks around it. The value loses every blank,
    // including the inner one in "Page V95". The LANGUE line is ignored.
    fixture.writeFile(fixture.root() + QStringLiteral("/TORBPROD.ini"),
                      "LANGUE=1\r\n voskerand = http://maj.example/Page V95 \r\n");
    services::Init_URL_VOSKERAND(fixture.etat);
    EXPECT_EQ(fixture.etat.URL_Web, QStringLiteral("http://maj.example/PageV95"));
    EXPECT_TRUE(dialogs.shown().empty());
}
