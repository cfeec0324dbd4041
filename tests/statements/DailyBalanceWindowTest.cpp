// The daily balance window: its controls, pages, row dates, carry-over, entry rules, rate
// boxes, the close question, Esc and Print.
#include <QAction>
#include <QApplication>
#include <QFrame>

#include "shared/FrameWindows.h"
#include "statements/core/InterestByDay.h"
#include "tests/statements/DailyWindowFixture.h"

// Exercises the daily balance window through focus, key and button events, and checks the boxes,
// the working days in mDayBal and mDayRate, and the recorded messages. Values go in two ways:
// fillPage and setText write a box as code does, while leaveWith, typeInto and pressTab also bring
// in the entry rules, so the choice decides which rule is under test. The boxes show one page of
// up to 33 days, and moving to another page stores the current one first. Loops call restart so
// that each case begins afresh.
TEST_F(DailyWindow, OpensWithItsCaptionsTooltipsAndFocusOrder) {
    openDaily({.days = 3});
    auto& u = d();
    EXPECT_EQ(daily().caption(), "Periodic Statements Average Daily Balance and Interest");
    EXPECT_EQ(u.Label1->text(), "Calculation Of Average Daily Balance & Interest");
    EXPECT_EQ(u.Label2->text(), "Use Tab to advance to next daily balance day");
    EXPECT_EQ(u.Label2->palette().color(QPalette::WindowText), QColor(0xC0, 0, 0));
    EXPECT_FALSE(u.Label2->font().bold());
    EXPECT_EQ(u.Label3[0]->text(), "Day      Balance");
    EXPECT_EQ(u.cmdContinue->text(), "&Compute ADB");
    EXPECT_EQ(u.cmdContinue->toolTip(), "Exit Average Daily Balance ");
    EXPECT_EQ(u.cmdClear->text(), "C&lear Data");
    EXPECT_EQ(u.cmdClear->toolTip(), "Clear displayed data");
    EXPECT_EQ(u.cmdPrint->toolTip(), "Format detail for Printing");
    EXPECT_EQ(u.cmdPrevious->toolTip(), "Continue to Prior Balances");
    EXPECT_EQ(u.cmdNext->toolTip(), "Continue to Next Balances");
    EXPECT_EQ(u.txtDayBal[5]->toolTip(), "Daily Balance");
    EXPECT_EQ(u.txtRate[5]->toolTip(), "Daily Interest Rate");
    EXPECT_EQ(u.mnuHelpTopics->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(u.cmdPrevious->isHidden());
    EXPECT_TRUE(u.cmdNext->isHidden());
    EXPECT_EQ(text(u.txtDayBal[0]), "");

    // Balance, rate, next balance, then the buttons shown.
    u.txtDayBal[0]->setFocus();
    processEvents();
    std::vector<std::string> order;
    // Each name is recorded before Tab moves on, so nine rounds cover three rows of two boxes and
    // the three buttons. Previous and Next are hidden for a one-page period and must not take the
    // focus.
    for (int i = 0; i < 9; ++i) {
        order.push_back(focusName());
        pressTab(daily().window());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"txtDayBal_0", "txtRate_0", "txtDayBal_1", "txtRate_1", "txtDayBal_2",
                                               "txtRate_2", "cmdContinue", "cmdClear", "cmdPrint"}));
}

// A page has 33 rows in three columns of 11, so the day counts sit on the edges: 11 and 12 for the
// second heading, 23 for the third, 33 and 34, then 66 and 67, for a new page. The longest, 96,
// splits into 33 + 33 + 30.
TEST_F(DailyWindow, PagesShowTheirRowsHeadingsAndButtons) {
    const struct {
        int days;
        std::vector<int> rows;  // rows shown on each page
    } cases[] = {
        {11, {11}}, {12, {12}}, {23, {23}}, {33, {33}}, {34, {33, 1}}, {66, {33, 33}}, {67, {33, 33, 1}}, {96, {33, 33, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        restart();
        openDaily({.days = c.days});
        auto& u = d();
        for (size_t p = 0; p < c.rows.size(); ++p) {
            SCOPED_TRACE(p + 1);
            if (p > 0) press(u.cmdNext);
            const int rows = c.rows[p];
            EXPECT_EQ(daily().mPage, static_cast<int>(p + 1));
            EXPECT_EQ(rowsShown(), rows);
            EXPECT_FALSE(u.lblDay[rows - 1]->isHidden());
            if (rows < kDailyRows) {
                EXPECT_TRUE(u.lblDay[rows]->isHidden());
            }
            EXPECT_FALSE(u.Label3[0]->isHidden());
            EXPECT_EQ(!u.Label3[1]->isHidden(), rows > 11);
            EXPECT_EQ(!u.Label3[2]->isHidden(), rows > 22);
            EXPECT_EQ(!u.cmdNext->isHidden(), p + 1 < c.rows.size());
            EXPECT_EQ(!u.cmdPrevious->isHidden(), p > 0);
        }
        // Back to page 1.
        for (size_t p = c.rows.size(); p > 1; --p) press(u.cmdPrevious);
        EXPECT_EQ(rowsShown(), c.rows[0]);
        EXPECT_TRUE(u.cmdPrevious->isHidden());
        EXPECT_EQ(!u.cmdNext->isHidden(), c.rows.size() > 1);
    }
}

// Each page starts 33 days after the one before: February 10 plus 33 is March 14 because 2024 has
// a February 29, and plus 66 is April 16. The last of 96 days lies 95 days after the start, on May
// 15.
TEST_F(DailyWindow, RowsShowTheirDatesAcrossTheLeapDay) {
    openDaily({.days = 96});
    EXPECT_EQ(date(0), "Feb 10");
    EXPECT_EQ(date(19), "Feb 29");
    EXPECT_EQ(date(20), "Mar 1");
    press(d().cmdNext);
    EXPECT_EQ(date(0), "Mar 14");
    press(d().cmdNext);
    EXPECT_EQ(date(0), "Apr 16");
    EXPECT_EQ(date(29), "May 15");
    EXPECT_TRUE(d().lblDay[30]->isHidden());
    EXPECT_EQ(ModMain().StatementValues.gWorkDate, dateFromYmd(2024, 5, 15));  // the last day shown
}

// A period may end on the last valid date: every page draws, pages back and computes.
TEST_F(DailyWindow, APeriodEndingOnTheLastValidDateShowsEveryPage) {
    const struct {
        int days;
        int lastRow;  // of the last page
    } cases[] = {{1, 0}, {33, 32}, {40, 6}, {96, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        restart();
        describeOpening({.days = c.days});
        // Counts back days - 1, since the first day counts too: 40 days start 39 days earlier, and
        // row 39 - 33 = 6 of page 2 shows December 31. Code that stepped one day past the last row
        // would leave the range of valid dates.
        ModMain().StatementValues.gPeriodStartDate = dateFromYmd(9999, 12, 31) - (c.days - 1);
        showDaily();
        fillPage({100});
        while (d().cmdNext->isVisible()) press(d().cmdNext);
        EXPECT_EQ(date(c.lastRow), "Dec 31");
        if (d().cmdPrevious->isVisible()) press(d().cmdPrevious);
        press(d().cmdContinue);
        // The text after << is built only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(messages().empty()) << messages().front().prompt;
        EXPECT_FALSE(daily().isLoaded());
        EXPECT_TRUE(saved().gCollectedDaysSaved);
    }
}

TEST_F(DailyWindow, RowZeroCarriesTheLastDayOverInTheFormOfThePass) {
    for (const bool savedBefore : {false, true}) {
        SCOPED_TRACE(savedBefore);
        restart();
        describeOpening({.days = 40});
        // Only this flag differs between the two cases, and it picks the form: a pass saved before
        // carries 1234.50 with two decimals, an unsaved one carries 1234.5 as typed.
        ModMain().DailyBalances.gCollectedDaysSaved = savedBefore;
        showDaily();
        d().txtDayBal[32]->setText("1234.5");
        d().txtRate[32]->setText("4.1");
        press(d().cmdNext);
        EXPECT_EQ(bal(0), savedBefore ? "1234.50" : "1234.5");
        EXPECT_EQ(rate(0), "4.1");  // a stored-rate account carries the rate too
        EXPECT_EQ(bal(1), "");
    }
}

TEST_F(DailyWindow, LeavingABalanceSetsItsRowsRate) {
    // Regular account, daily balance method, minimum daily balance only.
    openDaily({.days = 5, .minDaily = 750});
    leaveWith(d().txtDayBal[0], "700");
    EXPECT_EQ(rate(0), "");
    EXPECT_EQ(bal(0), "700.00");
    // 750 is the minimum itself and earns the rate; a balance below it, such as 700, leaves the
    // rate box empty.
    leaveWith(d().txtDayBal[1], "750");
    EXPECT_EQ(rate(1), "4.25");

    // Tier A: the tier of the balance by the schedule's count; 0 leaves the box alone.
    restart();
    openDaily({.account = Account::TierA, .days = 8});
    const struct {
        const char* typed;
        const char* rate;
    } cases[] = {{"2500", "1.5"}, {"2500.01", "2.25"}, {"10000", "2.25"}, {"10000.01", "2.75"},
                 {"50000", "2.75"}, {"50000.01", "3.1"}, {"0", "9"}};
    for (int r = 0; r < static_cast<int>(std::size(cases)); ++r) {
        SCOPED_TRACE(cases[r].typed);
        // With 9 already in the box, a tier rate must replace it and a balance of 0 must leave it.
        // A limit belongs to the lower tier, so 2500 gives 1.5 and 2500.01 gives 2.25.
        d().txtRate[r]->setText("9");
        leaveWith(d().txtDayBal[r], cases[r].typed);
        EXPECT_EQ(rate(r), cases[r].rate);
    }
}

TEST_F(DailyWindow, EmptyRateBoxesTakeTheDefaultRateWhenThePageIsStored) {
    const struct {
        Account account;
        double balance;
        double storedRate;
    } cases[] = {
        {Account::Regular, 5000, 4.25},
        {Account::TierB, 0, 1.5},  // an empty balance counts as 0: tier 1
        {Account::TierB, 12000, 2.75},
        {Account::Variable, 5000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.account));
        restart();
        openDaily({.account = c.account, .days = 40});
        // Written as by code, so no leaving of the box sets a rate, and the rate boxes are still
        // empty when Next stores the page. 12000 lies between 10000 and 50000 and gets 2.75; the
        // variable account has no default to take and stores 0.
        if (c.balance != 0) fillPage({c.balance});
        press(d().cmdNext);
        EXPECT_EQ(daily().mDayRate[0], c.storedRate);
        EXPECT_EQ(daily().mDayBal[0], c.balance);
    }
}

TEST_F(DailyWindow, AnEmptyBalanceTakesThePreviousRowsAndAVariableRateThePreviousRate) {
    openDaily({.account = Account::Variable, .days = 10});
    leaveWith(d().txtDayBal[0], "1500.5");
    EXPECT_EQ(bal(0), "1500.50");
    EXPECT_EQ(focusName(), "txtRate_0");
    typeText(d().txtRate[0], "3.5");
    pressTab(daily().window());
    EXPECT_EQ(focusName(), "txtDayBal_1");
    EXPECT_EQ(bal(1), "1500.50");  // copied on entry
    EXPECT_EQ(d().txtDayBal[1]->selectedText(), "1500.50");
    pressTab(daily().window());
    EXPECT_EQ(rate(1), "3.5");  // the previous row's rate, selected to be overtyped
    EXPECT_EQ(d().txtRate[1]->selectedText(), "3.5");

    // Row 0 of a page copies nothing.
    d().txtDayBal[0]->clear();
    d().txtDayBal[0]->setFocus();
    processEvents();
    EXPECT_EQ(bal(0), "");
}

TEST_F(DailyWindow, BoxesCutDecimalsAndRefuseOtherKeys) {
    openDaily({.days = 5});
    // Extra decimals are cut, not rounded: the balance keeps two places and the rate four, so
    // 1.23456 becomes 1.2345 where rounding would give 1.2346. The refused letter and minus sign
    // in 1a2- simply leave 12.
    typeInto(d().txtDayBal[0], "12.345");
    EXPECT_EQ(bal(0), "12.34");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, "Key Entry Error");
    messages().clear();
    typeInto(d().txtRate[0], "1.23456");
    EXPECT_EQ(rate(0), "1.2345");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_NE(messages()[0].prompt.find("nterest"), std::string::npos);
    typeInto(d().txtDayBal[1], "1a2-");
    EXPECT_EQ(bal(1), "12");
}

// Every later reading of a box needs its number: typing past what a double holds is cut back.
TEST_F(DailyWindow, BoxesCutANumberNoDoubleHolds) {
    openDaily({.account = Account::Variable, .days = 40});
    const QString digits309(309, QChar('9'));
    const std::string digits308(308, '9');
    // A double ends near 1.8e308, so 309 nines do not fit and are cut to 308. Formatting the
    // balance then rounds it up to 1e308, while the rate box keeps its 308 nines.
    leaveWith(d().txtDayBal[0], digits309);
    EXPECT_EQ(onlyMessage(), "Balance is too large to be calculated, Your entry has been truncated");
    EXPECT_EQ(bal(0), "1" + std::string(308, '0') + ".00");  // 308 nines to 15 digits, which still reads
    messages().clear();
    typeInto(d().txtRate[0], digits309);
    EXPECT_EQ(onlyMessage(), "Interest Rate is too large to be calculated, Your entry has been truncated");
    EXPECT_EQ(rate(0), digits308);
    messages().clear();
    press(d().cmdNext);
    press(d().cmdPrevious);
    EXPECT_TRUE(messages().empty()) << messages().front().prompt;
    EXPECT_EQ(daily().mDayBal[0], 1e308);
    EXPECT_EQ(daily().mDayRate[0], numericValue(digits308));
    // What a double holds may still compound past one: Compute ADB refuses it.
    press(d().cmdContinue);
    EXPECT_EQ(onlyMessage(), kDailyFiguresTooLarge);
    EXPECT_TRUE(daily().isLoaded());
}

TEST_F(DailyWindow, RateBoxesFollowTheRatesFlagsAndThePass) {
    // Fixed rates are shown and locked but not grey; with neither flag set the boxes are hidden.
    // With editable rates, the ledger pass under basis 2 locks them in grey, while the ledger pass
    // under basis 1 and the collected pass under basis 2 accept typing.
    const struct {
        bool fixed, editable, ledger;
        int16_t basis;
        bool shown, locked, grey;
    } cases[] = {
        {true, true, false, 1, true, true, false},
        {false, false, false, 1, false, true, true},
        {false, true, true, 2, true, true, true},
        {false, true, true, 1, true, false, false},
        {false, true, false, 2, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixed << c.editable << c.ledger << c.basis);
        restart();
        openDaily({.days = 20, .ledger = c.ledger, .basis = c.basis, .ratesEditable = c.editable, .ratesFixed = c.fixed});
        QLineEdit* box = d().txtRate[3];
        EXPECT_EQ(!box->isHidden(), c.shown);
        EXPECT_EQ(box->isReadOnly(), c.locked);
        EXPECT_EQ(box->focusPolicy() == Qt::NoFocus, c.locked);
        EXPECT_EQ(grey(box), c.grey);
        EXPECT_EQ(!d().lblRate[0]->isHidden(), c.shown);
        EXPECT_EQ(!d().lblRate[1]->isHidden(), c.shown);
        EXPECT_TRUE(d().lblRate[2]->isHidden());  // no right column in 20 days
    }
}

TEST_F(DailyWindow, MinimumsShowRoundedToWholeUnits) {
    openDaily({.days = 5, .minADB = 1500.50, .minDaily = 12345.49});
    EXPECT_EQ(d().lblMinADB->text(), "Minimum Required ADB = 1,501");
    EXPECT_EQ(d().lblMinBal->text(), "Minimum Required Daily Balance = 12,345");
}

TEST_F(DailyWindow, TheCloseBoxAsksOnlyWhenBalancesWereTyped) {
    // No balance: no question, the window closes, the program goes on.
    openDaily({.days = 5});
    // Set so that a close which ended the program would show in ended; closing this window must
    // leave that at 0.
    ModMain().SessionState.gEndOnClose = true;
    daily().window()->close();
    EXPECT_FALSE(daily().isLoaded());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(ended, 0);

    // No keeps the window and its entries.
    showDaily();
    fillPage({100, 200});
    // The reply is queued first, because the question is asked during close() and takes its answer
    // from this list.
    recordedMessages().answers.push_back(Msg::No);
    daily().window()->close();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].prompt, "Any data you have entered will be lost. Are you sure you want to close this window?");
    EXPECT_EQ(messages()[0].title, "Corvane Calculator");
    EXPECT_EQ(messages()[0].style, Msg::YesNo | Msg::Question);
    EXPECT_TRUE(daily().isLoaded());
    EXPECT_EQ(bal(1), "200.00");

    // Yes empties the pass and closes.
    messages().clear();
    recordedMessages().answers.push_back(Msg::Yes);
    daily().window()->close();
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_FALSE(daily().isLoaded());
    EXPECT_FALSE(daily().bDataEntered);
    EXPECT_EQ(daily().mDayBal[1], 0);
    EXPECT_EQ(ended, 0);
    showDaily();
    EXPECT_EQ(bal(1), "");
}

TEST_F(DailyWindow, EscDoesNothing) {
    openDaily({.days = 5});
    fillPage({100});
    d().txtDayBal[0]->setFocus();
    processEvents();
    // A balance is present, so an attempt to close would ask its question; no message means that
    // Esc did not even start one.
    pressKey(daily().window(), Qt::Key_Escape);
    processEvents();
    EXPECT_TRUE(daily().isVisible());
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(bal(0), "100.00");
}

TEST_F(DailyWindow, PrintSavesThePassThenShowsTheDetailWindowModally) {
    openDaily({.days = 40, .ledger = true});
    fillPage({100, 250.25});
    bool shownModally = false;
    FakeWindow report("frmInterestReport");
    registerInterestReportWindow([&report]() -> Form& { return report; });
    // Print does not return until the modal report closes, so this call is queued beforehand. It
    // records the state while the report is up and then unloads it; otherwise the press would
    // block for good.
    QTimer::singleShot(0, [&] {
        shownModally = report.isShownModal();
        report.unload();
    });
    press(d().cmdPrint);
    EXPECT_TRUE(shownModally);
    EXPECT_TRUE(saved().gLedgerDaysSaved);
    EXPECT_FALSE(saved().gCollectedDaysSaved);
    EXPECT_EQ(saved().gLedgerDayBal[1], 250.25);
    // The rate box of row 1 was never filled, so this 4.25 is the default put in when the page was
    // stored. The arrays span all 40 days of the period, not just the 33 on screen.
    EXPECT_EQ(saved().gLedgerDayRate[1], 4.25);
    EXPECT_EQ(saved().gLedgerDayBal.upperBound(), 39);
    EXPECT_TRUE(daily().isVisible());

}

TEST_F(DailyWindow, HelpShowsTopicFourteen) {
    openDaily({.days = 5});
    d().mnuHelpTopics->trigger();
    const auto viewers = HelpService::openViewers();
    ASSERT_FALSE(viewers.isEmpty());
    EXPECT_EQ(viewers.front()->contextNumber(), 14);
}
