/*
 * Decides whether a write to a view is taken over by triggers and, if so, turns it into a SELECT
 * or VALUES. `insteadOf` builds an Instead from the view's bound rows and a Firing, which has the
 * triggers and a table shape made from the view's columns. The `planInstead` overload for the
 * statement works out the rows, and `finishInstead` describes them in plan_. Positions are those
 * of the view's columns throughout, so the shape, `updated` and the SQL must keep one order.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <algorithm>
#include <numeric>

// A write to a view with an INSTEAD OF trigger writes nothing itself: its statement gives the rows, in the view's
// columns, that the trigger then sees as `inserted` and `deleted`.

namespace talvoren::tsql {
namespace {

// The id and the catalogue must both agree, so a trigger with the same id in another catalogue is
// not taken for the running one. With no program or no routine the answer is false.
bool isRunning(const Program* program, const Object& trigger) {
    const auto* running = program ? program->routine().get() : nullptr;
    return running && running->id == trigger.id && running->catalogue == trigger.catalogue;
}

void refuseAround(const ast::ObjectName& view, bool refused, std::string_view construct) {
    if (refused)
        failUnsupported(view.position, fmt::format("{} in a write to a view with an INSTEAD OF trigger", construct));
}

} // namespace

// Gives nothing for a name that begins with '@', a common table, a name that is no view, or a view
// with no trigger left after the filter. Common tables are looked up before the catalogue, so they
// hide a view of the same name.
std::optional<Binder::Instead> Binder::insteadOf(const ast::ObjectName& name, WriteKind kind) {
    if (name.name.starts_with('@') || findCommonTable(name)) return {};
    const auto view = find(name);
    if (!view || view->type != ObjectType::view) return {};
    auto triggers = view->catalogue->triggersOn(*view);
    // The trigger's own statements write to the view as if it had none.
    std::erase_if(triggers, [&](const auto& trigger) {
        const auto& definition = trigger->template as<ast::CreateTrigger>();
        return !definition.insteadOf || !firesOn(definition, kind) || isRunning(context_.program, *trigger);
    });
    if (triggers.empty()) return {};

    auto rows = this->view(*view);
    rows.name = name.name;
    // A copy of the view's object, so the catalogue's own stays as it is. Its columns come from
    // the bound rows and have the types and nullability that the view's query gives.
    auto shape = std::make_shared<Object>(*view);
    shape->columns.clear();
    for (const auto& column : rows.columns) shape->columns.push_back({column.name, column.value.type, column.nullable});
    const auto width = shape->columns.size();
    // A view of three columns captures {0, 1, 2}. `updated` starts as true throughout for an
    // INSERT and false for the other kinds; the UPDATE overload then sets what it assigns.
    Firing firing{shape, kind, std::move(triggers), std::vector<std::size_t>(width)};
    std::iota(firing.captured.begin(), firing.captured.end(), std::size_t{0});
    firing.updated.assign(width, kind == WriteKind::insert);
    return Instead{std::move(firing), std::move(rows)};
}

std::size_t Binder::viewColumn(const Instead& instead, const std::string& name) const {
    const auto index = instead.firing.table->findColumn(name);
    if (!index) fail(failure::invalidColumn, name);
    return *index;
}

/// The columns that it does not list are NULL.
Plan Binder::planInstead(const ast::Insert& insert, Instead instead) {
    refuseAround(insert.table, insert.output.has_value(), "OUTPUT");
    refuseAround(insert.table, insert.top != nullptr, "TOP");
    const auto& columns = instead.firing.table->columns;
    // DEFAULT VALUES is a single empty row. `listed` then stays empty, so the width check compares
    // 0 with 0 and the row is all NULL. Without a query there must be at least one row, as front()
    // is read.
    const bool onlyDefaults = !insert.query && insert.rows.front().empty();
    std::vector<std::size_t> listed;
    for (const auto& name : insert.columns) {
        const auto index = viewColumn(instead, name);
        if (std::ranges::count(listed, index) != 0) fail(failure::assignedTwice, name);
        listed.push_back(index);
    }
    if (insert.columns.empty() && !onlyDefaults) {
        listed.resize(columns.size());
        std::iota(listed.begin(), listed.end(), std::size_t{0});
    }
    // Puts values given in the statement's order into the view's order. For a view (a, b, c) and
    // INSERT (c, a) VALUES (1, 2), `listed` is {2, 0}, so cell 2 gets 1, cell 0 gets 2, and the
    // row is 2, NULL, 1.
    const auto row = [&](const auto& valueOf) {
        std::vector<std::string> cells(columns.size(), "NULL");
        for (std::size_t i = 0; i < listed.size(); ++i) cells[listed[i]] = valueOf(i);
        return join(cells, ", ");
    };

    if (insert.query) {
        // Wrapped, so that the conversions apply to the query's finished rows, after its own
        // DISTINCT for example.
        const auto given = wrap(query(*insert.query));
        requireWidth(given.columns.size(), listed.size(), !insert.columns.empty());
        // `columns` refers into the shape that the Firing shares by pointer, not into `instead`,
        // so it still holds once `instead` has moved.
        return finishInstead(
            std::move(instead),
            "SELECT " + row([&](std::size_t i) {
                return convertSql(given.columns[i].value, columns[listed[i]].type, Conversion::assignment).sql;
            }) + given.rest);
    }
    std::vector<std::string> rows;
    for (const auto& values : insert.rows) {
        requireWidth(values.size(), listed.size(), !insert.columns.empty());
        rows.push_back('(' + row([&](std::size_t i) {
                           return assignedSql(values[i], *instead.firing.table, columns[listed[i]]);
                       }) +
                       ')');
    }
    return finishInstead(std::move(instead), "VALUES " + join(rows, ", "));
}

/// The old values of each row, then the new ones.
Plan Binder::planInstead(const ast::Update& update, Instead instead) {
    refuseAround(update.table, update.output.has_value(), "OUTPUT");
    refuseAround(update.table, !update.from.empty() || update.top, "FROM or TOP");
    // For a view (a, b) and SET b = b + 1 the query selects a, b, a, b + 1. The values are bound
    // against the old row, so SET a = b, b = a swaps the two.
    Selection rows{.columns = instead.rows.columns, .rest = " FROM " + instead.rows.sql};
    scope_->add(instead.rows);
    auto changed = rows.columns;
    for (const auto& assignment : update.assignments) {
        const auto index = viewColumn(instead, assignment.column.name);
        // `updated` is both the duplicate check and the Firing's record of what is assigned, which
        // works because it starts as false for an UPDATE.
        if (instead.firing.updated[index]) fail(failure::assignedTwice, assignment.column.name);
        instead.firing.updated[index] = true;
        changed[index].value.sql =
            assignedSql(assignment.value, *instead.firing.table, instead.firing.table->columns[index]);
    }
    std::ranges::move(changed, std::back_inserter(rows.columns));
    if (update.where) rows.rest += " WHERE " + condition(*update.where);
    return finishInstead(std::move(instead), rows.sql());
}

// Selects the old values alone. The view's rows enter the scope before the WHERE is bound, as the
// condition names their columns.
Plan Binder::planInstead(const ast::Delete& removal, Instead instead) {
    refuseAround(removal.table, removal.output.has_value(), "OUTPUT");
    refuseAround(removal.table, !removal.from.empty() || removal.top, "FROM or TOP");
    Selection rows{.columns = instead.rows.columns, .rest = " FROM " + instead.rows.sql};
    scope_->add(instead.rows);
    if (removal.where) rows.rest += " WHERE " + condition(*removal.where);
    return finishInstead(std::move(instead), rows.sql());
}

// The types follow the SQL's columns: once through the view's columns, or twice for an UPDATE, so
// a view of 3 columns gives 3 or 6.
Plan Binder::finishInstead(Instead instead, const std::string& sql) {
    const auto& firing = instead.firing;
    const int sides = firing.kind == WriteKind::update ? 2 : 1;
    for (int side = 0; side < sides; ++side)
        for (const auto& column : firing.table->columns) {
            plan_.types.push_back(column.type);
            plan_.families.push_back(column.type.family());
        }
    // Table and kind are read before the Firing moves away, because `firing` refers to that same
    // object.
    Write write{firing.table, firing.kind};
    write.instead = true;
    write.firings.push_back(std::move(instead.firing));
    plan_.write = std::move(write);
    return finish(sql);
}

} // namespace talvoren::tsql
