#pragma once

#include "core/data/connection/descriptor.hpp"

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

// For clients, whose begin and end are separate calls. No connection stands for the session's shared one; the answer is
// false, and nothing is done, when no dataset of the thread is attached to that.

bool BeginTransaction(const ConnectionRef& connection = {});
bool CommitTransaction(const ConnectionRef& connection = {});
/// A failure of the rollback itself is ignored.
bool RollbackTransaction(const ConnectionRef& connection = {});

} // namespace talvoren
