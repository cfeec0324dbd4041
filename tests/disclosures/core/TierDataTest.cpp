/*
 * Exercises how a tier table typed into boxes is stored in ModMain, how the per-period arrays are
 * sized, and how a stepped account's APY is worked out from its summed interest. Save_Tier_Data
 * turns box texts into the limits, rates and amounts of TierSchedule, and compares them with the
 * previous save to raise the changed flag. Init_Period_Arrays reads the tier method and tier count
 * and resizes the period arrays. Calc_APY_From_Interest takes its totals from ModMain and leaves
 * its results there. All of it works on that one shared state, so each test sets its inputs before
 * the call and reads the globals after it.
 */
#include <gtest/gtest.h>

#include "disclosures/core/basFormulaAtCalculator.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "tests/disclosures/core/FormulaFixture.h"

namespace {

TEST(SaveTierData, StoresLimitsRatesAmountsAndCount) {
    auto& t = ModMain().TierSchedule;
    // A marker in slot 10: the 77 still found after the save shows that storing the three tiers
    // leaves this amount alone.
    t.gTierAmount[10] = 77;
    Save_Tier_Data(threeTiers());

    EXPECT_TRUE(t.gTierTableSaved);
    EXPECT_EQ(t.gTierCountSel, 3);
    EXPECT_EQ(t.gTierNotExceed[1], 1000);
    EXPECT_EQ(t.gTierNotExceed[2], 5000);
    EXPECT_EQ(t.gTierNotExceed[3], 0);
    EXPECT_EQ(t.gTierAbove[2], 1000);
    EXPECT_EQ(t.gTierAbove[3], 5000);
    EXPECT_EQ(t.gTierRate[3], 4);
    EXPECT_EQ(t.gTierRate[10], 0);
    EXPECT_EQ(t.gTierAmount[1], 1000);
    EXPECT_EQ(t.gTierAmount[2], 4000);
    // An amount is the upper limit less the lower one: 1000 - 0, then 5000 - 1000 = 4000. The open
    // tier's upper limit is stored as 0, which gives 0 - 5000 = -5000.
    EXPECT_EQ(t.gTierAmount[3], -5000);  // the open top tier
    EXPECT_EQ(t.gTierAmount[9], 0);
    EXPECT_EQ(t.gTierAmount[10], 77);
}

TEST(SaveTierData, NoTierCountStoresNothing) {
    FakeTierBoxes boxes = threeTiers();
    boxes.count = "";
    Save_Tier_Data(boxes);
    // The test sets no table values itself, so these checks rely on the table being clear when it
    // starts.
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableSaved);
    EXPECT_EQ(ModMain().TierSchedule.gTierRate[1], 0);
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableChanged);
}

// The flag is sticky: a changed limit or rate raises it, but saving the same values again does not
// lower it.
TEST(SaveTierData, ChangedFlagFollowsLimitsAndRates) {
    struct {
        const char* name;
        bool flagBefore;
        int changedRow;  // 0: boxes as stored
        bool rate;
        bool flagAfter;
    } cases[] = {
        {"unchanged, flag clear", false, 0, false, false},
        {"unchanged, flag set", true, 0, false, true},
        {"rate changed", false, 2, true, true},
        {"upper limit changed", false, 1, false, true},
    };
    for (const auto& c : cases) {
        Save_Tier_Data(threeTiers());
        // Set after the first save, so that only the second save, compared with the first, decides
        // the result.
        ModMain().TierSchedule.gTierTableChanged = c.flagBefore;
        FakeTierBoxes boxes = threeTiers();
        if (c.changedRow != 0 && c.rate) boxes.rate[c.changedRow] = "3.5";
        if (c.changedRow != 0 && !c.rate) boxes.upper[c.changedRow] = "1500.00";
        Save_Tier_Data(boxes);
        EXPECT_EQ(ModMain().TierSchedule.gTierTableChanged, c.flagAfter) << c.name;
    }
}

TEST(SaveTierData, CountThatIsNoNumberRaisesBeforeStoring) {
    FakeTierBoxes boxes = threeTiers();
    // The count has to be converted before anything is written, or a bad count would leave a
    // half-stored table behind.
    boxes.count = "x";
    try {
        Save_Tier_Data(boxes);
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrTypeMismatch);
    }
    EXPECT_FALSE(ModMain().TierSchedule.gTierTableSaved);
    EXPECT_EQ(ModMain().TierSchedule.gTierRate[1], 0);
}

// Only Method B with more than five tiers gets 20 slots; the cases with 6 and 5 tiers stand on
// either side of that boundary. Method A stays at 10 even with ten tiers.
TEST(InitPeriodArrays, BoundsFollowMethodBAndTierCount) {
    struct {
        bool tierB;
        bool tierA;
        int16_t tiers;
        int upper;
    } cases[] = {{true, false, 6, 20}, {true, false, 5, 10}, {false, true, 10, 10}, {false, false, 0, 10}};
    for (const auto& c : cases) {
        auto& s = ModMain();
        s.AccountOptions.gAcctTierB = c.tierB;
        s.AccountOptions.gAcctTierA = c.tierA;
        s.TierSchedule.gTierCountSel = c.tiers;
        // Old entries are planted at the bound of 10, so that the cases which keep that bound also
        // prove the contents are cleared and not just resized.
        s.PeriodEntries.gPerBalance.redim(10);
        s.PeriodEntries.gPerBalance[3] = 5;
        s.PeriodEntries.gPerDRF.redim(10);
        s.PeriodEntries.gPerDRF[1] = "1/365";

        Init_Period_Arrays();

        const auto& p = s.PeriodEntries;
        // The period arrays must share one bound, so a new one belongs in this list as well.
        for (int upper : {p.gPerBeginMonth.upperBound(), p.gPerBeginYear.upperBound(), p.gPerBalance.upperBound(),
                          p.gPerDiscAPY.upperBound(), p.gPerRate.upperBound(), p.gPerWdInterval.upperBound(),
                          p.gPerTerm.upperBound(), p.gPerWdPeriods.upperBound(), p.gPerEndVal.upperBound(),
                          p.gPerStartVal.upperBound(), p.gPerDRF.upperBound()})
            EXPECT_EQ(upper, c.upper);
        EXPECT_EQ(p.gPerBalance[3], 0);
        EXPECT_EQ(p.gPerDRF[1], "");
    }
}

// The summary APY of a stepped account from the interest of its periods.
struct SummaryCase {
    const char* name;
    Comp comp;
    bool days366;
    double totInterest;
    // The unit follows the compounding: years in the yearly case, days in the others.
    double totTerm;
    double firstPrincipal;  // gPrincipal
    // Differs from firstPrincipal only in the monthly case: 61.68 on 1000 gives 6.17, while on
    // 1061.68 it would give 5.81.
    double firstBalance;    // as first entered
    double disclosed;
    // The total is written back to ModMain in whole cents, 56.6149 becoming 56.61.
    double roundedInterest;
    double apy;
    const char* tolerance;
};

// Yearly takes the root over the term: 1.1025 to the power 1/2 is 1.05, so 5.00. Days366 raises
// 1.05661 to 366/365, which moves 5.66 to 5.68. The violation case discloses 5.50 against a
// computed 5.66.
const SummaryCase kSummaryCases[] = {
    {"DailyTwoPeriods", Comp::Days, false, 56.61, 365, 1000, 1000, 5.66, 56.61, 5.66, "OK"},
    {"NoCompoundingSumsShownInterest", Comp::None, false, 55.07, 365, 1000, 1000, 5.51, 55.07, 5.51, "OK"},
    {"MonthlyUsesTheBalanceFirstEntered", Comp::Months, false, 61.68, 365, 1061.68, 1000, 6.17, 61.68, 6.17, "OK"},
    {"YearlyOverTheSummedYears", Comp::Years, false, 102.5, 2, 1000, 1000, 5.00, 102.5, 5.00, "OK"},
    {"InterestRoundedToCentsFirst", Comp::Days, false, 56.6149, 365, 1000, 1000, 5.50, 56.61, 5.66,
     "APY VIOLATION"},
    {"Days366", Comp::Days, true, 56.61, 365, 1000, 1000, 5.68, 56.61, 5.68, "OK"},
};

class SteppedSummaryApy : public FormulaFixture, public testing::WithParamInterface<SummaryCase> {};

TEST_P(SteppedSummaryApy, ApyFromTotalInterestAndTerm) {
    const SummaryCase& c = GetParam();
    compounding(c.comp, 1);
    // The two options form a pair, so exactly one of them is set.
    ModMain().AccountOptions.gDays365 = !c.days366;
    ModMain().AccountOptions.gDays366 = c.days366;
    ModMain().CalcResults.gTotInterest = c.totInterest;
    ModMain().StepSchedule.gTotTerm = c.totTerm;
    ModMain().EntryValues.gPrincipal = c.firstPrincipal;

    Calc_APY_From_Interest(c.disclosed, c.firstBalance, 6, "1/365");

    EXPECT_EQ(ModMain().CalcResults.gTotInterest, c.roundedInterest);
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, c.apy);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, c.tolerance);
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SteppedSummaryApy, testing::ValuesIn(kSummaryCases),
                         [](const testing::TestParamInfo<SummaryCase>& info) { return info.param.name; });

class SteppedSummaryErrors : public FormulaFixture {};

TEST_F(SteppedSummaryErrors, ZeroTermRaisesAndWritesNothing) {
    compounding(Comp::Days, 1);
    // Has more than two decimals on purpose: finding it unrounded afterwards shows that the error
    // comes before the rounded total is written back.
    ModMain().CalcResults.gTotInterest = 56.6149;
    ModMain().CalcResults.gCalcAPY = 9.99;
    ModMain().EntryValues.gPrincipal = 1000;
    EXPECT_THROW(Calc_APY_From_Interest(5, 1000, 6, "1/365"), RuntimeError);
    EXPECT_EQ(ModMain().CalcResults.gTotInterest, 56.6149);
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 9.99);
}

}  // namespace
