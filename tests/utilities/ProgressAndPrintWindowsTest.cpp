/*
 * Checks the progress window and the print options window on their real Qt widgets. A test gets a
 * form from its accessor function, drives it through its methods or by clicks on the controls in
 * ui(), and reads the result back from the form, its controls or the application. The forms and
 * the override cursor outlive a test body, so the fixture resets both after each test. Reading a
 * form does not load it; load() or showAndActivate() brings it up.
 */
#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/Form.h"
#include "shared/core/ModMain.h"
#include "tests/support/qt_window_helpers.h"
#include "utilities/frmPrintOptions.h"
#include "utilities/frmProgressGraph.h"

namespace {

class UtilityWindows : public testing::Test {
protected:
    // Override cursors form a stack that belongs to the application, so one restore may not be
    // enough. Events are processed last, so that those caused by resetting the forms do not reach
    // the next test.
    void TearDown() override {
        while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
        resetFormsForTests();
        processEvents();
    }
};

// What the title bar offers, and whether the size is fixed, meaning that the smallest and largest
// sizes are equal.
struct Frame {
    bool title, close, minimise, maximise, fixed;
};

Frame frameOf(Form& form) {
    // A window that has not been created natively has no handle yet; the widget's own flags serve
    // then.
    QWindow* handle = form.window()->windowHandle();
    const Qt::WindowFlags flags = handle ? handle->flags() : form.window()->windowFlags();
    return {bool(flags & Qt::WindowTitleHint), bool(flags & Qt::WindowCloseButtonHint),
            bool(flags & Qt::WindowMinimizeButtonHint), bool(flags & Qt::WindowMaximizeButtonHint),
            form.window()->minimumSize() == form.window()->maximumSize()};
}

}  // namespace

TEST_F(UtilityWindows, ProgressWindowHasATitleAndNoButtonsAtItsFixedSize) {
    // The accessor function has the same name as the class and hides it, so the type needs the
    // word class in front.
    class frmProgressGraph& progress = frmProgressGraph();
    EXPECT_EQ(progress.caption(), "Query in Progress ...");
    const Frame frame = frameOf(progress);
    EXPECT_TRUE(frame.title);
    EXPECT_FALSE(frame.close);
    EXPECT_FALSE(frame.minimise);
    EXPECT_FALSE(frame.maximise);
    EXPECT_TRUE(frame.fixed);
    // The client area, without title bar and borders.
    EXPECT_EQ(progress.client()->size(), QSize(295, 186));
    EXPECT_EQ(progress.window()->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(progress.ui().CommandCancelReport->text(), "Cancel Query");
    EXPECT_EQ(progress.ui().CommandCancelReport->toolTip(), "Cancel the current process.");
    EXPECT_FALSE(progress.ui().ProgressBar->isTextVisible());
    EXPECT_EQ(progress.ui().Lbl_0->text(), "0%");
    EXPECT_EQ(progress.ui().Lbl_1->text(), "50%");
    EXPECT_EQ(progress.ui().Lbl_3->text(), "100%");
}

// load() alone must make the window visible; no separate show is called here.
TEST_F(UtilityWindows, LoadingTheProgressWindowShowsItCentredWithCancelOff) {
    class frmProgressGraph& progress = frmProgressGraph();
    // Asked before load(), because a caller may poll for a cancel when no progress window is up.
    EXPECT_FALSE(progress.CancelNow());
    EXPECT_FALSE(progress.isLoaded()) << "asking for cancel never loads the window";

    progress.load();
    processEvents();
    EXPECT_TRUE(progress.isVisible());
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = progress.window()->frameGeometry();
    // Centred before it is shown, when its frame is not known yet.
    EXPECT_NEAR(frame.center().x(), area.center().x(), 3);
    EXPECT_NEAR(frame.center().y(), area.center().y(), 3);
    EXPECT_EQ(progress.GaugeProgress(), 0);
    EXPECT_FALSE(progress.ui().CommandCancelReport->isEnabled());
}

// Values are pulled into the range from 0 to the maximum: with 200 set, -5 becomes 0 and 250
// becomes 200. The last row leaves 60, which the later maximum of 40 lowers to 40.
TEST_F(UtilityWindows, GaugeStaysWithinItsRange) {
    class frmProgressGraph& progress = frmProgressGraph();
    progress.setGaugeProgress(150);
    EXPECT_EQ(progress.GaugeProgress(), 100) << "the bar's own maximum before any is set";

    progress.setGaugeMax(200);
    EXPECT_EQ(progress.GaugeMax(), 200);
    struct Case {
        int32_t set, shown;
    } cases[] = {{-5, 0}, {250, 200}, {60, 60}};
    for (const auto& c : cases) {
        progress.setGaugeProgress(c.set);
        EXPECT_EQ(progress.GaugeProgress(), c.shown) << c.set;
    }

    progress.setGaugeMax(40);
    EXPECT_EQ(progress.GaugeMax(), 40);
    EXPECT_EQ(progress.GaugeProgress(), 40) << "a lower maximum takes the value down with it";

    // In Qt a bar with minimum and maximum both 0 shows a busy indicator instead of progress; a
    // maximum of at least 1 avoids that.
    progress.setGaugeMax(0);
    EXPECT_EQ(progress.GaugeMax(), 1) << "a maximum below 1 counts as 1";
    EXPECT_EQ(progress.GaugeProgress(), 1);
    progress.setGaugeMax(-10);
    EXPECT_EQ(progress.GaugeMax(), 1);
}

// Follows the cancel flag through its life: not set by a disabled button, set by an enabled one,
// kept over unload() and cleared by the next load().
TEST_F(UtilityWindows, CancelCountsOnlyOnceTheButtonIsEnabled) {
    class frmProgressGraph& progress = frmProgressGraph();
    QPushButton* cancel = progress.ui().CommandCancelReport;
    showAndActivate(progress);
    clickOn(cancel);
    EXPECT_FALSE(progress.CancelNow()) << "a click on the disabled button";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    progress.setEnableCancelButton(true);
    // Enabling twice must not stack a second busy cursor, or the single restore below would leave
    // one behind.
    progress.setEnableCancelButton(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "one override, however often it is enabled";

    clickOn(cancel);
    EXPECT_TRUE(progress.CancelNow());

    // A caller may look at the flag after the window has gone, so unloading must not lose the
    // cancel.
    progress.unload();
    processEvents();
    EXPECT_TRUE(progress.CancelNow()) << "kept while unloaded";
    progress.load();
    EXPECT_FALSE(progress.CancelNow()) << "a new load starts without a cancel";
}

// Both texts are set without loading the window first.
TEST_F(UtilityWindows, CaptionAndMessageGoToTheirControls) {
    class frmProgressGraph& progress = frmProgressGraph();
    progress.setButtonCaption("Stop Report");
    progress.setMessage("Reading rate tiers ...");
    EXPECT_EQ(progress.ui().CommandCancelReport->text(), "Stop Report");
    EXPECT_EQ(progress.ui().StatusBarMessage->currentMessage(), "Reading rate tiers ...");
}

// The exit button has to unload this form without starting the end of the program.
TEST_F(UtilityWindows, PrintOptionsShowsItsTextsAndExitClosesOnlyIt) {
    class frmPrintOptions& options = frmPrintOptions();
    EXPECT_EQ(options.caption(), "Print Options");
    EXPECT_EQ(options.ui().Label1->text(), "may not need due to html file");
    EXPECT_EQ(options.ui().cmdExit->text(), "exit");
    const Frame frame = frameOf(options);
    EXPECT_TRUE(frame.title);
    EXPECT_FALSE(frame.minimise);
    EXPECT_FALSE(frame.maximise);
    EXPECT_TRUE(frame.fixed);

    // Set beforehand so that a change by the exit button would show: the flag must still be true
    // afterwards, and no end of the program may have been requested.
    ModMain().SessionState.gEndOnClose = true;
    showAndActivate(options);
    clickOn(options.ui().cmdExit);
    processEvents();
    EXPECT_FALSE(options.isLoaded());
    EXPECT_TRUE(ModMain().SessionState.gEndOnClose) << "no end-of-program check";
    EXPECT_EQ(programEndRequests(), 0);
}
