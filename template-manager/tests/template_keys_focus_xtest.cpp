/*
 * Drives the template window from the keyboard on a real display. The fixture starts the program
 * and expects the window to be active under the pointer, and each test then presses keys and
 * checks which control has the keyboard.
 */
#include "template-manager/tests/support/TemplateInstallation.h"
#include "tests/support/fixtures/Eventually.h"
#include "tests/support/fixtures/FocusDisplay.h"
#include "ui/tests/QtPrinters.h"
#include "ui/tests/support/OnDisplay.h"

#include <gtest/gtest.h>

namespace
{

using testing_support::eventually;
using testing_support::keyboardIn;
using testing_support::pressKeys;

class TemplateKeys : public testing_support::TemplateInstallation
{
protected:
    TemplateKeys() : window(start())
    {
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(testing_support::activeUnderPointer(window->window()));
    }

    bool nothingChosen() const
    {
        // The state in which opening refuses: no entry selected in the list and an empty name box.
        return window->templateList().listIndex() == -1 && window->nameBox().text().isEmpty();
    }

    modarin::FModarin *window;
};

TEST_F(TemplateKeys, TabFollowsTheTabOrderAndReachingTheListChoosesNothing)
{
    ASSERT_TRUE(keyboardIn(*window, "CTX_Nomdot"));
    // Tab skips the labels and wraps back to CTX_Nomdot, where the walk starts.
    const QStringList order{"DBL_ListeDot", "CMD_OuvreDot", "DBC_Appli", "CMD_Quitter", "CTX_Nomdot"};
    EXPECT_EQ(testing_support::focusWalk(
                  *window, [] { pressKeys({QStringLiteral("Tab")}); }, order.size()),
              order);
    EXPECT_TRUE(nothingChosen());
}

// With nothing chosen, Enter on "Ouvrir le modèle Word" sends the focus to the list and chooses
// nothing there, so that a second Enter opens nothing either; the arrow keys then choose.
TEST_F(TemplateKeys, OpeningWithNothingChosenLeavesTheChoiceToTheUser)
{
    window->openButton().setFocus();
    ASSERT_TRUE(keyboardIn(*window, "CMD_OuvreDot"));
    pressKeys({QStringLiteral("Return")});
    EXPECT_TRUE(keyboardIn(*window, "DBL_ListeDot"));
    EXPECT_TRUE(nothingChosen());
    // Tab moves to the open button and Return sends the focus straight back to the list; no
    // instance was created.
    pressKeys({QStringLiteral("Tab"), QStringLiteral("Return")});
    EXPECT_TRUE(keyboardIn(*window, "DBL_ListeDot"));
    EXPECT_EQ(m_office.created, 0) << "no template opened";
    pressKeys({QStringLiteral("Down")});
    // The first Down chooses ACRSDT1.DOT, and its name reaches the box through the list's click
    // handler, hence the wait.
    EXPECT_TRUE(eventually([&] { return window->nameBox().text() == "ACRSDT1.DOT"; }));
}

} // namespace
