/*
 * Reads a 32-bit integer from text in the forms the programs use: "&H" hexadecimal, "&O" octal, or
 * a decimal number, with or without a fraction or exponent, rounded to an integer. Text that fits
 * none of these throws typeMismatch, and a value beyond 32 bits throws overflow.
 */
#include "platform/NumberText.h"

#include "platform/RunTimeErrors.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>
#include <limits>

namespace platform
{

namespace
{

// The digit's value, -1 for a character that is no digit of any radix read here.
int digitValue(QChar digit)
{
    // Only ASCII digits and the letters a to f in either case have a value; any other character is
    // rejected by the caller.
    const char16_t unit = digit.unicode();
    if (unit >= u'0' && unit <= u'9')
        return unit - u'0';
    if (unit >= u'a' && unit <= u'f')
        return unit - u'a' + 10;
    if (unit >= u'A' && unit <= u'F')
        return unit - u'A' + 10;
    return -1;
}

qint32 radixNumber(QStringView digits, int radix)
{
    // A single trailing "&" is allowed and dropped.
    if (digits.endsWith(u'&'))
        digits.chop(1);
    if (digits.isEmpty())
        throw typeMismatch();
    quint64 value = 0;
    for (const QChar digit : digits) {
        const int valueOfDigit = digitValue(digit);
        if (valueOfDigit < 0 || valueOfDigit >= radix)
            throw typeMismatch();
        // The value builds up in 64 bits and is checked after every digit, so it is stopped as
        // soon as it passes 0xFFFFFFFF.
        value = value * radix + valueOfDigit;
        if (value > std::numeric_limits<quint32>::max())
            throw overflow();
    }
    // The 32 bits are taken as signed: "&HFFFFFFFF" gives -1 and "&H7FFFFFFF" gives 2147483647.
    return static_cast<qint32>(static_cast<quint32>(value));
}

qint32 decimalNumber(QStringView text)
{
    // Accepts "12", "+1.", ".5" and "1e3", but not "." or "1e", and nothing before or after.
    static const QRegularExpression decimal(
        QStringLiteral(R"(^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$)"));
    if (!decimal.match(text).hasMatch())
        throw typeMismatch();
    // Ties go to the even integer: the default rounding mode.
    const double rounded = std::nearbyint(text.toDouble());
    // Written as a negated range test so that any value the comparisons cannot place inside the
    // qint32 range also throws overflow.
    if (!(rounded >= std::numeric_limits<qint32>::min() && rounded <= std::numeric_limits<qint32>::max()))
        throw overflow();
    return static_cast<qint32>(rounded);
}

} // namespace

qint32 int32FromText(QStringView text)
{
    // Spaces around the number are ignored; the prefixes match in either case, as "&h1F".
    const QStringView number = text.trimmed();
    if (number.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return radixNumber(number.mid(2), 16);
    if (number.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return radixNumber(number.mid(2), 8);
    return decimalNumber(number);
}

} // namespace platform
