/*
 * Plans a MERGE as a search query and a separate write for each clause. The search gives the
 * target's row id, the index of the chosen clause, and then the values of all clauses side by
 * side. `mergeValues` appends those values and notes where they begin, and `planMergeAction` reads
 * them back by the same numbers. The column order of the search is therefore a contract between
 * the two, and a clause's index ties it to its rows, its values and its entry in `changesTarget`.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <algorithm>
#include <array>

// A MERGE finds, in one query, which clause acts on each pair of a target's and a source's row, with the values that
// it writes; they are all worked out before any row changes. Then a statement for each clause writes those rows.

namespace talvoren::tsql {
namespace {

using ast::MergeAction;
using ast::MergeWhen;

bool has(const ast::Merge& merge, MergeWhen when) {
    return std::ranges::any_of(merge.clauses, [&](const auto& clause) { return clause.when == when; });
}

/// Only the rows of the sides that a clause needs.
std::string joinedSql(const ast::Merge& merge, const std::string& target, const std::string& source,
                      const std::string& on) {
    // A LEFT JOIN keeps the unmatched rows of its left side, so the sides are swapped when only
    // source rows without a target are wanted. If all clauses are for matched pairs, the inner
    // join leaves out rows that none could act on.
    const bool byTarget = has(merge, MergeWhen::notMatchedByTarget);
    const bool bySource = has(merge, MergeWhen::notMatchedBySource);
    if (byTarget && bySource) return fmt::format("{} FULL JOIN {} ON {}", target, source, on);
    if (bySource) return fmt::format("{} LEFT JOIN {} ON {}", target, source, on);
    if (byTarget) return fmt::format("{} LEFT JOIN {} ON {}", source, target, on);
    return fmt::format("{} JOIN {} ON {}", target, source, on);
}

// Deletes run first, so that a key held by a deleted row is free for one that is updated or
// inserted later. Clauses with the same action keep the statement's order.
constexpr std::array actionOrder{MergeAction::remove, MergeAction::update, MergeAction::insert};

} // namespace

Plan Binder::plan(const ast::Merge& merge) {
    const auto tables = commonTables(merge.with);
    const auto object = find(merge.target);
    if (object && object->type == ObjectType::view) failUnsupported(merge.target.position, "MERGE into a view");
    if (findCommonTable(merge.target)) failUnsupported(merge.target.position, "MERGE into a common table expression");
    const Rows into{.name = &merge.target, .target = target(merge.target)};

    auto targetRows = into.target.source;
    targetRows.name = merge.alias.empty() ? merge.target.name : merge.alias;
    auto [sourceRows, present] = mergeSource(*merge.source);
    // Where the join found no target row this is NULL, which the id of a stored row never is;
    // `chosenClause` relies on that.
    const auto rowId = into.target.alias + "._rowid_";
    // Both texts are copied before the rows move into the scope, as the join is written after
    // that.
    const auto targetSql = targetRows.sql;
    const auto sourceSql = sourceRows.sql;
    scope_->add(std::move(targetRows));
    scope_->add(std::move(sourceRows));
    const auto from = " FROM " + joinedSql(merge, targetSql, sourceSql, condition(merge.on));

    // planMergeAction reads column 0 as the row id and column 1 as the clause's index. The values
    // begin at column 2.
    Selection found{
        .columns = {{.value = {rowId, bigIntType}}, {.value = {chosenClause(merge, rowId, present), intType}}},
        .rest = from};
    std::vector<MergeValues> values;
    values.reserve(merge.clauses.size());
    // Must run while the scope holds both sides, and in clause order, since each call appends to
    // found.columns.
    for (const auto& clause : merge.clauses) values.push_back(mergeValues(clause, into.target, found));

    auto actions = std::make_unique<MergeActions>();
    // Each write is planned by a fresh Binder on the same context, apart from this one's plan and
    // scope. values[i] goes by clause, not by the order of actions.
    for (const auto action : actionOrder)
        for (std::size_t i = 0; i < merge.clauses.size(); ++i)
            if (merge.clauses[i].action == action)
                actions->actions.push_back(
                    std::make_unique<Plan>(Binder{context_}.planMergeAction(merge, i, values[i])));
    // Indexed by clause in the statement's order, not by position in `actions`.
    for (const auto& clause : merge.clauses) actions->changesTarget.push_back(clause.action != MergeAction::insert);
    if (merge.output) {
        actions->output =
            std::make_unique<Plan>(Binder{context_}.planOutput(*merge.output, *into.target.table, {}, {}));
        std::ranges::copy(actions->output->guards, std::back_inserter(plan_.guards));
    }
    plan_.merge = std::move(actions);
    setResultTypes(found.columns);
    return finish(found.sql());
}

/// The source, with a last column that tells its rows from those that the join makes up.
std::pair<Source, std::string> Binder::mergeSource(const ast::TableSource& source) {
    // In a scope of its own, the source sees the enclosing queries but nothing of the MERGE's own
    // scope, such as the target.
    Scope aside{.outer = scope_->outer};
    {
        const ScopedValue within{scope_, &aside};
        this->source(source);
    }
    auto& rows = aside.sources.front();
    Selection marked{.columns = rows.columns, .rest = " FROM " + rows.sql};
    // The 1 is NULL after the join only where no source row matched. The source's own columns
    // could not show this, as a real row may have NULL in all of them.
    marked.columns.push_back({.value = {"1", intType}});
    auto bound = derived(marked);
    bound.name = rows.name;
    // The marker's SQL is kept for `present` and its column then dropped, so no name or star in
    // the statement reaches it.
    auto present = std::move(bound.columns.back().value.sql);
    bound.columns.pop_back();
    return {std::move(bound), std::move(present)};
}

/// The index of the first clause whose case and condition hold, or NULL.
std::string Binder::chosenClause(const ast::Merge& merge, const std::string& rowId, const std::string& present) {
    // The numeric value of MergeWhen is the index. If clause 0 is WHEN MATCHED AND c, 1 is WHEN
    // NOT MATCHED and 2 is WHEN MATCHED, matched pairs get CASE WHEN c THEN 0 WHEN 1 THEN 2 END.
    // The first test that holds wins, and a clause without a condition tests 1.
    std::array<std::string, 3> tests;
    for (std::size_t i = 0; i < merge.clauses.size(); ++i) {
        const auto& clause = merge.clauses[i];
        tests.at(static_cast<std::size_t>(clause.when)) +=
            fmt::format(" WHEN {} THEN {}", clause.condition ? condition(*clause.condition) : "1", i);
    }
    const auto chosen = [&](MergeWhen when) {
        const auto& test = tests.at(static_cast<std::size_t>(when));
        // A CASE needs at least one WHEN, so a kind without clauses gives NULL. As NULL equals no
        // index, the writes pass over such rows.
        return test.empty() ? std::string{"NULL"} : "(CASE" + test + " END)";
    };
    return fmt::format("CASE WHEN {} IS NULL THEN {} WHEN {} IS NULL THEN {} ELSE {} END", rowId,
                       chosen(MergeWhen::notMatchedByTarget), present, chosen(MergeWhen::notMatchedBySource),
                       chosen(MergeWhen::matched));
}

// Query column `first` + i has the value for table column values.columns[i]. If the first clause
// sets 2 columns, its `first` is 2 and the next clause's is 4. A DELETE adds nothing.
Binder::MergeValues Binder::mergeValues(const ast::MergeClause& clause, const Target& into, Selection& found) {
    const auto& table = *into.table;
    MergeValues values{.first = found.columns.size()};
    const auto add = [&](std::size_t index, const ast::Expression& value) {
        const auto& column = table.columns[index];
        values.columns.push_back(index);
        found.columns.push_back({.value = {assignedSql(value, table, column), column.type}});
    };
    if (clause.action == MergeAction::update) {
        for (const auto& assignment : clause.assignments) {
            const auto index = into.storedColumn(assignment.column.name);
            if (table.columns[index].identity) fail(failure::identityUpdate, assignment.column.name);
            // values.columns doubles as the list of columns assigned so far, so this test must
            // come before `add`.
            if (std::ranges::count(values.columns, index) != 0) fail(failure::assignedTwice, assignment.column.name);
            add(index, assignment.value);
        }
    } else if (clause.action == MergeAction::insert) {
        if (clause.values.empty()) failUnsupported(clause.position, "INSERT DEFAULT VALUES in MERGE");
        const auto columns = insertedColumns(into, clause.columns);
        requireWidth(clause.values.size(), columns.size(), !clause.columns.empty());
        for (std::size_t i = 0; i < columns.size(); ++i) add(columns[i], clause.values[i]);
    }
    return values;
}

// Reads the rows that the search found, through RowSource::merged, and does not join target and
// source again. So the changes of an earlier action cannot alter which rows a later one chooses or
// what it writes.
Plan Binder::planMergeAction(const ast::Merge& merge, std::size_t clause, const MergeValues& values) {
    const Rows into{.name = &merge.target, .target = target(merge.target)};
    const auto& table = *into.target.table;
    const auto alias = newAlias();
    const auto rows = fmt::format("main.{}({}) AS {}", rowTable, static_cast<int>(RowSource::merged), alias);
    const auto chosen = fmt::format("{} = {}", columnSql(alias, 1), clause);
    const auto valueAt = [&](std::size_t i) { return columnSql(alias, values.first + i); };

    auto kind = WriteKind::insert;
    std::string sql;
    switch (merge.clauses[clause].action) {
    case MergeAction::remove:
        kind = WriteKind::remove;
        sql = fmt::format("DELETE FROM {} WHERE _rowid_ IN (SELECT {} FROM {} WHERE {})", table.sql(),
                          columnSql(alias, 0), rows, chosen);
        break;
    case MergeAction::update: {
        kind = WriteKind::update;
        std::vector<std::string> settings;
        settings.reserve(values.columns.size());
        for (std::size_t i = 0; i < values.columns.size(); ++i)
            settings.push_back(quotedName(table.columns[values.columns[i]].name) + " = " + valueAt(i));
        sql = fmt::format("UPDATE {} AS changed SET {} FROM {} WHERE changed._rowid_ = {} AND {}", table.sql(),
                          join(settings, ", "), rows, columnSql(alias, 0), chosen);
        break;
    }
    case MergeAction::insert: {
        Selection inserted{.rest = fmt::format(" FROM {} WHERE {}", rows, chosen)};
        for (std::size_t i = 0; i < values.columns.size(); ++i)
            inserted.columns.push_back({.value = {valueAt(i), table.columns[values.columns[i]].type}});
        sql = insertSql(table, values.columns, inserted);
        break;
    }
    }
    auto plan = finishWrite(into, kind, values.columns, sql);
    plan.write->keepsOutput = merge.output.has_value();
    return plan;
}

} // namespace talvoren::tsql
