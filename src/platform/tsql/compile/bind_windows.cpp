/*
 * Binds a function call that has an OVER clause and gives it back as SQL text with its type. The
 * call is checked first; then one of four methods, chosen by the kind of function, binds the
 * arguments, and after it the window's partition, order and frame are written into the parentheses
 * of OVER. The checks come before the binding, and the later methods rely on them instead of
 * testing again.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

/// A value of the frame, unlike the others, may have a frame of its own.
enum class WindowKind { ranking, offset, value };

// The argument count must lie from least to most, both included.
struct WindowFunction {
    std::string_view name;
    WindowKind kind;
    std::size_t least;
    std::size_t most;
};

// Names are matched exactly, so one in another case is not found. Aggregates are recognised by
// isAggregate instead.
constexpr WindowFunction windowFunctions[] = {
    {"ROW_NUMBER", WindowKind::ranking, 0, 0}, {"RANK", WindowKind::ranking, 0, 0},
    {"DENSE_RANK", WindowKind::ranking, 0, 0}, {"NTILE", WindowKind::ranking, 1, 1},
    {"LAG", WindowKind::offset, 1, 3},         {"LEAD", WindowKind::offset, 1, 3},
    {"FIRST_VALUE", WindowKind::value, 1, 1},  {"LAST_VALUE", WindowKind::value, 1, 1}};

std::string boundSql(const ast::FrameBound& bound) {
    using enum ast::FrameBoundKind;
    switch (bound.kind) {
    case unboundedPreceding: return "UNBOUNDED PRECEDING";
    case preceding: return fmt::format("{} PRECEDING", bound.offset);
    case currentRow: return "CURRENT ROW";
    case following: return fmt::format("{} FOLLOWING", bound.offset);
    case unboundedFollowing: return "UNBOUNDED FOLLOWING";
    }
    // Reached only by a kind outside the cases above.
    return {};
}

bool hasOffset(const ast::FrameBound& bound) {
    return bound.kind == ast::FrameBoundKind::preceding || bound.kind == ast::FrameBoundKind::following;
}

// Starts with a space, as windowSql appends it straight after the order keys: " ROWS BETWEEN 2
// PRECEDING AND CURRENT ROW". The same bounds with RANGE fail, since one of them carries an
// offset.
std::string frameSql(const ast::Frame& frame) {
    if (frame.unit == ast::FrameUnit::range && (hasOffset(frame.start) || hasOffset(frame.end)))
        fail(failure::rangeWithOffset);
    return fmt::format(" {} BETWEEN {} AND {}", frame.unit == ast::FrameUnit::rows ? "ROWS" : "RANGE",
                       boundSql(frame.start), boundSql(frame.end));
}

// The pointer is into the constant table, so it stays valid; null means that the name is not
// listed.
const WindowFunction* findWindowFunction(std::string_view name) {
    const auto found = std::ranges::find(windowFunctions, name, &WindowFunction::name);
    return found == std::end(windowFunctions) ? nullptr : &*found;
}

} // namespace

TypedSql Binder::windowed(const ast::Call& call, ast::Position position) {
    const auto& name = call.function.name;
    const auto& window = *call.window;
    const auto* function = findWindowFunction(name);
    const bool aggregates = isAggregate(name);
    if (!function && !aggregates) failUnsupported(position, name + " with OVER");
    // Tested before the clause, so that a window inside an aggregate's argument gets this failure
    // and not the one for a misplaced window.
    if (inWindow_ || scope_->clause == Clause::aggregate) fail(failure::windowInWindow);
    if (scope_->clause != Clause::output) fail(failure::misplacedWindow);
    // Set only after the test above, which would otherwise refuse this very call. It covers the
    // arguments and the window's keys, so a windowed call within either fails.
    const ScopedValue inside{inWindow_, true};
    if (call.distinct) fail(failure::distinctOverWindow);
    // An aggregate may go without an order: SUM(x) OVER () passes.
    if (function && window.orderBy.empty()) fail(failure::windowWithoutOrder, name);
    if (function && function->kind != WindowKind::value && window.frame) fail(failure::frameNotAllowed, name);
    if (window.frame && window.orderBy.empty()) fail(failure::frameWithoutOrder);

    // Aggregates come first because function may be null for them; the later branches read its
    // kind.
    const auto result = aggregates                             ? windowAggregate(call)
                        : function->kind == WindowKind::offset ? offsetSql(call)
                        : function->kind == WindowKind::value  ? frameValueSql(call)
                                                               : rankingSql(call);
    return {fmt::format("({} OVER ({}))", result.sql, windowSql(window)), result.type};
}

/// Not an aggregate of the query: its argument sees the rows or the groups, as the select list does.
TypedSql Binder::windowAggregate(const ast::Call& call) {
    if (call.star) return aggregateSql(call.function.name, std::nullopt, false);
    requireArguments(call, 1, 1);
    return aggregateSql(call.function.name, value(call.arguments.front()), false);
}

/// LAG and LEAD: the value of a row before or behind, or the default, converted to the type of the value.
TypedSql Binder::offsetSql(const ast::Call& call) {
    // Not null here: windowed sends only names that it has found in the table.
    const auto* function = findWindowFunction(call.function.name);
    requireArguments(call, function->least, function->most);
    const auto& arguments = call.arguments;
    auto result = value(arguments.front());
    std::string sql = result.sql;
    if (arguments.size() > 1) sql += ", " + checkedCount(arguments[1], RowCount::lag);
    // LAG(price, 1, 0) has the type of price, whatever type the default was written in.
    if (arguments.size() > 2) sql += ", " + convertSql(value(arguments[2]), result.type).sql;
    return {fmt::format("{}({})", lowerAscii(call.function.name), sql), result.type};
}

/// FIRST_VALUE and LAST_VALUE. SQLite's frame without a frame clause is SQL Server's: up to the current row's last
/// peer.
TypedSql Binder::frameValueSql(const ast::Call& call) {
    requireArguments(call, 1, 1);
    auto result = value(call.arguments.front());
    return {fmt::format("{}({})", lowerAscii(call.function.name), result.sql), result.type};
}

TypedSql Binder::rankingSql(const ast::Call& call) {
    const auto* function = findWindowFunction(call.function.name);
    requireArguments(call, function->least, function->most);
    // ROW_NUMBER takes no argument, so its parentheses stay empty; NTILE must have its one.
    const auto count = call.arguments.empty() ? "" : checkedCount(call.arguments.front(), RowCount::tiles);
    return {fmt::format("{}({})", lowerAscii(call.function.name), count), bigIntType};
}

std::string Binder::windowSql(const ast::Window& window) {
    const auto key = [&](const ast::Expression& expression) {
        const auto bound = value(expression);
        return keySql(bound);
    };
    std::vector<std::string> partition;
    partition.reserve(window.partitionBy.size());
    for (const auto& expression : window.partitionBy) partition.push_back(key(expression));
    std::vector<std::string> order;
    order.reserve(window.orderBy.size());
    for (const auto& item : window.orderBy) order.push_back(key(*item.value) + (item.descending ? " DESC" : ""));
    // Empty parts leave no keyword behind, so a window without keys gives OVER (). A frame comes
    // only with an order, as windowed has checked.
    return fmt::format("{}{}{}{}{}", partition.empty() ? "" : "PARTITION BY ", join(partition, ", "),
                       order.empty() ? "" : " ORDER BY ", join(order, ", "),
                       window.frame ? frameSql(*window.frame) : "");
}

} // namespace talvoren::tsql
