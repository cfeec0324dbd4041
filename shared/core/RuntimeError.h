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
    ErrBadFileName = 52,       // "Bad file name or number"
    ErrFileNotFound = 53,      // "File not found"
    ErrDeviceIO = 57,          // "Device I/O error"
    ErrDiskFull = 61,          // "Disk full"
    ErrPathFileAccess = 75,    // "Path/File access error"
    ErrPathNotFound = 76,      // "Path not found"
    ErrInvalidProperty = 380,  // "Invalid property value"
};

class RuntimeError : public std::runtime_error {
public:
    // source: where a class raised it ("clsINISettings.GetINIInt"); empty for the program's own.
    RuntimeError(int number, std::string description, std::string source = {});
    int number() const { return number_; }
    const std::string& description() const { return description_; }
    const std::string& source() const { return source_; }

private:
    int number_;
    std::string description_;
    std::string source_;
};

// The standard description of an error number.
std::string runtimeErrorDescription(int number);
[[noreturn]] void raiseRuntimeError(int number);

// A failure of the file system as the program's file errors name it: a missing folder 76, no
// space 61, an I/O failure 57, no file open 52, anything else 75.
struct FileError {
    int number;
    std::string description;
};
FileError fileErrorOf(int systemError);

// a / b; error 11 when b is 0, error 6 when the quotient is not finite.
double checkedDivide(double a, double b);
// base^exponent; error 5 for a negative base with a fractional exponent,
// error 11 for 0 raised to a negative power, error 6 when the result is not finite.
double checkedPow(double base, double exponent);
// Error 6 unless the value is finite.
double checkedFinite(double value);
