/*
 * Sets texts with their format fixed to plain beforehand, and rewrites texts so that Qt's tool tip
 * and title-mark handling shows them as written.
 */
#include "ui/PlainText.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

namespace ui
{

void setPlainText(QLabel &label, const QString &text)
{
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

void setPlainText(QMessageBox &box, const QString &text)
{
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
}

void setPlainText(QInputDialog &box, const QString &prompt)
{
    // The box makes its prompt label on the first text it is given.
    box.setLabelText(QString());
    // Only direct children are switched to plain text.
    for (QLabel *label : box.findChildren<QLabel *>(Qt::FindDirectChildrenOnly))
        label->setTextFormat(Qt::PlainText);
    box.setLabelText(prompt);
}

QString plainToolTip(const QString &text)
{
    if (text.isEmpty())
        return text;
    // white-space:pre keeps runs of blanks and line breaks that HTML would collapse; escaping
    // stops the text from opening tags.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

QString plainWindowTitle(const QString &text)
{
    // Example: "Doc [*]" becomes "Doc [*][*]".
    return QString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

} // namespace ui
