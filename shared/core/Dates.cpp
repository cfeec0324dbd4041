/*
 * Converts between day numbers and year, month and day, and builds date steps, weekdays, parsing
 * and formatting on that. Two helpers do the arithmetic with days counted from 1970-01-01, and
 * kEpochOffset shifts their results to the day numbers used outside. dateFromYmd and the add
 * functions raise an error rather than return a date outside the calendar, while ymdOf and the
 * functions that read a part through it accept any day number.
 */
#include "shared/core/Dates.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "shared/core/RuntimeError.h"

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    // An era is 400 years, or 146097 days; the correction for negative years makes the division
    // round down.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The fraction gives the days before a month, counted from March: for 1 April it is (153 * 1 +
    // 2) / 5 = 31, so doy is 31.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;
}

Ymd civilFromDays(long long z) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365. Day 1460, the leap day that ends the fourth
    // year, gives (1460 - 1) / 365 = 3, where a plain division would already give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long y = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Reverses the month fraction: doy 31 gives 157 / 153 = 1, which is April, and the next line
    // gives day 1.
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return Ymd{static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

// The two limits below are computed from this offset, so it must be defined before them.
const long long kEpochOffset = daysFromCivil(1899, 12, 30);
const long long kMinDay = daysFromCivil(100, 1, 1) - kEpochOffset;
const long long kMaxDay = daysFromCivil(9999, 12, 31) - kEpochOffset;

const std::array<const char*, 12> kMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

DayNumber checkedDay(long long day) {
    if (day < kMinDay || day > kMaxDay) raiseRuntimeError(ErrInvalidCall);
    return static_cast<DayNumber>(day);
}

}  // namespace

bool isLeapYearGregorian(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInCalendarMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) raiseRuntimeError(ErrInvalidCall);
    return month == 2 && isLeapYearGregorian(year) ? 29 : kDays[month - 1];
}

bool isValidYmd(int year, int month, int day) {
    // The month is tested before daysInCalendarMonth is called, which raises an error for a month
    // outside 1..12 instead of giving false.
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= daysInCalendarMonth(year, month);
}

DayNumber dateFromYmd(int year, int month, int day) {
    if (!isValidYmd(year, month, day)) raiseRuntimeError(ErrInvalidCall);
    return static_cast<DayNumber>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) -
                                  kEpochOffset);
}

Ymd ymdOf(DayNumber date) { return civilFromDays(static_cast<long long>(date) + kEpochOffset); }
int yearOf(DayNumber date) { return ymdOf(date).year; }
int monthOf(DayNumber date) { return ymdOf(date).month; }
int dayOf(DayNumber date) { return ymdOf(date).day; }

int weekdaySundayZero(DayNumber date) {
    // 30 December 1899 was a Saturday.
    const long long w = (static_cast<long long>(date) + 6) % 7;
    // The remainder takes the sign of the dividend: day -7 gives -1, which becomes 6, a Saturday
    // like day 0.
    return static_cast<int>(w < 0 ? w + 7 : w);
}

int dayOfYear(DayNumber date) { return static_cast<int>(date - dateFromYmd(yearOf(date), 1, 1)) + 1; }

bool isDateInRange(DayNumber date) { return date >= kMinDay && date <= kMaxDay; }

// Steps beyond these cannot land in the calendar; checking first keeps the sums from overflowing.
constexpr long long kMaxDayStep = 4000000;
constexpr long long kMaxMonthStep = 130000;

DayNumber addDays(DayNumber date, long long days) {
    if (days > kMaxDayStep || days < -kMaxDayStep) raiseRuntimeError(ErrInvalidCall);
    return checkedDay(static_cast<long long>(date) + days);
}

DayNumber addMonths(DayNumber date, long long months) {
    if (months > kMaxMonthStep || months < -kMaxMonthStep) raiseRuntimeError(ErrInvalidCall);
    const Ymd d = ymdOf(date);
    // Months counted from year 0. For 31 January 2023 plus 1 this is 24277, which gives year 2023
    // and month 2; the day is then cut to 28.
    const long long index = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
    // Rounds down for a negative index too, so that the month stays in 1..12 and the year test can
    // refuse the result.
    const long long year = index >= 0 ? index / 12 : (index - 11) / 12;
    const int month = static_cast<int>(index - year * 12) + 1;
    if (year < 100 || year > 9999) raiseRuntimeError(ErrInvalidCall);
    const int last = daysInCalendarMonth(static_cast<int>(year), month);
    return dateFromYmd(static_cast<int>(year), month, d.day < last ? d.day : last);
}

DayNumber addYears(DayNumber date, long long years) {
    // Bounding the years first keeps the multiplication by 12 from overflowing.
    if (years > kMaxMonthStep / 12 || years < -kMaxMonthStep / 12) raiseRuntimeError(ErrInvalidCall);
    return addMonths(date, years * 12);
}

DayNumber todayDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The date is the local one; tm counts years from 1900 and months from 0.
    return dateFromYmd(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

bool parseDateMmDdYyyy(std::string_view text, DayNumber& date) {
    if (text.size() != 10 || text[2] != '-' || text[5] != '-') return false;
    // Takes digits only, so a sign or a space inside a field fails the parse.
    auto digits = [&](size_t from, size_t count, int& out) {
        out = 0;
        for (size_t i = from; i < from + count; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int m = 0, d = 0, y = 0;
    if (!digits(0, 2, m) || !digits(3, 2, d) || !digits(6, 4, y)) return false;
    // date is written only after this test, so a failed parse leaves the caller's value alone.
    if (!isValidYmd(y, m, d)) return false;
    date = dateFromYmd(y, m, d);
    return true;
}

std::string formatDate(DayNumber date, std::string_view pattern) {
    const Ymd d = ymdOf(date);
    char buf[64];
    const std::string month = kMonthNames[static_cast<size_t>(d.month - 1)];
    if (pattern == "mm-dd-yyyy") {
        std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month, d.day, d.year);
    } else if (pattern == "mm/dd/yyyy") {
        std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.month, d.day, d.year);
    } else if (pattern == "mmm d") {
        std::snprintf(buf, sizeof buf, "%s %d", month.substr(0, 3).c_str(), d.day);
    } else if (pattern == "mmmm yyyy") {
        std::snprintf(buf, sizeof buf, "%s %04d", month.c_str(), d.year);
    } else if (pattern == "mmmm d, yyyy") {
        std::snprintf(buf, sizeof buf, "%s %d, %04d", month.c_str(), d.day, d.year);
    } else {
        // Raising here keeps buf from being returned unfilled for an unknown pattern.
        raiseRuntimeError(ErrInvalidCall);
    }
    return buf;
}
