// Day counts from dates: a day box left with "0", the calendar images, the date check.
#include "shared/core/Dates.h"
#include "tests/statements/CalculatorFixture.h"
#include "tests/support/DatePicking.h"

namespace {

// Takes month first, so a date in a test reads in the same order as the text of a date box,
// "02-10-2012".
DayNumber mdy(int month, int day, int year) { return dateFromYmd(year, month, day); }

const char* const kDaysRange = "Number of valid days must be between 1 and 96, Please adjust";

// Adds helpers for the two date boxes and their calendar images to the calculator fixture. They
// hold no state of their own: everything they touch belongs to the calculator's controls or to
// ModMain, so restart() followed by open() is enough between the rows of a loop.
class CalculatorDates : public Calculator {
protected:
    // The ledger days left with "0" while the date boxes are closed opens them.
    static void openDates(QLineEdit* days) {
        // A failed ASSERT returns from this helper only, so the calling test still runs on with
        // closed dates; the first failure reported is the one to read.
        leaveWith(days, "0");
        ASSERT_TRUE(datesOpen());
    }
    // Not the opposite of datesClosed(): when only some of the four controls are enabled both
    // return false. Assert the state you expect rather than the negation of the other.
    static bool datesOpen() {
        auto& u = ui();
        return u.txtDateStart->isEnabled() && u.txtDateEnd->isEnabled() && u.ImgCalendar[0]->isEnabled() &&
               u.ImgCalendar[1]->isEnabled();
    }
    static bool datesClosed() {
        auto& u = ui();
        return !u.txtDateStart->isEnabled() && !u.txtDateEnd->isEnabled() && !u.ImgCalendar[0]->isEnabled() &&
               !u.ImgCalendar[1]->isEnabled();
    }
    static void setDates(const char* start, const char* end) {
        ui().txtDateStart->setText(start);
        ui().txtDateEnd->setText(end);
    }
    // The day box, already "0", entered and left again.
    static void leaveAgain(QLineEdit* days) {
        // The "0" is not retyped; entering and leaving the box is what triggers the count.
        // Messages are cleared after the entry has been processed, so onlyMessage() afterwards
        // reports just what the Tab out of the box raised.
        days->setFocus();
        processEvents();
        messages().clear();
        pressTab(days);
    }
    static bool checkDates() {
        messages().clear();
        // Starts as true because Check_Dates reports through this reference: a false result can
        // only come from the check itself.
        bool ok = true;
        calculator().Check_Dates(ok);
        return ok;
    }
    static void ledgerAdbYes() {
        // With this pair of options the collected day box takes the ledger's count and stays
        // disabled, which the tests below assert.
        setOptionValue(ui().optLColl_No, true);
        setOptionValue(ui().optLADBYes, true);
    }
    static StatementValuesRecord& values() { return ModMain().StatementValues; }
    // Returns the date the calendar was showing when it opened, not the one picked; std::nullopt
    // as the date cancels it. Index 0 is the start date's image, 1 the end date's.
    static DayNumber pick(int index, std::optional<DayNumber> date) {
        messages().clear();
        return pickWithCalendar(ui().ImgCalendar[static_cast<size_t>(index)], date);
    }
};

}  // namespace

TEST_F(CalculatorDates, ZeroOpensTheDatesAndZeroAgainCountsFromThem) {
    for (const bool ledgerAdb : {false, true}) {
        SCOPED_TRACE(ledgerAdb ? "Ledger ADB Yes" : "Ledger = Collected");
        restart();
        open(Account::Regular, Comp::Days);
        auto& u = ui();
        if (ledgerAdb) ledgerAdbYes();
        openDates(u.txtLedgerdays);
        EXPECT_EQ(focusName(), "txtDateStart");
        EXPECT_TRUE(white(u.txtDateStart));
        EXPECT_TRUE(white(u.txtDateEnd));
        EXPECT_EQ(text(u.txtDateStart), "__-__-____");

        setDates("02-10-2012", "03-12-2012");
        leaveAgain(u.txtLedgerdays);
        EXPECT_EQ(onlyMessage(), "");
        // From February 10 to March 12, 2012 is 31 days; February 29 is not counted by default,
        // which leaves 30.
        EXPECT_EQ(text(u.txtLedgerdays), "30");
        EXPECT_FALSE(u.txtDateStart->isEnabled());
        EXPECT_FALSE(u.txtDateEnd->isEnabled());
        // Counting by leaving the day box closes the dates but keeps their texts, whereas the
        // calendar and Check_Dates blank them.
        EXPECT_EQ(text(u.txtDateStart), "02-10-2012");
        EXPECT_EQ(text(u.txtDateEnd), "03-12-2012");
        EXPECT_EQ(values().gInterestByDayDays, 30);
        EXPECT_EQ(values().gPeriodStartDate, mdy(2, 10, 2012));
        EXPECT_EQ(values().gWorkDate, mdy(2, 10, 2012));
        EXPECT_EQ(text(u.txtColDays), ledgerAdb ? "30" : "");
        if (ledgerAdb) {
            EXPECT_FALSE(u.txtColDays->isEnabled());
        }
    }
}

// This path does not apply the 96-day limit: 97, a negative count and 0 are all written. The 1920
// to 2010 row spans over 33000 days, beyond the 32767 a signed 16-bit integer holds, and is the
// one count refused.
TEST_F(CalculatorDates, LeavingZeroChecksTheDatesAndWritesAnyCountThatFits) {
    const struct {
        const char* start;
        const char* end;
        const char* message;
        const char* focus;
        const char* days;  // the day box afterwards
    } cases[] = {
        {"13-01-2012", "03-12-2012", "Starting Date Date is invalid, Please correct", "txtDateStart", "0"},
        {"__-__-____", "03-12-2012", "Starting Date Date is invalid, Please correct", "txtDateStart", "0"},
        {"02-10-2012", "__-__-____", "Ending Date Date is invalid, Please correct", "txtDateEnd", "0"},
        {"02-10-2012", "02-30-2012", "Ending Date Date is invalid, Please correct", "txtDateEnd", "0"},
        {"01-01-2013", "04-08-2013", "", nullptr, "97"},
        {"04-30-2013", "04-01-2013", "", nullptr, "-29"},
        {"02-28-2015", "02-28-2015", "", nullptr, "0"},
        {"01-01-1920", "12-31-2010", kDaysRange, "txtDateStart", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.end);
        restart();
        open(Account::Regular, Comp::Days);
        auto& u = ui();
        openDates(u.txtLedgerdays);
        // Marker values that no row produces, set once the dates are open, so a refused row proves
        // that neither was overwritten. The count needs this because the box shows "0" both for a
        // refusal and for two equal dates.
        values().gPeriodStartDate = mdy(6, 1, 2011);
        values().gInterestByDayDays = 12;
        setDates(c.start, c.end);
        leaveAgain(u.txtLedgerdays);
        EXPECT_EQ(onlyMessage(), c.message);
        if (c.focus) {
            EXPECT_EQ(focusName(), c.focus);
        }
        EXPECT_EQ(text(u.txtLedgerdays), c.days);
        const bool written = *c.message == '\0';
        EXPECT_EQ(u.txtDateStart->isEnabled(), !written);
        EXPECT_EQ(text(u.txtDateStart), c.start);
        // std::stoi stops at the dash, so the month is read from the start of the text, the day
        // from position 3 and the year from position 6. Blank dates would make it throw, but they
        // occur only in refused rows, where this branch is not evaluated.
        EXPECT_EQ(values().gPeriodStartDate, written ? dateFromYmd(std::stoi(std::string(c.start).substr(6)),
                                                                   std::stoi(c.start), std::stoi(std::string(c.start).substr(3)))
                                                     : mdy(6, 1, 2011));
        EXPECT_EQ(values().gInterestByDayDays, written ? std::stoi(c.days) : 12);
    }
}

TEST_F(CalculatorDates, TypedCountsUpTo96Pass) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    // Only a single "0" opens the dates; "00" leaves them closed like an empty or negative entry.
    // The refused "97" comes last because it keeps the focus in the box.
    for (const char* typed : {"96", "", "-5", "00", "97"}) {
        SCOPED_TRACE(typed);
        messages().clear();
        leaveWith(u.txtLedgerdays, typed);
        const bool refused = std::string(typed) == "97";
        EXPECT_EQ(onlyMessage(), refused ? "Number of days may not exceed 96, Please adjust" : "");
        if (refused) {
            EXPECT_EQ(focusName(), "txtLedgerdays");
        }
        EXPECT_TRUE(datesClosed());
    }
}

TEST_F(CalculatorDates, TheCalendarPicksStartThenEndAndCountsTheZeroBoxes) {
    for (const bool countFeb29 : {false, true}) {
        SCOPED_TRACE(countFeb29 ? "February 29 counted" : "not counted");
        restart();
        open(Account::Regular, Comp::Days, false, false, countFeb29);
        auto& u = ui();
        openDates(u.txtLedgerdays);
        EXPECT_EQ(pick(0, mdy(12, 15, 2011)), todayDate());
        EXPECT_EQ(focusName(), "txtDateEnd");
        EXPECT_TRUE(datesOpen());
        EXPECT_EQ(text(u.txtDateStart), "12-15-2011");
        EXPECT_EQ(text(u.txtLedgerdays), "0");
        EXPECT_TRUE(messages().empty());

        // The calendar opens on today again although a start date is now set, because the end box
        // is still blank. December 15 to March 15 is 16 + 31 + 29 + 15 = 91 days, or 90 without
        // February 29.
        EXPECT_EQ(pick(1, mdy(3, 15, 2012)), todayDate());
        EXPECT_EQ(text(u.txtLedgerdays), countFeb29 ? "91" : "90");
        EXPECT_EQ(focusName(), "txtADBLedgerBalance");
        EXPECT_TRUE(datesClosed());
        EXPECT_EQ(text(u.txtDateStart), "__-__-____");
        EXPECT_EQ(text(u.txtDateEnd), "__-__-____");
        EXPECT_TRUE(grey(u.txtDateStart));
        EXPECT_EQ(values().gPeriodStartDate, mdy(12, 15, 2011));
        EXPECT_FALSE(calculator().mCalendarBusy);
    }
}

TEST_F(CalculatorDates, TheCalendarStartsOnTheEndDateAndRefusesWhatItCannotCount) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    openDates(u.txtLedgerdays);
    u.txtDateEnd->setText("06-30-2013");
    // The filled end box decides where the calendar opens, even for the start date. January 1 to
    // June 30, 2013 is 180 days, and unlike leaving the day box, a pick does enforce the limit of
    // 96.
    EXPECT_EQ(pick(0, mdy(1, 1, 2013)), mdy(6, 30, 2013));
    EXPECT_EQ(onlyMessage(), kDaysRange);
    EXPECT_EQ(text(u.txtLedgerdays), "0");
    EXPECT_TRUE(datesOpen());

    // Cancelled with no start date: the checks run all the same.
    u.txtDateStart->setText("__-__-____");
    EXPECT_EQ(pick(1, std::nullopt), mdy(6, 30, 2013));
    EXPECT_EQ(onlyMessage(), "Starting Date is invalid, Please correct");
    EXPECT_EQ(focusName(), "txtDateStart");
    EXPECT_TRUE(datesOpen());
}

TEST_F(CalculatorDates, CheckDatesCountsTheZeroBoxesBeforeACalculation) {
    for (const bool countFeb29 : {false, true}) {
        SCOPED_TRACE(countFeb29 ? "February 29 counted" : "not counted");
        restart();
        open(Account::Regular, Comp::Days, false, false, countFeb29);
        auto& u = ui();
        ledgerAdbYes();
        openDates(u.txtLedgerdays);
        setDates("01-15-2016", "03-01-2016");
        EXPECT_TRUE(checkDates());
        // January 15 to March 1, 2016 is 16 + 29 + 1 = 46 days, one fewer when February 29 is not
        // counted.
        EXPECT_EQ(text(u.txtLedgerdays), countFeb29 ? "46" : "45");
        EXPECT_EQ(text(u.txtColDays), countFeb29 ? "46" : "45");
        EXPECT_FALSE(u.txtColDays->isEnabled());
        EXPECT_TRUE(datesClosed());
        EXPECT_EQ(text(u.txtDateStart), "__-__-____");
        EXPECT_EQ(values().gPeriodStartDate, mdy(1, 15, 2016));
    }
}

TEST_F(CalculatorDates, CheckDatesStopsForAMissingStartOrABadCount) {
    open(Account::Regular, Comp::Days);
    auto& u = ui();
    openDates(u.txtLedgerdays);
    setDates("__-__-____", "03-01-2016");
    EXPECT_FALSE(checkDates());
    EXPECT_EQ(onlyMessage(), "Invalid Start Date, Please correct");
    EXPECT_EQ(focusName(), "txtDateStart");

    // This is 97 days, one past the limit, and the same pair of dates that leaving the day box
    // accepts.
    setDates("01-01-2013", "04-08-2013");
    EXPECT_FALSE(checkDates());
    EXPECT_EQ(onlyMessage(), kDaysRange);
    EXPECT_EQ(focusName(), "txtDateStart");
    EXPECT_EQ(values().gPeriodStartDate, mdy(1, 1, 2013));  // stored before the range test
    EXPECT_EQ(text(u.txtLedgerdays), "0");

    // No end date: nothing is refused, the dates open again for it.
    u.txtDateStart->setEnabled(false);
    // Both boxes are disabled by hand so that finding them open below shows Check_Dates enabled
    // them. It returns true here although the day box still holds "0", so true does not mean that
    // a count was made.
    u.txtDateEnd->setEnabled(false);
    setDates("01-01-2013", "__-__-____");
    EXPECT_TRUE(checkDates());
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(datesOpen());
    EXPECT_EQ(focusName(), "txtDateEnd");
    EXPECT_EQ(text(u.txtLedgerdays), "0");
}
