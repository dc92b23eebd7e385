#include "platform/tsql/storage/sqlite.hpp"

#include "platform/tsql/storage/written_pages.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/sql_type.hpp"

#include <fmt/core.h>
#include <malloc.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>

namespace talvoren::tsql {
namespace {

using Kind = SqliteError::Kind;

/// Writers take turns before they come to SQLite, so it only ever waits for a recovery or the last handle's clean-up.
constexpr int busyMilliseconds = 30'000;

struct Meaning {
    int status;
    ErrorCode code;
    std::string_view text;
    Kind kind = Kind::other;
};

constexpr Meaning meanings[] = {
    {SQLITE_CONSTRAINT_PRIMARYKEY, {"23000", 2627}, "Violation of PRIMARY KEY constraint", Kind::primaryKey},
    {SQLITE_CONSTRAINT_UNIQUE, {"23000", 2601}, "Cannot insert duplicate key row", Kind::unique},
    {SQLITE_CONSTRAINT_FOREIGNKEY, {"23000", 547}, "The statement conflicted with a constraint", Kind::foreignKey},
    {SQLITE_CONSTRAINT_CHECK, {"23000", 547}, "The statement conflicted with a constraint", Kind::check},
    {SQLITE_CONSTRAINT_NOTNULL, {"23000", 515}, "Cannot insert the value NULL", Kind::notNull},
    {SQLITE_BUSY, {"HYT00", 1222}, "Lock request time out period exceeded"},
    {SQLITE_FULL, {"42000", 1105}, "Could not allocate space"},
    {SQLITE_IOERR, {"HY000", 823}, "The operating system returned an error"},
    {SQLITE_CORRUPT, {"HY000", 824}, "The database file is damaged"},
    {SQLITE_NOTADB, {"HY000", 824}, "The database file is damaged"},
    {SQLITE_CANTOPEN, {"42000", 5120}, "Unable to open the database file"},
    {SQLITE_READONLY, {"42000", 3906}, "The database is read-only"},
    {SQLITE_TOOBIG, {"42000", 7119}, "Attempting to grow LOB beyond maximum allowed size"},
};
constexpr Meaning otherMeaning{SQLITE_ERROR, {"42000", 8624}, "The embedded engine cannot run the statement"};

/// SQLite's blocks straight from the C library, which knows each block's size. SQLite's own calls to it put the size in
/// front of every block, 8 bytes more of each of the 18,000 blocks that a company's schema takes, and had to move a
/// block that grew within what the C library had given it: a column's name, to which its collation is added, once for
/// each text column. Sizes are given as the C library rounds them, so that SQLite knows when a block grows in place.
struct SystemBlocks {
    /// SQLite rounds only what it counts. glibc rounds the small blocks as roundUp() does, and the larger ones are
    /// taken in its steps here.
    static void* allocate(int bytes) {
        return std::malloc(static_cast<std::size_t>(bytes > finelyRounded ? roundUp(bytes) : bytes));
    }
    static void release(void* block) { std::free(block); }
    static void* reallocate(void* block, int bytes) { return std::realloc(block, static_cast<std::size_t>(bytes)); }
    static int size(void* block) { return static_cast<int>(malloc_usable_size(block)); }
    /// glibc's chunks on 64 bits: 16-byte steps of which 8 bytes are its own, and 24 usable at the least. Above 256
    /// bytes the steps are 64 bytes, which glibc gives exactly: a table's array of columns grows by one column at a
    /// time while SQLite reads its CREATE TABLE, and was moved for each.
    static int roundUp(int bytes) {
        if (bytes <= finelyRounded) return std::max(24, (bytes + 8 + 15) / 16 * 16 - 8);
        return (bytes - 8 + 63) / 64 * 64 + 8;
    }
    /// Up to this, glibc's own steps.
    static constexpr int finelyRounded = 256;
    static int start(void*) { return SQLITE_OK; }
    static void stop(void*) {}
};

/// Before SQLite's first handle. Its count of the memory that it holds takes a lock and two sums at every allocation,
/// some 20,000 while a company's schema is read, and nothing here reads the count. Once SQLite is running (a program
/// that loaded the library may have used it first) the calls are refused, and SQLite goes on as it was.
void configureSqlite() {
    static const bool configured = [] {
        keepPagesForWritingOut();
        static sqlite3_mem_methods blocks{
            SystemBlocks::allocate, SystemBlocks::release, SystemBlocks::reallocate, SystemBlocks::size,
            SystemBlocks::roundUp,  SystemBlocks::start,   SystemBlocks::stop,       nullptr};
        const bool blocksTaken = sqlite3_config(SQLITE_CONFIG_MALLOC, &blocks) == SQLITE_OK;
        return sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK && blocksTaken;
    }();
    static_cast<void>(configured);
}

} // namespace

SqliteError SqliteError::last(sqlite3* handle) {
    const auto* found = std::ranges::find_if(meanings, [&](const Meaning& meaning) {
        return meaning.status == sqlite3_extended_errcode(handle) || meaning.status == sqlite3_errcode(handle);
    });
    const auto& meaning = found == std::end(meanings) ? otherMeaning : *found;
    std::string detail = sqlite3_errmsg(handle);
    auto diagnostic = serverError(meaning.code, fmt::format("{}: {}.", meaning.text, detail)).first();
    return {meaning.kind, std::move(diagnostic), std::move(detail)};
}

void SqliteCloser::operator()(sqlite3* handle) const {
    sqlite3_close_v2(handle);
}

void SqliteCloser::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteHandle openSqlite(const std::string& file) {
    configureSqlite();
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteHandle handle{opened};
    if (status != SQLITE_OK) throw SqliteError::last(opened);

    sqlite3_busy_timeout(opened, busyMilliseconds);
    sqlite3_limit(opened, SQLITE_LIMIT_LENGTH, SqlType::longestValue);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
    // A misspelt quoted name must be an error, not a text.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Otherwise a statement that compares a parameter with the column of a filtered index is planned anew on each run.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_ENABLE_QPSG, 1, nullptr);
    // The Bloom filter of a join hashes a text by its length in bytes, and so would lose rows whose keys are equal
    // only by our collation. SQLite has no other switch for it.
    constexpr unsigned bloomFilter = 0x0008'0000;
    sqlite3_test_control(SQLITE_TESTCTRL_OPTIMIZATIONS, opened, bloomFilter);
    // Sorts and SQLite's own work tables spill to private files past the cache, as temporary tables do.
    executeDirectly(opened, "PRAGMA temp_store=FILE; PRAGMA secure_delete=FAST; PRAGMA recursive_triggers=OFF");
    return handle;
}

SqliteStatement prepareDirectly(sqlite3* handle, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) throw SqliteError::last(handle);
    return SqliteStatement{statement};
}

void executeDirectly(sqlite3* handle, const std::string& sql) {
    if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) throw SqliteError::last(handle);
}

} // namespace talvoren::tsql
