/*
 * Checks the date arithmetic that works on day numbers, from January 1, 100 to December 31, 9999.
 * Known dates fix the numbering, a walk over the whole range proves that dateFromYmd and ymdOf
 * undo each other, and further tests cover steps by days, months and years as well as reading and
 * writing text. Leaving the calendar raises ErrInvalidCall, while parseDateMmDdYyyy reports bad
 * text by returning false.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/core/Dates.h"
#include "shared/core/RuntimeError.h"
#include "tests/support/ErrorNumber.h"

namespace {


// One known date with its expected number, weekday and day of the year. The table holds days on
// both sides of 0 and both ends of the range.
struct DayCase {
    int year, month, day;
    DayNumber number;
    int weekday;  // 0 Sunday
    int dayOfYear;
};

// Day numbers count from 30 December 1899; 1900 is no leap year.
const DayCase kDays[] = {
    {1899, 12, 30, 0, 6, 364},      {1899, 12, 31, 1, 0, 365},      {1900, 1, 1, 2, 1, 1},
    {1900, 2, 28, 60, 3, 59},       {1900, 3, 1, 61, 4, 60},        {2000, 1, 1, 36526, 6, 1},
    {2000, 2, 29, 36585, 2, 60},    {2008, 1, 1, 39448, 2, 1},      {2008, 12, 31, 39813, 3, 366},
    {2009, 1, 1, 39814, 4, 1},      {2009, 12, 31, 40178, 4, 365},  {100, 1, 1, -657434, 5, 1},
    {9999, 12, 31, 2958465, 5, 365}, {1899, 12, 29, -1, 5, 363},
};

TEST(Dates, DayNumbersWeekdaysAndDaysOfYear) {
    for (const DayCase& c : kDays) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        const DayNumber n = dateFromYmd(c.year, c.month, c.day);
        EXPECT_EQ(n, c.number);
        const Ymd back = ymdOf(n);
        EXPECT_EQ(back.year, c.year);
        EXPECT_EQ(back.month, c.month);
        EXPECT_EQ(back.day, c.day);
        // Day 0 is a Saturday, so the weekday is (n + 6) modulo 7. Dates before 1899-12-30 need
        // care: for -657434 the C++ remainder is -2, which has to become 5, Friday.
        EXPECT_EQ(weekdaySundayZero(n), c.weekday);
        EXPECT_EQ(dayOfYear(n), c.dayOfYear);
    }
}

TEST(Dates, EveryDayOfTheRangeRoundTrips) {
    const DayNumber first = dateFromYmd(100, 1, 1);
    const DayNumber last = dateFromYmd(9999, 12, 31);
    Ymd previous = ymdOf(first);
    // Some 3.6 million days are walked. A day must follow the one before it in the calendar and
    // also turn back into its own number, so an error that both conversions share is still caught.
    // ASSERT stops at the first bad day instead of reporting the rest.
    for (DayNumber n = first + 1; n <= last; ++n) {
        const Ymd d = ymdOf(n);
        const bool nextDay = d.year == previous.year && d.month == previous.month && d.day == previous.day + 1;
        const bool nextMonth = d.day == 1 && previous.day == daysInCalendarMonth(previous.year, previous.month) &&
                               ((d.year == previous.year && d.month == previous.month + 1) ||
                                (d.year == previous.year + 1 && d.month == 1 && previous.month == 12));
        ASSERT_TRUE(nextDay || nextMonth) << n;
        ASSERT_EQ(dateFromYmd(d.year, d.month, d.day), n);
        previous = d;
    }
}

TEST(Dates, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(isLeapYearGregorian(2008));
    EXPECT_TRUE(isLeapYearGregorian(2000));
    EXPECT_FALSE(isLeapYearGregorian(1900));
    EXPECT_FALSE(isLeapYearGregorian(2009));
    EXPECT_EQ(daysInCalendarMonth(2008, 2), 29);
    EXPECT_EQ(daysInCalendarMonth(2009, 2), 28);
    EXPECT_EQ(daysInCalendarMonth(2009, 4), 30);
    EXPECT_EQ(daysInCalendarMonth(2009, 12), 31);
    // A month outside 1 to 12 is an error here and does not wrap as it does in DaysInMonth.
    EXPECT_EQ(errorNumberOf([] { daysInCalendarMonth(2009, 13); }), ErrInvalidCall);
}

TEST(Dates, DatesOutsideTheCalendarAreErrors) {
    // Impossible days are refused, not rolled over: 2009-02-29 does not become March 1. isValidYmd
    // and dateFromYmd have to agree on all of them.
    const int bad[][3] = {{99, 12, 31}, {10000, 1, 1}, {2009, 2, 29}, {2009, 13, 1}, {2009, 0, 1},
                          {2009, 4, 31}, {2009, 1, 0}};
    for (const auto& b : bad) {
        EXPECT_FALSE(isValidYmd(b[0], b[1], b[2])) << b[0] << "-" << b[1] << "-" << b[2];
        EXPECT_EQ(errorNumberOf([&] { dateFromYmd(b[0], b[1], b[2]); }), ErrInvalidCall);
    }
    const DayNumber last = dateFromYmd(9999, 12, 31);
    const DayNumber first = dateFromYmd(100, 1, 1);
    EXPECT_TRUE(isDateInRange(last));
    EXPECT_FALSE(isDateInRange(last + 1));
    EXPECT_FALSE(isDateInRange(first - 1));
    EXPECT_EQ(errorNumberOf([&] { addDays(last, 1); }), ErrInvalidCall);
    EXPECT_EQ(errorNumberOf([&] { addDays(first, -1); }), ErrInvalidCall);
    // The low 32 bits of 1LL << 62 are all zero, so a count cut to 32 bits would look like a step
    // of 0 and raise nothing.
    EXPECT_EQ(errorNumberOf([&] { addDays(first, 1LL << 62); }), ErrInvalidCall);
    EXPECT_EQ(errorNumberOf([&] { addMonths(last, 1); }), ErrInvalidCall);
    EXPECT_EQ(errorNumberOf([&] { addMonths(first, -1); }), ErrInvalidCall);
    EXPECT_EQ(errorNumberOf([&] { addMonths(first, 1LL << 62); }), ErrInvalidCall);
    // Twelve times this count does not fit in 64 bits, so turning years into months must not come
    // before a range check.
    EXPECT_EQ(errorNumberOf([&] { addYears(first, -(1LL << 62)); }), ErrInvalidCall);
    EXPECT_EQ(addDays(last, -1), last - 1);
}

TEST(AddMonths, KeepsTheDayOrTakesTheLastDayOfTheMonth) {
    // The day is kept where the target month has it and otherwise becomes that month's last:
    // January 31 plus 1 gives February 28 in 2009 and 29 in 2008. Negative counts cross years as
    // well: January 15, 2009 less 13 months is December 15, 2007.
    struct {
        int y, m, d;
        long long months;
        int ey, em, ed;
    } cases[] = {
        {2009, 1, 31, 1, 2009, 2, 28},   {2008, 1, 31, 1, 2008, 2, 29},  {2009, 3, 31, -1, 2009, 2, 28},
        {2009, 5, 31, 1, 2009, 6, 30},   {2009, 1, 15, 12, 2010, 1, 15}, {2009, 12, 31, 2, 2010, 2, 28},
        {2009, 1, 15, -13, 2007, 12, 15}, {2008, 2, 29, 12, 2009, 2, 28}, {2008, 2, 29, 48, 2012, 2, 29},
        {2009, 1, 31, 0, 2009, 1, 31},   {2009, 8, 31, 3, 2009, 11, 30}, {2009, 1, 1, -1, 2008, 12, 1},
    };
    for (const auto& c : cases) {
        const DayNumber got = addMonths(dateFromYmd(c.y, c.m, c.d), c.months);
        EXPECT_EQ(got, dateFromYmd(c.ey, c.em, c.ed)) << c.y << "-" << c.m << "-" << c.d << " + " << c.months;
    }
    EXPECT_EQ(addYears(dateFromYmd(2008, 2, 29), 1), dateFromYmd(2009, 2, 28));
    EXPECT_EQ(addDays(dateFromYmd(2008, 2, 28), 2), dateFromYmd(2008, 3, 1));
}

TEST(ParseDateMmDdYyyy, AcceptsOnlyARealDateInTheExactForm) {
    // The form is two digits, two digits, four digits with hyphens between and nothing around
    // them. "+1-01-2008" has the right length, but a number reader that takes signs would let it
    // through. "01-01-0099" is well formed and fails because the calendar starts in year 100.
    struct {
        const char* text;
        bool ok;
        int y, m, d;
    } cases[] = {
        {"01-01-2008", true, 2008, 1, 1},  {"02-29-2008", true, 2008, 2, 29}, {"12-31-9999", true, 9999, 12, 31},
        {"01-01-0100", true, 100, 1, 1},   {"13-01-2009", false, 0, 0, 0},    {"02-30-2009", false, 0, 0, 0},
        {"02-29-2009", false, 0, 0, 0},    {"00-10-2008", false, 0, 0, 0},    {"01-00-2008", false, 0, 0, 0},
        {"01-01-0099", false, 0, 0, 0},    {"__-__-____", false, 0, 0, 0},    {"01-01-20__", false, 0, 0, 0},
        {"1-1-2008", false, 0, 0, 0},      {"01/01/2008", false, 0, 0, 0},    {" 01-01-2008", false, 0, 0, 0},
        {"01-01-2008 ", false, 0, 0, 0},   {"", false, 0, 0, 0},              {"+1-01-2008", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // A value that no case expects, so a failed read that still wrote to the date would be
        // seen.
        DayNumber date = 12345;
        EXPECT_EQ(parseDateMmDdYyyy(c.text, date), c.ok) << '"' << c.text << '"';
        if (c.ok)
            EXPECT_EQ(date, dateFromYmd(c.y, c.m, c.d)) << c.text;
        else
            EXPECT_EQ(date, 12345) << "a failed read leaves the date alone: " << c.text;
    }
}

TEST(FormatDate, WritesThePatternsInEnglish) {
    // "dd" pads the day to two digits and "d" does not: January 5 is 05 in one and 5 in the other.
    // "mmm" is the short month name, "mmmm" the full one.
    struct {
        int y, m, d;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {2008, 1, 5, "mm-dd-yyyy", "01-05-2008"},  {2009, 12, 31, "mm-dd-yyyy", "12-31-2009"},
        {100, 1, 1, "mm-dd-yyyy", "01-01-0100"},   {2008, 1, 5, "mm/dd/yyyy", "01/05/2008"},
        {2008, 1, 5, "mmm d", "Jan 5"},            {2009, 9, 30, "mmm d", "Sep 30"},
        {2009, 5, 1, "mmm d", "May 1"},            {2009, 12, 25, "mmm d", "Dec 25"},
        {2009, 2, 1, "mmmm yyyy", "February 2009"}, {2009, 11, 3, "mmmm d, yyyy", "November 3, 2009"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatDate(dateFromYmd(c.y, c.m, c.d), c.pattern), c.expected);
    EXPECT_EQ(formatDate(kZeroDate, "mm-dd-yyyy"), "12-30-1899");
    // A pattern that is not supported raises an error and is not copied out as text.
    EXPECT_EQ(errorNumberOf([] { formatDate(kZeroDate, "dd.mm.yyyy"); }), ErrInvalidCall);
}

TEST(FormatDate, ReadsBackWhatItWrites) {
    // Steps of a week pass through all months of 2008, leap February included, and over two year
    // ends.
    for (DayNumber n = dateFromYmd(2007, 12, 1); n < dateFromYmd(2009, 3, 1); n += 7) {
        DayNumber back = 0;
        ASSERT_TRUE(parseDateMmDdYyyy(formatDate(n, "mm-dd-yyyy"), back));
        EXPECT_EQ(back, n);
    }
}

TEST(TodayDate, IsARealDateInRange) {
    const DayNumber today = todayDate();
    EXPECT_TRUE(isDateInRange(today));
    // The lower bound relies on the machine's clock; one set before 2020 fails here.
    EXPECT_GT(today, dateFromYmd(2020, 1, 1));
}

}  // namespace
