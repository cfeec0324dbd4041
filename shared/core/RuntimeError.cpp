/*
 * Defines the program's numbered errors and the arithmetic that raises them. The checked functions
 * test their operands or result and go through raiseRuntimeError, which pairs the number with its
 * standard text. fileErrorOf uses the same texts but returns its error instead of throwing it.
 */
#include "shared/core/RuntimeError.h"

#include <cerrno>
#include <cmath>

// The base class is initialised first and copies description, so moving it into description_
// afterwards is fine.
RuntimeError::RuntimeError(int number, std::string description, std::string source)
    : std::runtime_error(description), number_(number), description_(std::move(description)), source_(std::move(source)) {}

std::string runtimeErrorDescription(int number) {
    switch (number) {
    case ErrInvalidCall: return "Invalid procedure call or argument";
    case ErrOverflow: return "Overflow";
    case ErrSubscript: return "Subscript out of range";
    case ErrDivisionByZero: return "Division by zero";
    case ErrTypeMismatch: return "Type mismatch";
    case ErrBadFileName: return "Bad file name or number";
    case ErrFileNotFound: return "File not found";
    case ErrDeviceIO: return "Device I/O error";
    case ErrDiskFull: return "Disk full";
    case ErrPathFileAccess: return "Path/File access error";
    case ErrPathNotFound: return "Path not found";
    case ErrInvalidProperty: return "Invalid property value";
    default: return "Application-defined or object-defined error";
    }
}

void raiseRuntimeError(int number) { throw RuntimeError(number, runtimeErrorDescription(number)); }

FileError fileErrorOf(int systemError) {
    int number = ErrPathFileAccess;
    switch (systemError) {
    // ENOENT gives 76, not 53; writeReportFile sets 53 itself when its template cannot be opened.
    case ENOENT:
    case ENOTDIR: number = ErrPathNotFound; break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: number = ErrDiskFull; break;
    case EIO: number = ErrDeviceIO; break;
    case EBADF: number = ErrBadFileName; break;
    default: break;
    }
    return {number, runtimeErrorDescription(number)};
}

double checkedFinite(double value) {
    if (!std::isfinite(value)) raiseRuntimeError(ErrOverflow);
    return value;
}

// The zero test comes first, so 0 / 0 is error 11 and not the error 6 its NaN would give.
double checkedDivide(double a, double b) {
    if (b == 0.0) raiseRuntimeError(ErrDivisionByZero);
    return checkedFinite(a / b);
}

double checkedPow(double base, double exponent) {
    // An infinite exponent equals its own trunc and would pass the next test, so it is stopped
    // here.
    if (!std::isfinite(base) || !std::isfinite(exponent)) raiseRuntimeError(ErrOverflow);
    if (base < 0.0 && std::trunc(exponent) != exponent) raiseRuntimeError(ErrInvalidCall);
    if (base == 0.0 && exponent < 0.0) raiseRuntimeError(ErrDivisionByZero);
    return checkedFinite(std::pow(base, exponent));
}
