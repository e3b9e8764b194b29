#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

struct sqlite3;

namespace storage
{

// Whether the text contains the part ignoring case, accented letters included (Unicode case
// folding, as TORB_CASEFOLD compares); every text contains the empty part.
bool containsIgnoringCase(QStringView text, QStringView part);
// The same for UTF-8 texts, as SQLite hands them over; ASCII texts are compared without decoding.
bool containsIgnoringCase(QByteArrayView text, QByteArrayView part);

// The SQL function TORB_CONTAINS(text, part): 1 or 0 as above, Null for a Null text. Our
// connections add it under that name of their own, for queries only: no file may name it.
inline const QString ContainsFunction = QStringLiteral("TORB_CONTAINS");

void installContainsFunction(sqlite3 *handle);

} // namespace storage
