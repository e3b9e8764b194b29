/*
 * Drives a shown form with real key presses to check where the keyboard goes. The fixture builds a
 * grid bound to the word table, a multi-line text box, two command-style buttons and a 3-D button,
 * a list, and a text box. That last box's lost-focus handler refuses any text but "R" by showing a
 * message and taking the focus back. Click handlers append the control's name to clicks, which
 * tests compare after pressing keys. focusOn asserts the window has the keyboard before moving the
 * focus. The tests cover Tab order, Enter and Space on buttons, the list gaining focus without a
 * choice, the focus after a real message box, and Alt+F4.
 */
#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/FocusDisplay.h"
#include "ui/CloseKey.h"
#include "ui/Controls.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Form.h"
#include "ui/Grid.h"
#include "ui/ListBox.h"
#include "ui/tests/support/OnDisplay.h"
#include "ui/tests/support/WordTable.h"

#include <gtest/gtest.h>

namespace
{

using testing_support::eventually;
using testing_support::keyboardIn;
using testing_support::pressKeys;

// A window with the kinds of controls the keyboard has to pass through: a grid over the word
// table, a multi-line text box, buttons (a 3-D sample out of the tab order), a list and a box
// checked when it is left.
class FormKeys : public ::testing::Test
{
protected:
    // Controls get tab indexes 0 to 6 in the order they are added. form is declared before the
    // reference members, so it exists when these initializers add to it.
    FormKeys()
        : grid(form.add<ui::Grid>({QStringLiteral("DBG_WORDS"), {120, 120, 6000, 2000}, {}, 0})),
          notes(form.add<ui::TextBox>(
              ui::ControlDesign(QStringLiteral("CTX_NOTES"), {120, 2200, 6000, 900}, {}, 1).severalLines())),
          ok(form.add<ui::CommandButton>(
              {QStringLiteral("CMD_OK"), {120, 3200, 1500, 400}, QStringLiteral("&Valider"), 2})),
          sample(form.add<ui::ThreeDButton>(
              {QStringLiteral("CMD_Sample"), {1800, 3200, 1500, 400}, QStringLiteral("Texte"), 3})),
          quit(form.add<ui::ThreeDButton>(
              {QStringLiteral("CMD_Quit"), {3500, 3200, 1500, 400}, QStringLiteral("&Quitter"), 4})),
          list(form.add<ui::ListBox>({QStringLiteral("LST_WORDS"), {120, 3700, 3000, 900}, {}, 5})),
          checked(form.add<ui::TextBox>({QStringLiteral("CTX_CHECK"), {3500, 3700, 1000, 400}, {}, 6}))
    {
        form.setClientSize(6300, 4800);
        form.setStartUpPosition(ui::StartUpPosition::CentreScreen);
        grid.setColumns({{.field = QStringLiteral("W_TEXT"), .header = QStringLiteral("Mot"), .width = 20}});
        source.setDatabase(table.database());
        // Rows are ordered by W_NUM, so grid row 1 is the first word and Down moves to the next.
        source.setRecordSource(QStringLiteral("SELECT * FROM WORDS ORDER BY W_NUM"));
        grid.setDataSource(&source);
        // The refresh comes after the grid is bound, so the grid is filled from the query.
        source.refresh();
        // Column 1, row 1 is where the "k Tab" case types, and the test later reads it back with
        // cellText(1, 1).
        grid.setActiveCell(1, 1);
        // With CMD_Sample (index 3) out of the tab order, Tab from CMD_OK (index 2) goes straight
        // to CMD_Quit (index 4).
        sample.setTabStop(false);
        for (const QString &word : {QStringLiteral("pomme"), QStringLiteral("poire")})
            list.addItem(word);
        ok.onClick = [this] { clicks << QStringLiteral("CMD_OK"); };
        quit.onClick = [this] { clicks << QStringLiteral("CMD_Quit"); };
        list.onClick = [this] { clicks << QStringLiteral("LST_WORDS ") + list.text(); };
        // "R" passes silently. Any other text shows a box and puts the focus back, so Tab cannot
        // leave this box. Tests about other things set "R" first.
        checked.onLostFocus = [this] {
            if (checked.text() == QLatin1String("R"))
                return;
            ui::dialogs().message(QStringLiteral("Valeur refusée"));
            checked.setFocus();
        };
        form.show();
    }
    ~FormKeys() override { grid.setDataSource(nullptr); }

    // Puts the keyboard in a control, as a click would.
    void focusOn(ui::Control &control)
    {
        // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
        // after a failure here.
        ASSERT_TRUE(testing_support::activeUnderPointer(form.window())) << "the window gets the keyboard";
        control.setFocus();
        ASSERT_TRUE(keyboardIn(form, control.name()));
    }

    testing_support::WordTable table;
    ui::DataSource source;
    ui::Form form{QStringLiteral("FCLAVIER")};
    ui::Grid &grid;
    ui::TextBox &notes;
    ui::CommandButton &ok;
    ui::ThreeDButton &sample;
    ui::ThreeDButton &quit;
    ui::ListBox &list;
    ui::TextBox &checked;
    QStringList clicks;
};

TEST_F(FormKeys, TabAndShiftTabFollowTheTabOrderOutOfGridsAndTextBoxes)
{
    // With "R" in CTX_CHECK, the cases that leave it or wrap past it raise no box.
    checked.setText(QStringLiteral("R"));
    // Each case puts the focus on `from`, presses the space-separated keys, and expects the focus
    // in `to`. shift+Tab from the grid wraps to CTX_CHECK, the last index (6). Tab from CTX_CHECK
    // wraps back to the grid.
    const struct {
        const char *from;
        const char *keys;
        const char *to;
    } cases[] = {
        {"DBG_WORDS", "k Tab", "CTX_NOTES"},     {"DBG_WORDS", "Tab", "CTX_NOTES"},
        {"DBG_WORDS", "shift+Tab", "CTX_CHECK"}, {"CTX_NOTES", "Tab", "CMD_OK"},
        {"CTX_NOTES", "shift+Tab", "DBG_WORDS"}, {"CMD_OK", "Tab", "CMD_Quit"},
        {"CMD_Quit", "shift+Tab", "CMD_OK"},     {"CTX_CHECK", "Tab", "DBG_WORDS"},
        {"DBG_WORDS", "Down", "DBG_WORDS"},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(std::string(step.from) + " " + step.keys);
        focusOn(*form.find(QString::fromLatin1(step.from)));
        pressKeys(QString::fromLatin1(step.keys).split(u' '));
        EXPECT_TRUE(keyboardIn(form, QString::fromLatin1(step.to)));
    }
    // These run after every case, so they show that Tab out of a cell it typed in kept "k", that
    // Down stayed in the grid, and that Tab in the multi-line box typed nothing.
    EXPECT_EQ(grid.cellText(1, 1), QStringLiteral("k")) << "the cell typed in keeps its text";
    EXPECT_EQ(grid.activeRow(), 2) << "Down moves to the next row";
    EXPECT_EQ(notes.text(), QString()) << "no tab character typed";
}

TEST_F(FormKeys, EnterAndSpaceClickTheFocusedButton)
{
    // The casts give the initializer list one element type, since ok and quit are of different
    // control classes.
    for (ui::Control *button : {static_cast<ui::Control *>(&ok), static_cast<ui::Control *>(&quit)}) {
        for (const char *key : {"Return", "space"}) {
            SCOPED_TRACE(button->name().toStdString() + " " + key);
            clicks.clear();
            focusOn(*button);
            pressKeys({QString::fromLatin1(key)});
            // eventually polls, because the click can arrive after pressKeys returns.
            EXPECT_TRUE(eventually([&] { return clicks == QStringList{button->name()}; }))
                << clicks.join(' ').toStdString();
        }
    }
    // clicks still holds CMD_Quit from the loop's last round (quit with space), so Return in the
    // text box must add nothing to it.
    focusOn(notes);
    pressKeys({QStringLiteral("Return")});
    EXPECT_EQ(clicks, QStringList{QStringLiteral("CMD_Quit")}) << "Enter in a text box is the text's";
}

TEST_F(FormKeys, TheFocusAloneChoosesNoListEntry)
{
    checked.setText(QStringLiteral("R"));
    // Tab from CMD_Quit (index 4) lands on the list (index 5).
    focusOn(quit);
    pressKeys({QStringLiteral("Tab")});
    ASSERT_TRUE(keyboardIn(form, "LST_WORDS"));
    // -1 means no entry is chosen: gaining focus alone raised no click.
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_TRUE(clicks.isEmpty());
    // Down chooses the first entry, and that choice raises the click carrying "pomme".
    pressKeys({QStringLiteral("Down")});
    EXPECT_TRUE(eventually([&] { return clicks == QStringList{QStringLiteral("LST_WORDS pomme")}; }))
        << clicks.join(' ').toStdString();
}

// After each box the window has the keyboard again, in the box the check put it back into: leaving
// it again checks again, and Alt+letter reaches the window's buttons.
TEST_F(FormKeys, AfterAMessageBoxTheWindowHasTheKeyboardBack)
{
    // Real message boxes are used here; the lambda handed over presses Return, and boxes.texts()
    // gives the box texts counted below.
    testing_support::RealBoxes boxes([] { pressKeys({QStringLiteral("Return")}); });
    // "x" is refused, so each Tab out of CTX_CHECK shows one box and sends the focus back.
    checked.setText(QStringLiteral("x"));
    focusOn(checked);
    // Two rounds show that the check runs again after the focus came back from the first box.
    for (int left = 1; left <= 2; ++left) {
        SCOPED_TRACE(left);
        pressKeys({QStringLiteral("Tab")});
        EXPECT_TRUE(eventually([&] { return boxes.texts().size() == left; }));
        EXPECT_TRUE(keyboardIn(form, "CTX_CHECK"));
    }
    // ctrl+a selects the text so that "R" replaces it. alt+v reaches "&Valider". Leaving with "R"
    // shows no third box, hence a count of 2.
    pressKeys({QStringLiteral("ctrl+a"), QStringLiteral("R"), QStringLiteral("alt+v")});
    EXPECT_TRUE(eventually([&] { return clicks == QStringList{QStringLiteral("CMD_OK")}; }))
        << clicks.join(' ').toStdString();
    EXPECT_EQ(checked.text(), QStringLiteral("R"));
    EXPECT_EQ(boxes.texts().size(), 2);
}

// Alt+F4 asks the active window to close once, whether the window manager takes the key (openbox)
// or leaves it to the window (twm, none): the unload event runs, and may keep the window open.
TEST_F(FormKeys, AltF4AsksTheActiveWindowToCloseOnce)
{
    // The close key is installed before Alt+F4 is pressed, so that the press reaches the form's
    // unload event.
    ui::installCloseKey();
    int requests = 0;
    // Each request is counted and then cancelled, so the window stays open for the later checks.
    form.onUnload = [&requests](bool &cancel) {
        ++requests;
        cancel = true;
    };
    focusOn(notes);
    pressKeys({QStringLiteral("alt+F4")});
    EXPECT_TRUE(eventually([&] { return requests > 0; })) << "the unload event runs";
    // Typed after Alt+F4: once it is in the box, a second request would have come before it.
    pressKeys({QStringLiteral("x")});
    EXPECT_TRUE(eventually([&] { return notes.text() == QLatin1String("x"); }));
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(form.isShown()) << "the unload event kept the window";
}

} // namespace
