#include "platform/automation/failure.hpp"

#include <fmt/core.h>

#include <new>

namespace talvoren {
namespace {

constexpr std::uint32_t scriptFacility = 0x800A'0000;
constexpr std::int32_t numberMask = 0xFFFF;

struct KnownResult {
    ResultCode code;
    /// 0 where scripts have no number of their own for it.
    std::int32_t number;
    std::string_view text;
};

constexpr KnownResult knownResults[] = {
    {ResultCode::NoInterface, 430, "No such interface supported"},
    {ResultCode::NullPointer, 0, "Invalid pointer"},
    {ResultCode::Aborted, 0, "Operation aborted"},
    {ResultCode::MemberNotFound, 438, "Object doesn't support this property or method"},
    {ResultCode::TypeMismatch, 13, "Type mismatch"},
    {ResultCode::UnknownName, 438, "Object doesn't support this property or method"},
    {ResultCode::Overflow, 6, "Overflow"},
    {ResultCode::BadIndex, 9, "Subscript out of range"},
    {ResultCode::BadArgumentCount, 450, "Wrong number of arguments or invalid property assignment"},
    {ResultCode::ArgumentNotOptional, 449, "Argument not optional"},
    {ResultCode::ClassNotAvailable, 429, "Can't create object"},
    {ResultCode::SinkAlreadyConnected, 0, "The object's events already have a subscriber"},
    {ResultCode::InvalidHandle, 0, "The handle names no living object"},
    {ResultCode::OutOfMemory, 7, "Out of memory"},
    {ResultCode::InvalidArgument, 5, "Invalid procedure call or argument"},
    {ResultCode::InvalidUseOfNull, 94, "Invalid use of Null"},
    {ResultCode::ObjectRequired, 424, "Object required"},
};

KnownResult lookUp(ResultCode code) {
    for (const auto& known : knownResults)
        if (known.code == code) return known;
    return {code, 0, "Unexpected failure"};
}

std::string usualText(ResultCode code, std::string_view subject = {}) {
    const auto text = lookUp(code).text;
    return subject.empty() ? std::string{text} : fmt::format("{}: '{}'", text, subject);
}

} // namespace

std::int32_t errorNumber(ResultCode code) {
    if (const auto number = lookUp(code).number) return number;
    const auto bits = static_cast<std::uint32_t>(code);
    return static_cast<std::int32_t>((bits & ~numberMask) == scriptFacility ? bits & numberMask : bits);
}

ResultCode resultOfErrorNumber(std::int32_t number) {
    const auto bits = static_cast<std::uint32_t>(number);
    if (number < 0) return ResultCode{bits};
    return number == 0 || number > numberMask ? ResultCode::Failed : ResultCode{scriptFacility | bits};
}

AutomationError::AutomationError(ResultCode code, std::string_view subject)
    : Exception{usualText(code, subject)}, code_{code} {}

Failure currentFailure() {
    try {
        throw;
    } catch (const AutomationError& error) {
        return {error.code(), error.what()};
    } catch (const EAbort& error) {
        return {ResultCode::Aborted, error.what()};
    } catch (const ReportedError& error) {
        return {ResultCode::Failed, error.what(), error.report()};
    } catch (const std::bad_alloc&) {
        return {ResultCode::OutOfMemory, usualText(ResultCode::OutOfMemory)};
    } catch (const std::exception& error) {
        return {ResultCode::Failed, error.what()};
    } catch (...) {
        return {ResultCode::Failed, usualText(ResultCode::Failed)};
    }
}

} // namespace talvoren
