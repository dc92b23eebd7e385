#pragma once

#include "platform/tsql/storage/databases.hpp"

namespace talvoren::tsql {

/// What is open on one handle, as a stack of levels: the lowest is SQLite's transaction and the others are savepoints.
/// The write locks are given back when the last has ended.
class Transactions {
public:
    enum class Kind {
        transaction, ///< A connection's.
        statement,   ///< A WriteScope.
        savepoint    ///< SAVE TRANSACTION; it ends with the level below it.
    };
    /// Never 0, and never used again.
    using Id = std::uint64_t;

    Transactions(sqlite3* handle, Databases& databases) : handle_{handle}, databases_{databases} {}

    Id open(Kind kind, std::string_view name = {});
    /// An error while a transaction or a statement is open above it.
    void commit(Id id);
    /// Ends it and all above it; a transaction among those is lost. Also settles a lost one.
    void rollback(Id id) noexcept;
    /// Rolls a transaction back behind its owner's back: it is lost until the owner's rollback().
    void abort(Id id);
    /// Undoes what followed the latest savepoint of that name above the transaction; false if there is none.
    bool rollbackToSavepoint(Id transaction, std::string_view name);

    bool isOpen(Id id) const;
    bool isLost(Id id) const;
    /// The lowest level of a kind.
    std::optional<Id> outermost(Kind kind) const;
    bool idle() const { return levels_.empty() && writers_ == 0; }
    std::uint64_t rollbackCount() const { return rollbackCount_; }

    /// Fails while a transaction is lost: its owner believes it open, and must not go on writing outside it.
    void requireUsable() const;
    /// After an error: SQLite may have rolled everything back, as it does for a full disk.
    void noteFailure() noexcept;

    // Around a statement that writes files.
    void writerStarts() { ++writers_; }
    void writerEnds() noexcept;
    void releaseLocksIfIdle() noexcept;

private:
    struct Level {
        Id id;
        Kind kind;
        std::string name;
    };
    /// For one depth of the stack; prepared beforehand, so that a rollback needs nothing that could fail.
    struct Commands {
        SqliteStatement open;
        SqliteStatement commit;
        SqliteStatement undo;
    };

    std::size_t depthOf(Id id) const;
    void prepareCommands(std::size_t depth);
    void run(const SqliteStatement& command);
    void undo(std::size_t depth, bool keepLevel) noexcept;
    void discardFrom(std::size_t depth) noexcept;
    /// Once the cache has grown by so much since the transaction began, or since it last did this, the pages that the
    /// transaction changed go to the files' logs and out of memory.
    void writeOutIfGrown() noexcept;

    sqlite3* handle_;
    Databases& databases_;
    std::vector<Level> levels_;
    std::vector<Commands> commands_;
    std::vector<Id> lost_;
    Id lastId_ = 0;
    int writers_ = 0;
    std::int64_t cacheMark_ = 0;
    std::uint64_t rollbackCount_ = 0;
};

} // namespace talvoren::tsql
