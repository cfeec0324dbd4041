/*
 * Checks the calendar functions that work on day numbers and on the program's shared settings.
 * CountLeapDays, GetDateKey and dhIsLeapYear depend on their arguments, and dhIsLeapYear also on
 * today's date when its argument is unusable. DaysInMonth and Count_Period_Days read gBeginYear
 * and gCountFeb29 from ModMain(), so a test has to set the values it relies on before the call.
 * Count_Period_Days also leaves its result in gWdTermDays.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "shared/core/Calendar.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "tests/support/ErrorNumber.h"

namespace {

// Takes month, day, year, the reverse of the order dateFromYmd wants for its year.
DayNumber mdy(int m, int d, int y) { return dateFromYmd(y, m, d); }

TEST(CountLeapDays, CountsFebruary29thsBothEndsIncluded) {
    // From 1600 to 2000 there are 101 years divisible by 4; 1700, 1800 and 1900 drop out, which
    // leaves 98. A range whose end lies before its start counts 0, even when both ends are a
    // February 29.
    struct {
        DayNumber start;
        DayNumber end;
        int16_t count;
    } cases[] = {
        {mdy(2, 29, 2008), mdy(2, 29, 2008), 1},  {mdy(3, 1, 2008), mdy(2, 28, 2012), 0},
        {mdy(1, 1, 1999), mdy(12, 31, 2000), 1},  {mdy(6, 15, 2007), mdy(6, 15, 2012), 2},
        {mdy(1, 1, 2100), mdy(12, 31, 2100), 0},  {mdy(2, 28, 2008), mdy(2, 29, 2008), 1},
        {mdy(2, 29, 2008), mdy(3, 1, 2008), 1},   {mdy(1, 1, 1600), mdy(12, 31, 2000), 98},
        {mdy(2, 29, 2012), mdy(2, 29, 2008), 0},  {mdy(3, 1, 2008), mdy(2, 1, 2008), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountLeapDays(c.start, c.end), c.count) << formatDate(c.start, "mm-dd-yyyy") << " to "
                                                          << formatDate(c.end, "mm-dd-yyyy");
    }
}

TEST(GetDateKey, KeysOrderAsTheirDates) {
    // The key is year, two digits of month and three of the day in the year: March 1, 2008 is day
    // 31 + 29 + 1 = 61, so 200803061.
    EXPECT_EQ(GetDateKey(mdy(3, 1, 2008)), 2008 * 100000 + 3 * 1000 + 61);
    EXPECT_LT(GetDateKey(mdy(2, 28, 2008)), GetDateKey(mdy(2, 29, 2008)));
    EXPECT_LT(GetDateKey(mdy(2, 29, 2008)), GetDateKey(mdy(3, 1, 2008)));
    EXPECT_EQ(GetDateKey(mdy(12, 31, 2008)) % 1000, 366);
    EXPECT_EQ(GetDateKey(mdy(12, 31, 2009)) % 1000, 365);
    // The range crosses two year ends and a February 29, the places where the day of the year
    // restarts or shifts.
    for (DayNumber d = mdy(12, 1, 2007); d < mdy(3, 31, 2009); ++d) ASSERT_LT(GetDateKey(d), GetDateKey(d + 1));
    EXPECT_EQ(GetDateKey(mdy(12, 31, 9999)), 999912365);
}

TEST(GetDateKey, DayNumberOutsideTheCalendarRaises) {
    try {
        GetDateKey(mdy(12, 31, 9999) + 1);
        FAIL() << "no run-time error";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.number(), ErrInvalidCall);
    }
}

TEST(DhIsLeapYear, GregorianRuleForYearsInRange) {
    struct {
        int16_t year;
        bool leap;
    } cases[] = {{2000, true}, {2008, true}, {1900, false}, {2100, false}, {2007, false}, {100, false}, {9996, true}};
    for (const auto& c : cases) {
        // The year goes in by reference and may be overwritten, so a copy is passed. A year from
        // 100 to 9999 comes back unchanged.
        int16_t year = c.year;
        EXPECT_EQ(dhIsLeapYear(year), c.leap) << c.year;
        EXPECT_EQ(year, c.year);
        YearArgument v = c.year;
        EXPECT_EQ(dhIsLeapYear(v), c.leap) << c.year;
        EXPECT_EQ(std::get<int16_t>(v), c.year);
    }
}

TEST(DhIsLeapYear, DateTestsItsYearAndBecomesTheYear) {
    // The call swaps the date in the variant for its 16-bit year, so the caller no longer has the
    // date afterwards.
    YearArgument v = CalendarDate{mdy(7, 4, 2012)};
    EXPECT_TRUE(dhIsLeapYear(v));
    ASSERT_TRUE(std::holds_alternative<int16_t>(v));
    EXPECT_EQ(std::get<int16_t>(v), 2012);

    v = CalendarDate{mdy(7, 4, 2100)};
    EXPECT_FALSE(dhIsLeapYear(v));
    EXPECT_EQ(std::get<int16_t>(v), 2100);
}

TEST(DhIsLeapYear, AnythingElseTestsTheCurrentYearAndBecomesIt) {
    const int16_t current = static_cast<int16_t>(yearOf(todayDate()));
    const bool currentLeap = isLeapYearGregorian(current);
    EXPECT_EQ(dhIsLeapYear(), currentLeap);

    // 50 lies below the first year, 100, so it is replaced by the current year in the caller's own
    // variable.
    int16_t fifty = 50;
    EXPECT_EQ(dhIsLeapYear(fifty), currentLeap);
    EXPECT_EQ(fifty, current);

    // 2008 is a leap year: only as a 16-bit year is it tested itself.
    YearArgument values[] = {YearArgument{int16_t{50}},  YearArgument{int16_t{10000}}, YearArgument{int32_t{2008}},
                             YearArgument{2008.0},       YearArgument{std::string("2008")},
                             YearArgument{std::monostate{}}};
    for (YearArgument& v : values) {
        EXPECT_EQ(dhIsLeapYear(v), currentLeap) << v.index();
        ASSERT_TRUE(std::holds_alternative<int16_t>(v)) << v.index();
        EXPECT_EQ(std::get<int16_t>(v), current);
    }
}

struct MonthCase {
    int16_t year;
    bool feb29;
    int16_t month;
    double days;
};

TEST(DaysInMonth, MeasuresTheMonthInTheBeginYear) {
    // With the setting off, February has 28 days even in a leap year; with it on, 29 only if the
    // begin year is one. Months outside 1 to 12 wrap: 14 is February, 0 the December before.
    const MonthCase cases[] = {
        {2008, false, 2, 28}, {2008, true, 2, 29}, {2007, true, 2, 28}, {2100, true, 2, 28}, {2000, true, 2, 29},
        {2008, false, 1, 31}, {2008, false, 4, 30}, {2008, false, 12, 31}, {2008, true, 14, 29}, {2008, true, 0, 31},
    };
    for (const auto& c : cases) {
        ModMain().EntryValues.gBeginYear = c.year;
        ModMain().AccountOptions.gCountFeb29 = c.feb29;
        // The length comes back twice, as the return value and through this argument.
        double days = 0;
        EXPECT_EQ(DaysInMonth(c.month, days), c.days) << c.year << "/" << c.month;
        EXPECT_EQ(days, c.days);
    }
}

TEST(DaysInMonth, BeginYearOutsideTheCalendarRaises) {
    ModMain().EntryValues.gBeginYear = 0;
    double days = 0;
    EXPECT_THROW(DaysInMonth(1, days), RuntimeError);
}

TEST(CountPeriodDays, SumsPeriodsOfMonthsWrappingInTheBeginYear) {
    // n periods of k months are walked from the start month, both cut to whole numbers. For 2 x 3
    // from November 2007: 30 + 31 + 31 + 28 + 31 + 30 = 181. A count below 1 gives no days.
    struct {
        int16_t year;
        bool feb29;
        int16_t month;
        double n;
        double k;
        double days;
    } cases[] = {
        {2007, false, 11, 2, 3, 181},   // November to April, all measured in 2007
        {2008, true, 11, 1, 4, 121},    // the February walked is 29 days though it falls in 2009
        {2008, false, 11, 1, 4, 120},
        {2007, false, 1, 4, 3, 365},
        {2007, false, 1, 1.9, 3, 90},   // counters run while <= n
        {2007, false, 1, 2, 2.5, 59 + 61},
        {2007, false, 1, 0, 3, 0},
        {2007, false, 1, 2, 0.5, 0},
        {2007, false, 1, -1, 3, 0},
    };
    for (const auto& c : cases) {
        ModMain().EntryValues.gBeginYear = c.year;
        ModMain().AccountOptions.gCountFeb29 = c.feb29;
        // -1 is no possible sum, so even a result of 0 shows that the field was written.
        ModMain().EntryValues.gWdTermDays = -1;
        EXPECT_EQ(Count_Period_Days(c.month, c.n, c.k), c.days) << c.month << " " << c.n << "x" << c.k;
        EXPECT_EQ(ModMain().EntryValues.gWdTermDays, c.days);
    }
}

// The steady clock does not jump when the system time is set, so a clock change cannot fail the
// time limits.
double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The largest counts the withdrawal boxes take, 9999 periods of 9999 months: answered at once.
TEST(CountPeriodDays, LargestWithdrawalCountsAnswerAtOnce) {
    // 9999 x 9999 = 99980001 months, which is 8331666 x 12 + 9. In 2025 the 9 left over are
    // January to September, 273 days. The sums exceed 3 billion, too much for a signed 32-bit
    // integer but exact in a double.
    struct {
        int16_t year;
        bool feb29;
        int16_t month;
        double days;  // 8331666 whole begin years and 9 months more
    } cases[] = {
        {2025, false, 1, 8331666.0 * 365 + 273},
        {2008, true, 11, 8331666.0 * 366 + 274},  // November to July, February of 29 days
        {2007, false, 13, 31 + 8331666.0 * 365 + 243},  // 13 is January, then January again
        {2008, false, -2, 92 + 8331666.0 * 365 + 181},  // October to December, then from January
    };
    for (const auto& c : cases) {
        ModMain().EntryValues.gBeginYear = c.year;
        ModMain().AccountOptions.gCountFeb29 = c.feb29;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(Count_Period_Days(c.month, 9999, 9999), c.days) << c.year << "/" << c.month;
        // The limit is part of what is asked: stepping through nearly 100 million months could
        // give the same sum, but slowly.
        EXPECT_LT(secondsSince(start), 1.0) << c.year << "/" << c.month;
        EXPECT_EQ(ModMain().EntryValues.gWdTermDays, c.days);
    }
}

// Whatever the start month and count, the sum is the one a walk of DaysInMonth month by month gives.
TEST(CountPeriodDays, SumIsTheMonthByMonthWalk) {
    ModMain().EntryValues.gBeginYear = 2008;
    for (const bool feb29 : {false, true}) {
        ModMain().AccountOptions.gCountFeb29 = feb29;
        // The range reaches beyond 1 to 12 on both sides, because an odd start month is walked
        // once before the walk goes on through ordinary months.
        for (int16_t month = -2; month <= 14; ++month) {
            for (const double n : {1.0, 2.0, 5.0, 13.0, 25.5}) {
                for (const double k : {1.0, 5.0, 11.0, 12.0, 13.0}) {
                    double walked = 0;
                    double days = 0;
                    int16_t m = month;
                    // The casts cut 25.5 to 25, matching counters that run while they are <= n.
                    for (int i = 0; i < static_cast<int>(n) * static_cast<int>(k); ++i) {
                        walked += DaysInMonth(m, days);
                        m = nextWalkMonth(m);
                    }
                    ASSERT_EQ(Count_Period_Days(month, n, k), walked) << feb29 << " " << month << " " << n << "x" << k;
                }
            }
        }
    }
}

// Every February 29 from the first to the last day the calendar holds.
TEST(CountLeapDays, WholeCalendarAnswersAtOnce) {
    const auto start = std::chrono::steady_clock::now();
    // 2475 years from 100 to 9999 divide by 4; less 99 century years, plus the 24 that divide by
    // 400, makes 2400.
    EXPECT_EQ(CountLeapDays(mdy(1, 1, 100), mdy(12, 31, 9999)), 2400);
    EXPECT_LT(secondsSince(start), 1.0);
}

}  // namespace

namespace {

// A count of months beyond a double's reach has no days to write: overflow, gWdTermDays untouched.
TEST(CountPeriodDays, CountsBeyondADoubleRaiseOverflowAndWriteNothing) {
    ModMain().EntryValues.gBeginYear = 2007;
    const double huge = std::numeric_limits<double>::max();
    // 1e200 x 1e200 exceeds the largest double, about 1.8e308. In the last case the month count
    // itself still fits, but the days, some 30 times as many, do not.
    struct {
        double n;
        double k;
    } cases[] = {{1e200, 1e200}, {huge, 2}, {std::numeric_limits<double>::infinity(), 1}, {huge, 1}};
    for (const auto& c : cases) {
        ModMain().EntryValues.gWdTermDays = -1;
        EXPECT_EQ(errorNumberOf([&] { Count_Period_Days(1, c.n, c.k); }), ErrOverflow) << c.n << "x" << c.k;
        EXPECT_EQ(ModMain().EntryValues.gWdTermDays, -1) << c.n << "x" << c.k;
    }
}

}  // namespace
