#pragma once
// The system's exception types: every failure the code raises is one of these,
// and each carries the text the visitor sees.

#include <stdexcept>
#include <string>

namespace natal {

// Common base: a failure with its message text.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// Arithmetic failure: invalid operation, division by zero, overflow, or a
// floating-point value that does not fit the integer it is converted to.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// "Invalid floating point operation": NaN, square root of a negative, arcsine
// beyond +-1, conversion out of the integer range.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
    using EMathError::EMathError;
};

// "Floating point division by zero".
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
    using EMathError::EMathError;
};

// "Floating point overflow".
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
    using EMathError::EMathError;
};

// Input/output failure, e.g. "File not found" or "Read beyond end of file".
class EInOutError : public Exception {
public:
    EInOutError(const std::string& message, int errorCode = 0)
        : Exception(message), ErrorCode(errorCode) {}
    int ErrorCode;
};

// Text that is not a number where a number is required.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// "List index out of bounds (%d)".
class EListError : public Exception {
public:
    explicit EListError(const std::string& message) : Exception(message) {}
    static EListError IndexOutOfBounds(long long index) {
        return EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
};

}  // namespace natal
