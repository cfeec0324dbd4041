/*
 * Runs Calc_Account_APY from end to end and checks what it leaves behind: the result records in
 * ModMain(), the principal and term passed by reference, the failed flag and the recorded
 * messages. Options and the begin date go into the shared ModMain() records and the term text into
 * the fixture's boxes, so both must be set before the call. The tables cover normal figures,
 * inputs that raise a run-time error and withdrawal walks that are refused. Several tests plant
 * odd values first, so that a field left alone can be told from one that was written.
 */
#include <gtest/gtest.h>

#include <string>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "tests/disclosures/core/FormulaFixture.h"
#include "tests/support/RecordingMessageService.h"

namespace {

// Chooses the account flags in arrange(). It also decides one expectation: a tiered account gets
// its interest in gInterest as well as in gTotInterest, a regular one only in gTotInterest.
enum class Acct { Regular, TierA, TierB };

// One call with its expected outcome. The inputs reach the engine by three routes: disclosed, r,
// P, T and factor as arguments, termBox through the entry boxes, and the rest through ModMain().
// Rows are filled by position, so a new field must be added at the same place in each row.
struct AccountCase {
    const char* name;
    Comp comp;
    // Length of a compounding period in units of comp. Zero counts as one, so a daily row with 0
    // gives the same 51.27 as the row with 1.
    int16_t every;
    Wd wd;
    // W goes to gWdPeriods and M to gWdInterval. With month withdrawals M is in months, so 4 and 3
    // mean four quarterly withdrawals.
    double W;
    double M;
    int16_t beginMonth;
    int16_t beginYear;
    // Year length used to annualize, separate from the denominator of factor. DailyFactor360 earns
    // 52.00 on a 1/360 factor over 365 days, and its APY is still 5.20, the plain ratio, because
    // the exponent is 365/365. In the row with 366 days on a 365-day year, 50.14 on 1000 gives
    // 5.00 through the exponent 365/366; without it the APY would be 5.01.
    bool days366;
    bool feb29;
    Acct acct;
    double P;
    double r;
    // Counts compounding periods, not days, unless there is no compounding: 6 with a two-month
    // interval is one year, and 73 with a five-day interval is 365 days.
    double T;
    const char* factor;
    // The same number as T in text form. The yearly engine takes no term argument and reads this
    // box instead, so a row whose two values differ would compound over one term and annualize
    // over another.
    const char* termBox;
    // Compared with the computed APY. Against 5.13, a disclosed 5.10 is 0.03 off and passes, while
    // 5.00 is 0.13 off and is a violation.
    double disclosed;
    // expected
    double interest;
    // Follows from the interest after rounding to cents. At 1 % daily the unrounded interest of
    // about 10.050029 would give 1.01; the rounded 10.05 gives 1.005, whose double lies just under
    // the tie, hence 1.00.
    double apy;
    // Day and month compounding come back in days: four quarters from January 2008 give 365, or
    // 366 when February 29 counts. Year compounding keeps its count of periods, and so does the
    // row with day withdrawals: it returns 12, although its APY of 5.02 is annualized over 12 x 30
    // = 360 days.
    double term;  // written back, and the term of the result table
    // The number after the slash in factor, which the call stores in gDaysInYear.
    double den;
    const char* tolerance;
};

// Figures from the published examples and worked out by hand.
const AccountCase kAccountCases[] = {
    {"DailyOneYearWithinTolerance", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 5, 365, "1/365", "365", 5.10, 51.27, 5.13, 365, 365, "OK"},
    {"DailyOneYearViolation", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 5, 365, "1/365", "365", 5.00, 51.27, 5.13, 365, 365, "APY VIOLATION"},
    {"NoCompounding180Days", Comp::None, 0, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     10000, 4, 180, "1/365", "180", 4.04, 197.26, 4.04, 180, 365, "OK"},
    {"NoCompoundingFactor366", Comp::None, 0, Wd::None, 0, 0, 1, 2007, true, true, Acct::Regular,
     1000, 5, 366, "1/366", "366", 5.00, 50.00, 5.00, 366, 366, "OK"},
    {"NoCompounding365DaysWithFeb29CountedUses365", Comp::None, 0, Wd::None, 0, 0, 1, 2007, false, true,
     Acct::Regular, 1000, 5, 366, "1/365", "366", 5.00, 50.14, 5.00, 366, 365, "OK"},
    // Half a cent away from a tie: the stated order of the operations decides the cent.
    {"NoCompoundingCentFollowsTheStatedOrder", Comp::None, 0, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     12345, 0.3, 365, "1/365", "365", 0.30, 37.04, 0.30, 365, 365, "OK"},
    {"YearlyCentFollowsTheStatedOrder", Comp::Years, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     5000, 5.1, 2, "1/365", "2", 5.10, 523.01, 5.10, 2, 365, "OK"},
    {"Daily182Days", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 6, 182, "1/365", "182", 6.18, 30.37, 6.18, 182, 365, "OK"},
    {"DailyFactor360", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 5, 365, "1/360", "365", 5.20, 52.00, 5.20, 365, 360, "OK"},
    {"EveryFiveDaysIsDailyOverFiveTimesTheTerm", Comp::Days, 5, Wd::None, 0, 0, 1, 2007, false, false,
     Acct::Regular, 1000, 5, 73, "1/365", "73", 5.13, 51.27, 5.13, 365, 365, "OK"},
    {"MonthlyOneYear", Comp::Months, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 6, 12, "1/365", "12", 6.17, 61.68, 6.17, 365, 365, "OK"},
    {"EveryTwoMonths", Comp::Months, 2, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 6, 6, "1/365", "6", 6.15, 61.52, 6.15, 365, 365, "OK"},
    {"EveryFourMonths", Comp::Months, 4, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 6, 3, "1/365", "3", 6.12, 61.21, 6.12, 365, 365, "OK"},
    {"HalfYearly", Comp::Months, 6, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 6, 2, "1/365", "2", 6.09, 60.90, 6.09, 365, 365, "OK"},
    {"QuarterlyLeapYearWithoutFeb29", Comp::Months, 3, Wd::None, 0, 0, 1, 2008, false, false, Acct::Regular,
     5000, 4, 4, "1/365", "4", 4.06, 203.02, 4.06, 365, 365, "OK"},
    {"QuarterlyLeapYearWithFeb29", Comp::Months, 3, Wd::None, 0, 0, 1, 2008, false, true, Acct::Regular,
     5000, 4, 4, "1/365", "4", 4.06, 203.59, 4.06, 366, 365, "OK"},
    {"YearlyTwoYears", Comp::Years, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 5, 2, "1/365", "2", 5.00, 102.50, 5.00, 2, 365, "OK"},
    {"Every30DaysWithDayWithdrawals", Comp::Days, 30, Wd::Days, 4, 30, 1, 2007, false, false, Acct::Regular,
     1000, 5, 12, "1/365", "12", 5.02, 49.52, 5.02, 12, 365, "OK"},
    {"DailyWithQuarterlyWithdrawals", Comp::Days, 1, Wd::Months, 4, 3, 1, 2007, false, false, Acct::Regular,
     1000, 5, 365, "1/365", "365", 5.03, 50.31, 5.03, 365, 365, "OK"},
    {"QuarterlyWithHalfYearWithdrawals", Comp::Months, 3, Wd::Months, 2, 6, 1, 2007, false, false, Acct::Regular,
     1000, 4, 4, "1/365", "4", 4.02, 40.20, 4.02, 365, 365, "OK"},
    {"TierAFirstTier", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::TierA,
     1000, 5.25, 365, "1/365", "365", 5.39, 53.90, 5.39, 365, 365, "OK"},
    {"TierASecondTier", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::TierA,
     10000, 5.5, 365, "1/365", "365", 5.65, 565.36, 5.65, 365, 365, "OK"},
    {"TierATopTier", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::TierA,
     20000, 5.75, 365, "1/365", "365", 5.92, 1183.61, 5.92, 365, 365, "OK"},
    {"ApyRoundsTheDoubleNotTheDecimalText", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 1, 365, "1/365", "365", 1.00, 10.05, 1.00, 365, 365, "OK"},
    {"NegativePrincipalHasARealApy", Comp::Days, 1, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     -1000, 5, 365, "1/365", "365", 5.13, -51.27, 5.13, 365, 365, "OK"},
    {"DayIntervalZeroIsDaily", Comp::Days, 0, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 5, 365, "1/365", "365", 5.13, 51.27, 5.13, 365, 365, "OK"},
    {"MonthIntervalZeroIsMonthly", Comp::Months, 0, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 6, 12, "1/365", "12", 6.17, 61.68, 6.17, 365, 365, "OK"},
    {"YearIntervalZeroIsYearly", Comp::Years, 0, Wd::None, 0, 0, 1, 2007, false, false, Acct::Regular,
     1000, 5, 2, "1/365", "2", 5.00, 102.50, 5.00, 2, 365, "OK"},
};

class AccountApy : public FormulaFixture, public testing::WithParamInterface<AccountCase> {
protected:
    // Relies on SetUp having run, since it touches the account flags only for tiered cases and
    // otherwise keeps the regular account set there.
    void arrange(const AccountCase& c) {
        compounding(c.comp, c.every);
        withdrawals(c.wd, c.W, c.M);
        begin(c.beginMonth, c.beginYear);
        auto& o = ModMain().AccountOptions;
        o.gDays365 = !c.days366;
        o.gDays366 = c.days366;
        o.gCountFeb29 = c.feb29;
        if (c.acct != Acct::Regular) tiered(c.acct == Acct::TierA);
        boxes.term = c.termBox;
    }
};

TEST_P(AccountApy, InterestApyTermAndTolerance) {
    const AccountCase& c = GetParam();
    arrange(c);
    // A value no row can produce, so the check on gInterest below shows whether the call wrote the
    // field.
    ModMain().CalcResults.gInterest = -1;
    double principal = c.P;
    double term = c.T;
    // Starts as true so that the month withdrawal rows prove the call clears the flag when the
    // walk fits, rather than merely leaving it alone.
    bool failed = true;

    Calc_Account_APY(c.disclosed, c.r, principal, term, c.factor, 0, failed);

    const auto& results = ModMain().CalcResults;
    // Exact comparison works because the result is rounded to cents. It also pins the order of the
    // arithmetic: 12345 at 0.3 % for a full year is 37.035 and 5000 at 5.1 % for two years is
    // 523.005, so a different last bit would move the cent.
    EXPECT_EQ(results.gTotInterest, c.interest);
    EXPECT_EQ(results.gCalcAPY, c.apy);
    EXPECT_EQ(term, c.term);
    EXPECT_EQ(results.gRowTerm, c.term);
    EXPECT_EQ(results.gToleranceResult, c.tolerance);
    EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, c.den);
    // The call writes the normalized interval back to the options: 0 becomes 1, and other values
    // stay as they were.
    EXPECT_EQ(ModMain().AccountOptions.gCompPeriodLen, c.every == 0 ? 1 : c.every);
    EXPECT_EQ(results.gInterest, c.acct == Acct::Regular ? -1 : c.interest);
    EXPECT_TRUE(recordedMessages().messages.empty());
    if (c.wd == Wd::Months) {
        EXPECT_FALSE(failed);
    }
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// or underscores; otherwise GoogleTest rejects the suite.
INSTANTIATE_TEST_SUITE_P(Cases, AccountApy, testing::ValuesIn(kAccountCases),
                         [](const testing::TestParamInfo<AccountCase>& info) { return info.param.name; });

class AccountApyPrincipal : public FormulaFixture {};

// With day withdrawals the engine hands the principal back with the interest added,
// except to a tiered account, which gets its balance back unchanged.
TEST_F(AccountApyPrincipal, DayWithdrawalsReturnPrincipalPlusInterestOnlyToUntieredAccounts) {
    // Twelve 30-day periods over four withdrawals make cycles of three periods. Each cycle earns
    // 1000 x ((1 + 0.05 x 30/365)^3 - 1), about 12.38, and the four together 49.518.
    compounding(Comp::Days, 30);
    withdrawals(Wd::Days, 4, 30);
    struct {
        bool tiered;
        bool grows;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        // Only this flag changes between the rounds; gAcctRegular stays true from SetUp. The
        // outcome therefore hangs on gAcctTierB alone.
        ModMain().AccountOptions.gAcctTierB = c.tiered;
        // Both variables are passed by reference and may be overwritten, so each round needs fresh
        // ones.
        double principal = 1000;
        double term = 12;
        bool failed = false;
        Calc_Account_APY(5.02, 5, principal, term, "1/365", 0, failed);
        if (c.grows) {
            // A window of half a cent either side of 1049.52. The exact figure is near 1049.518,
            // and the check after these two rules out 1000 plus the rounded 49.52.
            EXPECT_GT(principal, 1049.515);
            EXPECT_LT(principal, 1049.525);
            EXPECT_NE(principal, 1000 + ModMain().CalcResults.gTotInterest);  // the interest is not rounded
        } else {
            EXPECT_EQ(principal, 1000);
        }
    }
}

// Withdrawals stay at SetUp's none here, so the growth of the principal seen with day withdrawals
// must not appear for any kind of compounding.
TEST_F(AccountApyPrincipal, OtherBranchesLeaveThePrincipalAlone) {
    const Comp comps[] = {Comp::None, Comp::Days, Comp::Months, Comp::Years};
    for (Comp comp : comps) {
        compounding(comp, 1);
        begin(1, 2007);
        double principal = 1000;
        double term = 12;
        bool failed = false;
        Calc_Account_APY(5, 5, principal, term, "1/365", 0, failed);
        EXPECT_EQ(principal, 1000);
    }
}

class AccountApyFactor : public FormulaFixture {};

TEST_F(AccountApyFactor, WithoutSlashNothingIsComputedOrWritten) {
    // The zero interval is deliberate evidence: a call that got past the factor would turn it into
    // 1, so finding 0 afterwards shows that it stopped before that.
    compounding(Comp::Days, 0);
    ModMain().CalcResults.gCalcAPY = 9.99;
    ModMain().CalcResults.gToleranceResult = "OK";
    double principal = 1000;
    double term = 365;
    bool failed = false;
    // The factor has a plausible number but no slash. The call returns quietly, without raising,
    // and the term stays as passed.
    Calc_Account_APY(5, 5, principal, term, "365", 0, failed);
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 9.99);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, "OK");
    EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, 365);
    EXPECT_EQ(ModMain().AccountOptions.gCompPeriodLen, 0);
    EXPECT_EQ(term, 365);
}

// Inputs for which a formula has no finite real result raise the run-time error and write nothing.
struct FailureCase {
    const char* name;
    Comp comp;
    int16_t every;
    Wd wd;
    double W;
    double P;
    double r;
    // Zero fails in the APY step, where the year length is divided by the term, whatever the
    // interest comes to.
    double T;
    const char* factor;
    // Expected run-time error number, compared with RuntimeError::number().
    int error;
};

// Zero principal fails because the APY divides the interest by it. At -300 % for 180 days the
// interest is -1479.45, so the APY base is 1 - 1.479 = -0.479 with the fractional exponent
// 365/180, which has no real result. At -80000 % the daily base is about -1.19, raised to 182.5.
// At 1000000 % it is about 28.4, and its 365th power is near 10^530, far above the largest double.
// Month intervals of 5 and 12 fail even at zero rate, unlike 1, 2, 3, 4 and 6.
const FailureCase kFailureCases[] = {
    {"MonthIntervalTwelveWithoutWithdrawals", Comp::Months, 12, Wd::None, 0, 1000, 5, 1, "1/365",
     ErrDivisionByZero},
    {"MonthIntervalFiveWithoutWithdrawals", Comp::Months, 5, Wd::None, 0, 1000, 5, 2, "1/365", ErrDivisionByZero},
    {"MonthIntervalFiveAtZeroRate", Comp::Months, 5, Wd::None, 0, 1000, 0, 2, "1/365", ErrDivisionByZero},
    {"ZeroPrincipalNoCompounding", Comp::None, 0, Wd::None, 0, 0, 5, 365, "1/365", ErrDivisionByZero},
    {"ZeroPrincipalDaily", Comp::Days, 1, Wd::None, 0, 0, 5, 365, "1/365", ErrDivisionByZero},
    {"ZeroPrincipalMonthly", Comp::Months, 1, Wd::None, 0, 0, 5, 12, "1/365", ErrDivisionByZero},
    {"ZeroPrincipalYearly", Comp::Years, 1, Wd::None, 0, 0, 5, 2, "1/365", ErrDivisionByZero},
    {"ZeroPrincipalDayWithdrawals", Comp::Days, 1, Wd::Days, 4, 0, 5, 364, "1/365", ErrDivisionByZero},
    {"ZeroTermNoCompounding", Comp::None, 0, Wd::None, 0, 1000, 5, 0, "1/365", ErrDivisionByZero},
    {"ZeroTermDaily", Comp::Days, 1, Wd::None, 0, 1000, 5, 0, "1/365", ErrDivisionByZero},
    {"ZeroTermMonthly", Comp::Months, 1, Wd::None, 0, 1000, 5, 0, "1/365", ErrDivisionByZero},
    {"ZeroTermYearly", Comp::Years, 1, Wd::None, 0, 1000, 5, 0, "1/365", ErrDivisionByZero},
    {"FactorOverZeroNoCompounding", Comp::None, 0, Wd::None, 0, 1000, 5, 365, "1/0", ErrDivisionByZero},
    {"FactorOverZeroDaily", Comp::Days, 1, Wd::None, 0, 1000, 5, 365, "1/0", ErrDivisionByZero},
    {"FactorOverNothingMonthly", Comp::Months, 1, Wd::None, 0, 1000, 5, 12, "1/", ErrDivisionByZero},
    {"FactorOverZeroDayWithdrawals", Comp::Days, 1, Wd::Days, 1, 1000, 5, 365, "1/0", ErrDivisionByZero},
    {"FactorOverZeroMonthWithdrawals", Comp::Days, 1, Wd::Months, 4, 1000, 5, 365, "1/0", ErrDivisionByZero},
    {"NegativeBaseToFractionalPower", Comp::None, 0, Wd::None, 0, 1000, -300, 180, "1/365", ErrInvalidCall},
    {"NegativeDailyBaseToFractionalTerm", Comp::Days, 1, Wd::None, 0, 1000, -80000, 182.5, "1/365", ErrInvalidCall},
    {"InterestBeyondEveryDouble", Comp::Days, 1, Wd::None, 0, 1000, 1000000, 365, "1/365", ErrOverflow},
};

class AccountApyFailure : public FormulaFixture, public testing::WithParamInterface<FailureCase> {};

// Checks that the call is all or nothing: on an error each output, including the day basis, must
// still hold what it held before.
TEST_P(AccountApyFailure, RaisesAndWritesNothing) {
    const FailureCase& c = GetParam();
    compounding(c.comp, c.every);
    withdrawals(c.wd, c.W, 3);
    begin(1, 2007);
    // Stays at 12 even in rows where T is 0, so ZeroTermYearly fails on the term argument and not
    // on the text the yearly engine reads.
    boxes.term = "12";
    auto& results = ModMain().CalcResults;
    // Filled by position: APY, interest, total interest, row term, rate text, tolerance result.
    // The six values differ from each other, so a write to the wrong field would show as well.
    results = CalcResultsRecord{1.11, 2.22, 3.33, 4.44, "7/8", "OK"};
    // Differs from the denominators in the table, so storing the day basis before the error is
    // raised would be noticed.
    ModMain().AccountOptions.gDaysInYear = 366;
    double principal = c.P;
    double term = c.T;
    bool failed = false;

    try {
        Calc_Account_APY(5, c.r, principal, term, c.factor, 1, failed);
        // Reached only when nothing was raised. FAIL records the failure and returns from the
        // test, so the checks below are skipped.
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), c.error);
    }

    EXPECT_EQ(results.gCalcAPY, 1.11);
    EXPECT_EQ(results.gInterest, 2.22);
    EXPECT_EQ(results.gTotInterest, 3.33);
    EXPECT_EQ(results.gRowTerm, 4.44);
    EXPECT_EQ(results.gRateText, "7/8");
    EXPECT_EQ(results.gToleranceResult, "OK");
    EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, 366);
    EXPECT_EQ(principal, c.P);
    EXPECT_EQ(term, c.T);
    EXPECT_FALSE(failed);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccountApyFailure, testing::ValuesIn(kFailureCases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A withdrawal walk that does not fit the term: the message, the failed flag and the entry index
// stepped back; no result is written, while the day basis and the term in days already are.
struct MismatchCase {
    const char* name;
    Comp comp;
    double W;
    double M;
    double T;
    const char* termBox;
    // Term in days after the refusal: twelve months from January 2007 are 365 days, while 360
    // daily periods remain 360.
    double termAfter;
};

// In the first row twelve months split over two withdrawals make cycles of six months, which
// cannot meet a five-month interval. In the second, four quarters from January 2007 last 90 + 91 +
// 92 + 92 = 365 days, five more than the term.
const MismatchCase kMismatchCases[] = {
    {"MonthlyWithFiveMonthWithdrawalsOverTwelveMonths", Comp::Months, 2, 5, 12, "12", 365},
    {"DailyWithQuarterlyWithdrawalsOver360Days", Comp::Days, 4, 3, 360, "360", 360},
};

class AccountApyMismatch : public FormulaFixture, public testing::WithParamInterface<MismatchCase> {};

TEST_P(AccountApyMismatch, ShowsMessageFailsAndStepsEntryBack) {
    const MismatchCase& c = GetParam();
    compounding(c.comp, 1);
    withdrawals(Wd::Months, c.W, c.M);
    begin(1, 2007);
    boxes.term = c.termBox;
    ModMain().EntryCursor.gEntryIndex = 3;
    // Planted to differ from the factor's 365, so the check below proves that the day basis is
    // stored before the walk is refused.
    ModMain().AccountOptions.gDaysInYear = 366;
    auto& results = ModMain().CalcResults;
    results = CalcResultsRecord{1.11, 2.22, 3.33, 4.44, "", "OK"};
    double principal = 1000;
    double term = c.T;
    bool failed = false;

    // The period number 1 matters for the daily row, because the daily walk is checked only for
    // that period. The refusal is reported through the message and the flag, not by an exception.
    Calc_Account_APY(5, 6, principal, term, "1/365", 1, failed);

    // ASSERT stops the test here if there is no message, since indexing an empty list would be
    // undefined.
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    const RecordedMessage& m = recordedMessages().messages[0];
    EXPECT_EQ(m.prompt, "Withdrawal periods do not agree with compound periods.");
    EXPECT_EQ(m.style, Msg::Exclamation | Msg::OkOnly);
    EXPECT_EQ(m.title, "Key Entry Error");
    EXPECT_TRUE(failed);
    EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 2);
    EXPECT_EQ(results.gCalcAPY, 1.11);
    EXPECT_EQ(results.gInterest, 2.22);
    EXPECT_EQ(results.gTotInterest, 3.33);
    EXPECT_EQ(results.gRowTerm, 4.44);
    EXPECT_EQ(results.gToleranceResult, "OK");
    EXPECT_EQ(principal, 1000);
    EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, 365);
    EXPECT_EQ(term, c.termAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, AccountApyMismatch, testing::ValuesIn(kMismatchCases),
                         [](const testing::TestParamInfo<MismatchCase>& info) { return info.param.name; });

class AccountApyWalk : public FormulaFixture {};

TEST_F(AccountApyWalk, DailyWalkIsCheckedOnlyForPeriodOne) {
    compounding(Comp::Days, 1);
    withdrawals(Wd::Months, 4, 3);
    begin(1, 2007);
    double principal = 1000;
    // Five days short of the four quarters, as in the refused daily row above, but the call below
    // passes period 0.
    double term = 360;
    bool failed = true;
    Calc_Account_APY(5, 5, principal, term, "1/365", 0, failed);
    EXPECT_TRUE(recordedMessages().messages.empty());
    EXPECT_FALSE(failed);
    // The interest still covers all four calendar quarters, 365 days, and so equals the figure of
    // the 365-day row in kAccountCases.
    EXPECT_EQ(ModMain().CalcResults.gTotInterest, 50.31);
}

}  // namespace
