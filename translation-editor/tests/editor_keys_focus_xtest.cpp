/*
 * Keyboard tests of the editor on a display. The fixture answers the language question with 1 and
 * checks that the window under the pointer is active. The tests then walk the focus with Tab and
 * Shift+Tab, and ask the search by Enter on its button. The installation is declared before the
 * form, so the sample rows and the current data folder exist when the form is built. They are
 * still there when the destructor discards it.
 */
#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/FocusDisplay.h"
#include "translation-editor/TranslationForm.h"
#include "translation-editor/tests/support/EditorInstallation.h"
#include "ui/Grid.h"
#include "ui/ThreeDButton.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/support/OnDisplay.h"
#include "ui/tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace
{

using testing_support::eventually;
using testing_support::keyboardIn;
using testing_support::pressKeys;

// The editor on the sample translations in language 1: it opens with the focus in its grid.
class EditorKeys : public ::testing::Test
{
protected:
    EditorKeys()
    {
        {
            // The scripted answer lives only around show, which asks the language while loading.
            testing_support::ScriptedDialogs language;
            language.expectInput(QStringLiteral("1"));
            form.show();
        }
        EXPECT_TRUE(testing_support::activeUnderPointer(form.window()));
    }
    ~EditorKeys() override { form.discard(); }

    testing_support::EditorInstallation installation{testing_support::withoutPrograms()};
    peluvar::TranslationForm form;
};

TEST_F(EditorKeys, TabLeavesTheGridAndReachesTheComment)
{
    ASSERT_TRUE(keyboardIn(form, "DBG_TRAD"));
    pressKeys({QStringLiteral("Down")});
    EXPECT_TRUE(keyboardIn(form, "DBG_TRAD"));
    // The form opens on row 1, so one Down lands on row 2 while the keyboard stays in the grid.
    EXPECT_EQ(form.grid().activeRow(), 2) << "the arrows move between the rows";
    // From the grid, Tab reaches the comment, the four list buttons and the quit button, then
    // comes back round to the grid.
    const QStringList order{"CTX_Commentaire",
                            "Cmd_Op_ListeTrad(0)",
                            "Cmd_Op_ListeTrad(1)",
                            "Cmd_Op_ListeTrad(2)",
                            "Cmd_Op_ListeTrad(3)",
                            "Cmd_Quitter",
                            "DBG_TRAD"};
    EXPECT_EQ(testing_support::focusWalk(
                  form, [] { pressKeys({QStringLiteral("Tab")}); }, order.size()),
              order);
    pressKeys({QStringLiteral("shift+Tab")});
    EXPECT_TRUE(keyboardIn(form, "Cmd_Quitter"));
}

// Enter on the search button asks its question; answered, the window has the keyboard back on the
// button.
TEST_F(EditorKeys, TheSearchIsAskedByEnterAndGivesTheKeyboardBack)
{
    // The keys given to the real box that the search shows: "Dev", then Return.
    testing_support::RealBoxes boxes([] {
        pressKeys({QStringLiteral("D"), QStringLiteral("e"), QStringLiteral("v"), QStringLiteral("Return")});
    });
    form.get<ui::ThreeDButton>(QStringLiteral("Cmd_Op_ListeTrad"), 1).setFocus();
    ASSERT_TRUE(keyboardIn(form, "Cmd_Op_ListeTrad(1)"));
    pressKeys({QStringLiteral("Return")});
    ASSERT_TRUE(eventually([&] { return boxes.texts() == QStringList{"Argument de recherche : "}; }));
    // Column 1 is the French text: "Devis" is the only row of the initial list that contains
    // "Dev".
    EXPECT_TRUE(eventually([&] { return form.grid().cellText(1, form.grid().activeRow()) == "Devis"; }));
    EXPECT_TRUE(keyboardIn(form, "Cmd_Op_ListeTrad(1)"));
}

} // namespace
