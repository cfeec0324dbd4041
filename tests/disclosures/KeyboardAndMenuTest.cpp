// The disclosure windows as a keyboard user meets them: option groups under Tab and the arrows,
// menus opened over a box whose leave check refuses its value, and pastes into limited boxes.
#include <QLabel>
#include <QMenuBar>
#include <QRadioButton>
#include <functional>

#include "app/frmMain.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "tests/disclosures/DataEntryFixture.h"
#include "tests/platform/UserInput.h"

namespace {

// Gives "(none)" when no widget holds the focus, so a failed comparison prints a readable word and
// a null focus widget is never dereferenced.
std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("(none)");
}

const char* const kTermMessage = "For Interest Compounding Months or Years, please enter valid term";

class SelectionWindowKeys : public DataEntryWindow {
protected:
    // Goes through the main menu's button, then activates the selection window itself, because a
    // control can hold the focus and receive keys reliably only in the active window.
    static frmAcctAdvertAPYControls& open() {
        frmMain().show();
        pressButton(frmMain().ui().cmdAcctAdv);
        showAndActivate(frmAcctAdvertAPY());
        return frmAcctAdvertAPY().ui();
    }
    // The ASSERT ends this helper and not the calling test, so after a failed focus change the
    // test runs on with its failure already recorded.
    static void focusOn(QWidget* control) {
        control->setFocus();
        processEvents();
        ASSERT_TRUE(control->hasFocus());
    }
};

TEST_F(SelectionWindowKeys, TabEntersAnOptionGroupAtItsSelectedOption) {
    auto& u = open();
    ASSERT_TRUE(u.optICDays->isChecked());
    focusOn(u.txtDepositorName);
    pressTab(u.txtDepositorName);
    EXPECT_EQ(focusName(), "optICDays");
    pressTab(u.optICDays);
    EXPECT_EQ(focusName(), "txtDailyCompounding");
    // With true as the last argument the Tab runs backwards, so the focus returns from the box to
    // the option that is selected in the group.
    pressTab(u.txtDailyCompounding, true);
    EXPECT_EQ(focusName(), "optICDays");

    // The leap-year question, answered No, is entered at No.
    setOptionValue(u.optDY366, true);
    // 365 is the choice on opening, and selecting a selected option runs no handler. Going to 366
    // and back makes the 365 handler run, which answers the leap-year question with No.
    setOptionValue(u.optDY365, true);
    ASSERT_TRUE(u.optLYNo->isChecked());
    focusOn(u.optDY365);
    pressTab(u.optDY365);
    EXPECT_EQ(focusName(), "optLYNo");
}

// The caption is checked beside the selection because it changes in the option's click handler:
// Right must bring the Months caption, and Left the Days caption again.
TEST_F(SelectionWindowKeys, AnArrowKeySelectsTheNextOptionAndRunsItsClick) {
    auto& u = open();
    focusOn(u.optICDays);
    pressKey(u.optICDays, Qt::Key_Right);
    EXPECT_EQ(focusName(), "optICMonths");
    EXPECT_TRUE(u.optICMonths->isChecked());
    EXPECT_EQ(u.lblDailyCompounding->text(), "Number Of Months Between Compounding   :");
    pressKey(u.optICMonths, Qt::Key_Left);
    EXPECT_TRUE(u.optICDays->isChecked());
    EXPECT_EQ(u.lblDailyCompounding->text(), "Number Of Days Between Compounding       :");
}

// Each access key takes the focus to its option and selects it, also the second in a group
// whose Tab flag the first one took; the next Tab goes on from there.
TEST_F(SelectionWindowKeys, AnOptionsAccessKeyTakesTheFocusToItsOption) {
    auto& u = open();
    focusOn(u.txtName);
    // The order matters. H moves the compounding to Months, where OptRIDays is disabled, so D has
    // to bring back Days before S can select it. Q then returns the withdrawals to optRINotReq,
    // from where the Tab below starts.
    const struct {
        Qt::Key key;
        const char* letter;
        QRadioButton* option;
    } steps[] = {
        {Qt::Key_H, "h", u.optICMonths},
        {Qt::Key_D, "d", u.optICDays},
        {Qt::Key_S, "s", u.OptRIDays},
        {Qt::Key_Q, "q", u.optRINotReq},
    };
    for (const auto& step : steps) {
        const std::string name = step.option->objectName().toStdString();
        pressKey(u.txtName, step.key, Qt::AltModifier, step.letter);
        EXPECT_EQ(focusName(), name);
        EXPECT_TRUE(step.option->isChecked()) << name;
    }
    EXPECT_EQ(u.lblDailyCompounding->text(), "Number Of Days Between Compounding       :");
    ASSERT_TRUE(u.optRegNoDisc->isChecked());
    pressTab(u.optRINotReq);
    EXPECT_EQ(focusName(), "optRegNoDisc");
}

class DataEntryKeys : public DataEntryWindow {
protected:
    // The entry index is 0 while setUp fills the window and while it is shown, and becomes 1
    // afterwards. This setUp is the fixture's helper, distinct from the SetUp that gtest calls.
    static void open(Compounding comp, Withdrawals wd = Withdrawals::None) {
        describe(Account::Regular, comp, wd);
        ModMain().EntryCursor.gEntryIndex = 0;
        setUp();
        showAndActivate(window());
        ModMain().EntryCursor.gEntryIndex = 1;
    }
    static QMenuBar* menuBar() { return window().window()->menuBar(); }
    // Centre of a menu's title in the menu bar's own coordinates; index counts from 0 and must be
    // below the number of menus.
    static QPoint title(int index) {
        return menuBar()->actionGeometry(menuBar()->actions().at(index)).center();
    }
};

TEST_F(DataEntryKeys, AMenuOverATermTheLeaveCheckRefusesShowsNoMessage) {
    const struct {
        const char* how;
        std::function<void()> openAndClose;
    } ways[] = {
        {"Alt+F, Right, Esc, Esc", [] {
             pressKey(window().window(), Qt::Key_F, Qt::AltModifier, "f");
             EXPECT_NE(QApplication::activePopupWidget(), nullptr);
             pressKey(QApplication::activePopupWidget(), Qt::Key_Right);
             // The first Esc goes to the open popup and closes it. The second goes to the window,
             // since by then the menu bar alone still holds the keyboard.
             pressKey(QApplication::activePopupWidget(), Qt::Key_Escape);
             pressKey(window().window(), Qt::Key_Escape);
         }},
        {"F10, Down, Esc, Esc", [] {
             pressKey(window().window(), Qt::Key_F10);
             pressKey(window().window(), Qt::Key_Down);
             EXPECT_NE(QApplication::activePopupWidget(), nullptr);
             pressKey(QApplication::activePopupWidget(), Qt::Key_Escape);
             pressKey(window().window(), Qt::Key_Escape);
         }},
        {"the mouse on File, then Help, then File again", [] {
             clickOn(menuBar(), title(0));
             mouseTo(menuBar(), title(1));
             clickOn(menuBar(), title(1));
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        open(Compounding::Months);
        showWithFocusIn(ui().txtTerm);
        typeText(ui().txtTerm, "0");
        // Emptied after the typing, so that what is counted below can come only from opening and
        // closing the menu.
        recordedMessages().messages.clear();
        way.openAndClose();
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_TRUE(recordedMessages().messages.empty());
        EXPECT_EQ(focusName(), "txtTerm");

        // Leaving the box still checks it.
        pressTab(ui().txtTerm);
        // Fatal on purpose: the next line reads element 0, which does not exist when the check
        // recorded nothing.
        ASSERT_EQ(recordedMessages().messages.size(), 1u);
        EXPECT_EQ(recordedMessages().messages[0].prompt, kTermMessage);
        // Run by hand so that the next way starts from a fresh fixture. The SetUp after the last
        // way is matched by the TearDown gtest runs itself.
        TearDown();
        SetUp();
    }
}

// Eight characters are pasted into each box. The two withdrawal boxes keep four of them and
// txtTerm keeps five, letters included.
TEST_F(DataEntryKeys, TheContextMenuPastesNoMoreThanABoxTakes) {
    open(Compounding::Days, Withdrawals::Months);
    const struct {
        QLineEdit* box;
        const char* pasted;
        const char* result;
    } cases[] = {
        {ui().txtWdrwlPeriods, "99999999", "9999"},
        {ui().txtBtwnReqIntWdrwl, "99999999", "9999"},
        {ui().txtTerm, "7e2xyz-.", "7e2xy"},  // the mouse's text is not filtered, only cut
    };
    for (const auto& c : cases) {
        const std::string name = c.box->objectName().toStdString();
        ASSERT_TRUE(c.box->isEnabled()) << name;
        // Text already in the box would count towards its limit and shorten the paste.
        c.box->clear();
        pasteFromContextMenu(c.box, c.pasted);
        EXPECT_EQ(text(c.box), c.result) << name;
    }
}

}  // namespace
