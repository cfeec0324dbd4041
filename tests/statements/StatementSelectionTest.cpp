// Drives the statement selection window as the examiner reaches it, from the main menu.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/frmMain.h"
#include "disclosures/frmAcctTieredAB.h"
#include "platform/Colors.h"
#include "platform/ControlEvents.h"
#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "shared/FormExit.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "statements/DailyBalanceRegistration.h"
#include "statements/core/WindowBoxes.h"
#include "statements/frmStatementUseandSelect.h"
#include "tests/support/FakeWindow.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/WindowTest.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// ContinueChecksTheDayBoxes also compares against this text to decide which box must get the
// focus, so a change of wording has to be made here and not in a table row.
const char* const kDaysMessage = "Please enter valid number of days between compounding.";
const char* const kFeb29Message = "Count 2/29 will be changed to Yes, No is not allowed for 366 days.";

// A daily balance window that only says which of its parts the wing used.
struct FakeDailyBalance {
    // The tests load this window themselves, so that a later isLoaded() of false proves that the
    // command under test unloaded it.
    FakeWindow window{"frmInterestbyDay"};
    // Raised by the clear callback that useFakeDailyBalance() registers, and set back to 0 by
    // restart().
    int clears = 0;
};

// One instance lives for the whole process. The registered callbacks capture nothing and reach it
// through this function, and its count would carry over from test to test if restart() did not
// zero it.
FakeDailyBalance& fakeDailyBalance() {
    static FakeDailyBalance fake;
    return fake;
}

class StatementSelection : public WindowTest {
protected:
    void SetUp() override { restart(); }
    // Tests that loop over a table call this before each row, so that options, stored values and
    // messages of one row cannot decide the next. It wraps the base restart, which knows nothing
    // of the fake's counter.
    void restart() {
        WindowTest::restart();
        fakeDailyBalance().clears = 0;
    }
    // The fake in the daily balance window's place, holding daily data.
    static void useFakeDailyBalance() {
        // The four callbacks give the window, say that daily data exist, count a clear and hand
        // nothing back. Counting clears apart from the window's loaded state lets a test tell
        // unloading from clearing.
        registerDailyBalanceWindow([]() -> Form& { return fakeDailyBalance().window; }, [] { return true; },
                                   [] { ++fakeDailyBalance().clears; }, [] { return DailyHandBack::Nothing; });
    }

    // Goes through the main menu's button instead of showing the window directly, so whatever the
    // menu does on the way is part of each test. The returned reference belongs to the current
    // window: loops fetch it again after restart().
    static frmStatementUseandSelectControls& openFromMainMenu() {
        frmMain().show();
        pressButton(frmMain().ui().cmdStatement);
        return frmStatementUseandSelect().ui();
    }
    static frmStatementUseandSelectControls& ui() { return frmStatementUseandSelect().ui(); }
    // Looks a radio button up by its object name, which lets the case tables hold options as plain
    // strings.
    static QRadioButton* option(const char* name) {
        return childNamed<QRadioButton>(frmStatementUseandSelect().window(), name);
    }
    // These five controls appear and disappear together; expectFormulaShown() checks them as one
    // group.
    static std::vector<QWidget*> formulaControls() {
        auto& u = ui();
        return {u.lblNoneOnly, u.lblAPYFormula, u.fraAPYFormula, u.lblDCPeriod, u.txtDCPeriod};
    }
    static void expectFormulaShown(bool shown) {
        // isHidden() reports the control's own state. isVisible() would also be false when a
        // parent or the whole window is hidden, and could not tell the two apart.
        for (QWidget* control : formulaControls()) EXPECT_EQ(!control->isHidden(), shown) << control->objectName().toStdString();
    }
    static QColor color(uint32_t value) { return colorFromValue(value); }
    // The Active colour group is named outright because a disabled box, or one in an inactive
    // window, would otherwise answer with the colour of another group.
    static QColor background(QLineEdit* box) { return box->palette().color(QPalette::Active, QPalette::Base); }
    static QColor textColor(QWidget* w) { return w->palette().color(QPalette::Active, QPalette::WindowText); }
    // State, background and text are checked together, since a box that is shut must also turn
    // grey: disabled goes with kColorLightGrey, enabled with kColorEntryBackground.
    static void expectBox(QLineEdit* box, bool enabled, const char* text) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->isEnabled(), enabled);
        EXPECT_EQ(background(box), color(enabled ? kColorEntryBackground : kColorLightGrey));
        EXPECT_EQ(box->text().toStdString(), text);
    }
    static void expectOnlyMessage(const std::string& prompt, int style) {
        // A failed ASSERT leaves this helper but not the calling test. It is needed here because
        // the lines below read messages()[0], which does not exist when no message came.
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, prompt);
        EXPECT_EQ(messages()[0].style, style);
        EXPECT_EQ(messages()[0].title, "Key Entry Error");
    }
    // Replaces a day box's text as the examiner types it.
    static void typeInto(QLineEdit* box, const char* text) {
        box->setFocus();
        // Selecting and deleting first matters twice: an empty text must leave the box empty, and
        // the old characters would use up room in a box that takes three typed characters.
        box->selectAll();
        pressKey(box, Qt::Key_Delete);
        typeText(box, text);
    }

};

// Walks one window through the chain compounding, formula option, period box. Each step starts
// from the state the previous one left, so the order of the blocks is part of the test.
TEST_F(StatementSelection, CompoundingAndFormulaOptionsChainTheirBoxes) {
    auto& u = openFromMainMenu();
    expectBox(u.txtDCompounding, true, "1");
    expectFormulaShown(false);
    EXPECT_EQ(textColor(u.optFormulaYes), color(0xE0E0E0));

    // Without compounding the interval loses its meaning: its box is emptied and shut, and the
    // formula group appears with No selected and the period box still shut.
    setOptionValue(u.optICNone, true);
    expectBox(u.txtDCompounding, false, "");
    expectFormulaShown(true);
    EXPECT_TRUE(u.optFormulaNo->isChecked());
    expectBox(u.txtDCPeriod, false, "");
    EXPECT_TRUE(u.fraAPYFormula->isEnabled());
    EXPECT_EQ(textColor(u.optFormulaYes), color(0x80000012));
    EXPECT_EQ(textColor(u.optFormulaNo), color(0x80000012));

    setOptionValue(u.optFormulaYes, true);
    expectBox(u.txtDCPeriod, true, "");
    u.txtDCPeriod->setText("91");
    // Returning to No must throw the 91 away as well as shut the box, so a period typed earlier
    // cannot come back unnoticed.
    setOptionValue(u.optFormulaNo, true);
    expectBox(u.txtDCPeriod, false, "");

    setOptionValue(u.optFormulaYes, true);
    u.txtDCPeriod->setText("91");
    // Leaves the formula group while Yes and 91 are in place, the case with the most to undo: both
    // options go off, the period is emptied and the interval returns as 1.
    setOptionValue(u.optICDays, true);
    expectFormulaShown(false);
    EXPECT_FALSE(u.optFormulaYes->isChecked());
    EXPECT_FALSE(u.optFormulaNo->isChecked());  // neither: read as No
    EXPECT_FALSE(u.fraAPYFormula->isEnabled());
    expectBox(u.txtDCPeriod, false, "");
    expectBox(u.txtDCompounding, true, "1");
    EXPECT_EQ(textColor(u.optFormulaNo), color(0xE0E0E0));

    // The first switch to None showed No selected. After the detour through Days neither option
    // is, and the switch does not select one again.
    setOptionValue(u.optICNone, true);  // with neither formula option the period stays shut
    expectBox(u.txtDCPeriod, false, "");
    EXPECT_FALSE(u.optFormulaYes->isChecked());
}

// Choosing a compounding resets the year to 365 days. February 29 follows only if the year really
// changes: 365 with Yes keeps Yes, while 366 with Yes ends as 365 with No.
TEST_F(StatementSelection, ChoosingACompoundingBringsBack365AndKeepsFebruary29With365) {
    const struct {
        const char* daysInYear;
        const char* feb29;
        const char* feb29After;
    } cases[] = {{"optDY365", "opt229yes", "opt229yes"}, {"optDY366", "opt229yes", "opt229no"}};
    for (const auto& c : cases) {
        for (const char* compounding : {"optICNone", "optICDays"}) {
            SCOPED_TRACE(testing::Message() << c.daysInYear << " " << compounding);
            restart();
            auto& u = openFromMainMenu();
            // Days is already selected when the window opens, so None is chosen first to make the
            // later choice of Days a real change.
            if (std::string(compounding) == "optICDays") setOptionValue(u.optICNone, true);
            setOptionValue(option(c.daysInYear), true);
            // Set after the year length, because choosing 366 moves February 29 to Yes by itself.
            setOptionValue(option(c.feb29), true);
            setOptionValue(option(compounding), true);
            EXPECT_TRUE(u.optDY365->isChecked());
            EXPECT_TRUE(option(c.feb29After)->isChecked());
            EXPECT_TRUE(u.fraLYear->isEnabled());
        }
    }
}

// Each row opens a new window, fills the box that is open, presses Continue and checks either the
// refusal, with its message, focus and empty record, or the acceptance with the stored interval.
TEST_F(StatementSelection, ContinueChecksTheDayBoxes) {
    struct Case {
        const char* compounding;
        const char* formula;  // nullptr: neither option selected
        const char* interval;
        const char* period;
        const char* message;  // nullptr: accepted
        // The expected gCompPeriodLen of an accepted row: the interval typed, as in 2, or 0
        // without compounding. Refused rows do not use it.
        int16_t stored;
    };
    const char* const tooShort = "Compounding Period must be greater than 27 days";
    // The interval must be a whole number above 0: 1.5 is refused, 2 passes. The period may have a
    // fraction but must lie within 28 to 365: 27.5 is refused although it is greater than 27,
    // while 364.5 passes.
    const Case cases[] = {
        {"optICDays", "optFormulaNo", "", "", kDaysMessage, 0},
        {"optICDays", "optFormulaNo", "-", "", kDaysMessage, 0},
        {"optICDays", "optFormulaNo", ".", "", kDaysMessage, 0},
        {"optICDays", "optFormulaNo", "0", "", kDaysMessage, 0},
        {"optICDays", "optFormulaNo", "-1", "", kDaysMessage, 0},
        {"optICDays", "optFormulaNo", "1.5", "", kDaysMessage, 0},
        {"optICDays", "optFormulaNo", "2", "", nullptr, 2},
        {"optICNone", "optFormulaYes", "", "", "Please enter valid number of days in compounding period.", 0},
        {"optICNone", "optFormulaYes", "", "27", tooShort, 0},
        {"optICNone", "optFormulaYes", "", "27.5", tooShort, 0},
        {"optICNone", "optFormulaYes", "", "366", "Compounding Period must be no more that 365 days", 0},
        {"optICNone", "optFormulaYes", "", "28", nullptr, 0},
        {"optICNone", "optFormulaYes", "", "365", nullptr, 0},
        {"optICNone", "optFormulaYes", "", "364.5", nullptr, 0},
        {"optICNone", "optFormulaNo", "", "", nullptr, 0},
        {"optICNone", nullptr, "", "", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.compounding << " " << (c.formula ? c.formula : "neither") << " '"
                                        << c.interval << "' '" << c.period << "'");
        restart();
        auto& u = openFromMainMenu();
        // The focus checks below need an active window, as QApplication::focusWidget() returns
        // null without one.
        showAndActivate(frmStatementUseandSelect());
        setOptionValue(option(c.compounding), true);
        if (c.formula) setOptionValue(option(c.formula), true);
        // The compounding and formula options were set first because they decide which of the two
        // boxes is open; a shut box is skipped.
        if (u.txtDCompounding->isEnabled()) typeInto(u.txtDCompounding, c.interval);
        if (u.txtDCPeriod->isEnabled()) {
            // Typing stops at three characters, so 27.5 and 364.5 could not be entered by keys and
            // are set by code instead.
            if (std::string(c.period).size() > 3)
                u.txtDCPeriod->setText(c.period);
            else
                typeInto(u.txtDCPeriod, c.period);
        }
        // Takes the focus out of the day boxes, so that finding it in one of them afterwards
        // proves that the refusal put it there.
        u.cmdNext->setFocus();
        pressButton(u.cmdNext);

        const AccountOptionsRecord& o = ModMain().AccountOptions;
        if (c.message) {
            expectOnlyMessage(c.message, Msg::Exclamation | Msg::OkOnly);
            // Compared as std::string, by content and not by pointer. The interval has one message
            // for all its refusals; the other three messages belong to the period box.
            QLineEdit* box = std::string(c.message) == kDaysMessage ? u.txtDCompounding : u.txtDCPeriod;
            EXPECT_EQ(QApplication::focusWidget(), box);
            if (box == u.txtDCPeriod) {
                // The refused period comes back fully selected, ready to be typed over. For an
                // empty period both sides are the empty string.
                EXPECT_EQ(u.txtDCPeriod->selectedText().toStdString(), c.period);
            }
            EXPECT_TRUE(frmStatementUseandSelect().isVisible());
            // A type and a compounding are selected in the window at this point, so flags that are
            // all false show that the checks run before the options are stored.
            EXPECT_FALSE(o.gAcctRegular || o.gCompDays || o.gCompNone);  // nothing stored
        } else {
            EXPECT_TRUE(messages().empty());
            EXPECT_FALSE(frmStatementUseandSelect().isVisible());
            EXPECT_EQ(o.gCompPeriodLen, c.stored);
        }
    }
}

// With 366 days a No for February 29 is corrected, not refused: the message appears, the option
// moves to Yes, and Continue still goes on to the calculator window.
TEST_F(StatementSelection, February29IsForcedFor366Days) {
    const struct {
        const char* daysInYear;
        const char* feb29;
        // True for the one pair that needs correcting, 366 days with No. 366 with Yes passes
        // silently.
        bool told;
        bool countStored;
        double daysStored;
    } cases[] = {
        {"optDY366", "opt229no", true, true, 366.0},
        {"optDY366", "opt229yes", false, true, 366.0},
        {"optDY365", "opt229yes", false, true, 365.0},
        {"optDY365", "opt229no", false, false, 365.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.daysInYear << " " << c.feb29);
        restart();
        auto& u = openFromMainMenu();
        setOptionValue(option(c.daysInYear), true);
        // Must follow the year length: choosing 366 selects Yes, which would undo a No set before
        // it and leave the first row with nothing to correct.
        setOptionValue(option(c.feb29), true);
        pressButton(u.cmdNext);

        if (c.told)
            expectOnlyMessage(kFeb29Message, Msg::OkOnly);
        else
            EXPECT_TRUE(messages().empty());
        // Both the radio button and the stored flag are checked, because the correction has to
        // reach the window as well as the record; later windows read the button itself.
        EXPECT_EQ(u.opt229yes->isChecked(), c.countStored);
        EXPECT_EQ(ModMain().AccountOptions.gCountFeb29, c.countStored);
        EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, c.daysStored);
        EXPECT_TRUE(statementCalculatorForm().isVisible());
    }
}

// Exactly one of the four type flags may be set. The two tier types lead to the tier schedule, the
// other two straight to the calculator window.
TEST_F(StatementSelection, ContinueStoresTheAccountTypeAndOpensTheNextWindow) {
    const struct {
        const char* type;
        bool tiered;
    } cases[] = {{"optRegNoDisc", false}, {"optStepRate", false}, {"optTierA", true}, {"optTierB", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        restart();
        auto& u = openFromMainMenu();
        setOptionValue(option(c.type), true);
        pressButton(u.cmdNext);

        const AccountOptionsRecord& o = ModMain().AccountOptions;
        EXPECT_EQ(o.gAcctRegular, std::string(c.type) == "optRegNoDisc");
        EXPECT_EQ(o.gAcctStepped, std::string(c.type) == "optStepRate");
        EXPECT_EQ(o.gAcctTierA, std::string(c.type) == "optTierA");
        EXPECT_EQ(o.gAcctTierB, std::string(c.type) == "optTierB");
        // No row touches the compounding, so these are the values the window opens with: Days, at
        // an interval of 1.
        EXPECT_TRUE(o.gCompDays);
        EXPECT_FALSE(o.gCompNone);
        EXPECT_EQ(o.gCompPeriodLen, 1);
        EXPECT_EQ(frmAcctTieredAB().isVisible(), c.tiered);
        EXPECT_EQ(statementCalculatorForm().isVisible(), !c.tiered);
        // The window is hidden but must stay loaded, since the statement procedures go on reading
        // its controls and Back returns to it.
        EXPECT_TRUE(frmStatementUseandSelect().isLoaded());
        EXPECT_FALSE(frmStatementUseandSelect().isVisible());
    }
}

TEST_F(StatementSelection, RegularWithoutCompoundingStoresZeroAndLeavesTheDisclosureOptions) {
    AccountOptionsRecord& o = ModMain().AccountOptions;
    // Values put in beforehand so that a change shows. The flags and the type code 4 must survive
    // Continue, while the 9 must be overwritten with 0.
    o.gDays365 = true;
    o.gDays366 = true;
    o.gCompMonths = true;
    o.gCompYears = true;
    o.gReqWdNone = true;
    o.gReqWdDays = true;
    o.gReqWdMonths = true;
    o.gAcctTypeCode = 4;
    o.gCompPeriodLen = 9;
    auto& u = openFromMainMenu();
    // Loaded on purpose: Continue has to unload the tier schedule for a regular account, and a
    // window that had not been loaded would pass the check below without any work.
    frmAcctTieredAB().load();
    setOptionValue(u.optICNone, true);
    pressButton(u.cmdNext);

    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(o.gCompNone);
    EXPECT_FALSE(o.gCompDays);
    EXPECT_EQ(o.gCompPeriodLen, 0);
    // Choosing None had emptied this box; Continue writes the 0 into it on the regular route. The
    // Tier A route leaves it empty.
    EXPECT_EQ(u.txtDCompounding->text(), "0");
    EXPECT_FALSE(frmAcctTieredAB().isLoaded());
    EXPECT_EQ(statementCalculatorForm().name(), "frmCallStatement");
    EXPECT_TRUE(statementCalculatorForm().isVisible());
    EXPECT_TRUE(frmStatementUseandSelect().isLoaded());
    EXPECT_FALSE(frmStatementUseandSelect().isVisible());
    EXPECT_TRUE(o.gDays365 && o.gDays366 && o.gCompMonths && o.gCompYears);
    EXPECT_TRUE(o.gReqWdNone && o.gReqWdDays && o.gReqWdMonths);
    EXPECT_EQ(o.gAcctTypeCode, 4);
}

TEST_F(StatementSelection, TierAWithoutCompoundingOpensTheTierScheduleWhoseBackComesBack) {
    auto& u = openFromMainMenu();
    showAndActivate(frmStatementUseandSelect());
    setOptionValue(u.optICNone, true);
    setOptionValue(u.optFormulaYes, true);
    u.txtDCPeriod->setText("91");
    // Comes after optICNone because choosing a compounding would put the year back to 365 days.
    setOptionValue(u.optDY366, true);
    setOptionValue(u.optTierA, true);
    pressButton(u.cmdNext);

    EXPECT_TRUE(messages().empty());
    // Unlike the regular route, the box stays empty here although the stored interval is 0 in
    // both.
    EXPECT_EQ(u.txtDCompounding->text(), "");
    EXPECT_EQ(ModMain().AccountOptions.gCompPeriodLen, 0);
    ASSERT_TRUE(frmAcctTieredAB().isVisible());
    EXPECT_EQ(frmAcctTieredAB().caption(), "Periodic Statements APY - Tiered Calculations");
    // A window becomes active some time after it is shown, so the focus can be read only once the
    // wait succeeds.
    ASSERT_TRUE(waitForActiveWindow(frmAcctTieredAB().window()));
    EXPECT_EQ(QApplication::focusWidget(), frmAcctTieredAB().ui().cboTotalTiers);
    EXPECT_FALSE(frmStatementUseandSelect().isVisible());

    // The references in u are still good here, because Continue hid the selection window without
    // unloading it.
    pressButton(frmAcctTieredAB().ui().cmdBack);
    ASSERT_TRUE(frmStatementUseandSelect().isVisible());
    ASSERT_TRUE(waitForActiveWindow(frmStatementUseandSelect().window()));
    EXPECT_EQ(QApplication::focusWidget(), u.txtName);
    // opt229yes was not chosen by the test: it came with 366 days, and must survive the round trip
    // like the rest.
    for (const char* kept : {"optICNone", "optFormulaYes", "optDY366", "opt229yes", "optTierA"})
        EXPECT_TRUE(option(kept)->isChecked()) << kept;
    EXPECT_EQ(u.txtDCPeriod->text(), "91");
}

// Runs the same check for the button and the menu entry. The institution and the options stay for
// the next account, while the other three header boxes and the saved statement data go.
TEST_F(StatementSelection, NewAccountKeepsTheInstitutionAndEveryOptionAndStartsFreshStatementData) {
    for (const char* command : {"cmdNewAcct", "mnuNewAcct"}) {
        SCOPED_TRACE(command);
        restart();
        useFakeDailyBalance();
        ModMainState& s = ModMain();
        auto& u = openFromMainMenu();
        showAndActivate(frmStatementUseandSelect());
        u.txtName->setText("First Bank");
        u.txtDepositInst->setText("Savings");
        u.txtDepositorName->setText("J. Doe");
        u.txtAcctNum->setText("12-345");
        setOptionValue(u.optICNone, true);
        setOptionValue(u.optFormulaYes, true);
        u.txtDCPeriod->setText("91");
        setOptionValue(u.optDY366, true);
        setOptionValue(u.optTierB, true);
        // Moves the focus away so that finding it in txtName at the end is the work of the
        // command.
        u.cmdNext->setFocus();
        // Each value differs from what New Account must leave: both saved flags go to false, the
        // 31 days to 0, and the method from daily balance back to ADB.
        s.DailyBalances.gLedgerDaysSaved = true;
        s.DailyBalances.gCollectedDaysSaved = true;
        s.StatementValues.gInterestByDayDays = 31;
        s.StatementOptions.gMethodDailyBalance = true;
        fakeDailyBalance().window.load();

        if (std::string(command) == "cmdNewAcct")
            pressButton(u.cmdNewAcct);
        else
            u.mnuNewAcct->trigger();

        EXPECT_EQ(u.txtName->text(), "First Bank");
        for (QLineEdit* box : {u.txtDepositInst, u.txtDepositorName, u.txtAcctNum}) EXPECT_EQ(box->text(), "");
        // The record is checked as well as the boxes, because the emptied fields must also replace
        // what was saved when the boxes were filled.
        EXPECT_EQ(s.AccountHeader.gInstitutionName, "First Bank");
        EXPECT_EQ(s.AccountHeader.gAccountType, "");
        EXPECT_EQ(s.AccountHeader.gAccountHolder, "");
        EXPECT_EQ(s.AccountHeader.gAccountNumber, "");
        for (const char* kept : {"optICNone", "optFormulaYes", "optDY366", "opt229yes", "optTierB"})
            EXPECT_TRUE(option(kept)->isChecked()) << kept;
        EXPECT_EQ(u.txtDCPeriod->text(), "91");
        EXPECT_FALSE(s.DailyBalances.gLedgerDaysSaved);
        EXPECT_FALSE(s.DailyBalances.gCollectedDaysSaved);
        EXPECT_EQ(s.StatementValues.gInterestByDayDays, 0);
        EXPECT_TRUE(s.StatementOptions.gResetEntries);
        EXPECT_TRUE(s.StatementOptions.gResetDailyData);
        EXPECT_TRUE(s.StatementOptions.gMethodADB);
        EXPECT_FALSE(s.StatementOptions.gMethodDailyBalance);
        EXPECT_FALSE(fakeDailyBalance().window.isLoaded());
        EXPECT_EQ(fakeDailyBalance().clears, 0);  // unloaded, not cleared: its day data stay its own
        EXPECT_EQ(QApplication::focusWidget(), u.txtName);
        EXPECT_TRUE(frmStatementUseandSelect().isVisible());
    }
}

// The whole header goes here, the institution included, unlike with New Account. The three other
// windows are loaded first so that each unloading can be seen.
TEST_F(StatementSelection, MainMenuClearsTheHeaderAndUnloadsTheWing) {
    for (const char* command : {"cmdExit", "mnuMain"}) {
        SCOPED_TRACE(command);
        restart();
        useFakeDailyBalance();
        ModMainState& s = ModMain();
        s.AccountHeader.gInstitutionName = "First Bank";
        s.AccountHeader.gAccountNumber = "12-345";
        auto& u = openFromMainMenu();
        frmAcctTieredAB().load();
        statementCalculatorForm().load();
        fakeDailyBalance().window.load();

        if (std::string(command) == "cmdExit")
            pressButton(u.cmdExit);
        else
            u.mnuMain->trigger();

        EXPECT_TRUE(frmMain().isVisible());
        EXPECT_EQ(s.AccountHeader.gInstitutionName, "");
        EXPECT_EQ(s.AccountHeader.gAccountNumber, "");
        EXPECT_FALSE(frmStatementUseandSelect().isLoaded());
        EXPECT_FALSE(frmAcctTieredAB().isLoaded());
        EXPECT_FALSE(statementCalculatorForm().isLoaded());
        EXPECT_FALSE(fakeDailyBalance().window.isLoaded());
        // Going back to the menu must not count as ending the program, even though the window is
        // unloaded on the way.
        EXPECT_EQ(ended, 0);
        EXPECT_TRUE(s.SessionState.gEndOnClose);
    }
}

TEST_F(StatementSelection, HeaderIsSavedWhenABoxIsLeftAlsoByAnAccessKey) {
    auto& u = openFromMainMenu();
    showAndActivate(frmStatementUseandSelect());
    u.txtName->setFocus();
    typeText(u.txtName, "First Bank");
    // Leaving the box by Tab is what saves it; the record is read straight afterwards, with no
    // button pressed.
    pressTab(u.txtName);
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "First Bank");
    typeText(u.txtDepositInst, "Savings");
    pressTab(u.txtDepositInst);
    typeText(u.txtDepositorName, "J. Doe");
    pressTab(u.txtDepositorName);
    EXPECT_EQ(ModMain().AccountHeader.gAccountHolder, "J. Doe");

    typeText(u.txtAcctNum, "12-345");
    // No Tab here: Alt+C runs Continue straight from the box, and the number just typed must still
    // reach the record.
    pressKey(u.txtAcctNum, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ModMain().AccountHeader.gAccountNumber, "12-345");
    EXPECT_EQ(ModMain().AccountHeader.gAccountType, "Savings");
    EXPECT_FALSE(frmStatementUseandSelect().isVisible());  // Continue ran
}

TEST_F(StatementSelection, DayBoxesTakeThreeFilteredCharactersAndSelectOnEntry) {
    auto& u = openFromMainMenu();
    showAndActivate(frmStatementUseandSelect());
    setOptionValue(u.optICNone, true);
    setOptionValue(u.optFormulaYes, true);
    // The detour through None and back gives the interval box its fresh 1, which the next lines
    // expect to find selected.
    setOptionValue(u.optICDays, true);
    u.txtDCompounding->setFocus();
    EXPECT_EQ(u.txtDCompounding->selectedText(), "1");
    // The selected 1 is replaced by the first key. Then a is dropped, 2 and the point are taken,
    // and with "12." the box is full, so the remaining keys do nothing.
    typeText(u.txtDCompounding, "1a2.3.4");
    EXPECT_EQ(u.txtDCompounding->text(), "12.");

    setOptionValue(u.optICNone, true);
    setOptionValue(u.optFormulaYes, true);
    u.txtDCPeriod->setFocus();
    // The second minus and the x are dropped, which leaves -36; the 4 and the 5 come after the
    // third character.
    typeText(u.txtDCPeriod, "-3-6x45");
    EXPECT_EQ(u.txtDCPeriod->text(), "-36");
    // QLineEdit's own maxLength would also cut text set by code, so the limit has to act on typed
    // keys.
    u.txtDCPeriod->setText("364.5");  // code writes past the limit
    EXPECT_EQ(u.txtDCPeriod->text(), "364.5");
}

TEST_F(StatementSelection, TheUnusedCompoundingOptionsCannotBeSelected) {
    auto& u = openFromMainMenu();
    showAndActivate(frmStatementUseandSelect());
    EXPECT_TRUE(u.optICCont->isHidden());
    EXPECT_TRUE(u.optICOther->isHidden());
    EXPECT_EQ(u.optICCont->text(), "Continuous");
    EXPECT_EQ(u.optICOther->text(), "Other");
    u.optICDays->setFocus();
    pressKey(u.optICDays, Qt::Key_Left);
    // Shows that the arrow keys do change the selection in this group. Without that the loop below
    // would pass even if no key had any effect.
    ASSERT_TRUE(u.optICNone->isChecked());  // the arrow keys move inside the group
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Right}) {
        pressKey(u.optICDays, key);
        EXPECT_FALSE(u.optICCont->isChecked());
        EXPECT_FALSE(u.optICOther->isChecked());
        EXPECT_TRUE(u.optICNone->isChecked() || u.optICDays->isChecked());
    }
}

TEST_F(StatementSelection, HelpExitAndTheCloseBox) {
    auto& u = openFromMainMenu();
    showAndActivate(frmStatementUseandSelect());
    pressKey(u.txtName, Qt::Key_F1);
    // An ASSERT, because front() on an empty list is undefined. The viewers are closed after each
    // check so that the next count of 1 means a newly opened one.
    ASSERT_EQ(HelpService::openViewers().size(), 1);
    EXPECT_EQ(HelpService::openViewers().front()->contextNumber(), 8);
    HelpService::closeAll();
    u.mnuHelpTopics->trigger();
    ASSERT_EQ(HelpService::openViewers().size(), 1);
    EXPECT_EQ(HelpService::openViewers().front()->contextNumber(), 8);
    HelpService::closeAll();

    ModMain().AccountHeader.gInstitutionName = "First Bank";
    u.mnuExit->trigger();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "");

    // The program has just been ended in this test, so the close box gets a new start and its own
    // count from 0.
    restart();
    openFromMainMenu();
    ModMain().SessionState.gEndOnClose = true;  // as from the title screen's Continue on
    frmStatementUseandSelect().window()->close();
    EXPECT_EQ(ended, 1);
}

TEST_F(StatementSelection, TheStatementProceduresReadTheHiddenWindowsLiveOptions) {
    auto& u = openFromMainMenu();
    u.txtDCompounding->setText("7");
    pressButton(u.cmdNext);
    ASSERT_FALSE(frmStatementUseandSelect().isVisible());
    // Taken once and read again after later changes: the answers must follow the controls and not
    // be a copy made when Continue was pressed.
    const StatementSelectionBoxes& boxes = statementSelectionBoxes();
    EXPECT_EQ(boxes.txtDCompounding(), "7");
    EXPECT_FALSE(boxes.optFormulaYes());
    EXPECT_TRUE(boxes.optDY365());
    EXPECT_FALSE(boxes.opt229yes());

    // As the later windows' New Account buttons write into it while it is hidden.
    setOptionValue(u.optICNone, true);
    setOptionValue(u.optFormulaYes, true);
    u.txtDCPeriod->setText("91");
    setOptionValue(u.optDY366, true);
    // The 7 is gone because choosing None empties the interval box, also while the window is
    // hidden.
    EXPECT_EQ(boxes.txtDCompounding(), "");
    EXPECT_TRUE(boxes.optFormulaYes());
    EXPECT_EQ(boxes.txtDCPeriod(), "91");
    EXPECT_TRUE(boxes.optDY366());
    EXPECT_FALSE(boxes.optDY365());
    // Nothing here sets February 29. It was No above and turned to Yes when 366 days was chosen.
    EXPECT_TRUE(boxes.opt229yes());
}

TEST_F(StatementSelection, FocusOrderRunsFromTheHeaderThroughTheFormulaToTheButtons) {
    openFromMainMenu();
    const std::vector<std::string> expected = {
        "txtName",      "txtDepositInst", "txtDepositorName", "txtAcctNum",      // the header
        "optICNone",    "optICDays",                                             // compounding
        "optFormulaYes", "optFormulaNo",  "txtDCPeriod",      "txtDCompounding",  // formula, then interval
        "optDY365",     "optDY366",       "opt229yes",        "opt229no",
        "optRegNoDisc", "optStepRate",    "optTierA",         "optTierB",
        "cmdNext",      "cmdNewAcct",     "cmdExit"};
    std::vector<std::string> chain;
    QWidget* start = ui().txtName;
    QWidget* w = start;
    // The focus chain is a ring that also holds labels, frames and hidden controls, so names
    // outside the list are skipped. The formula controls are hidden here but keep their places.
    // The walk starts at txtName, the first expected name.
    do {
        const std::string name = w->objectName().toStdString();
        if (std::find(expected.begin(), expected.end(), name) != expected.end()) chain.push_back(name);
        w = w->nextInFocusChain();
    } while (w && w != start);
    EXPECT_EQ(chain, expected);
}

// Linux fonts are wider than the layout's: every caption must still show whole.
TEST_F(StatementSelection, EveryCaptionFitsItsControlInBothLayouts) {
    openFromMainMenu();
    showAndActivate(frmStatementUseandSelect());
    // Days hides the formula group and None shows it, which gives the two layouts to measure.
    for (const char* compounding : {"optICDays", "optICNone"}) {
        SCOPED_TRACE(compounding);
        setOptionValue(option(compounding), true);
        QWidget* client = frmStatementUseandSelect().client();
        for (QWidget* w : client->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(client)) continue;
            SCOPED_TRACE(w->objectName().toStdString());
            // geometry() is given in the parent's coordinates, so it is compared with the parent's
            // rect(), which starts at 0,0.
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
            if (auto* label = qobject_cast<QLabel*>(w)) {
                // A wrapping label is measured by the height its text needs at the present width,
                // a single line by its text width without outer spaces.
                if (label->wordWrap())
                    EXPECT_LE(label->heightForWidth(label->width()), label->height());
                else
                    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text().trimmed()), label->width());
            } else if (qobject_cast<QRadioButton*>(w) || qobject_cast<QPushButton*>(w)) {
                // The size hint counts the radio mark or the button's margins too, which the text
                // width alone would miss.
                EXPECT_LE(w->sizeHint().width(), w->width());
            }
        }
    }
}

}  // namespace
