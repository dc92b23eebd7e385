#pragma once

#include "platform/base/errors.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace talvoren {

/// The result of a call, in automation's numbering. Any other 32-bit value may occur as well.
enum class ResultCode : std::uint32_t {
    Ok = 0,
    False = 1,
    NoInterface = 0x8000'4002,
    NullPointer = 0x8000'4003,
    Aborted = 0x8000'4004,
    /// Every failure of the business code; the description tells which.
    Failed = 0x8000'FFFF,
    MemberNotFound = 0x8002'0003,
    TypeMismatch = 0x8002'0005,
    UnknownName = 0x8002'0006,
    Overflow = 0x8002'000A,
    BadIndex = 0x8002'000B,
    BadArgumentCount = 0x8002'000E,
    ArgumentNotOptional = 0x8002'000F,
    ClassNotAvailable = 0x8004'0111,
    SinkAlreadyConnected = 0x8004'0201,
    InvalidHandle = 0x8007'0006,
    OutOfMemory = 0x8007'000E,
    InvalidArgument = 0x8007'0057,
    InvalidUseOfNull = 0x800A'005E,
    ObjectRequired = 0x800A'01A8,
};

/// The number that a script sees: 13 for TypeMismatch, 438 for UnknownName; a code without one as it stands.
std::int32_t errorNumber(ResultCode code);
/// The code that carries a script's error number.
ResultCode resultOfErrorNumber(std::int32_t number);

/// A failure with a result code of its own.
class AutomationError : public Exception {
public:
    /// With the code's usual text, and the subject quoted behind it: "Type mismatch: 'Tarih'".
    explicit AutomationError(ResultCode code, std::string_view subject = {});

    struct Description {
        std::string text;
    };
    AutomationError(ResultCode code, const Description& description) : Exception{description.text}, code_{code} {}

    ResultCode code() const { return code_; }

private:
    ResultCode code_;
};

/// What an error object of the business logic records. Its code is 0 for none.
struct ErrorReport {
    std::int32_t code = 0;
    std::string message;
    std::string detail;
};

/// A failure that an error object has recorded, so that a client can have its parts apart from the description.
class ReportedError : public Exception {
public:
    ReportedError(ErrorReport report, const std::string& description)
        : Exception{description}, report_{std::move(report)} {}

    const ErrorReport& report() const { return report_; }

private:
    ErrorReport report_;
};

struct Failure {
    ResultCode code = ResultCode::Ok;
    std::string description;
    /// Empty unless a ReportedError caused it.
    ErrorReport report;
};

/// What a client is told of the exception being handled. Call it inside a catch block.
Failure currentFailure();

} // namespace talvoren
