#pragma once
// How texts become numbers and numbers become texts, one rule each for the whole program.
#include <cstdint>
#include <string>
#include <string_view>

// The value of the leading number of a text: optional blanks, sign, digits, point, digits.
// 0 when the text starts with no number.
double numericValue(std::string_view text);

// True when the whole text, blanks around it aside, is such a number (at least one digit;
// no exponent, no thousands separator, no "inf"/"nan"/hex).
bool isNumber(std::string_view text);

// The shortest text with at most 15 significant digits that gives the value back:
// 100, 5.25, 0.5, -5.25; 2500.55 + 0.01 gives "2500.56", 0.1 + 0.2 gives "0.3".
// Never exponent notation: very large values print all their integer digits
// (rounded to 15 significant), values below 1e-15 in magnitude print "0".
std::string numberText(double value);

// A value shown through a display pattern such as "0.00", "#,##0.00", "$#,###.00", "#0",
// "00": '0' a digit always shown, '#' a digit shown only when significant, ',' in the integer
// part groups thousands, '.' the point; other characters are copied. Rounds half away from
// zero on the 15-significant-digit decimal form; negatives get a leading "-".
std::string formatNumber(double value, std::string_view pattern);

// Conversion to a 16-bit (32-bit) integer: half to even; error 6 outside the range.
int16_t toInt16(double value);
int32_t toInt32(double value);
