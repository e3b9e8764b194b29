/*
 * Helpers for tests on a real display. RealBoxes puts real QtDialogs in place of the program's
 * dialogs. Before each box opens it queues a zero-delay timer, which fires inside the box's own
 * modal loop, waits for the box to take the keyboard, then runs the given answer. focusedControl
 * maps the focus widget to the name of a form control, and keyboardIn and focusWalk use it to
 * check or follow the focus.
 */
#include "ui/tests/support/OnDisplay.h"

#include "tests/support/fixtures/Eventually.h"
#include "ui/Form.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ui;

namespace testing_support
{

namespace
{
// A key that keeps the focus where it is is seen at this bound.
constexpr int moveBoundMs = 2000;
} // namespace

RealBoxes::RealBoxes(std::function<void()> answer)
    : m_answer(std::move(answer)), m_previous(installDialogs(this))
{
}

RealBoxes::~RealBoxes()
{
    installDialogs(m_previous);
}

Answer RealBoxes::message(const QString &text, MessageButtons buttons, const QString &title)
{
    m_texts << text;
    // Queued before m_real.message blocks, so the timer fires inside the box's modal loop, once
    // the box exists.
    QTimer::singleShot(0, [this] { answerOnceShown(); });
    return m_real.message(text, buttons, title);
}

std::optional<QString> RealBoxes::input(const QString &prompt, const QString &title,
                                        const QString &defaultText)
{
    m_texts << prompt;
    QTimer::singleShot(0, [this] { answerOnceShown(); });
    return m_real.input(prompt, title, defaultText);
}

void RealBoxes::setMousePointer(MousePointer pointer)
{
    m_real.setMousePointer(pointer);
}

// Runs inside the box's own wait.
void RealBoxes::answerOnceShown()
{
    if (eventually([] {
            QWidget *box = QApplication::activeModalWidget();
            return box && box->isActiveWindow();
        })) {
        m_answer();
        return;
    }
    // m_texts.last() is the box being answered, since its text was appended just before the timer
    // was queued; closing the box lets the blocked call return.
    ADD_FAILURE() << "the box \"" << m_texts.last().toStdString() << "\" never got the keyboard";
    if (QWidget *box = QApplication::activeModalWidget())
        box->close();
}

QString focusedControl(const Form &form)
{
    const QWidget *focus = QApplication::focusWidget();
    // Focus in another window, or a form window that is not active, counts as no control, so a
    // focus left elsewhere is never read as the form's.
    if (!focus || focus->window() != form.window() || !form.window()->isActiveWindow())
        return {};
    // A control's own widget, or one inside it (the text part of a combo box).
    for (const QWidget *widget = focus; widget; widget = widget->parentWidget())
        for (const Control *control : form.controls())
            if (control->widget() == widget)
                return control->index() < 0
                           ? control->name()
                           : QStringLiteral("%1(%2)").arg(control->name()).arg(control->index());
    return {};
}

::testing::AssertionResult keyboardIn(const Form &form, const QString &control)
{
    (void)eventually([&] { return focusedControl(form) == control; });
    // The wait's result is ignored and the focus is read again, so that the failure can name where
    // the keyboard actually is.
    const QString focused = focusedControl(form);
    if (focused == control)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "the keyboard is in \"" << focused.toStdString() << "\", not in " << control.toStdString();
}

QStringList focusWalk(const Form &form, const std::function<void()> &press, int presses)
{
    QStringList reached;
    for (int i = 0; i < presses; ++i) {
        const QString before = focusedControl(form);
        press();
        // The focus moves as the key is handled; a key that keeps it is seen at the bound.
        (void)QTest::qWaitFor([&] { return focusedControl(form) != before; }, moveBoundMs);
        reached << focusedControl(form);
    }
    return reached;
}

} // namespace testing_support
