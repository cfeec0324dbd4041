#include "shared/core/Wildcard.h"


namespace {
// The length of the UTF-8 character that starts at i (a stray byte counts as one).
size_t charLength(std::string_view text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = 1;
    return n;
}

char folded(char c, bool caseSensitive) {
    if (!caseSensitive && c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}
}  // namespace

bool matchesWildcard(std::string_view pattern, std::string_view name, bool caseSensitive) {
    if (pattern == "*.*") return !name.empty();
    // Classic greedy matching with one back-tracking point: linear enough for file names.
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += charLength(name, n);
        } else if (p < pattern.size() && folded(pattern[p], caseSensitive) == folded(name[n], caseSensitive)) {
            ++p;
            ++n;
        } else if (starP != std::string_view::npos) {
            starN += charLength(name, starN);
            n = starN;
            p = starP;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}
