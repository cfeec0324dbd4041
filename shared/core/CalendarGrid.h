#pragma once
// The month grid of the date picker: seven columns from Sunday, up to six rows.
#include "shared/core/Dates.h"

struct GridCell {
    int column;
    int row;
};

class CalendarGrid {
public:
    // Cell sizes from the grid's inner size in twips, less one pixel.
    CalendarGrid(int innerWidthTwips, int innerHeightTwips, int twipsPerPixel = 15);

    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

    // Weekday of the first of the month, Sunday = 0.
    static int offset(DayNumber anyDayOfMonth);
    static int daysInMonth(DayNumber anyDayOfMonth);
    static GridCell cellOf(DayNumber date);
    // The day of the shown month under a point in twips; 0 when the cell is empty.
    int dayAt(DayNumber shownMonth, int xTwips, int yTwips) const;

    // A month or year step keeps the day where the target month has it, else its last day.
    // Returns false, leaving the date, when the step would leave the calendar's range.
    static bool stepMonths(DayNumber& date, int months);

private:
    int cellWidth_;
    int cellHeight_;
};
