#pragma once
#include <cstdint>

// Rounds in place, half to even, and returns the result: mode 0 to gRoundDigits decimals
// (gRoundDigits itself rounded half to even), mode 2 to 2, any other mode to 0.
// Scales by 10^decimals, rounds with the current (nearest-even) mode, divides back.
// A value too large to carry digits at that place is already whole and comes back as it is;
// error 6 for a value that is not finite or a precision outside the 16-bit range.
double Round_Value(double& value, int16_t mode);

// gToleranceResult := "OK" when |disclosed - calculated|, unrounded, is at most the double
// nearest 0.05, else "APY VIOLATION".
void Check_APY_Tolerance(double disclosedAPY, double calculatedAPY);
