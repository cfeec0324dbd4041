/*
 * Keeps settings by loading the whole file as lines on each call, finding the place with one scan,
 * and for a change writing all lines back. The object holds only the path and no cached contents,
 * so a call sees what is on disk at that moment. Lookups and edits both rely on locate, which
 * gives line indexes that are valid only until the line list changes. Failures travel as
 * IniFileError from the file helpers up through the raising operations; readString and writeString
 * are wrappers that catch it.
 */
#include "shared/core/IniFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "shared/core/AtomicFile.h"
#include "shared/core/TextRules.h"

namespace {

// Folds A to Z only, independent of the locale; bytes of non-ASCII characters must match exactly.
// The size test comes first because this form of std::equal reads as many bytes from b as a has.
bool sameName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// No file reads as no lines; a file that is there but cannot be read raises.
std::vector<std::string> readLines(const std::string& path) {
    const std::optional<std::string> read = readSettingsFile(path);
    if (!read) return {};
    const std::string& text = *read;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        auto end = text.find('\n', start);
        // A last line without a newline still counts: start then becomes size + 1 and ends the
        // loop. A final newline adds no empty line, so "a\r\nb" and "a\r\nb\r\n" both give "a" and
        // "b".
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Without this the CR would stay in the line and writeLines would add a second one.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void writeLines(const std::string& path, const std::vector<std::string>& lines) {
    // Moving the new contents over a FIFO or a device would replace it, not write the settings.
    if (settingsPathKind(path) == SettingsPath::NotAFile) throw IniFileError(IniFileError::Stage::Writing, EEXIST);
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    errno = 0;
    if (!writeFileReplacing(path, text)) throw IniFileError(IniFileError::Stage::Writing, errno);
}

// The section name of a "[name]" line.
std::optional<std::string> sectionName(const std::string& line) {
    // Text after the first "]" is ignored: "[ Main ] x" gives "Main", and "[]" gives an empty
    // name.
    const std::string text = trimBlanks(line, kSpacesAndTabs);
    if (text.size() < 2 || text.front() != '[') return std::nullopt;
    const auto close = text.find(']');
    if (close == std::string::npos) return std::nullopt;
    return trimBlanks(text.substr(1, close - 1), kSpacesAndTabs);
}

// The key of a "key=value" line; none for comments and lines without "=".
std::optional<std::string> keyName(const std::string& line) {
    const std::string text = trimBlanks(line, kSpacesAndTabs);
    if (text.empty() || text.front() == ';') return std::nullopt;
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const auto equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return trimBlanks(line.substr(0, equals), kSpacesAndTabs);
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
            // Any following header ends the section, even one that repeats its name, so entries
            // under a repeated header are not found.
            if (where.section) break;
            if (sameName(*name, trimBlanks(section, kSpacesAndTabs))) {
                where.section = i;
                where.lastEntry = i;
            }
            continue;
        }
        if (!where.section) continue;
        // Comments count as entries here. The scan runs on after the key is found, so lastEntry is
        // that of the whole section.
        if (!trimBlanks(lines[i], kSpacesAndTabs).empty()) where.lastEntry = i;
        if (const auto name = keyName(lines[i]); name && !where.key && sameName(*name, trimBlanks(key, kSpacesAndTabs)))
            where.key = i;
    }
    return where;
}

}  // namespace

SettingsPath settingsPathKind(const std::string& path) {
    struct stat status {};
    // Other failures, such as a denied folder, count as File, so that readSettingsFile raises them
    // instead of reporting that there are no settings.
    if (::stat(path.c_str(), &status) != 0) return errno == ENOENT || errno == ENOTDIR ? SettingsPath::Missing : SettingsPath::File;
    return S_ISREG(status.st_mode) ? SettingsPath::File : SettingsPath::NotAFile;
}

std::optional<std::string> readSettingsFile(const std::string& path) {
    // Without O_NONBLOCK opening a FIFO waits for a writer, and some devices wait too.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Saved first, because the stat in settingsPathKind may overwrite errno.
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR || settingsPathKind(path) == SettingsPath::NotAFile) return std::nullopt;
        throw IniFileError(IniFileError::Stage::Reading, error);
    }
    struct stat status {};
    // Checks the opened descriptor, not the path, so the answer concerns the very file that is
    // read. A folder can be opened read-only and is turned away here.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            throw IniFileError(IniFileError::Stage::Reading, error);
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return text;
}

IniFileError::IniFileError(Stage stage, int systemError)
    : RuntimeError(fileErrorOf(systemError).number, fileErrorOf(systemError).description), stage_(stage) {}

std::string firstCharacters(const std::string& text, std::size_t maxLength) {
    // Count UTF-8 code points, so that a character is never cut in half.
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        // Cuts only where one more character starts, so a text of exactly maxLength characters
        // comes back whole. With "aéb" and 2, the cut falls at byte 3, before "b", and keeps both
        // bytes of "é".
        if (characters == maxLength) return text.substr(0, i);
        ++characters;
    }
    return text;
}

IniFile::IniFile(std::string path) : path_(std::move(path)) {}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& defaultValue) const {
    std::optional<std::string> found;
    try {
        found = value(section, key);
    } catch (const IniFileError&) {
    }
    return firstCharacters(found ? *found : defaultValue, kMaxValueLength);
}

// False also covers a failed read, since setValue loads the file before it changes anything.
bool IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) const {
    try {
        setValue(section, key, value);
        return true;
    } catch (const IniFileError&) {
        return false;
    }
}

std::optional<std::string> IniFile::value(const std::string& section, const std::string& key) const {
    const auto lines = readLines(path_);
    const Location where = locate(lines, section, key);
    if (!where.key) return std::nullopt;
    const std::string& line = lines[*where.key];
    // locate accepts a key only on a line with "=", so find succeeds here.
    return trimBlanks(line.substr(line.find('=') + 1), kSpacesAndTabs);
}

std::vector<std::string> IniFile::sectionNames() const {
    std::vector<std::string> names;
    for (const auto& line : readLines(path_))
        if (auto name = sectionName(line)) names.push_back(std::move(*name));
    return names;
}

std::vector<std::string> IniFile::keyNames(const std::string& section) const {
    const auto lines = readLines(path_);
    // Only the section index is used; the empty key is a filler.
    const Location where = locate(lines, section, {});
    std::vector<std::string> names;
    if (!where.section) return names;
    for (std::size_t i = *where.section + 1; i < lines.size() && !sectionName(lines[i]); ++i)
        if (auto name = keyName(lines[i])) names.push_back(std::move(*name));
    return names;
}

void IniFile::setValue(const std::string& section, const std::string& key, const std::string& value) const {
    // A read error raises here, before any write, so an unreadable file is not replaced by one
    // holding just this entry.
    auto lines = readLines(path_);
    const std::string entry = trimBlanks(key, kSpacesAndTabs) + "=" + value;
    const Location where = locate(lines, section, key);
    if (where.key) {
        lines[*where.key] = entry;
    } else if (where.section) {
        // Goes before the blank lines that close the section: with "[A]", "x=1", "", "[B]",
        // lastEntry is 1 and the entry lands at index 2. In an empty section it follows the
        // header.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(where.lastEntry + 1), entry);
    } else {
        std::string header = "[";
        header += trimBlanks(section, kSpacesAndTabs);
        header += ']';
        lines.push_back(std::move(header));
        lines.push_back(entry);
    }
    writeLines(path_, lines);
}

void IniFile::removeKey(const std::string& section, const std::string& key) const {
    auto lines = readLines(path_);
    const Location where = locate(lines, section, key);
    if (!where.key) return;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*where.key));
    writeLines(path_, lines);
}

void IniFile::removeSection(const std::string& section) const {
    auto lines = readLines(path_);
    const Location where = locate(lines, section, {});
    if (!where.section) return;
    // Comments standing above the next header belong to this section and go with it.
    std::size_t end = *where.section + 1;
    while (end < lines.size() && !sectionName(lines[end])) ++end;
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*where.section),
                lines.begin() + static_cast<std::ptrdiff_t>(end));
    writeLines(path_, lines);
}
