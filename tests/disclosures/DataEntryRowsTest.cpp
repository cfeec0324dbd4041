// The rows of the disclosure result table: stepped periods and their summary, Method A tiers,
// Method B tier ends, and the summing of the shown interest.
#include <QLineEdit>

#include <string>
#include <vector>

#include "shared/core/Dates.h"
#include "tests/disclosures/DataEntryFixture.h"

namespace {

using A = Account;
using C = Compounding;
using W = Withdrawals;

// The tests reach the result table two ways: through the entry window, where boxes are typed into
// and Next is clicked, or by setting ModMain and calling a row procedure directly. Both end in
// ModMain().ResultTable, which row() reads back.
class ResultRows : public DataEntryWindow {
protected:
    static void enter(QLineEdit* box, const QString& typed) {
        // Focus comes first and its events are run before the text is selected; selectAll then
        // makes the typed text replace what the box held instead of adding to it.
        box->setFocus();
        processEvents();
        box->selectAll();
        typeText(box, typed);
    }
    static void clickNext() { clickOn(ui().cmdNext); }
    static std::vector<std::string> row(int i) {
        // Collects one table row across the eight parallel columns, so that a whole row is
        // compared at once. The index must lie within the bounds the columns were last given.
        const ResultTableRecord& t = ModMain().ResultTable;
        return {t.gRptNo[i],       t.gRptBalance[i], t.gRptRate[i],    t.gRptTerm[i],
                t.gRptInterest[i], t.gRptDiscAPY[i], t.gRptCalcAPY[i], t.gRptResult[i]};
    }
    static bool summaryShown() { return frmDisplayResultsweb().isVisible(); }

    // The table as a run of rows 0 to upper leaves it, with interest and term cells.
    static void table(const std::vector<std::pair<const char*, const char*>>& interestAndTerm) {
        ResultTableRecord& t = ModMain().ResultTable;
        const int upper = static_cast<int>(interestAndTerm.size());
        // The eight columns get the same bounds, so a row index is valid in all of them or in
        // none. A read past upper is what the subscript test at the end relies on.
        for (auto* column : {&t.gRptNo, &t.gRptBalance, &t.gRptRate, &t.gRptTerm, &t.gRptInterest, &t.gRptDiscAPY,
                             &t.gRptCalcAPY, &t.gRptResult})
            column->redim(upper);
        // The list counts from 0 and the table from 1, so entry i - 1 fills row i and element 0 is
        // left alone.
        for (int i = 1; i <= upper; ++i) {
            t.gRptInterest[i] = interestAndTerm[i - 1].first;
            t.gRptTerm[i] = interestAndTerm[i - 1].second;
        }
    }
};

// Every 6 months: 2 periods a year; each period starts where the last one ended.
TEST_F(ResultRows, SteppedMonthPeriodsFollowEachOtherAndTheSummaryAddsTheShownInterest) {
    describe(A::Stepped, C::Months, W::None, 6);
    setUp();
    showAndActivate(window());
    // With two periods, the second Next is the last one and has to write the summary as well.
    enter(ui().txtTierPerNum, "2");
    enter(ui().txtBeginMonth, "01");
    enter(ui().txtBeginYear, "2024");
    enter(ui().txtDiscAPY, "5.58");
    enter(ui().txtBal, "1000");
    enter(ui().txtIntRateA, "5");
    // The term counts compounding periods, here one of 6 months, which takes period 1 from January
    // 1 to July 1.
    enter(ui().txtTerm, "1");
    clickNext();
    // 1000 x 5% x 181 / 365 = 24.79.
    EXPECT_EQ(text(ui().txtBal), "1024.79");  // the interest carried into period 2
    // The start month is locked once period 1 is done, because period 2 begins on the date where
    // period 1 ended.
    EXPECT_FALSE(ui().txtBeginMonth->isEnabled());
    // Only the rate is typed for period 2; the check of gStepPeriodTerm[2] below shows that the
    // term of 1 carries over.
    enter(ui().txtIntRateA, "6");
    clickNext();

    ASSERT_TRUE(messages().empty()) << messages()[0].prompt;
    const StepScheduleRecord& st = ModMain().StepSchedule;
    EXPECT_EQ(st.gStepEnd[1], dateFromYmd(2024, 7, 1));
    EXPECT_EQ(st.gStepEnd[2], dateFromYmd(2025, 1, 1));
    EXPECT_EQ(st.gStepPeriodTerm[2], 1);
    // 182 days less February 29, then 184.
    EXPECT_EQ(row(1), (std::vector<std::string>{"1", "", "5.00%", "181", "$24.79", "N/A", "N/A", ""}));
    // Interest runs on the balance carried forward: 1024.79 x 6% x 184 / 365 = 31.00.
    EXPECT_EQ(row(2), (std::vector<std::string>{"2", "", "6.00%", "184", "$31.00", "N/A", "N/A", ""}));
    // The summary stands one row after the last period. It adds the rounded amounts, 24.79 + 31.00
    // = 55.79, and 55.79 on 1000 over 365 days is 5.58%.
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "$1,055.79", "", "", "$55.79", "5.58%", "5.58%", "OK"}));
    EXPECT_DOUBLE_EQ(st.gTotTerm, 365);
    EXPECT_TRUE(summaryShown());
}

// A period the withdrawal engine refuses is not done: the next try is the same period, from the
// same start date.
TEST_F(ResultRows, SteppedPeriodRefusedByTheWithdrawalEngineIsCalculatedAgainAsTheSamePeriod) {
    describe(A::Stepped, C::Months, W::Months, 1);
    setUp();
    showAndActivate(window());
    enter(ui().txtTierPerNum, "2");
    enter(ui().txtBeginMonth, "01");
    enter(ui().txtBeginYear, "2024");
    enter(ui().txtDiscAPY, "5");
    enter(ui().txtBal, "1000");
    enter(ui().txtIntRateA, "5");
    enter(ui().txtTerm, "6");
    // Two withdrawals 3 months apart cover 6 months, which agrees with the term of 6, so period 1
    // is accepted.
    enter(ui().txtWdrwlPeriods, "2");
    enter(ui().txtBtwnReqIntWdrwl, "3");
    clickNext();
    ASSERT_TRUE(messages().empty()) << messages()[0].prompt;

    enter(ui().txtIntRateA, "6");
    enter(ui().txtTerm, "4");  // 2 withdrawals every 3 months do not fit 4 months
    clickNext();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Withdrawal periods do not agree with compound periods.");
    // The refused try leaves the counters at one finished period and row 2 empty.
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 1);
    EXPECT_EQ(ModMain().StepSchedule.gStepPeriodNo, 1);
    EXPECT_EQ(ModMain().ResultTable.gRptNo[2], "");

    // Had the refused try moved the start on by 4 months to November 1, these 6 months would give
    // 181 days and end on May 1, not 184 days and January 1.
    enter(ui().txtTerm, "6");
    clickNext();
    // The count is still the one from the refused try, so the corrected period raised no new
    // message.
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(ModMain().ResultTable.gRptTerm[1], "181");
    EXPECT_EQ(ModMain().ResultTable.gRptTerm[2], "184");  // July 1 to January 1
    EXPECT_EQ(ModMain().StepSchedule.gStepEnd[2], dateFromYmd(2025, 1, 1));
    EXPECT_TRUE(summaryShown());
}

struct TierEntry {
    double discAPY, balance, rate, term;
};

TEST_F(ResultRows, MethodATiersGetFullRowsAndTheLastOpensTheSummary) {
    describe(A::MethodA, C::None, W::None);
    tierTable(2);
    // The interest for a full year is easy to follow: 800 x 0.5% = 4.00 and 2500 x 2% = 50.00.
    // Tier 2 discloses 2.02% against 2.00% calculated and still passes as OK.
    const TierEntry tiers[] = {{0.5, 800, 0.5, 365}, {2.02, 2500, 2, 365}};
    PeriodEntriesRecord& p = ModMain().PeriodEntries;
    for (int i = 1; i <= 2; ++i) {
        p.gPerDiscAPY[i] = tiers[i - 1].discAPY;
        p.gPerBalance[i] = tiers[i - 1].balance;
        p.gPerRate[i] = tiers[i - 1].rate;
        p.gPerTerm[i] = tiers[i - 1].term;
        p.gPerDRF[i] = "1/365";
    }
    setUp();
    ui().txtTierPerNum->setText("2");
    auto& c = ModMain().EntryCursor;
    c.gFirstCalc = true;
    c.gCurTier = 0;
    window().mCalcError = false;
    window().show();

    int16_t tier = 1;
    window().Calc_Tier_MethodA(tier);
    EXPECT_FALSE(c.gFirstCalc);
    // One tier of two is done, so the summary must stay closed until the second call.
    EXPECT_FALSE(summaryShown());
    tier = 2;
    window().Calc_Tier_MethodA(tier);

    // The rate and the disclosed APY are shown without a leading zero, .50%, while the calculated
    // APY keeps it, 0.50%.
    EXPECT_EQ(row(1), (std::vector<std::string>{"1", "$800.00", ".50%", "365", "$4.00", ".50%", "0.50%", "OK"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"2", "$2,500.00", "2.00%", "365", "$50.00", "2.02%", "2.00%", "OK"}));
    EXPECT_EQ(c.gCurTier, 2);
    EXPECT_TRUE(summaryShown());
    EXPECT_FALSE(window().isVisible());
}

// A tier row is no stepped period: a period number left by a stepped run must not switch on the
// day-count test of the month-withdrawal engine.
TEST_F(ResultRows, MethodARowIgnoresThePeriodNumberOfAStepsRun) {
    describe(A::MethodA, C::Days, W::Months);
    tierTable(2);
    PeriodEntriesRecord& p = ModMain().PeriodEntries;
    p.gPerBeginMonth[1] = 1;
    p.gPerBeginYear[1] = 2023;
    p.gPerDiscAPY[1] = 5;
    p.gPerBalance[1] = 800;
    p.gPerRate[1] = 5;
    p.gPerTerm[1] = 100;  // 2 withdrawals of 6 months walk 365 days
    p.gPerDRF[1] = "1/365";
    p.gPerWdPeriods[1] = 2;
    p.gPerWdInterval[1] = 6;
    setUp();
    ui().txtTierPerNum->setText("2");
    ModMain().EntryCursor.gFirstCalc = true;
    window().mCalcError = false;
    // This is the leftover number. The term of 100 days disagrees on purpose with the 365 days
    // walked, so the day-count test would refuse the row if it were switched on.
    window().mPeriodNo = 1;
    int16_t tier = 1;
    window().Calc_Tier_MethodA(tier);
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(window().mCalcError);
    EXPECT_EQ(ModMain().ResultTable.gRptNo[1], "1");
}

TEST_F(ResultRows, MethodBFirstRowRefusedWritesNoRowsAndNoSummary) {
    describe(A::MethodB, C::Months, W::Months);
    tierTable(2);
    PeriodEntriesRecord& p = ModMain().PeriodEntries;
    // Two tiers take three entries: the low end of tier 1, then the low and high ends of tier 2.
    for (int i = 1; i <= 3; ++i) {
        p.gPerDiscAPY[i] = 5;
        p.gPerBalance[i] = 800;
        p.gPerRate[i] = 1;
        p.gPerTerm[i] = 12;
        p.gPerDRF[i] = "1/365";
    }
    setUp();
    auto& u = ui();
    u.txtTierPerNum->setText("2");
    u.txtBeginMonth->setText("01");
    u.txtBeginYear->setText("2024");
    u.txtTerm->setText("12");
    u.txtWdrwlPeriods->setText("2");
    u.txtBtwnReqIntWdrwl->setText("5");  // 12 months walked, 10 withdrawn
    ModMain().EntryValues.gBeginMonth = 1;  // as the last Next took them
    ModMain().EntryValues.gBeginYear = 2024;
    auto& c = ModMain().EntryCursor;
    c.gEntryIndex = 3;
    c.gFirstCalc = true;
    c.gTierEnd = 1;
    window().mCalcError = false;
    // The three rows share the same disagreeing withdrawals, so a single message shows that the
    // later calls stop before repeating the check.
    for (int16_t r = 1; r <= 3; ++r) window().Calc_Tier_MethodB(r);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Withdrawal periods do not agree with compound periods.");
    EXPECT_EQ(ModMain().ResultTable.gRptNo[1], "");
    EXPECT_EQ(ModMain().ResultTable.gRptNo[3], "");
    EXPECT_FALSE(summaryShown());
}

TEST_F(ResultRows, SumReportColumnsAddsTheShownInterestAndEveryTerm) {
    const struct {
        const char* name;
        Compounding comp;
        double summaryBalance;  // gStepSummaryBalance afterwards, from 1000
    } cases[] = {{"days", C::Days, 1000}, {"months add the interest to the summary balance", C::Months, 1056.61}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        describe(A::Stepped, c.comp, W::None);
        ModMain().StepSchedule.gStepSummaryBalance = 1000;
        ModMain().StepSchedule.gTotTerm = 0;
        // The rows cover an amount with a dollar sign, one without, N/A, zero and empty cells. A
        // row without interest still counts its term: 180 + 10 + 5 + 185 = 380.
        table({{"$24.96", "180"}, {"N/A", "10"}, {"$0.00", "5"}, {"31.65", "185"}, {"", ""}});
        double total = 0;
        window().Sum_Report_Columns(total, 5);
        EXPECT_DOUBLE_EQ(total, 24.96 + 31.65);
        EXPECT_DOUBLE_EQ(ModMain().StepSchedule.gTotTerm, 380);
        EXPECT_NEAR(ModMain().StepSchedule.gStepSummaryBalance, c.summaryBalance, 1e-9);
        // Neither N/A nor an empty cell may end in a conversion error.
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(ResultRows, SumReportColumnsStopsAtARunTimeErrorAndKeepsWhatItSummed) {
    describe(A::Stepped, C::Days, W::None);
    table({{"$24.96", "180"}});
    double total = 0;
    // The table ends at row 1 but two rows are asked for, so row 1 is summed before row 2 raises
    // the error.
    window().Sum_Report_Columns(total, 2);
    EXPECT_DOUBLE_EQ(total, 24.96);
    EXPECT_DOUBLE_EQ(ModMain().StepSchedule.gTotTerm, 180);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "9 Subscript out of range");
    EXPECT_EQ(messages()[0].style, Msg::OkOnly);
    EXPECT_EQ(messages()[0].title, "CorvaneWin21");
}

}  // namespace
