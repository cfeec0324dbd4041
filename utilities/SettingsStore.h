#pragma once
// The user's application settings store: one settings file per application name at
// <config>/<name>/<name>.ini, addressed by section and key. Texts come back exactly as they were
// saved (blanks, line breaks). Every write is on disk before it returns.
//
// Failures raise an IniFileError (the program's file error and whether it was reading or writing):
// a store file that is there but cannot be read, or a write that does not reach the disk.
// Anything but a regular file in the store file's place (a FIFO, a folder) reads as no store
// file, and a write to it fails.
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The user's configuration folder (never the working folder).
std::string userConfigFolder();

class SettingsStore {
public:
    explicit SettingsStore(const std::string& applicationName);

    const std::string& path() const { return path_; }
    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // The keys of a section with their values, in the store's order.
    std::vector<std::pair<std::string, std::string>> section(const std::string& section) const;
    // The top-level sections.
    std::vector<std::string> sectionNames() const;
    void setValue(const std::string& section, const std::string& key, const std::string& value) const;
    // Deleting what is not there writes nothing.
    void removeKey(const std::string& section, const std::string& key) const;
    void removeSection(const std::string& section) const;

private:
    std::string path_;
};
