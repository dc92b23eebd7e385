#include "platform/db/connection.hpp"

#include "platform/base/scope.hpp"

namespace talvoren::db {

Result Connection::execute(std::string_view batch, std::span<const Parameter> parameters) {
    trace(batch);
    return run(batch, parameters);
}

Result Connection::executeForClient(std::string_view batch, std::span<const Parameter> parameters) {
    const ScopedValue forClient{running_, clientDenials_};
    return execute(batch, parameters);
}

void Connection::begin() {
    trace("BEGIN TRANSACTION");
    beginTransaction();
}

void Connection::commit() {
    trace("COMMIT TRANSACTION");
    commitTransaction();
}

void Connection::rollback() {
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
