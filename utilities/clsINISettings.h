#pragma once
// Named settings, either in a private settings file (file mode) or in the user's application
// settings store. An instance is set up by Init, or by its first reader or writer with the name
// and the two flags passed to it (ignored once it is set up).
//
// Every failure raises a RuntimeError with the operation's number and source; its description
// holds the number and text of the failure ("Error reading Setting (6, Overflow)").
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class clsINISettings {
public:
    // The numbers of the errors raised, by operation.
    static constexpr int32_t kErrWriting = static_cast<int32_t>(0x80040202u);
    static constexpr int32_t kErrReading = static_cast<int32_t>(0x80040203u);
    static constexpr int32_t kErrReadingSection = static_cast<int32_t>(0x80040204u);
    static constexpr int32_t kErrDeleting = static_cast<int32_t>(0x80040205u);
    // GetINIStr reads at most this many characters (a buffer of 128).
    static constexpr std::size_t kMaxValueLength = 127;
    // GetINISection and GetINISectionNames list the names that fit whole in this many characters.
    static constexpr std::size_t kListLength = 2048;

    using Name = std::optional<std::string>;
    using Table = std::vector<std::pair<std::string, std::string>>;

    // name: blanks around it removed; none means the executable's file name. The settings file is
    // <program folder>/<name>.ini in the program folder, otherwise <user's config folder>/<name>.ini.
    void Init(const Name& name = std::nullopt, bool fileMode = false, bool inProgramFolder = false);

    std::string GetINIStr(const std::string& section, const std::string& key, const std::string& defaultValue,
                          const Name& name = std::nullopt, bool fileMode = false, bool inProgramFolder = false);
    int16_t GetINIInt(const std::string& section, const std::string& key, int16_t defaultValue,
                      const Name& name = std::nullopt, bool fileMode = false, bool inProgramFolder = false);
    // Each key of the section with its value; none for a missing section or one without keys.
    std::optional<Table> GetINISection(const std::string& section, const Name& name = std::nullopt,
                                       bool fileMode = false, bool inProgramFolder = false);
    // The names of the sections; none when there are none.
    std::optional<std::vector<std::string>> GetINISectionNames(const Name& name = std::nullopt, bool fileMode = false,
                                                               bool inProgramFolder = false);
    void SaveINIStr(const std::string& section, const std::string& key, const std::string& value,
                    const Name& name = std::nullopt, bool fileMode = false, bool inProgramFolder = false);
    void SaveINIInt(const std::string& section, const std::string& key, int16_t value, const Name& name = std::nullopt,
                    bool fileMode = false, bool inProgramFolder = false);
    // Deletes the key, or the whole section when the key is empty. Nothing there is no error.
    void DeleteINIKey(const std::string& section, const std::string& key, const Name& name = std::nullopt,
                      bool fileMode = false, bool inProgramFolder = false);

    // Empty until set up.
    const std::string& settingsName() const { return settingsName_; }
    const std::string& settingsFile() const { return settingsFile_; }
    bool fileMode() const { return fileMode_; }

private:
    void ensureInit(const Name& name, bool fileMode, bool inProgramFolder);
    void Set_INI_Mode(bool fileMode) { fileMode_ = fileMode; }
    std::string readText(const std::string& section, const std::string& key, const std::string& defaultValue) const;
    void saveText(const std::string& section, const std::string& key, const std::string& value) const;

    std::string settingsName_;
    std::string settingsFile_;
    bool fileMode_ = false;
    bool inProgramFolder_ = false;
};
