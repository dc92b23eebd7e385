#include "platform/tsql/run/capture.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/functions/sqlite_values.hpp"

#define SQLITE_ENABLE_PREUPDATE_HOOK
#include <sqlite3.h>

namespace talvoren::tsql {
namespace {

using ColumnReader = int (*)(sqlite3*, int, sqlite3_value**);

/// Cells of a trigger's changed rows that stay in memory; past them the rows go to the scratch database, so that a
/// statement's memory does not grow with the rows it changes.
constexpr std::size_t cellsInMemory = 16'384;

MemoryRows& rowsOf(std::shared_ptr<MemoryRows>& rows, std::size_t width) {
    if (!rows) {
        rows = std::make_shared<MemoryRows>();
        rows->width = width;
        rows->cells.reserve(rows->width);
    }
    return *rows;
}

sqlite3_value* storedValue(std::size_t column, sqlite3* database, ColumnReader read) {
    sqlite3_value* value = nullptr;
    if (const int code = read(database, static_cast<int>(column), &value)) throw Exception{sqlite3_errstr(code)};
    return value;
}

db::Value cell(const Object& table, std::size_t column, sqlite3* database, ColumnReader read) {
    return fromSqlite(storedValue(column, database, read), storedFamily(table.columns[column].type));
}

/// Whether `cell` would give the value back as it stands, so that it may be written into the scratch database so.
bool keptAsStored(sqlite3_value* value, Family family) {
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return family == Family::null || family == Family::integer || family == Family::ticks;
    case SQLITE_FLOAT: return family == Family::null || family == Family::floating || family == Family::decimal;
    case SQLITE_TEXT: return family == Family::null || family == Family::text || family == Family::zoned;
    default: return family == Family::null || family == Family::binary;
    }
}

/// A spilled row goes into the scratch database as SQLite gives it, each value converted only where its column's
/// stored form differs.
void appendSpilled(MemoryRows& rows, const Firing& firing, sqlite3* database, ColumnReader read) {
    auto& spilled = *rows.spilled;
    std::size_t position = 0;
    for (const auto column : firing.captured) {
        auto* value = storedValue(column, database, read);
        const auto family = storedFamily(firing.table->columns[column].type);
        if (keptAsStored(value, family))
            spilled.bind(position, value);
        else
            spilled.bind(position, fromSqlite(value, family));
        ++position;
    }
    spilled.insertBound();
}

void spill(MemoryRows& rows, const std::shared_ptr<Scratch>& scratch) {
    rows.spilled = std::make_unique<SpilledRows>(scratch, rows.width);
    for (std::size_t row = 0; row < rows.count; ++row)
        rows.spilled->append(std::span{rows.cells}.subspan(row * rows.width, rows.width));
    rows.cells = {};
}

void append(std::shared_ptr<MemoryRows>& rows, const Firing& firing, sqlite3* database, ColumnReader read,
            const std::shared_ptr<Scratch>& scratch) {
    auto& appended = rowsOf(rows, firing.captured.size());
    if (!appended.spilled && appended.cells.size() >= cellsInMemory) spill(appended, scratch);
    if (appended.spilled) {
        appendSpilled(appended, firing, database, read);
    } else {
        for (const auto column : firing.captured) appended.cells.push_back(cell(*firing.table, column, database, read));
    }
    ++appended.count;
}

void appendOutput(Changes& changes, sqlite3* database, WriteKind kind, std::int64_t rowId) {
    const auto& table = *changes.write.table;
    const auto width = table.columns.size();
    auto& output = rowsOf(changes.output, 2 * width + 2);
    for (std::size_t i = 0; i < width; ++i)
        output.cells.push_back(kind == WriteKind::insert ? db::Value{}
                                                         : cell(table, i, database, sqlite3_preupdate_old));
    for (std::size_t i = 0; i < width; ++i)
        output.cells.push_back(kind == WriteKind::remove ? db::Value{}
                                                         : cell(table, i, database, sqlite3_preupdate_new));
    output.cells.emplace_back(std::string{statementName(kind)});
    output.cells.emplace_back(rowId);
    ++output.count;
}

/// Whether SQLite's name of a changed table is the table's, which a row's change asks without building the name.
bool storedAs(const Object& table, std::string_view stored) {
    constexpr std::string_view reserved = "sqlite_";
    if (table.schema.empty() && !stored.starts_with('$') && !sameText(stored.substr(0, reserved.size()), reserved))
        return stored == table.name;
    return stored == table.storageName();
}

void record(const Capture::Watched& watched, sqlite3* database, WriteKind kind, std::string_view table,
            std::int64_t rowId) {
    auto& changes = *watched.changes;
    const auto& write = changes.write;
    const bool own = kind == write.kind && storedAs(*write.table, table);
    if (write.check && own) changes.rowIds.push_back(rowId);
    if (write.keepsOutput && own) appendOutput(changes, database, kind, rowId);
    for (std::size_t i = 0; i < write.firings.size(); ++i) {
        const auto& firing = write.firings[i];
        if (firing.kind != kind || firing.returnsAtOnce || !storedAs(*firing.table, table)) continue;
        auto& rows = changes.rows[i];
        if (kind != WriteKind::remove) append(rows.inserted, firing, database, sqlite3_preupdate_new, watched.scratch);
        if (kind != WriteKind::insert) append(rows.deleted, firing, database, sqlite3_preupdate_old, watched.scratch);
    }
}

/// What SQLite's own numbering of a table's rows relies on: no row taken away or given another id, no id that leaves
/// it too little room, and the marks of the identities not written (see PlainNumbering).
bool takesAway(int operation, std::string_view table, sqlite3_int64 oldId, sqlite3_int64 newId) {
    if (operation == SQLITE_DELETE || table == std::string_view{identityMarksTable}) return true;
    if (operation == SQLITE_UPDATE) return oldId != newId;
    return newId >= farBelowLastRowId;
}

void beforeChange(void* current, sqlite3* database, int operation, const char*, const char* table, sqlite3_int64 oldId,
                  sqlite3_int64 rowId) {
    const auto& watched = *static_cast<Capture::Watched*>(current);
    if (takesAway(operation, table, oldId, rowId)) watched.handle->noteRemoval();
    auto* changes = watched.changes;
    if (!changes) return;
    const auto kind = operation == SQLITE_INSERT   ? WriteKind::insert
                      : operation == SQLITE_UPDATE ? WriteKind::update
                                                   : WriteKind::remove;
    try {
        record(watched, database, kind, table, rowId);
    } catch (...) {
        changes->failure = std::current_exception();
    }
}

} // namespace

// The hook stays on: a DELETE prepared without it would empty its table without a call for each row.
Capture::Capture(Handle& handle) : handle_{handle} {
    watched_.handle = &handle;
    sqlite3_preupdate_hook(handle_.native(), beforeChange, static_cast<void*>(&watched_));
}

Capture::~Capture() {
    sqlite3_preupdate_hook(handle_.native(), nullptr, nullptr);
}

std::int64_t Capture::run(Statement& statement, Changes& changes) {
    const ScopedValue watching{watched_.changes, &changes};
    const auto count = statement.run();
    if (changes.failure) std::rethrow_exception(changes.failure);
    return count;
}

} // namespace talvoren::tsql
