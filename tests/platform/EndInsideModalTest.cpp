// The program's end decided while a handler waits in a nested loop: the handler is left where it
// waits, and the windows stay, with the very controls it holds, until every handler has returned.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "platform/EventDispatch.h"
#include "platform/Form.h"
#include "platform/ProgramEnd.h"
#include "platform/QtMessageService.h"
#include "tests/platform/TinyForm.h"
#include "tests/support/qt_window_helpers.h"

namespace {

using Events = std::vector<std::string>;

// Runs the action once the event loop runs again: inside the loop the handler waits in.
void soon(std::function<void()> action) { QTimer::singleShot(0, qApp, std::move(action)); }

// Public: the cases' lambdas drive it.
class EndInsideModal : public testing::Test {
public:
    // What the program's exit does: unload every window, release them all, end. The windows
    // and the controls the opener's handler holds are still there afterwards.
    void endTheProgram() {
        beginProgramEnd();
        unloadAllForms();
        releaseAllForms();
        endProgram();
        EXPECT_TRUE(openerWindow) << "released while its handler waits";
        EXPECT_TRUE(heldBox);
        if (openerWindow) {
            EXPECT_EQ(opener.ui().txtA, heldBox.data());
        }
        EXPECT_FALSE(opener.isLoaded());
    }

    // The end, then the message box on top closed, as the program's end leaves every loop.
    void endTheProgramUnderAMessageBox() {
        endTheProgram();
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->done(0);
    }

    // The opener's Go handler holds its controls as the program's handlers do, waits as the case
    // says, then would write into a box; its unload handler, which the end runs, opens a modal
    // window, which does not open now, and goes on.
    void noteTheOpener() {
        openerWindow = opener.window();
        heldBox = opener.ui().txtA;
    }

    void pressGoAndWait(const std::function<void()>& wait) {
        opener.goClick = [this, wait] {
            TinyControls& u = opener.ui();
            wait();
            u.txtA->setText("written after the wait");
            wentOn.push_back("opener");
        };
        opener.unloadHandler = [this](bool&) {
            modal.showModal();
            wentOn.push_back("opener's unload");
        };
        showAndActivate(opener);
        noteTheOpener();
        pressButton(opener.ui().cmdGo);
    }

    TinyForm opener{"frmOpener"};
    TinyForm modal{"frmModal"};
    TinyForm inner{"frmInner"};
    QPointer<QMainWindow> openerWindow;
    QPointer<QLineEdit> heldBox;
    Events wentOn;
};

TEST_F(EndInsideModal, TheWaitingHandlerIsLeftAndTheWindowsGoOnceItHasReturned) {
    struct Case {
        const char* wait;
        std::function<void(EndInsideModal&)> run;
    } cases[] = {
        {"a modal window",
         [](EndInsideModal& t) {
             soon([&t] { t.endTheProgram(); });
             t.modal.showModal();
         }},
        {"a modal window opened by a modal window's handler",
         [](EndInsideModal& t) {
             t.modal.goClick = [&t] {
                 soon([&t] { t.endTheProgram(); });
                 t.inner.showModal();
                 t.wentOn.push_back("modal");
             };
             soon([&t] { pressButton(t.modal.ui().cmdGo); });
             t.modal.showModal();
         }},
        {"a message box, which the end closes",
         [](EndInsideModal& t) {
             soon([&t] { t.endTheProgramUnderAMessageBox(); });
             QtMessageService().show("Waiting", Msg::OkOnly, "");
         }},
        {"doEvents",
         [](EndInsideModal& t) {
             soon([&t] { t.endTheProgram(); });
             doEvents();
         }},
        {"a modal window that the end, decided first, keeps from opening",
         [](EndInsideModal& t) {
             t.endTheProgram();
             t.modal.showModal();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        resetFormsForTests();
        setProgramEndHandler([] {});
        wentOn.clear();
        modal.goClick = nullptr;
        pressGoAndWait([this, &c] { c.run(*this); });

        EXPECT_TRUE(isProgramEnding());
        EXPECT_EQ(wentOn, (Events{"opener's unload"}));
        processEvents();
        EXPECT_FALSE(openerWindow) << "kept after every handler had returned";
        EXPECT_FALSE(heldBox);
    }
}

// The end comes while the close box's unload handler asks a question: the window stays unloaded.
TEST_F(EndInsideModal, AnUnloadHandlerLeftForTheEndLeavesItsWindowUnloaded) {
    opener.unloadHandler = [this](bool&) {
        soon([this] { endTheProgramUnderAMessageBox(); });
        QtMessageService().show("Close?", Msg::YesNo, "");
        wentOn.push_back("opener's unload");
    };
    showAndActivate(opener);
    noteTheOpener();
    opener.window()->close();

    EXPECT_TRUE(wentOn.empty());
    EXPECT_FALSE(opener.isLoaded());
    processEvents();
    EXPECT_FALSE(openerWindow);
}

}  // namespace
