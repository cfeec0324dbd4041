/*
 * Keeps the two functions that hand out the main menu and the About box; setFrameWindows must run
 * before either is asked for, or the getter throws std::logic_error.
 */
#include "shared/FrameWindows.h"

#include <stdexcept>

namespace {
std::function<Form&()> g_mainMenu;
std::function<Form&()> g_aboutBox;
}  // namespace

void setFrameWindows(std::function<Form&()> mainMenu, std::function<Form&()> aboutBox) {
    g_mainMenu = std::move(mainMenu);
    g_aboutBox = std::move(aboutBox);
}

Form& mainMenuWindow() {
    if (!g_mainMenu) throw std::logic_error("the main menu is not registered");
    return g_mainMenu();
}

Form& aboutBoxWindow() {
    if (!g_aboutBox) throw std::logic_error("the About box is not registered");
    return g_aboutBox();
}
