#pragma once

#include "core/data/connection/descriptor.hpp"

#include <functional>
#include <string>

namespace talvoren {

/// The shared connection to the current session's own database, opened if need be.
ConnectionRef sessionConnection();

/// Covers every dataset of the thread that shares the connection, and rolls back on every way out but commit().
///
///     Transaction transaction{query.attachedConnection(), TransactSupport()};
///     save();
///     transaction.commit();
class [[nodiscard]] Transaction {
public:
    /// Transactions do not nest: it fails when one is open. A disabled guard does nothing.
    explicit Transaction(ConnectionRef connection = sessionConnection(), bool enabled = true);
    /// For work that must be whole both on its own and as a part of its caller's transaction.
    static Transaction unlessOpen(ConnectionRef connection = sessionConnection());
    ~Transaction() { rollback(); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    /// It began a transaction and has not ended it.
    bool active() const { return connection_ != nullptr; }
    void commit();
    void rollback() noexcept;
    /// Hands the open transaction to a caller who ends it with CommitTransaction or RollbackTransaction.
    void leaveOpen() { connection_.reset(); }

private:
    ConnectionRef connection_;
};

/// While it lives, what this thread hands to sendWhenCommitted waits for the commit of the connection's open
/// transaction, so that nobody is told of work that a rollback would undo. Such a sending that fails afterwards is
/// told to the user behind `failureText`, for its transaction stands.
class [[nodiscard]] SendingsAfterCommit {
public:
    SendingsAfterCommit(ConnectionRef connection, std::string failureText);
    ~SendingsAfterCommit();
    SendingsAfterCommit(const SendingsAfterCommit&) = delete;
    SendingsAfterCommit& operator=(const SendingsAfterCommit&) = delete;

private:
    ConnectionRef connection_;
    std::string failureText_;
    const SendingsAfterCommit* outer_;
    friend void sendWhenCommitted(std::function<void()> send);
};

/// Runs `send` now, or under SendingsAfterCommit, while its transaction is open, once that commits.
void sendWhenCommitted(std::function<void()> send);

// For clients, whose begin and end are separate calls. No connection stands for the session's shared one; the answer is
// false, and nothing is done, when no dataset of the thread is attached to that.

bool BeginTransaction(const ConnectionRef& connection = {});
bool CommitTransaction(const ConnectionRef& connection = {});
/// A failure of the rollback itself is ignored.
bool RollbackTransaction(const ConnectionRef& connection = {});

} // namespace talvoren
