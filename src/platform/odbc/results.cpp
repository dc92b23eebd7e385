/*
 * Collects what an executed statement returns into one db::Result. The outer loop steps through
 * the statement's results; for one with columns, the columns are described first and then the rows
 * are fetched, since a column's type decides how its cells are read. Calls go through
 * Handle::check(), whose false ends the loops and whose exception abandons what was gathered,
 * except where a driver may lack an answer. The cells of a set lie in one flat list, row after
 * row.
 */
#include "platform/odbc/results.hpp"

#include <algorithm>
#include <array>

namespace talvoren::odbc {
namespace {

using db::ColumnType;

/// What we have no type for, such as a GUID, arrives as text. SQL Server gives its (MAX) types the size 0.
ColumnType columnType(SQLSMALLINT type, SQLULEN size) {
    // Types without a case, such as a time of day, share the default with the short character
    // types: size 0 gives memo, another size gives text.
    switch (type) {
    case SQL_BIT: return ColumnType::bit;
    case SQL_TINYINT: return ColumnType::tinyInt;
    case SQL_SMALLINT: return ColumnType::smallInt;
    case SQL_INTEGER: return ColumnType::integer;
    case SQL_BIGINT: return ColumnType::bigInt;
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE: return ColumnType::floating;
    case SQL_DECIMAL:
    case SQL_NUMERIC: return ColumnType::decimal;
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIMESTAMP: return ColumnType::dateTime;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR: return ColumnType::memo;
    case SQL_LONGVARBINARY: return ColumnType::blob;
    case SQL_BINARY:
    case SQL_VARBINARY: return size == 0 ? ColumnType::blob : ColumnType::binary;
    default: return size == 0 ? ColumnType::memo : ColumnType::text;
    }
}

// The call's result is left unchecked: if the driver does not know the attribute, `identity` keeps
// SQL_FALSE and the column counts as ordinary.
bool isIdentity(const Handle& statement, SQLUSMALLINT number) {
    SQLLEN identity = SQL_FALSE;
    driverManager().colAttributeW(statement.get(), number, SQL_DESC_AUTO_UNIQUE_VALUE, nullptr, 0, nullptr, &identity);
    return identity == SQL_TRUE;
}

db::Column describeColumn(const Handle& statement, SQLUSMALLINT number) {
    constexpr SQLSMALLINT longestName = 256;
    std::array<SQLWCHAR, longestName + 1> name{};
    SQLSMALLINT nameLength = 0;
    SQLSMALLINT type = 0;
    SQLULEN size = 0;
    SQLSMALLINT scale = 0;
    SQLSMALLINT nullable = SQL_NULLABLE;
    statement.check(driverManager().describeColW(statement.get(), number, name.data(), longestName + 1, &nameLength,
                                                 &type, &size, &scale, &nullable));
    // The driver reports a name's full length even when it cut the name, so the length is held to
    // the 256 units that the buffer can carry.
    db::Column column{narrow(name.data(), static_cast<std::size_t>(std::min(nameLength, longestName))),
                      columnType(type, size)};
    if (column.type == ColumnType::text || column.type == ColumnType::binary || column.type == ColumnType::decimal)
        column.size = static_cast<int>(size);
    if (column.type == ColumnType::decimal) column.scale = scale;
    // An answer of "unknown" counts as nullable.
    column.nullable = nullable != SQL_NO_NULLS;
    column.identity = isIdentity(statement, number);
    return column;
}

class Cell {
public:
    Cell(const Handle& statement, SQLUSMALLINT number) : statement_{statement}, number_{number} {}

    // Bits and integers of any width fall to the default and come as 64-bit integers. Decimals
    // come as doubles, which carry about 15 significant digits.
    db::Value read(ColumnType type) const {
        switch (type) {
        case ColumnType::floating:
        case ColumnType::decimal: return orNull(readFixed<double>(SQL_C_DOUBLE));
        case ColumnType::dateTime: return readMoment();
        case ColumnType::text:
        case ColumnType::memo: return readText();
        case ColumnType::binary:
        case ColumnType::blob: return orNull(readInPieces<std::uint8_t>(SQL_C_BINARY));
        default: return orNull(readFixed<std::int64_t>(SQL_C_SBIGINT));
        }
    }

private:
    template <typename T>
    static db::Value orNull(std::optional<T> value) {
        return value ? db::Value{std::move(*value)} : db::Value{};
    }

    template <typename T>
    std::optional<T> readFixed(SQLSMALLINT bufferType) const {
        T value{};
        SQLLEN length = 0;
        statement_.check(driverManager().getData(statement_.get(), number_, bufferType, &value, sizeof value, &length));
        return length == SQL_NULL_DATA ? std::nullopt : std::optional{value};
    }

    // The driver hands out a long value over repeated calls and reports what was left before the
    // present piece. A text of 5,000 units first reports 10,000 bytes and yields 4,095 units; the
    // second call reports 1,810 bytes and yields the last 905.
    template <typename Unit>
    std::optional<std::vector<Unit>> readInPieces(SQLSMALLINT bufferType) const {
        std::array<Unit, 4096> piece;
        // Each piece of a text ends in a NUL.
        const auto room = piece.size() - (bufferType == SQL_C_BINARY ? 0 : 1);
        std::vector<Unit> units;
        SQLLEN bytesLeft = 0;
        while (statement_.check(
            driverManager().getData(statement_.get(), number_, bufferType, piece.data(), sizeof piece, &bytesLeft))) {
            if (bytesLeft == SQL_NULL_DATA) return std::nullopt;
            // Without a known total the piece is taken as full and another call follows, until one
            // gives a length that fits or SQL_NO_DATA ends the loop.
            const auto left = bytesLeft == SQL_NO_TOTAL ? room + 1 : static_cast<std::size_t>(bytesLeft) / sizeof(Unit);
            units.insert(units.end(), piece.data(), piece.data() + std::min(left, room));
            if (left <= room) break;
        }
        return units;
    }

    db::Value readText() const {
        const auto units = readInPieces<SQLWCHAR>(SQL_C_WCHAR);
        return units ? db::Value{narrow(units->data(), units->size())} : db::Value{};
    }

    db::Value readMoment() const {
        const auto stamp = readFixed<SQL_TIMESTAMP_STRUCT>(SQL_C_TYPE_TIMESTAMP);
        if (!stamp) return {};
        // Finer fractions are cut, not rounded: 123,999,999 nanoseconds give 123 milliseconds.
        const auto millisecond = static_cast<int>(stamp->fraction / nanosecondsPerMillisecond);
        const auto moment = DateTime::tryOf(stamp->year, stamp->month, stamp->day,
                                            {stamp->hour, stamp->minute, stamp->second, millisecond});
        // One such date fails the whole fetch, not just its cell.
        if (!moment) failInProvider("22008", "The server sent a date outside the calendar.");
        return *moment;
    }

    const Handle& statement_;
    SQLUSMALLINT number_;
};

db::ResultSet fetchRows(const Handle& statement, SQLUSMALLINT columnCount) {
    std::vector<db::Column> columns;
    for (SQLUSMALLINT number = 1; number <= columnCount; ++number) columns.push_back(describeColumn(statement, number));
    std::vector<db::Value> cells;
    // Cells are read from left to right and once, the order that drivers can be relied on to
    // support. With three columns, the first cell of the second row lands at index 3.
    while (statement.check(driverManager().fetch(statement.get())))
        for (SQLUSMALLINT number = 1; number <= columnCount; ++number)
            cells.push_back(Cell{statement, number}.read(columns[number - 1].type));
    return {std::make_shared<const db::Columns>(std::move(columns)), std::move(cells)};
}

} // namespace

db::Result fetchResults(const Handle& statement) {
    db::Result result;
    // An error in a later statement of the batch surfaces only when moreResults moves to it, so
    // stopping after the first result would hide it.
    do {
        SQLSMALLINT columnCount = 0;
        statement.check(driverManager().numResultCols(statement.get(), &columnCount));
        SQLLEN affected = 0;
        // A result without columns may carry a count; a negative one means that there is none.
        // Later counts replace earlier ones: an insert of 3 rows and then an update of 5 leave 5.
        if (columnCount > 0)
            result.sets.push_back(fetchRows(statement, static_cast<SQLUSMALLINT>(columnCount)));
        else if (SQL_SUCCEEDED(driverManager().rowCount(statement.get(), &affected)) && affected >= 0)
            result.affectedRows = affected;
    } while (statement.check(driverManager().moreResults(statement.get())));
    return result;
}

} // namespace talvoren::odbc
