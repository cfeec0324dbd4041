#include "shared/core/Rounding.h"

#include <algorithm>
#include <cmath>
#include <string>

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

namespace {

// A number as numberText writes it: its sign, and the digits before and after the point.
struct Figure {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

Figure figureOf(double value) {
    const std::string text = numberText(value);
    Figure f;
    f.negative = text.front() == '-';
    const size_t start = f.negative ? 1 : 0;
    const size_t point = text.find('.');
    f.whole = text.substr(start, point == std::string::npos ? std::string::npos : point - start);
    if (point != std::string::npos) f.fraction = text.substr(point + 1);
    return f;
}

// The magnitude's digits with the point dropped, zero-padded to the widths on both sides, so that
// figures on the same widths compare as texts.
std::string aligned(const Figure& f, size_t wholeWidth, size_t fractionWidth) {
    std::string digits(wholeWidth - f.whole.size(), '0');
    digits += f.whole;
    digits += f.fraction;
    digits.append(fractionWidth - f.fraction.size(), '0');
    return digits;
}

// Digit texts of one width; the difference needs larger >= smaller, the sum a leading 0 to carry into.
std::string digitDifference(const std::string& larger, const std::string& smaller) {
    std::string out(larger.size(), '0');
    int borrow = 0;
    for (size_t i = larger.size(); i-- > 0;) {
        int d = (larger[i] - '0') - (smaller[i] - '0') - borrow;
        borrow = d < 0 ? 1 : 0;
        out[i] = static_cast<char>('0' + d + 10 * borrow);
    }
    return out;
}

std::string digitSum(const std::string& a, const std::string& b) {
    std::string out(a.size(), '0');
    int carry = 0;
    for (size_t i = a.size(); i-- > 0;) {
        const int d = (a[i] - '0') + (b[i] - '0') + carry;
        carry = d / 10;
        out[i] = static_cast<char>('0' + d % 10);
    }
    return out;
}

}  // namespace

void Check_APY_Tolerance(double disclosedAPY, double calculatedAPY) {
    bool within = false;
    if (std::isfinite(disclosedAPY) && std::isfinite(calculatedAPY)) {
        const Figure a = figureOf(disclosedAPY);
        const Figure b = figureOf(calculatedAPY);
        const Figure limit{false, "0", "05"};
        // One whole digit spare for the carry of a sum.
        const size_t wholeWidth = std::max(a.whole.size(), b.whole.size()) + 1;
        const size_t fractionWidth = std::max({a.fraction.size(), b.fraction.size(), limit.fraction.size()});
        const std::string x = aligned(a, wholeWidth, fractionWidth);
        const std::string y = aligned(b, wholeWidth, fractionWidth);
        const std::string apart = a.negative != b.negative ? digitSum(x, y)
                                  : x < y                  ? digitDifference(y, x)
                                                           : digitDifference(x, y);
        within = apart <= aligned(limit, wholeWidth, fractionWidth);
    }
    ModMain().CalcResults.gToleranceResult = within ? "OK" : "APY VIOLATION";
}
