#pragma once
// File-name patterns as the examiner types them: "*" any run of characters, "?" one character,
// every other character (also "[") stands for itself; "*.*" is every file, dot or not.
#include <string_view>

// caseSensitive false folds ASCII letters only. "?" takes one UTF-8 character.
bool matchesWildcard(std::string_view pattern, std::string_view name, bool caseSensitive);
