#pragma once
// File-name patterns as the examiner types them: "*" any run of characters, "?" one character,
// every other character (also "[") stands for itself; "*.*" is every file, dot or not.
#include <string_view>

// caseSensitive false folds ASCII letters only. A character is one well-formed UTF-8 sequence
// (no overlong form, no surrogate, nothing above U+10FFFF); any other byte, as names in another
// code page have them, is a character of its own.
bool matchesWildcard(std::string_view pattern, std::string_view name, bool caseSensitive);
