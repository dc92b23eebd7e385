#pragma once

#include "platform/tsql/embedded.hpp"
#include "platform/tsql/storage/handle.hpp"
#include "platform/tsql/storage/lock_mode.hpp"

namespace talvoren::tsql {

/// One connection's share in a handle. Its statements run in whatever transaction the handle has open. A transaction
/// begun while another link has one nests in it: its commit lasts only if the outer one commits, and the outer one
/// cannot commit before it. Destroying a link rolls back its own transaction and frees its application locks.
class Link {
public:
    /// Error 4060 if the database is missing.
    explicit Link(const EmbeddedOptions& options);
    ~Link();
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;

    Handle& handle() const { return *handle_; }
    bool readOnly() const { return access_.readOnly; }
    /// As databaseName gives it; empty for none.
    const std::string& database() const { return database_; }

    /// To be held around each batch: the link's time-out and read-only rule then apply to the handle's statements.
    /// Fails while a lost transaction waits for its rollback.
    [[nodiscard]] ScopedValue<Access> enter();
    /// Another time-out for the rest of the batch.
    void waitAtMost(std::chrono::milliseconds timeout) { handle_->access_.lockTimeout = timeout; }

    // As db::Connection's. begin() takes the write lock of the link's own database.
    void begin();
    void commit();
    void rollback();
    bool inTransaction() const;

    // BEGIN, COMMIT, ROLLBACK and SAVE TRANSACTION and @@TRANCOUNT as statements: they nest by counting. A ROLLBACK of
    // what begin() began leaves the transaction lost until rollback().
    void beginStatement(std::string_view name = {});
    void commitStatement();
    void rollbackStatement(std::string_view name = {});
    void saveStatement(std::string_view name);
    int transactionCount() const;
    /// Whether another link of the handle has a transaction open, which this link's statements join.
    bool joinsTransaction() const;

    /// sp_getapplock. A negative time-out waits for ever.
    LockResult getApplicationLock(std::string_view resource, LockMode mode, LockOwner owner,
                                  std::chrono::milliseconds timeout);
    /// sp_releaseapplock. Error 1223 if the lock is not held.
    void releaseApplicationLock(std::string_view resource, LockOwner owner);

private:
    Transactions& transactions() const { return handle_->transactions_; }
    void open(bool byStatement, std::string_view name);

    std::shared_ptr<Handle> handle_;
    std::string database_;
    Access access_;
    int id_;
    Database* own_ = nullptr;

    struct Transaction {
        Transactions::Id id = 0;
        bool byStatement = false;
        int count = 0;
        std::string name;
    };
    Transaction transaction_;
};

} // namespace talvoren::tsql
