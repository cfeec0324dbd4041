#include "shared/core/Calendar.h"

#include <cmath>

#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"

namespace {

int16_t currentYear() { return static_cast<int16_t>(yearOf(todayDate())); }

bool isUsableYear(int16_t year) { return year >= 100 && year <= 9999; }

// Day numbers outside 1 January 100 .. 31 December 9999 name no date.
DayNumber checkedDate(DayNumber date) {
    if (!isDateInRange(date)) raiseRuntimeError(ErrInvalidCall);
    return date;
}

}  // namespace

bool dhIsLeapYear() { return isLeapYearGregorian(currentYear()); }

bool dhIsLeapYear(int16_t& year) {
    if (!isUsableYear(year)) year = currentYear();
    return isLeapYearGregorian(year);
}

bool dhIsLeapYear(YearArgument& v) {
    int16_t year = 0;
    if (const auto* date = std::get_if<CalendarDate>(&v))
        year = static_cast<int16_t>(yearOf(checkedDate(date->day)));
    else if (const auto* whole = std::get_if<int16_t>(&v))
        year = *whole;
    const bool leap = dhIsLeapYear(year);
    // A 16-bit year that was tested as it is stays untouched; everything else becomes the year tested.
    if (!std::holds_alternative<int16_t>(v) || std::get<int16_t>(v) != year) v = year;
    return leap;
}

int32_t GetDateKey(const DayNumber& date) {
    const Ymd d = ymdOf(checkedDate(date));
    const long long key = static_cast<long long>(d.year) * 100000 + d.month * 1000 + dayOfYear(date);
    if (key < INT32_MIN || key > INT32_MAX) raiseRuntimeError(ErrOverflow);
    return static_cast<int32_t>(key);
}

int16_t CountLeapDays(const DayNumber& start, const DayNumber& end) {
    const int32_t keyStart = GetDateKey(start);
    const int32_t keyEnd = GetDateKey(end);
    int16_t count = 0;
    const int lastYear = yearOf(end);
    for (int y = yearOf(start); y <= lastYear; ++y) {
        int16_t year = static_cast<int16_t>(y);
        if (!dhIsLeapYear(year)) continue;
        const int32_t key = GetDateKey(dateFromYmd(year, 2, 29));
        if (keyStart <= key && key <= keyEnd) ++count;
    }
    return count;
}

double DaysInMonth(int16_t month, double& days) {
    const ModMainState& state = ModMain();
    const int year = state.EntryValues.gBeginYear;
    // The month is formed as a date in the begin year and read back, as date arithmetic does.
    const int walked = monthOf(addMonths(dateFromYmd(year, 1, 1), static_cast<long long>(month) - 1));
    int last = daysInCalendarMonth(year, walked);
    if (walked == 2 && !state.AccountOptions.gCountFeb29 && last == 29) last = 28;
    days = last;
    return days;
}

int16_t nextWalkMonth(int16_t m) { return m >= 12 ? int16_t{1} : static_cast<int16_t>(m + 1); }

double Count_Period_Days(int16_t month, double n, double k) {
    const double periods = n >= 1 ? std::floor(n) : 0;
    const double months = k >= 1 ? std::floor(k) : 0;
    MonthWalk walk(month);
    const double total = walk.walk(periods * months);
    ModMain().EntryValues.gWdTermDays = total;
    return total;
}

double MonthWalk::daysOf(int16_t month) {
    if (month < 1 || month > 12) {
        double days = 0;
        return DaysInMonth(month, days);
    }
    if (!measured_[month]) {
        DaysInMonth(month, days_[month]);
        measured_[month] = true;
    }
    return days_[month];
}

double MonthWalk::walk(double count) {
    double left = count >= 1 ? std::floor(count) : 0;
    double total = 0;
    // A start below 1 counts up to January; 13 and above wrap to January at once.
    while (left > 0 && (month_ < 1 || month_ > 12)) {
        total += daysOf(month_);
        month_ = nextWalkMonth(month_);
        left -= 1;
    }
    if (left >= 12) {
        double year = 0;
        int16_t m = month_;
        for (int i = 0; i < 12; ++i, m = nextWalkMonth(m)) year += daysOf(m);
        const double rest = std::fmod(left, 12.0);
        total += (left - rest) / 12 * year;
        left = rest;
    }
    // Whole days below 2^53 add up exactly, so the sum is the one a month-by-month walk gives.
    for (; left > 0; left -= 1) {
        total += daysOf(month_);
        month_ = nextWalkMonth(month_);
    }
    // A count beyond a double's reach has no day count.
    return checkedFinite(total);
}
