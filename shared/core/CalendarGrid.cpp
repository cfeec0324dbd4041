/*
 * Converts between dates and the cells of a month grid, and steps a date by months. Both
 * directions rest on offset, the number of empty cells before the first of the month.
 */
#include "shared/core/CalendarGrid.h"

CalendarGrid::CalendarGrid(int innerWidthTwips, int innerHeightTwips, int twipsPerPixel)
    : cellWidth_((innerWidthTwips - twipsPerPixel) / 7), cellHeight_((innerHeightTwips - twipsPerPixel) / 6) {}

int CalendarGrid::offset(DayNumber anyDayOfMonth) {
    const Ymd d = ymdOf(anyDayOfMonth);
    return weekdaySundayZero(dateFromYmd(d.year, d.month, 1));
}

int CalendarGrid::daysInMonth(DayNumber anyDayOfMonth) {
    const Ymd d = ymdOf(anyDayOfMonth);
    return daysInCalendarMonth(d.year, d.month);
}

GridCell CalendarGrid::cellOf(DayNumber date) {
    // With the first on a Wednesday (offset 3), the 15th gives k = 17: column 3, row 2.
    const int k = dayOf(date) - 1 + offset(date);
    return {k % 7, k / 7};
}

int CalendarGrid::dayAt(DayNumber shownMonth, int xTwips, int yTwips) const {
    // Negative points are refused first, since division rounds towards zero and would put them in
    // the first cell.
    if (xTwips < 0 || yTwips < 0 || cellWidth_ <= 0 || cellHeight_ <= 0) return 0;
    const int day = xTwips / cellWidth_ + 1 + (yTwips / cellHeight_) * 7 - offset(shownMonth);
    return day >= 1 && day <= daysInMonth(shownMonth) ? day : 0;
}

bool CalendarGrid::stepMonths(DayNumber& date, int months) {
    const Ymd d = ymdOf(date);
    // Months counted from year 0, tested beforehand because addMonths raises an error outside the
    // calendar.
    const long long index = static_cast<long long>(d.year) * 12 + (d.month - 1) + months;
    if (index < 100LL * 12 || index > 9999LL * 12 + 11) return false;
    date = addMonths(date, months);
    return true;
}
