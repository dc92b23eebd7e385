#include "platform/tsql/run/row_table.hpp"

#include "platform/base/collation.hpp"
#include "platform/tsql/functions/sqlite_values.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <numeric>

namespace talvoren::tsql {
namespace {

/// The hidden column that takes the argument; c0 is the next.
constexpr int sourceColumn = 0;

struct Table : sqlite3_vtab {
    RowSources* sources = nullptr;
};

struct Cursor : sqlite3_vtab_cursor {
    std::shared_ptr<MemoryRows> rows;
    /// Null while it goes through all rows.
    const std::vector<std::size_t>* order = nullptr;
    std::size_t position = 0;
    std::size_t end = 0;

    /// Of spilled rows: the statement that reads them, on its row, for the rows and column that it was made for.
    SqliteStatement reading;
    int readingTable = 0;
    std::optional<std::size_t> readingColumn;
    bool readingEnded = false;

    std::size_t row() const { return order ? (*order)[position] : position; }
};

Cursor& cursorOf(sqlite3_vtab_cursor* cursor) {
    return *static_cast<Cursor*>(cursor);
}

std::optional<double> numberIn(const db::Value& value) {
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return static_cast<double>(*whole);
    if (const auto* real = std::get_if<double>(&value)) return *real;
    return {};
}

/// Values that are equal for SQLite, by any collation, are equal here; it checks each row that it is given once more.
bool precedes(const db::Value& a, const db::Value& b) {
    const auto first = numberIn(a);
    const auto second = numberIn(b);
    if (first && second) return *first < *second;
    const auto* text = std::get_if<std::string>(&a);
    // The column may have any collation.
    return text && a.index() == b.index() ? collateLoosely(*text, std::get<std::string>(b)) < 0 : a < b;
}

/// Without this, a join of `inserted` with `deleted` would take the square of their size.
void search(Cursor& cursor, std::size_t column, const db::Value& key) {
    auto& rows = *cursor.rows;
    const auto valueOf = [&](std::size_t row) -> const db::Value& { return rows.at(row, column); };
    auto& order = rows.orders[column];
    if (order.empty()) {
        order.resize(rows.count);
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::ranges::stable_sort(order, precedes, valueOf);
    }
    const auto found = std::ranges::equal_range(order, key, precedes, valueOf);
    cursor.order = &order;
    cursor.position = static_cast<std::size_t>(found.begin() - order.begin());
    cursor.end = cursor.position + found.size();
}

template <typename Action>
int guarded(Action action) noexcept {
    try {
        return action();
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    }
}

int connect(sqlite3* database, void* sources, int, const char* const*, sqlite3_vtab** result, char**) {
    return guarded([&] {
        std::string declaration = "CREATE TABLE x(source HIDDEN";
        for (std::size_t i = 0; i < maxColumns; ++i) declaration += fmt::format(",c{}", i);
        if (const int code = sqlite3_declare_vtab(database, (declaration + ')').c_str())) return code;
        auto table = std::make_unique<Table>();
        table->sources = static_cast<RowSources*>(sources);
        *result = table.release();
        return SQLITE_OK;
    });
}

int disconnect(sqlite3_vtab* table) {
    const std::unique_ptr<Table> owned{static_cast<Table*>(table)};
    return SQLITE_OK;
}

/// The index number is the column to search, or `sourceColumn` for none.
int bestIndex(sqlite3_vtab*, sqlite3_index_info* info) {
    bool hasSource = false;
    for (int i = 0; i < info->nConstraint; ++i) {
        const auto& constraint = info->aConstraint[i];
        if (!constraint.usable || constraint.op != SQLITE_INDEX_CONSTRAINT_EQ) continue;
        if (constraint.iColumn == sourceColumn && !std::exchange(hasSource, true)) {
            info->aConstraintUsage[i] = {1, true};
        } else if (constraint.iColumn > sourceColumn && info->idxNum == sourceColumn && !sqlite3_vtab_in(info, i, -1)) {
            info->aConstraintUsage[i] = {2, false};
            info->idxNum = constraint.iColumn;
        }
    }
    // So cheap that SQLite begins each join here, and looks the stored tables up by their keys.
    info->estimatedRows = 1;
    info->estimatedCost = info->idxNum == sourceColumn ? 2 : 1;
    return hasSource ? SQLITE_OK : SQLITE_CONSTRAINT;
}

int open(sqlite3_vtab*, sqlite3_vtab_cursor** result) {
    return guarded([&] {
        *result = std::make_unique<Cursor>().release();
        return SQLITE_OK;
    });
}

int close(sqlite3_vtab_cursor* cursor) {
    const std::unique_ptr<Cursor> owned{&cursorOf(cursor)};
    return SQLITE_OK;
}

int failed(Cursor& cursor, const char* message) {
    sqlite3_free(cursor.pVtab->zErrMsg);
    cursor.pVtab->zErrMsg = sqlite3_mprintf("%s", message);
    return SQLITE_ERROR;
}

int stepSpilled(Cursor& cursor) {
    const int status = sqlite3_step(cursor.reading.get());
    cursor.readingEnded = status != SQLITE_ROW;
    return status == SQLITE_ROW || status == SQLITE_DONE
               ? SQLITE_OK
               : failed(cursor, sqlite3_errmsg(sqlite3_db_handle(cursor.reading.get())));
}

int filterSpilled(Cursor& cursor, std::optional<std::size_t> column, sqlite3_value* key) {
    auto& spilled = *cursor.rows->spilled;
    try {
        if (cursor.reading && cursor.readingTable == spilled.table() && cursor.readingColumn == column) {
            sqlite3_reset(cursor.reading.get());
        } else {
            cursor.reading = spilled.select(column);
            cursor.readingTable = spilled.table();
            cursor.readingColumn = column;
        }
    } catch (const std::bad_alloc&) {
        return SQLITE_NOMEM;
    } catch (const db::Error& error) {
        return failed(cursor, error.what());
    }
    if (column && sqlite3_bind_value(cursor.reading.get(), 1, key) != SQLITE_OK) return SQLITE_NOMEM;
    return stepSpilled(cursor);
}

int filter(sqlite3_vtab_cursor* base, int searched, const char*, int, sqlite3_value** arguments) {
    auto& cursor = cursorOf(base);
    const auto& sources = *static_cast<Table*>(base->pVtab)->sources;
    switch (static_cast<RowSource>(sqlite3_value_int(arguments[0]))) {
    case RowSource::inserted: cursor.rows = sources.inserted; break;
    case RowSource::deleted: cursor.rows = sources.deleted; break;
    case RowSource::returned: cursor.rows = sources.returned; break;
    case RowSource::output: cursor.rows = sources.output; break;
    case RowSource::merged: cursor.rows = sources.merged; break;
    case RowSource::joined: cursor.rows = sources.joined; break;
    }
    cursor.order = nullptr;
    cursor.position = 0;
    cursor.end = cursor.rows ? cursor.rows->count : 0;
    if (cursor.rows && cursor.rows->spilled)
        return filterSpilled(
            cursor, searched == sourceColumn ? std::nullopt : std::optional{static_cast<std::size_t>(searched - 1)},
            searched == sourceColumn ? nullptr : arguments[1]);
    if (searched == sourceColumn || cursor.end <= 1) return SQLITE_OK;
    return guarded([&] {
        search(cursor, static_cast<std::size_t>(searched - 1), fromSqlite(arguments[1], Family::null));
        return SQLITE_OK;
    });
}

bool readsSpilled(const Cursor& cursor) {
    return cursor.rows && cursor.rows->spilled;
}

int next(sqlite3_vtab_cursor* base) {
    auto& cursor = cursorOf(base);
    if (readsSpilled(cursor)) return stepSpilled(cursor);
    ++cursor.position;
    return SQLITE_OK;
}

int atEnd(sqlite3_vtab_cursor* base) {
    const auto& cursor = cursorOf(base);
    if (readsSpilled(cursor)) return cursor.readingEnded;
    return cursor.position >= cursor.end;
}

int column(sqlite3_vtab_cursor* base, sqlite3_context* context, int number) {
    const auto& cursor = cursorOf(base);
    const auto index = static_cast<std::size_t>(number - 1);
    if (readsSpilled(cursor)) {
        // The first column read is the rowid.
        if (number != sourceColumn && index < cursor.rows->width)
            sqlite3_result_value(context, sqlite3_column_value(cursor.reading.get(), number));
        return SQLITE_OK;
    }
    if (number != sourceColumn && index < cursor.rows->width) setResult(context, cursor.rows->at(cursor.row(), index));
    return SQLITE_OK;
}

int rowId(sqlite3_vtab_cursor* base, sqlite3_int64* id) {
    const auto& cursor = cursorOf(base);
    *id = readsSpilled(cursor) ? sqlite3_column_int64(cursor.reading.get(), 0) - 1
                               : static_cast<sqlite3_int64>(cursor.row());
    return SQLITE_OK;
}

constexpr sqlite3_module rowModule{.xConnect = connect,
                                   .xBestIndex = bestIndex,
                                   .xDisconnect = disconnect,
                                   .xOpen = open,
                                   .xClose = close,
                                   .xFilter = filter,
                                   .xNext = next,
                                   .xEof = atEnd,
                                   .xColumn = column,
                                   .xRowid = rowId};

} // namespace

Family storedFamily(SqlType type) {
    return type.isDateTime() || type.inUnits ? Family::integer : type.family();
}

void defineRowTable(Handle& handle, RowSources& sources) {
    if (sqlite3_create_module(handle.native(), rowTable, &rowModule, &sources) != SQLITE_OK) throw std::bad_alloc{};
}

} // namespace talvoren::tsql
