/*
 * Moves rows out of memory into tables of a scratch SQLite database and reads them back, whole or
 * by the value of one column. A SpilledRows takes a table of its own from a Scratch that it may
 * share, fills it through one prepared insert and hands out selects over it. The first table opens
 * the database and begins a transaction, which the drop of the last one commits. The shared
 * pointer keeps the handle open while a SpilledRows needs it.
 */
#include "platform/tsql/run/spilled_rows.hpp"

#include "platform/base/collation.hpp"
#include "platform/tsql/values/server_error.hpp"
#include "platform/tsql/values/sql_type.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cmath>

namespace talvoren::tsql {
namespace {

constexpr const char* looseCollation = "LOOSE";
/// KiB of the scratch database's page cache.
constexpr int cacheKibibytes = 2048;

// SQLite gives lengths in bytes and promises no closing zero. It calls this for two texts only;
// numbers, blobs and nulls are ordered without it.
int compareLoosely(void*, int firstSize, const void* first, int secondSize, const void* second) {
    return collateLoosely({static_cast<const char*>(first), static_cast<std::size_t>(firstSize)},
                          {static_cast<const char*>(second), static_cast<std::size_t>(secondSize)});
}

/// Binds copies, as a converted value may not outlive its binding.
struct Binder {
    sqlite3_stmt* statement;
    int parameter;

    int operator()(db::Null) const { return sqlite3_bind_null(statement, parameter); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, parameter, number); }
    int operator()(DateTime date) const { return (*this)(date.milliseconds()); }
    int operator()(double number) const { return sqlite3_bind_double(statement, parameter, number); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    int operator()(const Bytes& bytes) const {
        // The data() of an empty vector may be null, which SQLite would bind as NULL; a blob of
        // length zero keeps an empty value apart from a missing one.
        if (bytes.empty()) return sqlite3_bind_zeroblob(statement, parameter, 0);
        return sqlite3_bind_blob64(statement, parameter, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
    }
};

// Each name has its comma in front, so that the list can follow rowid: a width of 2 gives ", c0,
// c1".
std::string columnList(std::size_t width) {
    std::string columns;
    for (std::size_t i = 0; i < width; ++i) columns += fmt::format(", c{}", i);
    return columns;
}

} // namespace

void Scratch::open() {
    sqlite_ = openSqlite("");
    if (sqlite3_create_collation_v2(sqlite_.get(), looseCollation, SQLITE_UTF8, nullptr, compareLoosely, nullptr) !=
        SQLITE_OK)
        throw SqliteError::last(sqlite_.get());
    // Nothing in it outlives the handle, so it needs neither a journal nor a sync.
    executeDirectly(sqlite_.get(), fmt::format("PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF; "
                                               "PRAGMA temp_store = FILE; PRAGMA cache_size = -{}",
                                               cacheKibibytes));
}

int Scratch::createTable(std::size_t width) {
    if (!sqlite_) open();
    // Asks SQLite instead of liveTables_: when the last table's drop fails, its transaction stays
    // open, and a second BEGIN would be an error.
    if (sqlite3_get_autocommit(sqlite_.get())) executeDirectly(sqlite_.get(), "BEGIN");
    // Numbers are not reused, so a table whose drop failed cannot clash with a later one.
    const int table = ++lastTable_;
    // The cut takes ", c" off the front, so the width must be at least 1. The columns have no
    // declared type, so SQLite stores values unconverted.
    executeDirectly(sqlite_.get(), fmt::format("CREATE TABLE t{} (c{})", table, columnList(width).substr(3)));
    ++liveTables_;
    return table;
}

void Scratch::dropTable(int table) {
    const bool last = --liveTables_ == 0;
    executeDirectly(sqlite_.get(), fmt::format("DROP TABLE t{}", table));
    if (last) executeDirectly(sqlite_.get(), "COMMIT");
}

SqliteStatement Scratch::prepare(const std::string& sql) {
    return prepareDirectly(sqlite_.get(), sql);
}

SpilledRows::SpilledRows(std::shared_ptr<Scratch> scratch, std::size_t width)
    : scratch_{std::move(scratch)}, width_{width}, table_{scratch_->createTable(width)}, indexed_(width) {
    std::string parameters;
    for (std::size_t i = 0; i < width; ++i) parameters += i == 0 ? "?" : ", ?";
    insert_ = scratch_->prepare(fmt::format("INSERT INTO t{} VALUES ({})", table_, parameters));
}

SpilledRows::~SpilledRows() {
    insert_.reset();
    try {
        scratch_->dropTable(table_);
    } catch (const db::Error&) {
        // Swallowed: a statement still reads it; the table stays in the scratch file until the handle closes.
    }
}

void SpilledRows::append(std::span<const db::Value> row) {
    for (std::size_t i = 0; i < row.size(); ++i) bind(i, row[i]);
    insertBound();
}

void SpilledRows::bind(std::size_t column, sqlite3_value* value) {
    // Parameters count from 1, columns from 0.
    if (sqlite3_bind_value(insert_.get(), static_cast<int>(column + 1), value) != SQLITE_OK)
        throw SqliteError::last(scratch_->native());
}

void SpilledRows::bind(std::size_t column, const db::Value& value) {
    if (std::visit(Binder{insert_.get(), static_cast<int>(column + 1)}, value) != SQLITE_OK)
        throw SqliteError::last(scratch_->native());
}

void SpilledRows::insertBound() {
    auto* insert = insert_.get();
    const int status = sqlite3_step(insert);
    // Reset even after a failure, as a statement that has been stepped takes no new values before
    // that. The bindings survive it: a column left unbound repeats the previous row's value.
    sqlite3_reset(insert);
    if (status != SQLITE_DONE) throw SqliteError::last(scratch_->native());
}

SqliteStatement SpilledRows::select(std::optional<std::size_t> column) {
    const auto all = fmt::format("SELECT rowid{} FROM t{}", columnList(width_), table_);
    if (!column) return scratch_->prepare(all);
    // Made when a column is first searched, so that plain scans pay for no index. Column 1 of
    // table 3 gets t3_1.
    if (!indexed_[*column]) {
        executeDirectly(scratch_->native(), fmt::format("CREATE INDEX t{0}_{1} ON t{0} (c{1} COLLATE {2})", table_,
                                                        *column, looseCollation));
        indexed_[*column] = true;
    }
    // The comparison must name the index's collation, or SQLite could not search texts by that
    // index. A NULL parameter matches no row.
    return scratch_->prepare(fmt::format("{} WHERE c{} = ?1 COLLATE {}", all, *column, looseCollation));
}

} // namespace talvoren::tsql
