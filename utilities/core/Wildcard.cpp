#include "utilities/core/Wildcard.h"

namespace {

bool inRange(std::string_view text, size_t i, unsigned char low, unsigned char high) {
    if (i >= text.size()) return false;
    const unsigned char c = static_cast<unsigned char>(text[i]);
    return c >= low && c <= high;
}

// The length of the character that starts at i: a well-formed UTF-8 sequence, else one byte.
// The second byte's range rules out overlong forms, surrogates and values above U+10FFFF.
size_t charLength(std::string_view text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    size_t n = 1;
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) low = 0xA0;
        if (c == 0xED) high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) low = 0x90;
        if (c == 0xF4) high = 0x8F;
    }
    if (n == 1 || !inRange(text, i + 1, low, high)) return 1;
    for (size_t k = 2; k < n; ++k)
        if (!inRange(text, i + k, 0x80, 0xBF)) return 1;
    return n;
}

char folded(char c, bool caseSensitive) {
    if (!caseSensitive && c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
    return c;
}

// Whether the character of the pattern at p is the character of the name at n.
bool sameChar(std::string_view pattern, size_t p, std::string_view name, size_t n, bool caseSensitive) {
    const size_t length = charLength(pattern, p);
    if (length != charLength(name, n)) return false;
    if (length == 1) return folded(pattern[p], caseSensitive) == folded(name[n], caseSensitive);
    return pattern.substr(p, length) == name.substr(n, length);
}

}  // namespace

bool matchesWildcard(std::string_view pattern, std::string_view name, bool caseSensitive) {
    if (pattern == "*.*") return !name.empty();
    // Classic greedy matching with one back-tracking point, a character at a time: linear
    // enough for file names.
    size_t p = 0, n = 0;
    size_t starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == '?') {
            ++p;
            n += charLength(name, n);
        } else if (p < pattern.size() && sameChar(pattern, p, name, n, caseSensitive)) {
            p += charLength(pattern, p);
            n += charLength(name, n);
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
