/*
 * Checks which file names a wildcard pattern selects, and how a name that is already taken gets a
 * number.
 */
#include <gtest/gtest.h>

#include "shared/core/FileOperation.h"
#include "shared/core/Wildcard.h"

// The pattern has to cover the whole name, so "*.tmp" misses "jan.tmp.bak", while a star may also
// stand for nothing. "*.*" matches "README" without a dot, but "*." does not. A question mark
// needs exactly one character, and brackets are ordinary characters.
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

// Only the last dot starts the extension, so "rates.2024.txt" becomes "rates.2024 (3).txt". A dot
// at the very start does not count as one, which keeps ".profile" whole.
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
