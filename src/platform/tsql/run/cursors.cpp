#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/run/interpreter.hpp"

namespace talvoren::tsql {

void Interpreter::perform(const ast::DeclareCursor& declare) {
    auto& cursors = declare.local ? frame_->cursors : state_.cursors;
    if (cursors.contains(declare.name)) fail(failure::cursorExists, declare.name);
    auto plan = std::make_unique<Plan>(binder().plan(*declare.query));
    for (auto& input : plan->inputs) {
        const auto type = input.target.value_or(typeOf(input));
        input = {.kind = Input::Kind::constant, .value = valueOf(input), .type = type};
    }
    cursors.emplace(declare.name, Cursor{std::move(plan)});
}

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
    cursor.next = 0;
}

void Interpreter::perform(const ast::Fetch& fetch) {
    auto& cursor = cursorsWith(fetch.cursor).find(fetch.cursor.name)->second;
    if (!cursor.rows) fail(failure::cursorClosed);
    const auto& plan = *cursor.plan;
    const auto width = plan.types.size();
    if (!fetch.into.empty() && fetch.into.size() != width) fail(failure::fetchWidth);

    const bool found = (cursor.next + 1) * width <= cursor.rows->size();
    state_.fetchStatus = found ? 0 : -1;
    state_.rowCount = found ? 1 : 0;
    const auto row = found ? std::span{*cursor.rows}.subspan(cursor.next++ * width, width) : std::span<db::Value>{};
    if (fetch.into.empty()) {
        giveResult(plan, {row.begin(), row.end()});
        return;
    }
    for (std::size_t i = 0; i < row.size(); ++i)
        setVariable(frame_->program.variable(fetch.into[i]), {row[i], plan.types[i]});
}

} // namespace talvoren::tsql
