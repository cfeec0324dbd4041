/*
 * Pins down how failures become numbered errors and which arithmetic results count as failures. A
 * number, or a system error code, is turned into an error number with a fixed description. The
 * checked arithmetic functions either return a finite double or raise a RuntimeError, so infinity
 * and NaN do not travel on as results. The tests read the raised number through errorNumberOf,
 * which takes the failing call as a lambda.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>

#include "shared/core/RuntimeError.h"
#include "tests/support/ErrorNumber.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();


TEST(RuntimeError, CarriesNumberAndDescription) {
    struct {
        int number;
        const char* description;
    } cases[] = {{ErrInvalidCall, "Invalid procedure call or argument"},
                 {ErrOverflow, "Overflow"},
                 {ErrSubscript, "Subscript out of range"},
                 {ErrDivisionByZero, "Division by zero"},
                 {ErrTypeMismatch, "Type mismatch"},
                 {1234, "Application-defined or object-defined error"}};
    // The number survives even when it has no description of its own: 1234 keeps its value and
    // gets the general text that ends the table.
    for (const auto& c : cases) {
        try {
            raiseRuntimeError(c.number);
            FAIL() << c.number;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_EQ(e.description(), c.description);
            EXPECT_STREQ(e.what(), c.description);
        }
    }
}

TEST(FileError, NamesAFileSystemFailureAsTheProgramsFileErrors) {
    const struct {
        int systemError;
        int number;
        const char* description;
    } cases[] = {
        {ENOENT, 76, "Path not found"},          {ENOTDIR, 76, "Path not found"},
        {ENOSPC, 61, "Disk full"},               {EFBIG, 61, "Disk full"},
        {EIO, 57, "Device I/O error"},           {EBADF, 52, "Bad file name or number"},
        {EACCES, 75, "Path/File access error"},  {EISDIR, 75, "Path/File access error"},
    };
    for (const auto& c : cases) {
        // The error comes back as a value and is not thrown. Several system codes share one
        // number, so the original code cannot be recovered from it: ENOENT and ENOTDIR both give
        // 76.
        const FileError e = fileErrorOf(c.systemError);
        EXPECT_EQ(e.number, c.number) << c.systemError;
        EXPECT_EQ(e.description, c.description) << c.systemError;
    }
}

TEST(RuntimeError, ASourceNamesWhereAClassRaisedIt) {
    const RuntimeError plain(ErrOverflow, "Overflow");
    // Without a third argument the source is empty, which tells a plain error from one raised by a
    // class.
    EXPECT_EQ(plain.source(), "");
    const RuntimeError fromClass(-2147220989, "Error reading Setting (6, Overflow)", "clsINISettings.GetINIInt");
    EXPECT_EQ(fromClass.number(), -2147220989);
    EXPECT_EQ(fromClass.source(), "clsINISettings.GetINIInt");
}

TEST(CheckedDivide, DividesOrRaises) {
    EXPECT_EQ(checkedDivide(1.0, 4.0), 0.25);
    EXPECT_EQ(checkedDivide(-3.0, 2.0), -1.5);
    EXPECT_EQ(checkedDivide(0.0, 5.0), 0.0);
    EXPECT_EQ(checkedDivide(1e-300, 1e300), 0.0);  // underflow to zero is a result, not an error
    EXPECT_EQ(errorNumberOf([] { checkedDivide(1.0, 0.0); }), ErrDivisionByZero);
    // The divisor is what decides here: 0 / 0 would be NaN, yet it is reported as a division by
    // zero and not as an overflow.
    EXPECT_EQ(errorNumberOf([] { checkedDivide(0.0, 0.0); }), ErrDivisionByZero);
    // Negative zero compares equal to zero, so it counts as a zero divisor too.
    EXPECT_EQ(errorNumberOf([] { checkedDivide(1.0, -0.0); }), ErrDivisionByZero);
    // The quotient would be 1e318, above the largest double of about 1.8e308.
    EXPECT_EQ(errorNumberOf([] { checkedDivide(1e308, 1e-10); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { checkedDivide(kNaN, 1.0); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { checkedDivide(kInf, 2.0); }), ErrOverflow);
}

TEST(CheckedPow, PowersOrRaises) {
    EXPECT_EQ(checkedPow(2.0, 10.0), 1024.0);
    EXPECT_EQ(checkedPow(-2.0, 3.0), -8.0);
    EXPECT_EQ(checkedPow(4.0, 0.5), 2.0);
    EXPECT_EQ(checkedPow(0.0, 0.0), 1.0);
    EXPECT_EQ(checkedPow(0.0, 2.0), 0.0);
    // The exponent is about 4.06, so the result is no round number and is compared with std::pow
    // within a few units in the last place.
    EXPECT_DOUBLE_EQ(checkedPow(1.05, 365.0 / 90.0), std::pow(1.05, 365.0 / 90.0));
    // A negative base with a fractional exponent has no real result. This is the one case here
    // that gives ErrInvalidCall; a NaN passed in gives ErrOverflow.
    EXPECT_EQ(errorNumberOf([] { checkedPow(-8.0, 1.0 / 3.0); }), ErrInvalidCall);
    // Zero to a negative power means 1 / 0, so it is reported as a division by zero, not as an
    // overflow.
    EXPECT_EQ(errorNumberOf([] { checkedPow(0.0, -1.0); }), ErrDivisionByZero);
    EXPECT_EQ(errorNumberOf([] { checkedPow(10.0, 400.0); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { checkedPow(kNaN, 1.0); }), ErrOverflow);
    EXPECT_EQ(errorNumberOf([] { checkedPow(2.0, kInf); }), ErrOverflow);
}

TEST(CheckedFinite, PassesFiniteValuesOnly) {
    EXPECT_EQ(checkedFinite(-0.0), 0.0);
    EXPECT_EQ(checkedFinite(1e308), 1e308);
    // The smallest subnormal double is finite and has to pass without being flushed to zero.
    EXPECT_EQ(checkedFinite(std::numeric_limits<double>::denorm_min()), std::numeric_limits<double>::denorm_min());
    for (const double bad : {kInf, -kInf, kNaN}) EXPECT_EQ(errorNumberOf([&] { checkedFinite(bad); }), ErrOverflow);
}

}  // namespace
