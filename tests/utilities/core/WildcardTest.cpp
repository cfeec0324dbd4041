#include <gtest/gtest.h>

#include "utilities/core/FileOperation.h"
#include "utilities/core/Wildcard.h"

TEST(Wildcard, MatchesStarsAndQuestionMarksAndTakesEverythingElseLiterally) {
    struct Case {
        const char* pattern;
        const char* name;
        bool caseSensitive;
        bool matches;
    } cases[] = {
        {"*.tmp", "jan.tmp", true, true},
        {"*.tmp", "jan.tmp.bak", true, false},
        {"*.tmp", "mar.txt", true, false},
        {"*.tmp", ".tmp", true, true},
        {"*.TMP", "jan.tmp", true, false},
        {"*.TMP", "jan.tmp", false, true},
        {"*.*", "README", true, true},
        {"*.*", "rates.txt", true, true},
        {"*", "README", true, true},
        {"*.", "README", true, false},
        {"r?tes.txt", "rates.txt", true, true},
        {"r?tes.txt", "rtes.txt", true, false},
        {"?", "\xc3\xa9", true, true},  // one character of two bytes
        {"?", "\xe2\x82\xac", true, true},
        {"?", "\xf0\x9f\x98\x80", true, true},
        {"\xc3\xa9?", "\xc3\xa9t", true, true},
        // A byte outside a well-formed sequence is a character of its own (a Latin-1 name).
        {"*.txt", "caf\xe9.txt", true, true},
        {"caf?.txt", "caf\xe9.txt", true, true},
        {"?.txt", "\xc3x.txt", true, false},
        {"??.txt", "\xc3x.txt", true, true},
        {"a?", "a\xe9tc", true, false},
        {"a???", "a\xe9tc", true, true},
        {"\xc3*", "\xc3\xa9", true, false},
        {"\xc3*", "\xc3x", true, true},
        {"??", "\xe2\x82", true, true},            // cut short at the end
        {"??", "\xc0\xaf", true, true},            // overlong "/"
        {"???", "\xed\xa0\x80", true, true},       // a surrogate
        {"????", "\xf4\x90\x80\x80", true, true},  // above U+10FFFF
        {"?", "\xed\x9f\xbf", true, true},         // the last before the surrogates
        {"*\xa9", "\xc3\xa9", true, false},
        {"CAF\xc3\x89", "caf\xc3\xa9", false, false},  // only ASCII letters fold
        {"[ab].txt", "a.txt", true, false},
        {"[ab].txt", "[ab].txt", true, true},
        {"a*b*c", "aXbYbZc", true, true},
        {"a*b*c", "aXbYbZ", true, false},
        {"**x", "abx", true, true},
        {"jan.tmp", "jan.tmp", true, true},
        {"", "jan.tmp", true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(matchesWildcard(c.pattern, c.name, c.caseSensitive), c.matches)
            << c.pattern << " / " << c.name << " case-sensitive " << c.caseSensitive;
}

TEST(FileOperation, ATakenNameGetsItsNumberBeforeTheExtension) {
    struct Case {
        const char* name;
        int number;
        const char* numbered;
    } cases[] = {
        {"rates.txt", 2, "rates (2).txt"},
        {"rates.2024.txt", 3, "rates.2024 (3).txt"},
        {"README", 2, "README (2)"},
        {".profile", 2, ".profile (2)"},
    };
    for (const Case& c : cases) EXPECT_EQ(numberedName(c.name, c.number), c.numbered) << c.name;
}
