// File-name patterns on random patterns and names, UTF-8 or not: the matcher answers as a plain
// matcher over the decoded characters, where a byte outside a well-formed sequence is a character
// of its own.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <vector>

#include "tests/fuzz/FuzzSupport.h"
#include "utilities/core/Wildcard.h"

namespace {

// A stray byte b decodes to kStray + b, outside every code point.
constexpr uint32_t kStray = 0x200000;

// The characters of a text: a sequence decodes only when its value needs all of its bytes and
// is a code point that is not a surrogate.
std::vector<uint32_t> decoded(const std::string& text) {
    std::vector<uint32_t> chars;
    for (size_t i = 0; i < text.size();) {
        const auto byte = [&](size_t k) { return static_cast<uint32_t>(static_cast<unsigned char>(text[k])); };
        const uint32_t lead = byte(i);
        size_t length = lead < 0x80 ? 1 : lead >= 0xC0 && lead < 0xE0 ? 2 : lead >= 0xE0 && lead < 0xF0 ? 3
                                                                      : lead >= 0xF0 && lead < 0xF8 ? 4 : 0;
        uint32_t value = length == 1 ? lead : lead & (0x7F >> length);
        for (size_t k = 1; k < length; ++k) {
            if (i + k >= text.size() || (byte(i + k) & 0xC0) != 0x80) {
                length = 0;
                break;
            }
            value = value << 6 | (byte(i + k) & 0x3F);
        }
        static const uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        const bool wellFormed = length > 0 && value >= kSmallest[length] && value <= 0x10FFFF &&
                                !(value >= 0xD800 && value <= 0xDFFF);
        chars.push_back(wellFormed ? value : kStray + lead);
        i += wellFormed ? length : 1;
    }
    return chars;
}

uint32_t folded(uint32_t c, bool caseSensitive) { return !caseSensitive && c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Whether the pattern matches the whole name, worked out for every pair of tails.
bool referenceMatch(const std::string& patternText, const std::string& nameText, bool caseSensitive) {
    if (patternText == "*.*") return !nameText.empty();
    const std::vector<uint32_t> pattern = decoded(patternText), name = decoded(nameText);
    // tail[p][n]: the pattern from p matches the name from n.
    std::vector<std::vector<char>> tail(pattern.size() + 1, std::vector<char>(name.size() + 1, 0));
    tail[pattern.size()][name.size()] = 1;
    for (size_t p = pattern.size(); p-- > 0;) {
        for (size_t n = name.size() + 1; n-- > 0;) {
            if (pattern[p] == '*') tail[p][n] = tail[p + 1][n] || (n < name.size() && tail[p][n + 1]);
            else if (n == name.size()) tail[p][n] = 0;
            else if (pattern[p] == '?') tail[p][n] = tail[p + 1][n + 1];
            else tail[p][n] = folded(pattern[p], caseSensitive) == folded(name[n], caseSensitive) && tail[p + 1][n + 1];
        }
    }
    return tail[0][0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const bool caseSensitive = in.ConsumeBool();
    const std::string pattern = in.ConsumeRandomLengthString(64);
    const std::string name = in.ConsumeRandomLengthString(256);
    const bool got = matchesWildcard(pattern, name, caseSensitive);
    fuzzCheck(got == referenceMatch(pattern, name, caseSensitive),
              "pattern \"" + pattern + "\" on \"" + name + "\" gave " + (got ? "a match" : "no match"));
    return 0;
}
