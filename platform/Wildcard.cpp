#include "platform/Wildcard.h"

#include "platform/TextCharacters.h"

namespace platform
{

namespace
{

// Whether the pattern's character at p ("?", or a character compared ignoring case) matches the
// name's at n; when it does, p and n step over them.
bool matchesOne(QStringView pattern, qsizetype &p, QStringView name, qsizetype &n)
{
    qsizetype nextP = p;
    qsizetype nextN = n;
    const char32_t wanted = nextCodePoint(pattern, nextP);
    const char32_t found = nextCodePoint(name, nextN);
    if (wanted != U'?' && QChar::toCaseFolded(wanted) != QChar::toCaseFolded(found))
        return false;
    p = nextP;
    n = nextN;
    return true;
}

} // namespace

bool wildcardMatches(QStringView pattern, QStringView name)
{
    // Backtracking on the last "*" only: linear enough for file names.
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype starPattern = -1;
    qsizetype starName = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starPattern = p++;
            starName = n;
        } else if (p < pattern.size() && matchesOne(pattern, p, name, n)) {
            continue;
        } else if (starPattern >= 0) {
            p = starPattern + 1;
            nextCodePoint(name, starName);
            n = starName;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace platform
