#include "ui/ControlFont.h"

#include "ui/InstalledFamily.h"

#include <QHash>

namespace ui
{

namespace
{

// The family that draws a font name, found once per name. Qt, given a family that is not installed
// (the Windows names "Arial", "MS Sans Serif"), would have the font configuration sort every
// installed font for it again at each new style, even with a substitute.
const QString &drawingFamily(const QString &name)
{
    static QHash<QString, QString> families;
    auto found = families.constFind(name);
    if (found == families.cend()) {
        // The forms are designed in MS Sans Serif. Left to the font configuration it becomes a wider
        // face whose captions no longer fit the widths they were designed for; Liberation Sans has
        // Arial's metrics, the nearest to it here.
        const QString installed = name == QStringLiteral("MS Sans Serif") ? QStringLiteral("Liberation Sans")
                                                                          : installedFamily(name);
        found = families.insert(name, installed.isEmpty() ? name : installed);
    }
    return *found;
}

} // namespace

QFont toQFont(const ControlFont &font)
{
    QFont qfont(drawingFamily(font.name));
    qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    qfont.setUnderline(font.underline);
    return qfont;
}

} // namespace ui
