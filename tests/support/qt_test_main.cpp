// Starts Qt offscreen in a private temporary home, so that no test touches the real one.
// Every test starts with no window loaded, every window object as in a new run, and no program
// end decided; a program end is recorded (programEndRequests) instead of leaving the event loops.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/AppPaths.h"
#include "platform/FileDialogService.h"
#include "platform/Form.h"
#include "platform/PrintService.h"
#include "platform/ProgramEnd.h"
#include "tests/support/TestFreshState.h"
#include "tests/support/qt_window_helpers.h"

namespace {
int g_programEndRequests = 0;

class FreshWindowsListener : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo&) override {
        resetFormsForTests();
        renewFormsForTests();
        // No test may open a real Save As or print dialog: offscreen it would wait for ever.
        installScriptedFileDialogs();
        installScriptedPrinting();
        useDataFolder();
        g_programEndRequests = 0;
        setProgramEndHandler([] { ++g_programEndRequests; });
    }
    void OnTestEnd(const testing::TestInfo&) override {
        resetFormsForTests();
        processEvents();
    }
};
}  // namespace

int programEndRequests() { return g_programEndRequests; }

namespace {
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform says so for every raise(); nothing the tests look at.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (g_previousHandler) g_previousHandler(type, context, message);
    else fprintf(stderr, "%s\n", qPrintable(message));
}
}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir home;
    if (!home.isValid()) return 2;
    const QString runtime = home.filePath("runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    setenv("HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit().constData(), 1);
    setenv("XDG_CONFIG_HOME", home.filePath("config").toLocal8Bit().constData(), 1);

    testing::InitGoogleTest(&argc, argv);
    g_previousHandler = qInstallMessageHandler(quietMessages);
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);

    QDir().mkpath(home.filePath("program"));
    QDir().mkpath(home.filePath("Documents"));
    setProgramFolderOverride(home.filePath("program"));
    for (const QString& name : QDir(APY_TEMPLATE_DIR).entryList({"*_template.txt"}, QDir::Files))
        QFile::copy(QString(APY_TEMPLATE_DIR) + "/" + name, home.filePath("program/" + name));
    setDocumentsFolderOverride(home.filePath("Documents"));

    installFreshStateListener();
    testing::UnitTest::GetInstance()->listeners().Append(new FreshWindowsListener);
    const int result = RUN_ALL_TESTS();
    // Window objects outlive main; their widgets must go while the application exists.
    releaseAllForms();
    flushDeferredDeletes();
    return result;
}
