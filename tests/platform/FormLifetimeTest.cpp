/*
 * Drives a Form through its life by way of TinyForm: loading on first touch of a control,
 * unloading through handlers that can cancel, modal showing, and the end of the program. Tests act
 * on the form and compare takeEvents() with the expected handlers in order. Taking the events also
 * empties the log, so a call placed just before the action drops what the set-up recorded. Old
 * windows are destroyed by the event loop, so checks on them come after processEvents().
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <algorithm>

#include "platform/Form.h"
#include "platform/ProgramEnd.h"
#include "tests/platform/TinyForm.h"
#include "tests/support/qt_window_helpers.h"

namespace {

using Events = std::vector<std::string>;

TEST(FormLifetime, TheAccessorDoesNotLoadTouchingAControlDoes) {
    TinyForm form;
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.takeEvents().empty());

    // Reaching a control through ui() loads the form, so both handlers have run before the text is
    // read. Loading does not show the window.
    EXPECT_EQ(form.ui().txtA->text(), "start");
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    // The design text set while building runs no Change handler.
    EXPECT_EQ(form.takeEvents(), (Events{"Form_Initialize", "Form_Load"}));
    form.ui().txtB->setText("again");
    EXPECT_EQ(form.loadRuns, 1);
}

TEST(FormLifetime, UnloadResetsTheControlsButKeepsTheMembers) {
    TinyForm form;
    form.ui().txtA->setText("typed");
    form.memberValue = 42.5;
    setOptionValue(form.ui().optTwo, true);
    form.setKeyPreview(true);
    // A QPointer turns null when its object is destroyed, so it can be checked after the unload
    // where a raw pointer would dangle.
    const QPointer<QMainWindow> oldWindow = form.window();

    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    processEvents();
    EXPECT_TRUE(oldWindow.isNull());

    // This touch loads the form a second time with fresh controls, so loadRuns reaches 2. The
    // TinyForm object itself survived the unload, so memberValue is kept and Form_Initialize does
    // not run again.
    EXPECT_EQ(form.ui().txtA->text(), "start");
    EXPECT_FALSE(form.ui().optTwo->isChecked());
    EXPECT_FALSE(form.keyPreview());
    EXPECT_EQ(form.memberValue, 42.5);
    EXPECT_EQ(form.initializeRuns, 1);
    EXPECT_EQ(form.loadRuns, 2);
}

TEST(FormLifetime, UnloadingAWindowThatIsNotLoadedDoesNothing) {
    TinyForm form;
    // With nothing loaded the call still reports success, and neither unload handler is asked.
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(form.takeEvents().empty());
}

TEST(FormLifetime, EitherUnloadHandlerCanCancel) {
    // The digit after Form_QueryUnload is the unload mode: 1 when code calls unload(), 0 for the
    // close box. When the query cancels, Form_Unload is not reached, so the first case logs one
    // event; when Form_Unload cancels, both have run and the form still stays loaded.
    struct Case {
        bool cancelQuery;
        bool cancelUnload;
        Events expected;
    } cases[] = {
        {true, false, {"frmTiny Form_QueryUnload 1"}},
        {false, true, {"frmTiny Form_QueryUnload 1", "frmTiny Form_Unload"}},
        {false, false, {"frmTiny Form_QueryUnload 1", "frmTiny Form_Unload"}},
    };
    for (const auto& c : cases) {
        TinyForm form;
        form.load();
        form.takeEvents();
        form.queryUnload = [&](bool& cancel, UnloadMode) { cancel = c.cancelQuery; };
        form.unloadHandler = [&](bool& cancel) { cancel = c.cancelUnload; };
        const bool cancelled = c.cancelQuery || c.cancelUnload;
        EXPECT_EQ(form.unload(), !cancelled);
        EXPECT_EQ(form.isLoaded(), cancelled);
        EXPECT_EQ(form.takeEvents(), c.expected);
    }
}

TEST(FormLifetime, TheCloseBoxUnloadsThroughTheHandlersWithItsMode) {
    TinyForm form;
    showAndActivate(form);
    form.takeEvents();
    form.window()->close();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.takeEvents(), (Events{"frmTiny Form_QueryUnload 0", "frmTiny Form_Unload"}));

    // A cancelled close keeps the window open.
    showAndActivate(form);
    form.queryUnload = [](bool& cancel, UnloadMode) { cancel = true; };
    form.window()->close();
    EXPECT_TRUE(form.isVisible());
}

TEST(FormLifetime, AQueryHandlerThatUnloadsItsWindowEndsTheClose) {
    TinyForm form;
    showAndActivate(form);
    form.takeEvents();
    // The nested unload() raises its own query with mode 1. Testing for CloseBox keeps the handler
    // from calling unload() again from there. The inner call completes the unload and the outer
    // close stops after its query, so Form_Unload is logged once.
    form.queryUnload = [&](bool&, UnloadMode mode) {
        if (mode == UnloadMode::CloseBox) form.unload(UnloadMode::Code);
    };
    form.window()->close();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.takeEvents(),
              (Events{"frmTiny Form_QueryUnload 0", "frmTiny Form_QueryUnload 1", "frmTiny Form_Unload"}));
}

TEST(FormLifetime, ShowModalReturnsWhenTheWindowHidesOrUnloads) {
    for (const bool unload : {false, true}) {
        TinyForm form;
        // showModal() blocks until the window hides or unloads, so the timer has to be armed
        // first. Its callback runs inside the modal loop, checks the state there and then ends it.
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(form.isShownModal());
            EXPECT_EQ(QApplication::activeModalWidget(), form.window());
            if (unload) form.unload(); else form.hide();
        });
        form.showModal();
        EXPECT_FALSE(form.isShownModal());
        EXPECT_EQ(form.isLoaded(), !unload);
        EXPECT_FALSE(form.isVisible());
        // Shown again modeless, it is not modal any more.
        form.show();
        EXPECT_EQ(form.window()->windowModality(), Qt::NonModal);
    }
}

TEST(FormLifetime, UnloadingEveryWindowGoesFromNewestToOldest) {
    TinyForm first("frmFirst"), second("frmSecond"), third("frmThird");
    std::vector<std::string> order;
    for (TinyForm* form : {&first, &second, &third}) {
        // The form pointer is captured by value because the loop variable is gone by the time the
        // handler runs.
        form->unloadHandler = [&order, form](bool&) { order.push_back(form->name().toStdString()); };
        form->load();
    }
    // Reloading puts second at the end of the load order, giving first, third, second.
    // unloadAllForms() walks that list backwards. The clear below drops the entry this unload
    // adds.
    second.unload();
    second.load();  // now the newest
    order.clear();
    EXPECT_EQ(loadedForms(), (std::vector<Form*>{&first, &third, &second}));

    unloadAllForms();
    EXPECT_EQ(order, (std::vector<std::string>{"frmSecond", "frmThird", "frmFirst"}));
    EXPECT_TRUE(loadedForms().empty());
}

TEST(FormLifetime, OnceTheProgramEndsNoWindowLoadsOrShows) {
    TinyForm form;
    beginProgramEnd();
    form.show();
    // With no window loaded, nothing could hide or unload to end a modal loop, so none may be
    // entered.
    form.showModal();  // returns at once
    EXPECT_FALSE(form.isLoaded());
    // Code that still touches a control gets one, but nothing runs and nothing is shown.
    form.ui().txtA->setText("late");
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.window()->isVisible());
    EXPECT_TRUE(form.takeEvents().empty());
}

TEST(FormLifetime, TheProgramEndsWhenItsLastWindowHasUnloaded) {
    setEndWhenNoFormsLoaded(true);
    TinyForm first("frmFirst"), second("frmSecond");
    first.load();
    second.load();
    first.unload();
    processEvents();
    EXPECT_EQ(programEndRequests(), 0);

    // A handler that unloads the last window and loads the next one does not end the program.
    second.goClick = [&] {
        // Between these two calls no form is loaded. The count must stay 0, so the decision to end
        // cannot be taken at the moment of the unload; by the time events are processed, first is
        // loaded again.
        second.unload();
        first.load();
    };
    pressButton(second.ui().cmdGo);
    processEvents();
    EXPECT_EQ(programEndRequests(), 0);

    first.unload();
    processEvents();
    EXPECT_EQ(programEndRequests(), 1);
    EXPECT_TRUE(isProgramEnding());
}

TEST(FormLifetime, AHandlerMayUnloadItsOwnWindow) {
    TinyForm form;
    showAndActivate(form);
    // Kept from before the unload, because going through ui() afterwards would load the form again
    // and return a new control.
    QPointer<QLineEdit> oldBox = form.ui().txtA;
    form.goClick = [&] {
        form.unload();
        // The old controls still exist until the event loop runs, but run no handlers.
        oldBox->setText("after unload");
    };
    form.takeEvents();
    clickOn(form.ui().cmdGo);
    processEvents();
    EXPECT_TRUE(oldBox.isNull());
    const Events events = form.takeEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "cmdGo_Click"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "frmTiny Form_Unload"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "txtA_Change"), 0);
    EXPECT_FALSE(form.isLoaded());
}

}  // namespace
