/*
 * Turns a thrown database error into a value that can be kept, asked for its parts and thrown
 * again. Number and text come from the error's first diagnostic; line and procedure are not filled
 * in by of().
 */
#include "platform/tsql/run/caught_error.hpp"

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

constexpr int usualSeverity = 16;
constexpr int usualState = 1;

/// SQL Server gives a duplicate key a lower severity than its other errors of a statement.
int severityOf(int number) {
    constexpr std::array lowerSeverity{2601, 2627};
    constexpr int duplicateSeverity = 14;
    // 2627 gives 14, a number not in the list 16.
    return std::ranges::count(lowerSeverity, number) != 0 ? duplicateSeverity : usualSeverity;
}

} // namespace

CaughtError CaughtError::of(const db::Error& error) {
    const auto* raised = dynamic_cast<const RaisedError*>(&error);
    const auto& diagnostic = error.first();
    return {.diagnostic = diagnostic,
            .severity = raised ? raised->severity() : severityOf(diagnostic.number),
            .state = raised ? raised->state() : usualState};
}

db::Value CaughtError::part(Part part) const {
    switch (part) {
    case Part::number: return std::int64_t{diagnostic.number};
    case Part::message: return diagnostic.text;
    case Part::severity: return std::int64_t{severity};
    case Part::state: return std::int64_t{state};
    case Part::line: return std::int64_t{line};
    case Part::procedure: return procedure ? db::Value{*procedure} : db::Value{};
    }
    return {};
}

void CaughtError::raiseAgain() const {
    // Thrown as a RaisedError, so that another of() takes severity and state from it instead of
    // deriving them from the number.
    throw RaisedError{db::Error{diagnostic}, severity, state, true};
}

} // namespace talvoren::tsql
