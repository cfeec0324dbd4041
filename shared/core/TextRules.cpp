/*
 * Converts texts to numbers and numbers to texts through small intermediate forms. On the way in,
 * scanNumber cuts out sign, digits and point, and valueOf converts them; numericValue and isNumber
 * share that scanner and so agree on what a number looks like. On the way out, decimal15 reduces a
 * double to at most 15 decimal digits, which numberText lays out as they are and formatNumber
 * after rounding them to its pattern. Display rounding thus works on decimal digits, while toInt16
 * and toInt32 round the binary value.
 */
#include "shared/core/TextRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

#include "shared/core/RuntimeError.h"

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The number at position i of a text: sign, digits, point, digits.
struct LeadingNumber {
    size_t end = 0;
    size_t digits = 0;
    bool negative = false;
    std::string body;  // digits and point, no sign
};

// Expects i to be past the blanks. No number shows only as digits == 0: "-" and "." still move end
// forward. A second point stops the scan, so "1.2.3" ends at index 3.
LeadingNumber scanNumber(std::string_view text, size_t i) {
    LeadingNumber n;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) n.negative = text[i++] == '-';
    while (i < text.size() && isDigit(text[i])) {
        n.body += text[i++];
        ++n.digits;
    }
    if (i < text.size() && text[i] == '.') {
        n.body += text[i++];
        while (i < text.size() && isDigit(text[i])) {
            n.body += text[i++];
            ++n.digits;
        }
    }
    n.end = i;
    return n;
}

double valueOf(const LeadingNumber& n) {
    double value = 0.0;
    const char* first = n.body.data();
    const char* last = first + n.body.size();
    const auto result = std::from_chars(first, last, value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // Too small for a double reads as 0; too large is an overflow.
        for (const char c : n.body) {
            if (c == '.') break;
            // A nonzero digit before the point makes the magnitude at least 1, so the range error
            // cannot mean too small.
            if (c != '0') raiseRuntimeError(ErrOverflow);
        }
        value = 0.0;
    } else if (result.ec != std::errc()) {
        raiseRuntimeError(ErrTypeMismatch);
    }
    return checkedFinite(n.negative ? -value : value);
}

// A finite value as at most 15 significant decimal digits: value = 0.digits x 10^pointPos,
// digits without leading or trailing zeros (empty for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    int pointPos = 0;  // digits before the point; may be <= 0 or beyond the digits
};

// Example: 1234.5 is printed as 1.23450000000000e+03 and becomes digits "12345" with pointPos 4.
// Zero returns early with negative unset, which is how -0 loses its sign.
Decimal decimal15(double value) {
    if (!std::isfinite(value)) raiseRuntimeError(ErrOverflow);
    Decimal d;
    if (value == 0.0) return d;
    d.negative = value < 0.0;
    char buf[40];
    const auto result = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, 14);
    const std::string_view s(buf, static_cast<size_t>(result.ptr - buf));  // d.ddddddddddddddde[+-]xx
    const size_t e = s.find('e');
    d.digits += s[0];
    d.digits += s.substr(2, e - 2);
    int exponent = 0;
    // from_chars reads a minus sign but rejects a plus, so only the plus is stepped over.
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    d.pointPos = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// The digits of the magnitude before the point (no leading zeros, "" for none) and after it.
std::string integerDigits(const Decimal& d) {
    if (d.pointPos <= 0) return {};
    std::string out = d.digits.substr(0, static_cast<size_t>(std::min<int>(d.pointPos, int(d.digits.size()))));
    // The point may lie beyond the stored digits: 100 is held as "1" with pointPos 3.
    if (static_cast<int>(out.size()) < d.pointPos) out.append(static_cast<size_t>(d.pointPos) - out.size(), '0');
    return out;
}

std::string fractionDigits(const Decimal& d) {
    if (d.pointPos >= static_cast<int>(d.digits.size())) return {};
    if (d.pointPos >= 0) return d.digits.substr(static_cast<size_t>(d.pointPos));
    // A negative pointPos counts the zeros after the point: 0.05 has digits "5" and pointPos -1,
    // giving "05".
    return std::string(static_cast<size_t>(-d.pointPos), '0') + d.digits;
}

// Keeps `decimals` digits after the point, half away from zero on the decimal digits.
Decimal roundDecimal(Decimal d, int decimals) {
    // The count of leading digits that survive. 1.005 to 2 decimals has digits "1005" and pointPos
    // 1, so 3 are kept, the '5' after them rounds up, and the result is 1.01.
    const long long kept = static_cast<long long>(d.pointPos) + decimals;
    if (kept >= static_cast<long long>(d.digits.size())) return d;
    // The value is below a tenth of the last kept place, so it becomes zero whatever its digits
    // are.
    if (kept < 0) {
        d.digits.clear();
        return d;
    }
    const bool up = d.digits[static_cast<size_t>(kept)] >= '5';
    d.digits.resize(static_cast<size_t>(kept));
    if (up) {
        size_t i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        // Every kept digit was a 9, or none was kept. 9.995 to 2 decimals turns "999" into "000",
        // then "1000" with pointPos 2, which is 10; 0.005 keeps no digit and becomes 0.01.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.pointPos;
        } else {
            ++d.digits[i - 1];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

struct Pattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    bool grouping = false;
    bool hasPoint = false;
    std::string fraction;  // the placeholders after the point, '0' or '#'
};

bool isPlaceholder(char c) { return c == '0' || c == '#' || c == ',' || c == '.'; }

Pattern parsePattern(std::string_view text) {
    Pattern p;
    size_t i = 0;
    while (i < text.size() && !isPlaceholder(text[i])) p.prefix += text[i++];
    size_t end = text.size();
    while (end > i && !isPlaceholder(text[end - 1])) --end;
    p.suffix = std::string(text.substr(end));
    bool seenZero = false;
    bool seenDigit = false;
    for (; i < end && text[i] != '.'; ++i) {
        const char c = text[i];
        if (c == '0' || c == '#') {
            seenZero = seenZero || c == '0';
            // From the first '0' on, a '#' demands a digit as well: "0##" shows 5 as "005".
            if (seenZero) ++p.minIntegerDigits;
            seenDigit = true;
        } else if (c == ',' && seenDigit) {
            p.grouping = true;
        } else if (c != ',') {
            raiseRuntimeError(ErrInvalidCall);
        }
    }
    if (i < end) {
        p.hasPoint = true;
        for (++i; i < end; ++i) {
            if (text[i] != '0' && text[i] != '#') raiseRuntimeError(ErrInvalidCall);
            p.fraction += text[i];
        }
    }
    // Scaling by "%", sections, exponents and quoted text are not part of this rule.
    for (const char c : p.prefix + p.suffix)
        if (c == '%' || c == ';' || c == '"' || c == '\\' || c == 'e' || c == 'E') raiseRuntimeError(ErrInvalidCall);
    return p;
}

std::string grouped(const std::string& digits) {
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three, so "1234567"
        // gets one before the 2 and one before the 5.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::string trimBlanks(std::string_view text, std::string_view blanks) {
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

double numericValue(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    const LeadingNumber n = scanNumber(text, i);
    // valueOf raises error 13 for a body without digits, so "abc" and "-" must be answered here.
    if (n.digits == 0) return 0.0;
    return valueOf(n);
}

double leadingWholeNumber(std::string_view text) { return std::trunc(numericValue(text)); }

bool isNumber(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    // Only the end is cut off, and begin is passed as an offset, so n.end and end count from the
    // same start. "12 3" stops at 2, short of 4, and is no number.
    const LeadingNumber n = scanNumber(text.substr(0, end), begin);
    return n.digits > 0 && n.end == end;
}

std::string numberText(double value) {
    const Decimal d = decimal15(value);
    if (d.digits.empty()) return "0";
    std::string out = d.negative ? "-" : "";
    const std::string whole = integerDigits(d);
    out += whole.empty() ? "0" : whole;
    const std::string fraction = fractionDigits(d);
    if (!fraction.empty()) out += "." + fraction;
    return out;
}

std::string formatNumber(double value, std::string_view pattern) {
    const Pattern p = parsePattern(pattern);
    // Rounded before the parts are taken out, because a carry can change both: 9.995 in "0.00"
    // shows "10.00".
    const Decimal d = roundDecimal(decimal15(value), static_cast<int>(p.fraction.size()));

    std::string whole = integerDigits(d);
    if (static_cast<int>(whole.size()) < p.minIntegerDigits)
        whole.insert(0, static_cast<size_t>(p.minIntegerDigits) - whole.size(), '0');
    if (p.grouping) whole = grouped(whole);

    std::string fraction = fractionDigits(d);
    // Pads or cuts to the pattern's places. A value rounded away keeps its pointPos, so 0.0001 in
    // "0.00" arrives here as "000" and is cut to "00".
    fraction.resize(p.fraction.size(), '0');
    // Optional places at the end drop their zeros.
    for (size_t i = fraction.size(); i > 0 && p.fraction[i - 1] == '#' && fraction[i - 1] == '0'; --i)
        fraction.pop_back();

    // Tested on the rounded digits: -0.001 in "0.00" has none left and shows without a minus.
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    out += p.prefix + whole;
    // The point stays even when all optional places were dropped: 5 in "#.##" shows "5.".
    if (p.hasPoint) out += "." + fraction;
    return out + p.suffix;
}

std::string formatText(std::string_view text, std::string_view pattern) {
    if (!isNumber(text)) return std::string(text);
    return formatNumber(numericValue(text), pattern);
}

namespace {
double roundHalfEvenChecked(double value, double lo, double hi) {
    if (!std::isfinite(value)) raiseRuntimeError(ErrOverflow);
    const double r = std::nearbyint(value);
    // The range is tested after rounding: for 16 bits 32767.4 passes as 32767, while 32767.5
    // becomes 32768 and raises error 6. The casts in the callers rely on this test.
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
