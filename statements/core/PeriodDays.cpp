/*
 * Counts a period's days by subtracting its dates, so January 1 to January 31 gives 30, and tests
 * counts against the 16-bit range.
 */
#include "statements/core/PeriodDays.h"

#include <cstdint>
#include <limits>

#include "shared/core/Calendar.h"

double statementPeriodDays(DayNumber start, DayNumber end, bool countFeb29) {
    double days = static_cast<double>(end) - static_cast<double>(start);
    if (!countFeb29) days -= CountLeapDays(start, end);
    return days;
}

bool fitsDayField(double days) {
    return days >= std::numeric_limits<int16_t>::min() && days <= std::numeric_limits<int16_t>::max();
}
