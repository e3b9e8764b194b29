/*
 * Tests the personalisation window FPERSO: its colour choices, its preview painted on the main
 * menu, the colours it saves to menuconfig.ini, and its editing of torbprod.ini and the language
 * line. PersoWindow builds a SharedState holding default and current colours, a menu form with the
 * controls the preview paints, scripted message and colour dialogs, and the window on all of them.
 * Messages are announced with dialogs.expectMessage before the click that shows them. Colour
 * answers are queued in colours.answers in the order the buttons are clicked. Files are written
 * and read directly in the data folder to see what the window left on disk.
 */
#include "launcher/settings/FPERSO.h"

#include "launcher/settings/PersoColours.h"
#include "tests/support/fixtures/SmallFileSystem.h"
#include "tests/support/fixtures/TempFolder.h"
#include "ui/ColourDialog.h"
#include "ui/Label.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace
{

using ui::Answer;

// Shown after a save that worked; the failure tests check that no failed write shows it.
const QString restart =
    QStringLiteral("Vous devrez redémarrer TORBPROD pour prendre en compte les modifications ...");

class NoKeys : public platform::KeySender
{
public:
    // Keys the window sends go nowhere.
    void send(const QString &) override {}
};

// Answers the colour choices in turn (nullopt: cancelled) and records the colour each started from.
class ScriptedColours : public ui::ColourDialog
{
public:
    // Installs itself as the colour dialog and keeps the one it replaces, which the destructor
    // puts back.
    ScriptedColours() : m_previous(ui::installColourDialog(this)) {}
    ~ScriptedColours() override
    {
        ui::installColourDialog(m_previous);
        // An answer left over means a clicked button never asked for a colour.
        EXPECT_TRUE(answers.empty()) << "colour choices expected but never shown";
    }

    // The starting colour is recorded even for an unexpected call; with the queue empty the call
    // fails and is answered like a cancel.
    std::optional<ui::ColourNumber> choose(ui::ColourNumber colour) override
    {
        startedFrom.push_back(colour);
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected colour choice";
            return std::nullopt;
        }
        const std::optional<ui::ColourNumber> answer = answers.front();
        answers.pop_front();
        return answer;
    }

    // Consumed from the front, one per colour choice, in click order.
    std::deque<std::optional<ui::ColourNumber>> answers;
    std::vector<ui::ColourNumber> startedFrom;

private:
    ui::ColourDialog *m_previous;
};

// A main menu with what the preview touches: 3-D buttons, one of them the tools button, and a label.
class MenuStandIn : public ui::Form
{
public:
    // The back colour equals the default menu colour the fixture sets as Coul_FondMenu_Def.
    MenuStandIn() : ui::Form(QStringLiteral("MENUPROD"))
    {
        setBackColour(14187366);
        // Four buttons named B plus their caption, Outils and OUTILS differing only in case, then
        // the label, each with text colour 0.
        for (const QString &caption : {QStringLiteral("Devis"), QStringLiteral("Outils"),
                                       QStringLiteral("OUTILS"), QStringLiteral("Tools")})
            add<ui::ThreeDButton>({QStringLiteral("B") + caption, {}, caption}).setForeColour(0);
        add<ui::Label>({QStringLiteral("CTL_Version"), {}, QStringLiteral("Version")}).setForeColour(0);
    }
};

constexpr ui::ColourNumber buttonFace = ui::ButtonFace;

class PersoWindow : public ::testing::Test
{
protected:
    // Defaults and current colours differ, so a test can tell which the window shows;
    // Coul_FondMenu is a string and the others numbers.
    PersoWindow()
    {
        QDir().mkpath(data);
        state.Rep_Donnees = data;
        state.Coul_FondMenu_Def = qint32(14187366);
        state.Coul_FondBtn_Def = qint32(buttonFace);
        state.Coul_TexteBtn_Def = qint32(0);
        state.Coul_FondMenu = QStringLiteral("255"); // as read from menuconfig.ini
        state.Coul_FondBtn = qint32(65280);
        state.Coul_TexteBtn = qint32(16711680);
        menu.load();
    }
    ~PersoWindow() override
    {
        // Both forms are discarded before the members go, and expectationsMet fails a test on any
        // announced message that was never shown.
        window.form().discard();
        menu.discard();
        EXPECT_TRUE(dialogs.expectationsMet());
    }

    void writeIni(const QByteArray &bytes) const
    {
        QFile file(data + QStringLiteral("torbprod.ini"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile file(data + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    settings::PersoForm &form() { return window.form(); }
    void click(const QString &button) { form().button(button).click(); }
    settings::PersoColours shown() { return settings::shownColours(form()); }
    // The menu's back colour first, then each control's back and fore colour in controls() order:
    // 11 values for the menu, four buttons and a label.
    std::vector<ui::ColourNumber> menuColours() const
    {
        std::vector<ui::ColourNumber> painted{menu.backColour()};
        for (ui::Control *control : menu.controls())
            painted.insert(painted.end(), {control->backColour(), control->foreColour()});
        return painted;
    }

    testing_support::TempFolder folder;
    const QString data = folder.file(QStringLiteral("SOC1")) + u'/';
    services::SharedState state;
    services::Traduction traduction{state};
    NoKeys keys;
    MenuStandIn menu;
    testing_support::ScriptedDialogs dialogs;
    ScriptedColours colours;
    // Declared last: built after everything its context refers to, and destroyed first.
    settings::FPERSO window{settings::SettingsContext{state, traduction, keys, menu}};
};

TEST_F(PersoWindow, OpensOnTheCurrentColoursAndTheLockedIniTextThenAppliesALanguage)
{
    writeIni("LANGUE = 1\r\nVOSKERAND= a b\r\n\r\n");
    form().show();

    EXPECT_EQ(form().caption(), QStringLiteral("Paramètre de personalisation"));
    // The string 255 held in Coul_FondMenu shows as the number 255.
    EXPECT_TRUE((shown() == settings::PersoColours{255, 65280, 16711680}));
    EXPECT_EQ(form().iniText().text(), QStringLiteral("LANGUE = 1\r\nVOSKERAND= a b\r\n"));
    EXPECT_TRUE(form().iniText().locked());
    // Neither option is set, though the file holds LANGUE = 1.
    EXPECT_FALSE(form().language(0).value() || form().language(1).value());

    form().language(1).setValue(true);
    dialogs.expectMessage(Answer::Ok, restart);
    click(QStringLiteral("CMD_MajLangue"));

    // The file follows iniWithLanguageLine: blanks out of the lines, the old language line gone,
    // LANGUE=2 last, each line ending in CRLF.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "VOSKERAND=ab\r\nLANGUE=2\r\n");
    EXPECT_EQ(form().iniText().text(), QStringLiteral("VOSKERAND=ab\r\nLANGUE=2"));
    EXPECT_TRUE(form().iniText().locked());
}

TEST_F(PersoWindow, WithoutAFileTheLanguageIsWrittenDirectlyAndAReopenedWindowStartsAfresh)
{
    form().show();
    EXPECT_EQ(form().iniText().text(), QString());
    form().language(0).setValue(true);
    click(QStringLiteral("CMD_MajLangue")); // no message
    // With no file the language-only write is used: the line, then an empty line.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "LANGUE=1\r\n\r\n");
    // The box is not refilled from what was just written.
    EXPECT_EQ(form().iniText().text(), QString());

    // Unlocked before closing, so the reopened box is seen to be locked again.
    click(QStringLiteral("CMD_MajIni"));
    click(QStringLiteral("Cmd_Fermer"));
    EXPECT_FALSE(form().isLoaded());
    form().show();

    EXPECT_EQ(form().iniText().text(), QStringLiteral("LANGUE=1\r\n"));
    EXPECT_TRUE(form().iniText().locked());
    EXPECT_FALSE(form().language(0).value() || form().language(1).value());
    form().language(1).setValue(true);
    dialogs.expectMessage(Answer::Ok, restart);
    click(QStringLiteral("CMD_MajLangue"));
    // The text LANGUE=1 plus a break becomes LANGUE=2 alone, written with one CRLF and no empty
    // line after it.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "LANGUE=2\r\n");
}

QString changedElsewhere(const QString &path)
{
    return QStringLiteral("Le fichier %1 a été modifié par un autre poste ou un autre programme depuis que "
                          "cette fenêtre l'a lu : rien n'a été enregistré. La fenêtre montre maintenant le "
                          "fichier tel qu'il est ; refaites vos modifications puis appliquez-les de nouveau.")
        .arg(path);
}

// Workstations A and B open the window; B saves first. A's save writes nothing over B's lines: A is
// told, sees the file as B left it, and applying again then works. The same when there was no file
// when A opened the window, and whichever of A's saves it is.
TEST_F(PersoWindow, ASaveOverAFileChangedSinceTheWindowReadItWritesNothing)
{
    struct Case {
        const char *what;
        // nullopt means no file when the window opens.
        std::optional<QByteArray> atOpening;
        std::function<void()> save;
    };
    const auto applyLanguage2 = [this] {
        form().language(1).setValue(true);
        click(QStringLiteral("CMD_MajLangue"));
    };
    const auto saveText = [this] {
        click(QStringLiteral("CMD_MajIni"));
        // The box is unlocked first, then X=1 is added as a new line.
        form().iniText().setText(form().iniText().text() + QStringLiteral("\r\nX=1"));
        click(QStringLiteral("CMD_ModifIni"));
    };
    const std::vector<Case> cases = {
        {"no file at the opening, language applied", std::nullopt, applyLanguage2},
        {"a file at the opening, language applied", QByteArray("LANGUE=1\r\n\r\n"), applyLanguage2},
        {"a file at the opening, text saved", QByteArray("LANGUE=1\r\n\r\n"), saveText},
    };
    const QString ini = data + QStringLiteral("torbprod.ini");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case left a file; it goes so each case starts from its own opening state.
        QFile::remove(ini);
        if (c.atOpening)
            writeIni(*c.atOpening);
        form().show();
        // Written after the window read the file, as B's save would be.
        writeIni("SERVEUR=POSTE-B\r\n\r\n"); // B's apply

        dialogs.expectMessage(Answer::Ok, changedElsewhere(ini));
        c.save();
        // Nothing of A's went in; the window now shows B's text, locked.
        EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "SERVEUR=POSTE-B\r\n\r\n");
        EXPECT_EQ(form().iniText().text(), QStringLiteral("SERVEUR=POSTE-B\r\n"));
        EXPECT_TRUE(form().iniText().locked());
        EXPECT_TRUE(dialogs.expectationsMet());

        dialogs.expectMessage(Answer::Ok, restart);
        // The same save again, on the file as reloaded, now goes through.
        c.save();
        EXPECT_TRUE(read(QStringLiteral("torbprod.ini")).startsWith("SERVEUR=POSTE-B\r\n"));
        // B's line stays and A's change is added.
        EXPECT_NE(read(QStringLiteral("torbprod.ini")), "SERVEUR=POSTE-B\r\n\r\n");
        // Closed so the next case's show opens afresh.
        click(QStringLiteral("Cmd_Fermer"));
    }
}

TEST_F(PersoWindow, NoLanguageChosenRemovesTheLanguageLine)
{
    writeIni("A=1\r\nLANGUE=2\r\n\r\n");
    form().show();
    dialogs.expectMessage(Answer::Ok, restart);
    click(QStringLiteral("CMD_MajLangue"));
    // The removed language line leaves its break: lines A=1, empty and empty, each ending in CRLF.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "A=1\r\n\r\n\r\n");
}

TEST_F(PersoWindow, ColourChoicesGoToTheirTargetsAndACancelKeepsTheColour)
{
    form().show();
    // One answer per click below; the second is a cancel.
    colours.answers = {ui::rgb(1, 2, 3), std::nullopt, ui::rgb(7, 8, 9)};
    click(QStringLiteral("CMD_Fond"));
    click(QStringLiteral("CMD_FondBtn"));
    click(QStringLiteral("CMD_TexteBtn"));

    // Each choice starts from the current colour of its own target.
    EXPECT_EQ(colours.startedFrom, (std::vector<ui::ColourNumber>{255, 65280, 16711680}));
    EXPECT_TRUE((shown() == settings::PersoColours{ui::rgb(1, 2, 3), 65280, ui::rgb(7, 8, 9)}));

    click(QStringLiteral("CMD_DEFAUT"));
    // CMD_DEFAUT takes the three _Def values from the shared state.
    EXPECT_TRUE((shown() == settings::PersoColours{14187366, buttonFace, 0}));
}

TEST_F(PersoWindow, PreviewPaintsTheMenuButTheToolsButtonsTextAndSavesNothing)
{
    form().show();
    click(QStringLiteral("CMD_Resultat"));
    click(QStringLiteral("Cmd_Fermer"));

    // Devis, Outils, OUTILS, Tools, then the label that the preview leaves alone.
    const int blue = 16711680;
    // The buttons get 65280 behind them; Devis and Tools get blue text while Outils and OUTILS
    // keep 0, and the label keeps buttonFace and 0.
    EXPECT_EQ(menuColours(), (std::vector<ui::ColourNumber>{255, 65280, blue, 65280, 0, 65280, 0, 65280, blue,
                                                            buttonFace, 0}));
    EXPECT_EQ(read(QStringLiteral("menuconfig.ini")), "<missing>");
    // The shared current colour is still the string it held at the start.
    EXPECT_EQ(std::get<QString>(state.Coul_FondMenu), QStringLiteral("255"));
}

TEST_F(PersoWindow, SavingTheColoursWritesMenuConfigPaintsTheMenuAndCloses)
{
    form().show();
    click(QStringLiteral("CMD_DEFAUT"));
    click(QStringLiteral("CMD_Enreg"));

    // The defaults as saved, with buttonFace written as a negative number.
    EXPECT_EQ(read(QStringLiteral("menuconfig.ini")), "[PERSONALISATION]\r\nFRM_BACKCOLOR=14187366\r\nBTN_"
                                                      "BACKCOLOR=-2147483633\r\nBTN_FORECOLOR=0\r\n\r\n");
    EXPECT_EQ(menu.backColour(), 14187366);
    EXPECT_FALSE(form().isLoaded());
    // The shared current button colour keeps 65280 after the save.
    EXPECT_EQ(std::get<qint32>(state.Coul_FondBtn), 65280);
}

TEST_F(PersoWindow, SavingTheIniTextResetsThePreviewAndLocksTheBox)
{
    writeIni("A=1\r\n");
    form().show();
    colours.answers = {ui::rgb(1, 2, 3)};
    click(QStringLiteral("CMD_Fond"));
    click(QStringLiteral("CMD_MajIni"));
    // CMD_MajIni unlocks the box.
    EXPECT_FALSE(form().iniText().locked());
    form().iniText().setText(QStringLiteral("A=2\r\nB=3"));

    dialogs.expectMessage(Answer::Ok, restart);
    click(QStringLiteral("CMD_ModifIni"));

    // Each line ends in CRLF; no empty line is added.
    EXPECT_EQ(read(QStringLiteral("torbprod.ini")), "A=2\r\nB=3\r\n");
    // The window's own back colour returns to the current 255, not the chosen colour.
    EXPECT_EQ(form().backColour(), 255);
    EXPECT_TRUE(form().iniText().locked());
}

// A data folder that cannot be written: each failed write is reported, never followed by the
// restart message, and the window keeps what the user had chosen.
TEST_F(PersoWindow, FailedWritesAreReportedAndTheWindowStays)
{
    // GONE is never made, so every write fails.
    state.Rep_Donnees = folder.file(QStringLiteral("GONE")) + u'/';
    form().show();
    click(QStringLiteral("CMD_MajIni"));
    form().iniText().setText(QStringLiteral("A=1"));

    dialogs.expectMessage(Answer::Ok);
    click(QStringLiteral("CMD_ModifIni"));
    // The failed save keeps the box unlocked with the typed text.
    EXPECT_FALSE(form().iniText().locked());
    EXPECT_EQ(form().iniText().text(), QStringLiteral("A=1"));

    const std::vector<ui::ColourNumber> before = menuColours();
    dialogs.expectMessage(Answer::Ok);
    click(QStringLiteral("CMD_Enreg"));
    EXPECT_TRUE(form().isLoaded());
    // A failed colour save neither closes the window nor paints the menu.
    EXPECT_EQ(menuColours(), before);

    // With the box emptied, the language goes by the language-only write.
    form().iniText().setText({});
    form().language(0).setValue(true);
    dialogs.expectMessage(Answer::Ok);
    click(QStringLiteral("CMD_MajLangue"));

    for (const auto &box : dialogs.shown())
        EXPECT_NE(box.text, restart);
}

// The data folder on a real small file system, full and then read-only: every write of the window
// fails, says why and which file, leaves the old files byte for byte and nothing beside them, and
// neither shows the restart message nor closes the window as if saved.
TEST_F(PersoWindow, AFullOrReadOnlyDiskKeepsTheOldFilesAndSaysWhy)
{
    testing_support::SmallFileSystem disk;
    // Skipped where such a file system cannot be mounted.
    if (!disk.mounted())
        GTEST_SKIP() << disk.skipReason().toStdString();
    const QString soc1 = disk.file(QStringLiteral("SOC1/"));
    QDir().mkpath(soc1);
    const QByteArray ini = "NOM=Soci\xe9t\xe9\r\nLANGUE=1\r\n\r\n";
    const QByteArray menuConfig = "[PERSONALISATION]\r\nFRM_BACKCOLOR=1\r\n";
    for (const auto &[name, bytes] : {std::pair{QStringLiteral("torbprod.ini"), ini},
                                      std::pair{QStringLiteral("menuconfig.ini"), menuConfig}}) {
        QFile file(soc1 + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    state.Rep_Donnees = soc1;
    form().show();
    EXPECT_EQ(form().iniText().text(), QStringLiteral("NOM=Société\r\nLANGUE=1\r\n"));

    const auto failsWith = [&](const QString &button, const QString &file, const QString &cause) {
        SCOPED_TRACE((button + u' ' + cause).toStdString());
        dialogs.expectMessage(Answer::Ok);
        click(button);
        // An ASSERT here leaves only the lambda.
        ASSERT_FALSE(dialogs.shown().empty());
        const QString text = dialogs.shown().back().text;
        EXPECT_TRUE(
            text.startsWith(QStringLiteral("Impossible d'enregistrer ") + soc1 + file + " : " + cause))
            << text.toStdString();
        EXPECT_TRUE(form().isLoaded());
        // Hidden files are listed too, so a leftover temporary file from a failed write would
        // show.
        EXPECT_EQ(QDir(soc1).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("menuconfig.ini"), QStringLiteral("torbprod.ini")}));
        QFile kept(soc1 + QStringLiteral("torbprod.ini"));
        EXPECT_TRUE(kept.open(QIODevice::ReadOnly) && kept.readAll() == ini);
        QFile keptColours(soc1 + QStringLiteral("menuconfig.ini"));
        EXPECT_TRUE(keptColours.open(QIODevice::ReadOnly) && keptColours.readAll() == menuConfig);
    };
    const auto everyWriteFails = [&](const QString &cause) {
        // Text that differs from the file, so a write is tried.
        form().iniText().setText(QStringLiteral("NOM=Société\r\nA=2"));
        failsWith(QStringLiteral("CMD_ModifIni"), QStringLiteral("torbprod.ini"), cause);
        form().language(1).setValue(true);
        failsWith(QStringLiteral("CMD_MajLangue"), QStringLiteral("torbprod.ini"), cause);
        // An empty box sends the language by the language-only write, a second way into
        // torbprod.ini.
        form().iniText().setText({});
        failsWith(QStringLiteral("CMD_MajLangue"), QStringLiteral("torbprod.ini"), cause);
        failsWith(QStringLiteral("CMD_Enreg"), QStringLiteral("menuconfig.ini"), cause);
    };

    // Full first, then read-only, with each cause named in the messages.
    disk.fill();
    everyWriteFails(QStringLiteral("disque plein"));
    disk.makeReadOnly();
    everyWriteFails(QStringLiteral("système de fichiers en lecture seule"));

    for (const auto &box : dialogs.shown())
        EXPECT_NE(box.text, restart);
}

TEST_F(PersoWindow, CurrentColourTextsAreReadAsNumbers)
{
    // Blanks around a decimal, an exponent and an &H hexadecimal form are all read: 1E3 gives 1000
    // and &HFF00 gives 65280.
    state.Coul_FondMenu = QStringLiteral(" 255.0 ");
    state.Coul_FondBtn = QStringLiteral("1E3");
    state.Coul_TexteBtn = QStringLiteral("&HFF00");
    form().show();
    EXPECT_TRUE((shown() == settings::PersoColours{255, 1000, 65280}));
}

TEST_F(PersoWindow, ACurrentColourThatIsNoColourIsReportedAndTheTextStillLoads)
{
    state.Coul_FondMenu = QStringLiteral("bleu");
    writeIni("A=1\r\n");
    // One message for the colour that is not a number.
    dialogs.expectMessage(Answer::Ok);
    form().show();
    EXPECT_TRUE(form().isLoaded());
    // A=1 with a break and no empty line after it shows without a final break.
    EXPECT_EQ(form().iniText().text(), QStringLiteral("A=1"));
}

} // namespace
