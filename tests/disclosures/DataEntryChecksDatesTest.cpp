// The term of the data-entry window from calendar dates: the term box's leave handling, the date
// checks and the calendar images.
#include <QLabel>
#include <optional>

#include "platform/Colors.h"
#include "shared/core/Dates.h"
#include "shared/frmCalendar.h"
#include "tests/disclosures/DataEntryFixture.h"
#include "tests/support/DatePicking.h"

namespace {

// Takes the arguments in the order the date boxes show them, month, day, year, and hands them on
// as year, month, day. mdy(3, 1, 2008) is the date a box shows as 03-01-2008.
DayNumber mdy(int month, int day, int year) { return dateFromYmd(year, month, day); }

// With no focused widget the result is "(none)", so a comparison fails with readable text instead
// of following a null pointer.
std::string focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : std::string("(none)");
}

std::string dateText(const MaskedDateBox* box) { return box->text().toStdString(); }

// The background the tests expect of a date box that has closed again; an open one must have some
// other colour.
const QColor kGrey(192, 192, 192);

}  // namespace

// Fixture for the tests below. A test calls open(), usually leaves the term box with "0" so that
// the date boxes open, then either types dates and runs one of the two checks or picks dates from
// the calendar images. The static helpers work on the one window that ui() and window() return, so
// a case in a loop has to call open() again before it relies on a fresh state.
class TermDates : public DataEntryWindow {
protected:
    // The window is set up and shown with entry index 0, and only then is the index raised to 1.
    // The checks therefore run on slot 1, which is where the typed-dates test reads the stored
    // term.
    void open(Account account, Compounding comp, Withdrawals wd = Withdrawals::None, int16_t k = 1) {
        describe(account, comp, wd, k);
        ModMain().EntryCursor.gEntryIndex = 0;
        setUp();
        showAndActivate(window());
        ModMain().EntryCursor.gEntryIndex = 1;
    }
    // Valid texts in the boxes a regular account checks.
    static void fillValid(const char* term) {
        // Sets texts only. A term of "0" put in here leaves the date boxes closed, because the
        // term box is not left by it; leaveTermWith() does that.
        auto& u = ui();
        u.txtDiscAPY->setText("5");
        u.txtBal->setText("1000");
        u.txtIntRateA->setText("5");
        u.txtTerm->setText(term);
        u.txtDailyRateFactor->setText("1/365");
    }
    // The term box left with "0" (typed, then Tab), which opens the date boxes.
    static void leaveTermWith(const char* term) {
        // The box is emptied first so that the typed text replaces the old one. It needs the
        // focus, with events processed, before the Tab, since the date boxes open as the focus
        // leaves the term box.
        ui().txtTerm->setText("");
        ui().txtTerm->setFocus();
        processEvents();
        typeText(ui().txtTerm, term);
        pressTab(window().window());
    }
    // The check reports through its argument, so ok starts as true and turns false on a failure.
    // Clearing the messages first makes shown() speak of this run alone.
    static bool checkEntry() {
        recordedMessages().messages.clear();
        bool ok = true;
        window().Check_Entry_Errors(ok);
        return ok;
    }
    // Same pattern as checkEntry(), for the second of the two checks. Clearing here lets a test
    // run both in a row and read each one's message.
    static bool checkTermDates() {
        recordedMessages().messages.clear();
        bool ok = true;
        window().Check_Term_Dates(ok);
        return ok;
    }
    // Returns the prompt of the last message, or "" for none. More than one message fails the test
    // but does not stop it.
    static std::string shown() {
        const auto& m = recordedMessages().messages;
        EXPECT_LE(m.size(), 1u);
        return m.empty() ? std::string() : m.back().prompt;
    }
    // Not the opposite of dateBoxesClosed(): if only some of the two boxes and two images were
    // enabled, both functions would return false. A test that needs the closed state should ask
    // for it directly.
    static bool dateBoxesOpen() {
        auto& u = ui();
        return u.tStartDate->isEnabled() && u.tEndDate->isEnabled() && u.ImgCalendar[0]->isEnabled() &&
               u.ImgCalendar[1]->isEnabled();
    }
    static bool dateBoxesClosed() {
        auto& u = ui();
        return !u.tStartDate->isEnabled() && !u.tEndDate->isEnabled() && !u.ImgCalendar[0]->isEnabled() &&
               !u.ImgCalendar[1]->isEnabled();
    }
    // Clicks a calendar image and answers the picker (see pickWithCalendar in tests/support).
    static DayNumber pickWithCalendar(int index, std::optional<DayNumber> date) {
        // The leading :: reaches the free function that this member hides by its name. Index 0 is
        // the start date's image and 1 the end date's.
        return ::pickWithCalendar(ui().ImgCalendar[static_cast<size_t>(index)], date);
    }
};

// The text decides here, not its value: "0" opens the boxes or brings the message, while "00" does
// neither and Tab simply moves on to txtWdrwlPeriods. Under months or years the message keeps the
// focus in the term box.
TEST_F(TermDates, LeavingTheTermWithZeroOpensTheDateBoxesForDaysOnly) {
    const struct {
        Compounding comp;
        const char* term;
        const char* message;  // untitled, OK only
        bool opened;
        const char* focus;
    } cases[] = {
        {Compounding::Months, "0", "For Interest Compounding Months or Years, please enter valid term", false, "txtTerm"},
        {Compounding::Years, "0", "For Interest Compounding Months or Years, please enter valid term", false, "txtTerm"},
        {Compounding::Months, "00", nullptr, false, "txtWdrwlPeriods"},
        {Compounding::Days, "0", nullptr, true, "tStartDate"},
        {Compounding::None, "0", nullptr, true, "tStartDate"},
        {Compounding::Days, "00", nullptr, false, "txtWdrwlPeriods"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.term) + (c.comp == Compounding::Days ? " days" : " other"));
        open(Account::Stepped, c.comp);
        // Enabled by hand so that Tab has this box to land on in the "00" cases, although these
        // accounts have no withdrawals.
        ui().txtWdrwlPeriods->setEnabled(true);
        recordedMessages().messages.clear();
        leaveTermWith(c.term);
        EXPECT_EQ(shown(), c.message ? c.message : "");
        if (c.message) {
            EXPECT_EQ(recordedMessages().messages[0].title, kApplicationTitle);
            EXPECT_EQ(recordedMessages().messages[0].style, Msg::OkOnly);
        }
        EXPECT_EQ(dateBoxesOpen(), c.opened);
        EXPECT_EQ(focusName(), c.focus);
        // Opened boxes show the empty mask and must have lost the grey background.
        if (c.opened) {
            EXPECT_EQ(dateText(ui().tStartDate), "__-__-____");
            EXPECT_NE(ui().tStartDate->palette().color(QPalette::Base), kGrey);
        }
    }
}

TEST_F(TermDates, LeavingTheTermWithZeroAgainKeepsOpenBoxes) {
    open(Account::Regular, Compounding::Days);
    leaveTermWith("0");
    ASSERT_TRUE(dateBoxesOpen());
    // A start date is in place before the term box is left a second time. Opening the boxes anew
    // would wipe it and pull the focus back to tStartDate; neither may happen.
    ui().tStartDate->setText("01-01-2008");
    leaveTermWith("0");
    EXPECT_EQ(dateText(ui().tStartDate), "01-01-2008");
    EXPECT_TRUE(dateBoxesOpen());
    EXPECT_NE(focusName(), "tStartDate");
}

// Regular account, no compounding, the date boxes open and a term of "0".
TEST_F(TermDates, TypedDatesGiveTheTermOrTheirMessage) {
    const struct {
        const char* name;
        const char* start;
        const char* end;
        bool countFeb29;
        const char* term;  // the term box afterwards
        const char* entryMessage;  // of Check_Entry_Errors
        const char* datesMessage;  // of Check_Term_Dates, run when the entry passed
        const char* focus;
    } cases[] = {
        {"a year without February 29", "01-01-2008", "12-31-2008", false, "364", nullptr, nullptr, nullptr},
        {"a year with February 29", "01-01-2008", "12-31-2008", true, "365", nullptr, nullptr, nullptr},
        {"no start month 13", "13-01-2009", "12-31-2009", false, "0", "Starting Date is invalid, Please correct",
         nullptr, "tStartDate"},
        {"no start", "__-__-____", "12-31-2009", false, "0", "Starting Date is invalid, Please correct", nullptr,
         "tStartDate"},
        {"no end", "01-01-2009", "__-__-____", false, "0", nullptr, "Ending Date Date is invalid, Please correct",
         "tEndDate"},
        {"end February 30", "01-01-2009", "02-30-2009", false, "0", nullptr,
         "Ending Date Date is invalid, Please correct", "tEndDate"},
        {"the same day", "03-01-2008", "03-01-2008", false, "0", "Both the dates cannot be same. Please try again.",
         nullptr, "tStartDate"},
        {"reversed", "03-01-2008", "01-01-2008", false, "-60",
         "The End date cannot be earlier than the Start date. Please try again.", nullptr, "tStartDate"},
        // February 29 not counted, nothing is left of the one day.
        {"a leap day only", "02-29-2008", "03-01-2008", false, "0", "Please enter a valid Compounding Period value",
         nullptr, "txtTerm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(Account::Regular, Compounding::None);
        ModMain().AccountOptions.gCountFeb29 = c.countFeb29;
        fillValid("0");
        // Needed although the term already reads "0": only leaving the box opens the date boxes.
        leaveTermWith("0");
        ui().tStartDate->setText(c.start);
        ui().tEndDate->setText(c.end);
        // Opening the boxes put the focus on tStartDate. Moving it away first means that a later
        // focus on tStartDate comes from the check.
        ui().txtDiscAPY->setFocus();
        processEvents();
        const bool entryOk = checkEntry();
        EXPECT_EQ(shown(), c.entryMessage ? c.entryMessage : "");
        EXPECT_EQ(entryOk, c.entryMessage == nullptr);
        // The date check runs only after a passed entry check, and it clears the messages, so
        // shown() below reads the second check's message.
        if (entryOk) {
            const bool datesOk = checkTermDates();
            EXPECT_EQ(shown(), c.datesMessage ? c.datesMessage : "");
            EXPECT_EQ(datesOk, c.datesMessage == nullptr);
        }
        EXPECT_EQ(text(ui().txtTerm), c.term);
        if (c.focus) {
            EXPECT_EQ(focusName(), c.focus);
        }
        // When both checks pass, the counted term must be in the stored entry as a number as well
        // as in the box.
        if (!c.entryMessage && !c.datesMessage) {
            EXPECT_EQ(ModMain().PeriodEntries.gPerTerm[1], std::stod(c.term));
        }
    }
}

// The date boxes have not been opened here and the term is a valid 30, yet equal dates are still
// refused.
TEST_F(TermDates, EqualDatesAreRefusedWhateverTheTerm) {
    open(Account::Regular, Compounding::Days);
    fillValid("30");
    ui().tStartDate->setText("05-05-2009");
    ui().tEndDate->setText("05-05-2009");
    EXPECT_FALSE(checkEntry());
    EXPECT_EQ(shown(), "Both the dates cannot be same. Please try again.");
}

// Compounding every 7 days: the term box of a regular account counts 7-day periods, a stepped
// account's and one with withdrawals by months count days.
TEST_F(TermDates, DatesGiveTheTermInTheUnitOfTheTermBox) {
    const struct {
        const char* name;
        Account account;
        Withdrawals wd;
        const char* end;  // from 01-01-2009
        const char* term;
        const char* message;
    } cases[] = {
        {"63 days are 9 periods", Account::Regular, Withdrawals::None, "03-05-2009", "9", nullptr},
        {"59 days are no whole periods", Account::Regular, Withdrawals::None, "03-01-2009", "0",
         "Please enter a valid Compounding Period value"},
        {"stepped: days", Account::Stepped, Withdrawals::None, "03-05-2009", "63", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.account, Compounding::Days, c.wd, 7);
        fillValid("0");
        // fillValid() leaves this box alone, and a stepped account needs a period number from 2 to
        // 10 to pass.
        ui().txtTierPerNum->setText("3");
        leaveTermWith("0");
        ui().tStartDate->setText("01-01-2009");
        ui().tEndDate->setText(c.end);
        EXPECT_EQ(checkEntry(), c.message == nullptr);
        EXPECT_EQ(shown(), c.message ? c.message : "");
        EXPECT_EQ(text(ui().txtTerm), c.term);
    }
}

TEST_F(TermDates, ZeroTermUnderMonthsNeverOpensTheDateBoxes) {
    open(Account::Regular, Compounding::Months);
    fillValid("0");
    // Compounding by months also checks the begin month and year, so they must be valid for the
    // term's message to be the one that appears.
    ui().txtBeginMonth->setText("01");
    ui().txtBeginYear->setText("2008");
    EXPECT_FALSE(checkEntry());
    EXPECT_EQ(shown(), "For Interest Compounding Months or Years, please enter valid term");
    EXPECT_FALSE(checkTermDates());
    EXPECT_EQ(shown(), "For Interest Compounding Months or Years, please enter valid term");
    EXPECT_TRUE(dateBoxesClosed());
    EXPECT_EQ(focusName(), "txtTerm");
}

// A false result without a message is a legal outcome: the check has opened the boxes and put the
// focus on the start date, and the user is expected to fill them in before going on.
TEST_F(TermDates, CheckTermDatesOpensClosedBoxesWithoutAMessage) {
    open(Account::Regular, Compounding::Days);
    fillValid("0");
    ASSERT_TRUE(dateBoxesClosed());
    EXPECT_FALSE(checkTermDates());
    EXPECT_EQ(shown(), "");
    EXPECT_TRUE(dateBoxesOpen());
    EXPECT_EQ(focusName(), "tStartDate");
}

// Two complete dates win over the typed term: January 1 to March 1, 2009 turns 30 into 31 + 28 =
// 59. With one date missing the 30 stands. Reversed dates are refused and also leave the 30,
// unlike in Check_Entry_Errors, which writes the negative count into the box.
TEST_F(TermDates, CheckTermDatesRecountsOpenBoxesAndChecksTheFactor) {
    const struct {
        const char* name;
        Compounding comp;
        const char* term;
        const char* factor;
        bool factorEnabled;
        const char* start;
        const char* end;
        const char* termAfter;
        const char* message;
    } cases[] = {
        {"open dates override a typed term", Compounding::Days, "30", "1/365", true, "01-01-2009", "03-01-2009", "59",
         nullptr},
        {"no compounding: the same", Compounding::None, "30", "1/365", true, "01-01-2009",
         "03-01-2009", "59", nullptr},
        {"one date leaves the typed term", Compounding::Days, "30", "1/365", true, "01-01-2009", "__-__-____", "30",
         nullptr},
        {"reversed open dates", Compounding::Days, "30", "1/365", true, "03-01-2009", "01-01-2009", "30",
         "The End date cannot be earlier than the Start date. Please try again."},
        {"factor without its slash second", Compounding::Days, "30", " 365", true, "__-__-____", "__-__-____", "30",
         "Please enter the valid Daily Rate factor."},
        {"a disabled factor is not read", Compounding::Days, "30", "365", false, "__-__-____", "__-__-____", "30",
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(Account::Regular, c.comp);
        fillValid("0");
        leaveTermWith("0");
        auto& u = ui();
        // The order matters: the boxes are opened by "0" first, and only then is the term
        // overwritten, which gives open date boxes beside a non-zero term.
        u.txtTerm->setText(c.term);
        u.tStartDate->setText(c.start);
        u.tEndDate->setText(c.end);
        u.txtDailyRateFactor->setText(c.factor);
        u.txtDailyRateFactor->setEnabled(c.factorEnabled);
        EXPECT_EQ(checkTermDates(), c.message == nullptr);
        EXPECT_EQ(shown(), c.message ? c.message : "");
        EXPECT_EQ(text(u.txtTerm), c.termAfter);
    }
    EXPECT_EQ(window().mDRFText, "365");
}

// With the term "0": the start date first, then the end date, and the boxes close with the term.
TEST_F(TermDates, CalendarPicksStartThenEndAndCountsTheDays) {
    const struct {
        bool countFeb29;
        const char* term;
    } cases[] = {{false, "59"}, {true, "60"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        open(Account::Regular, Compounding::Days);
        ModMain().AccountOptions.gCountFeb29 = c.countFeb29;
        leaveTermWith("0");
        ASSERT_TRUE(dateBoxesOpen());

        // The returned value is the date on which the picker opened. With no end date that is
        // today, also for the second pick, when a start date is already there.
        EXPECT_EQ(pickWithCalendar(0, mdy(1, 1, 2008)), todayDate());
        EXPECT_EQ(dateText(ui().tStartDate), "01-01-2008");
        EXPECT_EQ(focusName(), "tEndDate");
        // One date gives no count yet, so the term is still "0" and the focus waits on the end
        // date.
        EXPECT_EQ(text(ui().txtTerm), "0");

        EXPECT_EQ(pickWithCalendar(1, mdy(3, 1, 2008)), todayDate());
        EXPECT_EQ(text(ui().txtTerm), c.term);
        // Once the term is counted, the dates have done their work: the boxes are emptied, greyed
        // and disabled, and the focus goes on to cmdAcctInfo.
        EXPECT_TRUE(dateBoxesClosed());
        EXPECT_EQ(dateText(ui().tStartDate), "__-__-____");
        EXPECT_EQ(dateText(ui().tEndDate), "__-__-____");
        EXPECT_EQ(ui().tStartDate->palette().color(QPalette::Base), kGrey);
        EXPECT_EQ(ui().tEndDate->palette().color(QPalette::Base), kGrey);
        EXPECT_EQ(focusName(), "cmdAcctInfo");
        EXPECT_TRUE(recordedMessages().messages.empty());
    }
}

TEST_F(TermDates, CalendarOpensOnTheEndDateAndACancelChangesNoBox) {
    open(Account::Regular, Compounding::Days);
    leaveTermWith("0");
    ui().tStartDate->setText("01-01-2008");
    // A half-typed end date is no date, so the picker falls back to today. The cancelled pick
    // still moves the focus to the end date, the first box without a valid date.
    ui().tEndDate->setText("02-3_-____");
    EXPECT_EQ(pickWithCalendar(0, std::nullopt), todayDate());
    EXPECT_EQ(dateText(ui().tStartDate), "01-01-2008");
    EXPECT_EQ(focusName(), "tEndDate");

    // Now the end date is complete and the start is empty: the start date's own image opens the
    // picker on June 30, the end date.
    ui().tEndDate->setText("06-30-2008");
    ui().tStartDate->setText("__-__-____");
    recordedMessages().messages.clear();
    EXPECT_EQ(pickWithCalendar(0, std::nullopt), mdy(6, 30, 2008));
    EXPECT_EQ(dateText(ui().tStartDate), "__-__-____");
    EXPECT_EQ(dateText(ui().tEndDate), "06-30-2008");
    // The steps after the pick run all the same: a term of "0" wants its start date.
    EXPECT_EQ(shown(), "Starting Date is invalid, Please correct");
    EXPECT_EQ(focusName(), "tStartDate");
    EXPECT_TRUE(dateBoxesOpen());
}

// A refused pair stays in the open boxes for correction and the term keeps its "0". For reversed
// dates the focus goes to the start, and for 59 days, which hold no whole number of 7-day periods,
// to the end date.
TEST_F(TermDates, CalendarRefusesAPairThatGivesNoTerm) {
    const struct {
        const char* name;
        int16_t k;
        DayNumber start, end;
        const char* message;
        const char* focus;
    } cases[] = {
        {"reversed", 1, mdy(3, 1, 2008), mdy(1, 1, 2008),
         "The End date cannot be earlier than the Start date. Please try again.", "tStartDate"},
        {"no whole 7-day periods", 7, mdy(1, 1, 2009), mdy(3, 1, 2009), "Please enter a valid Compounding Period value",
         "tEndDate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(Account::Regular, Compounding::Days, Withdrawals::None, c.k);
        leaveTermWith("0");
        pickWithCalendar(0, c.start);
        // Drops whatever the first pick recorded, so that shown() sees only the second pick's
        // message.
        recordedMessages().messages.clear();
        pickWithCalendar(1, c.end);
        EXPECT_EQ(shown(), c.message);
        // Fatal on purpose: back() on an empty list would be undefined.
        ASSERT_FALSE(recordedMessages().messages.empty());
        EXPECT_EQ(recordedMessages().messages.back().title, "Key Entry Error");
        EXPECT_EQ(text(ui().txtTerm), "0");
        EXPECT_TRUE(dateBoxesOpen());
        EXPECT_EQ(dateText(ui().tStartDate), formatDate(c.start, "mm-dd-yyyy"));
        EXPECT_EQ(dateText(ui().tEndDate), formatDate(c.end, "mm-dd-yyyy"));
        EXPECT_EQ(focusName(), c.focus);
    }
}

// The same 63 days as in the typed test, 9 periods of 7, reached here through the calendar's own
// path.
TEST_F(TermDates, CalendarGivesSevenDayPeriodsForARegularAccount) {
    open(Account::Regular, Compounding::Days, Withdrawals::None, 7);
    leaveTermWith("0");
    pickWithCalendar(0, mdy(1, 1, 2009));
    pickWithCalendar(1, mdy(3, 5, 2009));
    EXPECT_EQ(text(ui().txtTerm), "9");
    EXPECT_TRUE(dateBoxesClosed());
}

TEST_F(TermDates, ClosedCalendarImageDoesNotOpenThePicker) {
    open(Account::Regular, Compounding::Days);
    ASSERT_TRUE(dateBoxesClosed());
    // kZeroDate stands for a picker that did not open, so the offered date must not reach the box.
    EXPECT_EQ(pickWithCalendar(0, mdy(1, 1, 2008)), kZeroDate);
    EXPECT_EQ(dateText(ui().tStartDate), "__-__-____");
    EXPECT_TRUE(recordedMessages().messages.empty());
}

// The date box that opens itself takes the dates typed next, from its first place, whether the
// term box was left with "0" or Next found the term "0".
TEST_F(TermDates, OpenedDateBoxesTakeTheDatesTypedNext) {
    const struct {
        const char* name;
        bool byNext;
    } cases[] = {{"term left with 0", false}, {"Next on the term 0", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open(Account::Regular, Compounding::Days);
        fillValid("0");
        if (c.byNext) {
            ui().cmdNext->setFocus();
            processEvents();
            // Alt+N presses Next from the keyboard, after the focus has been put on the button.
            pressKey(window().window(), Qt::Key_N, Qt::AltModifier);
        } else {
            leaveTermWith("0");
        }
        processEvents();
        ASSERT_TRUE(dateBoxesOpen());
        ASSERT_EQ(focusName(), "tStartDate");
        // Only digits are typed; the mask supplies the dashes. The full date appears only if
        // typing starts at the first place of the box.
        typeText(ui().tStartDate, "01022025");
        EXPECT_EQ(dateText(ui().tStartDate), "01-02-2025");
        pressTab(window().window());
        ASSERT_EQ(focusName(), "tEndDate");
        typeText(ui().tEndDate, "03032025");
        EXPECT_EQ(dateText(ui().tEndDate), "03-03-2025");
        EXPECT_TRUE(checkTermDates());
        // January 2 to March 3, 2025 is 31 days to February 2, 28 to March 2 and 1 more, 60 in
        // all.
        EXPECT_EQ(text(ui().txtTerm), "60");
    }
}
