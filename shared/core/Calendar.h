#pragma once
// Calendar helpers of the interest formulas and the day counts of both wings.
#include <cstdint>
#include <string>
#include <variant>

#include "shared/core/Dates.h"

// A date held by a loosely typed argument (as opposed to a plain day count).
struct CalendarDate {
    DayNumber day = kZeroDate;
};

// The argument of dhIsLeapYear when its type is only known at run time: empty, a date,
// a 16-bit year, or some other value (32-bit integer, double, text).
using YearArgument = std::variant<std::monostate, CalendarDate, int16_t, int32_t, double, std::string>;

// Whether a year is a leap year (Gregorian rule).
// No argument: the current year.
bool dhIsLeapYear();
// A year from 100 to 9999 is tested and kept; any other is replaced by the current year, which is tested.
bool dhIsLeapYear(int16_t& year);
// A date: its year is tested and the argument becomes that year (int16_t).
// A 16-bit year: as above. Anything else: replaced by the current year (int16_t), which is tested.
bool dhIsLeapYear(YearArgument& v);

// year * 100000 + month * 1000 + day of the year; keys compare as their dates do.
int32_t GetDateKey(const DayNumber& date);

// February 29ths from start to end, both included; 0 when start lies after end.
int16_t CountLeapDays(const DayNumber& start, const DayNumber& end);

// Days of a month measured in gBeginYear (whatever year the month falls in on a walk);
// February has 28 days unless gCountFeb29 is set and gBeginYear is a leap year.
// A month outside 1..12 is taken as the date arithmetic does (13 is January, 0 December).
// Writes the result into days and returns it. Error 5 when gBeginYear is not a valid year.
double DaysInMonth(int16_t month, double& days);

// gWdTermDays := days of n periods of k consecutive months each, from month on, wrapping
// from December to January (every month measured in gBeginYear). Counters run 1, 2, ...
// while <= n (respectively k), so fractional counts are cut and counts below 1 give 0.
// Returns gWdTermDays. Error 6, nothing written, when the days are beyond a double.
double Count_Period_Days(int16_t month, double n, double k);

// The month after m on a month walk: 12 (or anything above) wraps to 1.
int16_t nextWalkMonth(int16_t m);

// A walk over consecutive months from a start month, each month measured in gBeginYear by
// DaysInMonth. Once inside 1..12 the walk repeats every 12 months, so its length costs nothing:
// a count of months of any size is summed at once, and each month is measured once.
class MonthWalk {
public:
    explicit MonthWalk(int16_t startMonth) : month_(startMonth) {}

    // Days of the next count months (a counter runs 1, 2, ... while <= count: fractions are cut,
    // counts below 1 walk nothing); the walk moves past them. Error 6 when the days are beyond a double.
    double walk(double count);
    // The month the walk stands on.
    int16_t month() const { return month_; }

private:
    double daysOf(int16_t month);

    int16_t month_;
    double days_[13] = {};
    bool measured_[13] = {};
};
