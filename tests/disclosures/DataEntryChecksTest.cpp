// The entry checks of the data-entry window: their order, messages, focus and rewrites.
#include <chrono>
#include <map>
#include <vector>

#include "shared/core/TextRules.h"
#include "tests/disclosures/DataEntryFixture.h"

namespace {

// Looks a box up by its object name, so that the case tables can name boxes as plain text and
// compare the same names with focusName().
QLineEdit* box(const char* name) { return childNamed<QLineEdit>(frmAcctRegularStepped().window(), name); }

// Gives "(none)" when nothing has the focus, so a wrong focus shows up as a failed comparison and
// not as a null access.
std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("(none)");
}

using Texts = std::vector<std::pair<const char*, const char*>>;

}  // namespace

// Fixture with two ways into the checks. check() calls them directly on the entry that open() left
// at index 1. pressNext() goes through the button, which raises the index itself, so those tests
// put the index back to 0 first or set the window up on their own. In both cases expectOutcome()
// then judges the result and the recorded message together.
class EntryChecks : public DataEntryWindow {
protected:
    // The first entry as the set-up leaves it, shown and active; Next has raised the entry index.
    void open(Account account, Compounding comp, Withdrawals wd, int16_t k = 1) {
        describe(account, comp, wd, k);
        // Set-up runs at index 0 and the index is raised afterwards; check() relies on the 1 that
        // is left here, because it stores the term in slot 1.
        ModMain().EntryCursor.gEntryIndex = 0;
        setUp();
        showAndActivate(window());
        ModMain().EntryCursor.gEntryIndex = 1;
    }
    // Valid texts in every enabled box (a regular account compounded daily over 365 days).
    static void fillValid() {
        // The values fit together: 4 withdrawals 3 months apart cover the 12 months of 2007, which
        // are the 365 days of the term. Changing one of them alone can break the agreement between
        // term and withdrawals.
        const Texts valid = {{"txtTierPerNum", "3"},  {"txtBeginMonth", "01"},      {"txtBeginYear", "2007"},
                             {"txtDiscAPY", "5.13"},  {"txtBal", "1000"},           {"txtIntRateA", "5"},
                             {"txtTerm", "365"},      {"txtWdrwlPeriods", "4"},     {"txtBtwnReqIntWdrwl", "3"},
                             {"txtDailyRateFactor", "1/365"}};
        // Disabled boxes are skipped, so they keep what the set-up or a preset put there.
        for (const auto& [name, value] : valid)
            if (box(name)->isEnabled()) box(name)->setText(value);
    }
    // Unlike fillValid(), this also writes into disabled boxes. Entries are applied in order, so a
    // later one for the same box wins, which lets a case override a valid text.
    static void fill(const Texts& texts) {
        for (const auto& [name, value] : texts) box(name)->setText(value);
    }
    // Runs the checks as Next does after storing the entry (the stored term is the first entry's).
    static bool check() {
        // A direct call skips the storing that Next does, so the term on screen is stored by hand
        // first.
        ModMain().PeriodEntries.gPerTerm[1] = numericValue(text(ui().txtTerm));
        recordedMessages().messages.clear();
        bool ok = true;
        window().Check_Entry_Errors(ok);
        return ok;
    }
    // Next as the examiner presses it: it stores the entry, raises the entry index and checks.
    static void pressNext() {
        recordedMessages().messages.clear();
        pressButton(ui().cmdNext);
    }
    // The one message shown, "" for none.
    static std::string shown() {
        // A second message fails the test without stopping it; the text returned is the last one.
        const auto& m = recordedMessages().messages;
        EXPECT_LE(m.size(), 1u);
        return m.empty() ? std::string() : m.back().prompt;
    }
    // A failure reports one "Key Entry Error" message; a pass none.
    static void expectOutcome(bool ok, const char* message) {
        // A null message means that the checks must pass in silence. The fatal size check guards
        // the access to the first message; it leaves only this helper, and the calling test goes
        // on.
        if (!message) {
            EXPECT_TRUE(ok);
            EXPECT_EQ(shown(), "");
            return;
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(recordedMessages().messages.size(), 1u);
        const RecordedMessage& m = recordedMessages().messages[0];
        EXPECT_EQ(m.prompt, message);
        EXPECT_EQ(m.title, "Key Entry Error");
        EXPECT_EQ(m.style, Msg::Exclamation | Msg::OkOnly);
    }
};

// Regular account, daily compounding, interest withdrawn every 3 months four times: each Next
// fixes one box and meets the next check; a failure leaves the cursor on the entry.
TEST_F(EntryChecks, ChainStopsAtTheFirstFailureInOrder) {
    open(Account::Regular, Compounding::Days, Withdrawals::Months);
    // Next raises the index itself, so this test starts from 0 and not from the 1 that open()
    // leaves.
    ModMain().EntryCursor.gEntryIndex = 0;
    fill({{"txtBeginMonth", ""}, {"txtBeginYear", "199"}, {"txtDiscAPY", ""}, {"txtBal", ""},
          {"txtIntRateA", ""}, {"txtTerm", ""}, {"txtWdrwlPeriods", "4"}, {"txtBtwnReqIntWdrwl", ""},
          {"txtDailyRateFactor", "2/365"}});
    // March 1, 2007 to March 1, 2008 spans February 29, 2008, which is not counted here, hence 365
    // days and not 366. For a bad factor only the text from its fourth character on is selected:
    // "2/365" gives "65". A bad term is selected whole, as with "360".
    const struct {
        const char* box;  // fixed before the press; nullptr: nothing
        const char* text;
        const char* message;  // nullptr: every check passes
        const char* focus;
        const char* selected;  // nullptr: not checked
    } presses[] = {
        {nullptr, nullptr, "Please enter a valid Beginning Month value", "txtBeginMonth", ""},
        {"txtBeginMonth", "3", "Please enter a valid Beginning Year value.", "txtBeginYear", nullptr},
        {"txtBeginYear", "1900", "Please enter a Year value above 1900.", "txtBeginYear", nullptr},
        {"txtBeginYear", "2007", "Please enter a valid Disclosed APY value", "txtDiscAPY", nullptr},
        {"txtDiscAPY", "5.13", "Please enter a valid Principal Balance Amount", "txtBal", nullptr},
        {"txtBal", "1000", "Please enter a valid Interest Rate value", "txtIntRateA", nullptr},
        {"txtIntRateA", "5", "Please enter a valid Compounding Period value", "txtTerm", ""},
        {"txtTerm", "360", "Please enter a valid number for the duration between required interest withdrawals",
         "txtBtwnReqIntWdrwl", ""},
        // Four quarters from March 2007 hold 365 days.
        {"txtBtwnReqIntWdrwl", "3", "The Term period should be evenly divisible by the withdrawal periods", "txtTerm",
         "360"},
        {"txtTerm", "365", "Please enter a valid Daily Rate Factor", "txtDailyRateFactor", "65"},
        {"txtDailyRateFactor", "1/366", "Daily Rate Factor can't equal 366 if days selected equal 365",
         "txtDailyRateFactor", "66"},
        {"txtDailyRateFactor", "1/367", "Daily Rate Factor can not exceed 365", "txtDailyRateFactor", "67"},
        {"txtDailyRateFactor", "1/365", nullptr, nullptr, nullptr},
    };
    for (const auto& p : presses) {
        SCOPED_TRACE(p.message ? p.message : "all pass");
        if (p.box) box(p.box)->setText(p.text);
        pressNext();
        expectOutcome(p.message == nullptr, p.message);
        // Next has raised the index before it checks, so a failure must bring it back to 0; only
        // the last press leaves it at 1.
        EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, p.message ? 0 : 1);
        if (p.focus) {
            EXPECT_EQ(focusName(), p.focus);
        }
        // In the table nullptr skips this comparison, while "" demands that nothing is selected.
        if (p.selected) {
            EXPECT_EQ(box(p.focus)->selectedText().toStdString(), p.selected);
        }
    }
    // The month was entered as "3"; the checks rewrite it with two digits.
    EXPECT_EQ(text(ui().txtBeginMonth), "03");
    EXPECT_EQ(window().mDRFText, "1/365");
    // The slash position counts from 1, so in "1/365" it is 2 and the denominator is the 365
    // behind it.
    EXPECT_EQ(window().mSlashPos, 2);
    EXPECT_EQ(window().mDRFDenominator, 365);
    EXPECT_FALSE(window().isVisible()) << "the calculated entry did not move on to the summary";
}

// The largest withdrawal counts the boxes take, typed: Next answers at once, with the check's
// message for 9999 withdrawals every 9999 months against 365 days, and with the summary for the
// longest term that monthly withdrawals fill (3285 months from January 2007: 99918 days).
TEST_F(EntryChecks, LargestTypedWithdrawalCountsAnswerPromptly) {
    const struct {
        const char* term;
        const char* periods;
        const char* months;
        const char* message;
    } cases[] = {
        {"365", "9999", "9999", "The Term period should be evenly divisible by the withdrawal periods"},
        {"99918", "3285", "1", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.periods + std::string(" x ") + c.months);
        open(Account::Regular, Compounding::Days, Withdrawals::Months);
        ModMain().EntryCursor.gEntryIndex = 0;
        fillValid();
        // typeText() enters characters like a user, so the valid texts are removed first and
        // cannot mix with the typed ones.
        for (QLineEdit* b : {ui().txtTerm, ui().txtWdrwlPeriods, ui().txtBtwnReqIntWdrwl}) b->clear();
        ui().txtTerm->setFocus();
        processEvents();
        typeText(ui().txtTerm, c.term);
        pressTab(window().window());
        typeText(ui().txtWdrwlPeriods, c.periods);
        pressTab(window().window());
        typeText(ui().txtBtwnReqIntWdrwl, c.months);
        // Confirms that the boxes took every digit. A box that cut the number short would make the
        // timing below meaningless.
        ASSERT_EQ(text(ui().txtWdrwlPeriods), c.periods);
        ASSERT_EQ(text(ui().txtBtwnReqIntWdrwl), c.months);

        const auto started = std::chrono::steady_clock::now();
        pressNext();
        // 9999 withdrawals 9999 months apart make 99,980,001 months. The limit of one second
        // catches a check whose running time grows with that product. The steady clock is used
        // because it does not jump when the system time is changed.
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 1.0);
        expectOutcome(c.message == nullptr, c.message);
        if (c.message) {
            EXPECT_EQ(focusName(), "txtTerm");
            EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 0);
        } else {
            EXPECT_EQ(ModMain().EntryCursor.gEntryIndex, 1);
            EXPECT_EQ(ModMain().CalcResults.gRowTerm, 99918);
            EXPECT_FALSE(window().isVisible()) << "no summary";
        }
    }
}

// A 0 % tier is legal: after Back its disabled rate box must not read as a tier table that
// preset no rate.
TEST_F(EntryChecks, ZeroRateTierComesBackWithoutTheInternalErrorStop) {
    int ended = 0;
    // The handler counts the calls, so the test can assert afterwards that the program was not
    // ended.
    setProgramEndHandler([&ended] { ++ended; });
    describe(Account::MethodA, Compounding::None, Withdrawals::None);
    tierTable(3);
    // Slot 2 belongs to the second tier, the one that is entered with an APY of 0 below.
    ModMain().TierSchedule.gTierRate[2] = 0;
    ModMain().EntryCursor.gCurTier = 1;
    setUp();
    ui().txtTierPerNum->setText("3");
    showAndActivate(window());
    auto& u = ui();
    // Each tier: the disclosed APY typed and left, which presets the tier's balance and rate.
    auto enterTier = [&](const char* apy) {
        u.txtDiscAPY->setFocus();
        processEvents();
        u.txtDiscAPY->setText(apy);
        u.txtBal->setText("");
        u.txtTerm->setFocus();
        processEvents();
    };
    enterTier("1");
    u.txtTerm->setText("90");
    u.txtDailyRateFactor->setText("1/365");
    pressNext();
    // Fatal, because the steps that follow make sense only once the first tier has been accepted.
    ASSERT_EQ(shown(), "");
    enterTier("0");
    // The preset must write a visible "0" and not leave the box empty; the rest of the test builds
    // on that text.
    ASSERT_EQ(text(u.txtIntRateA), "0");
    pressNext();
    ASSERT_EQ(ModMain().EntryCursor.gCurTier, 3);
    pressButton(u.cmdBack);
    ASSERT_EQ(ModMain().EntryCursor.gCurTier, 2);
    ASSERT_FALSE(u.txtIntRateA->isEnabled());
    // The second pass over the zero-rate tier: no message, no program end, and on to tier 3 as
    // before.
    pressNext();
    EXPECT_EQ(shown(), "");
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(ModMain().EntryCursor.gCurTier, 3);
}

// Both sides of each limit are tried: period numbers 1 and 11 fail while 2 and 10 pass, and months
// 0 and 13 fail while 12 passes. 1901 is the lowest year accepted. An empty or non-numeric period
// number has a message of its own, apart from the one for the range.
TEST_F(EntryChecks, CountAndMonthBoxesTakeTheirRanges) {
    const struct {
        Account account;
        const char* box;
        const char* value;
        const char* message;
        const char* after;  // the box's text after a pass
    } cases[] = {
        {Account::Stepped, "txtTierPerNum", "", "Please enter a valid period number value", nullptr},
        {Account::Stepped, "txtTierPerNum", "3x", "Please enter a valid period number value", nullptr},
        {Account::Stepped, "txtTierPerNum", "1", "Please enter the period numbers from 2 to 10 only.", nullptr},
        {Account::Stepped, "txtTierPerNum", "11", "Please enter the period numbers from 2 to 10 only.", nullptr},
        {Account::Stepped, "txtTierPerNum", "2", nullptr, "2"},
        {Account::Stepped, "txtTierPerNum", "10", nullptr, "10"},
        {Account::Regular, "txtBeginMonth", "0", "Please enter a valid Beginning Month value", nullptr},
        {Account::Regular, "txtBeginMonth", "13", "Please enter a valid Beginning Month value", nullptr},
        {Account::Regular, "txtBeginMonth", "12", nullptr, "12"},
        {Account::Regular, "txtBeginYear", "1901", nullptr, "1901"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " \"" + c.value + "\"");
        open(c.account, Compounding::Months, Withdrawals::None);
        fillValid();
        // The tested box comes last, after the valid texts and the term, so that its value is the
        // one the checks see.
        fill({{"txtTerm", "12"}, {c.box, c.value}});
        expectOutcome(check(), c.message);
        if (c.message) {
            EXPECT_EQ(focusName(), c.box);
        } else {
            // A passing value must stand in the box as it was entered.
            EXPECT_EQ(text(box(c.box)), c.after);
        }
    }
}

// Where both are counted in days, the term must divide by the number of withdrawals: 365 / 4
// leaves 1, while 364 / 4 is 91. With months, 12 periods in 4 withdrawals are 3 months each, which
// matches the 3 months between withdrawals that fillValid() enters; 5 does not divide 12. A term
// in years may be 50 at most.
TEST_F(EntryChecks, WithdrawalsAndTermAgree) {
    const struct {
        const char* name;
        Compounding comp;
        Withdrawals wd;
        Texts texts;
        const char* message;
        const char* focus;
    } cases[] = {
        {"days/days: no withdrawal count", Compounding::Days, Withdrawals::Days, {{"txtWdrwlPeriods", ""}},
         "Please enter a valid Withdrawal Period for term", "txtWdrwlPeriods"},
        {"days/days: 365 days in 4 withdrawals", Compounding::Days, Withdrawals::Days, {{"txtWdrwlPeriods", "4"}},
         "Withdrawal periods do not agree with compound periods", "txtTerm"},
        {"days/days: 364 days in 4 withdrawals", Compounding::Days, Withdrawals::Days,
         {{"txtWdrwlPeriods", "4"}, {"txtTerm", "364"}}, nullptr, nullptr},
        {"years: 51 years", Compounding::Years, Withdrawals::None, {{"txtTerm", "51"}},
         "Please enter a smaller number of years value to proceed.", "txtTerm"},
        {"years: 50 years", Compounding::Years, Withdrawals::None, {{"txtTerm", "50"}}, nullptr, nullptr},
        {"months/months: 12 periods in 5 withdrawals", Compounding::Months, Withdrawals::Months,
         {{"txtTerm", "12"}, {"txtWdrwlPeriods", "5"}},
         "The Compounding Period must be evenly divisble by the Withdrawal periods", "txtTerm"},
        {"months/months: no withdrawal count", Compounding::Months, Withdrawals::Months,
         {{"txtTerm", "12"}, {"txtWdrwlPeriods", "0"}}, "Please enter the Period for the withdrawal of interest",
         "txtWdrwlPeriods"},
        {"months/months: no months between", Compounding::Months, Withdrawals::Months,
         {{"txtTerm", "12"}, {"txtBtwnReqIntWdrwl", "0"}},
         "Please enter a valid number for the duration between required interest withdrawals", "txtBtwnReqIntWdrwl"},
        {"months/months: 12 periods in 4 withdrawals", Compounding::Months, Withdrawals::Months,
         {{"txtTerm", "12"}, {"txtWdrwlPeriods", "4"}}, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(Account::Regular, c.comp, c.wd);
        fillValid();
        // Applied over the valid texts, so each case lists only what differs from them.
        fill(c.texts);
        expectOutcome(check(), c.message);
        if (c.focus) {
            EXPECT_EQ(focusName(), c.focus);
        }
    }
}

// The expected days of the withdrawal months are measured in the year on screen: December 2008
// to February holds 91 days with February 29 counted, although the last entry left 2007 behind.
TEST_F(EntryChecks, WithdrawalMonthsAreMeasuredInTheYearBeingChecked) {
    const struct {
        const char* term;
        const char* message;
    } cases[] = {{"91", nullptr}, {"90", "The Term period should be evenly divisible by the withdrawal periods"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        open(Account::Regular, Compounding::Days, Withdrawals::Months);
        ModMain().AccountOptions.gCountFeb29 = true;
        ModMain().EntryValues.gBeginYear = 2007;
        fillValid();
        fill({{"txtBeginMonth", "12"}, {"txtBeginYear", "2008"}, {"txtWdrwlPeriods", "1"},
              {"txtBtwnReqIntWdrwl", "3"}, {"txtTerm", c.term}});
        expectOutcome(check(), c.message);
    }
}

// The clamp is no failure: the checks go on and pass.
TEST_F(EntryChecks, TierBalanceIsBroughtIntoItsTierAndTheChecksGoOn) {
    open(Account::MethodA, Compounding::None, Withdrawals::None);
    tierTable(5);
    ModMain().EntryCursor.gCurTier = 3;
    fillValid();
    fill({{"txtBal", "6000"}, {"txtIntRateA", "3"}});
    ModMain().EntryValues.gBalOriginal = 6000;
    // The focus starts elsewhere, so finding it on txtBal afterwards shows that the checks moved
    // it there.
    ui().txtDiscAPY->setFocus();
    processEvents();
    bool ok = true;
    window().Check_Entry_Errors(ok);
    EXPECT_TRUE(ok);
    const auto& m = recordedMessages().messages;
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].prompt, "Balance Range must be between 'Above' and 'Not Exceed', Balance will be reset");
    EXPECT_EQ(text(ui().txtBal), "3000");
    EXPECT_EQ(focusName(), "txtBal");
    // Only the text in the box is brought down to 3000; the balance kept in gBalOriginal stays at
    // 6000.
    EXPECT_EQ(ModMain().EntryValues.gBalOriginal, 6000);
}

// A zero principal or a factor denominator of nothing would divide by zero in the formulas.
TEST_F(EntryChecks, ZeroPrincipalAndEmptyFactorDenominatorAreRefused) {
    const struct {
        Account account;
        const char* box;
        const char* value;
        const char* message;
    } cases[] = {
        {Account::Regular, "txtBal", "0", "Please enter a valid Principal Balance Amount"},
        {Account::Regular, "txtBal", "0.00", "Please enter a valid Principal Balance Amount"},
        {Account::Regular, "txtBal", "-100", nullptr},
        {Account::Stepped, "txtBal", "0", "Please enter a valid Principal Balance Amount"},
        {Account::MethodA, "txtBal", "0", "Please enter a valid Principal Balance Amount"},
        {Account::MethodB, "txtBal", "0.00", "Please enter Balance for Tier to proceed"},
        {Account::Regular, "txtDailyRateFactor", "1/", "Please enter a valid Daily Rate Factor"},
        {Account::Regular, "txtDailyRateFactor", "1/0", "Please enter a valid Daily Rate Factor"},
        {Account::Regular, "txtDailyRateFactor", "1/x", "Please enter a valid Daily Rate Factor"},
        {Account::Regular, "txtDailyRateFactor", "1/360", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(accountName(c.account)) + " " + c.box + " \"" + c.value + "\"");
        describe(c.account, Compounding::None, Withdrawals::None);
        // The tier table and the current tier are in place before setUp() runs, which open() would
        // not allow; hence the separate steps.
        tierTable(3);
        ModMain().EntryCursor.gCurTier = 1;
        setUp();
        showAndActivate(window());
        fillValid();
        // fillValid() skips a disabled rate box, but fill() writes to it regardless. The rate is
        // therefore valid for each account kind, and the checks get as far as the box under test.
        fill({{"txtIntRateA", "5"}, {c.box, c.value}});
        expectOutcome(check(), c.message);
        if (c.message) {
            EXPECT_EQ(focusName(), c.box);
        }
    }
}

// A disabled box cannot take the focus: the check fails with its message and the focus stays.
TEST_F(EntryChecks, FailureOnADisabledBoxLeavesTheFocusWhereItIs) {
    const struct {
        const char* name;
        Compounding comp;
        Withdrawals wd;
        Texts texts;
        const char* message;
        const char* disabled;
    } cases[] = {
        {"rate not a number", Compounding::None, Withdrawals::None, {{"txtIntRateA", "x"}},
         "Please enter a valid Interest Rate value", "txtIntRateA"},
        {"no withdrawal count", Compounding::Days, Withdrawals::Days, {{"txtWdrwlPeriods", "0"}},
         "Please enter a valid Withdrawal Period for term", "txtWdrwlPeriods"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        describe(Account::MethodA, c.comp, c.wd);
        tierTable(3);
        ModMain().EntryCursor.gCurTier = 2;
        setUp();
        showAndActivate(window());
        fill({{"txtDiscAPY", "5"}, {"txtBal", "2000"}, {"txtIntRateA", "2"}, {"txtTerm", "365"},
              {"txtDailyRateFactor", "1/365"}});
        fill(c.texts);
        // The case proves nothing if the box is enabled, so this precondition is fatal.
        ASSERT_FALSE(box(c.disabled)->isEnabled());
        // A known starting place for the focus; it must still be there after the failed check.
        ui().txtDiscAPY->setFocus();
        processEvents();
        expectOutcome(check(), c.message);
        EXPECT_EQ(focusName(), "txtDiscAPY");
    }
}

// An empty disabled rate box means the tier table set no rate: the program ends.
TEST_F(EntryChecks, EmptyDisabledRateEndsTheProgram) {
    int ended = 0;
    // Replaces the real end of the program with a counter, so the test survives and can assert
    // that it was asked for exactly once.
    setProgramEndHandler([&ended] { ++ended; });
    describe(Account::MethodA, Compounding::None, Withdrawals::None);
    tierTable(3);
    ModMain().EntryCursor.gCurTier = 2;
    setUp();
    // The daily rate factor is not filled in, because the rate is checked before it and the checks
    // stop there.
    fill({{"txtDiscAPY", "5"}, {"txtBal", "2000"}, {"txtIntRateA", ""}, {"txtTerm", "90"}});
    ASSERT_FALSE(ui().txtIntRateA->isEnabled());
    bool ok = true;
    window().Check_Entry_Errors(ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(recordedMessages().messages.size(), 1u);
    const RecordedMessage& m = recordedMessages().messages[0];
    EXPECT_EQ(m.prompt, "An internal error has occurred.  When you click OK, the Corvane program will close.");
    EXPECT_EQ(m.title, "Internal Error");
    EXPECT_EQ(m.style, Msg::Exclamation | Msg::OkOnly);
    EXPECT_EQ(ended, 1);
    // Ending the program also unloads the window.
    EXPECT_FALSE(window().isLoaded());
}

// The plain "0" is missing here because it leads to the date boxes or to the message for months
// and years. "00", "0.0" and "-0" have the same value but a different text, so they are refused as
// ordinary bad terms. The rule is only that the value is above zero: 0.5 passes.
TEST_F(EntryChecks, TypedTermMustBePositive) {
    const struct {
        Account account;
        Compounding comp;
        int16_t k;
        const char* term;
        const char* message;
    } cases[] = {
        {Account::Regular, Compounding::Days, 1, "00", "Please enter a valid Compounding Period value"},
        {Account::Regular, Compounding::Days, 1, "0.0", "Please enter a valid Compounding Period value"},
        {Account::Regular, Compounding::Days, 1, "-0", "Please enter a valid Compounding Period value"},
        {Account::Regular, Compounding::None, 1, "-30", "Please enter a valid Compounding Period value"},
        {Account::Regular, Compounding::Days, 1, "x", "Please enter a valid Compounding Period value"},
        {Account::Stepped, Compounding::Years, 1, "00", "Please enter a valid Compounding Period value"},
        {Account::Regular, Compounding::Days, 1, "0.5", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        open(c.account, c.comp, Withdrawals::None, c.k);
        fillValid();
        fill({{"txtTerm", c.term}});
        expectOutcome(check(), c.message);
        if (c.message) {
            EXPECT_EQ(focusName(), "txtTerm");
        }
    }
}

// The formulas add k x term months to the first of the begin month; the end must be a date.
TEST_F(EntryChecks, MonthTermMustEndByTheYear9999) {
    const struct {
        int16_t k;
        const char* month;
        const char* year;
        const char* term;
        const char* message;
    } cases[] = {
        {1, "01", "9999", "11", nullptr},
        {1, "01", "9999", "12", "Please enter a valid Compounding Period value"},
        {3, "12", "9998", "4", nullptr},
        {3, "12", "9998", "5", "Please enter a valid Compounding Period value"},
        // Beyond the months the formulas count in 16 bits.
        {12, "01", "2007", "3000", "Please enter a valid Compounding Period value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + " x " + c.term + " months from " + c.month + "-" + c.year);
        open(Account::Regular, Compounding::Months, Withdrawals::None, c.k);
        fillValid();
        // Month, year and term are replaced together, since it is their combination that decides
        // where the term ends.
        fill({{"txtBeginMonth", c.month}, {"txtBeginYear", c.year}, {"txtTerm", c.term}});
        expectOutcome(check(), c.message);
    }
}
