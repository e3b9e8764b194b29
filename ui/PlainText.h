#pragma once

#include <QString>

class QInputDialog;
class QLabel;
class QMessageBox;

namespace ui
{

// Every text the suite shows is plain text, whatever it comes from: translations, databases, INI
// files and file names are data that any user of the server folder may edit. Qt takes a text that
// looks like HTML for rich text where it may (labels, message and input boxes, tool tips): markup
// would change what users read, and an <img> naming a pipe or a device would be read and block the
// program. Buttons, menu entries, lists, combo boxes, grid cells and text boxes show plain text of
// their own; every other text goes through here.

// The text of a label, of a message box or of an input box's prompt, its format fixed before it
// arrives.
void setPlainText(QLabel &label, const QString &text);
void setPlainText(QMessageBox &box, const QString &text);
void setPlainText(QInputDialog &box, const QString &prompt);

// Qt chooses a tool tip's format from its text alone: the text goes escaped, each line and blank
// kept as they stand. An empty text stays empty (no tool tip).
QString plainToolTip(const QString &text);

// Qt takes "[*]" in a window title for the mark of a modified document; doubled, it shows as it is.
QString plainWindowTitle(const QString &text);

} // namespace ui
