/*
 * Wraps the virtual calls that a provider implements with what all providers share: the trace, the
 * kind and denials of the running batch, and the actions held back until a commit. The client
 * variants set the denials and then go through the plain calls, so both take one path to run() or
 * openStream().
 */
#include "platform/db/connection.hpp"

#include "platform/base/scope.hpp"

#include <utility>

namespace talvoren::db {
namespace {

void runQuietly(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (...) { // NOLINT(bugprone-empty-catch)
        // Its failure cannot undo the commit before it.
    }
}

} // namespace

Result Connection::execute(std::string_view batch, std::span<const Parameter> parameters, BatchKind kind) {
    trace(batch);
    const ScopedValue running{kind_, kind};
    return run(batch, parameters);
}

Result Connection::executeForClient(std::string_view batch, std::span<const Parameter> parameters, BatchKind kind) {
    const ScopedValue forClient{running_, clientDenials_};
    return execute(batch, parameters, kind);
}

std::unique_ptr<RowStream> Connection::stream(std::string_view batch, std::span<const Parameter> parameters) {
    const ScopedValue running{kind_, BatchKind::statements};
    // A null stream is not traced: the caller then turns to execute(), which traces the batch
    // itself.
    auto rows = openStream(batch, parameters);
    // Opening only prepares the query; it runs as its rows are asked for.
    if (rows) trace(batch);
    return rows;
}

std::unique_ptr<RowStream> Connection::streamForClient(std::string_view batch, std::span<const Parameter> parameters) {
    const ScopedValue forClient{running_, clientDenials_};
    return stream(batch, parameters);
}

void Connection::begin() {
    trace("BEGIN TRANSACTION");
    beginTransaction();
}

void Connection::commit() {
    trace("COMMIT TRANSACTION");
    commitTransaction();
    // Emptied before the first action runs, so an action may call whenCommitted() without changing
    // the list being walked. A commit that throws leaves the list for rollback() to drop.
    for (const auto& action : std::exchange(committed_, {})) runQuietly(action);
}

void Connection::whenCommitted(std::function<void()> action) {
    if (inTransaction())
        committed_.push_back(std::move(action));
    else
        runQuietly(action);
}

void Connection::rollback() {
    // Dropped first, so no action survives a trace or a rollback that throws.
    committed_.clear();
    try {
        trace("ROLLBACK TRANSACTION");
    } catch (...) {
        // A failing hook must not leave the transaction open.
        rollbackTransaction();
        throw;
    }
    rollbackTransaction();
}

void Connection::trace(std::string_view statement) const {
    if (trace_) trace_(statement);
}

} // namespace talvoren::db
