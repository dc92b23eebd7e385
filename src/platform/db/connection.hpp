#pragma once

#include "platform/db/denials.hpp"
#include "platform/db/error.hpp"
#include "platform/db/result_set.hpp"

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace talvoren::db {

/// The value of ":name" in a statement. Names are case-blind and given without the colon.
struct Parameter {
    std::string name;
    Value value;
};

struct Result {
    /// One for each statement that returned rows (or none, with its columns), procedures' statements included.
    std::vector<ResultSet> sets;
    /// Of the last INSERT, UPDATE or DELETE of the batch or its procedures; never a trigger's.
    std::int64_t affectedRows = 0;
};

/// The rows of a query, read from the database as they are asked for: a result of any size holds one packet at a time.
/// It must not outlive its connection. A write meanwhile to the tables that it reads may or may not show in its rows.
class RowStream {
public:
    RowStream() = default;
    virtual ~RowStream() = default;
    RowStream(const RowStream&) = delete;
    RowStream& operator=(const RowStream&) = delete;

    /// The next `count` rows, fewer only at the end, and none after it; always with the columns.
    virtual ResultSet next(std::size_t count) = 0;
};

/// A script's batch that failed somewhere: the errors of every statement that failed, in their order, and what the
/// statements that ran gave. Their writes stand, unless an error rolled the transaction back.
class BatchError : public Error {
public:
    BatchError(std::vector<Diagnostic> diagnostics, Result result)
        : Error{std::move(diagnostics)}, result_{std::move(result)} {}

    const Result& result() const { return result_; }

private:
    Result result_;
};

/// What a batch is, which decides where an error ends it.
enum class BatchKind {
    /// The library's own, also around a client's text: it ends at its first error.
    statements,
    /// Written whole by a person: it runs as SQL Server runs it. Most errors end their statement alone, which is
    /// undone,
    /// and the batch goes on; some kinds, and every error under XACT_ABORT, end the batch. If any statement failed, the
    /// call throws BatchError at the end.
    script
};

/// Sees each statement, and each begin, commit and rollback, before it runs. What it throws fails that statement.
using Trace = std::function<void(std::string_view statement)>;

/// An open connection to one database, used by one thread at a time. Failures are db::Error.
/// Destroying it rolls back the transaction that it began and left open.
class Connection {
public:
    Connection() = default;
    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Runs a batch, of statements up to its first error. The failed statement is undone whole; an open transaction
    /// stays usable. Should the server have ended the transaction, every call fails until rollback(), so that nothing
    /// is half written.
    Result execute(std::string_view batch, std::span<const Parameter> parameters = {},
                   BatchKind kind = BatchKind::statements);
    /// Runs a client's own batch, with the rights that the connection gives clients: what its denials deny fails as
    /// SQL Server's DENY does, with error 229. A provider of a server leaves that to the server's own logins.
    Result executeForClient(std::string_view batch, std::span<const Parameter> parameters = {},
                            BatchKind kind = BatchKind::statements);
    /// A batch of one query, whose rows then come as they are read. Null for any other batch, and where the connection
    /// fetches a result whole: execute() then serves.
    std::unique_ptr<RowStream> stream(std::string_view batch, std::span<const Parameter> parameters = {});
    /// The same with a client's rights, as executeForClient.
    std::unique_ptr<RowStream> streamForClient(std::string_view batch, std::span<const Parameter> parameters = {});
    /// For the batches run by executeForClient; none at first. Set it while no statement runs.
    void setClientDenials(std::shared_ptr<const Denials> denials) { clientDenials_ = std::move(denials); }

    /// Transactions do not nest: a second begin is an error, and so is a commit or rollback without a begin.
    void begin();
    void commit();
    void rollback();
    virtual bool inTransaction() const = 0;
    /// Whether its statements take part in a transaction that another connection of its session began, as those of
    /// the embedded engine do; a server's connection never does.
    virtual bool joinsTransaction() const { return false; }
    /// Runs `action` once the open transaction commits, or at once without one; a rollback drops it. What the action
    /// throws is lost, for the commit stands: it reports its own failures.
    void whenCommitted(std::function<void()> action);

    void setTrace(Trace trace) { trace_ = std::move(trace); }

protected:
    /// Those of the batch that runs: a client's, or null for the library's own.
    const std::shared_ptr<const Denials>& denials() const { return running_; }
    /// Of the batch that runs.
    BatchKind batchKind() const { return kind_; }

private:
    virtual Result run(std::string_view batch, std::span<const Parameter> parameters) = 0;
    virtual std::unique_ptr<RowStream> openStream(std::string_view /*batch*/,
                                                  std::span<const Parameter> /*parameters*/) {
        return nullptr;
    }
    virtual void beginTransaction() = 0;
    virtual void commitTransaction() = 0;
    virtual void rollbackTransaction() = 0;

    void trace(std::string_view statement) const;

    Trace trace_;
    std::shared_ptr<const Denials> clientDenials_;
    std::shared_ptr<const Denials> running_;
    BatchKind kind_ = BatchKind::statements;
    std::vector<std::function<void()>> committed_;
};

} // namespace talvoren::db
