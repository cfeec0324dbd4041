#pragma once
// Whether the program can reach a graphical desktop, decided before the windowing library is
// started (which would otherwise abort with a message of its own).
#include <functional>
#include <string>
#include <vector>

extern const char* const kNoDesktopText;

// The value of an environment variable, nullptr when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The line to show when no desktop can be reached, empty when the program can start: a
// DISPLAY or WAYLAND_DISPLAY is set, or the platform chosen (QT_QPA_PLATFORM, or "-platform"
// among the arguments, the program name first) is one that draws without a desktop.
std::string missingDesktopMessage(const EnvironmentLookup& environment, const std::vector<std::string>& arguments);
