// Dates and the calendar: the strict mm-dd-yyyy reading, date steps, GetDateKey, leap days and the
// day counts of both wings. Outside the calendar the only error is 5 (6 where an integer is full).
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>

#include "shared/core/Calendar.h"
#include "shared/core/Dates.h"
#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "statements/core/PeriodDays.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Both ends belong to the calendar; the checks below use them as inclusive limits.
const DayNumber kFirst = dateFromYmd(100, 1, 1);
const DayNumber kLast = dateFromYmd(9999, 12, 31);

void expectError(const RuntimeError& e, std::initializer_list<int> documented, const char* what) {
    fuzzCheck(isDocumentedError(e.number(), documented), std::string(what) + ": error " + std::to_string(e.number()));
}

void checkReading(const std::string& text) {
    // A marker that a refused reading must leave untouched.
    DayNumber date = 12345;
    const bool read = parseDateMmDdYyyy(text, date);
    if (!read) {
        fuzzCheck(date == 12345, "a refused reading wrote the date");
        return;
    }
    fuzzCheck(isDateInRange(date), "read date outside the calendar");
    // Makes the reading strict: a text such as 1-2-2007 would print back as 01-02-2007, so
    // accepting it fails here.
    fuzzCheck(formatDate(date, "mm-dd-yyyy") == text, "read date prints differently: " + text);
}

void checkDay(DayNumber d) {
    const Ymd ymd = ymdOf(d);
    fuzzCheck(dateFromYmd(ymd.year, ymd.month, ymd.day) == d, "day number and date disagree");
    const int doy = dayOfYear(d);
    fuzzCheck(doy >= 1 && doy <= (isLeapYearGregorian(ymd.year) ? 366 : 365), "day of the year");
    // The results are dropped; these patterns only have to format every day without an error.
    for (const char* p : {"mm-dd-yyyy", "mm/dd/yyyy", "mmm d", "mmmm yyyy", "mmmm d, yyyy"}) formatDate(d, p);
    DayNumber back = 0;
    fuzzCheck(parseDateMmDdYyyy(formatDate(d, "mm-dd-yyyy"), back) && back == d, "printed date reads back");
    // The last day has no successor, so d + 1 would leave the calendar.
    if (d < kLast) {
        fuzzCheck(weekdaySundayZero(d + 1) == (weekdaySundayZero(d) + 1) % 7, "weekdays follow each other");
        fuzzCheck(GetDateKey(d) < GetDateKey(d + 1), "keys compare as their dates");
    }
}

void checkSteps(DayNumber d, long long days, long long months) {
    try {
        const DayNumber r = addDays(d, days);
        fuzzCheck(isDateInRange(r) && static_cast<long long>(r) - d == days, "addDays");
    } catch (const RuntimeError& e) {
        expectError(e, {ErrInvalidCall}, "addDays");
        // A refusal is right only when the target lies outside the calendar. The limits are
        // reduced by d, because d + days could overflow when days is any 64-bit value.
        fuzzCheck(days < static_cast<long long>(kFirst) - d || days > static_cast<long long>(kLast) - d,
                  "addDays refused a date in the calendar");
    }
    try {
        const DayNumber r = addMonths(d, months);
        fuzzCheck(isDateInRange(r), "addMonths outside");
        const Ymd a = ymdOf(d), b = ymdOf(r);
        // Months are compared as a count across years: November 2007 to February 2008 is 1 * 12 -
        // 9 = 3.
        fuzzCheck((b.year - a.year) * 12LL + (b.month - a.month) == months, "addMonths month");
        // The day is kept unless the target month is shorter: January 31 plus one month ends on
        // the last day of February.
        fuzzCheck(b.day == std::min(a.day, daysInCalendarMonth(b.year, b.month)), "addMonths day");
    } catch (const RuntimeError& e) {
        expectError(e, {ErrInvalidCall}, "addMonths");
    }
    // The month count serves as a year count here; only the kind of error is checked, not the
    // date.
    try {
        addYears(d, months);
    } catch (const RuntimeError& e) {
        expectError(e, {ErrInvalidCall}, "addYears");
    }
}

// Counts the leap days again, year by year, as a slow reference. When a is after b, the expected
// count stays 0.
void checkLeapDays(DayNumber a, DayNumber b, bool countFeb29) {
    int expected = 0;
    if (a <= b) {
        for (int y = yearOf(a); y <= yearOf(b); ++y) {
            if (!isLeapYearGregorian(y)) continue;
            const DayNumber feb29 = dateFromYmd(y, 2, 29);
            expected += a <= feb29 && feb29 <= b;
        }
    }
    fuzzCheck(CountLeapDays(a, b) == expected, "CountLeapDays");
    const double days = statementPeriodDays(a, b, countFeb29);
    // The first day is not counted: February 28 to March 1, 2008 is 2 days, or 1 when February 29
    // is left out.
    fuzzCheck(days == static_cast<double>(b) - a - (countFeb29 ? 0 : expected), "statement period days");
    fitsDayField(days);
}

// Each value is either drawn from its full type or from the usual range, so that both refusals and
// real walks are reached.
void checkMonthWalk(FuzzedDataProvider& in) {
    ModMainState& s = ModMain();
    s.EntryValues.gBeginYear = in.ConsumeBool() ? in.ConsumeIntegral<int16_t>() : in.ConsumeIntegralInRange<int16_t>(100, 9999);
    s.AccountOptions.gCountFeb29 = in.ConsumeBool();
    const int16_t month = in.ConsumeBool() ? in.ConsumeIntegral<int16_t>() : in.ConsumeIntegralInRange<int16_t>(1, 12);
    const double n = in.ConsumeBool() ? in.ConsumeFloatingPoint<double>() : in.ConsumeIntegralInRange(0, 9999);
    const double k = in.ConsumeBool() ? in.ConsumeFloatingPoint<double>() : in.ConsumeIntegralInRange(0, 9999);
    const bool validYear = s.EntryValues.gBeginYear >= 100 && s.EntryValues.gBeginYear <= 9999;
    try {
        double days = 0;
        DaysInMonth(month, days);
        fuzzCheck(days >= 28 && days <= 31, "DaysInMonth");
    } catch (const RuntimeError& e) {
        expectError(e, {ErrInvalidCall}, "DaysInMonth");
        // A valid year with a month from 1 to 12 must never be refused.
        fuzzCheck(!validYear || month < 1 || month > 12, "DaysInMonth refused a month of a valid year");
    }
    try {
        const double total = Count_Period_Days(month, n, k);
        fuzzCheck(std::isfinite(total) && total >= 0, "Count_Period_Days not finite");
        // Compared exactly, since the function also leaves its total in gWdTermDays.
        fuzzCheck(total == s.EntryValues.gWdTermDays, "Count_Period_Days writes what it returns");
    } catch (const RuntimeError& e) {
        expectError(e, {ErrInvalidCall, ErrOverflow}, "Count_Period_Days");
    }
}

// Draws one of the kinds a YearArgument can hold; choice 0 leaves it as constructed.
void checkLeapYear(FuzzedDataProvider& in) {
    YearArgument v;
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0: break;
    case 1: v = CalendarDate{in.ConsumeIntegral<int32_t>()}; break;
    case 2: v = in.ConsumeIntegral<int16_t>(); break;
    case 3: v = in.ConsumeIntegral<int32_t>(); break;
    case 4: v = in.ConsumeFloatingPoint<double>(); break;
    case 5: v = in.ConsumeRandomLengthString(8); break;
    }
    try {
        const bool leap = dhIsLeapYear(v);
        // The call rewrites its argument in place, so v is read again afterwards to find the year
        // that was judged.
        fuzzCheck(std::holds_alternative<int16_t>(v), "the argument becomes a 16-bit year");
        fuzzCheck(leap == isLeapYearGregorian(std::get<int16_t>(v)), "leap year of the year kept");
    } catch (const RuntimeError& e) {
        expectError(e, {ErrInvalidCall}, "dhIsLeapYear");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Values are taken in a fixed order, so changing the draws changes what a saved input means.
    FuzzedDataProvider in(data, size);
    fuzzMessages();
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: checkReading(in.ConsumeRandomLengthString(12)); break;
    case 1: {
        const DayNumber d = in.ConsumeIntegralInRange<DayNumber>(kFirst, kLast);
        checkDay(d);
        const long long days = in.ConsumeBool() ? in.ConsumeIntegral<long long>() : in.ConsumeIntegralInRange(-4000000, 4000000);
        const long long months = in.ConsumeBool() ? in.ConsumeIntegral<long long>() : in.ConsumeIntegralInRange(-130000, 130000);
        checkSteps(d, days, months);
        break;
    }
    case 2: {
        const DayNumber a = in.ConsumeIntegralInRange<DayNumber>(kFirst, kLast);
        // Half of the pairs lie close together, from 400 days before a to 4000 after it, which
        // also gives reversed periods. Only the upper end is capped, so a date before kFirst is
        // dropped below.
        const DayNumber b = in.ConsumeBool() ? in.ConsumeIntegralInRange<DayNumber>(kFirst, kLast)
                                             : static_cast<DayNumber>(std::min<long long>(kLast, a + in.ConsumeIntegralInRange(-400, 4000)));
        if (b < kFirst) break;
        checkLeapDays(a, b, in.ConsumeBool());
        break;
    }
    case 3: checkMonthWalk(in); break;
    case 4: {
        checkLeapYear(in);
        // Day numbers outside the calendar: error 5 from every rule that needs a date.
        const DayNumber d = in.ConsumeIntegral<DayNumber>();
        try {
            GetDateKey(d);
            // Reached only when a key was returned, which is allowed for calendar days alone.
            fuzzCheck(isDateInRange(d), "GetDateKey outside the calendar");
        } catch (const RuntimeError& e) {
            expectError(e, {ErrInvalidCall}, "GetDateKey");
        }
        break;
    }
    }
    return 0;
}
