// The two Compute ADB and Interest requests: what the daily balance window finds when it opens,
// what its results write, a window closed without computing, the variable-rate refusal and the
// blank interest rule of each pass.
#include <QTimer>

#include <functional>

#include "shared/core/Dates.h"
#include "tests/statements/CalculatorFixture.h"

namespace {

// What the daily balance window found while it was shown.
struct Request {
    bool shown = false;
    DayNumber periodStart = -1;
    DayNumber workDate = -1;
    bool ledgerPass = false;
    int16_t days = -1;
    double minADB = -1;
    std::string interestBox;
};

// Presses the button; while the fake daily window is up it records the request, then either
// stores the results (as its Compute ADB does) or is closed without computing.
Request compute(QPushButton* button, bool computes, double adb = 0, double interest = 0,
                DailyHandBack stored = DailyHandBack::ADBAndInterest) {
    Request seen;
    FakeDailyWindow& fake = fakeDailyWindow();
    fake.handBack = DailyHandBack::Nothing;
    QTimer::singleShot(0, [&] {
        if (!fake.window.isShownModal()) return;
        const ModMainState& s = ModMain();
        seen.shown = true;
        seen.periodStart = s.StatementValues.gPeriodStartDate;
        seen.workDate = s.StatementValues.gWorkDate;
        seen.ledgerPass = s.StatementOptions.gLedgerPass;
        seen.days = s.StatementValues.gInterestByDayDays;
        seen.minADB = s.StatementValues.gMinADB;
        seen.interestBox = frmCallStatement().ui().txtIntAmt->text().toStdString();
        if (computes) {
            ModMain().StatementValues.gComputedADB = adb;
            ModMain().StatementValues.gInterestAmount = interest;
            fake.handBack = stored;
            fake.dataEntered = true;
        }
        fake.window.unload();
    });
    pressButton(button);
    processEvents();
    return seen;
}

}  // namespace

TEST_F(Calculator, TheDailyWindowGetsItsRequestAndItsResultsFillThePassesBoxes) {
    const DayNumber start = dateFromYmd(2012, 2, 10);
    const struct {
        const char* what;
        bool ledger;
        DayNumber periodStart;  // as the dates left it
        DayNumber expectedStart;
    } cases[] = {
        {"ledger, no start date", true, kZeroDate, todayDate()},
        {"collected, a start date", false, start, start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        open(Account::Regular, Comp::None);
        auto& u = ui();
        enterValidStatement();
        u.txtMinADB->setText("100.00");
        if (!c.ledger) {
            setOptionValue(u.optLColl_No, true);
            setOptionValue(u.optLADBNo, true);
            u.txtColDays->setText("28");
        }
        ModMain().StatementValues.gPeriodStartDate = c.periodStart;
        QPushButton* button = c.ledger ? u.cmdComputeLADB : u.cmdComputeCADB;
        QLineEdit* adbBox = c.ledger ? u.txtADBLedgerBalance : u.txtADBCollectedBalance;

        const Request seen = compute(button, true, 1234.5, 6.125);
        ASSERT_TRUE(seen.shown);
        EXPECT_TRUE(messages().empty()) << messages()[0].prompt;
        EXPECT_EQ(seen.periodStart, c.expectedStart);
        EXPECT_EQ(seen.workDate, c.expectedStart);
        EXPECT_EQ(seen.ledgerPass, c.ledger);
        EXPECT_EQ(seen.days, c.ledger ? 30 : 28);
        EXPECT_EQ(seen.minADB, 100);
        EXPECT_EQ(seen.interestBox, "0.00");

        EXPECT_EQ(text(adbBox), "1234.50");
        EXPECT_EQ(text(u.txtIntAmt), "6.13");
        EXPECT_EQ(focusName(), button->objectName().toStdString());
        EXPECT_EQ(calculator().mLastCompute, c.ledger ? 1 : 2);
    }
    // The figures the window returned are the statement's.
    auto& u = ui();
    setOptionValue(u.optLColl_Yes, true);
    enterValidStatement();
    u.txtADBLedgerBalance->setText("1234.50");
    u.txtIntAmt->setText("6.13");
    pressButton(u.cmdCalculate);
    EXPECT_EQ(ModMain().CalcResults.gCalcAPY, 6.21);
}

TEST_F(Calculator, AComputedBoxLeftUnchangedKeepsTheDailyDataAChangedOneClearsThem) {
    open(Account::Regular, Comp::None);
    auto& u = ui();
    enterValidStatement();
    ASSERT_TRUE(compute(u.cmdComputeLADB, true, 1234.5, 6.125).shown);
    ASSERT_EQ(focusName(), "cmdComputeLADB");

    pressTab(u.cmdComputeLADB, true);  // back into the ledger ADB
    ASSERT_EQ(focusName(), "txtADBLedgerBalance");
    u.txtIntAmt->setFocus();
    processEvents();
    pressTab(u.txtIntAmt);
    EXPECT_EQ(fakeDailyWindow().clears, 0);

    leaveWith(u.txtIntAmt, "7.00");
    EXPECT_EQ(fakeDailyWindow().clears, 1);
}

TEST_F(Calculator, ADailyWindowClosedWithoutComputingLeavesBothBoxes) {
    open(Account::Regular, Comp::None);
    auto& u = ui();
    enterValidStatement();
    u.txtADBLedgerBalance->setText("900.00");
    u.txtIntAmt->setText("4.00");
    // Another pass's figures, which must not show as this one's.
    ModMain().StatementValues.gComputedADB = 50;
    ModMain().StatementValues.gInterestAmount = 0;
    ASSERT_TRUE(compute(u.cmdComputeLADB, false).shown);
    EXPECT_EQ(text(u.txtADBLedgerBalance), "900.00");
    EXPECT_EQ(text(u.txtIntAmt), "4.00");
    EXPECT_EQ(focusName(), "cmdComputeLADB");
    EXPECT_EQ(calculator().mInterestShown.toStdString(), "4.00");
}

TEST_F(Calculator, OnlyWhatTheDailyWindowStoredIsWritten) {
    const struct {
        DailyHandBack stored;
        const char* adb;
        const char* interest;
    } cases[] = {
        {DailyHandBack::ADBAndInterest, "1234.50", "6.13"},
        {DailyHandBack::ADB, "1234.50", "4.00"},            // the interest box keeps its text
        {DailyHandBack::ADBInterestNotComputed, "1234.50", ""},  // Calculate asks for one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interest);
        restart();
        open(Account::Regular, Comp::None);
        auto& u = ui();
        enterValidStatement();
        u.txtADBLedgerBalance->setText("900.00");
        u.txtIntAmt->setText("4.00");
        ASSERT_TRUE(compute(u.cmdComputeLADB, true, 1234.5, 6.125, c.stored).shown);
        EXPECT_EQ(text(u.txtADBLedgerBalance), c.adb);
        EXPECT_EQ(text(u.txtIntAmt), c.interest);
    }
}

TEST_F(Calculator, AVariableRateComputeIsRefusedBeforeAnyBoxChanges) {
    open(Account::Variable, Comp::None);
    auto& u = ui();
    enterValidStatement();
    u.txtMinADB->setText("300.00");
    u.txtIntAmt->setText("5.00");
    const Request seen = compute(u.cmdComputeLADB, true, 1234.5, 6.125);
    EXPECT_FALSE(seen.shown);
    EXPECT_EQ(onlyMessage(),
              "                       For Variable Rate Accounts\r"
              "Minimum ADB > 0 and Minimum Daily Balance = 0 is invalid\r"
              "                             Please try again");
    EXPECT_EQ(text(u.txtIntAmt), "5.00");
    EXPECT_EQ(text(u.txtADBLedgerBalance), "1000.00");
    EXPECT_EQ(ModMain().StatementValues.gPeriodStartDate, kZeroDate);
}

TEST_F(Calculator, BelowTheMinimumDailyBalanceOnlyTheCollectedPassLeavesTheInterestEmpty) {
    // Minimum ADB 0, minimum daily balance 250.00, a computed ADB of 200.00: the ledger pass has
    // the daily balance method in effect and keeps its interest.
    const struct {
        bool ledger;
        const char* interest;
    } cases[] = {{false, ""}, {true, "3.21"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ledger ? "ledger" : "collected");
        restart();
        open(Account::Regular, Comp::None);
        auto& u = ui();
        setOptionValue(u.optDailyBal, true);
        enterValidStatement();
        u.txtMinDBal->setText("250.00");
        setOptionValue(u.optLColl_No, true);  // Ledger ADB Yes: both passes
        u.txtLedgerdays->setText("30");
        ASSERT_TRUE(compute(c.ledger ? u.cmdComputeLADB : u.cmdComputeCADB, true, 200, 3.21).shown);
        EXPECT_TRUE(messages().empty()) << messages()[0].prompt;
        EXPECT_EQ(text(c.ledger ? u.txtADBLedgerBalance : u.txtADBCollectedBalance), "200.00");
        EXPECT_EQ(text(u.txtIntAmt), c.interest);
    }
}
