#pragma once
// Calendar dates as day numbers: 0 is 30 December 1899, the "not set" date.
// Valid dates run from 1 January 100 to 31 December 9999; stepping outside raises error 5.
#include <cstdint>
#include <string>
#include <string_view>

using DayNumber = int32_t;
constexpr DayNumber kZeroDate = 0;

struct Ymd {
    int year;
    int month;
    int day;
};

bool isValidYmd(int year, int month, int day);
bool isLeapYearGregorian(int year);
int daysInCalendarMonth(int year, int month);

// Exact date; error 5 when the parts do not name a real date in range.
DayNumber dateFromYmd(int year, int month, int day);
Ymd ymdOf(DayNumber date);
int yearOf(DayNumber date);
int monthOf(DayNumber date);
int dayOf(DayNumber date);
int weekdaySundayZero(DayNumber date);  // 0 Sunday .. 6 Saturday
int dayOfYear(DayNumber date);          // 1 .. 366

bool isDateInRange(DayNumber date);
DayNumber addDays(DayNumber date, long long days);
// Calendar months: keeps the day where the target month has it, else its last day.
DayNumber addMonths(DayNumber date, long long months);
DayNumber addYears(DayNumber date, long long years);

DayNumber todayDate();

// Strict "mm-dd-yyyy": two digits, "-", two digits, "-", four digits, a real date.
bool parseDateMmDdYyyy(std::string_view text, DayNumber& date);

// Patterns: "mm-dd-yyyy", "mm/dd/yyyy", "mmm d", "mmmm yyyy", "mmmm d, yyyy".
// Month names are English, whatever the locale.
std::string formatDate(DayNumber date, std::string_view pattern);
