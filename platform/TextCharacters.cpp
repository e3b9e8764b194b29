/*
 * Walks UTF-16 texts by character. nextCodePoint takes one unit, or two for a valid surrogate
 * pair, and the counting and cutting functions call it until they reach the end.
 */
#include "platform/TextCharacters.h"

namespace platform
{

char32_t nextCodePoint(QStringView text, qsizetype &at)
{
    const char16_t unit = text[at++].unicode();
    // A high surrogate at the end, or before a unit that is not a low surrogate, is returned alone
    // as one character.
    if (QChar::isHighSurrogate(unit) && at < text.size() && text[at].isLowSurrogate())
        return QChar::surrogateToUcs4(unit, text[at++].unicode());
    return unit;
}

qsizetype characterCount(QStringView text)
{
    qsizetype count = 0;
    for (qsizetype at = 0; at < text.size(); ++count)
        nextCodePoint(text, at);
    return count;
}

QString firstCharacters(QStringView text, qsizetype count)
{
    qsizetype end = 0;
    // For "a😀b" with count 2, end becomes 3, and "a😀" is returned.
    for (qsizetype taken = 0; taken < count && end < text.size(); ++taken)
        nextCodePoint(text, end);
    return text.left(end).toString();
}

} // namespace platform
