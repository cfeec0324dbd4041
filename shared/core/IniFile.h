#pragma once
// A private settings file of "[Section]" lines and "Key=Value" lines.
//
// Rules:
// - Sections and keys are matched without regard to ASCII case; blanks and tabs around a section
//   name, a key or a value do not count, and a key may hold blanks ("Startup Intro").
//   Lines starting with ";" are comments. The first matching section and key win.
// - Reading: a missing file, section or key gives the default. A value is read into a buffer of
//   255 characters, so at most 254 characters (UTF-8 code points) come back; the default is cut
//   the same way. An empty value reads as empty (the caller decides whether that means its default).
// - Writing replaces the value of the key, or adds the key at the end of its section, or adds the
//   section at the end of the file; every other line stays as it was. Lines are written with
//   CR LF; files with LF alone are read as well. The new contents are written beside the file and
//   moved over it, so a failed write leaves the file as it was.
// - Deleting removes the key's line, or a section's header with every line up to the next
//   section; every other line stays. Deleting what is not there writes nothing (no file is made).
//
// - Anything but a regular file in the file's place (a FIFO, a folder) reads as no file, and a
//   write fails: it would not be the settings file.
//
// readString and writeString forgive: a file that cannot be read reads as empty, a failed write
// returns false. The other operations raise an IniFileError instead.
#include <optional>
#include <string>
#include <vector>

#include "shared/core/RuntimeError.h"

// A settings file that exists but could not be read, or could not be written: the program's file
// error of the system's reason (fileErrorOf), and which of the two it was.
class IniFileError : public RuntimeError {
public:
    enum class Stage { Reading, Writing };
    IniFileError(Stage stage, int systemError);
    Stage stage() const { return stage_; }

private:
    Stage stage_;
};

class IniFile {
public:
    // The most characters a read gives back (a buffer of 255 with its terminator).
    static constexpr std::size_t kMaxValueLength = 254;

    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    bool writeString(const std::string& section, const std::string& key, const std::string& value) const;

    // The whole value of a key, blanks around it removed; none for a missing file, section or key.
    std::optional<std::string> value(const std::string& section, const std::string& key) const;
    // The names of the sections, and the keys of the first matching section, in file order.
    std::vector<std::string> sectionNames() const;
    std::vector<std::string> keyNames(const std::string& section) const;
    void setValue(const std::string& section, const std::string& key, const std::string& value) const;
    void removeKey(const std::string& section, const std::string& key) const;
    void removeSection(const std::string& section) const;

private:
    std::string path_;
};

// What stands at the path of a settings file, found without opening it.
enum class SettingsPath { Missing, File, NotAFile };
SettingsPath settingsPathKind(const std::string& path);

// The bytes of a settings file; none when there is no file. Only a regular file is read, and
// opening never waits: a FIFO, a device or a folder in its place reads as no file. A regular
// file that cannot be read raises an IniFileError (reading). Every reader of a settings file
// goes through this (or, when a library reads the file, settingsPathKind first).
std::optional<std::string> readSettingsFile(const std::string& path);

// The first maxLength characters (UTF-8 code points) of a text; a character is never cut in half.
std::string firstCharacters(const std::string& text, std::size_t maxLength);
