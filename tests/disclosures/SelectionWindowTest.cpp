// Drives the disclosure selection window as the examiner reaches it, from the main menu.
#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frmAbout.h"
#include "app/frmMain.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctRegularStepped.h"
#include "platform/ControlEvents.h"
#include "platform/Form.h"
#include "platform/HelpService.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"
#include "shared/FormExit.h"
#include "shared/core/MessageService.h"
#include "shared/core/ModMain.h"
#include "tests/support/RecordingMessageService.h"
#include "tests/support/WindowTest.h"
#include "tests/support/qt_window_helpers.h"

namespace {

// Controls are looked up by name so that the case tables can hold plain strings. The tests that
// loop over cases call restart() first in each pass and fetch the window's controls again
// afterwards, so no pass relies on references or stored options from the one before.
class SelectionWindow : public WindowTest {
protected:
    // As the examiner gets there: the main menu's Disclosures button.
    static frmAcctAdvertAPYControls& openFromMainMenu() {
        frmMain().show();
        pressButton(frmMain().ui().cmdAcctAdv);
        return frmAcctAdvertAPY().ui();
    }
    static QWidget* named(const char* name) { return childNamed<QWidget>(frmAcctAdvertAPY().window(), name); }
    static QRadioButton* option(const char* name) {
        return childNamed<QRadioButton>(frmAcctAdvertAPY().window(), name);
    }
    static int topOf(const char* name) { return named(name)->y(); }
    // Uses isHidden and not isVisible: a control that was not hidden itself counts as shown even
    // when a parent of it is not on the screen.
    static bool shown(const char* name) { return !named(name)->isHidden(); }
    // Searches the forms already loaded, so asking about a window does not touch its form object.
    // A window that is not loaded counts as not shown.
    static bool windowShown(const char* formName) {
        for (Form* form : loadedForms())
            if (form->name() == formName) return form->isVisible();
        return false;
    }


    // The count is asserted first because element 0 is read next. A failure there leaves this
    // helper but not the test. The style is compared as a whole, so an Exclamation flag that is
    // missing or added also fails.
    static void expectOnlyMessage(const std::string& prompt, int style) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, prompt);
        EXPECT_EQ(messages()[0].style, style);
        EXPECT_EQ(messages()[0].title, "Key Entry Error");
    }
};

// Twips of the layout tables, as pixels.
int px(double twips) { return twipsToPixels(twips); }

// The account header is filled before the window opens, as the window copies it into its boxes on
// the way up. The rest are the choices a fresh start must show: daily compounding with an interval
// of 1, 365 days, no February 29, no required withdrawals and account type code 1.
TEST_F(SelectionWindow, MainMenuOpensItWithDaysRegularAndTheHeader) {
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    ModMain().AccountHeader.gAccountType = "Savings";
    ModMain().AccountHeader.gAccountHolder = "J. Doe";
    auto& u = openFromMainMenu();

    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
    // The main menu has to be unloaded here, which is more than being hidden.
    EXPECT_FALSE(frmMain().isLoaded());
    EXPECT_EQ(frmAcctAdvertAPY().caption(), "Account Disclosures & Advertising APY - Selection & User Information");
    EXPECT_EQ(u.Label1->text(), "  Disclosures and Advertisements  ");
    EXPECT_EQ(u.txtName->text(), "First Bank");
    EXPECT_EQ(u.txtDepositInst->text(), "Savings");
    EXPECT_EQ(u.txtDepositorName->text(), "J. Doe");

    EXPECT_TRUE(u.optICDays->isChecked());
    EXPECT_EQ(u.txtDailyCompounding->text(), "1");
    EXPECT_TRUE(u.optDY365->isChecked());
    EXPECT_TRUE(u.optLYNo->isChecked());
    EXPECT_TRUE(u.optRINotReq->isChecked());
    EXPECT_TRUE(u.optRegNoDisc->isChecked());
    EXPECT_EQ(ModMain().AccountOptions.gAcctTypeCode, 1);
    EXPECT_EQ(ModMain().SessionState.gWing, 0);
    EXPECT_TRUE(ModMain().SessionState.gEndOnClose);
}

// One compounding choice and the layout it must produce. The tops are in twips and are converted
// to pixels before the comparison. comingFrom has to differ from compounding, or selecting the
// latter would run no handler. When intervalCaption is null, notes is not read.
struct LayoutCase {
    const char* compounding;
    const char* comingFrom;
    const char* intervalCaption;  // nullptr: the interval row is hidden
    const char* notes;
    std::vector<std::pair<const char*, double>> shownAtTop;
    std::vector<const char*> hidden;
    bool dayWithdrawalsEnabled;
};

// Rows close up when others vanish. For Years the days-in-year, leap-year and withdrawal rows are
// hidden, so the account type label moves up from 5800 to 4515 twips, while the interval row moves
// down from 3100 to 3350.
TEST_F(SelectionWindow, EachCompoundingLaysOutItsRows) {
    const LayoutCase cases[] = {
        {"optICDays",
         "optICMonths",
         "Number Of Days Between Compounding       :",
         "( e.g., 1 = Daily Compounding )",
         {{"lblDailyCompounding", 3100}, {"txtDailyCompounding", 3100}, {"Label6", 3100}, {"lblCompoundingNotes", 3350},
          {"lblDaysInYear", 3650}, {"fraDaysInYear", 3475}, {"Label7", 3650}, {"lblLeapYear", 4200},
          {"fraLeapYear", 4050}, {"Label8", 4200}, {"lblRIWithdrawal", 4750}, {"fraRIWithdrawal", 4600},
          {"Label9", 4750}, {"lblAcctType", 5800}, {"fraAcctType", 5150}, {"Label10", 5800}},
         {},
         true},
        {"optICMonths",
         "optICDays",
         "Number Of Months Between Compounding   :",
         "( e.g., 1 = Monthly   3 = Quarterly   6 = Semi-Annually )",
         {{"lblDailyCompounding", 3100}, {"txtDailyCompounding", 3100}, {"Label6", 3100}, {"lblCompoundingNotes", 3350},
          {"lblDaysInYear", 3650}, {"fraDaysInYear", 3475}, {"lblLeapYear", 4200}, {"fraLeapYear", 4050},
          {"lblRIWithdrawal", 4750}, {"fraRIWithdrawal", 4600}, {"lblAcctType", 5800}, {"fraAcctType", 5150},
          {"Label10", 5800}},
         {},
         false},
        {"optICYears",
         "optICDays",
         "Number Of Years Between Compounding      :",
         "( e.g.,  1 = 365 Days )",
         {{"lblDailyCompounding", 3350}, {"txtDailyCompounding", 3350}, {"Label6", 3390}, {"lblCompoundingNotes", 3650},
          {"lblAcctType", 4515}, {"fraAcctType", 3930}, {"Label10", 4515}},
         {"lblDaysInYear", "fraDaysInYear", "Label7", "lblLeapYear", "fraLeapYear", "Label8", "lblRIWithdrawal",
          "fraRIWithdrawal", "Label9"},
         true},
        {"optICNone",
         "optICDays",
         nullptr,
         nullptr,
         {{"Label6", 3285}, {"lblDaysInYear", 3285}, {"fraDaysInYear", 3165}, {"Label7", 4000}, {"lblLeapYear", 4000},
          {"fraLeapYear", 3850}, {"lblAcctType", 5115}, {"fraAcctType", 4530}, {"Label10", 5115}},
         {"lblDailyCompounding", "txtDailyCompounding", "lblCompoundingNotes", "Label8", "lblRIWithdrawal",
          "fraRIWithdrawal", "Label9"},
         true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.compounding);
        restart();
        auto& u = openFromMainMenu();
        // The window opens on Days, so the optICDays case must go to Months first to have a change
        // to react to. For the other cases this line leaves Days selected.
        setOptionValue(option(c.comingFrom), true);
        setOptionValue(u.optDY366, true);  // every layout forces 365 days
        setOptionValue(option(c.compounding), true);

        for (const auto& [name, top] : c.shownAtTop) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(shown(name));
            EXPECT_EQ(topOf(name), px(top));
        }
        for (const char* name : c.hidden) EXPECT_FALSE(shown(name)) << name;
        // Without compounding the caption, box and notes are hidden, so their text is left
        // unchecked.
        if (c.intervalCaption) {
            EXPECT_EQ(u.lblDailyCompounding->text(), c.intervalCaption);
            EXPECT_EQ(u.lblCompoundingNotes->text(), c.notes);
            EXPECT_EQ(u.txtDailyCompounding->text(), "1");
        }
        EXPECT_TRUE(u.optDY365->isChecked());
        EXPECT_FALSE(u.optDY366->isChecked());
        EXPECT_TRUE(u.optLYNo->isChecked());
        EXPECT_TRUE(u.optRINotReq->isChecked());
        // Months is the one compounding that rules out withdrawals counted in days. Withdrawals
        // counted in months stay enabled under all four, even where their row is hidden.
        EXPECT_EQ(u.OptRIDays->isEnabled(), c.dayWithdrawalsEnabled);
        EXPECT_TRUE(u.optRIMonths->isEnabled());
    }
}

TEST_F(SelectionWindow, NoCompoundingMovesTheLeapYearLabelAndEmptyIntervalStoresZero) {
    auto& u = frmAcctAdvertAPY().ui();  // first opening without the main menu: the box starts empty
    frmAcctAdvertAPY().show();
    setOptionValue(u.optICNone, true);
    // With a tiered account Continue hides this window and keeps it loaded, so the interval box
    // can still be read at the end. A regular account would unload it.
    setOptionValue(u.optTierA, true);
    EXPECT_EQ(u.lblLeapYear->x(), px(680));
    EXPECT_EQ(u.fraLeapYear->x(), px(5320));

    pressButton(u.cmdNext);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(ModMain().AccountOptions.gCompNone);
    // The empty box counts as zero, and Continue writes that zero back into the box.
    EXPECT_EQ(ModMain().AccountOptions.gCompPeriodLen, 0);
    EXPECT_EQ(u.txtDailyCompounding->text(), "0");
}

// Follows one window through a chain of choices, so the order of the steps counts. A withdrawal
// choice survives a change of compounding while the new layout still offers it. It falls back to
// optRINotReq when Months disables withdrawals by days, and again when Years hides the whole row.
TEST_F(SelectionWindow, WithdrawalChoicesFollowTheCompounding) {
    auto& u = openFromMainMenu();
    setOptionValue(u.optICMonths, true);
    setOptionValue(u.optRIMonths, true);
    setOptionValue(u.optICDays, true);  // a withdrawal choice still selected is kept
    EXPECT_TRUE(u.optRIMonths->isChecked());
    EXPECT_TRUE(u.OptRIDays->isEnabled());

    setOptionValue(u.OptRIDays, true);
    setOptionValue(u.optICMonths, true);
    EXPECT_TRUE(u.optRINotReq->isChecked());
    EXPECT_FALSE(u.OptRIDays->isEnabled());

    setOptionValue(u.optRIMonths, true);
    setOptionValue(u.optICYears, true);
    EXPECT_TRUE(u.optRINotReq->isChecked());
    EXPECT_FALSE(u.optRIMonths->isChecked());
}

// Each days-in-year choice brings its own answer to the February 29 question, Yes for 366 and No
// for 365, and the row stays visible for both.
TEST_F(SelectionWindow, DaysInYearAndFebruary29) {
    auto& u = openFromMainMenu();
    setOptionValue(u.optDY366, true);
    EXPECT_TRUE(shown("lblLeapYear"));
    EXPECT_TRUE(shown("fraLeapYear"));
    EXPECT_TRUE(u.optLYYes->isChecked());

    setOptionValue(u.optDY365, true);
    EXPECT_TRUE(u.optLYNo->isChecked());
    EXPECT_TRUE(shown("fraLeapYear"));
}

// A null message means that Continue must accept the pair without saying anything. countStored is
// both the stored answer and the one the window shows afterwards.
struct ContinueDaysCase {
    bool days366;
    bool countFeb29;
    const char* message;
    double daysInYear;
    bool countStored;
};

// In the first case 366 days is paired with No: Continue shows the message, stores 366.0 and True,
// and moves the window's own answer to Yes. With 365 days either answer is stored as it stands.
TEST_F(SelectionWindow, ContinueStoresTheDaysInYearAndForcesFebruary29For366) {
    const ContinueDaysCase cases[] = {
        {true, false, "Count 2/29 will be changed to Yes, No is not allowed for 366 days.", 366.0, true},
        {true, true, nullptr, 366.0, true},
        {false, false, nullptr, 365.0, false},
        {false, true, nullptr, 365.0, true},  // 365 days with Yes chosen afterwards is stored as chosen
    };
    for (const ContinueDaysCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.days366 << c.countFeb29);
        restart();
        auto& u = openFromMainMenu();
        // Method A keeps the window loaded after Continue, which the last check of the pass needs
        // to read optLYYes.
        setOptionValue(u.optTierA, true);
        setOptionValue(c.days366 ? u.optDY366 : u.optDY365, true);
        // Has to follow the days-in-year choice, whose handler sets the February 29 answer and
        // would overwrite this one.
        setOptionValue(c.countFeb29 ? u.optLYYes : u.optLYNo, true);
        pressButton(u.cmdNext);

        if (c.message)
            expectOnlyMessage(c.message, Msg::OkOnly);
        else
            EXPECT_TRUE(messages().empty());
        EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, c.daysInYear);
        EXPECT_EQ(ModMain().AccountOptions.gCountFeb29, c.countStored);
        EXPECT_EQ(ModMain().AccountOptions.gDays366, c.days366);
        EXPECT_EQ(u.optLYYes->isChecked(), c.countStored);
    }
}

TEST_F(SelectionWindow, MonthsCompoundingWithMonthWithdrawalsIsRefusedForMethodBOnly) {
    const char* const accountTypes[] = {"optTierB", "optTierA", "optStepRate"};
    for (const char* type : accountTypes) {
        SCOPED_TRACE(type);
        restart();
        auto& u = openFromMainMenu();
        setOptionValue(u.optICMonths, true);
        setOptionValue(u.optRIMonths, true);
        setOptionValue(option(type), true);
        // Read before Continue because choosing the account type already sets the code. Continue
        // then copies it to gAcctTypeLoaded, which the refused case compares with this value.
        const int16_t code = ModMain().AccountOptions.gAcctTypeCode;
        pressButton(u.cmdNext);

        // The std::string makes this a comparison of text; two char pointers would be compared by
        // address.
        const bool methodB = std::string(type) == "optTierB";
        if (methodB) {
            expectOnlyMessage("Months/Months is not in production yet", Msg::Exclamation | Msg::OkOnly);
            EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
            EXPECT_TRUE(ModMain().AccountOptions.gCompMonths);  // the steps before the refusal stay done
            EXPECT_EQ(ModMain().AccountOptions.gAcctTypeLoaded, code);
            // The period arrays have already been given their upper bound of 10 when the refusal
            // comes, and they keep it.
            EXPECT_EQ(ModMain().PeriodEntries.gPerBalance.upperBound(), 10);
        } else {
            EXPECT_TRUE(messages().empty());
            EXPECT_FALSE(frmAcctAdvertAPY().isVisible());
        }
    }
}

// A half goes to the even neighbour, so 2.5 is stored as 2 and 3.5 as 4, while the box keeps what
// was typed. Empty text and a lone minus sign count as zero, and for these the box is rewritten to
// "0".
TEST_F(SelectionWindow, IntervalIsStoredRoundedHalfToEven) {
    const struct {
        const char* typed;
        int16_t stored;
        const char* boxAfter;
    } cases[] = {{"2.5", 2, "2.5"}, {"3.5", 4, "3.5"}, {"", 0, "0"}, {"7", 7, "7"}, {"-", 0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        restart();
        auto& u = openFromMainMenu();
        setOptionValue(u.optTierA, true);
        // setText puts the text in directly, without the key presses that the box filters.
        u.txtDailyCompounding->setText(c.typed);
        pressButton(u.cmdNext);
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(ModMain().AccountOptions.gCompPeriodLen, c.stored);
        EXPECT_EQ(u.txtDailyCompounding->text(), c.boxAfter);
    }
}

struct IntervalCase {
    const char* compounding;
    const char* withdrawals;
    const char* interval;
    const char* refusal;  // nullptr: accepted
};

// The rounded interval decides. -.6 becomes -1 and is refused, while -.4 becomes 0 and passes. In
// months without required withdrawals 5 and 12 are refused, but 6.4 passes as 6. The same 5 is
// accepted with withdrawals by months, or when it counts days.
TEST_F(SelectionWindow, RefusesIntervalsTheFormulasCannotUseBeforeChangingAnything) {
    const IntervalCase cases[] = {
        {"optICDays", "optRINotReq", "-1", "Please enter a valid number of days between compounding."},
        {"optICYears", "optRINotReq", "-2", "Please enter a valid number of years between compounding."},
        {"optICMonths", "optRINotReq", "-.6", "Please enter a valid number of months between compounding."},
        {"optICMonths", "optRINotReq", "5", "Please enter a valid number of months between compounding."},
        {"optICMonths", "optRINotReq", "12", "Please enter a valid number of months between compounding."},
        {"optICMonths", "optRINotReq", "6.4", nullptr},
        {"optICMonths", "optRINotReq", "0", nullptr},
        {"optICMonths", "optRIMonths", "5", nullptr},
        {"optICDays", "optRINotReq", "-.4", nullptr},
        {"optICDays", "optRINotReq", "5", nullptr},
    };
    for (const IntervalCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.compounding << " " << c.withdrawals << " " << c.interval);
        restart();
        auto& u = openFromMainMenu();
        // The focus is checked after a refusal, and Qt reports a focus widget only while one of
        // the program's windows is active.
        showAndActivate(frmAcctAdvertAPY());
        setOptionValue(option(c.compounding), true);
        // Comes after the compounding, because choosing a compounding can reset the withdrawals to
        // optRINotReq.
        setOptionValue(option(c.withdrawals), true);
        setOptionValue(u.optTierA, true);
        u.txtDailyCompounding->setText(c.interval);
        // Puts the focus away from the interval box, so finding it there later proves that the
        // refusal moved it.
        u.cmdNext->setFocus();
        // A marker: a Continue that goes through sets the index to 0, so a 3 left standing shows
        // that the refusal came before that step.
        ModMain().EntryCursor.gEntryIndex = 3;
        pressButton(u.cmdNext);

        if (c.refusal) {
            expectOnlyMessage(c.refusal, Msg::Exclamation | Msg::OkOnly);
            EXPECT_EQ(QApplication::focusWidget(), u.txtDailyCompounding);
            // The whole refused text is selected, so that the next key typed replaces it.
            EXPECT_EQ(u.txtDailyCompounding->selectedText(), c.interval);
            EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 3);
            EXPECT_FALSE(ModMain().AccountOptions.gAcctTierA);
            EXPECT_EQ(ModMain().AccountOptions.gCompPeriodLen, 0);
            // The array not even being allocated shows that the refusal came before the period
            // arrays were set up, unlike the Months/Months refusal, which comes after.
            EXPECT_FALSE(ModMain().PeriodEntries.gPerBalance.allocated());
            EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
        } else {
            EXPECT_TRUE(messages().empty());
            EXPECT_TRUE(ModMain().AccountOptions.gAcctTierA);
        }
    }
}

TEST_F(SelectionWindow, ContinueWithoutAccountTypeAsksForOne) {
    auto& u = openFromMainMenu();
    // The window opens with this type selected, so it has to be cleared to leave the group without
    // a choice.
    setOptionValue(u.optRegNoDisc, false);
    ModMain().EntryCursor.gEntryIndex = 2;
    pressButton(u.cmdNext);
    expectOnlyMessage("Please select an Account Type.", Msg::OkOnly);
    // The index keeps its marker value 2 and no compounding flag is set, so the question is asked
    // before anything is stored.
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 2);
    EXPECT_FALSE(ModMain().AccountOptions.gCompDays);
    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
}

// The account type decides which window follows. The regular and stepped types open
// frmAcctRegularStepped and unload the selection window; both tiered methods open frmAcctTieredAB
// and only hide it.
TEST_F(SelectionWindow, ContinueStoresTheOptionsAndOpensTheNextWindow) {
    const struct {
        const char* type;
        bool tiered;
    } cases[] = {{"optRegNoDisc", false}, {"optStepRate", false}, {"optTierA", true}, {"optTierB", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        restart();
        auto& u = openFromMainMenu();
        setOptionValue(u.OptRIDays, true);
        setOptionValue(option(c.type), true);
        pressButton(u.cmdNext);

        const AccountOptionsRecord& o = ModMain().AccountOptions;
        EXPECT_TRUE(o.gCompDays);
        EXPECT_FALSE(o.gCompNone || o.gCompMonths || o.gCompYears);
        EXPECT_TRUE(o.gReqWdDays);
        EXPECT_FALSE(o.gReqWdNone || o.gReqWdMonths);
        EXPECT_EQ(o.gCompPeriodLen, 1);
        EXPECT_TRUE(o.gDays365);
        // The flags add up as 0 or 1, so a sum of 1 means exactly one account type is stored,
        // whichever it is.
        EXPECT_EQ(o.gAcctRegular + o.gAcctStepped + o.gAcctTierA + o.gAcctTierB, 1);
        // Remembers which type the period arrays now belong to. A later Continue compares against
        // it to decide whether to refill the entry or start afresh.
        EXPECT_EQ(o.gAcctTypeLoaded, o.gAcctTypeCode);
        EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
        EXPECT_EQ(windowShown("frmAcctTieredAB"), c.tiered);
        EXPECT_EQ(frmAcctRegularStepped().isVisible(), !c.tiered);
        EXPECT_EQ(frmAcctAdvertAPY().isLoaded(), c.tiered);  // hidden with its fields for the tier schedule's Back
        EXPECT_FALSE(frmAcctAdvertAPY().isVisible());
    }
}

// Leaves the shared state as if one period had been entered and saved for an account that is not
// Method B. The arrays must be dimensioned before their elements are set, and the first entry is
// at index 1.
void storeFirstEntry() {
    ModMainState& s = ModMain();
    s.AccountOptions.gAcctTierB = false;
    s.TierSchedule.gTierCountSel = 0;
    PeriodEntriesRecord& p = s.PeriodEntries;
    for (auto* a : {&p.gPerBeginMonth, &p.gPerBeginYear}) a->redim(10);
    for (auto* a : {&p.gPerBalance, &p.gPerRate, &p.gPerDiscAPY, &p.gPerTerm, &p.gPerWdInterval, &p.gPerWdPeriods,
                    &p.gPerStartVal, &p.gPerEndVal})
        a->redim(10);
    // Dimensioned by itself because it holds text such as "1/365", while a braced list in the
    // loops above must hold pointers of a single type.
    p.gPerDRF.redim(10);
    p.gPerBeginMonth[1] = 3;
    p.gPerBeginYear[1] = 2008;
    p.gPerDiscAPY[1] = 5.25;
    p.gPerBalance[1] = 1000;
    p.gPerRate[1] = 5;
    p.gPerDRF[1] = "1/365";
    p.gPerTerm[1] = 0;
    p.gPerWdPeriods[1] = 4;
    p.gPerWdInterval[1] = 3;
    s.EntryCursor.gPeriodSaved = true;
}

// Stored numbers come back formatted: month 3 as "03", balance 1000 as "1000.00", and a term of 0
// as an empty box.
TEST_F(SelectionWindow, ContinueRefillsTheDataEntryWindowFromTheStoredFirstEntryOfTheSameType) {
    storeFirstEntry();
    // Equals the code of the regular type that is selected on opening, so Continue finds the type
    // unchanged and keeps the stored entry.
    ModMain().AccountOptions.gAcctTypeLoaded = 1;
    auto& u = openFromMainMenu();
    setOptionValue(u.optICMonths, true);  // the begin month and year are kept only for month compounding
    setOptionValue(u.optRIMonths, true);
    // Touching the entry window loads it ahead of Continue. The date typed here has no stored
    // counterpart and must give way to the empty mask.
    frmAcctRegularStepped().ui().tStartDate->setText("01-02-2008");
    pressButton(u.cmdNext);

    auto& e = frmAcctRegularStepped().ui();
    EXPECT_TRUE(frmAcctRegularStepped().isVisible());
    EXPECT_EQ(e.txtBeginMonth->text(), "03");
    EXPECT_EQ(e.txtBeginYear->text(), "2008");
    EXPECT_EQ(e.txtDiscAPY->text(), "5.25");
    EXPECT_EQ(e.txtBal->text(), "1000.00");
    EXPECT_EQ(e.txtIntRateA->text(), "5");
    EXPECT_EQ(e.txtDailyRateFactor->text(), "1/365");
    EXPECT_EQ(e.txtTerm->text(), "");
    EXPECT_EQ(e.tStartDate->text(), MaskedDateBox::kEmptyText);
    EXPECT_EQ(e.tEndDate->text(), MaskedDateBox::kEmptyText);
    EXPECT_EQ(e.txtWdrwlPeriods->text(), "4");
    EXPECT_EQ(e.txtBtwnReqIntWdrwl->text(), "3");
    // Refilling only reads the stored entry, so the balance is still there afterwards.
    EXPECT_EQ(ModMain().PeriodEntries.gPerBalance[1], 1000);
}

TEST_F(SelectionWindow, ContinueWithAnotherAccountTypeStartsTheStoredEntriesAfresh) {
    storeFirstEntry();
    // The window opens on type 1, so a stored 2 makes Continue treat the entries as another
    // account's: the arrays are dimensioned anew and entry 1 reads 0 or empty text.
    ModMain().AccountOptions.gAcctTypeLoaded = 2;
    auto& u = openFromMainMenu();
    frmAcctRegularStepped().ui().txtBal->setText("250.00");
    pressButton(u.cmdNext);

    EXPECT_EQ(ModMain().AccountOptions.gAcctTypeLoaded, 1);
    EXPECT_EQ(ModMain().PeriodEntries.gPerBalance.upperBound(), 10);
    EXPECT_EQ(ModMain().PeriodEntries.gPerBalance[1], 0);
    EXPECT_EQ(ModMain().PeriodEntries.gPerDRF[1], "");
    EXPECT_EQ(frmAcctRegularStepped().ui().txtBal->text(), "");  // the window was closed and opened anew
}

// The button and the menu item must do the same. State is dirtied first, then checked for what
// goes and what stays: the institution and the options selected in the window stay, while the
// other header fields, the interval, the counters and most of the tier schedule are cleared.
TEST_F(SelectionWindow, NewAccountKeepsTheInstitutionAndTheOptionsAndStartsAFreshAccount) {
    const char* const commands[] = {"cmdNewAcct", "mnuNewAccount"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        restart();
        ModMainState& s = ModMain();
        auto& u = openFromMainMenu();
        showAndActivate(frmAcctAdvertAPY());
        u.txtName->setText("First Bank");
        u.txtDepositInst->setText("Savings");
        u.txtDepositorName->setText("J. Doe");
        setOptionValue(u.optICMonths, true);
        setOptionValue(u.optRIMonths, true);
        setOptionValue(u.optStepRate, true);
        setOptionValue(u.optLYYes, true);
        // Moves the focus off the first box, so that finding it in txtName at the end shows the
        // command put it there.
        u.cmdNext->setFocus();
        s.EntryCursor.gPeriodsDone = 3;
        s.EntryCursor.gPeriodSaved = true;
        s.EntryCursor.gRowCount = 2;
        s.EntryCursor.gCurTier = 4;
        s.TierSchedule.gTierTableSaved = true;
        s.TierSchedule.gTierRate[10] = 4;
        s.TierSchedule.gTierNotExceed[9] = 900;
        s.TierSchedule.gTierAbove[2] = 100;
        s.TierSchedule.gTierAmount[1] = 100;
        // Loaded so that its being unloaded by the command can be seen.
        frmAcctRegularStepped().load();

        if (std::string(command) == "cmdNewAcct")
            pressButton(u.cmdNewAcct);
        else
            u.mnuNewAccount->trigger();

        EXPECT_EQ(u.txtName->text(), "First Bank");
        EXPECT_EQ(u.txtDepositInst->text(), "");
        EXPECT_EQ(u.txtDepositorName->text(), "");
        EXPECT_EQ(s.AccountHeader.gInstitutionName, "First Bank");
        EXPECT_EQ(s.AccountHeader.gAccountType, "");
        EXPECT_EQ(s.AccountHeader.gAccountHolder, "");
        EXPECT_EQ(u.txtDailyCompounding->text(), "");
        EXPECT_TRUE(u.optDY365->isChecked());
        EXPECT_TRUE(u.optICMonths->isChecked());
        EXPECT_TRUE(u.optRIMonths->isChecked());
        EXPECT_TRUE(u.optStepRate->isChecked());
        EXPECT_EQ(s.EntryCursor.gPeriodsDone, 0);
        EXPECT_FALSE(s.EntryCursor.gPeriodSaved);
        EXPECT_EQ(s.EntryCursor.gRowCount, 0);
        EXPECT_EQ(s.EntryCursor.gCurTier, 0);
        EXPECT_FALSE(s.TierSchedule.gTierTableSaved);
        EXPECT_EQ(s.TierSchedule.gTierRate[10], 0);
        EXPECT_EQ(s.TierSchedule.gTierNotExceed[9], 0);
        EXPECT_EQ(s.TierSchedule.gTierAbove[2], 0);
        // Not among the tier arrays that the command clears, so the 100 set above is still there.
        EXPECT_EQ(s.TierSchedule.gTierAmount[1], 100);
        // The stored options go back to type 1 and no compounding although the window still shows
        // optStepRate and optICMonths. The two agree again once Continue stores the window's
        // choices.
        EXPECT_EQ(s.AccountOptions.gAcctTypeLoaded, 1);
        EXPECT_TRUE(s.AccountOptions.gCompNone);
        EXPECT_FALSE(frmAcctRegularStepped().isLoaded());
        EXPECT_EQ(QApplication::focusWidget(), u.txtName);
    }
}

// 365 is selected from the opening on, so when New Account selects it again the handler that would
// set the answer to No does not run.
TEST_F(SelectionWindow, NewAccountWith365AlreadyChosenKeepsTheFebruary29Answer) {
    auto& u = openFromMainMenu();
    setOptionValue(u.optLYYes, true);
    pressButton(u.cmdNewAcct);
    // Selecting the option already selected runs no handler.
    EXPECT_TRUE(u.optLYYes->isChecked());
}

TEST_F(SelectionWindow, MainMenuClearsTheHeaderAndTheAbandonedAccountAndClosesTheWing) {
    const char* const commands[] = {"cmdExit", "mnuMain"};
    for (const char* command : commands) {
        SCOPED_TRACE(command);
        restart();
        ModMainState& s = ModMain();
        auto& u = openFromMainMenu();
        u.txtName->setText("First Bank");
        s.AccountHeader.gInstitutionName = "First Bank";
        s.AccountHeader.gAccountType = "Savings";
        s.EntryCursor.gPeriodSaved = true;
        s.EntryCursor.gPeriodsDone = 2;
        frmAcctRegularStepped().load();
        // Compared as a difference, since leaving by the main menu unloads this window and must
        // not count as ending the program, even though gEndOnClose is set.
        const int endsBefore = ended;

        if (std::string(command) == "cmdExit")
            pressButton(u.cmdExit);
        else
            u.mnuMain->trigger();

        EXPECT_TRUE(frmMain().isVisible());
        EXPECT_FALSE(frmAcctAdvertAPY().isLoaded());
        EXPECT_FALSE(frmAcctRegularStepped().isLoaded());
        EXPECT_EQ(s.AccountHeader.gInstitutionName, "");
        EXPECT_EQ(s.AccountHeader.gAccountType, "");
        EXPECT_FALSE(s.EntryCursor.gPeriodSaved);
        EXPECT_EQ(s.EntryCursor.gPeriodsDone, 0);
        EXPECT_EQ(ended, endsBefore);
        EXPECT_TRUE(s.SessionState.gEndOnClose);
    }
}

// The options are stored before the window is first shown, because it reads them while opening.
// The lambdas capture nothing, which lets them convert to the plain function pointer in the table.
TEST_F(SelectionWindow, ReopeningRestoresTheStoredOptions) {
    const struct {
        const char* what;
        void (*store)(AccountOptionsRecord&);
        std::vector<const char*> selected;
        const char* interval;
        bool leapRowShown;
    } cases[] = {
        {"months, stepped, 365 with February 29 stored",
         [](AccountOptionsRecord& o) {
             o.gCompMonths = true;
             o.gCompPeriodLen = 3;
             o.gAcctStepped = true;
             o.gReqWdMonths = true;
             o.gDays365 = true;
             // Stored as Yes, yet the window is expected to open on optLYNo, since selecting 365
             // days brings its own answer.
             o.gCountFeb29 = true;
         },
         {"optICMonths", "optStepRate", "optRIMonths", "optDY365", "optLYNo"},
         "3",
         true},
        {"days, Method B, 366",
         [](AccountOptionsRecord& o) {
             o.gCompDays = true;
             o.gCompPeriodLen = 7;
             o.gAcctTierB = true;
             o.gReqWdDays = true;
             o.gDays366 = true;
             o.gCountFeb29 = true;
         },
         {"optICDays", "optTierB", "OptRIDays", "optDY366", "optLYYes"},
         "7",
         true},
        {"none, Method A",
         [](AccountOptionsRecord& o) {
             // No period length is stored here, so it stays 0 and the interval box is expected to
             // be empty, not "0".
             o.gCompNone = true;
             o.gAcctTierA = true;
             o.gReqWdNone = true;
             o.gDays365 = true;
         },
         {"optICNone", "optTierA", "optRINotReq", "optDY365", "optLYNo"},
         "",
         true},
        {"years, regular",
         [](AccountOptionsRecord& o) {
             o.gCompYears = true;
             o.gCompPeriodLen = 2;
             o.gAcctRegular = true;
             o.gReqWdNone = true;
             o.gDays365 = true;
         },
         {"optICYears", "optRegNoDisc", "optRINotReq", "optDY365", "optLYNo"},
         "2",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        c.store(ModMain().AccountOptions);
        // A leftover count that opening the window must reset to 0.
        ModMain().EntryCursor.gRowCount = 3;
        frmAcctAdvertAPY().show();
        for (const char* name : c.selected) EXPECT_TRUE(option(name)->isChecked()) << name;
        EXPECT_EQ(frmAcctAdvertAPY().ui().txtDailyCompounding->text(), c.interval);
        EXPECT_EQ(shown("fraLeapYear"), c.leapRowShown);
        EXPECT_EQ(ModMain().EntryCursor.gRowCount, 0);
    }
}

// The header is stored as the focus leaves a box, so the first two fields are checked after a Tab.
TEST_F(SelectionWindow, HeaderIsSavedWhenABoxIsLeftAlsoByAnAccessKey) {
    auto& u = openFromMainMenu();
    showAndActivate(frmAcctAdvertAPY());
    u.txtName->setFocus();
    typeText(u.txtName, "First Bank");
    pressTab(u.txtName);
    EXPECT_EQ(ModMain().AccountHeader.gInstitutionName, "First Bank");
    typeText(u.txtDepositInst, "Savings");
    pressTab(u.txtDepositInst);
    EXPECT_EQ(ModMain().AccountHeader.gAccountType, "Savings");

    // Chosen before the typing: setting an option afterwards would come between the text in the
    // box and the access key that is being tested.
    setOptionValue(u.optTierA, true);
    typeText(u.txtDepositorName, "J. Doe");
    // Alt+C runs Continue straight from the box. The name must still reach the header, although no
    // Tab took the focus away first.
    pressKey(u.txtDepositorName, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(ModMain().AccountHeader.gAccountHolder, "J. Doe");
    EXPECT_FALSE(frmAcctAdvertAPY().isVisible());  // Continue ran
}

TEST_F(SelectionWindow, IntervalBoxTakesDigitsOnlyAndSelectsItsTextOnEntry) {
    auto& u = openFromMainMenu();
    showAndActivate(frmAcctAdvertAPY());
    u.txtDailyCompounding->setFocus();
    EXPECT_EQ(u.txtDailyCompounding->selectedText(), "1");
    // The "1" in the box is selected, so the first key replaces it. Of the rest the letter and the
    // second point are dropped, which leaves "1.5".
    typeText(u.txtDailyCompounding, "1a.5.");
    EXPECT_EQ(u.txtDailyCompounding->text(), "1.5");
}

TEST_F(SelectionWindow, KeysOfTheWindow) {
    auto& u = openFromMainMenu();
    showAndActivate(frmAcctAdvertAPY());

    pressKey(u.txtName, Qt::Key_F1);
    // Fatal because the next line takes the first viewer from the list.
    ASSERT_EQ(HelpService::openViewers().size(), 1);
    EXPECT_EQ(HelpService::openViewers().front()->contextNumber(), 2);
    HelpService::closeAll();
    // The help viewer may have taken the activation, and the focus and key steps below need this
    // window active again.
    showAndActivate(frmAcctAdvertAPY());

    u.txtName->setFocus();
    typeText(u.txtName, "First Bank");
    u.txtName->selectAll();
    // The same key has two meanings: in a text box that holds a selection it cuts, and on a
    // button, as tested further down, it ends the program.
    pressKey(u.txtName, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(u.txtName->text(), "");  // the box cut its text

    u.cmdNewAcct->setFocus();
    pressKey(u.cmdNewAcct, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 1);
}

TEST_F(SelectionWindow, AboutIsModal) {
    auto& u = openFromMainMenu();
    bool modal = false;
    QTimer poll;
    // trigger() does not return while the modal window is open, so the window has to be closed
    // from inside its event loop. The timer is started beforehand and tries every 10 ms until
    // About is up. It stops before pressing OK, so the button is pressed once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!frmAbout().isShownModal()) return;
        modal = true;
        poll.stop();
        pressButton(frmAbout().ui().cmdOK);
    });
    poll.start(10);
    u.mnuHelpAbout->trigger();
    // Stays false when About opens without being modal, because trigger() then returns before the
    // timer has seen it.
    EXPECT_TRUE(modal);
    EXPECT_FALSE(frmAbout().isLoaded());
    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
}

// Closing the window itself ends the program, in contrast to the Main Menu command, which unloads
// the same window and leaves the count of ends unchanged.
TEST_F(SelectionWindow, CloseBoxEndsTheProgramOnceTheMainMenuOpenedIt) {
    openFromMainMenu();
    frmAcctAdvertAPY().window()->close();
    EXPECT_EQ(ended, 1);
}

}  // namespace
