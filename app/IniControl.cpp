/*
 * Reads and writes single settings by building a fresh IniFile for each call, so no file object or
 * cached value is kept between calls.
 */
#include "app/IniControl.h"

#include "platform/AppPaths.h"
#include "shared/core/IniFile.h"

std::string Read_INI_String(const std::string& section, const std::string& key, const std::string& defaultValue,
                            const std::string& filePath) {
    const std::string value = IniFile(filePath).readString(section, key, defaultValue);
    // A key that is present but blank also gives the default.
    return value.empty() ? defaultValue : value;
}

bool Write_INI_String(const std::string& section, const std::string& key, const std::string& value,
                      const std::string& filePath) {
    return IniFile(filePath).writeString(section, key, value);
}

std::string settingsFilePath() { return (programFolder() + "/Corvane.INI").toStdString(); }
