#pragma once
// The menus the windows share, built and wired to the window's own handlers. The controls
// struct names the items (mnuNewAccount, mnuMain, mnuExit, mnuHelpTopics, mnuHelpAbout); where it
// names the menus too (mnuFile, mnuHelp) they are kept there. A window with a menu of its own
// builds that one itself.
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>

#include "platform/ControlEvents.h"
#include "platform/Controls.h"

// Help: Topics (F1) and About, wired to form.mnuHelpTopics_Click and form.mnuHelpAbout_Click.
template <class Window, class Controls>
void addHelpMenu(Window& form, Controls& ui, QMainWindow* window) {
    QMenu* help = addMenu(window, "mnuHelp", "&Help");
    if constexpr (requires { ui.mnuHelp; }) ui.mnuHelp = help;
    ui.mnuHelpTopics = addMenuItem(help, "mnuHelpTopics", "&Topics", QKeySequence(Qt::Key_F1));
    ui.mnuHelpAbout = addMenuItem(help, "mnuHelpAbout", "&About");
    onClick(ui.mnuHelpTopics, [&form] { form.mnuHelpTopics_Click(); });
    onClick(ui.mnuHelpAbout, [&form] { form.mnuHelpAbout_Click(); });
}

// The entry windows' menus: File (New Account, Main Menu, Exit), then Help.
template <class Window, class Controls>
void addEntryMenus(Window& form, Controls& ui, QMainWindow* window) {
    QMenu* file = addMenu(window, "mnuFile", "&File");
    if constexpr (requires { ui.mnuFile; }) ui.mnuFile = file;
    ui.mnuNewAccount = addMenuItem(file, "mnuNewAccount", "&New Account");
    ui.mnuMain = addMenuItem(file, "mnuMain", "&Main Menu");
    ui.mnuExit = addMenuItem(file, "mnuExit", "E&xit", QKeySequence("Ctrl+X"));
    onClick(ui.mnuNewAccount, [&form] { form.mnuNewAccount_Click(); });
    onClick(ui.mnuMain, [&form] { form.mnuMain_Click(); });
    onClick(ui.mnuExit, [&form] { form.mnuExit_Click(); });
    addHelpMenu(form, ui, window);
}
