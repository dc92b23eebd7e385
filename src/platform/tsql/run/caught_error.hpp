#pragma once

#include "platform/db/value.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <optional>

namespace talvoren::tsql {

/// What RAISERROR and THROW raise: an error with the severity and state that they were given.
class RaisedError : public db::Error {
public:
    RaisedError(const db::Error& error, int severity, int state, bool thrown)
        : db::Error{error.diagnostics()}, severity_{severity}, state_{state}, thrown_{thrown} {}

    int severity() const { return severity_; }
    int state() const { return state_; }
    /// By THROW, which ends the batch, where RAISERROR ends nothing.
    bool thrown() const { return thrown_; }

private:
    int severity_;
    int state_;
    bool thrown_;
};

/// An error as a CATCH block sees it.
struct CaughtError {
    /// What ERROR_NUMBER(), ERROR_MESSAGE() and the others give, in this order.
    enum class Part { number, message, severity, state, line, procedure };

    /// Where it began, if that is a routine.
    std::optional<std::string> procedure;
    int line = 0;
    db::Diagnostic diagnostic;
    int severity = 0;
    int state = 0;

    static CaughtError of(const db::Error& error);
    db::Value part(Part part) const;
    /// THROW alone.
    [[noreturn]] void raiseAgain() const;
};

} // namespace talvoren::tsql
