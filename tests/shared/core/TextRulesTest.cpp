/*
 * Checks the rules by which text becomes numbers and numbers become text, mostly as tables of
 * input and expected result. Reading comes in a lenient form, which takes whatever number the text
 * starts with, and a strict one, which judges the whole text. Writing works from at most 15
 * significant digits, either in the shortest form or through a pattern. Two ways of rounding ties
 * meet here and must not be mixed up: patterns round half away from zero, the integer conversions
 * half to even. The cases share no state, so their order is free.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"
#include "tests/support/ErrorNumber.h"

namespace {


// Leading blanks and tabs are skipped, then reading stops at the first character that can't
// continue a plain decimal number; without digits the result is 0, not an error. Exponents and
// thousands separators also end the number, so "1e5" and "1,000" both give 1. A text grouped by
// formatNumber, such as "1,234.50", therefore does not read back as its value.
TEST(NumericValue, ReadsTheLeadingNumber) {
    struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0.0},          {"abc", 0.0},        {"12.5abc", 12.5},   {"  42", 42.0},     {"\t7", 7.0},
        {"-5.25", -5.25},   {"+3", 3.0},         {".5", 0.5},         {"-.5", -0.5},      {"5.", 5.0},
        {".", 0.0},         {"-", 0.0},          {"- 5", 0.0},        {"1e5", 1.0},       {"1,000", 1.0},
        {"1.2.3", 1.2},     {"0x1A", 0.0},       {"inf", 0.0},        {"nan", 0.0},       {"$5", 0.0},
        {"12 ", 12.0},      {"007", 7.0},        {"1/365", 1.0},      {"2500.55", 2500.55},
    };
    for (const auto& c : cases) EXPECT_EQ(numericValue(c.text), c.expected) << '"' << c.text << '"';
}

// 400 nines lie far above the largest double, about 1.8e308, and raise an error. The other text is
// 1e-401, below the smallest positive double, and quietly becomes 0.
TEST(NumericValue, HugeNumberIsAnOverflowAndTinyOneIsZero) {
    EXPECT_EQ(errorNumberOf([] { numericValue(std::string(400, '9')); }), ErrOverflow);
    EXPECT_EQ(numericValue("0." + std::string(400, '0') + "1"), 0.0);
}

// Stricter than numericValue: "12.5abc" reads as 12.5 there but is refused here, and so is an
// empty text, which would otherwise pass for 0. Blanks and tabs around the number are allowed,
// between sign and digits they are not.
TEST(IsNumber, AcceptsOnlyAPlainNumberAsTheWholeText) {
    struct {
        const char* text;
        bool expected;
    } cases[] = {
        {"5", true},     {" 5.25 ", true}, {"-5", true},   {"+5", true},    {".5", true},     {"5.", true},
        {"007", true},   {"", false},      {"  ", false},  {".", false},    {"-", false},     {"12.5abc", false},
        {"1e5", false},  {"1,000", false}, {"inf", false}, {"nan", false},  {"0x1A", false},  {"1.2.3", false},
        {"- 5", false},  {"5 5", false},   {"$5", false},  {"--5", false},  {"\t3\t", true},
    };
    for (const auto& c : cases) EXPECT_EQ(isNumber(c.text), c.expected) << '"' << c.text << '"';
}

// The value is rounded to 15 significant digits and trailing zeros after the point are dropped, so
// 0.1 + 0.2 shows as 0.3 and the 16-digit 99999999999999.99 carries up to 100000000000000. Large
// and tiny values are written out in full, without an exponent, which numericValue would not read.
TEST(NumberText, GivesTheShortestFormWithAtMost15Digits) {
    struct {
        double value;
        const char* expected;
    } cases[] = {
        {100, "100"},
        {5.25, "5.25"},
        {0.5, "0.5"},
        {-5.25, "-5.25"},
        {0, "0"},
        {-0.0, "0"},
        {2500.55 + 0.01, "2500.56"},
        {0.1 + 0.2, "0.3"},
        {1000, "1000"},
        {2.5, "2.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456789012.345, "123456789012.345"},
        {0.000001234, "0.000001234"},
        {1e15, "1000000000000000"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e-20, "0.00000000000000000001"},
        {99999999999999.99, "100000000000000"},
        {-0.001, "-0.001"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberText(c.value), c.expected) << c.value;
}

// Holds only for values that 15 digits describe. 0.1 + 0.2 would come back as 0.3, which is a
// different double.
TEST(NumberText, ReadsBackAsTheSameValueWhenItHas15DigitsOrFewer) {
    const double values[] = {5.25, 0.1, 365.0, 2500.56, 0.000123, 4.0125, 12345.6789, -0.07, 1e-10};
    for (const double v : values) EXPECT_EQ(numericValue(numberText(v)), v) << numberText(v);
}

TEST(NumberText, RefusesInfinityAndNaN) {
    EXPECT_EQ(errorNumberOf([] { numberText(std::numeric_limits<double>::infinity()); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { numberText(std::numeric_limits<double>::quiet_NaN()); }), ErrOverflow);
}

// One row of the pattern table; a named type, because the parameterised fixture below needs it as
// its template argument.
struct PatternCase {
    const char* pattern;
    double value;
    const char* expected;
};

// A 0 in a pattern forces a digit, a # shows one only where the number has it, and a comma groups
// by thousands: 0.5 is "0.50" in "0.00" but ".50" in "#.00". Rounding comes before layout, so a
// carry can add a digit and a separator, as 999.999 becoming "1,000.00" shows. The minus sign goes
// in front of the dollar sign, and the point stays even when no decimals follow it ("5.").
const PatternCase kPatternCases[] = {
    {"0.00", 5, "5.00"},
    {"0.00", 0, "0.00"},
    {"0.00", 0.5, "0.50"},
    {"0.00", 1234.5, "1234.50"},
    {"0.00", 2.675, "2.68"},  // 15-digit form 2.67500000000000: half away from zero
    {"0.00", 1.005, "1.01"},  // 1.00500000000000
    {"0.00", 0.125, "0.13"},  // an exact tie goes away from zero, unlike Round_Value
    {"0.00", -0.125, "-0.13"},
    {"0.00", 0.124999, "0.12"},
    {"0.00", 999.995, "1000.00"},
    {"0.00", -5.5, "-5.50"},
    {"0.00", -0.004, "0.00"},  // shows as zero: no sign
    {"0.00", 2500.55 + 0.01, "2500.56"},
    {"#.00", 0.5, ".50"},
    {"#.00", 0, ".00"},
    {"#.00", 4.25, "4.25"},
    {"#.00", 12345.678, "12345.68"},
    {"#.00", -0.5, "-.50"},
    {"#.00", 0.995, "1.00"},
    {"#,##0.00", 0, "0.00"},
    {"#,##0.00", 0.5, "0.50"},
    {"#,##0.00", 999.999, "1,000.00"},
    {"#,##0.00", 1234567.891, "1,234,567.89"},
    {"#,##0.00", -1234.5, "-1,234.50"},
    {"#,##0.00", 100000, "100,000.00"},
    {"##,##0.00", 5.125, "5.13"},
    {"##,##0.00", 12345.678, "12,345.68"},
    {"###,##0.00", 1000, "1,000.00"},
    {"###,##0.00", 123456789, "123,456,789.00"},
    {"######0.00", 1234567.5, "1234567.50"},
    {"######0.00", 123456789012.345, "123456789012.35"},  // more digits than the pattern: all shown
    {"######0.00", 0.005, "0.01"},
    {"######0.00", -250, "-250.00"},
    {"$#,###.00", 0, "$.00"},
    {"$#,###.00", 0.5, "$.50"},
    {"$#,###.00", 1234.5, "$1,234.50"},
    {"$#,###.00", 999.995, "$1,000.00"},
    {"$#,###.00", -5, "-$5.00"},
    {"#0", 0, "0"},
    {"#0", 7, "7"},
    {"#0", 2.5, "3"},  // half away from zero, not to even
    {"#0", 3.5, "4"},
    {"#0", 12345, "12345"},
    {"#0", -2.5, "-3"},
    {"00", 3, "03"},
    {"00", 0, "00"},
    {"00", 12, "12"},
    {"00", 123, "123"},
    {"00", 9.5, "10"},
    {"##,##0", 0, "0"},
    {"##,##0", 25000, "25,000"},
    {"##,##0", 1234567.5, "1,234,568"},
    {"##,##0", 999.4, "999"},
    {"0.00 x", 5.25, "5.25 x"},
    {"0.##", 5.5, "5.5"},
    {"0.##", 5, "5."},
};

class FormatNumberCases : public testing::TestWithParam<PatternCase> {};

TEST_P(FormatNumberCases, ShowsTheValueInThePattern) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.pattern << " of " << c.value;
}

// Each row becomes a test of its own, numbered by its position, so inserting a row in the middle
// renumbers those after it.
INSTANTIATE_TEST_SUITE_P(FormatNumber, FormatNumberCases, testing::ValuesIn(kPatternCases));

TEST(FormatNumber, RefusesWhatThePatternsDoNotCover) {
    EXPECT_EQ(errorNumberOf([] { formatNumber(std::numeric_limits<double>::infinity(), "0.00"); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { formatNumber(std::numeric_limits<double>::quiet_NaN(), "#0"); }), ErrOverflow);
    // Format sections, letters or signs among the digits, exponents and percent are refused
    // instead of being shown literally. The value is a plain 1, so the error can come only from
    // the pattern. Text after the digits, as in "0.00 x" above, is accepted.
    for (const char* pattern : {"0.00;(0.00)", "0.0a0", "0.00E+00", "0-0", "0.00%"})
        EXPECT_EQ(errorNumberOf([&] { formatNumber(1, pattern); }), ErrInvalidCall) << pattern;
}

// The caller names which characters count as blanks. Line breaks are in neither set used here, so
// "\r\n7\n" stays whole, and blanks inside the text are kept.
TEST(TrimBlanks, DropsOnlyTheNamedBlanksAroundTheText) {
    struct {
        const char* text;
        std::string_view blanks;
        const char* expected;
    } cases[] = {
        {"  12.5  ", kSpaces, "12.5"},
        {"a  b", kSpaces, "a  b"},
        {"    ", kSpaces, ""},
        {"", kSpaces, ""},
        {"\t 7 \t", kSpaces, "\t 7 \t"},
        {"\t 7 \t", kSpacesAndTabs, "7"},
        {" \t\t ", kSpacesAndTabs, ""},
        {"\r\n7\n", kSpacesAndTabs, "\r\n7\n"},
        {" x\ty ", kSpacesAndTabs, "x\ty"},
    };
    for (const auto& c : cases) EXPECT_EQ(trimBlanks(c.text, c.blanks), c.expected) << '"' << c.text << '"';
    // Stands outside the table because a const char* would end at the null character. The explicit
    // lengths keep it in the string, and trimming has to carry it through as ordinary text.
    EXPECT_EQ(trimBlanks(std::string(" a\0b ", 5)), std::string("a\0b", 3));
}

// A text is formatted only if it is a number as a whole, so "12.5abc" is returned unchanged rather
// than cut to "12.50", and an empty box stays empty instead of showing "0.00".
TEST(FormatText, FormatsNumbersAndLeavesOtherTextAlone) {
    struct {
        const char* text;
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"1234.5", "##,##0.00", "1,234.50"},
        {" 250 ", "######0.00", "250.00"},
        {"-.5", "#.00", "-.50"},
        {"", "######0.00", ""},
        {"abc", "######0.00", "abc"},
        {"12.5abc", "0.00", "12.5abc"},
    };
    for (const auto& c : cases) EXPECT_EQ(formatText(c.text, c.pattern), c.expected) << '"' << c.text << '"';
}

// Rounding happens before the range is judged: 32767.4 rounds to 32767 and fits, and -32768.5 is a
// tie that goes to the even -32768 and fits as well.
TEST(ToInt16, RoundsHalfToEvenWithinRange) {
    struct {
        double value;
        int16_t expected;
    } cases[] = {{2.5, 2},          {3.5, 4},          {-2.5, -2},        {-3.5, -4},  {2.4999, 2}, {0.5, 0},
                 {1.5, 2},          {32767, 32767},    {-32768, -32768},  {32767.4, 32767},
                 {-32768.5, -32768}, {0, 0}};
    for (const auto& c : cases) EXPECT_EQ(toInt16(c.value), c.expected) << c.value;
}

// The first value is a tie whose even neighbour is 32768, one too many, while -32768.6 rounds to
// -32769. NaN has to be caught too, although it compares neither below nor above the limits.
TEST(ToInt16, OverflowsOutsideTheRangeInsteadOfWrapping) {
    const double bad[] = {32767.5, 32768, -32768.6, -32769, 1e10, std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (const double b : bad) EXPECT_EQ(errorNumberOf([&] { toInt16(b); }), ErrOverflow) << b;
}

// 40000.5 goes to the even 40000, a result too large for 16 bits. 2147483647.5 overflows because
// its even neighbour is 2147483648.
TEST(ToInt32, RoundsHalfToEvenAndOverflowsOutsideTheRange) {
    EXPECT_EQ(toInt32(2.5), 2);
    EXPECT_EQ(toInt32(40000.5), 40000);
    EXPECT_EQ(toInt32(-2147483648.0), INT32_MIN);
    EXPECT_EQ(toInt32(2147483647.0), INT32_MAX);
    EXPECT_EQ(errorNumberOf([] { toInt32(2147483647.5); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { toInt32(-2147483649.0); }), ErrOverflow);
}

}  // namespace

// The fraction is cut off towards zero, not rounded or floored, so -4.9 gives -4. The last row
// lies one above the largest 32-bit integer and still comes back intact, so a caller that needs an
// int32_t has to check the range itself.
TEST(LeadingWholeNumber, TakesTheWholePartOfTheLeadingNumber) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12abc", 12}, {"abc", 0}, {"", 0},     {"  7", 7},   {"-15", -15},
        {"4.9", 4},    {"-4.9", -4}, {"- 5", 0}, {"007", 7},   {"2147483648", 2147483648.0},
    };
    for (const auto& c : cases) EXPECT_EQ(leadingWholeNumber(c.text), c.value) << '"' << c.text << '"';
}
