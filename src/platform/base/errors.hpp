#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace talvoren {

/// The root of every failure that the system raises itself.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A refusal, worded for the user.
class EKavrinWarning : public Exception {
public:
    using Exception::Exception;
};

/// Ends an operation whose reason the user has been told already.
class EAbort : public Exception {
public:
    explicit EAbort(const std::string& reason = "Operation aborted") : Exception{reason} {}
};

class ERangeError : public Exception {
public:
    ERangeError() : Exception{"Range check error"} {}
};

class EListError : public Exception {
public:
    using Exception::Exception;
    explicit EListError(std::int64_t index);
};

/// A text that is not the number or date it should be.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public Exception {
public:
    EZeroDivide() : Exception{"Division by zero"} {}
};

[[noreturn]] void RaiseWarning(const std::string& text);

} // namespace talvoren
