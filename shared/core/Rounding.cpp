#include "shared/core/Rounding.h"

#include <cmath>

#include "shared/core/ModMain.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

double Round_Value(double& value, int16_t mode) {
    int decimals = 0;
    if (mode == 0)
        decimals = toInt16(ModMain().SessionState.gRoundDigits);
    else if (mode == 2)
        decimals = 2;
    checkedFinite(value);
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    if (scale == 0.0)
        value = 0.0;  // a place beyond every double's magnitude
    else if (std::isfinite(scaled))
        value = checkedFinite(std::nearbyint(scaled) / scale);
    // Otherwise the value has no digit at that place (it is far above 2^53): it stays.
    return value;
}

void Check_APY_Tolerance(double disclosedAPY, double calculatedAPY) {
    ModMain().CalcResults.gToleranceResult =
        std::fabs(disclosedAPY - calculatedAPY) <= 0.05 ? "OK" : "APY VIOLATION";
}
