#include "tests/support/fixtures/FocusDisplay.h"
#include "tests/support/fixtures/WindowFrame.h"
#include "ui/Form.h"

#include <gtest/gtest.h>

namespace
{

// A form without border shows with nothing of the window manager's around it: twm, which ignores
// the request for no frame, would give it a title bar ("Untitled" without a caption). It still
// gets the keyboard, which twm gives only to the windows it manages.
TEST(BorderlessForm, ShowsWithoutTitleBarAndTakesTheKeyboard)
{
    ui::Form form(QStringLiteral("FSANSBORD"));
    form.setBorderStyle(ui::BorderStyle::None);
    form.setClientSize(4000, 600);
    form.setStartUpPosition(ui::StartUpPosition::CentreScreen);
    form.show();
    ASSERT_TRUE(testing_support::activeUnderPointer(form.window()));
    EXPECT_TRUE(testing_support::showsUnframed(form.window()));
    form.discard();
}

} // namespace
