/*
 * Builds an error's message from its diagnostics, one line for each.
 */
#include "platform/db/error.hpp"

#include <fmt/core.h>

namespace talvoren::db {
namespace {

std::string mark(const Diagnostic& diagnostic) {
    // The provider's mark carries neither state nor number; those are found only in diagnostics().
    if (diagnostic.source == ErrorSource::provider) return "KavrinADO";
    const auto* server = diagnostic.source == ErrorSource::sqlServer ? "KavrinMS-" : "KavrinORA-";
    return fmt::format("{}{},{}", server, diagnostic.state, diagnostic.number);
}

std::string describe(const std::vector<Diagnostic>& diagnostics) {
    std::string message;
    for (const auto& diagnostic : diagnostics) message += fmt::format("{}({})\r\n", diagnostic.text, mark(diagnostic));
    return message;
}

} // namespace

// The base is initialised before the member, so the message is built before the vector is moved.
Error::Error(std::vector<Diagnostic> diagnostics)
    : Exception{describe(diagnostics)}, diagnostics_{std::move(diagnostics)} {}

} // namespace talvoren::db
