#pragma once
#include <cstdint>

// Rounds in place, half to even, and returns the result: mode 0 to gRoundDigits decimals
// (gRoundDigits itself rounded half to even), mode 2 to 2, any other mode to 0.
// Scales by 10^decimals, rounds with the current (nearest-even) mode, divides back.
// A value too large to carry digits at that place is already whole and comes back as it is;
// error 6 for a value that is not finite or a precision outside the 16-bit range.
double Round_Value(double& value, int16_t mode);

// gToleranceResult := "OK" when the disclosed and the calculated APY are at most 0.05 apart, else
// "APY VIOLATION". The difference is worked out exactly between the decimal figures the two
// numbers stand for, as numberText writes them (15 significant digits, all that a double carries
// faithfully), never between the binary doubles, whose difference for 1.05 and 1.00 is a little
// above 0.05. So a two-decimal APY (a disclosed box, a calculated APY rounded to cents) is judged
// on its cents at every magnitude and sign: 0.05 apart is "OK", 0.06 apart a violation. Further
// decimals count as they are (5.051 or 5.0500000001 against 5.00 is a violation); a binary tail
// beyond the 15th digit does not (0.1 + 0.2 stands for 0.3). A value that is not finite is a
// violation.
void Check_APY_Tolerance(double disclosedAPY, double calculatedAPY);
