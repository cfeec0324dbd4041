#include "shared/core/TextRules.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "shared/core/RuntimeError.h"

double numericValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    std::string number;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
    size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        number += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
            number += text[i++];
            ++digits;
        }
    }
    if (digits == 0) return 0.0;
    return checkedFinite(std::strtod(number.c_str(), nullptr));
}

namespace {
double roundHalfEvenChecked(double value, double lo, double hi) {
    if (!std::isfinite(value)) raiseRuntimeError(ErrOverflow);
    const double r = std::nearbyint(value);
    if (r < lo || r > hi) raiseRuntimeError(ErrOverflow);
    return r;
}
}  // namespace

int16_t toInt16(double value) {
    return static_cast<int16_t>(roundHalfEvenChecked(value, -32768.0, 32767.0));
}

int32_t toInt32(double value) {
    return static_cast<int32_t>(roundHalfEvenChecked(value, -2147483648.0, 2147483647.0));
}
