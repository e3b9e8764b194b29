/*
 * Drives two settings windows with real keystrokes sent through X11. The first is FPERSO: tab
 * order both ways, editing and saving its INI text, and where the focus starts when it is
 * reopened. The second is the data-path form: tab order out of and back into its grid, Enter in
 * the environment box, and a wrong environment refused each time the box is left. Each fixture
 * shows its window and checks that it is active under the pointer before any key is pressed,
 * because the keys go to whatever window the display gives them to.
 */
#include "launcher/settings/FPERSO.h"
#include "launcher/settings/tests/support/DataPathFixture.h"
#include "platform/KeySenderX11.h"
#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/FocusDisplay.h"
#include "tests/support/fixtures/TempFolder.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/support/OnDisplay.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace
{

using testing_support::eventually;
using testing_support::focusWalk;
using testing_support::keyboardIn;
using testing_support::pressKeys;

// Takes its argument by value, so the caller's list is left as it was.
QStringList reversed(QStringList names)
{
    std::reverse(names.begin(), names.end());
    return names;
}

// The window's controls in tab order, from the one that has the focus when it opens.
const QStringList persoOrder{
    "CMD_Fond",      "CMD_FondBtn",   "CMD_TexteBtn", "CMD_DEFAUT", "CMD_Resultat",
    "CTX_FICINI",    "CMD_Enreg",     "CMD_ModifIni", "CMD_MajIni", "Opt_Langue(0)",
    "Opt_Langue(1)", "CMD_MajLangue", "Cmd_Fermer",
};

class PersoKeys : public ::testing::Test
{
protected:
    PersoKeys()
    {
        QDir().mkpath(data);
        state.Rep_Donnees = data;
        // The three colours start at zero, so every run sees the same values.
        for (services::Couleur *colour : {&state.Coul_FondMenu, &state.Coul_FondBtn, &state.Coul_TexteBtn})
            *colour = qint32(0);
        window.form().show();
        EXPECT_TRUE(testing_support::activeUnderPointer(window.form().window()));
    }
    // The form is discarded when the fixture goes, so no window outlives its test.
    ~PersoKeys() override { window.form().discard(); }

    ::testing::AssertionResult onItsFirstControl() { return keyboardIn(window.form(), persoOrder.first()); }

    testing_support::TempFolder folder;
    const QString data = folder.file(QStringLiteral("SOC1")) + u'/';
    services::SharedState state;
    services::Traduction traduction{state};
    platform::X11KeySender keys;
    ui::Form menu{QStringLiteral("MENUPROD")};
    // Members are built in declaration order, so state, traduction, keys and menu all exist before
    // the window's context refers to them.
    settings::FPERSO window{settings::SettingsContext{state, traduction, keys, menu}};
};

TEST_F(PersoKeys, TabFollowsTheWindowsTabOrderAndPassesTheSampleBy)
{
    ASSERT_TRUE(onItsFirstControl());
    // Makes a closure that presses one key; focusWalk calls it once per step.
    const auto press = [](const char *key) { return [key] { pressKeys({QString::fromLatin1(key)}); }; };
    // From the first control, 13 Tabs visit the other 12 in order and then wrap back to CMD_Fond.
    EXPECT_EQ(focusWalk(window.form(), press("Tab"), persoOrder.size()), persoOrder.mid(1)
                                                                             << persoOrder.first());
    // Shift+Tab from CMD_Fond goes to Cmd_Fermer first and ends on CMD_Fond after 13 presses,
    // which is the whole list reversed.
    EXPECT_EQ(focusWalk(window.form(), press("shift+Tab"), persoOrder.size()), reversed(persoOrder));
}

// Unlocked, edited and saved by the keyboard alone: Tab leaves the text box without typing into
// it, Enter clicks, and the box after the save gives the keyboard back to the text box.
TEST_F(PersoKeys, TheIniTextIsEditedAndSavedByTheKeyboard)
{
    // Message boxes are real ones here, each answered by pressing Return; texts() records what
    // they showed.
    testing_support::RealBoxes boxes([] { pressKeys({QStringLiteral("Return")}); });
    ASSERT_TRUE(onItsFirstControl());
    window.form().button(QStringLiteral("CMD_MajIni")).setFocus();
    // Return clicks CMD_MajIni, L and A are typed into the box, and then Tab is pressed.
    pressKeys({QStringLiteral("Return"), QStringLiteral("L"), QStringLiteral("A"), QStringLiteral("Tab")});
    EXPECT_TRUE(keyboardIn(window.form(), "CMD_Enreg"));
    pressKeys({QStringLiteral("Tab"), QStringLiteral("Return")});
    // Exactly one message box must appear before the focus check.
    ASSERT_TRUE(eventually([&] { return boxes.texts().size() == 1; }));
    EXPECT_TRUE(keyboardIn(window.form(), "CTX_FICINI"));
    QFile ini(data + QStringLiteral("torbprod.ini"));
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // The saved text ends with a CR LF line break.
    EXPECT_EQ(ini.readAll(), QByteArray("LA\r\n")) << "no tab character in the file";
}

TEST_F(PersoKeys, ReopenedItStartsAgainOnItsFirstControl)
{
    ASSERT_TRUE(onItsFirstControl());
    window.form().button(QStringLiteral("Cmd_Fermer")).setFocus();
    pressKeys({QStringLiteral("Return")});
    // Closing is not immediate, so the check polls until the form is unloaded.
    ASSERT_TRUE(eventually([this] { return !window.form().isLoaded(); })) << "Enter closes it";
    // The same form object is shown again. Its focus must be reset rather than left on Cmd_Fermer.
    window.form().show();
    ASSERT_TRUE(testing_support::activeUnderPointer(window.form().window()));
    EXPECT_TRUE(onItsFirstControl());
}

// The data-path window opens with the focus in its grid, over the sample rows (the first one
// networked, so that its network box takes the focus too).
class DataPathKeys : public ::testing::Test
{
protected:
    DataPathKeys()
    {
        fixture.addSampleRows();
        form().show();
        EXPECT_TRUE(testing_support::activeUnderPointer(form().window()));
    }

    settings::DataPathForm &form() { return fixture.window(); }

    platform::X11KeySender keys;
    // keys is declared before fixture, so it exists when its address is handed over and it is
    // destroyed after the fixture.
    testing_support::DataPathFixture fixture{testing_support::schemaFolder(), &keys};
};

TEST_F(DataPathKeys, TabLeavesTheGridAndReachesEveryControl)
{
    ASSERT_TRUE(keyboardIn(form(), "DBG_APPLI"));
    // Fifteen Tabs from the grid make a full cycle that ends back on DBG_APPLI.
    const QStringList order{"CTX_PROD",    "CTX_NOMMDB",      "Dir_APPLI",  "DEV_APPLI",  "LSF_APPLI",
                            "CTX_Status",  "CTX_RESEAU",      "FPATH_PATH", "Cmd_efface", "CTX_PathServeur",
                            "CMD_MajPath", "DBC_PathServeur", "CmdUpdate",  "CmdClose",   "DBG_APPLI"};
    EXPECT_EQ(focusWalk(
                  form(), [] { pressKeys({QStringLiteral("Tab")}); }, order.size()),
              order);
    // Shift+Tab from the grid reaches the last two buttons in reverse order.
    EXPECT_EQ(focusWalk(
                  form(), [] { pressKeys({QStringLiteral("shift+Tab")}); }, 2),
              (QStringList{"CmdClose", "CmdUpdate"}));
}

TEST_F(DataPathKeys, EnterInTheEnvironmentBoxStillMovesToTheNextControl)
{
    ASSERT_TRUE(keyboardIn(form(), "DBG_APPLI"));
    form().CTX_Status().setFocus();
    ASSERT_TRUE(keyboardIn(form(), "CTX_Status"));
    pressKeys({QStringLiteral("Return")});
    EXPECT_TRUE(keyboardIn(form(), "CTX_RESEAU"));
}

// The same wrong text is refused each time the box is left, and the focus goes back into it.
TEST_F(DataPathKeys, AWrongEnvironmentIsRefusedEachTimeTheBoxIsLeft)
{
    testing_support::RealBoxes boxes([] { pressKeys({QStringLiteral("Return")}); });
    ASSERT_TRUE(keyboardIn(form(), "DBG_APPLI"));
    form().CTX_Status().setFocus();
    ASSERT_TRUE(keyboardIn(form(), "CTX_Status"));
    // Replaces the whole environment text with "x".
    pressKeys({QStringLiteral("ctrl+a"), QStringLiteral("x")});
    // Leaving the box twice checks that the refusal happens again, not just once.
    for (int left = 1; left <= 2; ++left) {
        SCOPED_TRACE(left);
        pressKeys({QStringLiteral("Tab")});
        EXPECT_TRUE(eventually([&] { return boxes.texts().size() == left; }));
        EXPECT_TRUE(keyboardIn(form(), "CTX_Status"));
    }
    EXPECT_TRUE(boxes.texts().last().startsWith(QStringLiteral("Type d'environnement erroné :")));
}

} // namespace
