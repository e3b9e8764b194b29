#pragma once

#include <QStringView>

namespace platform
{

// Whether the name matches the wildcard pattern ("*": any run of characters, "?": exactly one),
// ignoring case; a character outside the 16-bit range is one character.
bool wildcardMatches(QStringView pattern, QStringView name);

} // namespace platform
