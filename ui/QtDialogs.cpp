/*
 * Builds Qt message and input boxes with plain-text contents and titles and runs them modally,
 * mapping Qt's results onto Answer or an optional text. Each box is owned by a unique_ptr and
 * freed when the call returns. A KeyboardReturn lives across each exec, its owner() serving as the
 * box's parent. m_hourglass records whether an override cursor is set, so that setting and
 * restoring stay paired.
 */
#include "ui/QtDialogs.h"

#include "ui/KeyboardReturn.h"
#include "ui/PlainText.h"
#include "ui/TitleWidth.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace ui
{

std::unique_ptr<QMessageBox> messageBox(const QString &text, MessageButtons buttons, const QString &title,
                                        QWidget *parent)
{
    // Ok alone covers MessageButtons::Ok and any value not listed below.
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == MessageButtons::OkCancel)
        shown = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == MessageButtons::YesNo)
        shown = QMessageBox::Yes | QMessageBox::No;
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, plainWindowTitle(titleOrProgramTitle(title)), QString(), shown, parent);
    setPlainText(*box, text);
    keepTitleWhole(*box);
    return box;
}

std::unique_ptr<QInputDialog> inputBox(const QString &prompt, const QString &title,
                                       const QString &defaultText, QWidget *parent)
{
    auto box = std::make_unique<QInputDialog>(parent);
    box->setWindowTitle(plainWindowTitle(titleOrProgramTitle(title)));
    setPlainText(*box, prompt);
    box->setTextValue(defaultText);
    return box;
}

Answer QtDialogs::message(const QString &text, MessageButtons buttons, const QString &title)
{
    // Declared before the box, so it outlives the box and its exec.
    const KeyboardReturn keyboardReturn;
    const auto box = messageBox(text, buttons, title, keyboardReturn.owner());
    switch (box->exec()) {
    case QMessageBox::Ok:
        return Answer::Ok;
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default: // closed without a button: the box's refusal
        // Example: a YesNo box closed from its title bar answers No.
        return buttons == MessageButtons::Ok      ? Answer::Ok
               : buttons == MessageButtons::YesNo ? Answer::No
                                                  : Answer::Cancel;
    }
}

std::optional<QString> QtDialogs::input(const QString &prompt, const QString &title,
                                        const QString &defaultText)
{
    const KeyboardReturn keyboardReturn;
    const auto box = inputBox(prompt, title, defaultText, keyboardReturn.owner());
    // Cancel or closing gives nullopt, unlike an accepted empty text, which gives an empty string.
    if (box->exec() != QDialog::Accepted)
        return std::nullopt;
    return box->textValue();
}

void QtDialogs::setMousePointer(MousePointer pointer)
{
    const bool hourglass = pointer == MousePointer::Hourglass;
    // A repeated call with the same pointer does nothing, so each setOverrideCursor has exactly
    // one restoreOverrideCursor.
    if (hourglass == m_hourglass)
        return;
    if (hourglass)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    m_hourglass = hourglass;
}

} // namespace ui
