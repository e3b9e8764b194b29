/*
 * Upper-cases a text one character at a time. nextCodePoint reads surrogate pairs as whole code
 * points, and each result is written back as one or two UTF-16 units, so a character outside the
 * 16-bit range is neither split nor lost.
 */
#include "platform/TextCase.h"

#include "platform/TextCharacters.h"

#include <QChar>

namespace platform
{

namespace
{

char32_t capitalOf(char32_t point)
{
    // The capital is kept only when it case-folds to the same value as the original point.
    // Otherwise the point stays unchanged, so the upper-cased text still compares equal, ignoring
    // case, to the given one.
    const char32_t capital = QChar::toUpper(point);
    return QChar::toCaseFolded(capital) == QChar::toCaseFolded(point) ? capital : point;
}

} // namespace

QString upperCase(QStringView text)
{
    QString upper;
    upper.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const char32_t point = nextCodePoint(text, at);
        // A lone surrogate is kept as it stands.
        const char32_t kept = QChar::isSurrogate(point) ? point : capitalOf(point);
        // A capital above 0xFFFF takes a high and a low surrogate.
        if (QChar::requiresSurrogates(kept))
            upper.append(QChar(QChar::highSurrogate(kept))).append(QChar(QChar::lowSurrogate(kept)));
        else
            upper.append(QChar(char16_t(kept)));
    }
    return upper;
}

} // namespace platform
