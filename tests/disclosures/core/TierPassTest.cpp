/*
 * Checks the interest of a tiered balance, worked out one tier at a time, and the APY of the
 * resulting row. Each pass of Calc_Tier_Interest_Low or Calc_Tier_Interest_High adds one tier's
 * portion to gPrincipal, its interest to gInterest and its rate to gRateText. Calc_Tiered_APY then
 * rounds the interest and derives the APY from the summed balance. The passes read the table
 * stored by Save_Tier_Data, so it must be saved first, and tiers must run upwards from 1 because
 * tier 1 restarts the interest sum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "tests/disclosures/core/FormulaFixture.h"

namespace {

struct PassOutcome {
    // What each pass added to gPrincipal, in tier order.
    std::vector<double> portions;
    // The row's interest after Calc_Tiered_APY has rounded it to cents.
    double interest;
    double apy;
};

class TierPassFixture : public FormulaFixture {
protected:
    // The base set-up comes first; the table is saved last, so that every test starts with the
    // open top amount at -5000 again.
    void SetUp() override {
        FormulaFixture::SetUp();
        tiered(false);
        Save_Tier_Data(threeTiers());
    }

    // One Method B row: the passes for tiers 1 .. tier, then the row's APY.
    PassOutcome row(bool highEnd, int16_t tier, double rowBalance, double term) {
        auto& s = ModMain();
        // The row's own tier stays fixed while t walks the tiers up to it.
        s.EntryCursor.gCurTier = tier;
        // The passes append to the rate text and add to the balance, so whatever an earlier row
        // left would be carried into this one.
        s.CalcResults.gRateText.clear();
        s.EntryValues.gPrincipal = 0;
        s.CalcResults.gInterest = 0;
        PassOutcome out;
        double running = 0;
        double balance = rowBalance;
        for (int16_t t = 1; t <= tier; ++t) {
            // A pass does not return its portion; it is taken as the growth of gPrincipal.
            const double before = s.EntryValues.gPrincipal;
            if (highEnd)
                Calc_Tier_Interest_High(t, 0, 0, running, balance, term, "1/365");
            else
                Calc_Tier_Interest_Low(t, 0, running, balance, term, "1/365");
            out.portions.push_back(s.EntryValues.gPrincipal - before);
        }
        // A local copy, because Calc_Tiered_APY rounds the variable it is given. The disclosed APY
        // of 0 makes the tolerance result meaningless here, and it is not reported.
        double interest = s.CalcResults.gInterest;
        Calc_Tiered_APY(interest, s.EntryValues.gPrincipal, term, 0);
        out.interest = interest;
        out.apy = s.CalcResults.gCalcAPY;
        return out;
    }
};

struct RowCase {
    const char* name;
    Comp comp;
    int16_t k;
    Wd wd;
    int16_t beginYear;
    // Text of the term box, which daily compounding reads in place of the term argument; those
    // cases pass a term of 0.
    const char* termBox;
    // Filled only where the open top tier takes its portion from this box and not from rowBalance.
    const char* balanceBox;
    bool highEnd;
    int16_t tier;
    double rowBalance;
    double term;
    std::vector<double> portions;
    double interest;
    double principal;
    double apy;
    const char* rateText;
    // Stays -5000 unless the pass stores the row's balance as the open tier's amount.
    double topTierAmountAfter;
};

// With the open top tier at 8000 and no compounding: 1000 at 2 % is 20, 4000 at 3 % is 120 and
// 8000 at 4 % is 320, together 460 on 13000, or 3.54 %. With daily compounding and day withdrawals
// the balance box gives 9000 instead, for a total of 14000, and the stored amount is left as it
// was.
const RowCase kRowCases[] = {
    {"TwoLow", Comp::None, 0, Wd::None, 2007, "365", "", false, 2, 1000.01, 365, {1000, 0.01}, 20.00, 1000.01, 2.00,
     "2/3", -5000},
    {"TwoHigh", Comp::None, 0, Wd::None, 2007, "365", "", true, 2, 5000, 365, {1000, 4000}, 140.00, 5000, 2.80,
     "2/3", -5000},
    {"ThreeLow", Comp::None, 0, Wd::None, 2007, "365", "", false, 3, 5000.01, 365, {1000, 4000, 0.01}, 140.00,
     5000.01, 2.80, "2/3/4", -5000},
    {"ThreeHighOpenTopTakesRowBalance", Comp::None, 0, Wd::None, 2007, "365", "", true, 3, 8000, 365,
     {1000, 4000, 8000}, 460.00, 13000, 3.54, "2/3/4", 8000},
    {"TwoHighDaily", Comp::Days, 1, Wd::None, 2007, "365", "", true, 2, 5000, 0, {1000, 4000}, 142.01, 5000, 2.84,
     "2/3", -5000},
    {"ThreeHighDailyOpenTopTakesBalanceBoxWithDayWithdrawals", Comp::Days, 1, Wd::Days, 2007, "365", "9000", true, 3,
     8000, 0, {1000, 4000, 9000}, 509.29, 14000, 3.64, "2/3/4", -5000},
    {"TwoHighMonthlyCountsFeb29InALeapYear", Comp::Months, 1, Wd::None, 2008, "12", "", true, 2, 5000, 12,
     {1000, 4000}, 142.24, 5000, 2.84, "2/3", -5000},
    {"TwoHighYearly", Comp::Years, 1, Wd::None, 2007, "2", "", true, 2, 5000, 2, {1000, 4000}, 284.00, 5000, 2.80,
     "2/3", -5000},
};

class MethodBRow : public TierPassFixture, public testing::WithParamInterface<RowCase> {};

TEST_P(MethodBRow, PortionsInterestBalanceApyAndRates) {
    const RowCase& c = GetParam();
    compounding(c.comp, c.k);
    withdrawals(c.wd, c.wd == Wd::None ? 0 : 1, 1);
    begin(1, c.beginYear);
    boxes.term = c.termBox;
    boxes.balance = c.balanceBox;

    const PassOutcome out = row(c.highEnd, c.tier, c.rowBalance, c.term);

    // Must stop the test on a mismatch, since the loop below indexes both lists by the expected
    // size.
    ASSERT_EQ(out.portions.size(), c.portions.size());
    // Portions are differences of a running sum, so 1000.01 - 1000 is not exactly 0.01. Interest
    // and APY are rounded values and are compared exactly.
    for (size_t i = 0; i < c.portions.size(); ++i) EXPECT_NEAR(out.portions[i], c.portions[i], 1e-9) << i;
    EXPECT_EQ(out.interest, c.interest);
    EXPECT_DOUBLE_EQ(ModMain().EntryValues.gPrincipal, c.principal);
    EXPECT_EQ(out.apy, c.apy);
    EXPECT_EQ(ModMain().CalcResults.gRateText, c.rateText);
    EXPECT_EQ(ModMain().TierSchedule.gTierAmount[3], c.topTierAmountAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, MethodBRow, testing::ValuesIn(kRowCases),
                         [](const testing::TestParamInfo<RowCase>& info) { return info.param.name; });

// Tier 1 of a pass for tier 2 (1000 at 2 %), to the bit, in the order the formulas are stated.
struct PassBitsCase {
    const char* name;
    Comp comp;
    double term;
    // Not rounded: 1000 * 0.02 * 180 / 365 = 9.863013698630137. The sum and product order of the
    // formulas shows in the last digits.
    double interest;
};

const PassBitsCase kPassBitsCases[] = {
    {"NoCompounding180Days", Comp::None, 180, 9.863013698630137},
    {"Daily180Days", Comp::Days, 0, 9.911540636168281},
    {"MonthlySevenMonths", Comp::Months, 7, 11.674388636571331},
    {"YearlyThreeYears", Comp::Years, 3, 61.20800000000008},
};

class TierPassBits : public TierPassFixture, public testing::WithParamInterface<PassBitsCase> {};

// Tier 1 lies below the row's tier 2, so both ends use its full stored 1000 and the balance of
// 5000 plays no part.
TEST_P(TierPassBits, LowAndHighEndAgreeBelowTheTopTier) {
    const PassBitsCase& c = GetParam();
    compounding(c.comp, 1);
    begin(1, 2007);
    boxes.term = "180";
    ModMain().EntryCursor.gCurTier = 2;
    // gInterest is not cleared between the two rounds; the second still matches because tier 1
    // replaces the sum.
    for (bool highEnd : {false, true}) {
        double running = 0;
        double balance = 5000;
        double term = c.term;
        if (highEnd)
            Calc_Tier_Interest_High(1, 0, 0, running, balance, term, "1/365");
        else
            Calc_Tier_Interest_Low(1, 0, running, balance, term, "1/365");
        EXPECT_EQ(running, c.interest) << highEnd;
        EXPECT_EQ(ModMain().CalcResults.gInterest, c.interest) << highEnd;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TierPassBits, testing::ValuesIn(kPassBitsCases),
                         [](const testing::TestParamInfo<PassBitsCase>& info) { return info.param.name; });

class MethodBPass : public TierPassFixture {};

TEST_F(MethodBPass, OpenTopAmountStaysUntilTheTableIsStoredAgain) {
    compounding(Comp::None, 0);
    // The first row finds -5000, takes its own 8000 and stores it in the table.
    row(true, 3, 8000, 365);
    row(true, 3, 9000, 365);  // the stored 8000 is now the tier's portion
    EXPECT_EQ(ModMain().TierSchedule.gTierAmount[3], 8000);
    // The second row's 9000 is not used: 1000 + 4000 + 8000 = 13000. The sum covers that row
    // alone, since row() clears gPrincipal.
    EXPECT_DOUBLE_EQ(ModMain().EntryValues.gPrincipal, 13000);
    Save_Tier_Data(threeTiers());
    EXPECT_EQ(ModMain().TierSchedule.gTierAmount[3], -5000);
}

TEST_F(MethodBPass, FirstTierReplacesTheRunningInterestLaterTiersAddToIt) {
    compounding(Comp::None, 0);
    ModMain().EntryCursor.gCurTier = 2;
    // A leftover that must vanish: tier 1 gives 20.0 and not 20.1. Tier 2 then adds 4000 at 3 %,
    // which is 120, to reach 140.0.
    double running = 0.1;
    double balance = 5000;
    double term = 365;
    Calc_Tier_Interest_High(1, 0, 0, running, balance, term, "1/365");
    EXPECT_EQ(running, 20.0);
    EXPECT_EQ(ModMain().CalcResults.gInterest, 20.0);
    Calc_Tier_Interest_High(2, 0, 0, running, balance, term, "1/365");
    EXPECT_EQ(running, 140.0);
    EXPECT_EQ(ModMain().CalcResults.gInterest, 140.0);
}

TEST_F(MethodBPass, MonthIntervalWithoutPeriodsAYearRaisesAndWritesNothing) {
    compounding(Comp::Months, 5);
    begin(1, 2007);
    ModMain().EntryCursor.gCurTier = 2;
    // Known starting values for everything the pass would write, so that a write made before the
    // error shows up below.
    ModMain().EntryValues.gPrincipal = 0;
    ModMain().CalcResults.gRateText = "";
    ModMain().CalcResults.gInterest = 1.5;
    double running = 3;
    double balance = 5000;
    double term = 2;
    try {
        Calc_Tier_Interest_Low(1, 0, running, balance, term, "1/365");
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrDivisionByZero);
    }
    EXPECT_EQ(ModMain().EntryValues.gPrincipal, 0);
    EXPECT_EQ(ModMain().CalcResults.gRateText, "");
    EXPECT_EQ(ModMain().CalcResults.gInterest, 1.5);
    EXPECT_EQ(running, 3);
    EXPECT_EQ(term, 2);
}

// The row APY of a tier pass, with its own days-in-year rules.
struct TieredApyCase {
    const char* name;
    Comp comp;
    int16_t k;
    bool days366;
    // Decides the year's length where no compounding is chosen: 50.14 over 366 days gives 5.01 on
    // a 366-day year and 5.00 on one of 365.
    bool feb29;
    int16_t beginYear;
    const char* termBox;
    double interest;
    // Replaced for daily compounding by the interval times the term box, 5 * 73 = 365, and for
    // monthly by the interval times the periods, 3 * 4 = 12.
    double term;
    double disclosed;
    double roundedInterest;
    double apy;
    double termAfter;
    const char* tolerance;
};

// The monthly cases take the year's length from the begin year. For 2100 it is 366 over twelve
// months of 365 days, so 1.06 to the power 366/365 gives 6.02; for 2104 both are 366 and the
// result is 6.00.
const TieredApyCase kTieredApyCases[] = {
    {"Feb29CountedUses366", Comp::None, 0, false, true, 2007, "", 50.14, 366, 5.01, 50.14, 5.01, 366, "OK"},
    {"Feb29NotCountedUses365", Comp::None, 0, false, false, 2007, "", 50.14, 366, 5.10, 50.14, 5.00, 366,
     "APY VIOLATION"},
    {"Days366Uses366", Comp::None, 0, true, true, 2007, "", 50.14, 366, 5.01, 50.14, 5.01, 366, "OK"},
    {"MonthsIn2100Uses366", Comp::Months, 1, false, false, 2100, "", 60, 12, 6.02, 60, 6.02, 12, "OK"},
    {"MonthsIn2101Uses365", Comp::Months, 1, false, false, 2101, "", 60, 12, 6.00, 60, 6.00, 12, "OK"},
    {"MonthsIn2104Uses366Over366Days", Comp::Months, 1, false, false, 2104, "", 60, 12, 6.00, 60, 6.00, 12, "OK"},
    {"MonthsTermBecomesMonths", Comp::Months, 3, false, false, 2101, "", 60, 4, 6.00, 60, 6.00, 12, "OK"},
    {"DaysTermFromTheTermBox", Comp::Days, 1, false, false, 2007, "365", 51.2749, 0, 5.13, 51.27, 5.13, 365, "OK"},
    {"DaysTermIsIntervalTimesTheTermBox", Comp::Days, 5, false, false, 2007, "73", 51.2749, 0, 5.13, 51.27, 5.13, 365,
     "OK"},
    {"YearsTwo", Comp::Years, 1, false, false, 2007, "", 102.5, 2, 5.00, 102.5, 5.00, 2, "OK"},
};

class TieredApy : public FormulaFixture, public testing::WithParamInterface<TieredApyCase> {};

TEST_P(TieredApy, RoundsInterestComputesApyAndTolerance) {
    const TieredApyCase& c = GetParam();
    compounding(c.comp, c.k);
    auto& o = ModMain().AccountOptions;
    o.gDays365 = !c.days366;
    o.gDays366 = c.days366;
    o.gCountFeb29 = c.feb29;
    begin(1, c.beginYear);
    boxes.term = c.termBox;
    // Copies, because the call changes both variables and the table of cases is constant.
    double interest = c.interest;
    double term = c.term;

    Calc_Tiered_APY(interest, 1000, term, c.disclosed);

    EXPECT_EQ(interest, c.roundedInterest);
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, c.apy);
    EXPECT_EQ(term, c.termAfter);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, c.tolerance);
}

INSTANTIATE_TEST_SUITE_P(Cases, TieredApy, testing::ValuesIn(kTieredApyCases),
                         [](const testing::TestParamInfo<TieredApyCase>& info) { return info.param.name; });

class TieredApyErrors : public FormulaFixture {};

TEST_F(TieredApyErrors, ZeroBalanceRaisesAndWritesNothing) {
    compounding(Comp::None, 0);
    ModMain().CalcResults.gCalcAPY = 9.99;
    // Three decimals show whether the interest was rounded before the error was raised.
    double interest = 10.123;
    double term = 365;
    EXPECT_THROW(Calc_Tiered_APY(interest, 0, term, 5), RuntimeError);
    EXPECT_EQ(interest, 10.123);
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 9.99);
}

// The slash comes only after existing text, and rates print without trailing zeros: 2 and not
// 2.00.
TEST(TierRateText, JoinsShortestRatesWithSlash) {
    struct {
        const char* before;
        double rate;
        const char* after;
    } cases[] = {{"", 2, "2"}, {"2", 3, "2/3"}, {"2/3", 4.75, "2/3/4.75"}, {"", 2.5, "2.5"}, {"", 5.25, "5.25"}};
    for (const auto& c : cases) {
        ModMain().CalcResults.gRateText = c.before;
        // The slot must be the tier passed to Add_Tier_Rate_Text, which reads its rate from the
        // table.
        ModMain().TierSchedule.gTierRate[4] = c.rate;
        Add_Tier_Rate_Text(4);
        EXPECT_EQ(ModMain().CalcResults.gRateText, c.after);
    }
}

}  // namespace
