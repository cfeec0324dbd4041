/*
 * Checks rounding of amounts and the comparison of a disclosed APY with a calculated one, both of
 * which work through the state that ModMain() returns. Round_Value reads its precision from
 * gRoundDigits when the mode is 0, while Check_APY_Tolerance returns nothing and leaves its
 * verdict in gToleranceResult. Two tables feed the parameterized suites, and the plain tests cover
 * precisions that have to be set first. The mode 0 rows of the rounding table need gRoundDigits to
 * stand at 15 when they run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "shared/core/ModMain.h"
#include "shared/core/Rounding.h"
#include "shared/core/RuntimeError.h"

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

// The difference is the double difference, not the decimal one: 5.05 - 5.00 is
// 0.04999999999999982, 1.05 - 1.00 is 0.050000000000000044, 8.05 - 8.00 is
// 0.05000000000000071, 2.85 - 2.80 is 0.050000000000000266, 2.80 - 2.75 is 0.04999999999999982.
const ToleranceCase kToleranceCases[] = {
    {5.00, 5.05, "OK"},
    {1.00, 1.05, "APY VIOLATION"},
    {8.00, 8.05, "APY VIOLATION"},
    {2.80, 2.85, "APY VIOLATION"},
    {2.80, 2.75, "OK"},
    {5.00, 5.06, "APY VIOLATION"},
    {5.05, 5.00, "OK"},
    {1.05, 1.00, "APY VIOLATION"},
    {5.00, 5.00, "OK"},
    {0.0, 0.05, "OK"},
    {0.0, -0.05, "OK"},
    {0.0, std::nextafter(0.05, 1.0), "APY VIOLATION"},
    {4.25, 4.29, "OK"},
    {4.25, 4.19, "APY VIOLATION"},
};

class CheckApyToleranceCases : public testing::TestWithParam<ToleranceCase> {};

TEST_P(CheckApyToleranceCases, ComparesTheUnroundedDifference) {
    const ToleranceCase& c = GetParam();
    // A leftover verdict from an earlier row could hide a call that stores nothing, so the field
    // starts with a text that matches no row.
    ModMain().CalcResults.gToleranceResult = "stale";
    Check_APY_Tolerance(c.disclosed, c.calculated);
    EXPECT_EQ(ModMain().CalcResults.gToleranceResult, c.expected)
        << c.disclosed << " vs " << c.calculated << " differ by " << std::fabs(c.disclosed - c.calculated);
}

INSTANTIATE_TEST_SUITE_P(CheckApyTolerance, CheckApyToleranceCases, testing::ValuesIn(kToleranceCases));

}  // namespace
