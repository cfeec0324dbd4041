/*
 * Drives a small form with key presses, mouse clicks, focus moves and window changes, then
 * compares the names of the events its handlers recorded, in order, with the expected list. The
 * fixture shows the form, puts the focus in txtA and empties the record, so a test sees just what
 * it caused itself. Taking the events also clears them, which is why the tests take them once to
 * drop the effects of their preparation and again after the step under test. Table-driven tests
 * either show the form anew for each row or deliberately let one row build on the last. Where a
 * modal window blocks the test, a zero timer started beforehand does the work from inside its
 * event loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "platform/ControlEvents.h"
#include "platform/Form.h"
#include "shared/core/RuntimeError.h"
#include "tests/platform/TinyForm.h"
#include "tests/platform/UserInput.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/qt_window_helpers.h"

namespace {

using Events = std::vector<std::string>;

// Keeps the order of the events and matches any part of the text, with case. So "Focus" keeps both
// GotFocus and LostFocus, while "_Click" leaves out "lblTarget_DblClick".
Events containing(const Events& events, const std::string& part) {
    Events kept;
    std::copy_if(events.begin(), events.end(), std::back_inserter(kept),
                 [&](const std::string& e) { return e.find(part) != std::string::npos; });
    return kept;
}

// A real modal window that is not one of our forms, closed as soon as it is up; the window
// below is activated again, as the desktop does (the offscreen platform does not).
void runForeignModalWindow(const std::function<void()>& whileOpen = {}) {
    // Null when no window of the program is active; the dialog then has no parent and nothing is
    // activated again afterwards.
    QWidget* below = QApplication::activeWindow();
    QDialog dialog(below);
    dialog.setObjectName("foreignDialog");
    // Queued before exec(), which does not return until the dialog closes; the timer fires in the
    // dialog's own event loop. Started after exec() it would never get to close the dialog.
    QTimer::singleShot(0, &dialog, [&] {
        // The dialog must really be active before whileOpen runs, because the callers test what
        // happens to the form while another window has the activation.
        EXPECT_TRUE(waitForActiveWindow(&dialog));
        if (whileOpen) whileOpen();
        dialog.accept();
    });
    dialog.exec();
    if (below) {
        below->activateWindow();
        EXPECT_TRUE(waitForActiveWindow(below));
    }
    // Handles what the return to the window below has queued, so that the caller finds those
    // events already recorded, or finds that there are none.
    processEvents();
}

// On the round indicator, where a click selects the option.
const QPoint kOnIndicator(8, 10);

// The tiny form shown and active, the focus in txtA, no events recorded yet.
class ShownForm : public testing::Test {
protected:
    // The order matters: the focus can settle in txtA only once the window is active, and the
    // events of loading, activation and first focus are dropped last. If the ASSERT fails, the
    // test body does not run, so no test starts from another control by mistake.
    void SetUp() override {
        showAndActivate(form);
        ui().txtA->setFocus();
        processEvents();
        ASSERT_TRUE(ui().txtA->hasFocus());
        form.takeEvents();
    }
    // Asks the form each time instead of keeping the reference, as several tests unload the form
    // and show it again.
    TinyControls& ui() { return form.ui(); }

    // Made anew for each test, so handlers set on it and options selected in it do not reach the
    // next test. Within one test they stay until changed.
    TinyForm form;
};

// These classes add nothing to the fixture; they give each group of tests its own suite name. The
// last tests of the file use ShownForm directly.
class OptionButtons : public ShownForm {};
class OptionGroups : public ShownForm {};
class Menus : public ShownForm {};
class FocusEvents : public ShownForm {};
class FormActivate : public ShownForm {};
class KeyEvents : public ShownForm {};
class RunTimeErrors : public ShownForm {};
class FormShow : public ShownForm {};

TEST_F(OptionButtons, ClickRunsOnlyWhenTheOptionBecomesSelected) {
    // The steps run on one form with no reset, so each expected list depends on the steps before
    // it. Selecting optOne runs its handler in the first step and not in the second, because it is
    // already selected by then.
    struct Step {
        const char* what;
        std::function<void(TinyControls&)> act;
        Events clicks;
    } steps[] = {
        {"selected from code", [](TinyControls& ui) { setOptionValue(ui.optOne, true); }, {"optOne_Click"}},
        {"the selected one selected again", [](TinyControls& ui) { setOptionValue(ui.optOne, true); }, {}},
        {"a click on the selected one", [](TinyControls& ui) { clickOn(ui.optOne, kOnIndicator); }, {}},
        {"a click on another", [](TinyControls& ui) { clickOn(ui.optTwo, kOnIndicator); }, {"optTwo_Click"}},
        {"setChecked from code", [](TinyControls& ui) { ui.optThree->setChecked(true); }, {"optThree_Click"}},
        {"its access key", [](TinyControls& ui) { pressKey(ui.optTwo, Qt::Key_W, Qt::AltModifier); }, {"optTwo_Click"}},
        {"a disabled option from code", [](TinyControls& ui) {
             // Being disabled keeps the user out, not the code: the option is still selected and
             // its handler runs. optTwo was selected by the step before, so this is a real change,
             // and it leaves optOne checked for the checks after the loop.
             ui.optOne->setEnabled(false);
             setOptionValue(ui.optOne, true);
         }, {"optOne_Click"}},
    };
    for (const auto& step : steps) {
        step.act(ui());
        EXPECT_EQ(containing(form.takeEvents(), "_Click"), step.clicks) << step.what;
    }
    EXPECT_TRUE(ui().optOne->isChecked());
    EXPECT_FALSE(ui().optTwo->isChecked());
}

TEST_F(OptionButtons, CanBeClearedFromCode) {
    setOptionValue(ui().optTwo, true);
    form.takeEvents();
    // Qt does not let setChecked(false) clear the checked button of an exclusive group, so
    // setOptionValue has to get round that. Afterwards no option of the group is selected, and
    // clearing runs no Click handler.
    setOptionValue(ui().optTwo, false);
    EXPECT_FALSE(ui().optOne->isChecked());
    EXPECT_FALSE(ui().optTwo->isChecked());
    EXPECT_FALSE(ui().optThree->isChecked());
    EXPECT_TRUE(form.takeEvents().empty());

    // Still one group: selecting runs the handler again and selects only that one.
    setOptionValue(ui().optTwo, true);
    setOptionValue(ui().optThree, true);
    EXPECT_EQ(form.takeEvents(), (Events{"optTwo_Click", "optThree_Click"}));
    EXPECT_FALSE(ui().optTwo->isChecked());
}

// Gives a name even when nothing has the focus, so a failed comparison prints "(none)" instead of
// reading through a null pointer.
std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("(none)");
}

// The rows rest on this Tab order: txtB, the group optOne, optTwo, optThree, then cmdGo; further
// on txtShort, the group optRed, optBlue, and round the end to txtA. A group counts as one stop,
// so Tab from optTwo reaches cmdGo and not optThree.
TEST_F(OptionGroups, TabAndShiftTabEnterAGroupAtItsSelectedOptionAndSkipTheOthers) {
    const struct {
        const char* what;
        std::function<void(TinyControls&)> arrange;  // on a form whose options are all cleared
        const char* from;
        bool backwards;
        const char* reached;
    } cases[] = {
        {"Tab into the selected one", [](TinyControls& ui) { setOptionValue(ui.optTwo, true); }, "txtB", false, "optTwo"},
        {"Tab out of the group", [](TinyControls& ui) { setOptionValue(ui.optTwo, true); }, "optTwo", false, "cmdGo"},
        {"Shift+Tab into the selected one", [](TinyControls& ui) { setOptionValue(ui.optThree, true); }, "cmdGo", true,
         "optThree"},
        {"Shift+Tab out of the group", [](TinyControls& ui) { setOptionValue(ui.optThree, true); }, "optThree", true,
         "txtB"},
        {"no selection: the first option", [](TinyControls&) {}, "txtB", false, "optOne"},
        {"no selection, Shift+Tab: still the first option", [](TinyControls&) {}, "cmdGo", true, "optOne"},
        {"the first one disabled", [](TinyControls& ui) { ui.optOne->setEnabled(false); }, "txtB", false, "optTwo"},
        {"the first one hidden", [](TinyControls& ui) { ui.optOne->hide(); }, "txtB", false, "optTwo"},
        {"the selected one disabled: the first enabled one", [](TinyControls& ui) {
             // Selected first and disabled afterwards, so the group has a selection that cannot
             // take the focus. Tab then falls back to the first enabled option, optOne, as if none
             // were selected.
             setOptionValue(ui.optTwo, true);
             ui.optTwo->setEnabled(false);
         }, "txtB", false, "optOne"},
        {"every option disabled: the group is passed", [](TinyControls& ui) { ui.fraOptions->setEnabled(false); },
         "txtB", false, "cmdGo"},
        {"from one group the next, around the end", [](TinyControls& ui) { setOptionValue(ui.optBlue, true); },
         "txtShort", false, "optBlue"},
        {"out of the last group around the end", [](TinyControls& ui) { setOptionValue(ui.optBlue, true); }, "optBlue",
         false, "txtA"},
        {"from the first box back into the last group", [](TinyControls& ui) { setOptionValue(ui.optRed, true); },
         "txtA", true, "optRed"},
    };
    for (const auto& c : cases) {
        // Unloading clears the selections and the disabled or hidden states that the row before
        // left behind.
        form.unload();
        showAndActivate(form);
        c.arrange(ui());
        auto* from = childNamed<QWidget>(form.window(), c.from);
        from->setFocus();
        processEvents();
        // Without this check a control that could not take the focus would let Tab start somewhere
        // else, and the row could pass or fail for the wrong reason.
        ASSERT_TRUE(from->hasFocus()) << c.what;
        pressTab(form.window(), c.backwards);
        EXPECT_EQ(focusName(), c.reached) << c.what;
    }
}

TEST_F(OptionGroups, TabRunsTheFocusHandlersButNoClick) {
    setOptionValue(ui().optTwo, true);
    ui().txtB->setFocus();
    processEvents();
    form.takeEvents();
    pressTab(form.window());
    pressTab(form.window());
    // The first Tab enters the group at optTwo and the second leaves it for cmdGo. optTwo was
    // selected already, so getting the focus changes no selection and no Click appears.
    EXPECT_EQ(form.takeEvents(), (Events{"txtB_LostFocus", "optTwo_GotFocus", "optTwo_LostFocus", "cmdGo_GotFocus"}));
    EXPECT_TRUE(ui().optTwo->isChecked());
}

TEST_F(OptionGroups, ArrowKeysMoveTheSelectionInsideTheGroupAndRunItsClick) {
    setOptionValue(ui().optOne, true);
    ui().optOne->setFocus();
    processEvents();
    form.takeEvents();
    const struct {
        Qt::Key key;
        const char* selected;
        // Among the three options just optTwo records focus events, so a move from optThree to
        // optOne shows as "optOne_Click" alone. Where both are recorded, the focus event comes
        // before the Click.
        Events events;
    } steps[] = {
        {Qt::Key_Down, "optTwo", {"optTwo_GotFocus", "optTwo_Click"}},
        {Qt::Key_Right, "optThree", {"optTwo_LostFocus", "optThree_Click"}},
        {Qt::Key_Down, "optOne", {"optOne_Click"}},  // around the end
        {Qt::Key_Up, "optThree", {"optThree_Click"}},
        {Qt::Key_Left, "optTwo", {"optTwo_GotFocus", "optTwo_Click"}},
    };
    for (const auto& step : steps) {
        pressKey(form.window(), step.key);
        EXPECT_EQ(focusName(), step.selected) << step.selected;
        EXPECT_TRUE(childNamed<QRadioButton>(form.window(), step.selected)->isChecked()) << step.selected;
        EXPECT_EQ(form.takeEvents(), step.events) << step.selected;
    }

    // A disabled option is passed over; the other group keeps its own selection.
    setOptionValue(ui().optRed, true);
    // The loop ended on optTwo. With optThree disabled, Down passes over it and goes round the end
    // to optOne. The click that selecting optRed caused is dropped by the next line.
    ui().optThree->setEnabled(false);
    form.takeEvents();
    pressKey(form.window(), Qt::Key_Down);
    EXPECT_EQ(focusName(), "optOne");
    EXPECT_EQ(form.takeEvents(), (Events{"optTwo_LostFocus", "optOne_Click"}));
    EXPECT_TRUE(ui().optRed->isChecked());
}

// The entry checks' pattern on an option: its leave handler puts the focus back.
TEST_F(OptionGroups, AnArrowWhoseMoveTheLeaveHandlerUndoesSelectsNothing) {
    setOptionValue(ui().optTwo, true);
    ui().optTwo->setFocus();
    processEvents();
    // Down starts to move the focus to optThree, this handler runs on the way and calls it back.
    // The selection must follow where the focus ends up, not where the key aimed, so no
    // optThree_Click may appear and optTwo stays checked.
    form.twoLostFocus = [this] { ui().optTwo->setFocus(); };
    form.takeEvents();
    pressKey(form.window(), Qt::Key_Down);
    EXPECT_EQ(form.takeEvents(), (Events{"optTwo_LostFocus", "optTwo_GotFocus"}));
    EXPECT_EQ(focusName(), "optTwo");
    EXPECT_TRUE(ui().optTwo->isChecked());
}

TEST_F(OptionGroups, AnOptionsAccessKeyMovesTheFocusToItAndTabGoesOnFromThere) {
    const struct {
        const char* from;
        // The cmdGo and optOne rows show no LostFocus, since those controls record none. The txtA
        // row shows the full order: the box is left, the option gets the focus, then its Click
        // runs.
        Events events;  // of the access key
    } cases[] = {
        {"txtA", {"txtA_LostFocus", "optTwo_GotFocus", "optTwo_Click"}},
        {"cmdGo", {"optTwo_GotFocus", "optTwo_Click"}},
        {"optOne", {"optTwo_GotFocus", "optTwo_Click"}},  // another option of its group
    };
    // The form is not shown anew between rows. Selecting optOne again at the start of each is also
    // what makes optTwo_Click appear each time: optTwo is still selected from the row before, and
    // choosing a selected option runs no click.
    for (const auto& c : cases) {
        // The group has been visited before, so its selected option holds the group's Tab flag.
        setOptionValue(ui().optOne, true);
        ui().optOne->setFocus();
        childNamed<QWidget>(form.window(), c.from)->setFocus();
        processEvents();
        form.takeEvents();
        pressKey(form.window(), Qt::Key_W, Qt::AltModifier, "w");
        EXPECT_EQ(form.takeEvents(), c.events) << c.from;
        EXPECT_EQ(focusName(), "optTwo") << c.from;
        EXPECT_TRUE(ui().optTwo->isChecked()) << c.from;
        // Tab has to go on from optTwo, where the access key put the focus, and leave the group.
        // Had optOne kept the group's place in the Tab order, this Tab could end on another option
        // instead of cmdGo.
        pressTab(form.window());
        EXPECT_EQ(focusName(), "cmdGo") << c.from;
        EXPECT_EQ(form.takeEvents(), (Events{"optTwo_LostFocus", "cmdGo_GotFocus"})) << c.from;
    }
}

TEST_F(OptionGroups, AnOptionThatGetsTheFocusIsTheSelectedOne) {
    const struct {
        const char* how;
        std::function<void(TinyControls&)> arrange;  // on a fresh form, the focus in txtB
        std::function<void(TinyControls&)> act;
        const char* focused;
        // In the row with the mouse both the focus and the click would select optTwo, yet one
        // optTwo_Click is expected: the second finds it selected already.
        Events events;
    } cases[] = {
        {"from code", [](TinyControls& ui) { setOptionValue(ui.optOne, true); },
         [](TinyControls& ui) { ui.optThree->setFocus(); }, "optThree", {"txtB_LostFocus", "optThree_Click"}},
        {"from code, to another of the group", [](TinyControls& ui) {
             setOptionValue(ui.optOne, true);
             ui.optOne->setFocus();
         }, [](TinyControls& ui) { ui.optTwo->setFocus(); }, "optTwo", {"optTwo_GotFocus", "optTwo_Click"}},
        {"Tab into a group with none selected", [](TinyControls&) {}, [](TinyControls& ui) { pressTab(ui.txtB); },
         "optOne", {"txtB_LostFocus", "optOne_Click"}},
        {"Shift+Tab into a group with none selected", [](TinyControls& ui) { ui.cmdGo->setFocus(); },
         [](TinyControls& ui) { pressTab(ui.cmdGo, true); }, "optOne", {"optOne_Click"}},
        {"a click", [](TinyControls&) {}, [](TinyControls& ui) { clickOn(ui.optTwo, kOnIndicator); }, "optTwo",
         {"txtB_LostFocus", "optTwo_GotFocus", "optTwo_Click"}},
    };
    for (const auto& c : cases) {
        form.unload();
        showAndActivate(form);
        // The focus starts in txtB, and arrange may then move it, as the Shift+Tab row does to
        // cmdGo. The events of both are dropped before the act.
        ui().txtB->setFocus();
        c.arrange(ui());
        processEvents();
        form.takeEvents();
        c.act(ui());
        processEvents();
        EXPECT_EQ(focusName(), c.focused) << c.how;
        EXPECT_TRUE(childNamed<QRadioButton>(form.window(), c.focused)->isChecked()) << c.how;
        EXPECT_EQ(form.takeEvents(), c.events) << c.how;
    }
}

TEST_F(OptionGroups, ALetterTwoOptionsShareMovesTheFocusBetweenThemAndSelectsTheOneFocused) {
    // optOne and optBlue are selected so that optThree and optRed, which share the letter R, both
    // start cleared. Whichever gets the focus first then has to run its Click.
    setOptionValue(ui().optOne, true);
    setOptionValue(ui().optBlue, true);
    form.takeEvents();
    pressKey(form.window(), Qt::Key_R, Qt::AltModifier, "r");
    const std::string first = focusName();
    // Either option may come first; the test does not settle which. It must be one of the two,
    // though, because the other is worked out from it on the next line.
    ASSERT_TRUE(first == "optThree" || first == "optRed") << first;
    const std::string second = first == "optThree" ? "optRed" : "optThree";
    EXPECT_TRUE(childNamed<QRadioButton>(form.window(), QString::fromStdString(first))->isChecked());
    EXPECT_EQ(containing(form.takeEvents(), "_Click"), (Events{first + "_Click"}));

    pressKey(form.window(), Qt::Key_R, Qt::AltModifier, "r");
    EXPECT_EQ(focusName(), second);
    // Both are checked at the end because they belong to different groups: selecting the second
    // clears optBlue or optOne, not the option reached before it.
    EXPECT_TRUE(ui().optThree->isChecked());
    EXPECT_TRUE(ui().optRed->isChecked());
    EXPECT_EQ(containing(form.takeEvents(), "_Click"), (Events{second + "_Click"}));
}

// ---- menus ----

QMenuBar* menuBarOf(Form& form) { return form.window()->menuBar(); }

// The point is in the menu bar's own coordinates. The index must be that of an existing title;
// here 0 is mnuFile and 1 is mnuHelp.
QPoint titleOf(QMenuBar* bar, int index) { return bar->actionGeometry(bar->actions().at(index)).center(); }

// Reports the popup on top at this moment, or "(none)" when no menu is open. The tests use it to
// check each move between menus and that all are closed at the end.
std::string openMenu() {
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup->objectName().toStdString() : std::string("(none)");
}

TEST_F(Menus, OpeningMovingInAndClosingAMenuRunNoFocusHandler) {
    const struct {
        const char* how;
        std::function<void(TinyForm&)> act;
    } cases[] = {
        {"Alt+letter, arrows, Esc", [](TinyForm& form) {
             pressKey(form.window(), Qt::Key_F, Qt::AltModifier, "f");
             EXPECT_EQ(openMenu(), "mnuFile");
             pressKey(QApplication::activePopupWidget(), Qt::Key_Down);
             // The popup is asked for again before each key, because Right closes mnuFile and
             // opens mnuHelp, and a kept pointer would send the next key to the closed menu.
             pressKey(QApplication::activePopupWidget(), Qt::Key_Right);
             EXPECT_EQ(openMenu(), "mnuHelp");
             pressKey(QApplication::activePopupWidget(), Qt::Key_Escape);
             // The first Esc closes the open menu; this second one, sent to the window, takes the
             // keyboard off the menu bar so that the focus returns to txtA.
             pressKey(form.window(), Qt::Key_Escape);
         }},
        {"F10, arrows, Esc", [](TinyForm& form) {
             pressKey(form.window(), Qt::Key_F10);
             // The bar really holds Qt's focus here, so txtA has lost it as far as Qt is
             // concerned. The form must tell this from the user leaving the box and run no
             // LostFocus handler.
             EXPECT_TRUE(menuBarOf(form)->hasFocus());
             pressKey(form.window(), Qt::Key_Right);
             pressKey(form.window(), Qt::Key_Down);
             EXPECT_EQ(openMenu(), "mnuHelp");
             pressKey(QApplication::activePopupWidget(), Qt::Key_Escape);
             pressKey(form.window(), Qt::Key_Escape);
         }},
        {"F10 twice", [](TinyForm& form) {
             pressKey(form.window(), Qt::Key_F10);
             pressKey(form.window(), Qt::Key_F10);
         }},
        {"the mouse, from one menu to the other and closed", [](TinyForm& form) {
             QMenuBar* bar = menuBarOf(form);
             clickOn(bar, titleOf(bar, 0));
             EXPECT_EQ(openMenu(), "mnuFile");
             // With one menu open, moving over another title is enough to switch to its menu. The
             // click at the end, on the title of the open menu, closes it.
             mouseTo(bar, titleOf(bar, 1));
             EXPECT_EQ(openMenu(), "mnuHelp");
             mouseTo(bar, titleOf(bar, 0));
             EXPECT_EQ(openMenu(), "mnuFile");
             clickOn(bar, titleOf(bar, 0));
         }},
    };
    for (const auto& c : cases) {
        ui().txtA->setFocus();
        processEvents();
        form.takeEvents();
        c.act(form);
        EXPECT_EQ(openMenu(), "(none)") << c.how;
        EXPECT_EQ(focusName(), "txtA") << c.how;
        EXPECT_TRUE(containing(form.takeEvents(), "Focus").empty()) << c.how;
        // The box goes on as before: its leave handler runs when the user leaves it.
        pressTab(form.window());
        EXPECT_EQ(containing(form.takeEvents(), "Focus"), (Events{"txtA_LostFocus", "txtB_GotFocus"})) << c.how;
    }
}

TEST_F(Menus, ChoosingAnItemRunsOnlyItsHandler) {
    const struct {
        const char* how;
        std::function<void(TinyForm&)> choose;
    } cases[] = {
        {"Alt+letter, its access key", [](TinyForm& form) {
             pressKey(form.window(), Qt::Key_F, Qt::AltModifier, "f");
             pressKey(QApplication::activePopupWidget(), Qt::Key_X, Qt::NoModifier, "x");
         }},
        {"F10, Down, Enter", [](TinyForm& form) {
             pressKey(form.window(), Qt::Key_F10);
             pressKey(form.window(), Qt::Key_Down);
             pressKey(QApplication::activePopupWidget(), Qt::Key_Return, Qt::NoModifier, "\r");
         }},
        {"the mouse", [](TinyForm& form) {
             QMenuBar* bar = menuBarOf(form);
             clickOn(bar, titleOf(bar, 0));
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             // A failed ASSERT leaves just this lambda, before the null menu is used. The checks
             // in the loop below still run and fail for this row.
             ASSERT_TRUE(menu);
             clickOn(menu, menu->actionGeometry(form.ui().mnuExit).center());
         }},
    };
    for (const auto& c : cases) {
        ui().txtA->setFocus();
        processEvents();
        form.takeEvents();
        c.choose(form);
        // Taken once into a variable, because taking empties the record: a second call for the
        // Focus check would see an empty list and pass whatever had happened.
        const Events events = form.takeEvents();
        EXPECT_EQ(containing(events, "_Click"), (Events{"mnuExit_Click"})) << c.how;
        EXPECT_TRUE(containing(events, "Focus").empty()) << c.how;
        EXPECT_EQ(focusName(), "txtA") << c.how;
    }
}

TEST_F(FocusEvents, TheBoxLeftHearsOfItBeforeTheButtonIsClicked) {
    struct Case {
        const char* how;
        std::function<void(TinyControls&)> press;
    } cases[] = {
        {"mouse", [](TinyControls& ui) { clickOn(ui.cmdGo); }},
        // At once: Qt's own access key would click 100 ms later, after this check.
        {"access key", [](TinyControls& ui) { pressKey(ui.txtA, Qt::Key_G, Qt::AltModifier); }},
    };
    for (const auto& c : cases) {
        ui().txtA->setFocus();
        processEvents();
        form.takeEvents();
        c.press(ui());
        // The order is the point: the leave handler of the box may check or rewrite its text, and
        // the button's handler must find that done. An access key has to move the focus as a mouse
        // click does.
        EXPECT_EQ(form.takeEvents(), (Events{"txtA_LostFocus", "cmdGo_GotFocus", "cmdGo_Click"})) << c.how;
        EXPECT_TRUE(ui().cmdGo->hasFocus()) << c.how;
        EXPECT_FALSE(ui().cmdGo->isDown()) << c.how;
    }
}

TEST_F(FocusEvents, AClickWhoseFocusChangeBroughtUpAWindowIsDropped) {
    // The leave handler opens its window in the middle of the mouse press on cmdGo. The focus
    // still arrives at cmdGo, but the press no longer counts as a click, and the button must not
    // stay drawn as pressed.
    form.aLostFocus = [] { runForeignModalWindow(); };
    clickOn(ui().cmdGo);
    EXPECT_EQ(form.takeEvents(), (Events{"txtA_LostFocus", "cmdGo_GotFocus"}));
    EXPECT_FALSE(ui().cmdGo->isDown());

    form.aLostFocus = nullptr;
    // cmdGo already has the focus from the first click, so this one changes no focus and gives the
    // Click event alone.
    clickOn(ui().cmdGo);
    EXPECT_EQ(form.takeEvents(), (Events{"cmdGo_Click"}));
}

// The entry checks' pattern: the leave handler shows a message and puts the focus back.
TEST_F(FocusEvents, ALeaveCheckThatShowsAWindowAndKeepsTheFocusTouchesNoOtherControl) {
    form.aLostFocus = [this] {
        runForeignModalWindow();
        // Compared with the test before, the focus is called back to txtA. cmdGo must then see
        // neither GotFocus nor Click, while txtA sees its own leave and return.
        ui().txtA->setFocus();
    };
    clickOn(ui().cmdGo);
    EXPECT_EQ(form.takeEvents(), (Events{"txtA_LostFocus", "txtA_GotFocus"}));
    EXPECT_TRUE(ui().txtA->hasFocus());
}

TEST_F(FocusEvents, NoneRunWhenAnotherWindowTakesTheFocusAndGivesItBack) {
    struct Case {
        const char* what;
        std::function<void(TinyForm&)> act;
    } cases[] = {
        {"a modal window", [](TinyForm&) { runForeignModalWindow(); }},
        {"the window hiding", [](TinyForm& form) {
             form.hide();
             processEvents();
             showAndActivate(form);
         }},
        {"another of our windows", [](TinyForm& form) {
             TinyForm other("frmOther");
             showAndActivate(other);
             // The form is activated again while the other window still exists; that window is
             // destroyed when the lambda ends. Neither the switch nor the return may count as
             // leaving txtA, since the focus inside the form did not move.
             showAndActivate(form);
         }},
    };
    for (const auto& c : cases) {
        c.act(form);
        EXPECT_TRUE(containing(form.takeEvents(), "Focus").empty()) << c.what;
        EXPECT_TRUE(ui().txtA->hasFocus()) << c.what;
    }
}

TEST_F(FocusEvents, AMoveMadeWhileAnotherWindowWasActiveRunsOnReturn) {
    // The focus moves within the form while the dialog is active, so the handlers cannot run at
    // that moment. On return the form compares with where the focus was and runs one leave and one
    // arrival.
    runForeignModalWindow([this] { ui().txtB->setFocus(); });
    EXPECT_EQ(containing(form.takeEvents(), "Focus"), (Events{"txtA_LostFocus", "txtB_GotFocus"}));
    pressTab(ui().txtB, true);
    // Shows that the form now counts txtB as the control with the focus: a further move runs each
    // handler once and repeats nothing from the one before.
    EXPECT_EQ(form.takeEvents(), (Events{"txtB_LostFocus", "txtA_GotFocus"}));
}

TEST_F(FormActivate, RunsWhenOurCodeShowsTheWindowOnce) {
    TinyForm other("frmOther");
    showAndActivate(other);
    // The first box gets the focus after the activation.
    EXPECT_EQ(other.takeEvents(), (Events{"Form_Initialize", "Form_Load", "frmOther Form_Activate", "txtA_GotFocus"}));
    other.show();  // already ours and active
    processEvents();
    EXPECT_TRUE(containing(other.takeEvents(), "Activate").empty());
    // Losing the activation to the other window is no activation of this form, so its record must
    // hold none.
    EXPECT_TRUE(containing(form.takeEvents(), "Activate").empty());
}

TEST_F(FormActivate, WindowsShownOneAfterTheOtherActivateOnceEach) {
    TinyForm first("frmFirst"), second("frmSecond");
    first.show();
    // No events are handled between the two shows, so the first window has its Activate from the
    // show itself. The one expected event for each window would become two if the desktop's later
    // activation were counted as well.
    second.show();
    // The desktop's activation of the first window arrives late; it is not ours any more.
    ASSERT_TRUE(waitForActiveWindow(second.window()));
    EXPECT_EQ(containing(first.takeEvents(), "Activate"), (Events{"frmFirst Form_Activate"}));
    EXPECT_EQ(containing(second.takeEvents(), "Activate"), (Events{"frmSecond Form_Activate"}));
    EXPECT_EQ(Form::activeForm(), &second);
}

TEST_F(FormActivate, NotWhenComingBackFromAWindowThatIsNoForm) {
    runForeignModalWindow();
    EXPECT_TRUE(QApplication::activeWindow() == form.window());
    EXPECT_TRUE(containing(form.takeEvents(), "Activate").empty());
}

TEST_F(FormActivate, RunsWhenTheDesktopActivatesAnotherOfOurWindows) {
    TinyForm other("frmOther");
    showAndActivate(other);
    other.takeEvents();
    // Stands for the user choosing the window on the desktop: no show() of the form is involved,
    // yet Activate must run, and once for each change.
    form.window()->activateWindow();
    ASSERT_TRUE(waitForActiveWindow(form.window()));
    EXPECT_EQ(containing(form.takeEvents(), "Activate"), (Events{"frmTiny Form_Activate"}));
    other.window()->activateWindow();
    ASSERT_TRUE(waitForActiveWindow(other.window()));
    EXPECT_EQ(containing(other.takeEvents(), "Activate"), (Events{"frmOther Form_Activate"}));
}

TEST_F(FormActivate, RunsForTheWindowBelowBeforeAModalFormReturns) {
    TinyForm about("frmAbout");
    // Queued before showModal(), which blocks until the form is unloaded. The lambda may hold the
    // local form by reference because the test cannot go on before it has run.
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(containing(about.takeEvents(), "Activate"), (Events{"frmAbout Form_Activate"}));
        about.unload();
    });
    about.showModal();
    // Checked at once, before any further event is handled: code after showModal() can rely on the
    // window below having had its Activate. The later activation by the desktop must then add no
    // second one, as the last line checks.
    EXPECT_EQ(containing(form.takeEvents(), "Activate"), (Events{"frmTiny Form_Activate"}));
    EXPECT_TRUE(waitForActiveWindow(form.window()));
    EXPECT_TRUE(containing(form.takeEvents(), "Activate").empty());
}

TEST_F(FormShow, AWindowShownAgainGivesTheFocusToItsFirstControlUnlessTheShowingPutsItElsewhere) {
    const struct {
        const char* what;
        // Runs between hide and show; the events it causes, such as the Click of a selected
        // option, are dropped before the form is shown.
        std::function<void(TinyForm&)> whileHidden;
        std::function<void(TinyForm&)> afterShow;  // the code that showed it goes on
        const char* focus;
        // Empty where txtShort ends up with the focus, as it records none. This also shows that
        // txtA did not get the focus in passing before the code put it elsewhere.
        Events gotFocus;
    } cases[] = {
        {"nothing puts it: the first control", [](TinyForm&) {}, [](TinyForm&) {}, "txtA", {"txtA_GotFocus"}},
        {"the first control disabled: the next", [](TinyForm& f) { f.ui().txtA->setEnabled(false); },
         [](TinyForm&) {}, "txtB", {"txtB_GotFocus"}},
        {"an option group first: its selected option", [](TinyForm& f) {
             f.ui().txtA->setEnabled(false);
             f.ui().txtB->setEnabled(false);
             setOptionValue(f.ui().optTwo, true);
         }, [](TinyForm&) {}, "optTwo", {"optTwo_GotFocus"}},
        {"its activation puts it", [](TinyForm& f) { f.activateHandler = [&f] { f.ui().txtShort->setFocus(); }; },
         [](TinyForm&) {}, "txtShort", {}},
        {"the code showing it puts it", [](TinyForm&) {}, [](TinyForm& f) { f.ui().txtShort->setFocus(); },
         "txtShort", {}},
    };
    for (const auto& c : cases) {
        form.unload();
        showAndActivate(form);
        // The focus is left on cmdStop, which is not the first control, so a window that simply
        // gave it back to the control that had it before would fail the rows.
        ui().cmdStop->setFocus();
        processEvents();
        form.hide();
        processEvents();
        c.whileHidden(form);
        form.takeEvents();
        form.show();
        // Called straight after show(), before events are handled. A focus set here must win over
        // the first control that the showing would otherwise choose.
        c.afterShow(form);
        ASSERT_TRUE(waitForActiveWindow(form.window())) << c.what;
        EXPECT_EQ(focusName(), c.focus) << c.what;
        EXPECT_EQ(containing(form.takeEvents(), "GotFocus"), c.gotFocus) << c.what;
        // The next row shows the form again, and a handler left from this row would move its
        // focus.
        form.activateHandler = nullptr;
    }
}

TEST_F(FormShow, AWindowBackFromAModalWindowWithoutAControlToFocusGivesItToItsFirst) {
    ui().cmdStop->setFocus();
    processEvents();
    TinyForm modal("frmModal");
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(waitForActiveWindow(modal.window()));
        // Hidden while the modal window is open, so on the return there is nothing to give the
        // focus back to and the form has to choose its first control, txtA.
        ui().cmdStop->hide();  // the control that had the focus is gone when the modal window closes
        modal.unload();
    });
    modal.showModal();
    ASSERT_TRUE(waitForActiveWindow(form.window()));
    EXPECT_EQ(focusName(), "txtA");

    // One that still has its control gets it back.
    ui().txtB->setFocus();
    processEvents();
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(waitForActiveWindow(modal.window()));
        modal.unload();
    });
    modal.showModal();
    ASSERT_TRUE(waitForActiveWindow(form.window()));
    EXPECT_EQ(focusName(), "txtB");
}

TEST_F(RunTimeErrors, AnErrorNoHandlerCatchesIsShownAndTheProgramGoesOn) {
    struct Case {
        const char* where;
        std::function<void(TinyForm&)> raiseIn;
        std::function<void(TinyControls&)> trigger;
        int number;
        // The text as the message service receives it: the number in quotes, two carriage returns
        // and the description. For a division by zero that is "Run-time error '11':", an empty
        // line and "Division by zero".
        const char* prompt;
    } cases[] = {
        {"a click", [](TinyForm& f) { f.goClick = [] { raiseRuntimeError(ErrDivisionByZero); }; },
         [](TinyControls& ui) { clickOn(ui.cmdGo); }, 11, "Run-time error '11':\r\rDivision by zero"},
        {"a change", [](TinyForm& f) { f.aChange = [] { raiseRuntimeError(ErrOverflow); }; },
         [](TinyControls& ui) { ui.txtA->setText("x"); }, 6, "Run-time error '6':\r\rOverflow"},
        {"a key press", [](TinyForm& f) { f.aKeyPress = [](int16_t&) { raiseRuntimeError(ErrSubscript); }; },
         [](TinyControls& ui) {
             ui.txtA->setFocus();
             typeText(ui.txtA, "7");
         }, 9, "Run-time error '9':\r\rSubscript out of range"},
    };
    for (const auto& c : cases) {
        recordedMessages().messages.clear();
        c.raiseIn(form);
        c.trigger(ui());
        // Handlers of earlier rows stay set, so this count also guards the key row: were the 7
        // typed, txtA would change, the change handler would raise again and there would be two
        // messages. The ASSERT also keeps the index 0 below within the list.
        ASSERT_EQ(recordedMessages().messages.size(), 1u) << c.where;
        EXPECT_EQ(recordedMessages().messages[0].prompt, c.prompt) << c.where;
        EXPECT_EQ(recordedMessages().messages[0].style, Msg::OkOnly) << c.where;
        EXPECT_EQ(recordedMessages().messages[0].title, "CorvaneWin21") << c.where;
    }
    // A key whose handler failed is not typed.
    EXPECT_EQ(ui().txtA->text().indexOf('7'), -1);

    // The program goes on: the next event runs its handler.
    form.goClick = nullptr;
    form.takeEvents();
    clickOn(ui().cmdGo);
    EXPECT_EQ(containing(form.takeEvents(), "Click"), (Events{"cmdGo_Click"}));
}

TEST_F(KeyEvents, KeyPressSeesTheCharacterCodeAndMayCancelIt) {
    QApplication::clipboard()->setText("PASTED");
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        // Ctrl+V arrives as its control code: V is 86, and 86 & 31 is 22. Shift+Insert brings no
        // text of its own but means the same paste, so a handler must see the same 22 and can
        // refuse both with one test.
        int16_t code;
        bool cancel;
        const char* result;  // the box starts empty each time
    } cases[] = {
        {"a letter", Qt::Key_A, Qt::NoModifier, "a", 97, false, "a"},
        {"a digit cancelled", Qt::Key_5, Qt::NoModifier, "5", 53, true, ""},
        {"Ctrl+V pastes", Qt::Key_V, Qt::ControlModifier, "\x16", 22, false, "PASTED"},
        {"Ctrl+V cancelled", Qt::Key_V, Qt::ControlModifier, "\x16", 22, true, ""},
        {"Shift+Insert pastes", Qt::Key_Insert, Qt::ShiftModifier, "", 22, false, "PASTED"},
        {"Shift+Insert cancelled", Qt::Key_Insert, Qt::ShiftModifier, "", 22, true, ""},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", 13, false, ""},
    };
    for (const auto& c : cases) {
        ui().txtA->clear();
        form.takeEvents();
        form.aKeyPress = [&](int16_t& keyAscii) {
            // The code is passed by reference: 0 cancels the key, and for a paste the whole paste.
            // Left alone, the key does its usual work.
            if (c.cancel) keyAscii = 0;
        };
        pressKey(ui().txtA, c.key, c.modifiers, c.text);
        EXPECT_EQ(containing(form.takeEvents(), "KeyPress"), (Events{"txtA_KeyPress " + std::to_string(c.code)})) << c.what;
        EXPECT_EQ(ui().txtA->text(), c.result) << c.what;
    }

    // Backspace comes as 8 and a handler may type another character instead.
    ui().txtA->setText("ab");
    // Backspace arrives as 8 and passes unchanged, making "ab" into "a". Then x, 120, is replaced
    // by X, giving "aX". The record still shows 120, because the event is noted before the handler
    // changes the code.
    form.aKeyPress = [](int16_t& keyAscii) {
        if (keyAscii == 'x') keyAscii = 'X';
    };
    form.takeEvents();
    pressKey(ui().txtA, Qt::Key_Backspace);
    typeText(ui().txtA, "x");
    EXPECT_EQ(ui().txtA->text(), "aX");
    EXPECT_EQ(containing(form.takeEvents(), "KeyPress"), (Events{"txtA_KeyPress 8", "txtA_KeyPress 120"}));
}

TEST_F(KeyEvents, EnterCanMoveTheFocusOnWithATab) {
    ui().txtA->setText("12");
    form.aKeyPress = [](int16_t& keyAscii) {
        // The Tab is sent from inside the key handler, and the Enter itself is then cancelled with
        // 0. The focus must move on once and the text "12" stay as it was.
        if (keyAscii == 13) sendTabKey();
        keyAscii = 0;
    };
    pressKey(ui().txtA, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_TRUE(ui().txtB->hasFocus());
    EXPECT_EQ(ui().txtA->text(), "12");
    EXPECT_EQ(containing(form.takeEvents(), "Focus"), (Events{"txtA_LostFocus", "txtB_GotFocus"}));
}

TEST_F(KeyEvents, KeyPreviewLetsTheWindowSeeKeysFirst) {
    TinyForm preview("frmPreview");
    preview.previewKeys = true;
    preview.formKeyDown = [](int16_t& keyCode, int16_t) {
        // Setting the code to 0 in the form's handler ends the key there: for Esc the box sees
        // neither KeyDown nor KeyPress. The B that follows is not touched and goes on to the box.
        if (keyCode == 27) keyCode = 0;
    };
    showAndActivate(preview);
    preview.ui().txtA->setFocus();
    processEvents();
    preview.takeEvents();

    pressKey(preview.ui().txtA, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_EQ(containing(preview.takeEvents(), "Key"), (Events{"Form_KeyDown 27"}));
    // The second number of txtA_KeyDown is the state of the modifier keys, 1 for Shift. KeyDown
    // gives the key and KeyPress the character; for a capital B both are 66.
    pressKey(preview.ui().txtA, Qt::Key_B, Qt::ShiftModifier, "B");
    EXPECT_EQ(containing(preview.takeEvents(), "Key"),
              (Events{"Form_KeyDown 66", "txtA_KeyDown 66 1", "txtA_KeyPress 66"}));
}

TEST_F(KeyEvents, ATextBoxKeepsItsEditingKeysElsewhereTheMenuShortcutRuns) {
    ui().txtA->setText("cut me");
    ui().txtA->selectAll();
    form.takeEvents();
    pressKey(ui().txtA, Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_EQ(ui().txtA->text(), "");
    // Filtering by "_" keeps the complete list, so it also proves that mnuExit_Click did not run
    // although the menu item has the same shortcut. 88 is the X key with 2 for Ctrl, and 24 its
    // control code, 88 & 31.
    EXPECT_EQ(containing(form.takeEvents(), "_"), (Events{"txtA_KeyDown 88 2", "txtA_KeyPress 24", "txtA_Change"}));

    // A filter that cancels the key leaves the box as it was, and still nothing exits.
    ui().txtA->setText("keep");
    ui().txtA->selectAll();
    form.aKeyPress = [](int16_t& keyAscii) {
        if (keyAscii == 24) keyAscii = 0;
    };
    form.takeEvents();
    pressKey(ui().txtA, Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_EQ(ui().txtA->text(), "keep");
    EXPECT_EQ(containing(form.takeEvents(), "mnuExit"), Events{});

    ui().cmdGo->setFocus();
    processEvents();
    form.takeEvents();
    // A button has no use for Ctrl+X as an editing key, so here the same key reaches the menu
    // item.
    pressKey(ui().cmdGo, Qt::Key_X, Qt::ControlModifier, "\x18");
    EXPECT_EQ(containing(form.takeEvents(), "mnuExit"), (Events{"mnuExit_Click"}));
}

TEST_F(KeyEvents, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    form.setDefaultButton(ui().cmdGo);
    form.setCancelButton(ui().cmdStop);
    pressKey(ui().txtA, Qt::Key_Return, Qt::NoModifier, "\r");
    pressKey(ui().txtA, Qt::Key_Escape, Qt::NoModifier, "\x1b");
    EXPECT_EQ(containing(form.takeEvents(), "_Click"), (Events{"cmdGo_Click", "cmdStop_Click"}));
    // Enter on a button presses that button.
    ui().cmdStop->setFocus();
    processEvents();
    // cmdGo is still the default button, but a button with the focus takes Enter for itself, so
    // cmdStop is the one pressed.
    pressKey(ui().cmdStop, Qt::Key_Return, Qt::NoModifier, "\r");
    EXPECT_EQ(containing(form.takeEvents(), "_Click"), (Events{"cmdStop_Click"}));
}

TEST_F(ShownForm, ChangeRunsForEveryChangeAlsoItsOwnRewrite) {
    // Takes out the first "-" that is not the first character, as the minus-sign fix does.
    form.aChange = [this] {
        const QString text = ui().txtA->text();
        // The search starts at 1 so that a leading minus stays. For "1-2-3" it finds 1 and writes
        // "12-3", the nested change finds 2 and writes "123", and the third finds nothing and ends
        // the chain. That makes the three Change events expected below.
        const auto at = text.indexOf('-', 1);
        if (at > 0) ui().txtA->setText(text.left(at) + text.mid(at + 1));
    };
    ui().txtA->setText("1-2-3");
    EXPECT_EQ(ui().txtA->text(), "123");
    EXPECT_EQ(form.takeEvents(), (Events{"txtA_Change", "txtA_Change", "txtA_Change"}));
    typeText(ui().txtA, "-");
    // The typed minus makes "123-", one change, and the handler's rewrite back to "123" is the
    // second.
    EXPECT_EQ(containing(form.takeEvents(), "Change").size(), 2u);
}

TEST_F(ShownForm, AHiddenButtonPressedFromCodeRunsItsHandler) {
    // A press from code does not depend on the button being visible, and it does not make the
    // button appear.
    pressButton(ui().cmdHidden);
    EXPECT_EQ(form.takeEvents(), (Events{"cmdHidden_Click"}));
    EXPECT_FALSE(ui().cmdHidden->isVisible());
}

TEST_F(ShownForm, ALabelHearsMouseDownClickAndDoubleClick) {
    clickOn(ui().lblTarget, QPoint(2, 3));
    // The position is reported at 15 units to the pixel: a click at (2, 3) gives 30 and 45.
    EXPECT_EQ(form.takeEvents(), (Events{"lblTarget_MouseDown 1 30 45", "lblTarget_Click"}));
    doubleClickOn(ui().lblTarget, QPoint(2, 3));
    // The second press of a double click arrives as DblClick alone, with no further MouseDown or
    // Click. The label takes no focus either, so txtA keeps it throughout.
    EXPECT_EQ(form.takeEvents(), (Events{"lblTarget_MouseDown 1 30 45", "lblTarget_Click", "lblTarget_DblClick"}));
    EXPECT_TRUE(ui().txtA->hasFocus());
}

}  // namespace
