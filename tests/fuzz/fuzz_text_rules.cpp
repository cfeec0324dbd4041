// The number and text rules on random texts, values and key sequences: no NaN or inf comes out,
// a number printed, read and printed again gives the same text (a figure beyond the largest
// double reads as error 6 instead), and the only errors are the ones each rule documents.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

#include "shared/core/EntryRules.h"
#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The display patterns the windows and reports use.
const char* const kPatterns[] = {"0.00",     "#,##0.00",  "$#,###.00", "$#,##0.00",  "#0",   "00",
                                 "#.00",     "##,##0",    "##,##0.00", "###,##0.00", "######0.00"};

// Besides the words nan and inf, a letter e is refused, so a number printed in exponent form such
// as 1e+20 fails here too. Numbers have to come out in plain digits whatever their size.
bool noNonFinite(const std::string& text) {
    return text.find("nan") == std::string::npos && text.find("inf") == std::string::npos &&
           text.find('e') == std::string::npos;
}

// The digits of a shown number, without its prefix, suffix and group separators.
std::string digitsOf(const std::string& shown) {
    // Signs and points are kept wherever they stand, so "$1,234.50" gives "1234.50". The result is
    // not checked here; checkFormat passes it to isNumber.
    std::string out;
    for (const char c : shown)
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') out += c;
    return out;
}

// The value of a figure the rules printed, or none for a figure beyond the largest double: a
// value within a 15-digit rounding of it prints as such a figure, which no box holds and which
// reads as error 6, as numericValue says.
std::optional<double> readBack(const std::string& figure) {
    try {
        return numericValue(figure);
    } catch (const RuntimeError& e) {
        const bool beyond = std::fabs(std::strtold(figure.c_str(), nullptr)) > std::numeric_limits<double>::max();
        fuzzCheck(e.number() == ErrOverflow && beyond, "reading back " + figure + ": error " + std::to_string(e.number()));
        return std::nullopt;
    }
}

void checkNumberText(double value) {
    if (!std::isfinite(value)) {
        try {
            numberText(value);
        } catch (const RuntimeError& e) {
            fuzzCheck(e.number() == ErrOverflow, "numberText of inf/NaN: error 6");
            return;
        }
        fuzzCheck(false, "numberText of inf/NaN printed");
    }
    const std::string text = numberText(value);
    fuzzCheck(noNonFinite(text), "numberText gave " + text);
    fuzzCheck(isNumber(text), "numberText is not a number: " + text);
    const std::optional<double> back = readBack(text);
    if (!back) return;
    fuzzCheck(std::isfinite(*back), "numberText read back not finite: " + text);
    fuzzCheck(numberText(*back) == text, "printed, read, printed differs: " + text + " / " + numberText(*back));
}

void checkFormat(double value, const char* pattern) {
    std::string shown;
    try {
        shown = formatNumber(value, pattern);
    } catch (const RuntimeError& e) {
        fuzzCheck(!std::isfinite(value) && e.number() == ErrOverflow, "formatNumber error " + std::to_string(e.number()));
        return;
    }
    fuzzCheck(std::isfinite(value), "formatNumber of inf/NaN shown");
    fuzzCheck(noNonFinite(shown), "formatNumber gave " + shown);
    // The shown number, read and shown again, is the same text.
    const std::string digits = digitsOf(shown);
    fuzzCheck(isNumber(digits), std::string("formatNumber not a number: ") + shown + " for " + pattern);
    const std::optional<double> back = readBack(digits);
    if (!back) return;
    const std::string again = formatNumber(*back, pattern);
    fuzzCheck(again == shown, "shown, read, shown differs: " + shown + " / " + again + " for " + pattern);
}

// numericValue is called for texts that isNumber refuses as well, and even then overflow is the
// only error allowed. After an overflow there is no value to compare, so the function ends before
// formatText.
void checkText(const std::string& text, const char* pattern) {
    bool number = isNumber(text);
    double value = 0;
    try {
        value = numericValue(text);
    } catch (const RuntimeError& e) {
        fuzzCheck(e.number() == ErrOverflow, "numericValue error " + std::to_string(e.number()));
        return;
    }
    fuzzCheck(std::isfinite(value), "numericValue not finite: " + text);
    checkNumberText(value);
    const std::string shown = formatText(text, pattern);
    // A text that is no number has to come through formatText unchanged, and a number has to look
    // exactly as formatNumber shows its value.
    if (!number) fuzzCheck(shown == text, "formatText changed a text that is not a number");
    else fuzzCheck(shown == formatNumber(value, pattern), "formatText differs from formatNumber");
}

// The expected range is tested after rounding, not before. With the default rounding mode ties go
// to the even neighbour: for int16_t 32767.4 becomes 32767 and fits, 32767.5 becomes 32768 and has
// to raise, and -32768.5 becomes -32768 and still fits.
template <class Int>
void checkInt(double value, Int (*convert)(double)) {
    const double lo = static_cast<double>(std::numeric_limits<Int>::min());
    const double hi = static_cast<double>(std::numeric_limits<Int>::max());
    const bool fits = std::isfinite(value) && std::nearbyint(value) >= lo && std::nearbyint(value) <= hi;
    try {
        const Int r = convert(value);
        fuzzCheck(fits && static_cast<double>(r) == std::nearbyint(value), "integer conversion");
    } catch (const RuntimeError& e) {
        fuzzCheck(!fits && e.number() == ErrOverflow, "integer conversion error");
    }
}

void checkRounding(double value, int16_t mode, double digits) {
    // The digit count goes into the session state before the call, because Round_Value has no
    // parameter for it.
    ModMain().SessionState.gRoundDigits = digits;
    // Round_Value writes its result back into its argument, so it gets a copy and the input stays
    // available for the comparison after an error.
    double v = value;
    try {
        const double r = Round_Value(v, mode);
        fuzzCheck(std::isfinite(r) && r == v, "Round_Value not finite");
    } catch (const RuntimeError& e) {
        fuzzCheck(e.number() == ErrOverflow, "Round_Value error " + std::to_string(e.number()));
        // NaN is unequal to itself, so an untouched NaN needs the second test to count as
        // unchanged.
        fuzzCheck(v == value || (std::isnan(v) && std::isnan(value)), "Round_Value wrote before raising");
    }
}

// Keys typed into a numeric box: the filter, then the minus fix and the decimal limit as the box
// applies them on change and on leaving.
void checkTyping(FuzzedDataProvider& in) {
    std::u16string text;
    size_t cursor = 0;
    const int keys = in.ConsumeIntegralInRange(0, 40);
    for (int i = 0; i < keys && in.remaining_bytes() > 0; ++i) {
        // One branch draws from the keys that matter in a numeric box, 8 being Backspace, so that
        // longer numbers get built. The other takes any 16-bit code, negative ones included.
        const int16_t key = in.ConsumeBool() ? static_cast<int16_t>(in.PickValueInArray<int>({'0', '5', '9', '.', '-', 8}))
                                             : in.ConsumeIntegral<int16_t>();
        // Start and length may each be one more than the text holds, so the filter also meets
        // selections that reach past the end.
        const size_t selStart = in.ConsumeIntegralInRange<size_t>(0, text.size() + 1);
        const size_t selLength = in.ConsumeIntegralInRange<size_t>(0, text.size() + 1);
        const int16_t passed = filterNumericKey(key, text, selStart, selLength);
        fuzzCheck(passed == 0 || passed == key, "filter changed the key");
        if (passed == 0) continue;
        const bool ok = passed == kKeyBackspace || (passed >= '0' && passed <= '9') || passed == '.' || passed == '-';
        fuzzCheck(ok, "filter let through " + std::to_string(passed));
        // The box itself can select only what exists, so both values are cut to the text. With
        // "12", a start of 3 and a length of 3 become 2 and 0, which is plain typing at the end.
        const size_t start = std::min(selStart, text.size());
        const size_t length = std::min(selLength, text.size() - start);
        // Backspace removes the selection, or else the character before the cursor. Deleting only
        // moves characters to the left and cannot push a minus away from the front, so this path
        // skips fixMinusSign.
        if (passed == kKeyBackspace) {
            if (length > 0) text.erase(start, length), cursor = start;
            else if (start > 0) text.erase(start - 1, 1), cursor = start - 1;
            continue;
        }
        text.erase(start, length);
        text.insert(start, 1, static_cast<char16_t>(passed));
        cursor = start + 1;
        text = fixMinusSign(text);
    }
    (void)cursor;
    size_t points = 0, minus = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        points += text[i] == u'.';
        if (text[i] == u'-') {
            ++minus;
            fuzzCheck(i == 0, "a minus after the first character");
        }
    }
    fuzzCheck(points <= 1 && minus <= 1, "more than one point or minus");
    // The negative limits are there to see that they are refused with ErrInvalidCall.
    const int16_t maxDecimals = in.ConsumeIntegralInRange<int16_t>(-2, 6);
    try {
        const DecimalLimitResult cut = limitDecimalPlaces(text, maxDecimals);
        fuzzCheck(maxDecimals >= 0, "negative decimal limit accepted");
        // The limit may only cut from the end. "12.345" with a limit of 2 may give "12.34", where
        // size 5 less point position 2 less 1 leaves two decimals.
        fuzzCheck(text.compare(0, cut.text.size(), cut.text) == 0, "limit is not a prefix");
        const size_t point = cut.text.find(u'.');
        if (point != std::u16string::npos)
            fuzzCheck(cut.text.size() - point - 1 <= static_cast<size_t>(maxDecimals), "decimals beyond the limit");
        fuzzCheck(cut.truncated == (cut.text.size() != text.size()), "truncated flag");
    } catch (const RuntimeError& e) {
        fuzzCheck(maxDecimals < 0 && e.number() == ErrInvalidCall, "decimal limit error");
    }
    // Only digits, points and minus signs got past the filter check, so narrowing to char loses
    // nothing. Half-typed texts such as "-" or "." reach numericValue here too.
    std::string narrow(text.begin(), text.end());
    try {
        fuzzCheck(std::isfinite(numericValue(narrow)), "typed text not finite");
    } catch (const RuntimeError& e) {
        fuzzCheck(e.number() == ErrOverflow, "typed text error");
    }
}

}  // namespace

// The pattern is drawn before the case number, though only the typed text and the box-sized values
// use it. The other cases loop over all patterns, need none, or take one from the input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    fuzzMessages();
    const char* pattern = in.PickValueInArray(kPatterns);
    switch (in.ConsumeIntegralInRange(0, 4)) {
    case 0: {  // a text as the examiner typed it
        checkText(in.ConsumeRandomLengthString(400), pattern);
        break;
    }
    case 1: {  // any double, its bits from the input
        double v = 0;
        const std::string bits = in.ConsumeBytesAsString(sizeof v);
        // Short input gives fewer bytes than a double has, so only those are copied and the rest
        // of v stays zero.
        std::memcpy(&v, bits.data(), bits.size());
        checkNumberText(v);
        for (const char* p : kPatterns) checkFormat(v, p);
        checkInt<int16_t>(v, toInt16);
        checkInt<int32_t>(v, toInt32);
        // Modes on both sides of the 0 to 2 used in the next case are tried, with digit counts
        // that may be huge, negative or fractional.
        checkRounding(v, in.ConsumeIntegralInRange<int16_t>(-1, 3), in.ConsumeFloatingPoint<double>());
        break;
    }
    case 2: {  // values of the size the boxes hold
        const double v = in.ConsumeFloatingPointInRange<double>(-1e12, 1e12);
        checkNumberText(v);
        checkFormat(v, pattern);
        checkRounding(v, in.ConsumeIntegralInRange<int16_t>(0, 2), in.ConsumeIntegralInRange(0, 20));
        break;
    }
    case 3: checkTyping(in); break;
    case 4: {  // a pattern of the input: shown, or refused with error 5
        const std::string p = in.ConsumeRandomLengthString(20);
        const double v = in.ConsumeFloatingPoint<double>();
        try {
            const std::string shown = formatNumber(v, p);
            // A pattern may itself contain the letters nan, so finding them in the result counts
            // only when the pattern lacks them.
            fuzzCheck(shown.find("nan") == std::string::npos || p.find("nan") != std::string::npos, "nan shown");
        } catch (const RuntimeError& e) {
            fuzzCheck(e.number() == ErrInvalidCall || e.number() == ErrOverflow, "pattern error");
        }
        break;
    }
    }
    return 0;
}
