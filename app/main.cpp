#include <QApplication>
#include <QIcon>

#include "app/ProgramPicture.h"
#include "app/WindowWiring.h"
#include "app/frmSplash.h"
#include "platform/Form.h"
#include "platform/ProgramEnd.h"
#include "platform/QtMessageService.h"

int main(int argc, char** argv) {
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
    releaseAllForms();
    flushDeferredDeletes();
    return result;
}
