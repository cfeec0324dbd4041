/*
 * Checks what is typed into a numeric box: one function filters each key, the others repair or
 * shorten a whole text and word the message about it. They keep no state and return new values, so
 * the caller must put the result back into the box.
 */
#include "shared/core/EntryRules.h"

#include <algorithm>

#include "shared/core/RuntimeError.h"

int16_t filterNumericKey(int16_t keyAscii, std::u16string_view text, size_t selectionStart, size_t selectionLength) {
    if (keyAscii == kKeyBackspace) return keyAscii;
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    if (digit) return keyAscii;
    if (keyAscii != '.' && keyAscii != '-') return 0;

    // Both values are clamped, since substr throws when the start lies past the end.
    const size_t start = std::min(selectionStart, text.size());
    const size_t length = std::min(selectionLength, text.size() - start);
    // With ".5" selected in "1.5" only "1" stays, so a typed "." passes.
    std::u16string beside(text.substr(0, start));
    beside += text.substr(start + length);
    return beside.find(static_cast<char16_t>(keyAscii)) == std::u16string::npos ? keyAscii : int16_t{0};
}

std::u16string fixMinusSign(std::u16string_view text) {
    std::u16string out(text);
    const size_t minus = out.find(u'-');
    // "5-3" becomes "53", while "--5" stays because its first minus leads.
    if (minus != std::u16string::npos && minus > 0) out.erase(minus, 1);
    return out;
}

std::string_view decimalKindLabel(std::string_view kind) {
    if (kind == "bal") return "Balance ";
    if (kind == "int") return "Interest Rate ";
    if (kind == "userint") return "Interest ";
    if (kind == "apy") return "APY ";
    return "";
}

std::string decimalLimitMessage(int16_t maxDecimals, std::string_view kind) {
    return std::string(decimalKindLabel(kind)) + "allows a maximum of " + std::to_string(maxDecimals) +
           " decimal places, Your entry has been truncated";
}

DecimalLimitResult limitDecimalPlaces(std::u16string_view text, int16_t maxDecimals) {
    if (maxDecimals < 0) raiseRuntimeError(ErrInvalidCall);
    DecimalLimitResult result{false, std::u16string(text)};
    const size_t point = text.find(u'.');
    if (point == std::u16string::npos) return result;
    // "1.239" with 2 decimals keeps 4 characters, "1.23"; with 0 decimals the point itself stays,
    // "1.".
    const size_t keep = point + 1 + static_cast<size_t>(maxDecimals);
    if (text.size() <= keep) return result;
    result.truncated = true;
    result.text.resize(keep);
    return result;
}
