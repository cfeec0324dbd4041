/*
 * Calls the interest engines directly, below Calc_Account_APY, and compares most results to the
 * last bit, so the order of operations and the intermediate rounding are fixed as well as the
 * amounts. Each test sets compounding, withdrawals and, for calendar months, the begin date in
 * ModMain(), then passes principal, term and interest variables that the engines may overwrite.
 * Some engines take the number of periods from the term box instead of an argument. Nonzero
 * starting values show whether an engine wrote, added or left a variable alone.
 */
#include <gtest/gtest.h>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "tests/disclosures/core/FormulaFixture.h"
#include "tests/support/RecordingMessageService.h"

namespace {

// Day compounding every k days, interest withdrawn W times in the term.
struct DayWithdrawalCase {
    const char* name;
    int16_t k;
    double W;
    // Split evenly over the W withdrawals, keeping whole periods only: 13 over 4 gives 3 a cycle,
    // so 12 periods of 30 days count and the term becomes 360. With 2 over 4 a cycle has no
    // period, and both interest and term are 0.
    double T;  // k-day periods
    double principal;
    double rate;
    double interest;  // worked out independently in the stated order, to the bit
    double termDays;
    // False for a single withdrawal: the interest is returned, but the principal keeps its value.
    bool principalGrows;
};

// The last two rows sit on either side of one cent per period: 1 at 400 % earns 4/365 = 0.01096 a
// day, 50 at 5 % earns 0.00685.
const DayWithdrawalCase kDayWithdrawalCases[] = {
    {"OneWithdrawalCompoundsTheWholeTerm", 1, 1, 365, 1000, 5, 51.26749646744733, 365, false},
    {"OneWithdrawalEveryTwoDays", 2, 1, 100, 1000, 5, 27.7740877872783, 200, false},
    {"IntervalZeroIsEveryDay", 0, 1, 365, 1000, 5, 51.26749646744733, 365, false},
    {"FourCyclesOfThreeThirtyDayPeriods", 30, 4, 12, 1000, 5, 49.51801078101971, 360, true},
    {"PartOfACycleIsNotCompounded", 30, 4, 13, 1000, 5, 49.51801078101971, 360, true},
    {"TermShorterThanOneCycleEarnsNothing", 30, 4, 2, 1000, 5, 0, 0, false},
    // A period's interest of a cent or more is rounded to 15 places, a smaller one is not.
    {"CentOrMoreAPeriodIsRounded", 1, 4, 8, 1, 400, 0.08815162319384395, 8, true},
    {"LessThanACentAPeriodIsNotRounded", 1, 4, 8, 50, 5, 0.054798273597299385, 8, true},
};

class DayWithdrawalEngine : public FormulaFixture, public testing::WithParamInterface<DayWithdrawalCase> {};

TEST_P(DayWithdrawalEngine, InterestTermAndPrincipal) {
    const DayWithdrawalCase& c = GetParam();
    compounding(Comp::Days, c.k);
    withdrawals(Wd::Days, c.W, c.k);
    double principal = c.principal;
    double term = c.T;
    double interest = 0;

    Calc_Interest_Days_RIDays(c.rate, 365, principal, term, interest);

    // EXPECT_EQ rather than EXPECT_DOUBLE_EQ, which would accept a few units in the last place and
    // hide a changed order of operations.
    EXPECT_EQ(interest, c.interest);
    EXPECT_EQ(term, c.termDays);
    // The principal must grow by the same unrounded interest that is returned; adding it cycle by
    // cycle could end in a different last bit.
    EXPECT_EQ(principal, c.principalGrows ? c.principal + interest : c.principal);
}

INSTANTIATE_TEST_SUITE_P(Cases, DayWithdrawalEngine, testing::ValuesIn(kDayWithdrawalCases),
                         [](const testing::TestParamInfo<DayWithdrawalCase>& info) { return info.param.name; });

class DayWithdrawals : public FormulaFixture {};

TEST_F(DayWithdrawals, BelowOneWithdrawalLeavesEverythingAsPassed) {
    compounding(Comp::Days, 1);
    // Half a withdrawal is less than one, so the engine returns before writing, and even the 7 in
    // interest survives.
    withdrawals(Wd::Days, 0.5, 1);
    double principal = 1000;
    double term = 12;
    double interest = 7;
    Calc_Interest_Days_RIDays(5, 365, principal, term, interest);
    EXPECT_EQ(interest, 7);
    EXPECT_EQ(term, 12);
    EXPECT_EQ(principal, 1000);
}

// Day compounding with interest withdrawn every M months.
struct MonthWithdrawalDailyCase {
    const char* name;
    int16_t k;
    double W;
    double M;
    double principal;
    double expected;  // to the bit
};

// The rounding is visible in the results: 31 days on 1000 give 4.24657534247 with this rate,
// against 4.246575342466 with the unrounded one.
const double kDailyRate = 0.000136986301370;   // 5 % / 365 to 15 places
const double kDailyRate4 = 0.000109589041096;  // 4 % / 365 to 15 places

// In the two-day row the odd day earns on the balance already compounded. With d as the daily rate
// that is 1000 x ((1 + 2d)^15 x (1 + d) - 1), about 4.25503.
const MonthWithdrawalDailyCase kMonthWithdrawalDailyCases[] = {
    {"DailyOverFourQuarters", 1, 4, 3, 1000, 50.31036486898245},
    // Each cycle's running sum is rounded to 15 places.
    {"SmallBalanceCyclesRoundedTo15Places", 1, 4, 3, 0.07, 0.003521725540829},
    // One period as long as the month: simple interest for 31 days.
    {"OneThirtyOneDayPeriodIsSimpleInterest", 31, 1, 1, 1000, 4.24657534247001},
    // Fifteen two-day periods, the 31st day at simple interest.
    {"EveryTwoDaysLastDaySimple", 2, 1, 1, 1000, 4.255030149053141},
};

class DailyMonthWithdrawalEngine : public FormulaFixture,
                                   public testing::WithParamInterface<MonthWithdrawalDailyCase> {};

TEST_P(DailyMonthWithdrawalEngine, InterestOfAllCycles) {
    const MonthWithdrawalDailyCase& c = GetParam();
    compounding(Comp::Days, c.k);
    withdrawals(Wd::Months, c.W, c.M);
    // The begin date fixes the cycle lengths: one month from January is 31 days, and four quarters
    // of 2007 are 365.
    begin(1, 2007);
    double interest = 0;
    bool failed = false;
    // The term can be 0 here because period number 0 skips the comparison of the walk with the
    // term.
    Calc_Interest_Days_RIMonths(kDailyRate, c.principal, 0, interest, 0, failed);
    EXPECT_EQ(interest, c.expected);
    EXPECT_FALSE(failed);
}

INSTANTIATE_TEST_SUITE_P(Cases, DailyMonthWithdrawalEngine, testing::ValuesIn(kMonthWithdrawalDailyCases),
                         [](const testing::TestParamInfo<MonthWithdrawalDailyCase>& info) {
                             return info.param.name;
                         });

class DailyMonthWithdrawals : public FormulaFixture {};

TEST_F(DailyMonthWithdrawals, WalkIsCheckedForPeriodOneOnly) {
    compounding(Comp::Days, 1);
    withdrawals(Wd::Months, 4, 3);
    begin(1, 2007);
    struct {
        int16_t periodNo;
        double term;
        bool fails;
    } cases[] = {{1, 365, false}, {1, 364, true}, {0, 364, false}, {2, 364, false}};
    for (const auto& c : cases) {
        // The recorder gathers messages across calls, so it is emptied to let each round count its
        // own.
        recordedMessages().messages.clear();
        double interest = 7;
        bool failed = false;
        Calc_Interest_Days_RIMonths(kDailyRate, 1000, c.term, interest, c.periodNo, failed);
        EXPECT_EQ(failed, c.fails) << c.periodNo << " " << c.term;
        EXPECT_EQ(recordedMessages().messages.size(), c.fails ? 1u : 0u);
        // Interest keeps its starting 7 exactly when the walk is refused.
        EXPECT_EQ(interest == 7, c.fails);
    }
}

// Month compounding with interest withdrawn every M months: W = 2 cycles of txtTerm / W quarters.
class MonthlyMonthWithdrawals : public FormulaFixture {};

TEST_F(MonthlyMonthWithdrawals, AddsInterestWhenTheWalkFits) {
    compounding(Comp::Months, 3);
    withdrawals(Wd::Months, 2, 6);
    begin(1, 2007);
    // Four quarters over two withdrawals make two quarters a cycle, which are the six months asked
    // for.
    boxes.term = "4";
    double interest = 100;
    bool failed = false;
    Calc_Interest_Months_RIMonths(kDailyRate4, 1000, 0, interest, failed);
    // The engine adds to the 100 already there. On 1000 the first cycle of 90 and 91 days earns
    // about 19.93, the second of 92 and 92 days about 20.27, together 40.20.
    EXPECT_EQ(interest, 140.20001050857854);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(recordedMessages().messages.empty());
}

TEST_F(MonthlyMonthWithdrawals, RoundsEachPeriodsInterestTo15Places) {
    compounding(Comp::Months, 3);
    withdrawals(Wd::Months, 2, 6);
    begin(1, 2007);
    boxes.term = "4";
    double interest = 0;
    bool failed = false;
    Calc_Interest_Months_RIMonths(kDailyRate4, 0.07, 0, interest, failed);
    EXPECT_EQ(interest, 0.0028140007356010077);
}

TEST_F(MonthlyMonthWithdrawals, RefusesAWalkThatMissesTheWithdrawals) {
    compounding(Comp::Months, 3);
    // Each cycle still spans six months, so a five-month interval cannot match. The refusal must
    // leave the running interest at 100.
    withdrawals(Wd::Months, 2, 5);
    begin(1, 2007);
    boxes.term = "4";
    double interest = 100;
    bool failed = false;
    Calc_Interest_Months_RIMonths(kDailyRate4, 1000, 0, interest, failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(interest, 100);
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Withdrawal periods do not agree with compound periods.");
    EXPECT_EQ(recordedMessages().messages[0].title, "Key Entry Error");
}

// Year compounding period by period, each year of 365 days.
struct YearCase {
    const char* name;
    int16_t k;
    double dy;
    // Number of compounding periods, not years: 1 with a two-year interval covers two years. A
    // fraction is dropped, so 2.7 counts as 2.
    const char* termBox;
    double principal;
    double interest;
    // The balance stays unrounded while the interest is rounded to cents: 0.07 grows to 0.077175,
    // but its interest of 0.007175 is reported as 0.01.
    double balance;  // to the bit
};

const YearCase kYearCases[] = {
    {"TwoYears", 1, 365, "2", 1000, 102.50, 1102.500000000105},
    {"IntervalZeroIsOneYear", 0, 365, "2", 1000, 102.50, 1102.500000000105},
    {"YearsCount365DaysWhateverTheBasis", 1, 366, "2", 1000, 102.21, 1102.2131334170015},
    {"OneTwoYearPeriod", 2, 365, "1", 1000, 100.00, 1100.0000000001},
    {"PartOfAPeriodIsNotCompounded", 1, 365, "2.7", 1000, 102.50, 1102.500000000105},
    // Each year's interest is rounded to 15 places.
    {"SmallBalanceYearsRoundedTo15Places", 1, 365, "2", 0.07, 0.01, 0.077175000000008},
};

class YearEngine : public FormulaFixture, public testing::WithParamInterface<YearCase> {};

TEST_P(YearEngine, InterestAndCompoundedBalance) {
    const YearCase& c = GetParam();
    compounding(Comp::Years, c.k);
    boxes.term = c.termBox;
    double principal = c.principal;
    double interest = 0;
    // Principal is both input and output: it comes back as the compounded balance, so a caller
    // that still needs the original must keep a copy.
    Calc_Interest_Years(5, c.dy, principal, interest);
    EXPECT_EQ(interest, c.interest);
    EXPECT_EQ(principal, c.balance);
}

INSTANTIATE_TEST_SUITE_P(Cases, YearEngine, testing::ValuesIn(kYearCases),
                         [](const testing::TestParamInfo<YearCase>& info) { return info.param.name; });

class InterestEngines : public FormulaFixture {};

TEST_F(InterestEngines, RaiseOnAZeroDayBasisAndWriteNothing) {
    compounding(Comp::Days, 1);
    withdrawals(Wd::Days, 4, 1);
    double principal = 1000;
    double term = 12;
    double interest = 7;
    // Both calls share the same variables, so the checks at the end cover the two engines
    // together.
    EXPECT_THROW(Calc_Interest_Days_RIDays(5, 0, principal, term, interest), RuntimeError);
    EXPECT_THROW(Calc_Interest_Years(5, 0, principal, interest), RuntimeError);
    EXPECT_EQ(principal, 1000);
    EXPECT_EQ(term, 12);
    EXPECT_EQ(interest, 7);
}

}  // namespace
