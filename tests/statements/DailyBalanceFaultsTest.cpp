// The daily balance window's Compute ADB, what it hands back, the passes' entries, clearing,
// and the day counts it cannot show.
#include <QApplication>

#include "statements/core/InterestByDay.h"
#include "tests/statements/DailyWindowFixture.h"

namespace {
// Drives the daily balance window through Compute ADB, Clear Data, paging and closing, then checks
// the figures in StatementValues, the stored days and saved flags in DailyBalances, and the result
// that lastShowingResult gives the opener. The pass, day count and rate are set before the window
// is shown, because it reads them from shared state. The ledger and collected passes use one
// window, so several tests switch between them to catch entries that leak across. Where a loop
// calls restart, no case inherits the state of the one before.
const char* const kNotComputed =
    "The interest cannot be computed day by day for this compounding and interest calculation method. The ADB has been "
    "computed; please enter the interest amount.";
}

TEST_F(DailyWindow, ComputeStoresTheResultsSavesThePassAndCloses) {
    // The second row of the engine's table: regular, daily balance method, no compounding.
    openDaily({.days = 12});
    // The -40 adds nothing to the average: five days of 2500 and four of 3100.75 make 24903, and
    // 24903 / 12 is 2075.25, where subtracting the 40 would give about 2071.92. The interest uses
    // the same total, 24903 * 0.0425 / 365.
    fillPage({2500, 2500, 2500, 2500, 2500, 0, 0, -40, 3100.75, 3100.75, 3100.75, 3100.75});
    d().txtDayBal[5]->clear();
    ModMain().StatementValues.gComputedADB = 7;
    press(d().cmdContinue);
    const StatementValuesRecord& v = ModMain().StatementValues;
    EXPECT_EQ(v.gComputedADB, 2075.25);
    EXPECT_EQ(v.gInterestAmount, 2.899664383552092);
    EXPECT_EQ(daily().mADB, 2075.25);
    EXPECT_EQ(daily().lastShowingResult(), DailyHandBack::ADBAndInterest);
    EXPECT_FALSE(daily().isLoaded());
    EXPECT_TRUE(saved().gCollectedDaysSaved);
    EXPECT_EQ(saved().gCollectedDayBal[8], 3100.75);
    EXPECT_EQ(ended, 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(DailyWindow, HandsBackWhatTheStoreRuleWrote) {
    // The basis and the pass together decide what Compute ADB may store. Basis 3 makes the ledger
    // pass store nothing while the collected pass stores both figures; under basis 2 the ledger
    // pass stores its ADB but no interest.
    const struct {
        bool ledger;
        int16_t basis;
        DailyHandBack handBack;
        double adb;
    } cases[] = {
        {true, 1, DailyHandBack::ADBAndInterest, 1000},
        {true, 2, DailyHandBack::ADB, 1000},
        {true, 3, DailyHandBack::Nothing, 7},  // a prior ADB stays
        {false, 3, DailyHandBack::ADBAndInterest, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ledger << c.basis);
        restart();
        openDaily({.days = 3, .ledger = c.ledger, .basis = c.basis});
        fillPage({1000, 1000, 1000});
        ModMain().StatementValues.gComputedADB = 7;
        press(d().cmdContinue);
        EXPECT_EQ(daily().lastShowingResult(), c.handBack);
        EXPECT_EQ(ModMain().StatementValues.gComputedADB, c.adb);
    }
    // Closed without Compute ADB: nothing.
    showDaily();
    // The last case ended with ADBAndInterest, so Nothing here proves that a new showing resets
    // the result instead of repeating the earlier one.
    daily().window()->close();
    EXPECT_EQ(daily().lastShowingResult(), DailyHandBack::Nothing);
}

TEST_F(DailyWindow, AnInterestTheWindowCannotWorkOutIsLeftToTheExaminer) {
    // Regular, ADB method compounding every 5 days; Tier B daily method every 4 days.
    const struct {
        Account account;
        bool dailyMethod;
        const char* every;
    } cases[] = {{Account::Regular, false, "5"}, {Account::TierB, true, "4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.every);
        restart();
        openDaily({.account = c.account, .comp = Comp::Days, .days = 4, .dailyMethod = c.dailyMethod,
                   .rate = "3.9", .compoundingDays = c.every});
        // Both cases average 4000 / 4 = 1000, so the ADB is stored although the interest stays 0
        // and the window still closes.
        fillPage({800, 800, 1200, 1200});
        press(d().cmdContinue);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, kNotComputed);
        EXPECT_EQ(messages()[0].style, Msg::Exclamation | Msg::OkOnly);
        EXPECT_EQ(messages()[0].title, "Corvane Calculator");
        EXPECT_EQ(ModMain().StatementValues.gComputedADB, 1000);
        EXPECT_EQ(ModMain().StatementValues.gInterestAmount, 0);
        EXPECT_EQ(daily().lastShowingResult(), DailyHandBack::ADBInterestNotComputed);
        EXPECT_FALSE(daily().isLoaded());
    }
}

// The carry-over may fill row 0 of a page only while that day is not yet stored. The total shows
// whether the typed zero survived: 33 * 900 + 6 * 1200 = 36900, and 36900 / 40 = 922.50. A 900
// carried over it would give 945.
TEST_F(DailyWindow, ADeliberateZeroIsNotOverwrittenByTheCarryOver) {
    openDaily({.days = 40});
    std::vector<double> page1(33, 900);
    fillPage(page1);
    press(d().cmdNext);
    EXPECT_EQ(bal(0), "900");  // carried into a day not yet stored
    leaveWith(d().txtDayBal[0], "0");
    fillPage({0, 1200, 1200, 1200, 1200, 1200, 1200});
    d().txtDayBal[0]->setText("0");
    press(d().cmdPrevious);
    press(d().cmdNext);
    EXPECT_EQ(bal(0), "");  // a stored 0 is drawn empty
    EXPECT_EQ(bal(1), "1200");
    press(d().cmdContinue);
    EXPECT_EQ(ModMain().StatementValues.gComputedADB, 922.50);
}

TEST_F(DailyWindow, TierAPagesShowTheirOwnBalancesRates) {
    openDaily({.account = Account::TierA, .days = 40});
    for (int r = 0; r < 33; ++r) leaveWith(d().txtDayBal[r], "600");
    EXPECT_EQ(rate(32), "1.5");
    press(d().cmdNext);
    for (int r = 0; r < 7; ++r) leaveWith(d().txtDayBal[r], "20000");
    press(d().cmdContinue);
    ASSERT_FALSE(daily().isLoaded());

    // Reopened for the same pass: page 2 is drawn from the stored days.
    showDaily();
    press(d().cmdNext);
    for (int r = 0; r < 7; ++r) EXPECT_EQ(rate(r), "2.75") << r;
    press(d().cmdContinue);
    // 33 * 600 * 0.015 plus 7 * 20000 * 0.0275 is 297 + 3850 = 4147, and 4147 / 365 is about
    // 11.3616. Page 2 computed at page 1's 1.5 % would give only about 6.57.
    EXPECT_EQ(ModMain().StatementValues.gInterestAmount, 11.3616438355578);
}

TEST_F(DailyWindow, ClearDataClearsOnlyThePassOnScreen) {
    // The ledger pass computed, then the collected pass cleared.
    openDaily({.days = 5, .ledger = true});
    fillPage({100, 200, 300, 400, 500});
    press(d().cmdContinue);
    reopen(false);
    EXPECT_EQ(bal(0), "");  // the collected pass starts empty
    fillPage({50, 60});
    // Clear Data empties the boxes and the working days of the collected pass, but bDataEntered
    // covers both passes, so it stays true as long as the ledger days are held.
    press(d().cmdClear);
    EXPECT_EQ(bal(0), "");
    EXPECT_EQ(daily().mDayBal[0], 0);
    EXPECT_EQ(saved().gLedgerDayBal[4], 500);
    EXPECT_TRUE(saved().gLedgerDaysSaved);
    EXPECT_TRUE(daily().bDataEntered);  // the ledger pass still holds balances

    // The close question's Yes does the same.
    fillPage({70});
    recordedMessages().answers.push_back(Msg::Yes);
    daily().window()->close();
    EXPECT_FALSE(daily().isLoaded());
    EXPECT_EQ(saved().gLedgerDayBal[4], 500);
    EXPECT_TRUE(daily().bDataEntered);

    reopen(true);
    EXPECT_EQ(bal(4), "500.00");

    // The calculator's call clears both.
    daily().Clear_Daily_Balance();
    EXPECT_FALSE(daily().bDataEntered);
    EXPECT_EQ(saved().gLedgerDayBal[4], 0);
    EXPECT_EQ(bal(4), "");
}

TEST_F(DailyWindow, EachPassShowsItsOwnEntries) {
    // Ledger typed and computed; collected typed, then the ledger pass reopened before the
    // collected one was saved.
    openDaily({.days = 5, .ledger = true});
    fillPage({100, 100, 100, 100, 100});
    press(d().cmdContinue);
    reopen(false);
    // Different amounts make a leak visible in the average: if these three days replaced the
    // ledger's first three, 40, 40, 40, 100, 100 would give 64 instead of 100.
    fillPage({40, 40, 40});
    Unload_Form(daily());  // closed by code, as the calculator's Main Menu does
    reopen(true);
    EXPECT_EQ(bal(0), "100.00");
    EXPECT_EQ(bal(4), "100.00");
    press(d().cmdContinue);
    EXPECT_EQ(ModMain().StatementValues.gComputedADB, 100);
    EXPECT_EQ(saved().gLedgerDayBal[0], 100);
}

// Clear_Daily_Balance has to work while the window is not loaded, and must not load it. It also
// sizes the day arrays to the current count: 40 days end at index 39, 50 at 49, while a count of 0
// or less leaves them unallocated and mDays at 0, with no message.
TEST_F(DailyWindow, ClearingNeverLoadsTheWindowAndFollowsTheDayCount) {
    describeOpening({.days = 40});
    for (const int days : {0, -5}) {
        SCOPED_TRACE(days);
        ModMain().StatementValues.gInterestByDayDays = static_cast<int16_t>(days);
        daily().Clear_Daily_Balance();
        EXPECT_FALSE(daily().isLoaded());
        EXPECT_EQ(daily().mDays, 0);
        EXPECT_FALSE(daily().mDayBal.allocated());
        EXPECT_FALSE(saved().gLedgerDayBal.allocated());
        EXPECT_TRUE(messages().empty());
    }
    for (const int days : {40, 50}) {
        ModMain().StatementValues.gInterestByDayDays = static_cast<int16_t>(days);
        daily().Clear_Daily_Balance();
        EXPECT_FALSE(daily().isLoaded());
        EXPECT_EQ(daily().mDayBal.upperBound(), days - 1);
        EXPECT_EQ(saved().gCollectedDayRate.upperBound(), days - 1);
    }
    showDaily();
    press(d().cmdNext);
    // 50 - 33 leaves 17 rows on page 2. Seventeen days of 10 make 170, the empty days of page 1
    // count as 0, and 170 / 50 = 3.40.
    EXPECT_EQ(rowsShown(), 17);
    fillPage(std::vector<double>(17, 10));
    press(d().cmdContinue);
    EXPECT_EQ(ModMain().StatementValues.gComputedADB, 3.40);
}

TEST_F(DailyWindow, ADayCountItCannotShowLeavesNothingToCompute) {
    for (const int days : {-3, 0, 97}) {
        SCOPED_TRACE(days);
        restart();
        describeOpening({.days = 40});
        ModMain().StatementValues.gInterestByDayDays = static_cast<int16_t>(days);
        ModMain().StatementValues.gComputedADB = 7;
        showDaily();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].prompt, "Enter valid number of days");
        EXPECT_EQ(messages()[0].title, "Key Entry Error");
        EXPECT_EQ(messages()[0].style, Msg::Exclamation | Msg::OkOnly);
        EXPECT_FALSE(d().cmdContinue->isEnabled());
        EXPECT_FALSE(d().cmdPrint->isEnabled());
        EXPECT_FALSE(d().cmdNext->isEnabled());
        FakeWindow report("frmInterestReport");
        registerInterestReportWindow([&report]() -> Form& { return report; });
        bool reportShown = false;
        // Queued before the presses: if Print did show the report modally, the press would block
        // in its event loop, and this call would record that and unload the report. Otherwise
        // processEvents runs it, which must happen before the locals it captures by reference go
        // out of scope.
        QTimer::singleShot(0, [&] {
            reportShown = report.isLoaded();
            report.unload();
        });
        press(d().cmdContinue);
        press(d().cmdPrint);
        processEvents();
        EXPECT_FALSE(reportShown);
        EXPECT_TRUE(daily().isLoaded());
        EXPECT_EQ(ModMain().StatementValues.gComputedADB, 7);
        EXPECT_FALSE(saved().gCollectedDaysSaved);
        Unload_Form(daily());
    }
}

TEST_F(DailyWindow, TheCalculatorShowsItModallyAndLearnsWhatItStored) {
    // At 7.3 % the daily rate is 0.073 / 365 = 0.0002, so two days of 2512.50 earn 5025 * 0.0002 =
    // 1.005.
    describeOpening({.days = 2, .ledger = true, .rate = "7.3"});
    bool modal = false;
    // Showing modally blocks until the window closes, so the entries are queued first and run
    // inside its event loop; Compute ADB closes the window and lets the call return.
    QTimer::singleShot(0, [&] {
        modal = daily().isShownModal();
        leaveWith(d().txtDayBal[0], "2512.50");
        leaveWith(d().txtDayBal[1], "2512.50");
        press(d().cmdContinue);
    });
    calculator().showModalQueuingActivation(daily());
    EXPECT_TRUE(modal);
    EXPECT_FALSE(daily().isLoaded());
    EXPECT_EQ(daily().lastShowingResult(), DailyHandBack::ADBAndInterest);
    EXPECT_EQ(ModMain().StatementValues.gComputedADB, 2512.50);
    EXPECT_NEAR(ModMain().StatementValues.gInterestAmount, 1.005, 1e-12);
    EXPECT_TRUE(saved().gLedgerDaysSaved);
    EXPECT_TRUE(daily().bDataEntered);
}

// The calculator's Compute ADB and Interest opens the real window here.
TEST_F(DailyWindow, FiguresThatCompoundPastADoubleAreRefusedAndTheEntriesStay) {
    const struct {
        const char* what;
        Account account;
        bool adbMethod;
        double tierRate;  // every tier's, for the tiered account
    } cases[] = {
        {"calculator's rate, ADB method", Account::Regular, true, 0},
        {"calculator's rate, daily balance method", Account::Regular, false, 0},
        {"tier schedule's rate", Account::TierA, false, 999999999999999999999.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        restart();
        registerDailyBalanceWindow([]() -> Form& { return frmInterestbyDay(); },
                              [] { return frmInterestbyDay().bDataEntered; },
                              [] { frmInterestbyDay().Clear_Daily_Balance(); },
                              [] { return frmInterestbyDay().lastShowingResult(); });
        open(c.account, Comp::Days);  // compounded every day
        TierScheduleRecord& t = ModMain().TierSchedule;
        t.gTierCount = 2;
        ModMain().EntryCursor.gRowCount = 2;
        t.gTierRate[1] = t.gTierRate[2] = c.tierRate;
        t.gTierNotExceed[1] = t.gTierAbove[2] = 5000;
        auto& u = ui();
        setOptionValue(c.adbMethod ? u.optADB : u.optDailyBal, true);
        // 1e21 percent a year is a daily factor of about 2.7e16. Compounded over the 30 ledger
        // days it reaches roughly 1e493, far past the 1.8e308 a double can hold.
        if (c.account == Account::Regular) leaveWith(u.txtIntRate, "999999999999999999999");
        leaveWith(u.txtDClApy, "5");
        leaveWith(u.txtLedgerdays, "30");
        u.txtADBLedgerBalance->setText("250.00");
        ModMain().StatementValues.gComputedADB = 7;
        messages().clear();
        bool stayedOpen = false;
        std::string day1, day2;
        QTimer::singleShot(0, [&] {
            leaveWith(d().txtDayBal[0], "1000");
            press(d().cmdContinue);
            stayedOpen = daily().isShownModal();
            day1 = bal(0);
            day2 = bal(1);
            // The refusal leaves the window open, so it has to be unloaded here, or the press that
            // opened it modally would never return. What the checks need is copied to locals
            // before that.
            Unload_Form(daily());
        });
        press(u.cmdComputeLADB);
        EXPECT_EQ(onlyMessage(), kDailyFiguresTooLarge);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(day1, "1000.00");
        EXPECT_EQ(day2, "1000.00");  // Tab copied day 1 into it
        EXPECT_FALSE(saved().gLedgerDaysSaved);
        EXPECT_EQ(ModMain().StatementValues.gComputedADB, 7);
        EXPECT_EQ(daily().lastShowingResult(), DailyHandBack::Nothing);
        EXPECT_EQ(text(u.txtADBLedgerBalance), "250.00");
    }
}
