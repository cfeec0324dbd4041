#include "shared/core/IniFile.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <vector>

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// No file reads as no lines.
std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The section name of a "[name]" line.
std::optional<std::string> sectionName(const std::string& line) {
    const std::string text = trimmed(line);
    if (text.size() < 2 || text.front() != '[') return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string::npos) return std::nullopt;
    return trimmed(text.substr(1, close - 1));
}

// The key of a "key=value" line; none for comments and lines without "=".
std::optional<std::string> keyName(const std::string& line) {
    const std::string text = trimmed(line);
    if (text.empty() || text.front() == ';') return std::nullopt;
    const auto equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return trimmed(line.substr(0, equals));
}

std::string limited(const std::string& value) {
    // Count UTF-8 code points, so that a character is never cut in half.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if ((static_cast<unsigned char>(value[i]) & 0xC0) == 0x80) continue;
        if (characters == IniFile::kMaxValueLength) return value.substr(0, i);
        ++characters;
    }
    return value;
}

struct Location {
    std::optional<std::size_t> section;  // index of the "[section]" line
    std::optional<std::size_t> key;      // index of the key's line
    std::size_t lastEntry = 0;           // last non-blank line of the section
};

Location locate(const std::vector<std::string>& lines, const std::string& section, const std::string& key) {
    Location where;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionName(lines[i])) {
            if (where.section) break;
            if (sameName(*name, trimmed(section))) {
                where.section = i;
                where.lastEntry = i;
            }
            continue;
        }
        if (!where.section) continue;
        if (!trimmed(lines[i]).empty()) where.lastEntry = i;
        if (const auto name = keyName(lines[i]); name && !where.key && sameName(*name, trimmed(key))) where.key = i;
    }
    return where;
}

}  // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    const auto lines = readLines(path_);
    const Location where = locate(lines, section, key);
    if (!where.key) return limited(defaultValue);
    const std::string& line = lines[*where.key];
    return limited(trimmed(line.substr(line.find('=') + 1)));
}

bool IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) const {
    auto lines = readLines(path_);
    const std::string entry = trimmed(key) + "=" + value;
    const Location where = locate(lines, section, key);
    if (where.key) {
        lines[*where.key] = entry;
    } else if (where.section) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(where.lastEntry + 1), entry);
    } else {
        std::string header = "[";
        header += trimmed(section);
        header += ']';
        lines.push_back(std::move(header));
        lines.push_back(entry);
    }

    std::ostringstream text;
    for (const auto& line : lines) text << line << "\r\n";
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text.str();
    out.close();
    return static_cast<bool>(out);
}
