/*
 * Declares, opens, moves and drops cursors whose rows are held in memory. DECLARE binds the query
 * and stores the plan, OPEN reads its rows and stands before the first, and FETCH moves the
 * position and gives one row to the client or to variables. CLOSE drops the rows but keeps the
 * plan, so that the cursor can be opened again, while DEALLOCATE removes it whole. A cursor lives
 * in the frame if it was declared local and in the connection state otherwise, and cursorsWith
 * picks between them for each later use.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/interpreter.hpp"
#include "platform/tsql/values/decimal.hpp"

#include <algorithm>
#include <array>

namespace talvoren::tsql {

void Interpreter::perform(const ast::DeclareCursor& declare) {
    auto& cursors = declare.local ? frame_->cursors : state_.cursors;
    if (cursors.contains(declare.name)) fail(failure::cursorExists, declare.name);
    ObjectPtr table;
    auto plan = std::make_unique<Plan>(binder().planCursor(*declare.query, declare.readOnly, table));
    // Each input becomes a constant of the type it is bound for, or of its own type if none is
    // set. The plan then no longer needs the variables of this frame, which may have ended when a
    // global cursor is opened.
    for (auto& input : plan->inputs) {
        const auto type = input.target.value_or(typeOf(input));
        input = {.kind = Input::Kind::constant, .value = valueOf(input), .type = type};
    }
    cursors.emplace(declare.name, Cursor{.plan = std::move(plan), .scroll = declare.scroll, .table = std::move(table)});
}

const Cursor& Interpreter::currentOf(const ast::CursorName& name) {
    const auto& cursor = cursorsWith(name).find(name.name)->second;
    if (!cursor.table) fail(failure::readOnlyCursor);
    if (!cursor.rows) fail(failure::cursorClosed);
    const auto count = static_cast<std::int64_t>(cursor.rows->size() / cursor.width());
    // Both resting places outside the rows, -1 and the count, are refused here, so callers may
    // index the rows by the position.
    if (cursor.current < 0 || cursor.current >= count) fail(failure::notInFetchBuffer);
    return cursor;
}

/// A write through a cursor must be of the cursor's own table, whose row ids it holds.
void Interpreter::requireCursorOver(const ast::CursorName& name, const Object& table) {
    const auto& cursor = currentOf(name);
    if (cursor.table->catalogue != table.catalogue || cursor.table->id != table.id) fail(failure::notInCursor);
}

db::Value Interpreter::currentRowId(const Input& input) {
    // An index other than 0 marks the name as GLOBAL, which passes over the cursors of the frame.
    const auto& cursor = currentOf({std::get<std::string>(input.value), input.index != 0});
    const auto width = cursor.width();
    // The id is the last cell of the row: with a width of 4 and the position at 2, it is cell 2 *
    // 4 + 3 = 11.
    return (*cursor.rows)[(static_cast<std::size_t>(cursor.current) * width) + width - 1];
}

// A local cursor hides a global one of the same name unless GLOBAL is written. The set returned is
// sure to hold the name, since an unknown one fails, and callers use the result of find unchecked.
Cursors& Interpreter::cursorsWith(const ast::CursorName& name) {
    if (!name.global && frame_->cursors.contains(name.name)) return frame_->cursors;
    if (!state_.cursors.contains(name.name)) fail(failure::unknownCursor, name.name);
    return state_.cursors;
}

void Interpreter::perform(const ast::CursorStatement& statement) {
    auto& cursors = cursorsWith(statement.cursor);
    auto& cursor = cursors.find(statement.cursor.name)->second;
    switch (statement.action) {
    case ast::CursorAction::open:
        if (cursor.rows) fail(failure::cursorOpen);
        open(cursor);
        break;
    case ast::CursorAction::close:
        if (!cursor.rows) fail(failure::cursorClosed);
        cursor.rows.reset();
        break;
    case ast::CursorAction::deallocate: cursors.erase(statement.cursor.name); break;
    }
}

void Interpreter::open(Cursor& cursor) {
    cursor.rows = fetchAll(*cursor.plan);
    cursor.current = -1;
}

namespace {

constexpr std::array moveNames{"NEXT", "PRIOR", "FIRST", "LAST", "ABSOLUTE", "RELATIVE"};

/// The whole part of a decimal of more digits than a double holds, at most one beyond the rows either way.
std::int64_t wholeSteps(Decimal number, std::int64_t count) {
    // Clamped while still in the wide units, so that the cast cannot overflow.
    const auto whole = truncated(number, 0).units;
    return static_cast<std::int64_t>(std::clamp<Decimal::Units>(whole, -count - 1, count + 1));
}

} // namespace

/// The row that FETCH moves to, which may lie before the first or after the last; none for a count that is NULL.
std::optional<std::int64_t> Interpreter::fetchedRow(const ast::Fetch& fetch, const Cursor& cursor, std::int64_t count) {
    if (fetch.move != ast::FetchMove::next && !cursor.scroll)
        fail(failure::forwardOnly, moveNames.at(static_cast<std::size_t>(fetch.move)));
    // Steps are held to one more than the count either way, enough to leave the rows from any
    // position: with 5 rows, -6 takes position 5 to -1. A double is clamped once before its cast
    // as well, since a cast out of range is undefined.
    std::int64_t steps = 0;
    if (fetch.count) {
        const auto given = evaluate(*fetch.count).value;
        if (const auto* whole = std::get_if<std::int64_t>(&given))
            steps = std::clamp(*whole, -count - 1, count + 1);
        else if (const auto* real = std::get_if<double>(&given))
            steps = std::clamp(static_cast<std::int64_t>(std::clamp(*real, -1e15, 1e15)), -count - 1, count + 1);
        else if (const auto* digits = std::get_if<std::string>(&given); digits && parseDecimal(*digits))
            steps = wholeSteps(*parseDecimal(*digits), count);
        else
            return {};
    }
    switch (fetch.move) {
    case ast::FetchMove::next: return cursor.current + 1;
    case ast::FetchMove::prior: return cursor.current - 1;
    case ast::FetchMove::first: return 0;
    case ast::FetchMove::last: return count - 1;
    // With 5 rows, 2 gives index 1, -2 gives 5 - 2 = 3, the last but one, and 0 gives -1, before
    // the first.
    case ast::FetchMove::absolute: return steps >= 0 ? steps - 1 : count + steps;
    case ast::FetchMove::relative: return cursor.current + steps;
    }
    return {};
}

void Interpreter::perform(const ast::Fetch& fetch) {
    auto& cursor = cursorsWith(fetch.cursor).find(fetch.cursor.name)->second;
    if (!cursor.rows) fail(failure::cursorClosed);
    const auto& plan = *cursor.plan;
    const auto width = cursor.width();
    // The row may be wider than what is shown, as a writable cursor keeps the row id in its last
    // cell. INTO is matched against the shown columns alone.
    const auto shown = plan.types.size();
    if (!fetch.into.empty() && fetch.into.size() != shown) fail(failure::fetchWidth);

    const auto count = static_cast<std::int64_t>(width == 0 ? 0 : cursor.rows->size() / width);
    const auto target = fetchedRow(fetch, cursor, count);
    // A NULL count leaves the position where it was, though the fetch still reports that no row
    // was found. Other targets stop at -1 or at the count, so repeated fetches past an end do not
    // drift further away.
    if (target) cursor.current = std::clamp(*target, std::int64_t{-1}, count);
    const bool found = target && cursor.current >= 0 && cursor.current < count;
    state_.fetchStatus = found ? 0 : -1;
    state_.rowCount = found ? 1 : 0;
    const auto row = found ? std::span{*cursor.rows}.subspan(static_cast<std::size_t>(cursor.current) * width, shown)
                           : std::span<db::Value>{};
    if (fetch.into.empty()) {
        giveResult(plan, {row.begin(), row.end()});
        return;
    }
    // With no row found the span is empty, so the variables keep the values they had.
    for (std::size_t i = 0; i < row.size(); ++i)
        setVariable(frame_->program.variable(fetch.into[i]), {row[i], plan.types[i]});
}

} // namespace talvoren::tsql
