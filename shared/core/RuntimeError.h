#pragma once
// Arithmetic that has no real result raises this instead of producing inf, NaN,
// a wrapped integer or undefined behaviour.
#include <cstdint>
#include <stdexcept>
#include <string>

enum RuntimeErrorNumber : int {
    ErrInvalidCall = 5,        // "Invalid procedure call or argument"
    ErrOverflow = 6,           // "Overflow"
    ErrSubscript = 9,          // "Subscript out of range"
    ErrDivisionByZero = 11,    // "Division by zero"
    ErrTypeMismatch = 13,      // "Type mismatch"
};

class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, std::string description);
    int number() const { return number_; }
    const std::string& description() const { return description_; }

private:
    int number_;
    std::string description_;
};

// The standard description of an error number.
std::string runtimeErrorDescription(int number);
[[noreturn]] void raiseRuntimeError(int number);

// a / b; error 11 when b is 0, error 6 when the quotient is not finite.
double checkedDivide(double a, double b);
// base^exponent; error 5 for a negative base with a fractional exponent,
// error 11 for 0 raised to a negative power, error 6 when the result is not finite.
double checkedPow(double base, double exponent);
// Error 6 unless the value is finite.
double checkedFinite(double value);
