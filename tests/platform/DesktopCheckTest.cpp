/*
 * Checks the rule that decides, from the environment and the command line, whether the program may
 * start without finding a desktop. Each table row gives both inputs and whether a refusal is
 * expected. messageFor turns a row into a lookup function and an argument list, so the real
 * environment of the test machine plays no part.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/DesktopCheck.h"

namespace {

struct Case {
    const char* what;
    std::map<std::string, std::string> environment;
    std::vector<std::string> arguments;
    bool refused;
};

std::string messageFor(const Case& c) {
    // The program name takes the first place, as in argv, and the row's own arguments follow it.
    std::vector<std::string> arguments{"CorvaneWin"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    return missingDesktopMessage(
        [&](const char* name) -> const char* {
            const auto found = c.environment.find(name);
            // A missing variable is a null pointer, as with getenv, which keeps it apart from one
            // that is set to an empty text.
            return found == c.environment.end() ? nullptr : found->second.c_str();
        },
        arguments);
}

}  // namespace

TEST(DesktopCheck, StartsOnlyWhereADesktopOrADesktopFreePlatformIsThere) {
    const Case cases[] = {
        {"nothing set", {}, {}, true},
        {"an X display", {{"DISPLAY", ":0"}}, {}, false},
        {"a Wayland display", {{"WAYLAND_DISPLAY", "wayland-0"}}, {}, false},
        {"set but empty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, {}, true},
        {"the X platform still needs its display", {{"QT_QPA_PLATFORM", "xcb"}}, {}, true},
        {"offscreen", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, false},
        {"minimal", {{"QT_QPA_PLATFORM", "minimal"}}, {}, false},
        {"a remote viewer with options", {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, {}, false},
        {"a fallback that needs none", {{"QT_QPA_PLATFORM", "wayland;offscreen"}}, {}, false},
        {"only fallbacks that need one", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, {}, true},
        {"a name that only begins like one", {{"QT_QPA_PLATFORM", "offscreenish"}}, {}, true},
        {"the command line's platform", {}, {"-platform", "offscreen"}, false},
        {"the command line wins over the environment", {{"QT_QPA_PLATFORM", "offscreen"}}, {"-platform", "xcb"}, true},
        {"a platform option without its name", {}, {"-platform"}, true},
    };
    // The whole message is compared, so a change of its wording fails every refused row.
    for (const Case& c : cases) {
        const std::string message = messageFor(c);
        EXPECT_EQ(message, c.refused ? "CorvaneWin needs a graphical desktop (DISPLAY or WAYLAND_DISPLAY is not set)" : "")
            << c.what;
    }
}
