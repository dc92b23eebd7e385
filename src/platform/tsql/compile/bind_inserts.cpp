/*
 * Plans inserts, whether their rows come from VALUES, a query or a row table. Each way settles the
 * target's columns as indices into the table, converts the values to those columns' types and adds
 * values for the columns that omittedColumns finds; finishWrite then makes the plan. Given columns
 * come first and omitted ones behind them, in the column list as in the rows, and the two must
 * stay in step. Where SQLite may number the rows, a second statement without the identity goes
 * into the plan's plainNumbering.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"

#include <algorithm>
#include <numeric>

namespace talvoren::tsql {
namespace {

/// Who gives the identity's values of the rows that an insert writes.
enum class Numbering {
    /// The statement, on from the table's mark.
    statement,
    /// SQLite, as it writes each row: the table's highest id plus one, the same while PlainNumbering says so.
    sqlite
};

/// SQLite itself numbers the rows of an AUTOINCREMENT that counts 1 by 1 from 1 or above.
bool countsPlainly(const Object& table, const ast::Identity& identity, Numbering numbering) {
    // With a mark, the statement's own numbering never counts as plain, so omittedColumns then
    // lists the identity; withoutIdentity relies on that. Without one, IDENTITY(1, 1) is left to
    // SQLite, while IDENTITY(0, 1) or a step of 2 needs a value from the statement.
    if (table.marksIdentity) return numbering == Numbering::sqlite && identity.step == 1;
    return identity.seed >= 1 && identity.step == 1;
}

/// The columns that the statement gives no value, but that SQLite must be given one for.
std::vector<std::size_t> omittedColumns(const Object& table, const std::vector<std::size_t>& given,
                                        Numbering numbering = Numbering::statement) {
    std::vector<bool> isGiven(table.columns.size());
    for (const auto index : given) isGiven[index] = true;

    std::vector<std::size_t> omitted;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const auto& column = table.columns[i];
        // A nullable column without a default is left out, as SQLite stores NULL there by itself,
        // and a computed one takes no value.
        const bool needed = column.identity
                                ? !countsPlainly(table, *column.identity, numbering)
                                : column.computed.empty() && (!column.defaultValue.empty() || !column.nullable);
        if (!isGiven[i] && needed) omitted.push_back(i);
    }
    // SQLite takes no empty column list, so the first column stands in when there would be no
    // other.
    if (given.empty() && omitted.empty()) omitted.push_back(0);
    return omitted;
}

// The names follow the order of `given`, then that of omittedColumns. The rows put behind this
// head must be built for the same `given` and the same numbering, or values land in the wrong
// columns.
std::string insertHead(const Object& table, const std::vector<std::size_t>& given,
                       Numbering numbering = Numbering::statement) {
    std::vector<std::string> names;
    names.reserve(given.size());
    for (const auto index : given) names.push_back(quotedName(table.columns[index].name));
    for (const auto index : omittedColumns(table, given, numbering))
        names.push_back(quotedName(table.columns[index].name));
    return fmt::format("INSERT INTO {}({}) ", table.sql(), join(names, ", "));
}

/// Whether SQLite may number the rows of an insert of many that gives no identity, if PlainNumbering says so as it
/// starts. The statement's own numbering gathers all rows before it writes one, as row_number() needs.
bool mayNumberPlainly(const Object& table, const std::vector<std::size_t>& given) {
    const auto identity = table.identityColumn();
    return table.marksIdentity && identity && std::ranges::count(given, *identity) == 0 &&
           table.columns[*identity].identity->step == 1;
}

/// The rows that an insert writes, for SQLite to number: without the statement's own values of the identity.
Selection withoutIdentity(const Object& table, const std::vector<std::size_t>& given, Selection rows) {
    // Needs rows that numberedRows has completed, for a table that mayNumberPlainly accepts. With
    // two given columns and omitted {0, 3}, where 0 is the identity, place is 0 and the column at
    // 2 + 0 goes.
    const auto omitted = omittedColumns(table, given);
    const auto place = std::ranges::find(omitted, *table.identityColumn()) - omitted.begin();
    rows.columns.erase(rows.columns.begin() + std::ssize(given) + place);
    return rows;
}

/// Returns a row if SQLite's next id is the identity's own: the table's highest id plus one, where its mark is not
/// above it (and well below the highest that SQLite gives plainly); 1, where the table is empty and its count goes
/// on from 0.
std::string plainNumberingSql(const Object& table) {
    // With last 5 and top 7 a row comes back, and SQLite's next id is 8. With last 9 and top 7
    // none does, as 8 would fall behind the mark. In an empty table top is NULL, so the comparison
    // is too, and ifnull falls back on last = 0.
    constexpr std::int64_t farBelowLast = std::int64_t{1} << 62;
    return fmt::format(R"(SELECT 1 FROM (SELECT last, (SELECT max(_rowid_) FROM {}) AS top FROM {} WHERE object = {}) )"
                       "WHERE ifnull(top >= last AND top < {}, last = 0)",
                       table.sql(), table.catalogue->qualified("$identities"), table.id, farBelowLast);
}

/// Naming the table makes SQLite gather all rows first, so that a function cannot see the new ones.
std::string gatheringFilter(const Object& table) {
    // The filter lets every row through: the subquery gives 1, or NULL for an empty table, and
    // neither is 0.
    return fmt::format(" WHERE (SELECT 1 FROM {} LIMIT 1) IS NOT 0", table.sql());
}

} // namespace

// Without a column list any mismatch is the same failure; with one, it matters which side is
// short.
void requireWidth(std::size_t values, std::size_t columns, bool listed) {
    if (values == columns) return;
    if (!listed) fail(failure::unevenValues);
    fail(values < columns ? failure::tooFewValues : failure::tooManyValues);
}

Plan Binder::plan(const ast::Insert& insert) {
    const auto tables = commonTables(insert.with);
    // An INSTEAD OF plan takes over before the target is resolved or any value is bound.
    if (auto instead = insteadOf(insert.table, WriteKind::insert)) return planInstead(insert, std::move(*instead));
    const Rows into{.name = &insert.table, .target = target(insert.table)};
    const auto& table = *into.target.table;
    const bool listed = !insert.columns.empty();
    // An insert of defaults alone arrives as one empty row. It names no columns, and
    // omittedColumns then supplies what the row needs.
    const bool onlyDefaults = !insert.query && insert.rows.front().empty();
    const auto columns = onlyDefaults ? std::vector<std::size_t>{} : insertedColumns(into.target, insert.columns);

    if (insert.query) {
        const auto selection = query(*insert.query);
        requireWidth(selection.columns.size(), columns.size(), listed);
        return finishInsert(into, columns, selection, insert.top.get(), insert.output);
    }
    requireWidth(insert.rows.front().size(), columns.size(), listed);
    // Without given columns, the head for SQLite's numbering could fall back on column 0 while its
    // row has no value, so that case keeps the statement's own numbering.
    const bool plainly = !columns.empty() && mayNumberPlainly(table, columns);
    std::string plainSql;
    auto sql = valuesSql(table, columns, insert.rows, plainly ? &plainSql : nullptr);
    if (insert.top) {
        // VALUES takes no LIMIT of its own, hence the query around it. The limit is bound once and
        // its text serves both statements.
        const auto limit = rowLimit(insert.top.get());
        sql = "SELECT * FROM (" + sql + ")" + limit;
        if (plainly) plainSql = "SELECT * FROM (" + plainSql + ")" + limit;
    }
    auto plan = finishWrite(into, WriteKind::insert, columns, insertHead(table, columns) + sql, insert.output);
    if (plainly)
        plan.write->plainNumbering = std::make_unique<PlainNumbering>(
            context_.catalogues.handle(), "", insertHead(table, columns, Numbering::sqlite) + plainSql);
    return plan;
}

Plan Binder::finishInsert(const Rows& into, const std::vector<std::size_t>& columns, const Selection& selection,
                          const ast::Expression* top, const std::optional<ast::Output>& output) {
    const auto& table = *into.target.table;
    // The values are converted while their positions still match `columns`; the omitted ones are
    // added only then. Both statements below are made from these same rows, so the source is bound
    // once.
    const auto rows = numberedRows(table, columns, assignedRows(table, columns, selection));
    const auto limit = rowLimit(top);
    const auto plainly = mayNumberPlainly(table, columns) ? insertHead(table, columns, Numbering::sqlite) +
                                                                withoutIdentity(table, columns, rows).sql() + limit
                                                          : std::string{};
    auto plan = finishWrite(into, WriteKind::insert, columns, insertHead(table, columns) + rows.sql() + limit, output);
    if (!plainly.empty())
        plan.write->plainNumbering =
            std::make_unique<PlainNumbering>(context_.catalogues.handle(), plainNumberingSql(table), plainly);
    return plan;
}

// Every column of the table takes a value from the source, in table order, identity and computed
// ones included, where an insert without a list would pass those over.
Plan Binder::planFill(const ast::ObjectName& name, const ast::Query& source) {
    const Rows into{.name = &name, .target = target(name)};
    fillsTable_ = true;
    const auto& table = *into.target.table;
    std::vector<std::size_t> columns(table.columns.size());
    std::iota(columns.begin(), columns.end(), std::size_t{0});
    const auto selection = query(source);
    requireWidth(selection.columns.size(), columns.size(), false);
    return finishInsert(into, columns, selection);
}

// Empty `names` stand for an insert without a column list, which also decides the failure that a
// wrong width gives.
Plan Binder::planInsertOf(const ast::ObjectName& name, std::span<const std::string> names, const Selection& rows) {
    const Rows into{.name = &name, .target = target(name)};
    const auto columns = insertedColumns(into.target, names);
    requireWidth(rows.columns.size(), columns.size(), !names.empty());
    return finishInsert(into, columns, rows);
}

Plan Binder::planInsertOfRows(const ast::ObjectName& table, std::span<const std::string> columns,
                              std::span<const SqlType> types) {
    // The row table's columns are read by position and have only the types given here. Their
    // number is checked against the target's in planInsertOf.
    const auto alias = newAlias();
    Selection rows{.rest =
                       fmt::format(" FROM main.{}({}) AS {}", rowTable, static_cast<int>(RowSource::returned), alias)};
    for (std::size_t i = 0; i < types.size(); ++i) rows.columns.push_back({.value = {columnSql(alias, i), types[i]}});
    return planInsertOf(table, columns, rows);
}

// Gives the text alone, with no limit and no second statement. The width is not checked here, so
// `rows` must have a column for each of `columns`.
std::string Binder::insertSql(const Object& table, const std::vector<std::size_t>& columns, const Selection& rows) {
    return insertHead(table, columns) + numberedRows(table, columns, assignedRows(table, columns, rows)).sql();
}

std::vector<std::size_t> Binder::insertedColumns(const Target& into, std::span<const std::string> names) {
    std::vector<std::size_t> columns;
    const auto add = [&](const std::string& name) {
        const auto index = into.storedColumn(name);
        // Compared by index, so two spellings that resolve to one column count as the same.
        if (std::ranges::count(columns, index) != 0) fail(failure::assignedTwice, name);
        columns.push_back(index);
    };
    for (const auto& name : names) add(name);
    // Without a list the identity and computed columns are passed over, and the rest keep the
    // order of the target's source.
    if (names.empty()) {
        for (const auto& column : into.source.columns)
            if (!column.isIdentity() && !column.isComputed()) add(column.name);
    }
    return columns;
}

/// `row` is SQL for the number of the row within the statement, from 1.
std::string Binder::omittedSql(const Object& table, std::size_t index, std::string_view row) {
    const auto& column = table.columns[index];
    if (!column.identity) return defaultSql(column);
    // `row` is put behind the multiplication as it stands, so it must be a single term, such as 2
    // or row_number() OVER (). With a seq of 10 and a step of 5, row 2 gets 10 + 5 * 2 = 20.
    if (table.marksIdentity) return fmt::format("{} + {} * {}", markedIdentitySql(table), column.identity->step, row);
    return fmt::format("(SELECT seq FROM {}.sqlite_sequence WHERE name = {}) + {} * {}", table.catalogue->schema(),
                       literalSql(table.storageName()), column.identity->step, row);
}

std::string Binder::insertedValue(const ast::Expression& expression, const Object& table, const TableColumn& column) {
    auto input = asInput(expression);
    // Constants and whatever is no input at all are converted in the SQL; other inputs go on to be
    // converted as they are bound.
    if (!input || input->kind == Input::Kind::constant) return assignedSql(expression, table, column);
    // Converted as it is bound, whatever its type: one plan then serves every row that a caller writes.
    if (input->hasOwnType() || !fitsUnchanged(input->type, column.type)) input->target = column.type;
    input->conversion = Conversion::assignment;
    input->column = ColumnName{table.name, column.name};
    return addInput(std::move(*input));
}

std::string Binder::valuesSql(const Object& table, const std::vector<std::size_t>& columns,
                              const std::vector<std::vector<ast::Expression>>& rows, std::string* plainly) {
    // The same list that insertHead works out for the statement's numbering, so each row's values
    // line up with the names.
    const auto omitted = omittedColumns(table, columns);
    const auto identity = table.identityColumn();
    std::vector<std::string> rowsSql;
    std::vector<std::string> plainRows;
    for (const auto& row : rows) {
        std::vector<std::string> values;
        values.reserve(columns.size() + omitted.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            values.push_back(insertedValue(row[i], table, table.columns[columns[i]]));
        // Copied before the omitted values are added, so that the given ones are bound once and
        // shared. Binding them again would add their inputs to the plan a second time.
        std::vector<std::string> plainValues = values;
        for (const auto index : omitted) {
            // rowsSql grows at the end of each pass, so its size plus one is this row's number,
            // from 1.
            values.push_back(omittedSql(table, index, std::to_string(rowsSql.size() + 1)));
            if (index != identity) plainValues.push_back(values.back());
        }
        rowsSql.push_back('(' + join(values, ", ") + ')');
        if (plainly) plainRows.push_back('(' + join(plainValues, ", ") + ')');
    }
    // Called only after all rows are bound, since binding them may add routines to the plan. A
    // single row needs no gathering: none is written before it is worked out.
    const auto wrapped = [&](const std::vector<std::string>& sqlRows) {
        const auto sql = "VALUES " + join(sqlRows, ", ");
        return rows.size() == 1 || plan_.routines.empty() ? sql
                                                          : "SELECT * FROM (" + sql + ")" + gatheringFilter(table);
    };
    if (plainly) *plainly = wrapped(plainRows);
    return wrapped(rowsSql);
}

Selection Binder::assignedRows(const Object& table, const std::vector<std::size_t>& columns,
                               const Selection& selection) {
    auto rows = wrap(selection);
    // The i-th column of the selection goes to columns[i], so the selection must be at least as
    // wide as `columns`.
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& column = table.columns[columns[i]];
        auto& value = rows.columns[i].value;
        value = assignSql(value, column.type, {table.name, column.name});
    }
    return rows;
}

Selection Binder::numberedRows(const Object& table, const std::vector<std::size_t>& columns, Selection rows) {
    // Added in the order of omittedColumns, as insertHead names them. The empty OVER () numbers
    // the rows in no promised order.
    for (const auto index : omittedColumns(table, columns))
        rows.columns.push_back(
            {.value = {omittedSql(table, index, "row_number() OVER ()"), table.columns[index].type}});
    // The filter begins with WHERE, so rows.rest must still have room for one. The source must be
    // bound by now, or its routines would not be in the plan yet.
    if (!plan_.routines.empty()) rows.rest += gatheringFilter(table);
    return rows;
}

} // namespace talvoren::tsql
