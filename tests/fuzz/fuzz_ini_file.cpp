// The settings file on random files and names: a write followed by a read gives the value as the
// read rules give it back (trimmed, at most 254 characters), and no other line of the file changes;
// a deletion takes away the key's line, or the lines from the section's first header up to the
// next header, and nothing else; the listings and whole values answer on any file.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "shared/core/IniFile.h"
#include "shared/core/TextRules.h"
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
    const std::string t = trimBlanks(k, kSpacesAndTabs);
    if (!t.empty() && (t.front() == ';' || t.front() == '[')) k = "k" + t;
    return k;
}

// How the lines of a file changed: the lines kept at the front and at the back, and how many
// were taken away and put in between them.
struct LineChange {
    size_t same = 0, tail = 0, removed = 0, added = 0;
    bool none() const { return removed == 0 && added == 0; }
};

LineChange changeOf(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    LineChange c;
    while (c.same < before.size() && c.same < after.size() && before[c.same] == after[c.same]) ++c.same;
    while (c.tail < before.size() - c.same && c.tail < after.size() - c.same &&
           before[before.size() - 1 - c.tail] == after[after.size() - 1 - c.tail])
        ++c.tail;
    c.removed = before.size() - c.same - c.tail;
    c.added = after.size() - c.same - c.tail;
    return c;
}

bool sameName(const std::string& a, const std::string& b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

// The name of a "[name]" line.
std::optional<std::string> headerName(const std::string& line) {
    const std::string text = trimBlanks(line, kSpacesAndTabs);
    if (text.size() < 2 || text.front() != '[' || text.find(']') == std::string::npos) return std::nullopt;
    return trimBlanks(text.substr(1, text.find(']') - 1), kSpacesAndTabs);
}

// The lines without the first section of that name: its header and every line up to the next
// header, found by position.
std::vector<std::string> withoutSection(const std::vector<std::string>& lines, const std::string& section) {
    const std::string name = trimBlanks(section, kSpacesAndTabs);
    size_t start = 0;
    while (start < lines.size() && !(headerName(lines[start]) && sameName(*headerName(lines[start]), name))) ++start;
    size_t end = start + 1;
    while (end < lines.size() && !headerName(lines[end])) ++end;
    std::vector<std::string> kept(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
    if (end < lines.size()) kept.insert(kept.end(), lines.begin() + static_cast<std::ptrdiff_t>(end), lines.end());
    return kept;
}

std::string contentsOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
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
        switch (in.ConsumeIntegralInRange(0, 4)) {
        case 0: {
            // Any names and default: at most 254 characters come back.
            const std::string anySection = in.ConsumeRandomLengthString(20);
            const std::string anyKey = in.ConsumeRandomLengthString(20);
            const std::string def = in.ConsumeRandomLengthString(300);
            const std::string got = ini.readString(anySection, anyKey, def);
            fuzzCheck(codePoints(got) <= IniFile::kMaxValueLength, "read longer than 254 characters");
            break;
        }
        case 1: {
            const std::string value = withoutBreaks(in.ConsumeRandomLengthString(300));
            const std::vector<std::string> before = linesOf(path);
            fuzzCheck(ini.writeString(section, key, value), "write failed");
            const std::string stored = trimBlanks(value, kSpacesAndTabs);
            fuzzCheck(ini.readString(section, key, "\x01") == limited(stored), "read after write differs");
            fuzzCheck(ini.value(section, key) == stored, "whole value after write differs");
            // One line replaced, one inserted, or the section and the key appended.
            const LineChange c = changeOf(before, linesOf(path));
            const bool replaced = c.removed == 1 && c.added == 1;
            const bool inserted = c.removed == 0 && c.added == 1;
            const bool appended = c.removed == 0 && c.added == 2 && c.tail == 0;
            fuzzCheck(c.none() || replaced || inserted || appended, "a line other than the key's changed");
            break;
        }
        case 2: {
            const std::string before = contentsOf(path);
            const std::vector<std::string> beforeLines = linesOf(path);
            const bool was = ini.value(section, key).has_value();
            ini.removeKey(section, key);
            const LineChange c = changeOf(beforeLines, linesOf(path));
            fuzzCheck(c.added == 0 && c.removed == (was ? 1u : 0u), "a deleted key took other lines");
            if (!was) fuzzCheck(contentsOf(path) == before, "deleting a missing key rewrote the file");
            break;
        }
        case 3: {
            const std::vector<std::string> beforeLines = linesOf(path);
            ini.removeSection(section);
            fuzzCheck(linesOf(path) == withoutSection(beforeLines, section), "a deleted section took other lines");
            break;
        }
        default: {
            for (const std::string& name : ini.sectionNames()) {
                for (const std::string& k : ini.keyNames(name))
                    fuzzCheck(ini.value(name, k).has_value() || k.empty(), "a listed key has no value");
            }
            break;
        }
        }
    }
    return 0;
}
