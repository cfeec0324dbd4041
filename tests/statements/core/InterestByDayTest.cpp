// The ADB and the interest of a pass, by account type, method and compounding; what goes back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "statements/core/InterestByDay.h"
#include "statements/core/WindowBoxes.h"
#include "tests/support/ErrorNumber.h"

namespace {

// The account type of a case. The input has four separate flags for it, and inputOf sets exactly
// one of them from this value.
enum class Acct { Regular, Stepped, TierA, TierB };
// The input has one flag for no compounding and one for compounding by days. Neither leaves both
// false, a state the flags allow and for which the engine is expected to compute no interest.
enum class Comp { None, Every, Neither };

// Builds a list of daily values from runs of equal days, in the given order: {{20, 800}, {25,
// 1250.40}} gives 45 days.
std::vector<double> repeat(std::vector<std::pair<int, double>> runs) {
    std::vector<double> days;
    for (const auto& [count, value] : runs) days.insert(days.end(), static_cast<size_t>(count), value);
    return days;
}

// One calculation and its expected result. The table fills these fields by position, so a new
// field in the middle would shift every value after it.
struct Case {
    std::string name;
    Acct acct;
    int16_t method;  // as chosen: 1 ADB, 2 daily balance
    // The length in d matters only with Every; the other cases leave it at 0.
    Comp comp;
    double d;        // days between compoundings
    double rate;     // calculator's rate in percent
    double daysInYear;
    double minADB;
    double minDaily;
    std::vector<double> bal;
    // One rate in percent for each day, matching bal by position.
    std::vector<double> rates;  // empty: all 0
    double adb;
    double interest;
    // Tells an interest that is truly 0 from one that was not computed. An ADB below its minimum
    // gives 0 with true, a compounding that is not covered gives 0 with false.
    bool computed;
    // Expected to be 1 when both the ADB minimum and the daily minimum are above 0, otherwise 0.
    int16_t bothMinimums;
};

// Regular account, collected pass, minimums 0, factor 1/365 unless the case says otherwise.
// Tiers: up to 2,500 at 1.5 %, up to 10,000 at 2.25 %, up to 50,000 at 2.75 %, above at 3.1 %.
InterestByDayInput inputOf(const Case& c) {
    InterestByDayInput in;
    // The day count follows from the balances, so an empty list gives 0 days.
    in.days = static_cast<double>(c.bal.size());
    in.dayBal = c.bal;
    // The rates must be as long as the balances, hence a list of zeros of the same length when a
    // case has none.
    in.dayRate = c.rates.empty() ? std::vector<double>(c.bal.size(), 0.0) : c.rates;
    in.interestMethod = c.method;
    in.minADB = c.minADB;
    in.minDailyBalance = c.minDaily;
    in.acctRegular = c.acct == Acct::Regular;
    in.acctStepped = c.acct == Acct::Stepped;
    in.acctTierA = c.acct == Acct::TierA;
    in.acctTierB = c.acct == Acct::TierB;
    in.compNone = c.comp == Comp::None;
    in.compDays = c.comp == Comp::Every;
    in.compoundingDays = c.d;
    // Turns a yearly percentage into a daily factor: 4.25 / 100 / 365 is about 0.000116438356164.
    // The factor is rounded before it goes in, and this shows in the last digits of the expected
    // interest: 1,250.50 times the factor gives 0.145606164383082.
    double daily = c.rate / 100 / c.daysInYear;
    in.dailyRate = Round_Value(daily, 0);
    in.daysInYear = c.daysInYear;
    in.rowCount = 4;
    const double limits[] = {2500, 10000, 50000};
    const double rates[] = {1.5, 2.25, 2.75, 3.1};
    for (int k = 1; k <= 4; ++k) in.tierRate[k] = rates[k - 1];
    // Tier 4 gets no upper amount, as it has no limit.
    for (int k = 1; k <= 3; ++k) in.tierNotExceed[k] = limits[k - 1];
    // The lower edge of a tier is the upper amount of the tier before it, so tierAbove[2] is
    // 2,500. The two arrays must stay in step, or the slices of a Tier B balance would overlap or
    // leave a gap.
    for (int k = 2; k <= 4; ++k) in.tierAbove[k] = limits[k - 2];
    in.ledgerPass = false;
    in.balanceBasis = 1;
    return in;
}

// Negative balances count as 0 in the ADB: 250.50, -75.25, 0 and 1,000 give 1,250.50 / 4 =
// 312.625, written as 312.62. In the stepped case a day below the minimum of 300 earns at the rate
// of the day before. The 280 therefore take 2.75 and not their own 6, and the first day has no
// earlier rate and earns nothing.
std::vector<Case> engineCases() {
    // The ADB is (20 * 800 + 25 * 1,250.40) / 45 = 1,050.22. That is above a minimum of 0 but
    // below the 1,100 of the case that earns nothing.
    const auto ledgerish = repeat({{20, 800}, {25, 1250.40}});
    // Tier A pays the rate of the tier reached on the whole balance. All 60,000 earn 3.1 % here,
    // not just the part above 50,000.
    const auto t60 = repeat({{20, 60000}});
    // Tier B pays each slice at its own rate. For 60,000 a year brings 37.50 + 168.75 + 1,100 +
    // 310 = 1,616.25, and 25 days of 365 bring 110.70.
    const auto b25 = repeat({{25, 60000}});
    // The ADB is (10 * 60,000 + 15 * 8,000) / 25 = 28,800, a balance that no single day has.
    // Interest taken from the ADB would thus differ from interest taken day by day.
    const auto mixed = repeat({{10, 60000}, {15, 8000}});
    // Under the ADB method only compounding every day or not at all is covered in these cases,
    // while a regular account with daily balances also compounds every 2 days. Where the interest
    // is not computed, the ADB is still expected.
    return {
        {"FixedDailyNone", Acct::Regular, 2, Comp::None, 0, 4.25, 365, 0, 0, {250.50, -75.25, 0, 1000}, {},
         312.62, 0.145606164383082, true, 0},
        {"FixedDailyNoneOverdrawnAndEmptyDays", Acct::Regular, 2, Comp::None, 0, 4.25, 365, 0, 0,
         repeat({{5, 2500}, {2, 0}, {1, -40}, {4, 3100.75}}), {}, 2075.25, 2.899664383552092, true, 0},
        {"FixedDailyEvery2DaysBelowMinimumSkipped", Acct::Regular, 2, Comp::Every, 2, 4.25, 365, 0, 750,
         repeat({{2, 1800}, {1, 700}, {2, 1800}, {4, 2250}}), {}, 1877.78, 1.886606445132833, true, 0},
        {"FixedDailyEveryDay366", Acct::Regular, 2, Comp::Every, 1, 2.6, 366, 0, 0, repeat({{15, 4200}}), {},
         4200.00, 4.477635998300306, true, 0},
        {"FixedAdbNone360", Acct::Regular, 1, Comp::None, 0, 3.9, 360, 0, 0, ledgerish, {}, 1050.22,
         5.119822499984247, true, 0},
        {"FixedAdbEveryDay", Acct::Regular, 1, Comp::Every, 1, 3.9, 360, 0, 0, ledgerish, {}, 1050.22,
         5.132043712553706, true, 0},
        {"FixedAdbEvery5DaysNotComputed", Acct::Regular, 1, Comp::Every, 5, 3.9, 360, 0, 0, ledgerish, {}, 1050.22,
         0, false, 0},
        {"FixedAdbBelowMinimumEarnsNothing", Acct::Regular, 1, Comp::None, 0, 3.9, 360, 1100, 0, ledgerish, {},
         1050.22, 0, true, 0},
        {"FixedDailyNeitherCompoundingNotComputed", Acct::Regular, 2, Comp::Neither, 0, 4.25, 365, 0, 0,
         {1000, 1000}, {}, 1000.00, 0, false, 0},
        {"VariableBelowMinimumKeepsLastRate", Acct::Stepped, 2, Comp::None, 0, 0, 365, 0, 300,
         {250, 900, 900, 280, 1200, -30, 1200}, {6, 2.5, 2.75, 6, 3.1, 6, 3.1}, 675.71, 0.35183561643717004, true,
         0},
        {"TierADailyNone", Acct::TierA, 2, Comp::None, 0, 0, 365, 0, 0,
         {2500, 2500.01, 10000, 10000.01, 50000.01, 0}, {1.5, 2.25, 2.25, 2.75, 3.1, 1.5}, 12500.00,
         5.873289890385583, true, 0},
        {"TierAAdbNoneAtTier2Limit", Acct::TierA, 1, Comp::None, 0, 0, 365, 0, 0, repeat({{40, 10000}}), {},
         10000.00, 24.657534246399997, true, 0},
        {"TierAAdbNoneAboveTier2Limit", Acct::TierA, 1, Comp::None, 0, 0, 365, 0, 0, repeat({{40, 10000.01}}), {},
         10000.01, 30.1370164381863, true, 0},
        {"TierAAdbEveryDay", Acct::TierA, 1, Comp::Every, 1, 0, 365, 0, 0, t60, {}, 60000.00, 102.00008245237021,
         true, 0},
        {"TierAAdbEvery3DaysNotComputed", Acct::TierA, 1, Comp::Every, 3, 0, 365, 0, 0, t60, {}, 60000.00, 0, false,
         0},
        {"TierBDailyNone", Acct::TierB, 2, Comp::None, 0, 0, 365, 0, 0, {12000}, {}, 12000.00, 0.7157534246535, true,
         0},
        {"TierBAdbNone", Acct::TierB, 1, Comp::None, 0, 0, 365, 0, 0, b25, {}, 60000.00, 110.7020547939375, true, 0},
        {"TierBAdbEveryDay", Acct::TierB, 1, Comp::Every, 1, 0, 365, 0, 0, b25, {}, 60000.00, 110.81495340128208,
         true, 0},
        {"TierBDailyEveryDay", Acct::TierB, 2, Comp::Every, 1, 0, 365, 0, 0, mixed, {}, 28800.00, 50.96830000894648,
         true, 0},
        {"TierBDailyEvery4DaysNotComputed", Acct::TierB, 2, Comp::Every, 4, 0, 365, 0, 0, mixed, {}, 28800.00, 0,
         false, 0},
        {"BothMinimumsDailyChosenGivesNoInterest", Acct::Regular, 2, Comp::None, 0, 4.25, 365, 250, 150,
         repeat({{20, 1500}}), {}, 1500.00, 0, true, 1},
        {"BothMinimumsAdbChosen", Acct::Regular, 1, Comp::None, 0, 4.25, 365, 250, 150, repeat({{20, 1500}}), {},
         1500.00, 3.49315068492, true, 1},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
// Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class InterestByDayEngine : public testing::TestWithParam<Case> {};

// Runs once for each entry of the table. The input is always a collected pass, and therefore both
// values are expected to be written.
TEST_P(InterestByDayEngine, GivesTheAdbAndTheInterest) {
    const Case& c = GetParam();
    const InterestByDayResult r = computeInterestByDay(inputOf(c));
    EXPECT_FALSE(r.refused);
    // The doubles are compared exactly, without a tolerance. Even a changed order of additions or
    // an extra rounding in the engine can make a case fail.
    EXPECT_EQ(r.adb, c.adb);
    EXPECT_EQ(r.interest, c.interest);
    EXPECT_EQ(r.interestComputed, c.computed);
    EXPECT_EQ(r.bothMinimums, c.bothMinimums);
    EXPECT_EQ(r.interestMethod, c.method);  // put back when both minimums forced the ADB method
    EXPECT_TRUE(r.writesADB);
    EXPECT_TRUE(r.writesInterest);
}

// The case name becomes part of the test name, so it must be unique in the table and consist of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Table, InterestByDayEngine, testing::ValuesIn(engineCases()),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Ten tiers use the whole table (no tier reads a tenth "not exceeding" amount): 96 days compounding
// every day, the ledger pass of a ledger-ADB statement and then the collected pass, 350 less a day.
TEST(InterestByDayTenTiers, LedgerAdbThenCollectedPass) {
    InterestByDayInput in;
    in.days = 96;
    in.interestMethod = 2;
    in.acctTierB = true;
    in.compDays = true;
    in.compoundingDays = 1;
    in.daysInYear = 365;
    in.rowCount = 10;
    const double limits[] = {1000, 2500, 5000, 10000, 25000, 50000, 100000, 250000, 500000};
    for (int k = 1; k <= 10; ++k) in.tierRate[k] = 0.5 + 0.25 * (k - 1);
    // Nine amounts for ten tiers: the tenth takes what lies above 500,000.
    for (int k = 1; k <= 9; ++k) in.tierNotExceed[k] = limits[k - 1];
    for (int k = 2; k <= 10; ++k) in.tierAbove[k] = limits[k - 2];
    // The daily rates stay 0 and interest still arises, since Tier B takes its rates from the tier
    // table.
    in.dayRate.assign(96, 0);
    // The balances rise evenly from 1,500 to 595,250, so the last days reach the tenth tier. Their
    // average is 1,500 + 6,250 * 47.5 = 298,375.
    for (int i = 0; i < 96; ++i) in.dayBal.push_back(1500 + 6250.0 * i);
    // With basis 2 the ledger pass delivers the ADB only, and the interest is left to the
    // collected pass.
    in.ledgerPass = true;
    in.balanceBasis = 2;
    const InterestByDayResult ledger = computeInterestByDay(in);
    EXPECT_EQ(ledger.adb, 298375.00);
    EXPECT_TRUE(ledger.writesADB);
    EXPECT_FALSE(ledger.writesInterest);

    // The smallest balance is still 1,150 after this. No day drops below 0 and gets counted as 0,
    // so the ADB falls by exactly 350 to 298,025.
    for (double& b : in.dayBal) b -= 350;
    in.ledgerPass = false;
    const InterestByDayResult collected = computeInterestByDay(in);
    EXPECT_EQ(collected.adb, 298025.00);
    EXPECT_EQ(collected.interest, 1719.383327454844);
    EXPECT_TRUE(collected.writesInterest && collected.interestComputed);
}

// A regular account at 4.25 % with daily balances and no compounding, as a starting point for the
// tests below. They change single fields before calling inputOf and do not use the expected ADB
// and interest, which are 0 here.
Case regularDaily(std::vector<double> bal) {
    return {"", Acct::Regular, 2, Comp::None, 0, 4.25, 365, 0, 0, std::move(bal), {}, 0, 0, true, 0};
}

struct StoreCase {
    const char* name;
    bool ledgerPass;
    int16_t basis;
    double minADB;
    double minDaily;
    bool adbWritten;
    bool interestWritten;
};

// The pass and the balance basis decide what goes back; a value not written keeps what it held,
// except the interest, which Compute ADB empties first.
TEST(InterestByDayStore, WritesWhatThePassAndTheBasisAskFor) {
    // Basis 1 lets the ledger pass write both values, basis 2 only the ADB, basis 3 neither. The
    // last case is the exception: with both minimums set, even a ledger pass of basis 3 writes the
    // ADB.
    const StoreCase cases[] = {
        {"collected", false, 3, 0, 0, true, true},
        {"ledger equals collected", true, 1, 0, 0, true, true},
        {"ledger ADB wanted", true, 2, 0, 0, true, false},
        {"collected only, ledger pass", true, 3, 0, 0, false, false},
        {"both minimums, daily chosen, ledger pass of basis 3", true, 3, 250, 150, true, false},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModMainState s;
        // Start values that no calculation here produces, so an untouched field can be told from a
        // written one.
        s.StatementValues.gComputedADB = 77.77;
        s.StatementValues.gInterestAmount = 5.55;
        s.StatementOptions.gInterestMethod = 2;
        Case engine = regularDaily({250.50, -75.25, 0, 1000});
        engine.minADB = c.minADB;
        engine.minDaily = c.minDaily;
        // inputOf always makes a collected pass with basis 1, so the pass and the basis have to be
        // set after it.
        InterestByDayInput in = inputOf(engine);
        in.ledgerPass = c.ledgerPass;
        in.balanceBasis = c.basis;
        const InterestByDayResult r = computeInterestByDay(in);
        storeInterestByDay(r, s);
        EXPECT_EQ(s.StatementValues.gComputedADB, c.adbWritten ? 312.62 : 77.77);
        // With both minimums set and daily balance chosen the interest is 0, otherwise it is that
        // of the four balances.
        const double interest = c.minADB > 0 ? 0 : 0.145606164383082;
        // An interest that is not written leaves 0 and not the 5.55 from before, unlike the ADB,
        // which keeps its 77.77.
        EXPECT_EQ(s.StatementValues.gInterestAmount, c.interestWritten ? interest : 0);
        // The method must still be 2 afterwards, also in the case where both minimums force the
        // ADB method during the calculation.
        EXPECT_EQ(s.StatementOptions.gInterestMethod, 2);
    }
}

// An interest the calculation does not cover goes back as "not computed" only where it would be
// written; the ADB goes back all the same.
TEST(InterestByDayStore, UncoveredInterestIsReportedWhereItIsWritten) {
    // The ADB method with compounding every 7 days is a combination the engine does not compute.
    Case c = regularDaily(repeat({{3, 1000}}));
    c.method = 1;
    c.comp = Comp::Every;
    c.d = 7;
    InterestByDayInput in = inputOf(c);
    for (int16_t basis : {1, 2, 3}) {
        SCOPED_TRACE(basis);
        in.ledgerPass = true;
        in.balanceBasis = basis;
        const InterestByDayResult r = computeInterestByDay(in);
        // In the ledger pass only basis 1 asks for the interest, so only there does the flag
        // become false. For basis 2 and 3 it stays true although no interest exists, so it has to
        // be read together with writesInterest.
        EXPECT_EQ(r.interestComputed, basis != 1);
        EXPECT_EQ(r.writesADB, basis != 3);
        // The ADB is in the result even for basis 3, where it is not to be written.
        EXPECT_EQ(r.adb, 1000.00);
    }
}

// No days: nothing is computed and nothing written, so the calculator keeps its boxes.
TEST(InterestByDayStore, NoDaysIsRefusedAndWritesNothing) {
    for (double days : {0.0, -3.0}) {
        ModMainState s;
        s.StatementValues.gComputedADB = 12.34;
        s.StatementValues.gInterestAmount = 0.56;
        s.StatementOptions.gInterestMethod = 2;
        InterestByDayInput in = inputOf(regularDaily({}));
        // Set apart from the empty balance list, because a list cannot have a length of -3.
        in.days = days;
        // Both minimums are set so that a forced ADB method would show up. The method must still
        // be 2 after a refusal.
        in.minADB = 250;
        in.minDailyBalance = 150;
        const InterestByDayResult r = computeInterestByDay(in);
        EXPECT_TRUE(r.refused);
        // Storing a refused result must be harmless: it may not even empty the interest, as
        // storing an ordinary result does.
        storeInterestByDay(r, s);
        EXPECT_EQ(s.StatementValues.gComputedADB, 12.34);
        EXPECT_EQ(s.StatementValues.gInterestAmount, 0.56);
        EXPECT_EQ(s.StatementOptions.gInterestMethod, 2);
    }
}

// The shared state and the selection window's day box make the input.
TEST(InterestByDayStore, InputComesFromTheSharedState) {
    // Almost every field gets a value of its own, so two fields mixed up in the copy would show.
    ModMainState s;
    s.AccountOptions.gAcctTierB = true;
    s.AccountOptions.gCompDays = true;
    s.AccountOptions.gDaysInYear = 366;
    s.StatementOptions.gInterestMethod = 2;
    s.StatementOptions.gLedgerPass = true;
    s.StatementOptions.gBalanceBasis = 2;
    s.StatementValues.gMinADB = 10;
    s.StatementValues.gMinDailyBalance = 20;
    s.StatementValues.gDailyRate = 0.0001;
    s.EntryCursor.gRowCount = 3;
    // The tier values stand at different indexes to show that the arrays are copied without a
    // shift between 0-based and 1-based.
    s.TierSchedule.gTierRate[3] = 4;
    s.TierSchedule.gTierNotExceed[2] = 5000;
    s.TierSchedule.gTierAbove[3] = 5000;
    // The day count, the balances, the rates and the days between compoundings are passed in; the
    // other fields checked below come from the state.
    const InterestByDayInput in = interestByDayInput(s, 2, {1, 2}, {3, 4}, 1);
    EXPECT_EQ(in.days, 2);
    EXPECT_EQ(in.dayBal, (std::vector<double>{1, 2}));
    EXPECT_EQ(in.dayRate, (std::vector<double>{3, 4}));
    // Also checks two flags that were never set, so that a flag filled from the wrong source is
    // noticed.
    EXPECT_TRUE(in.acctTierB && in.compDays && !in.acctRegular && !in.compNone);
    EXPECT_EQ(in.daysInYear, 366);
    EXPECT_EQ(in.interestMethod, 2);
    EXPECT_TRUE(in.ledgerPass);
    EXPECT_EQ(in.balanceBasis, 2);
    EXPECT_EQ(in.minADB, 10);
    EXPECT_EQ(in.minDailyBalance, 20);
    EXPECT_EQ(in.dailyRate, 0.0001);
    EXPECT_EQ(in.compoundingDays, 1);
    EXPECT_EQ(in.rowCount, 3);
    EXPECT_EQ(in.tierRate[3], 4);
    EXPECT_EQ(in.tierNotExceed[2], 5000);
    EXPECT_EQ(in.tierAbove[3], 5000);
}

// Answers for the selection window's boxes. Only the compounding box can vary: it returns the
// public text, which a test may change between two calls. The other answers are fixed.
class DayBox : public StatementSelectionBoxes {
public:
    bool optFormulaYes() const override { return false; }
    std::string txtDCompounding() const override { return text; }
    std::string txtDCPeriod() const override { return {}; }
    bool opt229yes() const override { return false; }
    bool optDY365() const override { return true; }
    bool optDY366() const override { return false; }
    std::string text;
};

// d is read from the selection window's box at the time of the computation.
TEST(InterestByDayStore, CompoundingDaysAreTheSelectionBoxNow) {
    DayBox box;
    // The box is registered by address and read later, so a change to its text takes effect
    // without registering it again.
    setStatementSelectionBoxes(&box);
    box.text = "3";
    EXPECT_EQ(compoundingDaysNow(), 3);
    box.text = "1 day";
    // The number at the start of the text counts and the rest is ignored. An empty box gives 0.
    EXPECT_EQ(compoundingDaysNow(), 1);
    box.text = "";
    EXPECT_EQ(compoundingDaysNow(), 0);
    // The box lives on the stack of this test. Leaving it registered would give later tests a
    // pointer to a destroyed object.
    setStatementSelectionBoxes(nullptr);
}

}  // namespace

namespace {

// A rate that compounds past a double over a long pass has no interest: overflow, not inf.
TEST(InterestByDayEngine, InterestBeyondADoubleRaisesOverflow) {
    ModMain().SessionState.gRoundDigits = 15;
    // Both cases compound the ADB every day but take their rate from different places: the regular
    // account from dailyRate, Tier A from the tier table.
    struct {
        Acct acct;
        int16_t method;
    } cases[] = {{Acct::Regular, 1}, {Acct::TierA, 1}};
    for (const auto& k : cases) {
        // A rate of 9999 % makes each day grow by a factor of about 1.274. Over 32,767 days this
        // is about 10 to the power of 3,445, far above the 10 to the power of 308 that a double
        // can hold.
        Case c{"overflow", k.acct, k.method, Comp::Every, 1, 9999, 365, 0, 0,
               repeat({{32767, 999999999999.0}}), {}, 0, 0, true, 0};
        InterestByDayInput in = inputOf(c);
        // The balance lies above 50,000, so Tier A reads the fourth rate. At its usual 3.1 % the
        // pass would stay well within a double.
        in.tierRate[4] = 9999;
        EXPECT_EQ(errorNumberOf([&] { computeInterestByDay(in); }), ErrOverflow) << static_cast<int>(k.acct);
    }
}

}  // namespace
