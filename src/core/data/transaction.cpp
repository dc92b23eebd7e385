/*
 * Begins and ends transactions on the session's shared connection or on one that is given. A guard
 * begins in its constructor and rolls back in its destructor unless it was committed or left open;
 * the free functions do the same in separate calls. Sendings wait on the connection for its
 * commit, under the innermost SendingsAfterCommit of the thread.
 */
#include "core/data/transaction.hpp"

#include "core/data/connection/slots.hpp"
#include "core/data/errors.hpp"
#include "core/data/failure_reason.hpp"
#include "core/services/message_box.hpp"
#include "core/session/context.hpp"
#include "platform/db/connection.hpp"

#include <utility>

namespace talvoren {
namespace {

// Looks for the shared connection but does not open one, so the result can be empty and callers
// test it.
ConnectionRef givenOrShared(const ConnectionRef& given) {
    return given || !sessionOrNull() ? given : FindConnectionSlot(SessionConnectionDescriptor());
}

void rollBackQuietly(db::Connection& connection) noexcept {
    try {
        connection.rollback();
    } catch (const std::exception&) {
        // Swallowed: the failure that led here is the one to report.
    }
}

} // namespace

ConnectionRef sessionConnection() {
    const auto descriptor = SessionConnectionDescriptor();
    auto connection = FindConnectionSlot(descriptor);
    if (!connection) connection = AllocateConnectionSlot(descriptor, Sharing::shared);
    if (!connection) throw EKavDataBaseError{noFreeSlotText, noFreeSlotText};
    return connection;
}

Transaction::Transaction(ConnectionRef connection, bool enabled) {
    if (!enabled) return;
    connection_ = connection ? std::move(connection) : sessionConnection();
    // If this throws, the destructor does not run, so there is no rollback of what never began.
    connection_->begin();
}

Transaction Transaction::unlessOpen(ConnectionRef connection) {
    if (!connection) connection = sessionConnection();
    // With a transaction already open the guard is made disabled: its commit and rollback do
    // nothing, and the outer transaction decides.
    return Transaction{connection, !connection->inTransaction()};
}

void Transaction::commit() {
    // A commit that throws leaves connection_ set, so the destructor still rolls back what is
    // open.
    if (connection_) connection_->commit();
    connection_.reset();
}

void Transaction::rollback() noexcept {
    if (connection_ && connection_->inTransaction()) rollBackQuietly(*connection_);
    connection_.reset();
}

namespace {
thread_local const SendingsAfterCommit* heldSendings = nullptr;
} // namespace

// Puts itself in front of the thread's current holder, which the destructor restores; holders must
// therefore end in the reverse order of their making.
SendingsAfterCommit::SendingsAfterCommit(ConnectionRef connection, std::string failureText)
    : connection_{connection ? std::move(connection) : sessionConnection()},
      failureText_{std::move(failureText)},
      outer_{std::exchange(heldSendings, this)} {}

SendingsAfterCommit::~SendingsAfterCommit() {
    heldSendings = outer_;
}

void sendWhenCommitted(std::function<void()> send) {
    const auto* held = heldSendings;
    if (!held || !held->connection_->inTransaction()) return send();
    // The text is copied, since the holder may be gone when the commit runs this.
    held->connection_->whenCommitted([send = std::move(send), failureText = held->failureText_] {
        try {
            send();
        } catch (const std::exception& failure) {
            ShowMessageBox(failureText + reasonOf(failure), MessageKind::warning);
        }
    });
}

bool BeginTransaction(const ConnectionRef& connection) {
    const auto found = givenOrShared(connection);
    if (found) found->begin();
    return found != nullptr;
}

bool CommitTransaction(const ConnectionRef& connection) {
    const auto found = givenOrShared(connection);
    if (found) found->commit();
    return found != nullptr;
}

bool RollbackTransaction(const ConnectionRef& connection) {
    const auto found = givenOrShared(connection);
    if (found) rollBackQuietly(*found);
    return found != nullptr;
}

} // namespace talvoren
