/*
 * Runs the writes that take more than one statement, or none of their own. A MERGE reads its
 * matches into memory once, and each of its actions then writes from that shared set. An INSERT of
 * an EXEC captures the results of the call and inserts each by a plan of its own. A write with an
 * INSTEAD OF trigger changes no row itself and only hands the trigger its rows. Each path ends in
 * countWritten, so that the row count is that of the whole statement and not of its last part.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/interpreter.hpp"

#include <unordered_set>

// Writes of more than one statement, or of none of their own: MERGE, INSERT ... EXEC and INSTEAD OF.

namespace talvoren::tsql {
namespace {

/// The target row of each is its first column, and the clause that acts on it the second.
void requireSingleMatches(const MemoryRows& found, const std::vector<bool>& changesTarget) {
    // Two rows with target id 7 whose clauses both change the target fail at the second. A row
    // with no clause, or with one that leaves target rows alone, is skipped before its id is read,
    // so its id may be NULL.
    std::unordered_set<std::int64_t> changed;
    for (std::size_t row = 0; row < found.count; ++row) {
        const auto* clause = std::get_if<std::int64_t>(&found.at(row, 1));
        if (!clause || !changesTarget.at(static_cast<std::size_t>(*clause))) continue;
        if (!changed.insert(std::get<std::int64_t>(found.at(row, 0))).second) fail(failure::mergedTwice);
    }
}

void appendRows(std::shared_ptr<MemoryRows>& rows, std::shared_ptr<MemoryRows> more) {
    if (!more) return;
    if (!rows) {
        rows = std::move(more);
        return;
    }
    // The first set's width stays in force, so the sets that follow must be as wide.
    std::ranges::move(more->cells, std::back_inserter(rows->cells));
    rows->count += more->count;
}

} // namespace

void Interpreter::runMerge(Plan& plan) {
    auto& merge = *plan.merge;
    auto found = std::make_shared<MemoryRows>(MemoryRows{plan.families.size(), 0, fetchAll(plan)});
    found->count = found->cells.size() / found->width;
    // Checked over all matches before the first action, so that a double match fails with nothing
    // written.
    requireSingleMatches(*found, merge.changesTarget);

    const ScopedValue merged{engine_.rows.merged, found};
    std::int64_t count = 0;
    std::shared_ptr<MemoryRows> output;
    for (auto& action : merge.actions) {
        requireIdentityRule(*action->write);
        appendRows(output, write(*action));
        // Each write leaves its own count in the state, so it must be added before the next action
        // replaces it.
        count += state_.rowCount;
    }
    if (merge.output) giveOutput(*merge.output, output);
    countWritten(count);
}

/// The rows of each result that the call gives go in as an INSERT of their own.
void Interpreter::insertExecuted(const ast::Insert& insert) {
    if (captured_) fail(failure::nestedInsertExecute);
    std::vector<CapturedRows> results;
    {
        // While this is set, giveResult stores rows here instead of sending them. It ends before
        // the inserts, so that a result from their triggers is not taken for one of the call.
        const ScopedValue capturing{captured_, &results};
        run(*insert.execute);
    }
    std::optional<WriteScope> scope;
    std::int64_t count = 0;
    for (auto& result : results) {
        auto plan = binder().planInsertOfRows(insert.table, insert.columns, result.types);
        // The database is known only from a plan, so the scope opens with the first result and
        // then covers the inserts of all of them.
        if (!scope && triggerDepth_ == 0) scope.emplace(link_.handle(), plan.write->table->catalogue->database());
        auto rows = std::make_shared<MemoryRows>(MemoryRows{result.types.size(), 0, std::move(result.cells)});
        rows->count = rows->cells.size() / rows->width;
        const ScopedValue given{engine_.rows.returned, std::move(rows)};
        requireIdentityRule(*plan.write);
        write(plan);
        count += state_.rowCount;
    }
    if (scope) scope->commit();
    countWritten(count);
}

void Interpreter::writeInstead(Plan& plan) {
    const auto& write = *plan.write;
    const auto cells = fetchAll(plan);
    const auto width = write.table->columns.size();
    const auto count = cells.size() / plan.families.size();
    Changes changes{write};
    auto& seen = changes.rows.front();
    // Cuts one side out of each joined row. For an UPDATE of a table of 3 columns with 6 cells to
    // a row, the inserted side of row 1 begins at 1 * 6 + 3 = 9.
    const auto side = [&](std::size_t first) {
        auto rows = std::make_shared<MemoryRows>(MemoryRows{width, count});
        for (std::size_t row = 0; row < count; ++row) {
            const auto begin = cells.begin() + static_cast<std::ptrdiff_t>(row * plan.families.size() + first);
            rows->cells.insert(rows->cells.end(), begin, begin + static_cast<std::ptrdiff_t>(width));
        }
        return rows;
    };
    if (write.kind != WriteKind::insert) seen.deleted = side(0);
    if (write.kind != WriteKind::remove) seen.inserted = side(write.kind == WriteKind::update ? width : 0);
    fireTriggers(changes, static_cast<std::int64_t>(count));
    countWritten(static_cast<std::int64_t>(count));
}

} // namespace talvoren::tsql
