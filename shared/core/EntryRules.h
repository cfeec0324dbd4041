#pragma once
// The entry rules of the numeric boxes, on a box's text and selection.
// Texts are UTF-16 and positions count UTF-16 units, as the boxes report them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

constexpr int16_t kKeyBackspace = 8;

// The key code a numeric box takes: Backspace and the characters "0123456789-." pass,
// anything else gives 0 (cancelled). A "." ("-") is cancelled when the text that stays
// beside the typed character already holds one: with a selection, the text before it
// followed by the text after it, else the whole text.
int16_t filterNumericKey(int16_t keyAscii, std::u16string_view text, size_t selectionStart, size_t selectionLength);

// The text without its first "-" when that "-" is not the first character; else unchanged.
std::u16string fixMinusSign(std::u16string_view text);

// The label that names a kind of box in the truncation message ("bal" gives "Balance ");
// "" for a kind it does not know.
std::string_view decimalKindLabel(std::string_view kind);

// "Balance allows a maximum of 2 decimal places, Your entry has been truncated".
std::string decimalLimitMessage(int16_t maxDecimals, std::string_view kind);

struct DecimalLimitResult {
    bool truncated = false;
    std::u16string text;  // the text to keep: cut after maxDecimals decimals when truncated
};

// Cuts the characters after the first "." beyond maxDecimals. Error 5 for a negative maximum.
DecimalLimitResult limitDecimalPlaces(std::u16string_view text, int16_t maxDecimals);
