/*
 * Gives SQLite connections a case-ignoring substring test. installContainsFunction registers
 * containsCall as a two-argument UTF-8 function. containsCall passes the UTF-8 bytes of both
 * arguments to the byte overload of containsIgnoringCase. That overload scans all-ASCII texts in
 * place and decodes the rest for the QString overload.
 */
#include "storage/TextContains.h"

#include "storage/SqlFailure.h"

#include <algorithm>
#include <sqlite3.h>

namespace storage
{

namespace
{

bool isAscii(QByteArrayView text)
{
    // In UTF-8 every byte of a non-ASCII character has its top bit set, so one such byte sends
    // both texts to the decoding path.
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

QByteArrayView valueText(sqlite3_value *value)
{
    return QByteArrayView(reinterpret_cast<const char *>(sqlite3_value_text(value)),
                          sqlite3_value_bytes(value));
}

void containsCall(sqlite3_context *context, int, sqlite3_value **arguments)
{
    // Only the text is tested for Null here: a Null text makes the result Null rather than 0.
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    sqlite3_result_int(context, containsIgnoringCase(valueText(arguments[0]), valueText(arguments[1])));
}

} // namespace

bool containsIgnoringCase(QStringView text, QStringView part)
{
    return text.contains(part, Qt::CaseInsensitive);
}

bool containsIgnoringCase(QByteArrayView text, QByteArrayView part)
{
    // Outside ASCII a character may fold to an ASCII letter (the Kelvin sign to "k"): decoded then.
    if (!isAscii(text) || !isAscii(part))
        return containsIgnoringCase(QString::fromUtf8(text), QString::fromUtf8(part));
    const auto found = std::search(text.begin(), text.end(), part.begin(), part.end(),
                                   [](char a, char b) { return asciiLower(a) == asciiLower(b); });
    // For an empty part, std::search gives text.begin(), which equals text.end() when the text is
    // empty too. The isEmpty test makes "" contain "".
    return found != text.end() || part.isEmpty();
}

void installContainsFunction(sqlite3 *handle)
{
    // SQLITE_DETERMINISTIC tells SQLite that equal arguments always give an equal result. A
    // refused registration throws with the connection's error.
    if (sqlite3_create_function(handle, ContainsFunction.toUtf8().constData(), 2,
                                SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, containsCall, nullptr,
                                nullptr) != SQLITE_OK)
        throw sqlFailure(handle);
}

} // namespace storage
