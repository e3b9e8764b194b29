/*
 * Reads the three menu colour keys out of INI lines, lays the values found over default colours,
 * and turns colours back into the file's text. menuColoursFromLines takes only the lines before
 * the first empty one, upper-cases each, and tries all three keys on every line; a later non-empty
 * value replaces an earlier one. applyMenuColourTexts then replaces only the colours for which a
 * text was found. menuConfigText builds the bytes that writeMenuConfig writes over any file and
 * that createMenuConfig writes only when no file is there.
 */
#include "launcher/services/MenuConfig.h"

#include "launcher/services/IniLines.h"
#include "platform/TextCase.h"
#include "storage/WholeFile.h"

namespace services
{

namespace
{

const QString FrmBackColor = QStringLiteral("FRM_BACKCOLOR");
const QString BtnBackColor = QStringLiteral("BTN_BACKCOLOR");
const QString BtnForeColor = QStringLiteral("BTN_FORECOLOR");

// The line's value for key when the key occurs in it; nothing when it does not or the value is empty.
std::optional<QString> valueOf(const QString &line, const QString &key)
{
    // The key may appear anywhere in the line, so "XFRM_BACKCOLOR=1" also sets FRM_BACKCOLOR.
    if (!line.contains(key))
        return std::nullopt;
    QString value = line;
    // remove deletes every occurrence. For example, "FRM_BACKCOLOR = 255" becomes " = 255", then
    // "= 255", then " 255", and finally "255". Because every '=' is dropped, "A=B=C" would give
    // "BC".
    value = trimBlanks(value.remove(key));
    value = trimBlanks(value.remove(u'='));
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

// A later line with the key but an empty value leaves the earlier value in place, because nullopt
// replaces nothing.
void keepFound(std::optional<QString> &kept, std::optional<QString> found)
{
    if (found)
        kept = std::move(found);
}

void replaceWhenSet(Couleur &colour, const std::optional<QString> &text)
{
    if (text)
        colour = *text;
}

} // namespace

MenuColourTexts menuColoursFromLines(const QStringList &lines)
{
    MenuColourTexts texts;
    for (const QString &content : iniContent(lines)) {
        // Upper-casing lets the keys match in any case. It also upper-cases the values that are
        // kept, so "rouge" is stored as "ROUGE".
        const QString line = platform::upperCase(content);
        keepFound(texts.frmBackColor, valueOf(line, FrmBackColor));
        keepFound(texts.btnBackColor, valueOf(line, BtnBackColor));
        keepFound(texts.btnForeColor, valueOf(line, BtnForeColor));
    }
    return texts;
}

MenuColours applyMenuColourTexts(MenuColours colours, const MenuColourTexts &texts)
{
    replaceWhenSet(colours.frmBackColor, texts.frmBackColor);
    replaceWhenSet(colours.btnBackColor, texts.btnBackColor);
    replaceWhenSet(colours.btnForeColor, texts.btnForeColor);
    return colours;
}

QByteArray menuConfigText(const MenuColours &colours)
{
    // With the test's defaults, this gives
    // "[PERSONALISATION]\r\nFRM_BACKCOLOR=14187366\r\nBTN_BACKCOLOR=-2147483633\r\nBTN_FORECOLOR=0\r\n\r\n".
    // The closing empty line follows the last key.
    const QString text = QStringLiteral("[PERSONALISATION]\r\n") + FrmBackColor + u'=' +
                         couleurTexte(colours.frmBackColor) + QStringLiteral("\r\n") + BtnBackColor + u'=' +
                         couleurTexte(colours.btnBackColor) + QStringLiteral("\r\n") + BtnForeColor + u'=' +
                         couleurTexte(colours.btnForeColor) + QStringLiteral("\r\n\r\n");
    return text.toUtf8();
}

void writeMenuConfig(const QString &path, const MenuColours &colours)
{
    storage::writeWholeFile(path, menuConfigText(colours));
}

bool createMenuConfig(const QString &path, const MenuColours &colours)
{
    // A false result, with nothing written, is the case the caller uses to read the file that is
    // already there.
    return storage::writeWholeFileIfUnchanged(path, menuConfigText(colours), std::nullopt);
}

} // namespace services
