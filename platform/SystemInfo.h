#pragma once
// The About box's system information button: the two registry values that locate the system
// information tool (SystemRegistry.h) and the start of that tool (ProgramLauncher.h).
#include <QString>

// The message of every failure to start the tool (OK, no icon, the application title).
extern const char* const kSystemInfoUnavailable;

// Starts the program named by the registry's tool path, else the tool in the registry's tool
// folder when that file exists; says kSystemInfoUnavailable when neither is there or the start fails.
void Launch_System_Info();

// One text value of the key keyPath under root (e.g. "HKEY_LOCAL_MACHINE"). False, with value
// empty, when the key or the value is missing or the value does not fit the 1024-byte buffer.
bool Read_Registry_Value(const QString& root, const QString& keyPath, const QString& valueName, QString& value);
