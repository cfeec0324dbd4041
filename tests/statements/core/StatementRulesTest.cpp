// The method rules, the entry checks and the daily rate factor of the statement calculator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "statements/core/StatementRules.h"
#include "tests/support/ErrorNumber.h"
#include "tests/support/RecordingMessageService.h"

namespace {

// setAccount turns these into the shared account flags; Variable stands for gAcctStepped.
enum class Acct { Regular, Variable, TierA, TierB };
// Months covers compounding that is neither none nor by days, which the rules below treat as a
// separate case.
enum class Comp { None, Days, Months };

// Writes all seven flags, so one account type and one compounding are on and nothing from an
// earlier case remains. The flags live in the shared ModMain() state, which the rule functions
// read, so this has to run before them.
void setAccount(Acct acct, Comp comp) {
    AccountOptionsRecord& o = ModMain().AccountOptions;
    o.gAcctRegular = acct == Acct::Regular;
    o.gAcctStepped = acct == Acct::Variable;
    o.gAcctTierA = acct == Acct::TierA;
    o.gAcctTierB = acct == Acct::TierB;
    o.gCompNone = comp == Comp::None;
    o.gCompDays = comp == Comp::Days;
    o.gCompMonths = comp == Comp::Months;
}

// window() and the method table compare these three by pointer, not by text, so callers have to
// pass the constants themselves and not a literal that reads the same.
const char* const kADB = "ADB";
const char* const kDaily = "Daily";
const char* const kNoOption = "none";

// The window with the given minimums and method option; the method flags as its handlers left them.
StatementCalculatorView window(const std::string& minADB, const std::string& minDaily, const char* method) {
    // Starts from entries that validateEntries accepts once a method is chosen, so a test can
    // spoil one box and know which check stopped it. The collected days box is left at its
    // default.
    StatementCalculatorView v;
    v.txtMinADB = minADB;
    v.txtMinDBal = minDaily;
    v.txtDClApy = "5.00";
    v.txtIntRate = "5.00";
    v.txtDRFactor = "1/365";
    v.txtLedgerdays = "30";
    v.txtADBLedgerBalance = "1000.00";
    v.txtIntAmt = "10.00";
    v.txtIntRateEnabled = true;
    v.txtLedgerdaysEnabled = true;
    v.optLColl_Yes = true;
    v.optLADBYes = true;
    v.optADB = method == kADB;
    v.optDailyBal = method == kDaily;
    // Building a view also writes the shared method flags, as choosing an option in the window
    // would. With kNoOption they keep what they had. A test that needs a flag to disagree with the
    // option therefore sets it after this call.
    if (method != kNoOption) {
        ModMain().StatementOptions.gMethodADB = v.optADB;
        ModMain().StatementOptions.gMethodDailyBalance = v.optDailyBal;
    }
    return v;
}

// Compounding on each day, the case in which tiered accounts may use the ADB method. With the
// formula on, a period of 90 is filled in as well.
StatementSelectionView everyDay(bool formula = false) {
    StatementSelectionView s;
    s.txtDCompounding = "1";
    s.optFormulaYes = formula;
    if (formula) s.txtDCPeriod = "90";
    return s;
}

// --- daily rate factor ---

TEST(DailyRateFactor, TakesTheDenominatorAfterAOneCharacterNumerator) {
    // The daily rate is the percentage divided by 100 and by the denominator, rounded to 15
    // decimals: 4.50 over 365 gives 0.000123287671233. An empty rate counts as 0, and the factor
    // is still taken.
    struct {
        const char* factor;
        const char* rate;
        double daysInYear;
        double dailyRate;
    } taken[] = {
        {"1/365", "4.50", 365, 0.000123287671233},
        {" 1/366 ", "5.00", 366, 0.000136612021858},
        {"9/360", "7.20", 360, 0.0002},  // the numerator plays no part
        {"1/365", "", 365, 0.0},
    };
    for (const auto& c : taken) {
        // Both values start at 1, which none of the cases expects, so a value that was not written
        // would show.
        ModMain().AccountOptions.gDaysInYear = 1;
        ModMain().StatementValues.gDailyRate = 1;
        EXPECT_TRUE(applyDailyRateFactor(c.factor, c.rate)) << c.factor;
        EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, c.daysInYear) << c.factor;
        EXPECT_EQ(ModMain().StatementValues.gDailyRate, c.dailyRate) << c.factor;
    }
}

// Here the denominator is zero, negative, missing or no number, or the numerator is not exactly
// one character, as in "10/365" and "/365". The function then returns false and changes neither
// the days in the year nor the daily rate.
TEST(DailyRateFactor, LeavesTheLastBasisForAFactorWithoutAUsableDenominator) {
    for (const char* factor : {"1/0", "1/.", "1/000", "1/abc", "1/-365", "1/", "10/365", "/365", "365", ""}) {
        ModMain().AccountOptions.gDaysInYear = 360;
        ModMain().StatementValues.gDailyRate = 0.000138888888889;
        // Starts as true, so the false expected below has to come from the function's return. The
        // error number 0 means that it refuses the factor without raising an error.
        bool written = true;
        EXPECT_EQ(errorNumberOf([&] { written = applyDailyRateFactor(factor, "5.00"); }), 0) << factor;
        EXPECT_FALSE(written) << factor;
        EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, 360) << factor;
        EXPECT_EQ(ModMain().StatementValues.gDailyRate, 0.000138888888889) << factor;
    }
}

// --- balance basis and ADB permission ---

TEST(BalanceBasis, FollowsTheLedgerAndCollectedOptions) {
    // The third argument matters when the second is true: a wanted ledger ADB gives 2, otherwise
    // 3. With the first two both false the basis is 2, even though the third is false.
    EXPECT_EQ(balanceBasisOf(true, false, true), 1);   // ledger equals collected
    EXPECT_EQ(balanceBasisOf(false, true, true), 2);   // a ledger ADB wanted
    EXPECT_EQ(balanceBasisOf(false, true, false), 3);  // collected balances only
    EXPECT_EQ(balanceBasisOf(false, false, false), 2); // neither Ledger = Collected option
}

TEST(AdbPermitted, ByAccountCompoundingAndDaysBetweenCompoundings) {
    // A regular account may use ADB with each compounding listed, a variable rate with none. The
    // tiered accounts may with no compounding or with compounding every 1 day. The interval is
    // read as a number, so "1.0" counts as 1, while every 2 days is refused, and so is compounding
    // by months.
    struct {
        Acct acct;
        Comp comp;
        const char* every;
        int16_t permitted;
    } cases[] = {
        {Acct::TierA, Comp::Days, "2", 0},  {Acct::TierA, Comp::Days, "1", 1},  {Acct::TierB, Comp::Days, "1.0", 1},
        {Acct::TierB, Comp::None, "", 1},   {Acct::Regular, Comp::Days, "7", 1}, {Acct::Regular, Comp::Months, "", 1},
        {Acct::TierA, Comp::Months, "1", 0}, {Acct::Variable, Comp::Days, "1", 0}, {Acct::Variable, Comp::None, "", 0},
    };
    for (const auto& c : cases) {
        setAccount(c.acct, c.comp);
        StatementSelectionView s;
        s.txtDCompounding = c.every;
        EXPECT_EQ(adbPermitted(s), c.permitted) << int(c.acct) << " " << int(c.comp) << " every " << c.every;
        // Both rule functions carry the same permission in their results, so whichever is applied
        // to the shared state last leaves the same value.
        EXPECT_EQ(checkForErrors(window("0.00", "0.00", kADB), s).gADBPermitted, c.permitted);
        EXPECT_EQ(setInterest(window("0.00", "0.00", kADB), s).gADBPermitted, c.permitted);
    }
}

// --- the minimum-balance rules ---

TEST(MinimumsRules, ThreeLinesJoinedByACarriageReturn) {
    // The lines are separated by a bare carriage return, and the blanks that indent the second and
    // third lines are part of the text.
    EXPECT_EQ(std::string(kMinimumsMessage),
              "Values entered for Minimum ADB and Minimum Daily Balance \r"
              "        are not valid for the selected Statement Type and \r"
              "                            Interest Calculation Method");
}

TEST(MinimumsRules, WarnOrRejectByAccountMethodAndMinimums) {
    // The blank at the end belongs to the message, and the comparison below is exact.
    const char* const kVariableADB = "Daily Balance Method is the only valid method for Variable rate accounts ";
    // A single positive minimum has to match its method: a minimum ADB needs ADB, a minimum daily
    // balance needs the daily balance method. Two positive minimums bring a warning, not this
    // rejection. The formula lifts the rejection of a minimum ADB for a fixed rate but brings it
    // in for a variable rate.
    struct {
        const char* what;
        Acct acct;
        Comp comp;
        bool formula;
        const char* minADB;
        const char* minDaily;
        const char* method;
        bool warned;
        // The warning and the rejection are independent. A variable rate by ADB with both minimums
        // gets both, each with its own text.
        const char* rejection;  // nullptr: the entries stay valid
    } cases[] = {
        {"ADB with a minimum ADB", Acct::Regular, Comp::None, false, "750.00", "0.00", kADB, false, nullptr},
        {"daily balance with a minimum ADB", Acct::Regular, Comp::None, false, "750.00", "0.00", kDaily, false,
         kMinimumsMessage},
        {"ADB with a minimum daily balance", Acct::Regular, Comp::Days, false, "0.00", "250.00", kADB, false,
         kMinimumsMessage},
        {"daily balance with a minimum daily balance", Acct::TierB, Comp::None, false, "0", "250", kDaily, false,
         nullptr},
        {"both minimums: a warning only", Acct::TierA, Comp::Days, false, "750.00", "50.00", kDaily, true, nullptr},
        {"both minimums with ADB", Acct::Regular, Comp::None, false, "750.00", "50.00", kADB, true, nullptr},
        {"the formula lets a fixed rate keep a minimum ADB", Acct::Regular, Comp::None, true, "750.00", "0.00", kDaily,
         false, nullptr},
        {"variable rate without the formula: left to the variable-rate check", Acct::Variable, Comp::None, false,
         "750.00", "0.00", kDaily, false, nullptr},
        {"variable rate with the formula", Acct::Variable, Comp::None, true, "750.00", "0.00", kDaily, false,
         kMinimumsMessage},
        {"variable rate by ADB", Acct::Variable, Comp::Days, false, "0.00", "0.00", kADB, false, kVariableADB},
        {"variable rate by ADB with both minimums", Acct::Variable, Comp::None, false, "1", "1", kADB, true,
         kVariableADB},
        {"other compounding: only the warning", Acct::Regular, Comp::Months, false, "0.00", "250.00", kADB, false,
         nullptr},
        {"other compounding, both minimums", Acct::Regular, Comp::Months, false, "5", "5", kDaily, true, nullptr},
        {"a negative minimum ADB", Acct::Regular, Comp::None, false, "-5.00", "0.00", kDaily, false, nullptr},
    };
    for (const auto& c : cases) {
        setAccount(c.acct, c.comp);
        const MinimumsCheck check = checkForErrors(window(c.minADB, c.minDaily, c.method), everyDay(c.formula));
        EXPECT_EQ(check.warning.has_value(), c.warned) << c.what;
        // EXPECT_EQ lets the test run on after a mismatch, so the optional is checked again before
        // it is read.
        if (c.warned && check.warning) {
            EXPECT_EQ(check.warning->text, kMinimumsMessage) << c.what;
            EXPECT_EQ(check.warning->focus, "txtMinADB") << c.what;
        }
        EXPECT_EQ(check.rejection.has_value(), c.rejection != nullptr) << c.what;
        if (c.rejection && check.rejection) {
            EXPECT_EQ(check.rejection->text, c.rejection) << c.what;
            EXPECT_EQ(check.rejection->focus, "txtMinADB") << c.what;
            // The focus moves to the box, but no text in it is selected.
            EXPECT_FALSE(check.rejection->selects()) << c.what;
        }
    }
}

// Applying the check resets the method to 1, which is ADB, even where ADB is not permitted, as for
// tier A compounding every 2 days. The method that really applies comes from setInterest, which
// therefore has to be applied after this.
TEST(MinimumsRules, PutTheAdbMethodBackInEffect) {
    setAccount(Acct::TierA, Comp::Days);
    StatementSelectionView s;
    s.txtDCompounding = "2";
    // Both values start out opposite to the expected ones, so the test would notice if they were
    // left unwritten.
    ModMain().StatementOptions.gInterestMethod = 2;
    ModMain().StatementOptions.gADBPermitted = 1;
    applyToState(checkForErrors(window("0.00", "0.00", kDaily), s));
    EXPECT_EQ(ModMain().StatementOptions.gInterestMethod, 1);
    EXPECT_EQ(ModMain().StatementOptions.gADBPermitted, 0);
}

// --- the interest method ---

// The method in effect for each minimum pair; 'c' stands for the method the examiner chose.
struct MethodRow {
    Acct acct;
    Comp comp;
    // Four characters and the closing null. The digits are the method itself: 1 for ADB, 2 for
    // daily balance.
    const char methods[5];  // minimums 0/0, 500/0, 0/100, 500/100
};
// One minimum decides the method whatever was chosen. With both, the choice stands, except for
// tiered accounts compounding by days, where ADB applies: hence "c121" in place of "c12c".
const MethodRow kMethodTable[] = {
    {Acct::Regular, Comp::None, "c12c"}, {Acct::Regular, Comp::Days, "c12c"}, {Acct::TierA, Comp::None, "c12c"},
    {Acct::TierB, Comp::None, "c12c"},   {Acct::TierA, Comp::Days, "c121"},   {Acct::TierB, Comp::Days, "c121"},
};

TEST(InterestMethod, FollowsTheTableOfAccountsAndMinimums) {
    // Must stay in the order of the characters in MethodRow, since the same index p picks the pair
    // and its expected method.
    const char* const pairs[4][2] = {{"0.00", "0.00"}, {"500.00", "0.00"}, {"0.00", "100.00"}, {"500.00", "100.00"}};
    for (const MethodRow& row : kMethodTable) {
        setAccount(row.acct, row.comp);
        for (int p = 0; p < 4; ++p) {
            for (const char* chosen : {kADB, kDaily}) {
                const InterestMethodSetting s = setInterest(window(pairs[p][0], pairs[p][1], chosen), everyDay());
                // In "c12c" with p = 1 the character is '1', so 1 is expected under either choice.
                // With p = 0 it is 'c', and the chosen option decides: 1 for kADB, 2 for kDaily.
                const int16_t expected = row.methods[p] == 'c' ? (chosen == kADB ? 1 : 2) : row.methods[p] - '0';
                EXPECT_EQ(s.gInterestMethod, expected)
                    << "account " << int(row.acct) << " compounding " << int(row.comp) << " minimums " << pairs[p][0]
                    << "/" << pairs[p][1] << " chosen " << chosen;
                // The table has no variable rate and everyDay() leaves the formula off, so nothing
                // here forces the daily balance method, even where the result is 2.
                EXPECT_FALSE(s.dailyBalanceOnly);
            }
        }
    }
}

// Elsewhere the choice is the recorded gMethodADB flag, even if the option in the window says
// otherwise. For tier B by days the option counts, and ADB applies unless the daily balance option
// is on, so no option at all gives 1.
TEST(InterestMethod, TheChoiceIsTheRecordedFlagExceptForTierBByDays) {
    struct {
        Acct acct;
        Comp comp;
        bool recordedADB;
        const char* option;
        int16_t method;
    } cases[] = {
        {Acct::Regular, Comp::None, true, kDaily, 1},   // the flag, not the option
        {Acct::Regular, Comp::None, false, kNoOption, 2},
        {Acct::TierB, Comp::Days, true, kDaily, 2},     // the option, not the flag
        {Acct::TierB, Comp::Days, false, kADB, 1},
        {Acct::TierB, Comp::Days, false, kNoOption, 1},
    };
    for (const auto& c : cases) {
        setAccount(c.acct, c.comp);
        StatementCalculatorView v = window("0.00", "0.00", c.option);
        // Has to follow window(), which has just set this flag from the option; set earlier, it
        // would be overwritten.
        ModMain().StatementOptions.gMethodADB = c.recordedADB;
        EXPECT_EQ(setInterest(v, everyDay()).gInterestMethod, c.method) << int(c.acct) << " " << c.option;
    }
}

// A negative minimum is not treated as zero. Minimums of 0 and 100 give method 2 in the table
// above, but -1 and 100 give 1, although the daily balance option is chosen.
TEST(InterestMethod, ANegativeMinimumKeepsTheAdbMethod) {
    setAccount(Acct::Regular, Comp::None);
    EXPECT_EQ(setInterest(window("-500.00", "0.00", kDaily), everyDay()).gInterestMethod, 1);
    EXPECT_EQ(setInterest(window("0.00", "-100.00", kDaily), everyDay()).gInterestMethod, 1);
    EXPECT_EQ(setInterest(window("-1", "100.00", kDaily), everyDay()).gInterestMethod, 1);
}

// ADB is chosen here and the minimum ADB of 500 alone would lead to method 1, yet the result is 2.
// The option is overruled as well: the flags to be copied say daily balance.
TEST(InterestMethod, VariableRateAndTheFormulaForceTheDailyBalanceMethod) {
    struct {
        Acct acct;
        Comp comp;
        bool formula;
    } cases[] = {{Acct::Variable, Comp::None, false}, {Acct::Variable, Comp::Days, false},
                 {Acct::Regular, Comp::None, true},   {Acct::TierA, Comp::Days, true}};
    for (const auto& c : cases) {
        setAccount(c.acct, c.comp);
        const InterestMethodSetting s = setInterest(window("500.00", "0.00", kADB), everyDay(c.formula));
        EXPECT_EQ(s.gInterestMethod, 2) << int(c.acct);
        EXPECT_TRUE(s.dailyBalanceOnly) << int(c.acct);
        EXPECT_TRUE(s.methodFlagsCopied);
        EXPECT_FALSE(s.gMethodADB);
        EXPECT_TRUE(s.gMethodDailyBalance);
    }
}

TEST(InterestMethod, CompoundingNeitherNoneNorDaysComparesTheMinimumAdbWithZero) {
    // ADB is not permitted for tier A by months, yet a minimum ADB of 0.50 alone still gives
    // method 1. Without minimums its ADB choice turns into 2. A regular account keeps its choice
    // with no minimums or with both, while a minimum daily balance of 100 alone gives 2.
    struct {
        Acct acct;
        const char* minADB;
        const char* minDaily;
        const char* option;
        int16_t method;
    } cases[] = {
        {Acct::TierA, "0.50", "0.00", kDaily, 1},  // above 0, though not above 1
        {Acct::TierA, "0.00", "0.00", kADB, 2},    // ADB not permitted
        {Acct::Regular, "0.00", "100.00", kADB, 2},
        {Acct::Regular, "0.00", "0.00", kADB, 1},
        {Acct::Regular, "500.00", "100.00", kDaily, 2},
    };
    for (const auto& c : cases) {
        setAccount(c.acct, Comp::Months);
        EXPECT_EQ(setInterest(window(c.minADB, c.minDaily, c.option), everyDay()).gInterestMethod, c.method)
            << c.minADB << "/" << c.minDaily << " " << c.option;
    }
}

TEST(InterestMethod, CopiesTheOptionsIntoTheMethodFlagsAndSetsTheRateBox) {
    setAccount(Acct::Regular, Comp::None);
    InterestMethodSetting s = setInterest(window("0.00", "0.00", kDaily), everyDay());
    EXPECT_TRUE(s.methodFlagsCopied);
    EXPECT_FALSE(s.gMethodADB);
    EXPECT_TRUE(s.gMethodDailyBalance);
    EXPECT_TRUE(s.txtIntRateEnabled);

    // Both flags on is a pair that neither option would write, so any copying by applyToState
    // would be visible.
    ModMain().StatementOptions.gMethodADB = true;
    ModMain().StatementOptions.gMethodDailyBalance = true;
    s = setInterest(window("0.00", "0.00", kNoOption), everyDay());
    // With no option selected there is nothing to copy, and applyToState leaves the recorded flags
    // alone. setInterest itself just returns the setting; the shared state changes when it is
    // applied.
    EXPECT_FALSE(s.methodFlagsCopied);
    applyToState(s);
    EXPECT_TRUE(ModMain().StatementOptions.gMethodADB);
    EXPECT_TRUE(ModMain().StatementOptions.gMethodDailyBalance);

    // The single rate box is enabled for a regular account, as checked above, and disabled for the
    // tiered and variable ones.
    for (Acct acct : {Acct::TierA, Acct::TierB, Acct::Variable}) {
        setAccount(acct, Comp::None);
        EXPECT_FALSE(setInterest(window("0.00", "0.00", kADB), everyDay()).txtIntRateEnabled) << int(acct);
    }
}

TEST(InterestMethod, AppliesTheMethodAndTheRateModesToTheSharedState) {
    setAccount(Acct::Regular, Comp::Days);
    // Starts on, so the false expected below shows that applying the setting clears the mode that
    // does not fit as well as setting the one that does.
    ModMain().StatementOptions.gRatesEditable = true;
    applyToState(setInterest(window("0.00", "100.00", kDaily), everyDay()));
    const StatementOptionsRecord& o = ModMain().StatementOptions;
    EXPECT_EQ(o.gInterestMethod, 2);
    EXPECT_EQ(o.gADBPermitted, 1);
    EXPECT_TRUE(o.gMethodDailyBalance);
    EXPECT_FALSE(o.gMethodADB);
    EXPECT_TRUE(o.gRatesShownFixed);
    EXPECT_FALSE(o.gRatesEditable);
}

// --- the modes of the daily balance window ---

TEST(DailyRateModes, FollowTheTableOfCompoundingAccountsAndMinimums) {
    // Two flags express the three modes: Fixed and Editable each set their own, and Hidden sets
    // neither. The loop checks both flags, so a case with both on would fail.
    enum Mode { Hidden, Fixed, Editable };
    // Rates show when the daily balance method is chosen, or with the formula for tier A. With no
    // compounding, a regular account hides them if both minimums are positive, while tier A still
    // shows them then but hides them for a minimum ADB alone. Compounding by months hides them
    // even for a variable rate.
    struct {
        const char* what;
        Comp comp;
        Acct acct;
        bool formula;
        bool ledgerAdbNo;  // Ledger = Collected No with Ledger ADB No
        const char* minADB;
        const char* minDaily;
        const char* option;
        Mode mode;
    } cases[] = {
        {"regular, no minimums", Comp::None, Acct::Regular, false, false, "0", "0", kDaily, Fixed},
        {"regular, minimum daily", Comp::None, Acct::Regular, false, false, "0", "100", kDaily, Fixed},
        {"regular, minimum ADB", Comp::None, Acct::Regular, false, false, "500", "0", kDaily, Fixed},
        {"regular, both minimums", Comp::None, Acct::Regular, false, false, "500", "100", kDaily, Hidden},
        {"regular by ADB", Comp::None, Acct::Regular, false, false, "0", "0", kADB, Hidden},
        {"variable rate", Comp::None, Acct::Variable, false, false, "500", "100", kDaily, Editable},
        {"variable rate, negative minimum", Comp::None, Acct::Variable, false, false, "0", "-1", kDaily, Hidden},
        {"tier A, no minimums", Comp::None, Acct::TierA, false, false, "0", "0", kDaily, Fixed},
        {"tier A, both minimums", Comp::None, Acct::TierA, false, false, "500", "100", kDaily, Fixed},
        {"tier A, minimum daily", Comp::None, Acct::TierA, false, false, "0", "100", kDaily, Fixed},
        {"tier A, minimum ADB", Comp::None, Acct::TierA, false, false, "500", "0", kDaily, Hidden},
        {"tier A, collected only", Comp::None, Acct::TierA, false, true, "0", "0", kDaily, Hidden},
        {"tier A, formula, minimum ADB", Comp::None, Acct::TierA, true, false, "500", "0", kADB, Fixed},
        {"tier A, formula, collected only", Comp::None, Acct::TierA, true, true, "500", "0", kADB, Fixed},
        {"tier A by ADB", Comp::None, Acct::TierA, false, false, "0", "0", kADB, Hidden},
        {"tier B", Comp::None, Acct::TierB, false, false, "0", "0", kDaily, Hidden},
        {"days, variable rate, any minimums", Comp::Days, Acct::Variable, false, false, "-5", "0", kDaily, Editable},
        {"days, regular, no minimums", Comp::Days, Acct::Regular, false, false, "0", "0", kDaily, Fixed},
        {"days, tier B, minimum daily", Comp::Days, Acct::TierB, false, false, "0", "100", kDaily, Fixed},
        {"days, tier A, minimum ADB", Comp::Days, Acct::TierA, false, false, "500", "0", kDaily, Hidden},
        {"days, regular by ADB", Comp::Days, Acct::Regular, false, false, "0", "0", kADB, Hidden},
        {"other compounding", Comp::Months, Acct::Regular, false, false, "0", "0", kDaily, Hidden},
        {"other compounding, variable", Comp::Months, Acct::Variable, false, false, "0", "0", kDaily, Hidden},
    };
    for (const auto& c : cases) {
        setAccount(c.acct, c.comp);
        StatementCalculatorView v = window(c.minADB, c.minDaily, c.option);
        // window() turns both Yes options on, so the Yes and No sides have to be switched together
        // to describe a window with collected balances only.
        if (c.ledgerAdbNo) {
            v.optLColl_Yes = v.optLADBYes = false;
            v.optLColl_No = v.optLADBNo = true;
        }
        const InterestMethodSetting s = setInterest(v, everyDay(c.formula));
        // Both flags are compared in each case, so a mode that should be Hidden fails if either
        // one is set.
        EXPECT_EQ(s.gRatesShownFixed, c.mode == Fixed) << c.what;
        EXPECT_EQ(s.gRatesEditable, c.mode == Editable) << c.what;
    }
}

TEST(DailyRateModes, WithNoOptionSelectedReadTheRecordedMethod) {
    setAccount(Acct::Regular, Comp::None);
    // window() does not touch the flags for kNoOption, so this recorded value is what setInterest
    // falls back on.
    ModMain().StatementOptions.gMethodDailyBalance = true;
    EXPECT_TRUE(setInterest(window("0", "0", kNoOption), everyDay()).gRatesShownFixed);
}

// --- the entry checks ---

TEST(EntryChecks, StopAtTheFirstEntryThatCannotBeUsed) {
    const char* const kFactor = "Please enter a valid Daily Rate Factor";
    const char* const kLedgerDays = "The valid Ledger Days range is 1 to 96, inclusive";
    struct {
        const char* what;
        // Spoils an entry in a view that would otherwise pass. Where two are wrong, as with a
        // blank minimum ADB and a factor of 0, the message belongs to the check that runs first.
        void (*change)(StatementCalculatorView&);
        const char* message;
        // Name of the box that gets the focus. It is empty for a missing method option, which goes
        // with kNoSelection because there is no single box to return to.
        const char* focus;
        // Start 0 with length 20 covers the whole entry. Start 2 with length 3 covers the
        // denominator after "1/", so the numerator can stay as typed. A factor of "0" or an empty
        // one gets the same 2 and 3, but a factor of the wrong shape is selected whole.
        int start;
        int length;
    } cases[] = {
        {"minimum ADB a lone minus", [](StatementCalculatorView& v) { v.txtMinADB = "-"; },
         "Please enter a valid Minimum ADB amount or Zero", "txtMinADB", 0, 20},
        {"minimum ADB blank, factor 0 too", [](StatementCalculatorView& v) { v.txtMinADB = "  "; v.txtDRFactor = "0"; },
         "Please enter a valid Minimum ADB amount or Zero", "txtMinADB", 0, 20},
        {"minimum daily a lone point", [](StatementCalculatorView& v) { v.txtMinDBal = "."; },
         "Please enter a valid Minimum daily balance or Zero", "txtMinDBal", 0, 20},
        {"disclosed APY zero", [](StatementCalculatorView& v) { v.txtDClApy = "0.00"; },
         "Please enter a valid Disclosed APY percentage", "txtDClApy", 0, 20},
        {"disclosed APY empty", [](StatementCalculatorView& v) { v.txtDClApy = ""; },
         "Please enter a valid Disclosed APY percentage", "txtDClApy", 0, 20},
        {"rate empty", [](StatementCalculatorView& v) { v.txtIntRate = ""; }, "Please enter a valid Interest Rate",
         "txtIntRate", 0, 20},
        {"rate 0", [](StatementCalculatorView& v) { v.txtIntRate = "0"; }, "Please enter a valid Interest Rate",
         "txtIntRate", 0, 20},
        {"factor 0", [](StatementCalculatorView& v) { v.txtDRFactor = "0"; }, kFactor, "txtDRFactor", 2, 3},
        {"factor empty", [](StatementCalculatorView& v) { v.txtDRFactor = " "; }, kFactor, "txtDRFactor", 2, 3},
        {"factor without a slash", [](StatementCalculatorView& v) { v.txtDRFactor = "365"; }, kFactor, "txtDRFactor",
         0, 20},
        {"factor too short", [](StatementCalculatorView& v) { v.txtDRFactor = "1/"; }, kFactor, "txtDRFactor", 0, 20},
        {"factor over 0", [](StatementCalculatorView& v) { v.txtDRFactor = "1/0"; }, kFactor, "txtDRFactor", 2, 3},
        {"factor over no number", [](StatementCalculatorView& v) { v.txtDRFactor = "1/abc"; }, kFactor, "txtDRFactor",
         2, 3},
        {"factor over a negative", [](StatementCalculatorView& v) { v.txtDRFactor = "1/-365"; }, kFactor,
         "txtDRFactor", 2, 3},
        {"factor with a two-digit numerator", [](StatementCalculatorView& v) { v.txtDRFactor = "10/365"; }, kFactor,
         "txtDRFactor", 0, 20},
        {"factor without a numerator", [](StatementCalculatorView& v) { v.txtDRFactor = "/365"; }, kFactor,
         "txtDRFactor", 0, 20},
        {"no method option", [](StatementCalculatorView& v) { v.optADB = v.optDailyBal = false; },
         "Choose one of the types of the Interest Calculation.", "", EntryMessage::kNoSelection, 0},
        {"ledger days a fraction below 1", [](StatementCalculatorView& v) { v.txtLedgerdays = ".5"; }, kLedgerDays,
         "txtLedgerdays", 0, 20},
        {"ledger days 97", [](StatementCalculatorView& v) { v.txtLedgerdays = "97"; }, kLedgerDays, "txtLedgerdays",
         0, 20},
        {"ledger days empty", [](StatementCalculatorView& v) { v.txtLedgerdays = ""; }, kLedgerDays, "txtLedgerdays",
         0, 20},
        {"ledger days with trailing text", [](StatementCalculatorView& v) { v.txtLedgerdays = "3x"; }, kLedgerDays,
         "txtLedgerdays", 0, 20},
        {"collected days empty, collected only",
         [](StatementCalculatorView& v) {
             // The disabled ledger box is empty too, but it is not read, so the message is about
             // the collected days.
             v.txtLedgerdaysEnabled = false;
             v.txtLedgerdays = "";
             v.txtColDaysEnabled = true;
             v.txtColDays = "";
         },
         "The valid Collected Days range is 1 to 96, inclusive", "txtColDays", 0, 20},
    };
    for (const auto& c : cases) {
        StatementCalculatorView v = window("0.00", "0.00", kADB);
        c.change(v);
        const std::optional<EntryMessage> m = validateEntries(v);
        // Reports the case and moves on, because the lines below would otherwise read an empty
        // optional; the remaining cases still run.
        if (!m) {
            ADD_FAILURE() << c.what << ": passed";
            continue;
        }
        EXPECT_EQ(m->text, c.message) << c.what;
        EXPECT_EQ(m->focus, c.focus) << c.what;
        EXPECT_EQ(m->selectionStart, c.start) << c.what;
        EXPECT_EQ(m->selectionLength, c.length) << c.what;
    }
}

TEST(EntryChecks, PassEntriesTheCalculationCanUse) {
    // Shows how far the checks go. A rate of "0.00" passes although "0" is refused above, so it is
    // not judged by value alone. Ledger days may be a fraction from 1 up to 96, and the minimums
    // may be negative.
    struct {
        const char* what;
        void (*change)(StatementCalculatorView&);
    } cases[] = {
        {"as typed", [](StatementCalculatorView&) {}},
        {"rate 0.00", [](StatementCalculatorView& v) { v.txtIntRate = "0.00"; }},
        {"rate box disabled and empty", [](StatementCalculatorView& v) { v.txtIntRateEnabled = false; v.txtIntRate = ""; }},
        {"factor in blanks", [](StatementCalculatorView& v) { v.txtDRFactor = " 1/366 "; }},
        {"factor with a large denominator", [](StatementCalculatorView& v) { v.txtDRFactor = "1/36500"; }},
        {"ledger days a fraction", [](StatementCalculatorView& v) { v.txtLedgerdays = "1.5"; }},
        {"ledger days 96", [](StatementCalculatorView& v) { v.txtLedgerdays = "96"; }},
        {"negative minimums", [](StatementCalculatorView& v) { v.txtMinADB = "-5"; v.txtMinDBal = "-0.5"; }},
        {"disabled days boxes are not read",
         [](StatementCalculatorView& v) {
             v.txtLedgerdaysEnabled = false;
             v.txtLedgerdays = "";
             // Would be refused if it were read, but the collected days box is not enabled in this
             // view.
             v.txtColDays = "0";
         }},
    };
    for (const auto& c : cases) {
        StatementCalculatorView v = window("0.00", "0.00", kDaily);
        c.change(v);
        EXPECT_EQ(validateEntries(v), std::nullopt) << c.what;
    }
}

// --- the steps of the buttons ---

TEST(VariableRateCheck, RefusesAMinimumAdbWithoutAMinimumDailyBalance) {
    // The account type comes from the shared state, not from the view, which is why the same view
    // is refused here and passes further down once the account is regular.
    setAccount(Acct::Variable, Comp::None);
    const StatementCalculatorView refused = window("750.00", "0.00", kDaily);
    const std::optional<EntryMessage> calculate = variableRateCheck(refused, VariableRateWording::Calculate);
    ASSERT_TRUE(calculate.has_value());
    EXPECT_EQ(calculate->text,
              "For Variable Rate Accounts\rMinimum ADB > 0 and Minimum Daily Balance = 0 is invalid\rPlease try again");
    // The message names two boxes, and the focus is not moved to either of them.
    EXPECT_FALSE(calculate->movesFocus());
    const std::optional<EntryMessage> compute = variableRateCheck(refused, VariableRateWording::Compute);
    ASSERT_TRUE(compute.has_value());
    // The Compute wording says the same but indents the first line by 23 blanks and the last by
    // 29. Those blanks are part of the text.
    EXPECT_EQ(compute->text, std::string(23, ' ') + "For Variable Rate Accounts\r" +
                                 "Minimum ADB > 0 and Minimum Daily Balance = 0 is invalid\r" + std::string(29, ' ') +
                                 "Please try again");

    // A minimum daily balance next to the minimum ADB is enough to pass, and so is having no
    // minimum ADB.
    EXPECT_EQ(variableRateCheck(window("750.00", "50.00", kDaily), VariableRateWording::Compute), std::nullopt);
    EXPECT_EQ(variableRateCheck(window("0.00", "0.00", kDaily), VariableRateWording::Compute), std::nullopt);
    setAccount(Acct::Regular, Comp::None);
    EXPECT_EQ(variableRateCheck(refused, VariableRateWording::Calculate), std::nullopt);
}

// The checks in the order the buttons run them: what the examiner is told, the method in effect
// and whether the button goes on.
TEST(ButtonChecks, MessagesAndMethodOfTheStatementTypes) {
    const char* const kVariable =
        "For Variable Rate Accounts\rMinimum ADB > 0 and Minimum Daily Balance = 0 is invalid\rPlease try again";
    // A variable rate with a minimum ADB is stopped in two ways. Without the formula
    // checkForErrors lets it through and variableRateCheck refuses it; with the formula
    // checkForErrors already rejects it with the minimums message.
    struct {
        const char* what;
        Acct acct;
        Comp comp;
        bool formula;
        const char* minADB;
        const char* minDaily;
        const char* option;
        std::vector<std::string> messages;
        bool goesOn;
        int16_t method;  // checked when the button goes on
    } cases[] = {
        {"regular by ADB with a minimum ADB", Acct::Regular, Comp::None, false, "750.00", "0.00", kADB, {}, true, 1},
        {"regular by daily balance with a minimum ADB", Acct::Regular, Comp::None, false, "750.00", "0.00", kDaily,
         {kMinimumsMessage}, false, 0},
        {"regular by ADB with a minimum daily balance", Acct::Regular, Comp::Days, false, "0.00", "250.00", kADB,
         {kMinimumsMessage}, false, 0},
        {"tier A every day, both minimums", Acct::TierA, Comp::Days, false, "750.00", "50.00", kDaily,
         {kMinimumsMessage}, true, 1},
        {"regular with the formula and a minimum ADB", Acct::Regular, Comp::None, true, "750.00", "0.00", kDaily, {},
         true, 2},
        {"variable rate with a minimum ADB", Acct::Variable, Comp::None, false, "750.00", "0.00", kDaily, {kVariable},
         false, 0},
        {"variable rate, the formula and a minimum ADB", Acct::Variable, Comp::None, true, "750.00", "0.00", kDaily,
         {kMinimumsMessage}, false, 0},
    };
    for (const auto& c : cases) {
        setAccount(c.acct, c.comp);
        const StatementCalculatorView v = window(c.minADB, c.minDaily, c.option);
        const StatementSelectionView sel = everyDay(c.formula);
        std::vector<std::string> shown;
        bool goesOn = false;
        // Order matters from here on. The result of checkForErrors is applied first and puts
        // method 1 in effect; a rejection ends the sequence there. Otherwise setInterest is
        // applied next and replaces that method by the one the account and minimums call for.
        const MinimumsCheck check = checkForErrors(v, sel);
        applyToState(check);
        // A warning is shown but does not stop the button. Tier A compounding every day with both
        // minimums shows this message, goes on, and ends with method 1 although daily balance was
        // chosen.
        if (check.warning) shown.push_back(check.warning->text);
        if (check.rejection) {
            shown.push_back(check.rejection->text);
        } else {
            applyToState(setInterest(v, sel));
            // Both checks are evaluated, but one message at most is shown, and an entry that
            // cannot be used comes before the variable-rate refusal.
            const std::optional<EntryMessage> refusal = validateEntries(v);
            const std::optional<EntryMessage> variable = variableRateCheck(v, VariableRateWording::Calculate);
            if (refusal) shown.push_back(refusal->text);
            else if (variable) shown.push_back(variable->text);
            else goesOn = true;
        }
        EXPECT_EQ(shown, c.messages) << c.what;
        EXPECT_EQ(goesOn, c.goesOn) << c.what;
        // A rejected case has not been through setInterest, so the 0 in those rows is a filler and
        // is not compared.
        if (c.goesOn) {
            EXPECT_EQ(ModMain().StatementOptions.gInterestMethod, c.method) << c.what;
        }
    }
}

// The caption tells the check which method the interest belongs to. With the design-time caption
// nothing is checked, so even a lone minus passes. With a method caption the text must be a
// number, and a negative one such as -0.01 is accepted.
TEST(InterestCheck, NamesTheMethodOfTheCaption) {
    StatementCalculatorView v = window("0.00", "0.00", kADB);
    v.txtIntAmt = "-";
    v.lblIntType = kInterestCaptionADB;
    ASSERT_TRUE(interestCheck(v).has_value());
    EXPECT_EQ(interestCheck(v)->text, "Please enter a valid interest for ADB Method");
    v.lblIntType = kInterestCaptionDailyBalance;
    ASSERT_TRUE(interestCheck(v).has_value());
    EXPECT_EQ(interestCheck(v)->text, "Please enter a valid interest in for Daily Balance Method");
    EXPECT_EQ(interestCheck(v)->focus, "txtIntAmt");
    v.lblIntType = kInterestCaptionAtDesign;
    EXPECT_EQ(interestCheck(v), std::nullopt);
    v.lblIntType = kInterestCaptionADB;
    v.txtIntAmt = "-0.01";
    EXPECT_EQ(interestCheck(v), std::nullopt);
}

// Text that is no number is stored as 0 for a minimum, here "abc". The factor is kept exactly as
// typed, blanks included, and is written just when the second argument is true.
TEST(StatementEntries, StoreTheMinimumsTheMethodAndOnRequestTheFactor) {
    StatementCalculatorView v = window("750.5", "abc", kDaily);
    v.txtDRFactor = " 1/366 ";
    // A known earlier factor, so the first call, which passes false, can be seen to leave it
    // alone.
    ModMain().EntryValues.gDRFText = "1/360";
    storeStatementEntries(v, false);
    const ModMainState& s = ModMain();
    EXPECT_EQ(s.StatementValues.gMinADB, 750.5);
    EXPECT_EQ(s.StatementValues.gMinDailyBalance, 0.0);
    EXPECT_FALSE(s.StatementOptions.gMethodADB);
    EXPECT_TRUE(s.StatementOptions.gMethodDailyBalance);
    EXPECT_EQ(s.EntryValues.gDRFText, "1/360");
    storeStatementEntries(v, true);
    EXPECT_EQ(s.EntryValues.gDRFText, " 1/366 ");
}

TEST(DailyBalanceRequest, StartsTheRunningDateAtThePeriodStartOrToday) {
    // Relies on no period start being stored yet. Today's date then becomes the period start as
    // well as the running date, so later steps find both filled.
    prepareDailyBalanceRequest(true, "30");
    const ModMainState& s = ModMain();
    EXPECT_EQ(s.StatementValues.gPeriodStartDate, todayDate());
    EXPECT_EQ(s.StatementValues.gWorkDate, todayDate());
    EXPECT_TRUE(s.StatementOptions.gLedgerPass);
    EXPECT_EQ(s.StatementValues.gInterestByDayDays, 30);

    const DayNumber start = dateFromYmd(2012, 2, 10);
    // With a period start stored, the request keeps it and sets the running date back to it,
    // replacing the date left by the first call.
    ModMain().StatementValues.gPeriodStartDate = start;
    prepareDailyBalanceRequest(false, "2.5");
    EXPECT_EQ(s.StatementValues.gPeriodStartDate, start);
    EXPECT_EQ(s.StatementValues.gWorkDate, start);
    EXPECT_FALSE(s.StatementOptions.gLedgerPass);
    EXPECT_EQ(s.StatementValues.gInterestByDayDays, 2);  // half to even
}

TEST(ComputedBoxes, ShowTheResultsAndEmptyTheInterestByThePassBlankRule) {
    // Interest is emptied when the ADB is below the minimum daily balance and there is no minimum
    // ADB, as 200 is below 250. An ADB of exactly 250 is not below. The ledger pass still shows
    // the interest if the method is daily balance or the formula is on; the collected pass with
    // method 2 does not.
    struct {
        const char* what;
        bool ledgerPass;
        bool formula;
        int16_t method;
        double minADB;
        double minDaily;
        double adb;
        const char* interest;
    } cases[] = {
        {"collected pass below the minimum daily balance", false, false, 2, 0, 250, 200, ""},
        {"ledger pass by the daily balance method", true, false, 2, 0, 250, 200, "6.13"},
        {"ledger pass by the ADB method", true, false, 1, 0, 250, 200, ""},
        {"ledger pass with the formula", true, true, 1, 0, 250, 200, "6.13"},
        {"at the minimum daily balance", false, false, 2, 0, 250, 250, "6.13"},
        {"with a minimum ADB", false, false, 2, 100, 250, 200, "6.13"},
        {"no minimums", false, false, 1, 0, 0, 1234.5, "6.13"},
    };
    for (const auto& c : cases) {
        // The method, the minimums and the results are read from the shared state, and the pass
        // and the formula come in as arguments. Each case sets all five state values, so none is
        // left over from the one before.
        ModMainState& s = ModMain();
        s.StatementOptions.gInterestMethod = c.method;
        s.StatementValues.gMinADB = c.minADB;
        s.StatementValues.gMinDailyBalance = c.minDaily;
        s.StatementValues.gComputedADB = c.adb;
        // Exactly halfway between two cents and shown as 6.13, so the amount is rounded up here,
        // unlike the day count above, where 2.5 becomes 2.
        s.StatementValues.gInterestAmount = 6.125;
        const ComputedBoxTexts t = computedBoxTexts(c.ledgerPass, c.formula);
        EXPECT_EQ(t.interest, c.interest) << c.what;
        // The ADB is shown with two decimals in each case, including those where the interest is
        // emptied.
        EXPECT_EQ(t.adb, c.adb == 1234.5 ? "1234.50" : c.adb == 250 ? "250.00" : "200.00") << c.what;
    }
}

// The message goes through the recording service, so the test can read its text, style and title
// without a window opening.
TEST(KeyEntryError, TitledWithTheExclamationIcon) {
    showKeyEntryError("Please enter a valid Interest Rate");
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    EXPECT_EQ(recordedMessages().messages[0].prompt, "Please enter a valid Interest Rate");
    EXPECT_EQ(recordedMessages().messages[0].style, 48);
    EXPECT_EQ(recordedMessages().messages[0].title, "Key Entry Error");
}

TEST(SelectionView, ReadsTheRegisteredSelectionWindow) {
    // Answers each option with a fixed value. It is a local class because no other test in this
    // file needs one.
    class Selection : public StatementSelectionBoxes {
    public:
        bool optFormulaYes() const override { return true; }
        std::string txtDCompounding() const override { return "1"; }
        std::string txtDCPeriod() const override { return "90"; }
        bool opt229yes() const override { return true; }
        bool optDY365() const override { return false; }
        bool optDY366() const override { return true; }
    } window;
    // The window is passed in directly and its answers end up in a plain view, the form the rule
    // functions take. Nothing is registered here, so there is nothing to clear afterwards.
    const StatementSelectionView v = selectionView(window);
    EXPECT_TRUE(v.optFormulaYes);
    EXPECT_EQ(v.txtDCompounding, "1");
    EXPECT_EQ(v.txtDCPeriod, "90");
    EXPECT_TRUE(v.opt229yes);
}

}  // namespace
