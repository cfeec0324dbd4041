#pragma once
// Starts another program, detached from this one. The path names the program file itself: it is
// started directly, never through a shell, and is not split into words (blanks and ";" are part
// of the name). Returns false when it cannot be started (no such file, not executable, empty).
#include <QString>
#include <functional>

bool startProgram(const QString& path);

// Tests: a starter that replaces the real one (records the path, answers as told); an empty
// function restores the real one.
using ProgramStarter = std::function<bool(const QString& path)>;
void setProgramStarterOverride(ProgramStarter starter);
