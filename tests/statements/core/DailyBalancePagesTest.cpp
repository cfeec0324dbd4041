// The pages, row texts, rate boxes and array set-up of the daily balance window.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "statements/core/DailyBalancePages.h"

namespace {

// Counts the shown rows of one page and checks on the way that they form an unbroken block from
// row 0. If row 0 were hidden and row 1 shown, the count would still be 0 at r = 1 and the check
// would fail. The check is non-fatal, so the count still comes back for the caller to compare.
int rowsShown(int days, int page) {
    int rows = 0;
    for (int r = 0; r < kDailyRows; ++r)
        if (dailyRowShown(days, page, r)) {
            EXPECT_EQ(rows, r) << "rows are shown from the top without gaps";
            ++rows;
        }
    return rows;
}

// One day count and page with what the window must show. Only the second and third headings have a
// field, since the first is expected in each case.
struct PageCase {
    int days;
    int page;
    int rows;
    bool middle;
    bool right;
    bool next;
    bool previous;
};

TEST(DailyBalancePages, PagingByDayCount) {
    // The cases sit on both sides of each limit. The 12th row brings the middle heading and the
    // 23rd the right one, so a column holds 11 rows; 33 rows fill a page and day 34 opens the
    // next. The last page takes the remainder: 34 - 33 = 1 row, 67 - 66 = 1 row, 96 - 66 = 30
    // rows.
    const PageCase cases[] = {
        {11, 1, 11, false, false, false, false}, {12, 1, 12, true, false, false, false},
        {23, 1, 23, true, true, false, false},   {33, 1, 33, true, true, false, false},
        {34, 1, 33, true, true, true, false},    {34, 2, 1, false, false, false, true},
        {66, 1, 33, true, true, true, false},    {66, 2, 33, true, true, false, true},
        {67, 2, 33, true, true, true, true},     {67, 3, 1, false, false, false, true},
        {96, 1, 33, true, true, true, false},    {96, 2, 33, true, true, true, true},
        {96, 3, 30, true, true, false, true},
    };
    for (const PageCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + " days, page " + std::to_string(c.page));
        EXPECT_EQ(rowsShown(c.days, c.page), c.rows);
        const DailyPageChrome chrome = dailyPageChrome(c.days, c.page);
        EXPECT_TRUE(chrome.columnHeading[0]);
        EXPECT_EQ(chrome.columnHeading[1], c.middle);
        EXPECT_EQ(chrome.columnHeading[2], c.right);
        EXPECT_EQ(chrome.nextShown, c.next);
        EXPECT_EQ(chrome.previousShown, c.previous);
    }
}

TEST(DailyBalancePages, PagesAndArraysOfADayCount) {
    // Counts outside 1 to 96 give no page at all: 97 yields 0 pages, not a fourth page and not the
    // three of 96.
    const std::pair<int, int> pages[] = {{1, 1}, {33, 1}, {34, 2}, {66, 2}, {67, 3}, {96, 3}, {0, 0}, {-3, 0}, {97, 0}};
    for (const auto& [days, count] : pages) {
        SCOPED_TRACE(days);
        EXPECT_EQ(dailyPageCount(days), count);
        // The three functions must agree on which counts are refused. A refused count gives arrays
        // of 0 days and is not clamped, so 97 becomes 0, not 96.
        EXPECT_EQ(dailyDaysUsable(days), count > 0);
        EXPECT_EQ(dailyArrayDays(days), count > 0 ? days : 0);
    }
    // Days are numbered from 0 here, so page 2 covers 33 to 65 and page 3 starts at 66. Page 3
    // ends at 96, where a full 33 rows would run on to 98.
    EXPECT_EQ(firstDayOfPage(2), 33);
    EXPECT_EQ(lastDayOfPage(2), 65);
    EXPECT_EQ(firstDayOfPage(3), 66);
    EXPECT_EQ(lastDayOfPage(3), 96);
}

TEST(DailyBalancePages, RowDatesRunFromThePeriodStart) {
    // 2024 is a leap year, so offset 19 must land on Feb 29 and offset 20 on Mar 1. The offset of
    // a row is 33 * (page - 1) + row: page 2, row 0 is 33 days on, Mar 14, and page 3, row 29 is
    // 95 days on, May 15.
    const DayNumber start = dateFromYmd(2024, 2, 10);
    EXPECT_EQ(dailyRowDate(start, 1, 0), "Feb 10");
    EXPECT_EQ(dailyRowDate(start, 1, 19), "Feb 29");
    EXPECT_EQ(dailyRowDate(start, 1, 20), "Mar 1");
    EXPECT_EQ(dailyRowDate(start, 2, 0), "Mar 14");
    EXPECT_EQ(dailyRowDate(start, 3, 0), "Apr 16");
    EXPECT_EQ(dailyRowDate(start, 3, 29), "May 15");
}

TEST(DailyBalancePages, RowZeroCarriesThePreviousPagesLastDayOver) {
    // Only row 0 of a page after the first has a day to carry over, and it is the last one of the
    // page before: index 32 for page 2, index 65 for page 3. Other rows, and page 1, get no value,
    // which is not the same as day 0.
    EXPECT_EQ(carryOverDay(1, 0), std::nullopt);
    EXPECT_EQ(carryOverDay(2, 0), 32);
    EXPECT_EQ(carryOverDay(3, 0), 65);
    EXPECT_EQ(carryOverDay(2, 1), std::nullopt);

    // Plain writes the number with the decimals it has, Pattern with two. The carried balance
    // stands in only for a 0 whose flag is false; a nonzero balance or a set flag keeps the day's
    // own value. A 0 that remains is drawn as an empty text in either form, even when the carried
    // balance is itself 0.
    const auto plain = DayTextForm::Plain;
    const auto pattern = DayTextForm::Pattern;
    EXPECT_EQ(drawnDayText(1234.5, false, std::nullopt, plain), "1234.5");
    EXPECT_EQ(drawnDayText(0, false, 1234.5, plain), "1234.5");     // before the pass was saved
    EXPECT_EQ(drawnDayText(0, false, 1234.5, pattern), "1234.50");  // after
    EXPECT_EQ(drawnDayText(-12.3, true, 900, pattern), "-12.30");
    EXPECT_EQ(drawnDayText(0, true, 900, pattern), "");  // a 0 typed there stays 0
    EXPECT_EQ(drawnDayText(0, false, std::nullopt, plain), "");
    EXPECT_EQ(drawnDayText(0, false, 0.0, pattern), "");

    // Redrawing has no carried balance to fall back on, so a 0 is simply blank. Plain must not
    // round: 2.125 keeps its third decimal.
    EXPECT_EQ(redrawnDayText(0, DayTextForm::Pattern), "");
    EXPECT_EQ(redrawnDayText(900, DayTextForm::Pattern), "900.00");
    EXPECT_EQ(redrawnDayText(2.125, DayTextForm::Plain), "2.125");
}

TEST(DailyBalancePages, BalancesTakeThePatternOnceThePassWasSaved) {
    // One state is carried through the steps, so each expectation depends on the flags set before
    // it. Only the flag of the current pass counts: a saved collected pass leaves the ledger pass
    // plain. At the end the ledger flag is still set, yet the collected pass is plain again
    // because its own flag was cleared.
    ModMainState s;
    s.StatementOptions.gLedgerPass = true;
    EXPECT_EQ(drawnBalanceForm(s), DayTextForm::Plain);
    s.DailyBalances.gCollectedDaysSaved = true;
    EXPECT_EQ(drawnBalanceForm(s), DayTextForm::Plain);
    s.DailyBalances.gLedgerDaysSaved = true;
    EXPECT_EQ(drawnBalanceForm(s), DayTextForm::Pattern);
    s.StatementOptions.gLedgerPass = false;
    s.DailyBalances.gCollectedDaysSaved = false;
    EXPECT_EQ(drawnBalanceForm(s), DayTextForm::Plain);
}

TEST(DailyBalancePages, RateBoxStateAndColour) {
    struct C {
        bool fixed, editable, ledger;
        int16_t basis;
        bool shown, locked;
        uint32_t colour;
    };
    // The box is shown when either the fixed or the editable flag is set. Being editable is not
    // enough to unlock it: in the ledger pass, basis 2 and 3 lock it while basis 1 does not, and
    // outside the ledger pass basis 2 leaves it open. The last case is locked but keeps the
    // editable colour, so the colour can't be derived from the lock.
    const C cases[] = {
        {true, false, false, 1, true, true, kRateBoxGreyColor},
        {false, false, false, 1, false, true, kRateBoxGreyColor},
        {false, true, true, 2, true, true, kRateBoxGreyColor},
        {false, true, true, 1, true, false, kRateBoxEditableColor},
        {false, true, false, 2, true, false, kRateBoxEditableColor},
        {true, true, true, 3, true, true, kRateBoxEditableColor},
    };
    for (const C& c : cases) {
        StatementOptionsRecord o;
        o.gRatesShownFixed = c.fixed;
        o.gRatesEditable = c.editable;
        o.gLedgerPass = c.ledger;
        o.gBalanceBasis = c.basis;
        SCOPED_TRACE(testing::Message() << c.fixed << c.editable << c.ledger << c.basis);
        const RateBoxState st = rateBoxState(o);
        EXPECT_EQ(st.shown, c.shown);
        EXPECT_EQ(st.locked, c.locked);
        EXPECT_EQ(rateBoxBackColor(o), c.colour);
    }
}

TEST(DailyBalancePages, RateColumnByAccount) {
    struct C {
        const char* name;
        bool regular, stepped, tierA, tierB, none, days, dailyMethod;
        RateColumn column;
    };
    // For a regular account it is the combination of no compounding with the ADB method that hides
    // the column; changing either one brings the stored rates back. Tier A under that same
    // combination has a column of its own, and Tier B stays hidden even with day compounding and
    // the daily balance method.
    const C cases[] = {
        {"stepped", false, true, false, false, true, false, true, RateColumn::Stored},
        {"regular, none, daily balance", true, false, false, false, true, false, true, RateColumn::Stored},
        {"regular, none, ADB", true, false, false, false, true, false, false, RateColumn::Hidden},
        {"regular, days, ADB", true, false, false, false, false, true, false, RateColumn::Stored},
        {"Tier A", false, false, true, false, true, false, false, RateColumn::TierA},
        {"Tier B", false, false, false, true, false, true, true, RateColumn::Hidden},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        ModMainState s;
        s.AccountOptions.gAcctRegular = c.regular;
        s.AccountOptions.gAcctStepped = c.stepped;
        s.AccountOptions.gAcctTierA = c.tierA;
        s.AccountOptions.gAcctTierB = c.tierB;
        s.AccountOptions.gCompNone = c.none;
        s.AccountOptions.gCompDays = c.days;
        s.StatementOptions.gMethodDailyBalance = c.dailyMethod;
        EXPECT_EQ(rateColumnOf(s), c.column);
    }
}

TEST(DailyBalancePages, HiddenRatesTakeTheCalculatorsRateWhereTheDayReachesTheMinimum) {
    ModMainState s;
    s.AccountOptions.gAcctRegular = true;
    // With 0 as the second argument the last one is measured against the third, limit included:
    // 400 against 500 fails, 500 against 500 passes. With 1 there, even 0 against 500 passes.
    EXPECT_FALSE(hiddenDayTakesCalculatorRate(s, 0, 500, 400));
    EXPECT_TRUE(hiddenDayTakesCalculatorRate(s, 0, 500, 500));
    EXPECT_TRUE(hiddenDayTakesCalculatorRate(s, 1, 500, 0));
    s.AccountOptions.gAcctRegular = false;
    // A Tier B account is refused although 1000 is well above the 0 it is measured against, so the
    // account type is decisive here.
    s.AccountOptions.gAcctTierB = true;
    EXPECT_FALSE(hiddenDayTakesCalculatorRate(s, 1, 0, 1000));
}

// Up to 2,500 at 1.5 %, up to 10,000 at 2.25 %, up to 50,000 at 2.75 %, above at 3.1 %.
ModMainState t4() {
    ModMainState s;
    // Both counts are set alike so that the fill and the leave functions agree on this table;
    // tests that need them to differ change one afterwards.
    s.EntryCursor.gRowCount = 4;
    s.TierSchedule.gTierCount = 4;
    const double rates[] = {1.5, 2.25, 2.75, 3.1};
    // The schedule is indexed from 1 and the local array from 0, hence k - 1. The top tier gets a
    // rate but no amount, since it has no upper limit.
    for (int k = 1; k <= 4; ++k) s.TierSchedule.gTierRate[k] = rates[k - 1];
    s.TierSchedule.gTierNotExceed[1] = 2500;
    s.TierSchedule.gTierNotExceed[2] = 10000;
    s.TierSchedule.gTierNotExceed[3] = 50000;
    return s;
}

TEST(DailyBalancePages, TierRatesOfBalances) {
    const ModMainState s = t4();
    // Each amount belongs to the tier it closes: 2500 still earns 1.5 and 2500.01 moves on to
    // 2.25. Zero and negative balances fall into the first tier instead of giving no rate.
    const std::pair<double, const char*> cases[] = {{2500, "1.5"},      {2500.01, "2.25"}, {10000, "2.25"},
                                                    {10000.01, "2.75"}, {50000, "2.75"},   {50000.01, "3.1"},
                                                    {0, "1.5"},         {-5, "1.5"}};
    for (const auto& [b, rate] : cases) {
        SCOPED_TRACE(b);
        EXPECT_EQ(fillTierRateText(b, s), rate);
        EXPECT_EQ(leaveTierRateText(b, s), rate);
    }
}

TEST(DailyBalancePages, TheFillCountsByRowCountLeavingByTierCount) {
    ModMainState s = t4();
    // With the two counts apart, 60000 shows which one each function reads. The fill still sees
    // four tiers and gives the fourth rate; leaving sees three, so the third becomes the top tier
    // and takes the balance although it exceeds 50000.
    s.TierSchedule.gTierCount = 3;
    EXPECT_EQ(fillTierRateText(60000, s), "3.1");
    EXPECT_EQ(leaveTierRateText(60000, s), "2.75");
}

TEST(DailyBalancePages, AnIncompleteTableEndsTheSearch) {
    ModMainState s = t4();
    // A 0 amount marks the table as incomplete from tier 2 on. For 5000, which tier 1 can't take,
    // the fill settles for tier 2's rate while leaving finds none. A balance of 2000 is matched by
    // tier 1 before the search gets to the gap.
    s.TierSchedule.gTierNotExceed[2] = 0;
    EXPECT_EQ(fillTierRateText(5000, s), "2.25");
    EXPECT_EQ(leaveTierRateText(5000, s), std::nullopt);
    EXPECT_EQ(leaveTierRateText(2000, s), "1.5");
}

TEST(DailyBalancePages, TheTenthTierTakesWhatLiesAboveTheNinthAmount) {
    ModMainState s;
    s.EntryCursor.gRowCount = 10;
    s.TierSchedule.gTierCount = 10;
    // Each rate equals its tier number, so the text returned names the tier that was picked. Only
    // nine amounts are set; the tenth tier is reached by passing the ninth, 9000.
    for (int k = 1; k <= 10; ++k) s.TierSchedule.gTierRate[k] = k;
    for (int k = 1; k <= 9; ++k) s.TierSchedule.gTierNotExceed[k] = 1000.0 * k;
    EXPECT_EQ(fillTierRateText(9000.01, s), "10");
    EXPECT_EQ(leaveTierRateText(9000.01, s), "10");
    EXPECT_EQ(leaveTierRateText(9000, s), "9");
}

TEST(DailyBalancePages, DefaultRatesOfEmptyRateBoxes) {
    ModMainState s = t4();
    // A regular account takes the calculator's text as a number, so "4.250" loses its trailing
    // zero and an empty box reads as 0. A stepped account gets no default, whatever the calculator
    // holds. Tier B looks the balance up in the table instead: 12000 lies between 10000 and 50000
    // and gives 2.75.
    s.AccountOptions.gAcctRegular = true;
    EXPECT_EQ(defaultRateText(s, 0, "4.250"), "4.25");
    EXPECT_EQ(defaultRateText(s, 0, ""), "0");
    s.AccountOptions.gAcctRegular = false;
    s.AccountOptions.gAcctStepped = true;
    EXPECT_EQ(defaultRateText(s, 1000, "4.25"), std::nullopt);
    s.AccountOptions.gAcctStepped = false;
    s.AccountOptions.gAcctTierB = true;
    EXPECT_EQ(defaultRateText(s, 12000, "4.25"), "2.75");
    EXPECT_EQ(defaultRateText(s, 0, "4.25"), "1.5");
}

TEST(DailyBalancePages, LeavingABalanceSetsItsRate) {
    struct C {
        const char* name;
        bool regular, stepped, tierA, dailyMethod, editable, none;
        double minADB, minDaily;
        int row;
        double b;
        RateChange change;
        const char* text;
    };
    // The first regular cases need no compounding and the daily balance method; without either of
    // them the rate is left alone. There, 700 against a minimum of 750 empties the rate and 750
    // writes it, but a balance of 0 changes nothing, even below a minimum. A stepped account
    // copies the rate of the row before, which row 0 doesn't have.
    const C cases[] = {
        {"below the minimum daily balance", true, false, false, true, false, true, 0, 750, 3, 700, RateChange::Empty, ""},
        {"at the minimum daily balance", true, false, false, true, false, true, 0, 750, 3, 750, RateChange::Write, "4.25"},
        {"no minimums, a balance", true, false, false, true, false, true, 0, 0, 3, 5, RateChange::Write, "4.25"},
        {"no minimums, 0", true, false, false, true, false, true, 0, 0, 3, 0, RateChange::Keep, ""},
        {"both minimums, 0", true, false, false, true, false, true, 100, 750, 3, 0, RateChange::Keep, ""},
        {"ADB method", true, false, false, false, false, true, 0, 750, 3, 700, RateChange::Keep, ""},
        {"neither compounding", true, false, false, true, false, false, 0, 750, 3, 700, RateChange::Keep, ""},
        {"Tier A", false, false, true, false, false, true, 0, 0, 3, 10000.01, RateChange::Write, "2.75"},
        {"Tier A, 0", false, false, true, false, false, true, 0, 0, 3, 0, RateChange::Keep, ""},
        {"stepped, editable", false, true, false, true, true, true, 0, 0, 5, 10, RateChange::CopyPrevious, ""},
        {"stepped, row 0", false, true, false, true, true, true, 0, 0, 0, 10, RateChange::Keep, ""},
        {"stepped, locked", false, true, false, true, false, true, 0, 0, 5, 10, RateChange::Keep, ""},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        // The tier table is filled for each case, but only the Tier A ones draw on it: 10000.01
        // gives 2.75. The regular ones get their 4.25 from the calculator text passed below.
        ModMainState s = t4();
        s.AccountOptions.gAcctRegular = c.regular;
        s.AccountOptions.gAcctStepped = c.stepped;
        s.AccountOptions.gAcctTierA = c.tierA;
        s.AccountOptions.gCompNone = c.none;
        s.StatementOptions.gMethodDailyBalance = c.dailyMethod;
        s.StatementOptions.gRatesEditable = c.editable;
        s.StatementValues.gMinADB = c.minADB;
        s.StatementValues.gMinDailyBalance = c.minDaily;
        const RateOnLeave r = rateOnBalanceLeave(s, c.row, c.b, "4.250");
        EXPECT_EQ(r.change, c.change);
        EXPECT_EQ(r.text, c.text);
    }
}

TEST(DailyBalancePages, AnEntryIsCutToWhatADoubleHolds) {
    // A double ends near 1.8e308, so 308 nines always fit and 309 never do. With 309 digits the
    // value decides: 1e308 fits, 2e308 does not and is cut to its first 308 digits, 2e307. A cut
    // keeps the sign and any leading blanks or zeros, and drops the fraction or letters behind the
    // digits.
    const std::string nines308(308, '9'), nines309(309, '9');
    const std::string twoE308 = "2" + std::string(308, '0');
    const struct {
        std::string text;
        std::optional<std::string> cut;  // none: the text reads as it is
    } cases[] = {
        {"12.5", std::nullopt},
        {"", std::nullopt},
        {nines308 + ".99", std::nullopt},
        {"1" + std::string(308, '0'), std::nullopt},  // 1e308: 309 digits that a double holds
        {nines309, nines308},
        {twoE308, twoE308.substr(0, 308)},
        {"-" + std::string(400, '9') + ".5", "-" + nines308},
        {" 000" + nines309, " 000" + nines308},  // leading zeros are no digits of the value
        {nines309 + "abc", nines308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 12) + "... of " + std::to_string(c.text.size()));
        const std::optional<RangeCut> cut = cutToDoubleRange(c.text, "bal");
        // Fatal on purpose: both optionals are dereferenced below, so they must agree on holding a
        // value first.
        ASSERT_EQ(cut.has_value(), c.cut.has_value());
        if (!cut) continue;
        EXPECT_EQ(cut->text, *c.cut);
        EXPECT_EQ(cut->message, "Balance is too large to be calculated, Your entry has been truncated");
    }
    EXPECT_EQ(cutToDoubleRange(nines309, "int")->message,
              "Interest Rate is too large to be calculated, Your entry has been truncated");
}

TEST(DailyBalancePages, MinimumCaptionsInWholeUnits) {
    // The half case tells the rounding apart: 1500.50 goes up to 1,501, where rounding halves to
    // the even number would give 1,500.
    EXPECT_EQ(minADBCaption(1500.50), "Minimum Required ADB = 1,501");
    EXPECT_EQ(minDailyBalanceCaption(0), "Minimum Required Daily Balance = 0");
    EXPECT_EQ(minDailyBalanceCaption(12345.49), "Minimum Required Daily Balance = 12,345");
}

TEST(DailyBalancePages, HowAnOpeningSetsUpItsArrays) {
    struct C {
        const char* name;
        bool reset;
        double mDays;
        bool ledgerPass, ledgerSaved, collectedSaved;
        // The pass whose days the arrays hold at the moment: true for the ledger, false for the
        // collected one, none when nothing is loaded.
        std::optional<bool> held;
        DailyArraysSetUp setUp;
    };
    // The cases run in order of precedence. A reset wins over everything, then a day count other
    // than the stored 30 starts afresh, even with both passes saved. After that, the wanted pass
    // is kept if the arrays already hold it and loaded if they hold the other or nothing; the
    // saved flags vary here without changing that outcome.
    const C cases[] = {
        {"new account", true, 30, true, true, true, true, DailyArraysSetUp::FreshClearingReset},
        {"other days", false, 20, true, true, true, true, DailyArraysSetUp::Fresh},
        {"collected after the ledger was saved", false, 30, false, true, false, std::nullopt,
         DailyArraysSetUp::LoadCollected},
        {"ledger after the collected was saved", false, 30, true, true, true, false, DailyArraysSetUp::LoadLedger},
        {"the same pass again", false, 30, true, false, false, true, DailyArraysSetUp::Keep},
        {"ledger again before the collected was saved", false, 30, true, true, false, false,
         DailyArraysSetUp::LoadLedger},
        {"collected after an unsaved ledger", false, 30, false, false, false, true, DailyArraysSetUp::LoadCollected},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        ModMainState s;
        s.StatementOptions.gResetDailyData = c.reset;
        s.StatementValues.gInterestByDayDays = 30;
        s.StatementOptions.gLedgerPass = c.ledgerPass;
        s.DailyBalances.gLedgerDaysSaved = c.ledgerSaved;
        s.DailyBalances.gCollectedDaysSaved = c.collectedSaved;
        EXPECT_EQ(dailyArraysSetUp(s, c.mDays, c.held), c.setUp);
    }
}

}  // namespace
