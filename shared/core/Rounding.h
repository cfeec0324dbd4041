#pragma once
#include <cstdint>

// Rounds in place, half to even: mode 0 to gRoundDigits decimals, mode 2 to 2, any other to 0.
double Round_Value(double& value, int16_t mode);

// gToleranceResult := "OK" when |disclosed - calculated| (unrounded double) <= 0.05, else "APY VIOLATION".
void Check_APY_Tolerance(double disclosedAPY, double calculatedAPY);
