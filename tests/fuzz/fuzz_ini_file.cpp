// The settings file on random files and names: a write followed by a read gives the value as the
// read rules give it back (trimmed, at most 254 characters), and no other line of the file changes.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "shared/core/IniFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

const std::string& filePath() {
    static const std::string path = [] {
        char name[] = "/tmp/apy-fuzz-ini-XXXXXX";
        fuzzCheck(mkdtemp(name) != nullptr, "temporary folder");
        return std::string(name) + "/settings.ini";
    }();
    return path;
}

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

size_t codePoints(const std::string& text) {
    size_t n = 0;
    for (const char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

std::string limited(const std::string& text) {
    size_t n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (n == IniFile::kMaxValueLength) return text.substr(0, i);
        ++n;
    }
    return text;
}

std::string withoutBreaks(std::string text) {
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    return text;
}

// Names the program writes: no line breaks; a section without "]", a key without "=" that does not
// start as a comment or a section line.
std::string sectionName(FuzzedDataProvider& in) {
    std::string s = withoutBreaks(in.ConsumeRandomLengthString(16));
    for (char& c : s)
        if (c == ']') c = '_';
    return s;
}

std::string keyName(FuzzedDataProvider& in) {
    std::string k = withoutBreaks(in.ConsumeRandomLengthString(16));
    for (char& c : k)
        if (c == '=') c = '_';
    const std::string t = trimmed(k);
    if (!t.empty() && (t.front() == ';' || t.front() == '[')) k = "k" + t;
    return k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const std::string path = filePath();
    const int ops = in.ConsumeIntegralInRange(1, 6);
    const std::string initial = in.ConsumeRandomLengthString(600);
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << initial;
    }
    const IniFile ini(path);
    for (int op = 0; op < ops && in.remaining_bytes() > 0; ++op) {
        const std::string section = sectionName(in);
        const std::string key = keyName(in);
        if (in.ConsumeBool()) {
            // Any names and default: at most 254 characters come back.
            const std::string anySection = in.ConsumeRandomLengthString(20);
            const std::string anyKey = in.ConsumeRandomLengthString(20);
            const std::string def = in.ConsumeRandomLengthString(300);
            const std::string got = ini.readString(anySection, anyKey, def);
            fuzzCheck(codePoints(got) <= IniFile::kMaxValueLength, "read longer than 254 characters");
            continue;
        }
        const std::string value = withoutBreaks(in.ConsumeRandomLengthString(300));
        const std::vector<std::string> before = linesOf(path);
        fuzzCheck(ini.writeString(section, key, value), "write failed");
        const std::vector<std::string> after = linesOf(path);
        fuzzCheck(ini.readString(section, key, "\x01") == limited(trimmed(value)), "read after write differs");

        // Every line but the key's own is as it was: one line replaced, one inserted, or the
        // section and the key appended.
        size_t same = 0;
        while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
        size_t tail = 0;
        while (tail < before.size() - same && tail < after.size() - same &&
               before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        const size_t removed = before.size() - same - tail;
        const size_t added = after.size() - same - tail;
        const bool replaced = removed == 1 && added == 1;
        const bool inserted = removed == 0 && added == 1;
        const bool appended = removed == 0 && added == 2 && tail == 0;
        fuzzCheck(removed == 0 && added == 0 ? true : replaced || inserted || appended,
                  "a line other than the key's changed");
    }
    return 0;
}
