#pragma once

#include "platform/base/errors.hpp"

#include <string>
#include <vector>

namespace talvoren::db {

/// Who raised an error: a server of either dialect, or the provider on its own.
enum class ErrorSource { sqlServer, oracle, provider };

struct Diagnostic {
    ErrorSource source = ErrorSource::sqlServer;
    std::string state; ///< The five characters of the SQL state.
    int number = 0;    ///< The server's own error number.
    std::string text;
    int line = 0; ///< Within the batch, from 1; 0 when unknown.
};

/// A failed statement or connection. Its message has a line for each diagnostic, ending in the mark by which
/// callers tell kinds of errors apart: "Invalid object name 'T'.(KavrinMS-42S02,208)".
class Error : public Exception {
public:
    explicit Error(Diagnostic diagnostic) : Error{std::vector{std::move(diagnostic)}} {}
    /// At least one.
    explicit Error(std::vector<Diagnostic> diagnostics);

    const std::vector<Diagnostic>& diagnostics() const { return diagnostics_; }
    const Diagnostic& first() const { return diagnostics_.front(); }

private:
    std::vector<Diagnostic> diagnostics_;
};

} // namespace talvoren::db
