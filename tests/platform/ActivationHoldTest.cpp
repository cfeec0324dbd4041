// A handler that opens a modal window decides when the window below it is activated again.
#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>

#include "platform/ControlEvents.h"
#include "platform/Form.h"
#include "tests/platform/TinyForm.h"
#include "tests/support/qt_window_helpers.h"

namespace {

using Events = std::vector<std::string>;

// Focus handlers log as well, but these tests are about activation alone; the remaining events
// keep their order.
Events withoutFocus(const Events& events) {
    Events kept;
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [](const std::string& e) { return e.find("Focus") == std::string::npos; });
    return kept;
}

class HeldActivation : public testing::Test {
protected:
    // Pending events are delivered first and both logs emptied afterwards, so the first showing
    // leaves nothing in a test's expected list.
    void SetUp() override {
        showAndActivate(form);
        processEvents();
        form.takeEvents();
        about.takeEvents();
    }
    void TearDown() override { resetFormsForTests(); }
    // The modal window closes itself as soon as it is up.
    void closeModalWhenUp() {
        // Has to be queued before the modal window opens: the timer fires inside that window's own
        // event loop, and without it the call that shows the window would not return.
        QTimer::singleShot(0, [this] { about.unload(); });
    }

    TinyForm form;
    TinyForm about{"frmAbout"};
};

TEST_F(HeldActivation, AQueuedActivationRunsOnceTheHandlerHasReturned) {
    form.goClick = [this] {
        closeModalWhenUp();
        form.showModalQueuingActivation(about);
        form.log("after the modal window");
    };
    pressButton(form.ui().cmdGo);
    // The activation is still waiting when the handler has ended, and only processEvents lets it
    // run.
    EXPECT_EQ(withoutFocus(form.takeEvents()), (Events{"cmdGo_Click", "after the modal window"}));
    processEvents();
    EXPECT_EQ(withoutFocus(form.takeEvents()), (Events{"frmTiny Form_Activate"}));
    ASSERT_TRUE(waitForActiveWindow(form.window()));
    // The desktop's own activation of the window must not run the handler a second time.
    EXPECT_TRUE(withoutFocus(form.takeEvents()).empty());
}

TEST_F(HeldActivation, AQueuedActivationIsDroppedWhenTheHandlerHidTheWindow) {
    form.goClick = [this] {
        closeModalWhenUp();
        form.showModalQueuingActivation(about);
        form.hide();
    };
    pressButton(form.ui().cmdGo);
    processEvents();
    // Hiding the form inside the handler cancels the waiting activation, so events processed later
    // bring none.
    EXPECT_EQ(withoutFocus(form.takeEvents()), (Events{"cmdGo_Click"}));
}

TEST_F(HeldActivation, ADroppedReturnIsNoActivationButALaterOneIs) {
    form.goClick = [this] {
        closeModalWhenUp();
        // The hold lives to the end of the handler and so covers the whole modal call, including
        // the return to this form.
        const ActivationHold hold(form, ActivationHold::Held::Dropped);
        about.showModal();
    };
    pressButton(form.ui().cmdGo);
    ASSERT_TRUE(waitForActiveWindow(form.window()));
    processEvents();
    EXPECT_EQ(withoutFocus(form.takeEvents()), (Events{"cmdGo_Click"}));

    // Our code showing the modal window again, without a hold, activates the window as usual.
    closeModalWhenUp();
    about.showModal();
    // No events are processed in between, so the activation has to run before showModal returns.
    EXPECT_EQ(withoutFocus(form.takeEvents()), (Events{"frmTiny Form_Activate"}));
}

}  // namespace
