#include "platform/DesktopCheck.h"

#include <algorithm>
#include <array>
#include <string_view>

const char* const kNoDesktopText = "CorvaneWin needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY is not set)";

namespace {

// Platforms that draw into memory, a frame buffer or a remote viewer.
constexpr std::array<std::string_view, 7> kDesktopFree{"offscreen", "minimal",  "minimalegl", "vnc",
                                                       "linuxfb",   "eglfs",    "vkkhrdisplay"};

bool isSet(const char* value) { return value && *value; }

// A platform choice lists fallbacks ("wayland;xcb"), each with options after a ":".
bool drawsWithoutDesktop(std::string_view choice) {
    while (!choice.empty()) {
        const size_t end = std::min(choice.find(';'), choice.size());
        const std::string_view entry = choice.substr(0, end);
        const std::string_view name = entry.substr(0, std::min(entry.find(':'), entry.size()));
        if (std::find(kDesktopFree.begin(), kDesktopFree.end(), name) != kDesktopFree.end()) return true;
        choice.remove_prefix(std::min(end + 1, choice.size()));
    }
    return false;
}

}  // namespace

std::string missingDesktopMessage(const EnvironmentLookup& environment, const std::vector<std::string>& arguments) {
    if (isSet(environment("DISPLAY")) || isSet(environment("WAYLAND_DISPLAY"))) return {};
    // The command line's choice is the one the windowing library takes over the environment's.
    std::string choice = isSet(environment("QT_QPA_PLATFORM")) ? environment("QT_QPA_PLATFORM") : "";
    for (size_t i = 1; i + 1 < arguments.size(); ++i)
        if (arguments[i] == "-platform" || arguments[i] == "--platform") choice = arguments[i + 1];
    return drawsWithoutDesktop(choice) ? std::string() : kNoDesktopText;
}
