#include "shared/core/Rounding.h"

#include <cmath>

#include "shared/core/ModMain.h"

double Round_Value(double& value, int16_t mode) {
    int decimals = 0;
    if (mode == 0)
        decimals = static_cast<int>(std::nearbyint(ModMain().SessionState.gRoundDigits));
    else if (mode == 2)
        decimals = 2;
    const double scale = std::pow(10.0, decimals);
    value = std::nearbyint(value * scale) / scale;
    return value;
}

void Check_APY_Tolerance(double disclosedAPY, double calculatedAPY) {
    ModMain().CalcResults.gToleranceResult =
        std::fabs(disclosedAPY - calculatedAPY) <= 0.05 ? "OK" : "APY VIOLATION";
}
