#pragma once
// How texts become numbers and numbers become texts, one rule each for the whole program.
#include <cstdint>
#include <string>
#include <string_view>

// The value of the leading number of a text: optional blanks, sign, digits, point, digits.
// 0 when the text starts with no number.
double numericValue(std::string_view text);

// Conversion to a 16-bit (32-bit) integer: half to even; error 6 outside the range.
int16_t toInt16(double value);
int32_t toInt32(double value);
