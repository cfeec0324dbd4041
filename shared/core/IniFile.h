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
//   CR LF; files with LF alone are read as well. Returns false when the file cannot be written.
#include <string>

class IniFile {
public:
    // The most characters a read gives back (a buffer of 255 with its terminator).
    static constexpr std::size_t kMaxValueLength = 254;

    explicit IniFile(std::string path);

    const std::string& path() const { return path_; }
    std::string readString(const std::string& section, const std::string& key,
                           const std::string& defaultValue) const;
    bool writeString(const std::string& section, const std::string& key, const std::string& value) const;

private:
    std::string path_;
};
