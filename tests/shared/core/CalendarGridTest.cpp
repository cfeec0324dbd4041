/*
 * Checks the arithmetic of a month grid of 7 columns and 6 rows: cell sizes, the cell of a date,
 * the day under a point and steps by months. Rows and columns count from 0, with Sunday in column
 * 0.
 */
#include <gtest/gtest.h>

#include "shared/core/CalendarGrid.h"
#include "shared/core/RuntimeError.h"

TEST(CalendarGrid, CellSizeLeavesOnePixel) {
    const CalendarGrid grid(2925, 1215);
    EXPECT_EQ(grid.cellWidth(), 415);   // (2925 - 15) \ 7
    EXPECT_EQ(grid.cellHeight(), 200);  // (1215 - 15) \ 6
}

TEST(CalendarGrid, MonthsFillFourToSixRows) {
    // March 2008 starts on a Saturday and has 31 days; February 2009 starts on a Sunday.
    EXPECT_EQ(CalendarGrid::offset(dateFromYmd(2008, 3, 15)), 6);
    // Day 31 sits at index 6 + 31 - 1 = 36, which is row 36 / 7 = 5 and column 36 % 7 = 1.
    const GridCell last = CalendarGrid::cellOf(dateFromYmd(2008, 3, 31));
    EXPECT_EQ(last.row, 5);
    EXPECT_EQ(last.column, 1);
    EXPECT_EQ(CalendarGrid::offset(dateFromYmd(2009, 2, 1)), 0);
    const GridCell feb = CalendarGrid::cellOf(dateFromYmd(2009, 2, 28));
    EXPECT_EQ(feb.row, 3);
    EXPECT_EQ(feb.column, 6);
}

TEST(CalendarGrid, DayUnderThePointer) {
    const CalendarGrid grid(2925, 1215);
    const DayNumber march2008 = dateFromYmd(2008, 3, 1);
    // A day of 0 means no day under the point. For (415, 210) the column is 1 and the row 1, so
    // index 8 less the offset 6, plus 1, gives day 3. The last case gives 32, past the end of
    // March.
    struct Case {
        int x, y, day;
    } cases[] = {
        {6 * 415 + 10, 10, 1},       // Saturday of the first row
        {0, 10, 0},                  // empty cell before the first
        {414, 210, 2},               // Sunday of the second row
        {415, 210, 3},               // one twip into Monday
        {1 * 415 + 5, 5 * 200 + 5, 31},
        {2 * 415 + 5, 5 * 200 + 5, 0},  // after the last day
    };
    for (const auto& c : cases) EXPECT_EQ(grid.dayAt(march2008, c.x, c.y), c.day) << c.x << "," << c.y;
}

TEST(CalendarGrid, MonthStepsTakeTheLastDayWhenNeeded) {
    struct Case {
        DayNumber from;
        int months;
        DayNumber to;
    } cases[] = {
        {dateFromYmd(2009, 1, 31), 1, dateFromYmd(2009, 2, 28)},
        {dateFromYmd(2008, 1, 31), 1, dateFromYmd(2008, 2, 29)},
        {dateFromYmd(2008, 3, 31), -1, dateFromYmd(2008, 2, 29)},
        {dateFromYmd(2008, 2, 29), 12, dateFromYmd(2009, 2, 28)},
        {dateFromYmd(2008, 12, 15), 1, dateFromYmd(2009, 1, 15)},
    };
    for (const auto& c : cases) {
        DayNumber d = c.from;
        // The date is changed in place; the return value tells whether the step was taken.
        EXPECT_TRUE(CalendarGrid::stepMonths(d, c.months));
        EXPECT_EQ(d, c.to);
    }
}

TEST(CalendarGrid, StepsOutOfTheCalendarAreIgnored) {
    DayNumber last = dateFromYmd(9999, 12, 31);
    // A step past either end of the calendar returns false and leaves the date as it was.
    EXPECT_FALSE(CalendarGrid::stepMonths(last, 1));
    EXPECT_EQ(last, dateFromYmd(9999, 12, 31));
    DayNumber first = dateFromYmd(100, 1, 1);
    EXPECT_FALSE(CalendarGrid::stepMonths(first, -12));
    EXPECT_EQ(first, dateFromYmd(100, 1, 1));
    DayNumber lateYear = dateFromYmd(9999, 6, 1);
    EXPECT_FALSE(CalendarGrid::stepMonths(lateYear, 12));
}
