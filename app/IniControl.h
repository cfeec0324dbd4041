#pragma once
// The settings file Corvane.INI beside the executable.
#include <string>

// The value of a key, or the default when the file, the key or its value is missing.
std::string Read_INI_String(const std::string& section, const std::string& key, const std::string& defaultValue,
                            const std::string& filePath);
// True when the value was written.
bool Write_INI_String(const std::string& section, const std::string& key, const std::string& value,
                      const std::string& filePath);

// The settings file's path: the program folder and "Corvane.INI".
std::string settingsFilePath();
