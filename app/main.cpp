/*
 * Starts the program, runs the event loop and takes the windows down again. The desktop check
 * precedes QApplication, which would abort without a display. Messages and window wiring are
 * installed before the first window is shown.
 */
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/ProgramPicture.h"
#include "app/WindowWiring.h"
#include "app/frmSplash.h"
#include "platform/DesktopCheck.h"
#include "platform/Form.h"
#include "platform/ProgramEnd.h"
#include "platform/QtMessageService.h"

int main(int argc, char** argv) {
    const std::string noDesktop = missingDesktopMessage(std::getenv, std::vector<std::string>(argv, argv + argc));
    if (!noDesktop.empty()) {
        std::fprintf(stderr, "%s\n", noDesktop.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("CorvaneWin");
    QApplication::setWindowIcon(programIcon());
    // The program ends through its own exit rules, or when its last window is unloaded.
    QApplication::setQuitOnLastWindowClosed(false);
    setEndWhenNoFormsLoaded(true);
    installQtMessageService();
    wireFrameWindows();

    frmSplash().show();
    const int result = app.exec();
    // Forms are function statics that would outlive app, so their widgets are released while it
    // still exists.
    releaseAllForms();
    flushDeferredDeletes();
    return result;
}
