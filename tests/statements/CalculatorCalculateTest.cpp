// Calculate: its entry checks one refusal at a time, its own refusals and the stores they leave,
// the hand-over to the summary (or its stand-in), a summary that fails to load, an APY without a
// real result, the minimum checks of the disclosed APY box and the factor taken as it is typed.
#include <functional>

#include "tests/statements/CalculatorFixture.h"

namespace {

// Pending events are delivered before it returns, so the focus, the messages and the window states
// a test reads next are settled ones.
void pressCalculate() {
    pressButton(frmCallStatement().ui().cmdCalculate);
    processEvents();
}

// Gives the selection as start+length, so "0+4" is the whole of "0.00" and "2+1" is the last
// character of "1/0". An empty box can hold no selection and therefore gives "none".
std::string selected(const QLineEdit* box) {
    return box->hasSelectedText() ? std::to_string(box->selectionStart()) + "+" + std::to_string(box->selectedText().size())
                                  : std::string("none");
}

}  // namespace

// Seven entries are bad at the start, yet each press may show one message only. That pins the
// order of the checks as well as their texts: a check moved forward would show its message too
// early.
TEST_F(Calculator, CalculateRefusesTheFirstUnusableEntryOneFixAtATime) {
    open(Account::Regular, Comp::None);
    auto& u = ui();
    enterValidStatement();
    u.txtMinADB->setText("-");
    u.txtMinDBal->setText(".");
    u.txtDClApy->setText("0.00");
    u.txtIntRate->setText("");
    u.txtDRFactor->setText("0");
    setOptionValue(u.optADB, false);
    u.txtLedgerdays->setText(".5");

    // Each press shows the first refusal; then that one entry is fixed (or made bad anew).
    const struct {
        const char* message;
        const char* focus;  // nullptr: the focus stays where it was
        // Compared only in rows that name a focus box.
        const char* selection;
        // Runs after the row's own checks, so a row describes the state that the fix of the row
        // before it left. The rows cannot be reordered on their own.
        std::function<void()> fix;
    } steps[] = {
        {"Please enter a valid Minimum ADB amount or Zero", "txtMinADB", "0+1", [&] { u.txtMinADB->setText("0.00"); }},
        {"Please enter a valid Minimum daily balance or Zero", "txtMinDBal", "0+1",
         [&] { u.txtMinDBal->setText("0.00"); }},
        {"Please enter a valid Disclosed APY percentage", "txtDClApy", "0+4", [&] { u.txtDClApy->setText("12.87"); }},
        {"Please enter a valid Interest Rate", "txtIntRate", "none", [&] { u.txtIntRate->setText("5.00"); }},
        {"Please enter a valid Daily Rate Factor", "txtDRFactor", "none", [&] { u.txtDRFactor->setText("365"); }},
        {"Please enter a valid Daily Rate Factor", "txtDRFactor", "0+3", [&] { u.txtDRFactor->setText("1/"); }},
        {"Please enter a valid Daily Rate Factor", "txtDRFactor", "0+2", [&] { u.txtDRFactor->setText("1/0"); }},
        {"Please enter a valid Daily Rate Factor", "txtDRFactor", "2+1", [&] { u.txtDRFactor->setText("10/365"); }},
        {"Please enter a valid Daily Rate Factor", "txtDRFactor", "0+6",
         [&] { u.txtDRFactor->setText("1/365"); }},
        {"Choose one of the types of the Interest Calculation.", nullptr, "", [&] { setOptionValue(u.optADB, true); }},
        {"The valid Ledger Days range is 1 to 96, inclusive", "txtLedgerdays", "0+2",
         [&] {
             // Besides mending the ledger days, this fix turns both ledger choices to No, which
             // brings the still unfilled collected days under check for the next row. The
             // collected balance is filled here so that the last press finds one.
             u.txtLedgerdays->setText("30");
             setOptionValue(u.optLColl_No, true);
             setOptionValue(u.optLADBNo, true);
             u.txtADBCollectedBalance->setText("1000.00");
         }},
        {"The valid Collected Days range is 1 to 96, inclusive", "txtColDays", "none",
         [&] { u.txtColDays->setText("30"); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(step.message) + " at " + (step.focus ? step.focus : "(unmoved)"));
        messages().clear();
        // Needed for the row without a focus box: the refusal for a missing method must leave the
        // focus where the press found it.
        const std::string focusBefore = focusName();
        pressCalculate();
        EXPECT_EQ(onlyMessage(), step.message);
        if (step.focus) {
            EXPECT_EQ(focusName(), step.focus);
            EXPECT_EQ(selected(calculator().control<QLineEdit>(step.focus)), step.selection);
        } else {
            EXPECT_EQ(focusName(), focusBefore);
        }
        EXPECT_EQ(fakeSummaryWindow().loads, 0);
        step.fix();
    }
    messages().clear();
    // Entered again so that the accepted press does not depend on what the option changes left in
    // the box.
    u.txtIntAmt->setText("10.00");
    pressCalculate();
    // The streamed text is evaluated only when the expectation fails, that is when a message
    // exists, so index 0 is not read from an empty list.
    EXPECT_TRUE(messages().empty()) << messages()[0].prompt;
    EXPECT_EQ(fakeSummaryWindow().loads, 1);
}

TEST_F(Calculator, CalculateRefusesABalanceOrInterestItCannotUseAndKeepsWhatItStored) {
    struct Case {
        const char* what;
        bool collected;  // Ledger = Collected No, Ledger ADB No
        bool dailyBalance;
        const char* ledgerADB;
        const char* collectedADB;
        const char* interest;
        const char* message;
        const char* focus;
    };
    const Case cases[] = {
        {"no ledger ADB", false, false, "", "", "10.00", "Please enter an ADB Ledger balance > 0 to continue",
         "txtADBLedgerBalance"},
        {"a negative collected ADB", true, false, "", "-25.00", "10.00",
         "Please enter an ADB Collected balance > 0 to continue", "txtADBCollectedBalance"},
        {"no number in the interest, ADB method", false, false, "1000.00", "", "-",
         "Please enter a valid interest for ADB Method", "txtIntAmt"},
        {"no interest, daily balance method", false, true, "1000.00", "", "",
         "Please enter a valid interest in for Daily Balance Method", "txtIntAmt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        open(Account::Regular, Comp::None);
        auto& u = ui();
        if (c.dailyBalance) setOptionValue(u.optDailyBal, true);
        enterValidStatement();
        // Minimums the method accepts: 100.00 and 0.00 for ADB, the other way for daily balance.
        (c.dailyBalance ? u.txtMinDBal : u.txtMinADB)->setText("100.00");
        // Differs from the "1/365" of the valid statement, so the 366 expected below cannot be a
        // leftover of that set-up.
        u.txtDRFactor->setText("1/366");
        // The collected days must be valid here, or the range check of the days would refuse the
        // press before the balance is looked at.
        if (c.collected) {
            setOptionValue(u.optLColl_No, true);
            setOptionValue(u.optLADBNo, true);
            u.txtColDays->setText("30");
        }
        // In the collected case this box is empty too, but the refusal names the collected
        // balance: with Ledger ADB No the ledger balance is not asked for.
        u.txtADBLedgerBalance->setText(c.ledgerADB);
        u.txtADBCollectedBalance->setText(c.collectedADB);
        u.txtIntAmt->setText(c.interest);
        // A marker value: finding it unchanged after the press shows that the refusal came before
        // an APY was stored.
        ModMain().CalcResults.gCalcAPY = 7.77;
        messages().clear();
        pressCalculate();
        EXPECT_EQ(onlyMessage(), c.message);
        EXPECT_EQ(focusName(), c.focus);
        // The entries and the factor were stored before the refusal; no APY was.
        const ModMainState& s = ModMain();
        EXPECT_EQ(s.EntryValues.gDRFText, "1/366");
        EXPECT_EQ(s.AccountOptions.gDaysInYear, 366);
        EXPECT_EQ(s.StatementValues.gMinADB, c.dailyBalance ? 0 : 100);
        EXPECT_EQ(s.StatementValues.gMinDailyBalance, c.dailyBalance ? 100 : 0);
        EXPECT_EQ(s.StatementOptions.gMethodDailyBalance, c.dailyBalance);
        EXPECT_EQ(s.StatementOptions.gBalanceBasis, c.collected ? 3 : 1);
        EXPECT_EQ(s.CalcResults.gCalcAPY, 7.77);
        EXPECT_EQ(fakeSummaryWindow().loads, 0);
        EXPECT_TRUE(calculator().isVisible());
    }
}

TEST_F(Calculator, CalculateHandsTheResultToTheSummaryAndBackFocusesTheMethod) {
    open(Account::Regular, Comp::None);
    auto& u = ui();
    enterValidStatement();
    // Matches the calculated figure: 10.00 on 1000.00 is 1.01 for 30 days, and 1.01 to the power
    // 365/30 is about 1.1287, or 12.87 percent. With the two equal the tolerance result is "OK".
    u.txtDClApy->setText("12.87");
    calculator().mLastCompute = 1;  // an earlier Compute: Calculate hands the focus back to the method
    pressCalculate();
    ASSERT_TRUE(messages().empty()) << messages()[0].prompt;
    const FakeSummaryWindow& summary = fakeSummaryWindow();
    EXPECT_EQ(summary.loads, 1);
    // The fake copies these values while it loads, so they also prove that the results were stored
    // before the summary was loaded, not after.
    EXPECT_EQ(summary.calcAPY, 12.87);
    EXPECT_EQ(summary.toleranceResult, "OK");
    EXPECT_EQ(summary.daysInYear, 365);
    EXPECT_TRUE(fakeSummaryWindow().isVisible());
    EXPECT_FALSE(calculator().isVisible());
    // Hidden but not unloaded, which lets the entries survive until the summary's Back.
    EXPECT_TRUE(calculator().isLoaded());
    EXPECT_EQ(text(u.txtADBLedgerBalance), "1000.00");
    EXPECT_EQ(text(u.txtIntAmt), "10.00");

    // The summary's Back shows the calculator again.
    fakeSummaryWindow().hide();
    showAndActivate(calculator());
    // Had mLastCompute still been 1, the activation would have put the focus on cmdComputeLADB.
    EXPECT_EQ(focusName(), "optADB");
    EXPECT_EQ(text(u.txtDClApy), "12.87");
}

TEST_F(Calculator, ATypedFactorSetsTheBasisOnlyWithADenominatorAboveZero) {
    open(Account::Regular, Comp::None);
    auto& u = ui();
    typeInto(u.txtIntRate, "5.00");
    // The rows share one calculator without a restart. "1/abc" and "1/000" expect the 366 left by
    // the first row, and "1/-365" the 360 left by the row before it, so the order matters.
    const struct {
        const char* typed;
        double daysInYear;  // as left after the fifth character
    } cases[] = {{"1/366", 366}, {"1/abc", 366}, {"1/000", 366}, {"1/360", 360}, {"1/-365", 360}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Typed key by key and without pressing Calculate, because the basis has to follow the
        // typing itself.
        typeInto(u.txtDRFactor, c.typed);
        EXPECT_EQ(ModMain().AccountOptions.gDaysInYear, c.daysInYear);
    }
    // 5.00 percent over 360 days is 0.05 / 360, rounded to 15 decimals. The comparison allows only
    // a few units in the last binary place, so the unrounded quotient would fail.
    EXPECT_DOUBLE_EQ(ModMain().StatementValues.gDailyRate, 0.000138888888889);
    EXPECT_TRUE(messages().empty());
}

TEST_F(Calculator, ASummaryThatFailsToLoadLeavesTheCalculatorShown) {
    open(Account::Regular, Comp::None);
    enterValidStatement();
    // Makes the fake raise an overflow from its Form_Load; restart() resets the flag for the next
    // test.
    fakeSummaryWindow().failsToLoad = true;
    pressCalculate();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Run-time error '6':\r\rOverflow");
    // A load that fails must not leave the user with neither window on the screen.
    EXPECT_TRUE(calculator().isVisible());
    EXPECT_FALSE(fakeSummaryWindow().isVisible());
}

TEST_F(Calculator, AnApyWithoutARealResultIsRunTimeErrorFiveAndNoSummary) {
    open(Account::Regular, Comp::None);
    auto& u = ui();
    enterValidStatement();
    u.txtADBLedgerBalance->setText("2500.00");
    // 1 + (-2600 / 2500) is -0.04, and a negative number has no real result when raised to the
    // fractional power 365/30.
    u.txtIntAmt->setText("-2600.00");
    // Both results get marker values, so a partial store before the error would show.
    ModMain().CalcResults.gCalcAPY = 7.77;
    ModMain().CalcResults.gToleranceResult = "earlier";
    pressCalculate();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Run-time error '5':\r\rInvalid procedure call or argument");
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 7.77);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, "earlier");
    EXPECT_EQ(fakeSummaryWindow().loads, 0);
    EXPECT_TRUE(calculator().isVisible());
    EXPECT_EQ(text(u.txtIntAmt), "-2600.00");
}

TEST_F(Calculator, EnteringTheDisclosedApyChecksTheMinimumsAndOnlyARejectionMovesTheFocus) {
    const struct {
        const char* what;
        Account account;
        const char* minADB;
        const char* minDailyBalance;
        const char* focus;
    } cases[] = {
        // Both minimums positive: a warning; the entries stay valid.
        {"Tier A, every day, 750.00 and 50.00", Account::TierA, "750.00", "50.00", "txtDClApy"},
        {"Regular, ADB, 0.00 and 250.00", Account::Regular, "0.00", "250.00", "txtMinADB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        open(c.account, Comp::Days);
        auto& u = ui();
        setOptionValue(u.optADB, true);
        u.txtMinADB->setText(c.minADB);
        u.txtDClApy->setText("5.00");
        // Typing also puts the focus in this box, so the Tab below leaves it for the disclosed APY
        // box, whose entry runs the check.
        typeInto(u.txtMinDBal, c.minDailyBalance);
        messages().clear();
        pressTab(u.txtMinDBal);
        processEvents();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, kMinimumsMessage);
        // Both rows show the same message, so the focus is what tells them apart: the warning lets
        // it stay in the disclosed APY box, the rejection sends it to the minimum ADB.
        EXPECT_EQ(focusName(), c.focus);
        // Wrapped in a string to compare the characters; two char pointers would compare
        // addresses.
        if (std::string(c.focus) == "txtDClApy") {
            EXPECT_EQ(selected(u.txtDClApy), "0+4");
        }
    }
}
