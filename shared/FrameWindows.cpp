/*
 * Holds the functions that yield the two shared windows; setFrameWindows must run before either is
 * asked for, and each request calls the registered function again.
 */
#include "shared/FrameWindows.h"

#include <QtGlobal>

namespace {
WindowRegistration g_mainMenu("the main menu");
WindowRegistration g_aboutBox("the About box");
}  // namespace

void registrationMissing(const char* what) { qFatal("%s is read before it is registered", what); }

void setFrameWindows(std::function<Form&()> mainMenu, std::function<Form&()> aboutBox) {
    g_mainMenu.fill(std::move(mainMenu));
    g_aboutBox.fill(std::move(aboutBox));
}

Form& mainMenuWindow() { return g_mainMenu.window(); }

Form& aboutBoxWindow() { return g_aboutBox.window(); }
