#pragma once
// How texts become numbers and numbers become texts, one rule each for the whole program.
// None of these depends on the locale: the point is always ".", the group separator ",".
#include <cstdint>
#include <string>
#include <string_view>

// The text without the blanks around it. Blanks are spaces unless the caller names others
// (kSpacesAndTabs: the settings file's rule, and the entry checks that pass tabs over too).
inline constexpr std::string_view kSpaces = " ";
inline constexpr std::string_view kSpacesAndTabs = " \t";
std::string trimBlanks(std::string_view text, std::string_view blanks = kSpaces);

// The value of the leading number of a text: optional blanks, sign, digits, point, digits.
// 0 when the text starts with no number. Error 6 when the number is too large for a double.
double numericValue(std::string_view text);
// The whole part of that number ("12abc" 12, "4.9" 4, "abc" 0): how settings read whole numbers.
double leadingWholeNumber(std::string_view text);

// True when the whole text, blanks around it aside, is such a number (at least one digit;
// no exponent, no thousands separator, no "inf"/"nan"/hex).
bool isNumber(std::string_view text);

// The shortest text with at most 15 significant digits that stands for the value:
// 100, 5.25, 0.5, -5.25; 2500.55 + 0.01 gives "2500.56", 0.1 + 0.2 gives "0.3".
// Never exponent notation, whatever the magnitude: 1e20 prints its 21 digits, 1e-20 prints
// "0.00000000000000000001"; digits beyond the 15th significant one print as 0. -0 prints "0".
// Error 6 for inf or NaN. A value whose 15 digits round up past the largest double (from about
// 1.797693134862315e308 on) prints a figure beyond it, which numericValue reads as error 6.
std::string numberText(double value);

// A value shown through a display pattern such as "0.00", "#,##0.00", "$#,###.00", "#0",
// "00": '0' is a digit always shown, '#' a digit shown only when significant (integer digits
// beyond the pattern's are always shown), a ',' between integer placeholders groups thousands,
// '.' is the point; characters before and after the placeholders are copied ("$").
// Rounds half away from zero on the 15-significant-digit decimal form (1.005 gives "1.01"),
// so near the largest double it, too, shows a figure beyond it.
// A negative value gets a leading "-" before everything ("-$5.00"), unless it shows as zero.
// Error 6 for inf or NaN; error 5 for a pattern this rule does not cover.
std::string formatNumber(double value, std::string_view pattern);

// A box's text through a display pattern: a text that is a number (isNumber) is shown as its
// value in the pattern; any other text, the empty one included, is returned unchanged.
std::string formatText(std::string_view text, std::string_view pattern);

// Conversion to a 16-bit (32-bit) integer: half to even; error 6 outside the range.
int16_t toInt16(double value);
int32_t toInt32(double value);
