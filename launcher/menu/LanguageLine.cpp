/*
 * Reads the language number from configuration lines. The first content line that begins with
 * LANGUE= or LANGUE =, in any case, gives the number, and with no such line the language is 0.
 * toInteger16 trims blanks and accepts only an optional sign followed by digits. Anything else
 * raises a type-mismatch error, and a value outside the 16-bit range raises an overflow error.
 */
#include "launcher/menu/LanguageLine.h"

#include "launcher/services/IniLines.h"
#include "platform/RunTimeErrors.h"
#include "platform/TextCase.h"

#include <algorithm>
#include <limits>

namespace menu
{

namespace
{

const QString keyTight = QStringLiteral("LANGUE=");
const QString keySpaced = QStringLiteral("LANGUE =");

bool qualifies(const QString &line)
{
    // Only the prefix is upper-cased, so langue=2 qualifies as well.
    return platform::upperCase(line.left(keyTight.size())) == keyTight ||
           platform::upperCase(line.left(keySpaced.size())) == keySpaced;
}

// An optional sign, then at least one digit; nothing else.
bool isWholeNumber(const QString &text)
{
    // Example: a lone + has size 1, which equals digits, so it fails, while -12 passes.
    const qsizetype digits = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    return text.size() > digits &&
           std::all_of(text.begin() + digits, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

} // namespace

qint16 toInteger16(const QString &text)
{
    const QString number = services::trimBlanks(text);
    if (!isWholeNumber(number))
        throw platform::typeMismatch();
    bool inRange = false;
    const int value = number.toInt(&inRange);
    // toInt fails on values beyond int, and those count as overflow just as 40000 does.
    if (!inRange || value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max())
        throw platform::overflow();
    return static_cast<qint16>(value);
}

qint16 languageFromIniLines(const QStringList &lines)
{
    for (QString line : services::iniContent(lines)) {
        if (!qualifies(line))
            continue;
        line.remove(keyTight, Qt::CaseInsensitive);
        line.remove(keySpaced, Qt::CaseInsensitive);
        // The first qualifying line decides; a bad value on it throws instead of moving on to
        // later lines.
        return toInteger16(line);
    }
    return 0;
}

} // namespace menu
