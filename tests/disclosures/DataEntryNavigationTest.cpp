// The examiner's way through the data-entry window: Next and Back over the entries, the
// calculation of each account type, and where New Account, Main Menu and the menus lead.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <string>
#include <vector>

#include "app/frmMain.h"
#include "disclosures/frmAcctAdvertAPY.h"
#include "disclosures/frmAcctTieredAB.h"
#include "tests/disclosures/DataEntryFixture.h"

namespace {

// Drives the data-entry window with typed keys and clicks, then checks the cursor, the stored
// entries and the result table in ModMain, and which windows show. Regular and stepped tests
// mostly run openSelection, continueToEntry, enter and clickNext; the tiered ones start with
// openTierEntry, and those on run-time errors fill the shared state themselves with describe and
// tierTable. The cursor counts entries from 0 while the stored entries and report rows count from
// 1, so entry index 0 belongs to element 1. ModMain outlives a pass of a loop, so the loops that
// calculate accounts reset it and the windows before each case.
class DataEntryNavigation : public DataEntryWindow {
protected:
    // The selection window as the main menu opens it (days every day, regular, 365 days).
    static frmAcctAdvertAPYControls& openSelection() {
        // The way leads through the main menu's own button, so the selection holds what that
        // button leaves in it. The returned controls let a test change options before it
        // continues.
        frmMain().show();
        pressButton(frmMain().ui().cmdAcctAdv);
        return frmAcctAdvertAPY().ui();
    }
    // Continue into the data-entry window, shown and active.
    static void continueToEntry() {
        pressButton(frmAcctAdvertAPY().ui().cmdNext);
        // A failed ASSERT leaves this helper, not the test that called it, so a window that did
        // not open shows up in the caller's later checks as well.
        ASSERT_TRUE(window().isVisible());
        showAndActivate(window());
    }
    // The examiner types over what the box holds.
    static void enter(QLineEdit* box, const QString& typed) {
        // The focus moves first and its events are handled, so that anything done on leaving the
        // last box or entering this one is over before the text is selected. Typing then replaces
        // the selection: 6 typed over 5 gives 6, not 56.
        box->setFocus();
        processEvents();
        box->selectAll();
        typeText(box, typed);
    }
    static void clickNext() { clickOn(ui().cmdNext); }
    static void clickBack() { clickOn(ui().cmdBack); }
    // A tier pass: its disclosed APY typed, then Next (leaving the box presets the tier's balance).
    static void pass(const char* discAPY) {
        // Only the disclosed APY is typed, as the balance, rate and term of a later tier come from
        // the schedule and the first pass. The top tier of Method B also needs a balance and is
        // therefore typed out in its test.
        enter(ui().txtDiscAPY, discAPY);
        clickNext();
    }

    static const ResultTableRecord& table() { return ModMain().ResultTable; }
    static std::string caption(const QLabel* label) { return label->text().toStdString(); }
    static bool summaryShown() { return frmDisplayResultsweb().isVisible(); }

    // Both are text because they are typed into the boxes as they stand.
    struct Period {
        const char* rate;
        const char* term;
    };
    // The first periods of a stepped account of count periods, from the selection window's
    // Continue: the first period also takes the count, the disclosed APY and the principal.
    static void enterSteppedPeriods(int count, const char* discAPY, const char* balance,
                                    const std::vector<Period>& periods) {
        // The count, disclosed APY and principal are typed once, before the loop. The list may be
        // shorter than count: with a count of 2 and one period given, period 1 is calculated and
        // period 2 is left open on screen.
        enter(ui().txtTierPerNum, QString::number(count));
        enter(ui().txtDiscAPY, discAPY);
        enter(ui().txtBal, balance);
        for (const Period& p : periods) {
            enter(ui().txtIntRateA, p.rate);
            enter(ui().txtTerm, p.term);
            clickNext();
        }
    }

};

// Both cases calculate the same APY of 5.13. A disclosed 5.10 is 0.03 away and passes, 5.00 is
// 0.13 away and is a violation.
struct RegularCase {
    const char* disclosed;
    const char* result;
};

TEST_F(DataEntryNavigation, RegularAccountIsCalculatedByNextAndOpensTheSummary) {
    const RegularCase cases[] = {{"5.10", "OK"}, {"5.00", "APY VIOLATION"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.disclosed);
        resetModMainForTests();
        // Set again after the reset and before a window opens, so that every case calculates with
        // the same rounding.
        ModMain().SessionState.gRoundDigits = 15;
        resetFormsForTests();
        openSelection();
        continueToEntry();
        // Nobody types this factor: the window fills it in, and the check on gPerDRF below finds
        // it stored with the entry.
        EXPECT_EQ(text(ui().txtDailyRateFactor), "1/365");
        enter(ui().txtDiscAPY, c.disclosed);
        enter(ui().txtBal, "1000");
        enter(ui().txtIntRateA, "5");
        enter(ui().txtTerm, "365");
        clickNext();

        const auto& s = ModMain();
        EXPECT_TRUE(messages().empty());
        // 1000 at 5 percent, compounded daily for 365 days, grows to 1051.27. The interest is
        // 51.27 and the APY 5.13 after rounding to two places.
        EXPECT_DOUBLE_EQ(s.CalcResults.gTotInterest, 51.27);
        EXPECT_DOUBLE_EQ(s.CalcResults.gCalcAPY, 5.13);
        EXPECT_EQ(s.CalcResults.gToleranceResult, c.result);
        EXPECT_EQ(s.EntryCursor.gEntryIndex, 1);
        EXPECT_DOUBLE_EQ(s.PeriodEntries.gPerBalance[1], 1000);
        EXPECT_EQ(s.PeriodEntries.gPerDRF[1], "1/365");
        EXPECT_FALSE(s.ResultTable.gRptNo.allocated());  // its report row comes from the boxes
        EXPECT_TRUE(summaryShown());
        EXPECT_FALSE(window().isVisible());
    }
}

TEST_F(DataEntryNavigation, RegularAccountStaysOnItsEntryWhenACheckFails) {
    openSelection();
    continueToEntry();
    enter(ui().txtDiscAPY, "5.10");
    enter(ui().txtIntRateA, "5");
    enter(ui().txtTerm, "365");
    clickNext();  // no principal
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Please enter a valid Principal Balance Amount");
    // A refused entry leaves the cursor where it was, so the next press works on the same entry.
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_TRUE(window().isVisible());

    // The missing balance is the one thing typed now. The second Next succeeds because the refusal
    // left the other boxes as they were.
    enter(ui().txtBal, "1000");
    clickNext();
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 1);
    EXPECT_TRUE(summaryShown());
}

// The expected values are the report's own texts, with their dollar signs, commas and percent
// signs, since the table stores formatted strings. The second balance is a box's text and has
// neither sign nor comma.
struct SteppedCase {
    const char* name;
    const char* compounding;  // the selection window's option
    const char* interest1;
    const char* interest2;
    const char* total;
    const char* apy;
    const char* result;
    const char* summaryBalance;
    const char* secondBalance;  // the balance box on period 2
};

// With daily compounding, 1000 at 5 percent for 180 days earns 24.96; 1024.96 at 6 percent for 185
// days earns 31.65; together 56.61, or 5.66 percent. Without compounding both periods run on 1000:
// 24.66 and 30.41 make 55.07, or 5.51 percent, which is 0.15 below the disclosed 5.66.
const SteppedCase kSteppedCases[] = {
    {"daily compounding carries the interest", "optICDays", "$24.96", "$31.65", "$56.61", "5.66%", "OK", "$1,024.96",
     "1024.96"},
    {"no compounding sums the shown cents", "optICNone", "$24.66", "$30.41", "$55.07", "5.51%", "APY VIOLATION",
     "$1,000.00", "1000.00"},
};

// Serves accounts of two periods with 5 percent for 180 days, 6 percent for 185 days and a
// disclosed APY of 5.66, as these values are fixed in the rows. The callers must type exactly
// those; the case supplies what depends on the compounding.
void expectSteppedRows(const SteppedCase& c) {
    const ResultTableRecord& t = ModMain().ResultTable;
    ASSERT_TRUE(t.gRptNo.allocated());
    // Two period rows and one summary row. This is asserted because the loop below reads up to row
    // 3.
    ASSERT_EQ(t.gRptNo.upperBound(), 3);
    // A period row has no balance and shows N/A for both APYs, as the APY belongs to the whole
    // account. The balance, the total and the result stand in the last row.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "", "5.00%", "180", c.interest1, "N/A", "N/A", ""},
        {"2", "", "6.00%", "185", c.interest2, "N/A", "N/A", ""},
        {"", c.summaryBalance, "", "", c.total, "5.66%", c.apy, c.result},
    };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        // The order of the cells must follow the columns of the expected rows, since they are
        // compared by position.
        const std::vector<std::string> cells = {t.gRptNo[i],       t.gRptBalance[i], t.gRptRate[i],
                                                t.gRptTerm[i],     t.gRptInterest[i], t.gRptDiscAPY[i],
                                                t.gRptCalcAPY[i],  t.gRptResult[i]};
        for (size_t k = 0; k < rows[i - 1].size(); ++k) EXPECT_EQ(cells[k], rows[i - 1][k]) << "column " << k;
    }
}

TEST_F(DataEntryNavigation, SteppedAccountCalculatesOnePeriodPerNextThenTheSummary) {
    for (const auto& c : kSteppedCases) {
        SCOPED_TRACE(c.name);
        resetModMainForTests();
        ModMain().SessionState.gRoundDigits = 15;
        resetFormsForTests();
        auto& sel = openSelection();
        // The option is looked up by its object name, so the case table can choose the compounding
        // with a plain string.
        setOptionValue(childNamed<QRadioButton>(frmAcctAdvertAPY().window(), c.compounding), true);
        setOptionValue(sel.optStepRate, true);
        continueToEntry();

        enter(ui().txtTierPerNum, "2");
        enter(ui().txtDiscAPY, "5.66");
        enter(ui().txtBal, "1000");
        enter(ui().txtIntRateA, "5");
        enter(ui().txtTerm, "180");
        clickNext();
        // Period 2 on screen: the carried or kept balance, the stored term, no rate yet.
        EXPECT_EQ(caption(ui().lblPeriodNumber), "Period No. 2");
        EXPECT_EQ(text(ui().txtBal), c.secondBalance);
        EXPECT_EQ(text(ui().txtIntRateA), "");
        // The term of period 1 is offered again for period 2. The test types 185 over it, or both
        // periods would run 180 days.
        EXPECT_EQ(text(ui().txtTerm), "180");
        EXPECT_FALSE(ui().txtBal->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), ui().txtIntRateA);
        EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 1);

        enter(ui().txtIntRateA, "6");
        enter(ui().txtTerm, "185");
        clickNext();
        EXPECT_TRUE(messages().empty());
        expectSteppedRows(c);
        // The cursor counts the periods calculated, not those entered, and the summary opens when
        // this reaches the account's count.
        EXPECT_EQ(ModMain().EntryCursor.gPeriodsDone, 2);
        EXPECT_TRUE(summaryShown());
        EXPECT_FALSE(window().isVisible());
    }
}

// An account left half-way, by New Account or by the Main Menu menu, must not shift the rows of
// the next one: its first period is row 1.
TEST_F(DataEntryNavigation, SteppedAccountStartedAgainWritesTheSameRows) {
    const char* const ways[] = {"New Account of both windows", "Main Menu menu, then Disclosures again"};
    for (const char* way : ways) {
        SCOPED_TRACE(way);
        resetModMainForTests();
        ModMain().SessionState.gRoundDigits = 15;
        resetFormsForTests();
        setOptionValue(openSelection().optStepRate, true);
        continueToEntry();
        // One period of two is given, so the account is left with row 1 written and period 2
        // waiting.
        enterSteppedPeriods(2, "5.66", "1000", {{"5", "180"}});  // period 1 done, period 2 left
        ASSERT_EQ(ModMain().EntryCursor.gPeriodsDone, 1);

        // This compares addresses, not text. It works because way is copied from an element of
        // this same array.
        if (way == ways[0]) {
            pressButton(ui().cmdAcctInfo);
            ASSERT_TRUE(frmAcctAdvertAPY().isVisible());
            pressButton(frmAcctAdvertAPY().ui().cmdNewAcct);
            continueToEntry();
            // After New Account everything is typed again, principal and disclosed APY included.
            // The stepped option is not set again, and the rows checked below need the account to
            // be stepped still.
            enterSteppedPeriods(2, "5.66", "1000", {{"5", "180"}, {"6", "185"}});
        } else {
            ui().mnuMain->trigger();
            ASSERT_TRUE(frmMain().isVisible());
            pressButton(frmMain().ui().cmdAcctAdv);
            setOptionValue(frmAcctAdvertAPY().ui().optStepRate, true);
            continueToEntry();  // the stored entries of the same account type come back
            EXPECT_EQ(text(ui().txtBal), "1000.00");
            // The principal, the disclosed APY and the term of 180 are not typed here: they come
            // from the stored entries, and row 1 is right only if they did come back.
            enter(ui().txtTierPerNum, "2");
            enter(ui().txtIntRateA, "5");
            clickNext();
            enter(ui().txtIntRateA, "6");
            enter(ui().txtTerm, "185");
            clickNext();
        }
        EXPECT_TRUE(messages().empty());
        // Neither way touches the compounding, so the selection's daily default applies and the
        // first case gives the expected rows.
        expectSteppedRows(kSteppedCases[0]);
    }
}

TEST_F(DataEntryNavigation, SteppedCountAboveTenIsRefusedBeforeAnythingIsStored) {
    setOptionValue(openSelection().optStepRate, true);
    continueToEntry();
    // The disclosed APY goes in before the wrong count, so that the last check of this test means
    // something: a 5 was on screen and still was not stored.
    enter(ui().txtDiscAPY, "5");
    enter(ui().txtTierPerNum, "11");
    clickNext();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Please enter the period numbers from 2 to 10 only.");
    EXPECT_EQ(messages()[0].title, "Key Entry Error");
    // The refused count is emptied and takes the focus, ready to be typed again.
    EXPECT_EQ(text(ui().txtTierPerNum), "");
    EXPECT_EQ(QApplication::focusWidget(), ui().txtTierPerNum);
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_FALSE(ModMain().EntryCursor.gPeriodSaved);
    EXPECT_EQ(ModMain().PeriodEntries.gPerDiscAPY[1], 0);
}

// Calculate lies behind Next and shows when Next hides; pressed on its own it stores and
// advances as Next does, so the cursor and the stored entries keep in step.
TEST_F(DataEntryNavigation, CalculatePressedDirectlyStoresTheEntryLikeNext) {
    setOptionValue(openSelection().optStepRate, true);
    continueToEntry();
    enter(ui().txtDiscAPY, "5.66");
    enter(ui().txtBal, "1000");
    enter(ui().txtIntRateA, "5");
    enter(ui().txtTerm, "180");
    // The count comes last because a 1 takes Next away. The other boxes are already filled, so the
    // count is all that is left to refuse.
    enter(ui().txtTierPerNum, "1");  // Next hides, Calculate shows
    ASSERT_TRUE(ui().cmdNext->isHidden());
    clickOn(ui().cmdCalculateResult);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Please enter the period numbers from 2 to 10 only.");
    // The entry is stored before the count is refused, but the cursor does not move. A later press
    // therefore writes the same element again instead of skipping one.
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerTerm[1], 180);  // stored as typed

    enter(ui().txtTierPerNum, "2");
    // Alt+C presses Calculate from the keyboard. With the count now 2, period 1 is calculated into
    // row 1 and period 2 comes up.
    pressKey(ui().txtTierPerNum, Qt::Key_C, Qt::AltModifier);
    // The list still holds the earlier refusal and is not cleared in between, so a size of 1 means
    // that no new message came.
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 1);
    EXPECT_EQ(ModMain().ResultTable.gRptInterest[1], "$24.96");
    EXPECT_EQ(caption(ui().lblPeriodNumber), "Period No. 2");
}

TEST_F(DataEntryNavigation, SteppedBackReloadsThePreviousPeriodAndThenTheSelection) {
    setOptionValue(openSelection().optStepRate, true);
    continueToEntry();
    enterSteppedPeriods(2, "5.66", "1000", {{"5", "180"}});
    // Period 2 is left unfinished on purpose: Back has to store the rate of 6 although the period
    // was not calculated.
    enter(ui().txtIntRateA, "6");
    clickBack();
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_EQ(caption(ui().lblPeriodNumber), "Period No. 1");
    EXPECT_EQ(text(ui().txtIntRateA), "5");
    EXPECT_EQ(text(ui().txtTerm), "180");
    // The count of calculated periods goes back with the cursor. If it stayed at 1, the next
    // calculation of period 1 would be counted as a second period.
    EXPECT_EQ(ModMain().EntryCursor.gPeriodsDone, 0);
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerRate[2], 6);  // the entry left was stored
    EXPECT_TRUE(ui().txtBal->isEnabled());

    clickNext();  // period 1 again, into row 1
    EXPECT_EQ(ModMain().ResultTable.gRptInterest[1], "$24.96");
    EXPECT_EQ(text(ui().txtIntRateA), "6");  // period 2's stored rate

    // The cursor stands at 1 again after the Next above. The first Back takes it to 0, the second
    // to -1, which means that the window has been left for the one before it.
    clickBack();
    clickBack();
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, -1);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
    EXPECT_FALSE(ModMain().EntryCursor.gPeriodEdited);
}

// ---- Tiered accounts ----

class TieredNavigation : public DataEntryNavigation {
protected:
    // Three tiers: up to 1000 at 1 %, up to 2000 at 2 %, above at 3 %, daily compounding, as the
    // selection window leaves a tiered account for the tier schedule window.
    static void openTierEntry(Account method) {
        describe(method, Compounding::Days, Withdrawals::None);
        // The shared cursor is set to no current tier before the schedule opens, so that the walk
        // begins at the first tier.
        ModMain().EntryCursor.gCurTier = 0;
        auto& tiers = frmAcctTieredAB().ui();
        frmAcctTieredAB().show();
        // The index is the number of tiers less 2, so 1 stands for three tiers. The third gets a
        // rate but no limit, as it is open at the top.
        frmAcctTieredAB().selectTierCount(1);
        tiers.txtInt[1]->setText("1");
        tiers.txt_bne[1]->setText("1000");
        tiers.txtInt[2]->setText("2");
        tiers.txt_bne[2]->setText("2000");
        tiers.txtInt[3]->setText("3");
        // The schedule window's Calculate stores the tiers and opens the data-entry window, which
        // is why that window is asserted right after it.
        pressButton(tiers.cmdCalculate);
        ASSERT_TRUE(window().isVisible());
        showAndActivate(window());
    }
};

TEST_F(TieredNavigation, MethodBWalksTheTierEndsAndComputesTheirRows) {
    openTierEntry(Account::MethodB);
    enter(ui().txtDiscAPY, "1.00");
    enter(ui().txtBal, "500");
    enter(ui().txtTerm, "365");
    // The rate was not typed: it is tier 1's rate from the schedule.
    EXPECT_EQ(text(ui().txtIntRateA), "1");

    // The first tier has one pass and each higher tier two, a low end and a high end, so three
    // tiers make five passes. Four are listed, as the first is typed above. A null disclosed APY
    // marks the top of the schedule, which the loop handles apart.
    const struct {
        const char* tier;
        const char* end;
        const char* discAPY;  // typed on the pass
    } passes[] = {{"Tier No. 2", "  Low End", "1.20"},
                  {"Tier No. 2", " High End", "1.40"},
                  {"Tier No. 3", "  Low End", "1.30"},
                  {"Tier No. 3", " High End", nullptr}};
    // This leaves tier 1 and brings up the first listed pass. Inside the loop the Next at the end
    // of one pass opens the following one.
    clickNext();
    for (const auto& p : passes) {
        SCOPED_TRACE(p.tier + std::string(p.end));
        EXPECT_TRUE(messages().empty());
        EXPECT_EQ(caption(ui().lblPeriodNumber), p.tier);
        EXPECT_EQ(caption(ui().lblHighLowEnd), p.end);
        EXPECT_EQ(QApplication::focusWidget(), ui().txtDiscAPY);
        if (p.discAPY) {
            EXPECT_EQ(text(ui().txtDiscAPY), "");
            EXPECT_FALSE(ui().txtBal->isEnabled());
            EXPECT_FALSE(ui().txtIntRateA->isEnabled());
            pass(p.discAPY);
            continue;
        }
        // The top of the schedule: its balance is typed, its rate is the tier's, and the low
        // end's disclosed APY stays in its box.
        EXPECT_EQ(text(ui().txtDiscAPY), "1.30");
        EXPECT_EQ(text(ui().txtBal), "0");
        EXPECT_EQ(text(ui().txtIntRateA), "3");
        EXPECT_TRUE(ui().txtBal->isEnabled());
        enter(ui().txtDiscAPY, "1.50");
        enter(ui().txtBal, "5000");
        clickNext();
    }

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 5);
    const ResultTableRecord& t = ModMain().ResultTable;
    ASSERT_EQ(t.gRptNo.upperBound(), 5);
    const char* const labels[] = {"1 Low", "2 Low", "2 High", "3 Low", "3 High"};
    // The lower rows lie on the tier limits, a cent above for a low end. In the top row the 5000
    // typed counts from the tier's lower limit: 2000 and 5000 give $7,000.00, while gTierAmount[3]
    // keeps the 5000.
    const char* const balances[] = {"$500.00", "$1,000.01", "$2,000.00", "$2,000.01", "$7,000.00"};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(t.gRptNo[i], labels[i - 1]);
        EXPECT_EQ(t.gRptBalance[i], balances[i - 1]);
    }
    EXPECT_EQ(t.gRptRate[1], "1.00%");
    // Where several tier rates take part, the text names them: 1/2% at the high end of tier 2,
    // 1-3% at the top of the schedule.
    EXPECT_EQ(t.gRptRate[3], "1/2%");
    EXPECT_EQ(t.gRptRate[5], "1-3%");
    EXPECT_DOUBLE_EQ(ModMain().TierSchedule.gTierAmount[3], 5000);
    EXPECT_TRUE(summaryShown());
    // The schedule window is unloaded, not just hidden, once the summary has opened.
    EXPECT_FALSE(frmAcctTieredAB().isLoaded());
}

TEST_F(TieredNavigation, MethodBBackWalksTheEndsBackToTheTierSchedule) {
    openTierEntry(Account::MethodB);
    enter(ui().txtDiscAPY, "1.00");
    enter(ui().txtBal, "500");
    enter(ui().txtTerm, "365");
    clickNext();
    pass("1.20");  // tier 2 high end on screen
    ASSERT_EQ(caption(ui().lblHighLowEnd), " High End");

    // The cursor is at 2 here, tier 2's high end. Back goes to its low end at 1 and then to tier
    // 1's single pass at 0, whose end code is 0. Captions are compared with their leading blanks,
    // and Back puts three before Low End where Next puts two.
    const struct {
        int16_t entryIndex, tier, end;
        const char* tierCaption;
        const char* endCaption;
    } steps[] = {{1, 2, 1, "Tier No. 2", "   Low End"}, {0, 1, 0, "Tier No. 1", "  Low/High"}};
    for (const auto& st : steps) {
        SCOPED_TRACE(st.tierCaption + std::string(st.endCaption));
        clickBack();
        const EntryCursorRecord& c = ModMain().EntryCursor;
        EXPECT_EQ(c.gEntryIndex, st.entryIndex);
        EXPECT_EQ(c.gCurTier, st.tier);
        EXPECT_EQ(c.gTierEnd, st.end);
        EXPECT_EQ(caption(ui().lblPeriodNumber), st.tierCaption);
        EXPECT_EQ(caption(ui().lblHighLowEnd), st.endCaption);
        EXPECT_TRUE(window().isVisible());
    }
    // The first balance comes back from the stored number, so the 500 typed now reads 500.00. It
    // can be edited again, unlike the balances on the limits.
    EXPECT_EQ(text(ui().txtBal), "500.00");
    EXPECT_TRUE(ui().txtBal->isEnabled());

    clickBack();
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, -1);
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableChanged);
    EXPECT_TRUE(frmAcctTieredAB().isVisible());
    // Hidden, so that nothing can be pressed at entry index -1.
    EXPECT_TRUE(window().isLoaded());
    EXPECT_FALSE(window().isVisible());

    // Continuing from the unchanged schedule brings back the same window at entry 0 with its
    // stored entry. The disclosed APY typed as 1.00 was kept as a number and now reads 1.
    pressButton(frmAcctTieredAB().ui().cmdCalculate);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
    EXPECT_EQ(text(ui().txtDiscAPY), "1");
}

// Each pass opens with the balance and rate it tests, before its disclosed APY is typed: a low end
// at the tier's lower limit plus a cent and the rate below it, a high end at its upper limit and
// its rate, the top of the schedule at a balance still to be typed.
TEST_F(TieredNavigation, MethodBPassOpensOnTheBalanceAndRateItTests) {
    openTierEntry(Account::MethodB);
    enter(ui().txtDiscAPY, "1.00");
    enter(ui().txtBal, "500");
    enter(ui().txtTerm, "365");

    // With limits of 1000 and 2000, tier 2 opens at 1000.01 with tier 1's rate of 1, then at
    // 2000.00 with its own rate of 2. Tier 3 opens at 2000.01, still with rate 2, and its high end
    // shows 0 with rate 3.
    const struct {
        const char* end;
        const char* balance;
        const char* rate;
        bool balanceTyped;
        const char* discAPY;
    } passes[] = {{"  Low End", "1000.01", "1", false, "1.20"},
                  {" High End", "2000.00", "2", false, "1.40"},
                  {"  Low End", "2000.01", "2", false, "1.30"},
                  {" High End", "0", "3", true, nullptr}};
    clickNext();
    for (const auto& p : passes) {
        SCOPED_TRACE(caption(ui().lblPeriodNumber) + p.end);
        ASSERT_EQ(caption(ui().lblHighLowEnd), p.end);
        EXPECT_EQ(text(ui().txtBal), p.balance);
        EXPECT_EQ(text(ui().txtIntRateA), p.rate);
        EXPECT_EQ(ui().txtBal->isEnabled(), p.balanceTyped);
        EXPECT_FALSE(ui().txtIntRateA->isEnabled());
        EXPECT_FALSE(ui().txtTerm->isEnabled());
        // The last pass is left open, with nothing typed and no Next, so the account is not
        // calculated and the cursor stays at 4.
        if (p.discAPY) pass(p.discAPY);
    }
    const PeriodEntriesRecord& stored = ModMain().PeriodEntries;
    const double balances[] = {500, 1000.01, 2000, 2000.01};
    const double rates[] = {1, 1, 2, 2};
    // Four entries are checked because the fifth pass has not been left yet. They keep the
    // balances to the cent, since the stored value and not the caption decides the calculation.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_DOUBLE_EQ(stored.gPerBalance[i], balances[i - 1]) << i;
        EXPECT_DOUBLE_EQ(stored.gPerRate[i], rates[i - 1]) << i;
    }

    // Back over two passes and Next again: the stored pass comes back as it was.
    clickBack();
    clickBack();
    ASSERT_EQ(ModMain().EntryCursor.gEntryIndex, 2);
    clickNext();
    EXPECT_EQ(caption(ui().lblPeriodNumber), "Tier No. 3");
    EXPECT_EQ(caption(ui().lblHighLowEnd), "  Low End");
    EXPECT_EQ(text(ui().txtDiscAPY), "1.3");
    EXPECT_EQ(text(ui().txtBal), "2000.01");
    EXPECT_EQ(text(ui().txtIntRateA), "2");
    EXPECT_FALSE(ui().txtBal->isEnabled());
}

TEST_F(TieredNavigation, MethodAWalksTheTiersAndComputesThemOnTheLast) {
    openTierEntry(Account::MethodA);
    enter(ui().txtDiscAPY, "1.00");
    enter(ui().txtBal, "800");
    enter(ui().txtTerm, "365");
    clickNext();
    EXPECT_EQ(caption(ui().lblPeriodNumber), "Tier No. 2");
    // Method A has one pass for each tier. Tier 2 is preset to its upper limit; tier 3 has none,
    // so it gets its lower limit plus a cent, 2000.01.
    EXPECT_EQ(text(ui().txtBal), "2000.00");
    EXPECT_EQ(text(ui().txtIntRateA), "2");
    EXPECT_FALSE(ui().txtTerm->isEnabled());
    pass("2.02");
    EXPECT_EQ(caption(ui().lblPeriodNumber), "Tier No. 3");
    EXPECT_EQ(text(ui().txtBal), "2000.01");
    // What an abandoned run left behind does not hold up this one.
    window().mCalcError = true;
    window().mPeriodNo = 1;
    pass("3.05");

    EXPECT_TRUE(messages().empty());
    const ResultTableRecord& t = ModMain().ResultTable;
    ASSERT_EQ(t.gRptNo.upperBound(), 3);
    // The whole balance earns its own tier's rate, compounded daily for 365 days: 800 at 1 percent
    // earns 8.04, 2000 at 2 percent 40.40, and 2000.01 at 3 percent 60.91. Each calculated APY
    // equals the disclosed one, so all three rows are OK.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "$800.00", "1.00%", "365", "$8.04", "1.00%", "1.00%", "OK"},
        {"2", "$2,000.00", "2.00%", "365", "$40.40", "2.02%", "2.02%", "OK"},
        {"3", "$2,000.01", "3.00%", "365", "$60.91", "3.05%", "3.05%", "OK"},
    };
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const std::vector<std::string> cells = {t.gRptNo[i],     t.gRptBalance[i],  t.gRptRate[i],
                                                t.gRptTerm[i],   t.gRptInterest[i], t.gRptDiscAPY[i],
                                                t.gRptCalcAPY[i], t.gRptResult[i]};
        EXPECT_EQ(cells, rows[i - 1]);
    }
    EXPECT_TRUE(summaryShown());
}

// The examiner's balance is brought into its tier by the checks; the row is computed on it.
TEST_F(TieredNavigation, MethodARowUsesTheBalanceTheChecksBroughtIntoTheTier) {
    openTierEntry(Account::MethodA);
    enter(ui().txtDiscAPY, "1.00");
    enter(ui().txtBal, "800");
    enter(ui().txtTerm, "365");
    clickNext();
    pass("2.02");
    enter(ui().txtDiscAPY, "3.05");
    ui().txtBal->setText("1500");  // below the top tier, the focus elsewhere
    // Pressed without leaving the balance box, so the check behind Next is what finds 1500 too
    // low. It tells the examiner once, puts 2000.01 in its place and still goes on to calculate.
    pressButton(ui().cmdNext);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Balance Range must be between 'Above' and 'Not Exceed', Balance will be reset");
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerBalance[3], 2000.01);
    EXPECT_EQ(ModMain().ResultTable.gRptBalance[3], "$2,000.01");
}

TEST_F(TieredNavigation, BackFromTheFirstTierHidesTheWindowUntilTheTierScheduleContinues) {
    openTierEntry(Account::MethodA);
    enter(ui().txtDiscAPY, "1.00");
    clickBack();
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, -1);
    EXPECT_TRUE(frmAcctTieredAB().isVisible());
    EXPECT_FALSE(window().isVisible());
    // Back stores the entry on screen even when it leads out of the window, so the disclosed APY
    // typed on tier 1 is kept.
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerDiscAPY[1], 1);
}

// ---- Run-time errors of the formulas ----

struct RaisingCase {
    const char* name;
    Account account;
    int pressesBeforeTheRaise;  // Nexts that move on before the one whose calculation raises
};

// Compounding every 12 months has no number of periods a year: the formulas divide by zero.
TEST_F(DataEntryNavigation, RuntimeErrorOfTheFormulasIsShownAndTheCursorGoesBack) {
    // Regular and stepped accounts calculate on the first Next. Method A with two tiers calculates
    // when the last tier is left, so one Next has to succeed before the one that raises.
    const RaisingCase cases[] = {
        {"regular account", Account::Regular, 0},
        {"stepped period", Account::Stepped, 0},
        {"Method A run started by the last tier's Next", Account::MethodA, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetModMainForTests();
        ModMain().SessionState.gRoundDigits = 15;
        resetFormsForTests();
        messages().clear();
        describe(c.account, Compounding::Months, Withdrawals::None, 12);
        // Tier 1 runs up to 1000 at 1 percent, so the balance of 900 typed below passes its range
        // check. Accounts without tiers do not need the table.
        tierTable(2);
        auto& cur = ModMain().EntryCursor;
        // Set by hand before setUp, because these cases do not come through the schedule window
        // that would leave a tiered account on its first tier.
        cur.gCurTier = c.account == Account::MethodA ? 1 : 0;
        setUp();
        if (c.account == Account::MethodA) ui().txtTierPerNum->setText("2");
        showAndActivate(window());
        if (c.account == Account::Stepped) enter(ui().txtTierPerNum, "2");
        enter(ui().txtBeginMonth, "01");
        enter(ui().txtBeginYear, "2024");
        enter(ui().txtDiscAPY, "5");
        enter(ui().txtBal, "900");
        // In a tiered account the rate comes from the schedule and the box is disabled, so it is
        // typed only where the examiner could type it.
        if (ui().txtIntRateA->isEnabled()) enter(ui().txtIntRateA, "5");
        enter(ui().txtTerm, "1");
        for (int i = 0; i < c.pressesBeforeTheRaise; ++i) pass("5");
        ASSERT_TRUE(messages().empty()) << messages()[0].prompt;
        // This is a copy, while cur is a reference to the live cursor. A reference here would
        // compare the cursor with itself after the error.
        const EntryCursorRecord before = cur;

        // A value not used before, so that finding 5.25 in the stored entry proves that this press
        // stored it before the formulas raised.
        enter(ui().txtDiscAPY, "5.25");
        clickNext();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, "11 Division by zero");
        EXPECT_EQ(messages()[0].style, Msg::OkOnly);
        EXPECT_EQ(messages()[0].title, "CorvaneWin21");
        // Next moves the cursor while it works, and the error has to take that back. Otherwise the
        // examiner's next press would store into the following entry.
        EXPECT_EQ(cur.gEntryIndex, before.gEntryIndex);
        EXPECT_EQ(cur.gCurTier, before.gCurTier);
        EXPECT_EQ(cur.gFirstCalc, before.gFirstCalc);
        EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerDiscAPY[before.gEntryIndex + 1], 5.25);
        EXPECT_TRUE(window().isVisible());
        EXPECT_FALSE(summaryShown());
    }
}

// The engine walks 12 months of withdrawals where 2 withdrawals every 5 months make 10: the tier
// is refused, and the account goes back to the selection window.
TEST_F(DataEntryNavigation, MethodATierTheFormulasRefuseAbandonsTheAccount) {
    describe(Account::MethodA, Compounding::Months, Withdrawals::Months, 1);
    tierTable(2);
    ModMain().EntryCursor.gCurTier = 1;
    setUp();
    ui().txtTierPerNum->setText("2");
    showAndActivate(window());
    enter(ui().txtBeginMonth, "01");
    enter(ui().txtBeginYear, "2024");
    enter(ui().txtDiscAPY, "5");
    enter(ui().txtBal, "900");
    enter(ui().txtTerm, "12");
    enter(ui().txtWdrwlPeriods, "2");
    enter(ui().txtBtwnReqIntWdrwl, "5");
    // Leaving tier 1 brings no message: the withdrawals pass the entry checks, and the formulas
    // meet them when the last tier is left.
    clickNext();
    ASSERT_TRUE(messages().empty()) << messages()[0].prompt;
    pass("5.10");

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Withdrawal periods do not agree with compound periods.");
    EXPECT_EQ(messages()[0].title, "Key Entry Error");
    // Pending events are handled first, so that the change of windows is complete before it is
    // checked.
    processEvents();
    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
    EXPECT_FALSE(window().isLoaded());
    EXPECT_FALSE(frmAcctTieredAB().isLoaded());
    EXPECT_FALSE(summaryShown());
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerDiscAPY[2], 5.1);  // the stored entries stay
}

// ---- New Account, Main Menu, menus and keys ----

TEST_F(DataEntryNavigation, MainMenuButtonClearsTheAccountAndTheMenuKeepsIt) {
    const struct {
        const char* name;
        bool button;
    } cases[] = {{"Main Menu button", true}, {"File > Main Menu", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetModMainForTests();
        ModMain().SessionState.gRoundDigits = 15;
        resetFormsForTests();
        auto& h = ModMain().AccountHeader;
        h.gInstitutionName = "First Bank";
        h.gAccountType = "Savings";
        h.gAccountHolder = "J. Doe";
        openSelection();
        continueToEntry();
        enter(ui().txtDiscAPY, "5");
        // Balance, rate and term are missing, so the calculation is refused, yet the entry counts
        // as saved. That gives both ways out something to clear or to keep.
        clickNext();  // refused, but stored
        ASSERT_TRUE(ModMain().EntryCursor.gPeriodSaved);

        if (c.button) clickOn(ui().cmdExit);
        else ui().mnuMain->trigger();
        processEvents();
        EXPECT_TRUE(frmMain().isVisible());
        EXPECT_FALSE(window().isLoaded());
        // Going back to the main menu closes this window without counting as the end of the
        // program.
        EXPECT_EQ(ended, 0);
        // h refers to the live header, so it shows what the way out left there: the button empties
        // it, the menu leaves it alone.
        EXPECT_EQ(h.gInstitutionName, c.button ? "" : "First Bank");
        EXPECT_EQ(h.gAccountHolder, c.button ? "" : "J. Doe");
        EXPECT_EQ(ModMain().EntryCursor.gPeriodSaved, !c.button);
    }
}

TEST_F(DataEntryNavigation, NewAccountKeepsTheInstitutionAndEmptiesTheEntries) {
    ModMain().AccountHeader.gInstitutionName = "First Bank";
    ModMain().AccountHeader.gAccountHolder = "J. Doe";
    openSelection();
    continueToEntry();
    enter(ui().txtDiscAPY, "5");
    clickNext();
    // Asserted first, because the zero expected after New Account proves nothing unless a 5 was
    // stored before.
    ASSERT_DOUBLE_EQ(ModMain().PeriodEntries.gPerDiscAPY[1], 5);

    ui().mnuNewAccount->trigger();
    processEvents();
    EXPECT_TRUE(frmAcctAdvertAPY().isVisible());
    EXPECT_FALSE(window().isLoaded());
    // The institution survives while the account holder is emptied: the next account is taken to
    // belong to the same institution but to another person.
    EXPECT_EQ(frmAcctAdvertAPY().ui().txtName->text(), "First Bank");
    EXPECT_EQ(frmAcctAdvertAPY().ui().txtDepositorName->text(), "");
    EXPECT_FALSE(ModMain().EntryCursor.gPeriodSaved);
    EXPECT_DOUBLE_EQ(ModMain().PeriodEntries.gPerDiscAPY[1], 0);
    EXPECT_TRUE(ModMain().StatementOptions.gMethodADB);
    EXPECT_EQ(ended, 0);
}

TEST_F(DataEntryNavigation, F1ShowsTheTopicOfTheAccountType) {
    const struct {
        Account account;
        int context;
    } cases[] = {{Account::Regular, 3}, {Account::Stepped, 4}, {Account::MethodA, 7}, {Account::MethodB, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(accountName(c.account));
        // Each account type gets a newly loaded window, so the topic cannot come from the type
        // shown before. Both tier methods share topic 7.
        resetFormsForTests();
        describe(c.account, Compounding::Days, Withdrawals::None);
        showAndActivate(window());
        pressKey(ui().txtDiscAPY, Qt::Key_F1);
        ASSERT_EQ(HelpService::openViewers().size(), 1);
        EXPECT_EQ(HelpService::openViewers().front()->contextNumber(), c.context);
        // Without this the next case would find two viewers open and fail its check for exactly
        // one.
        HelpService::closeAll();
    }
}

TEST_F(DataEntryNavigation, CtrlXCutsInABoxAndEndsTheProgramElsewhere) {
    openSelection();
    continueToEntry();
    enter(ui().txtDiscAPY, "5.25");
    ui().txtDiscAPY->selectAll();
    pressKey(ui().txtDiscAPY, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(text(ui().txtDiscAPY), "5.25");  // the numeric filter cancels the cut

    // With the focus on a button there is no text to cut, so the same keys now reach the program's
    // exit command.
    ui().cmdAcctInfo->setFocus();
    pressKey(ui().cmdAcctInfo, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(ended, 1);
}

TEST_F(DataEntryNavigation, CloseBoxEndsTheProgram) {
    openSelection();
    continueToEntry();
    // The inner call gives the form and the outer one its top-level window, the one that has the
    // close box. Closing it ends the program, unlike the Main Menu button, which leaves the count
    // at 0.
    window().window()->close();
    EXPECT_EQ(ended, 1);
}

}  // namespace
