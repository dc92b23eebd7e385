#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/syntax/parser.hpp"

#include <algorithm>
#include <numeric>

namespace talvoren::tsql {
namespace {

void collectNamedTables(const ast::TableSource& table, std::vector<const ast::NamedTable*>& found) {
    if (const auto* named = std::get_if<ast::NamedTable>(&table.node)) found.push_back(named);
    if (const auto* tables = std::get_if<ast::JoinedTables>(&table.node)) {
        collectNamedTables(*tables->first, found);
        for (const auto& join : tables->joins) collectNamedTables(*join.table, found);
    }
}

/// The table of FROM that the target names: by its alias, by its name, or as the only use of that table.
const ast::NamedTable* findTarget(const ast::ObjectName& target, std::span<const ast::TableSource> from) {
    std::vector<const ast::NamedTable*> tables;
    for (const auto& table : from) collectNamedTables(table, tables);

    std::vector<const ast::NamedTable*> aliased;
    for (const auto* table : tables) {
        if (target.schema.empty() && target.database.empty() && sameText(table->alias, target.name)) return table;
        if (!sameText(table->name.name, target.name) || !sameText(table->name.database, target.database)) continue;
        if (table->alias.empty()) return table;
        aliased.push_back(table);
    }
    if (aliased.size() > 1) fail(failure::ambiguousTable, target.name);
    return aliased.empty() ? nullptr : aliased.front();
}

/// A selection whose rows are not those of its table, one to one.
bool isGrouped(const ast::Select& select) {
    return select.distinct || select.top || !select.groupBy.empty() || !select.groupingSets.empty() || select.having;
}

const ast::NamedTable* onlyTable(const ast::Query& query) {
    if (query.terms.size() != 1) return nullptr;
    const auto& select = std::get<ast::Select>(query.terms.front());
    if (select.from.size() != 1) return nullptr;
    return std::get_if<ast::NamedTable>(&select.from.front().node);
}

std::string both(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() ? a + b : a + " AND " + b;
}

std::string whereSql(const std::string& condition) {
    return condition.empty() ? "" : " WHERE " + condition;
}

/// Values that read the same row by its key, each its own column of it: that row is read once for all of them.
struct SharedRow {
    std::string rest;
    /// The SQL of each value's read, and the column that it takes.
    std::vector<const RowRead*> reads;
};

std::vector<SharedRow> sharedRows(std::span<const std::string> values, std::span<const RowRead> reads) {
    std::vector<SharedRow> rows;
    for (const auto& value : values)
        for (const auto& read : reads) {
            if (value.find(read.sql) == std::string::npos) continue;
            auto row = std::ranges::find(rows, read.rest, &SharedRow::rest);
            if (row == rows.end()) row = rows.insert(rows.end(), {read.rest, {}});
            if (std::ranges::find(row->reads, &read) == row->reads.end()) row->reads.push_back(&read);
        }
    std::erase_if(rows, [](const SharedRow& row) { return row.reads.size() < 2; });
    return rows;
}

std::string replaced(std::string text, std::string_view what, std::string_view with) {
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

/// The SET list of an UPDATE that SQLite runs as it stands, each value of `values` for the column of `assigned` beside
/// it. SQLite works each value out for every row, so one that several columns take, such as a cost read from its card
/// for three prices, would be read as many times. Such a value is then worked out once a row: every value goes, in the
/// order in which SQLite works out the columns (the table's), into a row of its own that the columns take theirs from.
/// The unary plus keeps that row's columns without an affinity of their own, so that each value is what it was. Values
/// that read other columns of one row by its key (`reads`), as the costs of a card, read it once: a row joined to
/// nothing gives NULL, as a read that finds none does.
std::string settingsOnce(const Object& table, const std::vector<std::size_t>& assigned,
                         const std::vector<std::string>& values, std::span<const RowRead> reads) {
    std::vector<std::size_t> order(assigned.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::ranges::sort(order, {}, [&](std::size_t i) { return assigned[i]; });

    std::vector<std::string> distinct;
    std::vector<std::size_t> slot(values.size());
    bool repeatsRead = false;
    for (const auto i : order) {
        const auto found = std::ranges::find(distinct, values[i]);
        repeatsRead = repeatsRead || (found != distinct.end() && found->find("(SELECT ") != std::string::npos);
        slot[i] = static_cast<std::size_t>(found - distinct.begin());
        if (found == distinct.end()) distinct.push_back(values[i]);
    }
    const auto shared = sharedRows(distinct, reads);
    std::vector<std::string> list;
    if (!repeatsRead && shared.empty()) {
        for (std::size_t i = 0; i < values.size(); ++i)
            list.push_back(quotedName(table.columns[assigned[i]].name) + " = " + values[i]);
        return join(list, ", ");
    }
    std::string rows = shared.empty() ? "" : " FROM (SELECT 1) AS one";
    for (std::size_t row = 0; row < shared.size(); ++row) {
        std::vector<std::string> columns;
        for (std::size_t column = 0; column < shared[row].reads.size(); ++column) {
            const auto& read = *shared[row].reads[column];
            columns.push_back(fmt::format("{} AS c{}", read.column, column));
            const auto taken = columnSql(fmt::format("shared{}", row), column);
            for (auto& value : distinct) value = replaced(std::move(value), read.sql, taken);
        }
        rows += fmt::format(" LEFT JOIN (SELECT {}{}) AS shared{} ON 1", join(columns, ", "), shared[row].rest, row);
    }
    std::vector<std::string> columns;
    std::vector<std::string> taken;
    for (const auto i : order) {
        columns.push_back(quotedName(table.columns[assigned[i]].name));
        taken.push_back(columnSql("once", slot[i]));
    }
    for (std::size_t i = 0; i < distinct.size(); ++i) list.push_back(fmt::format("+({}) AS c{}", distinct[i], i));
    return fmt::format("({}) = (SELECT {} FROM (SELECT {}{}) AS once)", join(columns, ", "), join(taken, ", "),
                       join(list, ", "), rows);
}

} // namespace

Binder::Target Binder::target(const ast::ObjectName& name) {
    if (context_.program && context_.program->isFunction() && !name.name.starts_with('@')) fail(failure::sideEffect);
    // Its rows are not those of the table that may share its name.
    if (const auto* common = findCommonTable(name)) return commonTableTarget(*common);
    auto object = find(name);
    if (object && object->type == ObjectType::view) return viewTarget(*object);
    if (!object || object->type != ObjectType::table) fail(failure::invalidObject, displayName(name));

    const auto alias = newAlias();
    Target target{object, stored(object, alias), alias};
    target.source.name = name.name;
    target.source.database = object->catalogue->name();
    target.source.schema = name.schema;
    return target;
}

/// The rows of one table that a view or a common table selects, in the scope it is bound in: the table, its condition,
/// and its columns as the select list gives them.
Binder::Target Binder::selectedRows(const ast::NamedTable& base, const ast::Select& select, std::string_view name) {
    auto result = target(base.name);
    if (!base.alias.empty()) result.source.name = base.alias;
    scope_->add(result.source);
    if (select.where) result.filter = both(result.filter, condition(*select.where));
    scope_->clause = Clause::output;
    result.source.columns = selectList(select.items);
    if (scope_->aggregates) fail(failure::groupedView, name);
    return result;
}

Binder::Target Binder::viewTarget(const Object& view) {
    const auto& definition = view.as<ast::CreateView>();
    const auto* base = onlyTable(*definition.query);
    if (!base) fail(failure::notWritable, view.name);
    const auto& select = std::get<ast::Select>(definition.query->terms.front());

    if (isGrouped(select)) fail(failure::groupedView, view.name);

    Target result;
    within(view, {}, [&] { result = selectedRows(*base, select, view.name); });
    nameColumns(result.source.columns, definition.columns, view.name);
    result.source.name = view.name;
    if (definition.checkOption) result.checkedFilter = result.filter;
    return result;
}

/// A common table of one table's rows, such as one that numbers them to find duplicates, writes to that table.
Binder::Target Binder::commonTableTarget(const ast::CommonTable& table) {
    const auto* base = onlyTable(*table.query);
    if (!base) fail(failure::notWritable, table.name);
    // One that names itself is recursive, and fails as a query of it does.
    if (base->name.schema.empty() && base->name.database.empty() && sameText(base->name.name, table.name))
        commonTable(base->name);
    const auto& select = std::get<ast::Select>(table.query->terms.front());
    if (isGrouped(select)) fail(failure::groupedView, table.name);

    // It sees the common tables before it, and no column of the statement.
    const ScopedValue visible{commonTables_.count,
                              static_cast<std::size_t>(&table - commonTables_.with->tables.data())};
    Scope inside;
    const ScopedValue scope{scope_, &inside};
    auto result = selectedRows(*base, select, table.name);
    nameColumns(result.source.columns, table.columns, table.name);
    result.source.name = table.name;
    result.derived = true;
    return result;
}

std::size_t Binder::Target::storedColumn(std::string_view name) const {
    const auto* column = source.find(name);
    if (!column) fail(failure::invalidColumn, name);
    if (!column->table) fail(failure::derivedColumn, source.name);
    if (column->isComputed()) fail(failure::computedColumn, column->name);
    return column->index;
}

Binder::Rows Binder::rows(const ast::ObjectName& name, std::span<const ast::TableSource> tables) {
    const auto* item = findTarget(name, tables);
    Rows rows{.name = item ? &item->name : &name, .item = item};
    rows.target = target(*rows.name);
    if (!item && rows.target.derived) {
        auto source = joinedTarget(rows);
        source.name = rows.target.source.name;
        rows.from = source.sql;
        scope_->add(std::move(source));
    } else if (!item) {
        scope_->add(rows.target.source);
        rows.from = rows.target.source.sql;
        rows.rowId = rows.target.alias + "._rowid_";
        rows.filter = rows.target.filter;
    }
    const ScopedValue known{rows_, &rows};
    if (!tables.empty()) rows.from += (item ? "" : ", ") + from(tables);
    return rows;
}

Source Binder::joinedTarget(Rows& rows) {
    const auto& target = rows.target;
    Selection selection{.columns = target.source.columns,
                        .rest = " FROM " + target.source.sql + whereSql(target.filter)};
    selection.columns.push_back({.value = {target.alias + "._rowid_", bigIntType}});
    auto source = derived(selection);
    rows.rowId = source.columns.back().value.sql;
    source.columns.pop_back();
    return source;
}

std::string Binder::rowFilter(const Rows& rows, const ast::Expression* where) {
    return whereSql(both(rows.filter, where ? condition(*where) : ""));
}

/// WHERE CURRENT OF finds the row by the id that the cursor holds for it.
std::string Binder::rowFilter(const Rows& rows, const ast::Expression* where,
                              const std::optional<ast::CursorName>& currentOf) {
    if (!currentOf) return rowFilter(rows, where);
    if (rows.rowId.empty()) fail(failure::notInCursor);
    const auto row = addInput({.kind = Input::Kind::cursorRow,
                               .index = currentOf->global ? 1U : 0U,
                               .value = currentOf->name,
                               .type = bigIntType});
    return whereSql(both(rows.filter, rows.rowId + " = " + row));
}

std::string Binder::rowLimit(const ast::Expression* top) {
    const Input setting{.kind = Input::Kind::rowLimit};
    const bool limited = guard(setting, Typing::exact).kind != TypeKind::null;
    if (!top) return limited ? " LIMIT " + addInput(setting) : "";
    // The TOP of a write sees no columns, not even those of the rows that it writes.
    Scope none;
    const ScopedValue noColumns{scope_, &none};
    const auto count = topCount(*top).sql;
    return limited ? fmt::format(" LIMIT min({}, {})", count, addInput(setting)) : " LIMIT " + count;
}

/// Whether the statement could see its own changes, were SQLite to make them row by row.
bool Binder::readsAgain(const Object& table) const {
    return !plan_.routines.empty() || std::ranges::count(tablesRead_, &table) > 1;
}

Plan Binder::plan(const ast::Update& update) {
    const auto tables = commonTables(update.with);
    if (auto instead = insteadOf(update.table, WriteKind::update)) return planInstead(update, std::move(*instead));
    const auto affected = rows(update.table, update.from);
    const auto& table = *affected.target.table;

    std::vector<std::size_t> assigned;
    Selection changes;
    // A value that changes from one reading to the next (NEWID()) is worked out for each column that takes it.
    const bool readClock = std::exchange(readsClock_, false);
    for (const auto& assignment : update.assignments) {
        const auto index = affected.target.storedColumn(assignment.column.name);
        const auto& column = table.columns[index];
        if (column.identity) fail(failure::identityUpdate, column.name);
        if (std::ranges::count(assigned, index) != 0) fail(failure::assignedTwice, column.name);
        assigned.push_back(index);
        changes.columns.push_back({column.name, {assignedSql(assignment.value, table, column), column.type}});
    }
    const bool varies = std::exchange(readsClock_, readClock || readsClock_);
    const auto filter = rowFilter(affected, update.where.get(), update.currentOf);
    const auto limit = rowLimit(update.top.get());
    const bool direct = update.from.empty() && limit.empty() && !affected.target.derived && !readsAgain(table);

    const auto settings = [&](auto valueOf) {
        std::vector<std::string> list;
        list.reserve(assigned.size());
        for (const auto index : assigned)
            list.push_back(quotedName(table.columns[index].name) + " = " + valueOf(list.size()));
        return join(list, ", ");
    };
    changes.columns.push_back({.value = {affected.rowId, bigIntType}});
    changes.rest = " FROM " + affected.from + filter + limit;

    // In the second form SQLite works out every new value before it changes the first row.
    std::vector<std::string> values;
    for (std::size_t i = 0; i < assigned.size(); ++i) values.push_back(changes.columns[i].value.sql);
    const auto sql = direct ? fmt::format("UPDATE {} SET {}{}", affected.from,
                                          varies ? settings([&](auto i) { return values[i]; })
                                                 : settingsOnce(table, assigned, values, keyedReads()),
                                          filter)
                            : fmt::format("UPDATE {} AS changed SET {} FROM ({}) AS changes WHERE changed._rowid_ = {}",
                                          table.sql(), settings([](auto i) { return columnSql("changes", i); }),
                                          changes.sql(), columnSql("changes", assigned.size()));
    auto result = finishWrite(affected, WriteKind::update, assigned, sql, update.output, filter);
    result.write->rowByRow = {
        changes.sql(), changes.columns.size(),
        fmt::format("UPDATE {} SET {} WHERE _rowid_ = ?", table.sql(), settings([](auto) { return "?"; }))};
    return result;
}

Plan Binder::plan(const ast::Delete& removal) {
    const auto tables = commonTables(removal.with);
    if (auto instead = insteadOf(removal.table, WriteKind::remove)) return planInstead(removal, std::move(*instead));
    const auto affected = rows(removal.table, removal.from);
    const auto& table = *affected.target.table;
    const auto filter = rowFilter(affected, removal.where.get(), removal.currentOf);
    const auto limit = rowLimit(removal.top.get());
    if (removal.from.empty() && limit.empty() && !affected.target.derived && !readsAgain(table))
        return finishWrite(affected, WriteKind::remove, {}, "DELETE FROM " + affected.from + filter, removal.output,
                           filter);
    return finishWrite(affected, WriteKind::remove, {},
                       fmt::format("DELETE FROM {} WHERE _rowid_ IN (SELECT {} FROM {}{}{})", table.sql(),
                                   affected.rowId, affected.from, filter, limit),
                       removal.output, filter);
}

std::string Binder::assignedSql(const ast::Expression& expression, const Object& table, const TableColumn& column) {
    if (std::holds_alternative<ast::Default>(expression.node)) return defaultSql(column);
    const ColumnName into{table.name, column.name};
    return valueAs(expression, column.type, Conversion::assignment, &into).sql;
}

std::string Binder::defaultSql(const TableColumn& column) {
    if (column.defaultValue.empty()) return "NULL";
    Scope none;
    const ScopedValue noColumns{scope_, &none};
    const ScopedValue noVariables{context_.program, nullptr};
    return valueAs(parseValue(column.defaultValue), column.type, Conversion::assignment).sql;
}

Plan Binder::finishWrite(const Rows& rows, WriteKind kind, const std::vector<std::size_t>& assigned,
                         const std::string& sql, const std::optional<ast::Output>& output, const std::string& filter) {
    requireChange(rows, kind);
    const auto& table = rows.target.table;
    const auto identity = table->identityColumn();
    Write write{table, kind, identity.has_value(), identity && std::ranges::count(assigned, *identity) != 0,
                findFirings(table, kind, assigned)};
    if (kind != WriteKind::remove && !rows.target.checkedFilter.empty())
        write.check = std::make_unique<Plan>(Binder{context_}.planCheck(*rows.name));
    const auto firesOwn = [&](const Firing& firing) { return firing.table == table && !firing.cascaded; };
    if (output && !output->into && std::ranges::any_of(write.firings, firesOwn))
        fail(failure::outputWithTriggers, table->name);
    if (output) {
        write.keepsOutput = true;
        const auto planOutput = [&](std::span<const Source> joined) {
            return std::make_unique<Plan>(Binder{context_}.planOutput(*output, *table, kind, joined));
        };
        const auto joined = rows.item ? joinedSources(rows) : std::vector<Source>{};
        try {
            write.output = planOutput({});
        } catch (const db::Error& error) {
            // Only an OUTPUT that names the other tables costs a read of their rows before the write.
            const auto number = error.first().number;
            if (joined.empty() ||
                (number != failure::unboundIdentifier.code.number && number != failure::invalidColumn.code.number))
                throw;
            write.joinedRows = joinedRows(rows, joined, filter);
            write.output = planOutput(joined);
        }
        // The plan serves only where its OUTPUT's would.
        std::ranges::copy(write.output->guards, std::back_inserter(plan_.guards));
    }
    plan_.write = std::move(write);
    return finish(sql);
}

std::vector<Source> Binder::joinedSources(const Rows& rows) const {
    const auto& target = rows.item->alias.empty() ? rows.item->name.name : rows.item->alias;
    std::vector<Source> joined;
    for (const auto& source : scope_->sources)
        if (!sameText(source.name, target)) joined.push_back(source);
    return joined;
}

/// One row for each row written, with the rows of the other tables that it was joined to, should it be joined to many.
JoinedRows Binder::joinedRows(const Rows& rows, std::span<const Source> joined, const std::string& filter) {
    Selection read{.rest = " FROM " + rows.from + filter};
    for (const auto& source : joined)
        for (const auto& column : source.columns) read.columns.push_back({.value = column.value});
    read.columns.push_back({.value = {rows.rowId, bigIntType}});
    return {read.sql(), read.columns.size()};
}

Plan Binder::planCheck(const ast::ObjectName& view) {
    const auto rowId = addInput({});
    const auto checked = target(view);
    return finish(fmt::format("SELECT 1 FROM {} WHERE {}._rowid_ = {} AND ({}) IS NOT TRUE", checked.source.sql,
                              checked.alias, rowId, checked.checkedFilter));
}

} // namespace talvoren::tsql
