/*
 * Reads, writes and deletes named settings in one of two places, chosen by fileMode_: an IniFile
 * at settingsFile_ or a SettingsStore under settingsName_. The public readers and writers first
 * call ensureInit, which fixes name, path and mode, and then do their work inside raisingAs, which
 * gives a RuntimeError the number and source of the operation. The object keeps just the name, the
 * path and the flags; the file or store is opened anew for each access.
 */
#include "utilities/clsINISettings.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cmath>
#include <filesystem>
#include <string_view>

#include "platform/AppPaths.h"
#include "shared/core/IniFile.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"
#include "utilities/SettingsStore.h"

namespace {

// The text with blanks around it removed, cut before its first NUL character.
std::string Cut_At_Nul(const std::string& text) {
    // Without a NUL, find gives npos and substr keeps the whole text. The cut comes before the
    // trimming, so blanks that stood just before the NUL go too.
    return trimBlanks(std::string_view(text).substr(0, text.find('\0')));
}

std::string executableName() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString(); }

// Counts UTF-8 characters, not bytes: continuation bytes have the top bits 10 and are skipped, so
// a two-byte accented letter counts once.
std::size_t characterCount(const std::string& text) {
    std::size_t count = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

// The names that fit whole, each with its terminator, in a list buffer with its final terminator;
// none when fewer than 2 characters would come back.
std::optional<std::vector<std::string>> listed(const std::vector<std::string>& names) {
    std::vector<std::string> fitting;
    std::size_t used = 0;
    for (const auto& name : names) {
        const std::size_t size = characterCount(name) + 1;
        // The extra 1 keeps room for the final terminator. After a name of 1000 characters used is
        // 1001; a second of 1045 takes 1046 and just fits (1001 + 1046 + 1 = 2048), while one of
        // 1046 does not. The list ends at the first name that does not fit, even if a later one is
        // shorter.
        if (used + size + 1 > clsINISettings::kListLength) break;
        used += size;
        fitting.push_back(name);
    }
    // Terminators are counted in used, so a single name of one character gives 2 and passes, while
    // a lone empty name gives 1 and counts as no list.
    if (used < 2) return std::nullopt;
    return fitting;
}

// Runs an operation, raising any failure as the operation's error.
template <class Operation>
auto raisingAs(int32_t number, const char* source, const char* what, Operation&& operation) {
    // Only a RuntimeError is translated, with its number and text kept inside the new description;
    // an exception of another type passes through unchanged.
    try {
        return operation();
    } catch (const RuntimeError& e) {
        throw RuntimeError(number,
                           std::string(what) + " (" + std::to_string(e.number()) + ", " + e.description() + ")",
                           std::string("clsINISettings.") + source);
    }
}

}  // namespace

void clsINISettings::Init(const Name& name, bool fileMode, bool inProgramFolder) {
    settingsName_ = name ? trimBlanks(*name) : executableName();
    const std::string folder = inProgramFolder ? programFolder().toStdString() : userConfigFolder();
    // The path is built in store mode as well, so settingsFile() is filled whichever mode is in
    // use.
    settingsFile_ = folder + "/" + settingsName_ + ".ini";
    inProgramFolder_ = inProgramFolder;
    Set_INI_Mode(fileMode);
}

void clsINISettings::ensureInit(const Name& name, bool fileMode, bool inProgramFolder) {
    // An empty name counts as not set up. A direct call of Init does not look at this and replaces
    // name, path and mode at any time.
    if (settingsName_.empty()) Init(name, fileMode, inProgramFolder);
}

std::string clsINISettings::readText(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
    // The store's text comes back as it is; the length limit, the cut at a NUL and the trimming
    // below belong to file mode.
    if (!fileMode_) return SettingsStore(settingsName_).value(section, key).value_or(defaultValue);
    const std::string value = IniFile(settingsFile_).value(section, key).value_or(defaultValue);
    // The limit is applied first, then the cut and the trimming, so a value of 130 characters
    // loses its last three and may get shorter still. A default value goes through the same steps.
    return Cut_At_Nul(firstCharacters(value, kMaxValueLength));
}

void clsINISettings::saveText(const std::string& section, const std::string& key, const std::string& value) const {
    if (!fileMode_) {
        SettingsStore(settingsName_).setValue(section, key, value);
        return;
    }
    // Only the folder under the user's configuration is created on demand; the program folder is
    // taken as it is.
    if (!inProgramFolder_) {
        std::error_code ignored;  // a folder that cannot be made fails the write, which says why
        std::filesystem::create_directories(std::filesystem::path(settingsFile_).parent_path(), ignored);
    }
    IniFile(settingsFile_).setValue(section, key, value);
}

std::string clsINISettings::GetINIStr(const std::string& section, const std::string& key,
                                      const std::string& defaultValue, const Name& name, bool fileMode,
                                      bool inProgramFolder) {
    ensureInit(name, fileMode, inProgramFolder);
    return raisingAs(kErrReading, "GetINIStr", "Error reading Setting", [&] { return readText(section, key, defaultValue); });
}

int16_t clsINISettings::GetINIInt(const std::string& section, const std::string& key, int16_t defaultValue,
                                  const Name& name, bool fileMode, bool inProgramFolder) {
    ensureInit(name, fileMode, inProgramFolder);
    return raisingAs(kErrReading, "GetINIInt", "Error reading Setting", [&]() -> int16_t {
        if (fileMode_) {
            const auto value = IniFile(settingsFile_).value(section, key);
            // In file mode the default stands in for a missing key only; a text that is present is
            // converted, whatever it holds.
            return value ? toInt16(leadingWholeNumber(*value)) : defaultValue;
        }
        // In store mode the default is turned into text and takes the same path as a stored value.
        // A stored text that is no number gives 0, not the default.
        const std::string text = SettingsStore(settingsName_).value(section, key).value_or(std::to_string(defaultValue));
        return isNumber(text) ? toInt16(numericValue(text)) : int16_t{0};
    });
}

std::optional<clsINISettings::Table> clsINISettings::GetINISection(const std::string& section, const Name& name,
                                                                   bool fileMode, bool inProgramFolder) {
    ensureInit(name, fileMode, inProgramFolder);
    return raisingAs(kErrReadingSection, "GetINISection", "Error reading Section", [&]() -> std::optional<Table> {
        if (!fileMode_) {
            Table rows = SettingsStore(settingsName_).section(section);
            if (rows.empty()) return std::nullopt;
            return rows;
        }
        // The key names go through the list limit in file mode, so a very large section comes back
        // shortened, without an error. The store branch above returns its rows without that limit.
        const auto keys = listed(IniFile(settingsFile_).keyNames(section));
        if (!keys) return std::nullopt;
        Table rows;
        // Values are read one by one through readText, so each is limited to 127 characters and
        // trimmed just as GetINIStr would return it.
        for (const auto& key : *keys) rows.emplace_back(key, readText(section, key, ""));
        return rows;
    });
}

std::optional<std::vector<std::string>> clsINISettings::GetINISectionNames(const Name& name, bool fileMode,
                                                                           bool inProgramFolder) {
    ensureInit(name, fileMode, inProgramFolder);
    return raisingAs(kErrReadingSection, "GetINISectionNames", "Error reading Section",
                     [&]() -> std::optional<std::vector<std::string>> {
                         if (fileMode_) return listed(IniFile(settingsFile_).sectionNames());
                         auto names = SettingsStore(settingsName_).sectionNames();
                         if (names.empty()) return std::nullopt;
                         return names;
                     });
}

void clsINISettings::SaveINIStr(const std::string& section, const std::string& key, const std::string& value,
                                const Name& name, bool fileMode, bool inProgramFolder) {
    ensureInit(name, fileMode, inProgramFolder);
    raisingAs(kErrWriting, "SaveINIStr", "Error writing Setting", [&] { saveText(section, key, value); });
}

void clsINISettings::SaveINIInt(const std::string& section, const std::string& key, int16_t value, const Name& name,
                                bool fileMode, bool inProgramFolder) {
    ensureInit(name, fileMode, inProgramFolder);
    // The number is stored as decimal text, the form GetINIInt converts back in both modes.
    raisingAs(kErrWriting, "SaveINIInt", "Error writing Setting", [&] { saveText(section, key, std::to_string(value)); });
}

void clsINISettings::DeleteINIKey(const std::string& section, const std::string& key, const Name& name, bool fileMode,
                                  bool inProgramFolder) {
    ensureInit(name, fileMode, inProgramFolder);
    // Carries a write failure out of the lambda. Throwing the final error inside it would let
    // raisingAs catch that error and wrap it in a second description.
    bool writeFailed = false;
    raisingAs(kErrDeleting, "DeleteINIKey", "Error Deleting Key", [&] {
        try {
            if (fileMode_) {
                const IniFile file(settingsFile_);
                if (key.empty()) file.removeSection(section);
                else file.removeKey(section, key);
            } else {
                const SettingsStore store(settingsName_);
                if (key.empty()) store.removeSection(section);
                else store.removeKey(section, key);
            }
        } catch (const IniFileError& e) {
            // Failures at any stage other than writing are thrown on; only a failed write gets the
            // message about a protected file.
            if (e.stage() != IniFileError::Stage::Writing) throw;
            writeFailed = true;
        }
    });
    if (writeFailed)
        throw RuntimeError(kErrDeleting, "Error Deleting Key (check if file is protected)", "clsINISettings.DeleteINIKey");
}
