#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"
#include "shared/core/TextRules.h"

namespace {

struct RoundCase {
    double value;
    int16_t mode;
    double expected;
    const char* why;
};

// Results are the doubles that scaling, nearbyint and dividing back give; the decimal
// literal of the input is not always the double it names.
const RoundCase kRoundCases[] = {
    {0.125, 2, 0.12, "12.5 is an exact tie: even 12"},
    {0.375, 2, 0.38, "37.5 is an exact tie: even 38"},
    {2.5, 1, 2.0, "mode 1 rounds to whole numbers; tie to even"},
    {3.5, 1, 4.0, "tie to even upwards"},
    {-2.5, 1, -2.0, "negative tie to even"},
    {-0.125, 2, -0.12, "negative tie in cents"},
    {2.5, 7, 2.0, "any mode other than 0 and 2 gives 0 decimals"},
    {2.6, -1, 3.0, "negative mode gives 0 decimals too"},
    // 2.675 is 2.67499999999999982...; times 100 the product rounds to exactly 267.5, a tie
    // whose even neighbour is 268.
    {2.675, 2, 2.68, "2.675 scales to an exact tie"},
    // 1.005 is 1.00499999999999989...; times 100 gives 100.49999999999998579, below the tie.
    {1.005, 2, 1.0, "1.005 scales to just below the tie"},
    // 0.015 is 0.01499999999999999944...; times 100 rounds to exactly 1.5, tie to even 2.
    {0.015, 2, 0.02, "0.015 scales to an exact tie"},
    {1234.5678, 2, 1234.57, "ordinary cents"},
    {0.004, 2, 0.0, "below half a cent"},
    {0.1 + 0.2, 0, 0.3, "15 decimals drop the binary tail of 0.30000000000000004"},
    {1.0 / 3.0, 0, 0.333333333333333, "15 decimals of a third"},
    {5e-16, 0, 0.0, "half of the 15th decimal is a tie to even 0"},
    {2.5e-15, 0, 2e-15, "2.5 units of the 15th decimal tie to even 2"},
    {1e300, 0, 1e300, "too large to scale: already whole, stays"},
    {-1e300, 2, -1e300, "same for negatives"},
    {123.0, 2, 123.0, "whole numbers stay"},
};

class RoundValueCases : public testing::TestWithParam<RoundCase> {};

TEST_P(RoundValueCases, RoundsInPlaceAndReturnsTheResult) {
    const RoundCase& c = GetParam();
    double value = c.value;
    // The argument is rounded in place and also returned, so a copy goes in and both results are
    // checked. EXPECT_EQ compares doubles exactly, so an expected value has to be the very double
    // that dividing back gives: 0.125 becomes 12.5, then 12, then 12 / 100.
    const double returned = Round_Value(value, c.mode);
    EXPECT_EQ(value, c.expected) << c.why;
    EXPECT_EQ(returned, c.expected) << c.why;
}

INSTANTIATE_TEST_SUITE_P(RoundValue, RoundValueCases, testing::ValuesIn(kRoundCases));

TEST(RoundValue, ModeZeroFollowsTheRoundingPrecision) {
    // With zero decimals the scale is 1, so the .5 inputs are exact ties: 2.5 goes to 2 and -1.5
    // to -2.
    ModMain().SessionState.gRoundDigits = 0;
    struct {
        double value, expected;
    } cases[] = {{2.5, 2.0}, {3.5, 4.0}, {0.4999, 0.0}, {-1.5, -2.0}};
    for (const auto& c : cases) {
        double v = c.value;
        EXPECT_EQ(Round_Value(v, 0), c.expected) << c.value;
    }
    // Four decimals scale 1.23456 to 12345.6, which rounds to 12346 and divides back to 1.2346.
    ModMain().SessionState.gRoundDigits = 4;
    double v = 1.23456;
    EXPECT_EQ(Round_Value(v, 0), 1.2346);
    // The precision is itself rounded half to even to a whole number of decimals.
    ModMain().SessionState.gRoundDigits = 2.5;
    // The call above overwrote v with 1.2346, so it is set again. A precision of 2.5 becomes 2,
    // and 123.456 then gives 1.23.
    v = 1.23456;
    EXPECT_EQ(Round_Value(v, 0), 1.23);
}

TEST(RoundValue, NeverLetsInfinityOrNaNOut) {
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (const double b : bad) {
        double v = b;
        try {
            Round_Value(v, 2);
            // Reached only when the call returns normally. FAIL leaves the whole test, so the
            // values after this one are not tried.
            FAIL() << "no error for " << b;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrOverflow);
        }
    }
    ModMain().SessionState.gRoundDigits = 400;  // 10^400 is not a double
    double v = 0.1;
    // A value that cannot be scaled by the precision comes back unchanged instead of raising.
    EXPECT_EQ(Round_Value(v, 0), 0.1);
    // Zero is tried separately because zero times an infinite scale would be NaN, not zero.
    double zero = 0.0;
    EXPECT_EQ(Round_Value(zero, 0), 0.0);
    ModMain().SessionState.gRoundDigits = 1e9;  // not a 16-bit precision
    // Here the precision itself does not fit, which raises, unlike 400, which fits 16 bits but has
    // no usable power of ten.
    EXPECT_THROW(Round_Value(v, 0), RuntimeError);
}

struct ToleranceCase {
    double disclosed;
    double calculated;
    const char* expected;
};

// Judged on the decimal figures, whatever their doubles' difference: 5.05 - 5.00 is
// 0.04999999999999982 in binary, 1.05 - 1.00 is 0.050000000000000044, 8.05 - 8.00 is
// 0.05000000000000071, 2.85 - 2.80 is 0.050000000000000266.
const ToleranceCase kToleranceCases[] = {
    {5.00, 5.05, "OK"},
    {1.00, 1.05, "OK"},
    {8.00, 8.05, "OK"},
    {2.80, 2.85, "OK"},
    {2.80, 2.75, "OK"},
    {5.00, 5.06, "APY VIOLATION"},
    {5.05, 5.00, "OK"},
    {1.05, 1.00, "OK"},
    {5.00, 5.00, "OK"},
    {0.0, 0.05, "OK"},
    {0.0, -0.05, "OK"},
    {-0.0, 0.05, "OK"},
    {-0.02, 0.03, "OK"},
    {-0.03, 0.03, "APY VIOLATION"},
    {4.25, 4.29, "OK"},
    {4.25, 4.19, "APY VIOLATION"},
    // More decimals than cents count as they are.
    {5.00, 5.051, "APY VIOLATION"},
    {5.00, 5.0500000001, "APY VIOLATION"},
    {5.00, 5.0499999999, "OK"},
    {5.051, 5.001, "OK"},
    {-5.0500000001, -5.00, "APY VIOLATION"},
    {0.0, 0.050000000000001, "APY VIOLATION"},
    {0.25, 0.3000000000001, "APY VIOLATION"},
    // A binary tail beyond the 15th significant digit is not a decimal figure.
    {0.0, std::nextafter(0.05, 1.0), "OK"},
    {0.25, 0.1 + 0.2, "OK"},
    {8.00, std::nextafter(8.05, 9.0), "OK"},
    // Magnitudes far from an APY's: the difference is still the decimal one.
    {123456789012.3, 123456789012.35, "OK"},
    {123456789012.3, 123456789012.36, "APY VIOLATION"},
    {1e300, 1e300, "OK"},
    {1e300, -1e300, "APY VIOLATION"},
    {1e-300, 0.05, "OK"},
    {-1e-300, 0.05, "APY VIOLATION"},
    {0.03, 1e-300, "OK"},
    // No number is within the tolerance of something that is not one.
    {std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(), "APY VIOLATION"},
    {5.00, std::numeric_limits<double>::quiet_NaN(), "APY VIOLATION"},
    {-std::numeric_limits<double>::infinity(), 5.00, "APY VIOLATION"},
};

class CheckApyToleranceCases : public testing::TestWithParam<ToleranceCase> {};

TEST_P(CheckApyToleranceCases, JudgesTheDecimalDifference) {
    const ToleranceCase& c = GetParam();
    ModMain().CalcResults.gToleranceResult = "stale";
    Check_APY_Tolerance(c.disclosed, c.calculated);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, c.expected)
        << c.disclosed << " vs " << c.calculated << " differ by " << std::fabs(c.disclosed - c.calculated);
}

INSTANTIATE_TEST_SUITE_P(CheckApyTolerance, CheckApyToleranceCases, testing::ValuesIn(kToleranceCases));

// The text of a whole number of hundredths as a disclosed APY box holds it: "-0.05", "12.30".
std::string centsText(int hundredths) {
    const int magnitude = std::abs(hundredths);
    const std::string whole = std::to_string(magnitude / 100);
    const std::string cents = std::to_string(100 + magnitude % 100).substr(1);
    return (hundredths < 0 ? "-" : "") + whole + "." + cents;
}

// A calculated APY of that many hundredths: a value off the cent by a binary tail, rounded to
// cents as every calculation rounds its APY.
double calculatedAPY(int hundredths) {
    double apy = hundredths * 0.01 + 1e-9;
    return Round_Value(apy, 2);
}

TEST(CheckApyTolerance, EveryPairOfCentFiguresIsJudgedOnItsCents) {
    struct {
        int apart;  // hundredths
        const char* expected;
    } rows[] = {{0, "OK"}, {4, "OK"}, {5, "OK"}, {6, "APY VIOLATION"}};
    constexpr int kLowest = -2000;  // -20.00
    constexpr int kHighest = 9999;  // 99.99
    for (const auto& row : rows) {
        std::vector<std::string> wrong;
        for (int low = kLowest; low + row.apart <= kHighest; ++low) {
            const int high = low + row.apart;
            // Both orders, each with the disclosed APY from its box and the calculated one
            // from a calculation.
            const std::pair<int, int> pairs[] = {{low, high}, {high, low}};
            for (const auto& [disclosed, calculated] : pairs) {
                const std::string text = centsText(disclosed);
                ModMain().CalcResults.gToleranceResult = "stale";
                Check_APY_Tolerance(numericValue(text), calculatedAPY(calculated));
                if (ModMain().CalcResults.gToleranceResult != row.expected)
                    wrong.push_back(text + " vs " + centsText(calculated));
            }
        }
        EXPECT_TRUE(wrong.empty()) << row.apart << " hundredths apart should be " << row.expected << ", not for "
                                   << wrong.size() << " pairs, first " << wrong.front();
    }
}

}  // namespace
