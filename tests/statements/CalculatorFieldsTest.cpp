// The calculator's entry boxes: filters, decimals, formats, Enter in the day boxes, the daily
// data a changed figure clears, and where the focus goes at an activation.
#include <QTimer>

#include "shared/FrameWindows.h"
#include "tests/statements/CalculatorFixture.h"

TEST_F(Calculator, AmountBoxesCutDecimalsMoveNoMinusAndFormatWhenLeft) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    typeInto(u.txtMinADB, "12.345");
    EXPECT_EQ(text(u.txtMinADB), "12.34");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].prompt.find("Balance"), std::string::npos) << messages()[0].prompt;
    messages().clear();
    // Tab from the minimum daily balance enters the disclosed APY box, which checks the
    // minimums: keep every pair below acceptable for the method.
    u.txtMinADB->setText("0.00");
    setOptionValue(u.optDailyBal, true);

    const struct {
        QLineEdit* box;
        const char* typed;
        const char* left;  // the text once the box is left
    } cases[] = {
        {u.txtMinDBal, "5-", "5.00"},
        {u.txtMinDBal, "", "0.00"},
        {u.txtMinADB, "", "0.00"},
        {u.txtADBLedgerBalance, "12.5", "12.50"},
        {u.txtIntAmt, "3.7", "3.70"},
        {u.txtADBLedgerBalance, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
        leaveWith(c.box, c.typed);
        EXPECT_EQ(text(c.box), c.left);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(Calculator, EnterInADayBoxMovesOnAndOnlyNumbersAreTyped) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    typeInto(u.txtLedgerdays, "3x0");
    EXPECT_EQ(text(u.txtLedgerdays), "30");
    pressKey(u.txtLedgerdays, Qt::Key_Return, Qt::NoModifier, "\r");
    processEvents();
    EXPECT_EQ(focusName(), "txtADBLedgerBalance");
    typeInto(u.txtLedgerdays, "123");
    EXPECT_EQ(text(u.txtLedgerdays), "12");  // two characters at most
}

TEST_F(Calculator, AChangedFigureClearsTheDailyDataOnce) {
    struct Case {
        const char* what;
        QLineEdit* (*box)();
        const char* typed;
        bool clears;
    };
    const Case cases[] = {
        {"day count changed", [] { return ui().txtLedgerdays; }, "31", true},
        {"day count unchanged", [] { return ui().txtLedgerdays; }, "30", false},
        {"ledger ADB changed", [] { return ui().txtADBLedgerBalance; }, "999.00", true},
        {"ledger ADB unchanged", [] { return ui().txtADBLedgerBalance; }, "1000.00", false},
        {"interest changed", [] { return ui().txtIntAmt; }, "4.00", true},
        {"interest unchanged", [] { return ui().txtIntAmt; }, "3.70", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        open(Account::Regular, Comp::Days);
        auto& u = ui();
        u.txtLedgerdays->setText("30");
        u.txtADBLedgerBalance->setText("1000.00");
        u.txtIntAmt->setText("3.70");
        showAgain();  // the set-up remembers the texts
        ModMain().StatementValues.gInterestByDayDays = 30;
        fakeDailyWindow().dataEntered = true;
        leaveWith(c.box(), c.typed);
        EXPECT_EQ(fakeDailyWindow().clears, c.clears ? 1 : 0);
        if (c.box() == u.txtLedgerdays) {
            EXPECT_EQ(ModMain().StatementValues.gInterestByDayDays, c.clears ? 31 : 30);
        }
    }
}

TEST_F(Calculator, AnActivationPutsTheFocusByTheLastCompute) {
    const struct {
        int16_t lastCompute;
        bool dailyBalance;
        const char* focus;
    } cases[] = {
        {1, false, "cmdComputeLADB"},
        {2, false, "cmdComputeCADB"},
        {0, false, "optADB"},
        {0, true, "optDailyBal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        restart();
        open(Account::Regular, Comp::Days);
        setOptionValue(ui().optLColl_No, true);  // both compute buttons enabled
        if (c.dailyBalance) setOptionValue(ui().optDailyBal, true);
        ui().txtMinADB->setFocus();
        calculator().mLastCompute = c.lastCompute;
        showAgain();
        EXPECT_EQ(focusName(), c.focus);
    }
    // With the method group disabled the activation places nothing: the window shown again
    // gives the focus to its first enabled control, not to the one it had when it hid.
    restart();
    open(Account::Regular, Comp::None, true);
    ui().txtDClApy->setFocus();
    processEvents();
    showAgain();
    EXPECT_EQ(focusName(), "txtMinADB");
}

TEST_F(Calculator, AfterAModalWindowOfAHandlerTheActivationWaitsForTheHandler) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    u.txtADBLedgerBalance->setText("1000.00");
    showAgain();
    // While the About box is up, something changes the ledger ADB, as a Compute's daily window
    // does; the set-up after the handler remembers it.
    QTimer::singleShot(0, [] {
        ui().txtADBLedgerBalance->setText("1234.50");
        calculator().mLastCompute = 1;
        aboutBoxWindow().unload();
    });
    u.mnuHelpAbout->trigger();
    EXPECT_EQ(calculator().mLedgerADBShown.toStdString(), "1000.00");  // not yet activated
    processEvents();
    EXPECT_EQ(calculator().mLedgerADBShown.toStdString(), "1234.50");
    EXPECT_EQ(focusName(), "cmdComputeLADB");
}

TEST_F(Calculator, TabWalksTheEntriesInTheirOrder) {
    open(Account::Regular, Comp::Days);
    setOptionValue(ui().optLColl_No, true);  // Ledger ADB Yes: the collected days follow the ledger
    ui().optADB->setFocus();
    processEvents();
    std::vector<std::string> walked{focusName()};
    for (int i = 0; i < 16; ++i) {
        pressTab(ui().optADB);
        walked.push_back(focusName());
    }
    const std::vector<std::string> expected{
        "optADB",         "txtMinADB",      "txtMinDBal",          "txtDClApy",      "txtIntRate",
        "txtDRFactor",    "optLColl_No",    "optLADBYes",          "txtLedgerdays",  "txtADBLedgerBalance",
        "cmdComputeLADB", "txtADBCollectedBalance", "cmdComputeCADB", "txtIntAmt",   "cmdCalculate",
        "cmdBack",        "cmdNewAcct"};
    EXPECT_EQ(walked, expected);
}
