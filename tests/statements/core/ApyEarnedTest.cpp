// The APY earned of a statement, its refusals and the powers that have no real, finite result.
#include <gtest/gtest.h>

#include <string>

#include "shared/core/ModMain.h"
#include "statements/core/ApyEarned.h"
#include "tests/support/ErrorNumber.h"

namespace {

// A regular statement by the ADB method, ledger equal to collected, minimums 0.00, rate 5.00,
// factor 1/365, no additional formula, February 29 not counted.
StatementCalculatorView adbStatement(const std::string& balance, const std::string& days, const std::string& interest,
                                     const std::string& disclosed) {
    // Fields not set here keep the view's defaults. The collected balance and days stay empty
    // because the ledger figures stand for both.
    StatementCalculatorView v;
    v.txtMinADB = "0.00";
    v.txtMinDBal = "0.00";
    v.txtIntRate = "5.00";
    v.txtDRFactor = "1/365";
    v.txtDClApy = disclosed;
    v.txtADBLedgerBalance = balance;
    v.txtLedgerdays = days;
    v.txtIntAmt = interest;
    v.optADB = true;
    v.optLColl_Yes = true;
    v.optLADBYes = true;
    // The caption tells the calculation which method the interest belongs to, and with it the
    // wording of a refusal.
    v.lblIntType = kInterestCaptionADB;
    return v;
}

// One statement with its expected results. The standard row can be traced by hand: 1 +
// 10.00/1000.00 = 1.01, raised to 365/30, is about 1.1287, so the APY is 12.87.
struct ApyCase {
    const char* what;
    // 3 takes the collected balance and days; 1 and 2 take those of the ledger.
    int16_t basis;
    const char* balance;
    const char* days;
    const char* interest;
    const char* disclosed;
    bool feb29Counted;
    // With a period the interest ratio is scaled by period/days and the exponent is 365/period.
    // For 2500.00, 30 days, 12.34 and 90: 1 + 0.004936 x 3 = 1.014808, raised to 365/90, gives
    // 6.14 against 6.17 without it.
    const char* formulaPeriod;  // nullptr: no additional formula
    double interestAtCents;
    double apy;
    // A difference of up to 0.05 from the disclosed APY is OK: 5.00 against 5.05 passes, 5.30
    // against 5.36 does not.
    const char* result;
};

// The APYs were worked out to 50 digits and rounded half to even to cents.
const ApyCase kApyCases[] = {
    {"standard formula", 1, "1000.00", "30", "10.00", "12.87", false, nullptr, 10.00, 12.87, "OK"},
    {"February 29 counted: 366 days", 1, "1000.00", "30", "10.00", "12.80", true, nullptr, 10.00, 12.91,
     "APY VIOLATION"},
    {"31 days", 1, "1000.00", "31", "50.00", "77.62", false, nullptr, 50.00, 77.62, "OK"},
    {"small interest", 1, "1000.00", "30", "5.25", "6.58", false, nullptr, 5.25, 6.58, "OK"},
    {"odd balance", 1, "1436.61", "31", "3.36", "2.79", false, nullptr, 3.36, 2.79, "OK"},
    {"additional formula, 365-day period", 1, "1000.00", "30", "4.11", "5.00", false, "365", 4.11, 5.00, "OK"},
    {"additional formula, 90-day period", 1, "2500.00", "30", "12.34", "6.10", false, "90", 12.34, 6.14, "OK"},
    {"the same without the formula", 1, "2500.00", "30", "12.34", "6.10", false, nullptr, 12.34, 6.17,
     "APY VIOLATION"},
    {"additional formula, 28-day period", 1, "1000.00", "31", "50.00", "77.86", false, "28", 50.00, 77.86, "OK"},
    {"collected balances only", 3, "3200.00", "28", "9.87", "4.10", false, nullptr, 9.87, 4.10, "OK"},
    {"leap day counted, 29 days", 1, "1875.50", "29", "7.77", "5.30", true, nullptr, 7.77, 5.36, "APY VIOLATION"},
    {"a difference of 0.05 that is 0.04999999999999982 in binary", 1, "2500.00", "28", "9.46", "5.00", false, nullptr,
     9.46, 5.05, "OK"},
    {"a difference of 0.05 that is 0.050000000000000044 in binary", 1, "2500.00", "28", "2.00", "1.00", false, nullptr,
     2.00, 1.05, "OK"},
    {"the interest goes to cents half to even first", 1, "1500.00", "30", "6.125", "5.00", false, nullptr, 6.12, 5.08,
     "APY VIOLATION"},
    {"the whole balance lost: a base of exactly 0", 1, "1000.00", "30", "-1000.00", "5.00", false, nullptr, -1000.00,
     -100.00, "APY VIOLATION"},
    {"a loss smaller than the balance", 1, "1000.00", "30", "-400.00", "-99.80", false, nullptr, -400.00, -99.80,
     "OK"},
};

class ApyEarnedCases : public testing::TestWithParam<ApyCase> {};

TEST_P(ApyEarnedCases, StoresTheInterestTheApyAndTheVerdict) {
    const ApyCase& c = GetParam();
    StatementCalculatorView view = adbStatement(c.balance, c.days, c.interest, c.disclosed);
    // The same figures move to the collected side and the ledger side is emptied, so the result
    // can come from nowhere else. The copies must be made before the clears.
    if (c.basis == 3) {
        // Ledger = Collected No, Ledger ADB No: the ledger side is empty and disabled.
        view.optLColl_Yes = false;
        view.optLColl_No = true;
        view.optLADBYes = false;
        view.optLADBNo = true;
        view.txtADBCollectedBalance = view.txtADBLedgerBalance;
        view.txtColDays = view.txtLedgerdays;
        view.txtADBLedgerBalance.clear();
        view.txtLedgerdays.clear();
    }
    StatementSelectionView selection;
    selection.opt229yes = c.feb29Counted;
    selection.optFormulaYes = c.formulaPeriod != nullptr;
    if (c.formulaPeriod) selection.txtDCPeriod = c.formulaPeriod;

    // An empty return means that nothing was refused; the results themselves are written to
    // ModMain and read from there.
    EXPECT_EQ(calculateApyEarned(view, selection, c.basis), std::nullopt) << c.what;
    const ModMainState& s = ModMain();
    // Exact comparison of doubles is meant: the stored values are rounded to cents and must equal
    // the literal to the last bit.
    EXPECT_EQ(s.StatementValues.gInterestAmount, c.interestAtCents) << c.what;
    EXPECT_EQ(s.CalcResults.gCalcAPY, c.apy) << c.what;
    EXPECT_EQ(s.CalcResults.gToleranceResult, c.result) << c.what;
}

INSTANTIATE_TEST_SUITE_P(ApyEarned, ApyEarnedCases, testing::ValuesIn(kApyCases));

TEST(ApyEarned, ReportsTheWorkingValuesOfTheFormula) {
    StatementSelectionView selection;
    selection.opt229yes = true;
    selection.optFormulaYes = true;
    selection.txtDCPeriod = "90";
    // Calls the inner calculation, which returns its working values in a struct. The blanks around
    // the interest are accepted, and 12.345 goes to the even cent, 12.34.
    const ApyEarned r = apyEarned(adbStatement("2500.00", "30", " 12.345 ", "6.10"), selection, 2);
    EXPECT_EQ(r.refusal, std::nullopt);
    EXPECT_EQ(r.balance, 2500.0);
    EXPECT_EQ(r.days, 30.0);
    EXPECT_EQ(r.daysInYear, 366.0);
    EXPECT_EQ(r.compoundingDays, 90.0);
    EXPECT_EQ(r.interest, 12.34);
    EXPECT_EQ(r.disclosedAPY, 6.10);
}

// Puts recognisable values in the three result fields before a call that must write nothing. It is
// created anew for every row, so a write in one row cannot spoil the next.
struct Sentinel {
    Sentinel() {
        ModMainState& s = ModMain();
        s.StatementValues.gInterestAmount = 123.45;
        s.CalcResults.gCalcAPY = 9.99;
        s.CalcResults.gToleranceResult = "earlier";
    }
    void expectUntouched(const char* what) const {
        const ModMainState& s = ModMain();
        EXPECT_EQ(s.StatementValues.gInterestAmount, 123.45) << what;
        EXPECT_EQ(s.CalcResults.gCalcAPY, 9.99) << what;
        EXPECT_EQ(s.CalcResults.gToleranceResult, "earlier") << what;
    }
};

TEST(ApyEarned, PowersWithoutARealFiniteResultRaiseAndWriteNothing) {
    // Each row lets 1 + interest/balance go wrong. A loss of 2600.00 on 2500.00 gives -0.04, and a
    // negative base raises error 5 even under the whole exponent 73. A base of exactly 0 is still
    // allowed and gives -100.00 in the table above.
    struct {
        const char* what;
        const char* balance;
        const char* days;
        const char* interest;
        const char* formulaPeriod;
        // 5 stands for a negative base, 6 for overflow: 50000.00 on 0.02 over 2 days gives 2500001
        // to the power 182.5, far beyond the largest double.
        int error;
    } cases[] = {
        {"a loss above the balance", "2500.00", "30", "-2600.00", nullptr, 5},
        {"a negative base under a whole exponent (365 / 5 = 73)", "1000.00", "5", "-3000.00", nullptr, 5},
        {"additional formula: a loss above B x D / P", "1000.00", "30", "-400.00", "90", 5},
        {"a power beyond every double", "0.02", "2", "50000.00", nullptr, 6},
    };
    for (const auto& c : cases) {
        const Sentinel before;
        StatementSelectionView selection;
        selection.optFormulaYes = c.formulaPeriod != nullptr;
        if (c.formulaPeriod) selection.txtDCPeriod = c.formulaPeriod;
        const StatementCalculatorView view = adbStatement(c.balance, c.days, c.interest, "5.00");
        EXPECT_EQ(errorNumberOf([&] { calculateApyEarned(view, selection, 1); }), c.error) << c.what;
        before.expectUntouched(c.what);
    }
}

// Refusals come back as a message with the box to focus, where the powers above raise an error.
// The balance is checked first, so a row with both entries empty names the balance.
TEST(ApyEarned, RefusesABalanceOrAnInterestItCannotUseAndWritesNothing) {
    struct {
        const char* what;
        int16_t basis;
        const char* ledgerBalance;
        const char* collectedBalance;
        const char* interest;
        // Chooses between the two wordings for an unusable interest; the balance messages do not
        // depend on it.
        const char* caption;
        const char* message;
        const char* focus;
    } cases[] = {
        {"no ledger ADB", 1, "", "500.00", "10.00", kInterestCaptionADB,
         "Please enter an ADB Ledger balance > 0 to continue", "txtADBLedgerBalance"},
        {"a zero ledger ADB with a ledger ADB wanted", 2, "0.00", "500.00", "10.00", kInterestCaptionADB,
         "Please enter an ADB Ledger balance > 0 to continue", "txtADBLedgerBalance"},
        {"a negative collected ADB", 3, "500.00", "-25.00", "10.00", kInterestCaptionADB,
         "Please enter an ADB Collected balance > 0 to continue", "txtADBCollectedBalance"},
        {"the balance is checked before the interest", 1, "", "", "", kInterestCaptionADB,
         "Please enter an ADB Ledger balance > 0 to continue", "txtADBLedgerBalance"},
        {"no number in the interest, ADB method", 1, "1000.00", "", "-", kInterestCaptionADB,
         "Please enter a valid interest for ADB Method", "txtIntAmt"},
        {"blank interest, daily balance method", 1, "1000.00", "", "   ", kInterestCaptionDailyBalance,
         "Please enter a valid interest in for Daily Balance Method", "txtIntAmt"},
        {"trailing text in the interest", 3, "", "1000.00", "5.00x", kInterestCaptionDailyBalance,
         "Please enter a valid interest in for Daily Balance Method", "txtIntAmt"},
    };
    for (const auto& c : cases) {
        const Sentinel before;
        StatementCalculatorView view = adbStatement(c.ledgerBalance, "30", c.interest, "5.00");
        // The balance of the other side is often good, as the 500.00 in the first row, which shows
        // that only the side chosen by the basis is looked at.
        view.txtADBCollectedBalance = c.collectedBalance;
        view.txtColDays = "30";
        view.lblIntType = c.caption;
        const std::optional<EntryMessage> refusal = calculateApyEarned(view, StatementSelectionView{}, c.basis);
        // A missing refusal is recorded and the loop goes on, which keeps the empty optional from
        // being read and still runs the remaining rows.
        if (!refusal) {
            ADD_FAILURE() << c.what << ": passed";
            continue;
        }
        EXPECT_EQ(refusal->text, c.message) << c.what;
        EXPECT_EQ(refusal->focus, c.focus) << c.what;
        // The box gets the focus without its text being selected, unlike the period box of the
        // selection window.
        EXPECT_FALSE(refusal->selects()) << c.what;
        before.expectUntouched(c.what);
    }
}

// Under the design-time caption a blank interest counts as 0 and is not refused. The base is then
// 1, the APY 0.00, and against a disclosed 5.00 that is a violation.
TEST(ApyEarned, AnEmptyInterestPassesUnderTheCaptionNoMethodWrote) {
    StatementCalculatorView view = adbStatement("1000.00", "30", "", "5.00");
    view.lblIntType = kInterestCaptionAtDesign;
    EXPECT_EQ(calculateApyEarned(view, StatementSelectionView{}, 1), std::nullopt);
    EXPECT_EQ(ModMain().StatementValues.gInterestAmount, 0.0);
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 0.0);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, "APY VIOLATION");
}

}  // namespace
