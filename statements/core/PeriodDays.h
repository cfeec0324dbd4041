#pragma once
// The days of a statement period given by its first and last date.
#include "shared/core/Dates.h"

// End minus start, less one for each February 29 from start to end (both included) unless
// February 29 is counted; negative for an end before the start.
double statementPeriodDays(DayNumber start, DayNumber end, bool countFeb29);

// Whether a day count fits the 16-bit day field of the daily balance window.
bool fitsDayField(double days);
