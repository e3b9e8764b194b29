/*
 * Checks platform::wildcardMatches on a table of pattern and name pairs. Case is ignored, also for
 * accented letters and letters beyond 16 bits; "?" takes one whole letter, "*" any run, and the
 * pattern must cover the whole name.
 */
#include "platform/Wildcard.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

TEST(Wildcard, MatchesIgnoringCase)
{
    struct Case {
        const char *pattern;
        const char *name;
        bool matches;
    };
    // "TORBSTOC.BAKMDB" and "a.mdb.old" fail because "*.mdb" needs the name to end in ".mdb"; the
    // empty pattern matches no non-empty name.
    const Case cases[] = {
        {"*.mdb", "torbstoc.mdb", true},
        {"*.mdb", "TORBSTOC.MDB", true},
        {"*.mdb", "TORBSTOC.BAKMDB", false},
        {"*.mdb", "a.mdb.old", false},
        {"*.MDB", "x_NEW.mdb", true},
        {"KIVRAND.EXE", "kivrand.exe", true},
        {"KIVRAND.EXE", "kivrand.exe2", false},
        {"?.dot", "a.dot", true},
        {"?.dot", "ab.dot", false},
        {"*", "anything", true},
        {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYc.d", false},
        {"été.*", "ÉTÉ.DOT", true},
        {"\U00010400.MDB", "\U00010428.mdb", true}, // letters outside the 16-bit range
        {"?.mdb", "\U00010428.mdb", true},
        {"*\U00010400", "x\U00010428\U00010428", true},
        {"", "a", false},
    };
    for (const Case &c : cases) {
        // Labels a failing case with its pattern and name.
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.name);
        EXPECT_EQ(platform::wildcardMatches(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)),
                  c.matches);
    }
}
