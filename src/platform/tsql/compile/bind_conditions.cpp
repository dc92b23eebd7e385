#include "platform/base/numbers.hpp"
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/values/collations.hpp"

#include <algorithm>
#include <array>
#include <set>

namespace talvoren::tsql {
namespace {

TypedSql truth(const std::string& sql) {
    return {'(' + sql + ')', bitType};
}

bool isColumnInQuery(const ast::Expression& expression) {
    const auto* in = std::get_if<ast::InQuery>(&expression.node);
    return in && expression.collation.empty() && std::holds_alternative<ast::ColumnRef>(in->operand->node);
}

// Without statistics, SQLite given two `column IN (SELECT ...)` of one table searches its index by either list alike,
// and may take an index that serves the column and a range before one that serves the column, an equality and the
// range: the movements of an item searched by item and date, not by item, direction and date. A later list on a
// column already listed is marked as likely to hold, which changes no result, and is kept as a filter of the search.
void markLikelyWhenListed(std::string& condition, std::set<std::string>& listedColumns) {
    const auto in = condition.find(" IN (");
    if (in == std::string::npos) return;
    if (!listedColumns.insert(condition.substr(0, in)).second) condition = "likely(" + condition + ')';
}

std::optional<std::uint8_t> collationNamed(std::string_view name) {
    for (std::size_t number = 0; number < knownCollations().size(); ++number)
        if (sqliteCollation(static_cast<std::uint8_t>(number)) == name) return static_cast<std::uint8_t>(number);
    return std::nullopt;
}

/// The index of the input that `?N` binds.
std::optional<std::size_t> inputIndex(std::string_view sql) {
    if (sql.size() < 2 || sql.front() != '?') return std::nullopt;
    const auto number = tryParseInteger(sql.substr(1));
    if (!number || *number < 1) return std::nullopt;
    return static_cast<std::size_t>(*number - 1);
}

} // namespace

void Binder::noteDecision(const std::string& sql, Decision decision) {
    if (!decisionOf(sql)) decisions_.emplace_back(sql, std::move(decision));
}

const Decision* Binder::decisionOf(std::string_view sql) const {
    const auto found = std::ranges::find(decisions_, sql, [](const auto& noted) -> const auto& { return noted.first; });
    return found == decisions_.end() ? nullptr : &found->second;
}

std::optional<Decision::Side> Binder::decidedSide(const ast::Expression& operand, std::string_view sql,
                                                  std::optional<std::uint8_t>& collation) {
    constexpr std::string_view collate = " COLLATE ";
    if (const auto at = sql.rfind(collate); at != std::string_view::npos) {
        const auto number = collationNamed(sql.substr(at + collate.size()));
        if (!number) return std::nullopt;
        // SQLite takes the left side's collation before the right's.
        if (!collation) collation = number;
        sql = sql.substr(0, at);
    }
    if (const auto index = inputIndex(sql)) {
        if (*index >= plan_.inputs.size()) return std::nullopt;
        return Decision::Side{*index};
    }
    auto input = asInput(operand);
    if (!input || input->kind != Input::Kind::constant || literalSql(input->value) != sql) return std::nullopt;
    return Decision::Side{std::move(input->value)};
}

std::string Binder::condition(const ast::Expression& expression) {
    const ScopedValue unseen{typing_, Typing::anyLength};
    return value(expression).sql;
}

std::vector<std::string> Binder::comparable(std::span<const ast::Expression* const> expressions,
                                            std::string_view operation, Comparing comparing, BoundOperands* seen) {
    const ScopedValue unseen{typing_, Typing::anyLength};
    // A literal may stand for a double, so that the plan serves any other; but one compared with a column of units
    // keeps its decimal, which the column takes to its units.
    std::vector<std::optional<TypedSql>> bound(expressions.size());
    std::vector<int> ownColumns(expressions.size());
    const auto bindOne = [&](std::size_t i, Typing typing) {
        const int uses = scope_->columnUses;
        bound[i] = value(*expressions[i], typing);
        ownColumns[i] = scope_->columnUses - uses;
    };
    bool units = false;
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        if (isLiteral(*expressions[i])) continue;
        bindOne(i, Typing::anySize);
        units = units || !unitsColumn(*bound[i]).empty();
    }
    std::vector<TypedSql> values;
    SqlType common;
    for (std::size_t i = 0; i < expressions.size(); ++i) {
        if (!bound[i]) bindOne(i, units ? Typing::anyLength : Typing::anySize);
        common = commonType(common, bound[i]->type);
        values.push_back(std::move(*bound[i]));
    }
    if (seen) *seen = {values, std::move(ownColumns), common};
    return comparableSqls(std::move(values), common, operation, comparing);
}

/// A literal, or its negation.
bool Binder::isLiteral(const ast::Expression& expression) {
    const auto* negation = std::get_if<ast::Unary>(&expression.node);
    const auto& operand = negation && negation->op == ast::UnaryOperator::negate ? *negation->operand : expression;
    const auto input = asInput(operand);
    return input && input->kind == Input::Kind::literal;
}

TypedSql Binder::bind(const ast::Comparison& comparison) {
    constexpr std::array operators{" = ", " <> ", " < ", " <= ", " > ", " >= "};
    constexpr std::array<std::string_view, 6> operations{
        "equal to", "not equal to", "less than", "less than or equal to", "greater than", "greater than or equal to"};
    using enum Comparing;
    constexpr std::array comparings{equal, equal, less, lessOrEqual, greater, greaterOrEqual};
    const auto op = static_cast<std::size_t>(comparison.op);
    const std::array<const ast::Expression*, 2> operands{comparison.left.get(), comparison.right.get()};
    BoundOperands seen;
    const bool pinning = std::ranges::count(scope_->equalities, &comparison) != 0;
    const auto sides = comparable(operands, operations.at(op), comparings.at(op), pinning ? &seen : nullptr);
    if (pinning) notePinned(seen);
    auto bound = truth(join(sides, operators.at(op)));
    if (!deciding_) return bound;
    Decision decision{.kind = static_cast<Decision::Kind>(op)};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        auto side = decidedSide(*operands.at(i), sides[i], decision.collation);
        if (!side) return bound;
        decision.sides.push_back(std::move(*side));
    }
    noteDecision(bound.sql, std::move(decision));
    return bound;
}

namespace {

/// Whether two values compare as the first's own values do: texts by its collation, exact numbers exactly (a column
/// converted to a wider exact type keeps its values apart), anything else in its own type.
bool comparesAsItsOwn(const SqlType& own, const SqlType& other, const SqlType& common) {
    const auto exact = [](const SqlType& type) { return type.kind >= TypeKind::bit && type.kind <= TypeKind::decimal; };
    if (own.isText()) return other.isText() && common.collation == own.collation && common.clash == 0;
    if (exact(own)) return exact(other) && exact(common);
    return other.kind == own.kind && common.kind == own.kind;
}

} // namespace

/// Where one side is a column of the query's one table as it stands and the other names none of it, and they compare
/// as the column's own values do, the column has one value.
void Binder::notePinned(const BoundOperands& bound) {
    if (scope_->sources.size() != 1 || !scope_->sources.front().rowsOf) return;
    const auto& source = scope_->sources.front();
    for (std::size_t side = 0; side < 2; ++side) {
        const auto& other = bound.values[1 - side];
        if (bound.ownColumns[side] != 1 || bound.ownColumns[1 - side] != 0) continue;
        for (const auto& column : source.columns) {
            if (column.table.get() != source.rowsOf || column.value.sql != bound.values[side].sql) continue;
            if (comparesAsItsOwn(column.value.type, other.type, bound.common)) scope_->pinned.push_back(column.index);
        }
    }
}

TypedSql Binder::bind(const ast::Logical& logical) {
    const bool all = logical.connective == ast::Connective::all;
    std::vector<std::string> operands;
    std::vector<std::string> ranges;
    std::set<std::string> listedColumns;
    operands.reserve(logical.operands.size());
    for (const auto& operand : logical.operands) {
        const auto* like = std::get_if<ast::Like>(&operand.node);
        if (!all || !like || !operand.collation.empty()) {
            operands.push_back(condition(operand));
            if (all && isColumnInQuery(operand)) markLikelyWhenListed(operands.back(), listedColumns);
            continue;
        }
        const ScopedValue unseen{typing_, Typing::anyLength};
        auto [test, range] = likeParts(*like);
        operands.push_back('(' + test + ')');
        if (!range.empty()) ranges.push_back('(' + range + ')');
    }
    // SQLite bounds a scan of an index by one lower and one upper term, and of equal choices keeps the first. A
    // pattern's range spans its whole prefix, where another bound on the column is there to narrow it: so the ranges
    // come last, and the scan of `X LIKE 'prefix%' AND X >= (SELECT ...)` begins where the subquery says.
    std::ranges::move(ranges, std::back_inserter(operands));
    auto bound = truth(join(operands, all ? " AND " : " OR "));
    if (!deciding_ || !ranges.empty()) return bound;
    Decision decision{.kind = all ? Decision::Kind::all : Decision::Kind::any};
    for (const auto& operand : operands) {
        const auto* decided = decisionOf(operand);
        if (!decided) return bound;
        decision.operands.push_back(*decided);
    }
    noteDecision(bound.sql, std::move(decision));
    return bound;
}

TypedSql Binder::bind(const ast::Not& negation) {
    const auto operand = condition(*negation.operand);
    auto bound = truth("NOT " + operand);
    if (const auto* decided = deciding_ ? decisionOf(operand) : nullptr)
        noteDecision(bound.sql, {.kind = Decision::Kind::negation, .operands = {*decided}});
    return bound;
}

TypedSql Binder::bind(const ast::IsNull& test) {
    const auto operand = value(*test.operand, Typing::anySize).sql;
    auto bound = truth(operand + " IS NULL");
    std::optional<std::uint8_t> collation;
    auto side = deciding_ ? decidedSide(*test.operand, operand, collation) : std::nullopt;
    if (side) noteDecision(bound.sql, {.kind = Decision::Kind::isNull, .sides = {std::move(*side)}});
    return bound;
}

TypedSql Binder::bind(const ast::Between& between) {
    const std::array<const ast::Expression*, 3> operands{between.operand.get(), between.low.get(), between.high.get()};
    const auto sides = comparable(operands, "equal to", Comparing::between);
    return truth(fmt::format("{} BETWEEN {} AND {}", sides[0], sides[1], sides[2]));
}

TypedSql Binder::bind(const ast::Like& like) {
    auto [test, range] = likeParts(like);
    return truth(range.empty() ? test : range + " AND " + test);
}

LikeSql Binder::likeParts(const ast::Like& like) {
    auto text = value(*like.operand);
    auto pattern = value(*like.pattern);
    const auto escape = like.escape ? std::optional{value(*like.escape)} : std::nullopt;
    const bool mayHaveIndex = std::holds_alternative<ast::ColumnRef>(like.operand->node);
    return tsql::likeParts(std::move(text), std::move(pattern), escape, mayHaveIndex);
}

TypedSql Binder::bind(const ast::InList& list) {
    std::vector<const ast::Expression*> operands{list.operand.get()};
    for (const auto& member : list.values) operands.push_back(&member);
    const auto sides = comparable(operands);
    return truth(fmt::format("{} IN ({})", sides.front(), join(std::span{sides}.subspan(1), ", ")));
}

TypedSql Binder::bind(const ast::InQuery& in) {
    auto operand = value(*in.operand, Typing::anySize);
    auto selection = subquery(*in.query);
    if (selection.columns.size() != 1) fail(failure::wideSubquery);
    if (selection.closed) selection = wrap(selection);

    auto& member = selection.columns.front().value;
    const auto common = commonType(operand.type, member.type);
    auto sides = comparableSqls({std::move(operand), member}, common, "equal to");
    member = {std::move(sides[1]), common};
    return truth(fmt::format("{} IN ({})", sides[0], selection.sql()));
}

TypedSql Binder::bind(const ast::Exists& exists) {
    auto selection = subquery(*exists.query);
    // A star over a wide table would have SQLite resolve every column for nothing.
    if (!selection.atMostOneRow && !selection.closed) selection.columns = {{.value = {"1", intType}}};
    return truth("EXISTS (" + selection.sql() + ')');
}

} // namespace talvoren::tsql
