#pragma once

#include "platform/tsql/functions/registry.hpp"
#include "platform/tsql/storage/statement.hpp"
#include "platform/tsql/storage/transactions.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace talvoren::tsql {

/// What the engine keeps for each handle: catalogues, plans, the session context. It is destroyed before the handle.
class HandleState {
public:
    virtual ~HandleState() = default;
};

/// One SQLite handle, shared by the connections of a session. Its main database is private, for temporary tables, and
/// needs no lock: it stays in memory up to a bound and spills to an unnamed file past it. Every database file is
/// attached under the name that schema() gives. Foreign keys are enforced.
class Handle {
public:
    /// A file grows to `sizeLimit` KiB at most, unless that is 0.
    explicit Handle(std::filesystem::path folder, std::int64_t sizeLimit = 0);
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    const std::filesystem::path& folder() const { return databases_.folder(); }
    /// For hooks and virtual tables. Statements go through Statement.
    sqlite3* native() const { return sqlite_.get(); }

    /// The quoted name to put before a database's tables. Attaches the file if need be, also inside a transaction;
    /// error 911 if there is none.
    const std::string& schema(std::string_view database);

    bool holdsWriteLock(std::string_view database);

    /// Runs one statement that is not worth keeping.
    void execute(std::string sql);
    std::int64_t lastInsertedRowId() const;

    /// Adds an SQLite function of any number of arguments. It may run statements; what it throws comes out of the
    /// Statement::step that called it.
    void defineFunction(const std::string& name, std::function<db::Value(const Arguments&)> function);

    /// Rises with every rollback, whole or in part: what was cached of the catalogue may have been undone.
    std::uint64_t rollbackCount() const { return transactions_.rollbackCount(); }
    /// Changes whenever the database's tables, indexes or views do, in any process. Cheap within a transaction, and
    /// not read again while the handle holds the file's write transaction and has changed no schema since.
    std::int64_t schemaVersion(std::string_view database);

    /// What the handle has done that could change what it read of a file within a write transaction: what it read
    /// holds while the mark is the same, as nothing else can write the file meanwhile.
    struct Mark {
        std::uint64_t transactionEnds = 0;
        std::uint64_t schemaChanges = 0;
        std::uint64_t layout = 0;
        std::uint64_t rollbacks = 0;
        std::uint64_t removals = 0;
        bool operator==(const Mark&) const = default;
    };
    Mark mark() const;
    /// Whether the handle holds SQLite's write transaction on the database's file.
    bool writes(std::string_view database);
    /// By the engine's hook of every change: a row deleted or given another id, or an identity's mark written.
    void noteRemoval() { ++removals_; }

private:
    friend class Link;
    friend class Statement;
    friend class WriteScope;

    static int countEnd(void* self);
    bool writesTo(Database& database);
    /// Opens a level with the database's write lock, if it is given one.
    Transactions::Id open(Transactions::Kind kind, std::string_view database);

    SqliteHandle sqlite_;
    FunctionRegistry functions_;
    Databases databases_;
    Transactions transactions_;
    Access access_;
    int lastLink_ = 0;
    /// Rises as SQLite ends a transaction, by commit or rollback.
    std::uint64_t transactionEnds_ = 0;
    std::uint64_t removals_ = 0;
    struct KnownVersion {
        KnownVersion(Handle& handle, std::string sql) : query{handle, std::move(sql)} {}

        Statement query;
        std::int64_t version = 0;
        /// Of a read within a write transaction; nothing else can change the file's schema while it holds that.
        std::optional<Mark> mark;
    };
    std::map<const Database*, KnownVersion> versions_;

public:
    std::unique_ptr<HandleState> state;
};

/// Makes several SQLite statements one: all are undone unless commit() is reached. Takes the database's write lock
/// first (none for an empty name, as for a temporary table), so what is read inside is current. A lone Statement
/// needs none.
class [[nodiscard]] WriteScope {
public:
    WriteScope(Handle& handle, std::string_view database);
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;

    void commit();

private:
    Transactions& transactions_;
    Transactions::Id id_;
};

} // namespace talvoren::tsql
