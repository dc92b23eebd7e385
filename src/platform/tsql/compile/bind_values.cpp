/*
 * Turns expressions into SQLite text paired with its SQL type. value() is the entry: it splits off
 * COLLATE, then uncollated() picks the bind() overload for the node, and the overloads call
 * value() again for their operands. valueAs() is the entry where the target type is known and
 * converts constants at once. While the text grows, the code limits depth and length and compares
 * each finished piece with the GROUP BY keys of the scope.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/values/collations.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

// Some operands are written twice, and views nest, so a short text can ask for a huge one.
constexpr std::size_t maxSqlLength = 4'000'000;
constexpr int maxDepth = 200;

Arithmetic operationOf(ast::Operator op) {
    using enum Arithmetic;
    // Indexed by the value of the operator, so the entries must stay in the order of
    // ast::Operator. An operator beyond them makes at() throw.
    constexpr std::array operations{add, subtract, multiply, divide, modulo, bitAnd, bitOr, bitXor};
    return operations.at(static_cast<std::size_t>(op));
}

} // namespace

TypedSql Binder::value(const ast::Expression& expression, Typing typing) {
    return expression.collation.empty() ? uncollated(expression, typing) : collated(expression, typing);
}

TypedSql Binder::uncollated(const ast::Expression& expression, Typing typing) {
    // Inputs return early, so they skip the depth, length and group key steps below.
    if (auto input = inputOf(expression)) return inputSql(std::move(*input), typing);

    if (depth_ >= maxDepth) fail(failure::tooComplex);
    // Restored on return, so the counter measures nesting and not the number of expressions.
    // Depths 0 to 199 pass.
    const ScopedValue deeper{depth_, depth_ + 1};
    // Remembers how many ungrouped entries there were before this expression, so that
    // noteGroupKey() can take back exactly those that its operands add.
    const auto ungrouped = scope_->ungrouped.size();
    auto bound = std::visit(
        [&](const auto& node) -> TypedSql {
            using Node = std::decay_t<decltype(node)>;
            // Calls also get the position in the text. A node without a bind() overload ends in
            // the error at the bottom.
            if constexpr (std::is_same_v<Node, ast::Call>)
                return bind(node, expression.position);
            else if constexpr (requires { this->bind(node); })
                return bind(node);
            else
                failUnsupported(expression.position, "DEFAULT in this place");
        },
        expression.node);
    if (bound.sql.size() > maxSqlLength) fail(failure::tooComplex);
    noteGroupKey(bound, ungrouped);
    return bound;
}

void Binder::noteGroupKey(TypedSql& value, std::size_t ungroupedBefore) {
    // Keys are matched by their generated SQL. With GROUP BY a + b, binding a and b may note two
    // ungrouped columns, but once the sum equals the key the list shrinks to its former size and
    // they are forgiven.
    if (std::ranges::find(scope_->groupKeys, value.sql) == scope_->groupKeys.end()) return;
    scope_->ungrouped.resize(ungroupedBefore);
    // In the output, a key that is rolled up reads as NULL. The type is left alone, so the column
    // keeps it.
    if (scope_->clause == Clause::output && std::ranges::find(scope_->rolledUp, value.sql) != scope_->rolledUp.end())
        value.sql = "NULL";
}

TypedSql Binder::valueAs(const ast::Expression& expression, SqlType type, Conversion how, const ColumnName* into) {
    const auto converted = [&](TypedSql value) {
        return into ? assignSql(std::move(value), type, *into) : convertSql(std::move(value), type, how);
    };
    // A constant is converted here and now, unless that fails: the failure belongs to the row that needs the value.
    if (auto input = asInput(expression); input && input->kind == Input::Kind::constant) {
        // Stands outside the try block: types that can never be converted fail the whole
        // statement, while a bad value, such as 'abc' for an int, falls back to SQL that fails
        // when a row needs it.
        requireConvertible(input->type, type, how);
        try {
            return {literalSql(convert(input->value, input->type, type, how)), type};
        } catch (const db::Error&) {
            return converted({literalSql(input->value), input->type});
        }
    }
    // Lasts until the value is bound, so operands further down that consult typing_ see it too.
    // The argument in the next line reaches just the outermost expression.
    const ScopedValue unseen{typing_, Typing::anyLength};
    return converted(value(expression, type.isNumber() ? Typing::anySize : Typing::anyLength));
}

TypedSql Binder::bind(const ast::ColumnRef& column) {
    auto bound = readable(scope_->resolve(column));
    // Columns made by Binder::stored() carry their table. Those of trigger rows do not, so they
    // count as not stored.
    bound.value.stored = bound.table != nullptr;
    return std::move(bound.value);
}

/// x COLLATE name
TypedSql Binder::collated(const ast::Expression& expression, Typing typing) {
    // Calls uncollated() and not value(), which would see the collation again and recurse without
    // end.
    auto bound = uncollated(expression, typing);
    // An untyped NULL has no collation to replace, so it becomes varchar(1) before collate()
    // checks for text.
    if (bound.type.kind == TypeKind::null) bound = convertSql(std::move(bound), varCharType(1));
    collate(bound, expression.collation);
    return bound;
}

void Binder::collate(TypedSql& value, std::string_view collation) {
    constexpr ErrorCode notCollatable{"42000", 447};
    // uniqueidentifier is named separately, because isText() alone does not decide whether a type
    // takes a collation.
    if (!value.type.isText() || value.type.kind == TypeKind::uniqueIdentifier)
        throw serverError(notCollatable,
                          fmt::format("Expression type {} is invalid for COLLATE clause.", value.type.name()));
    value.type = value.type.collated(findCollation(collation), Coercion::explicitly);
}

TypedSql Binder::bind(const ast::Variable& variable) {
    // Within a program, the variable is read by index when the statement runs. Otherwise it must
    // be a parameter, such as one of an inline function, and the SQL of its argument is copied in
    // at each use.
    if (context_.program) {
        const auto index = context_.program->variable(variable.name);
        return {fmt::format("{}({})", variableFunction, index), context_.program->variables()[index].type};
    }
    const auto parameter = parameters_.find(variable.name);
    if (parameter == parameters_.end()) fail(failure::undeclaredVariable, variable.name);
    return parameter->second;
}

TypedSql Binder::bind(const ast::Unary& unary) {
    auto operand = value(*unary.operand);
    if (unary.op == ast::UnaryOperator::negate) return negateSql(std::move(operand));

    constexpr std::int64_t tinyIntBits = 255;
    const auto type = operand.type;
    // Flips the bits by XOR with a mask of ones that fits the type: a bit 1 gives 1 ^ 1 = 0, a
    // tinyint 5 gives 5 ^ 255 = 250, and an int 5 gives 5 ^ -1 = -6. With -1, a tinyint would
    // leave its range of 0 to 255.
    const std::int64_t bits = type.kind == TypeKind::bit ? 1 : type.kind == TypeKind::tinyInt ? tinyIntBits : -1;
    return arithmeticSql(Arithmetic::bitXor, std::move(operand), {literalSql(bits), type});
}

TypedSql Binder::bind(const ast::Arithmetic& chain) {
    const auto ungrouped = scope_->ungrouped.size();
    auto result = value(chain.operands.front());
    // Works from the left, so a - b - c is (a - b) - c. There is one operand more than there are
    // operators.
    for (std::size_t i = 0; i < chain.operators.size(); ++i) {
        const auto typing = result.type == floatType ? Typing::anySize : typing_;
        auto operand = value(chain.operands[i + 1], typing);
        result = arithmeticSql(operationOf(chain.operators[i]), std::move(result), std::move(operand));
        // Checked at every step, as an operand that is written twice can double the text each
        // time.
        if (result.sql.size() > maxSqlLength) fail(failure::tooComplex);
        // Each prefix may be a key: with GROUP BY a + b, the chain a + b + c is recognised after
        // its first step, and just c remains to be judged.
        noteGroupKey(result, ungrouped);
    }
    return result;
}

TypedSql Binder::bind(const ast::Cast& cast) {
    const auto type = resolveType(cast.type, context_.home, TypeUse::cast).type;
    if (!cast.style && !cast.orNull && !cast.parses) return valueAs(*cast.operand, type, Conversion::cast);
    const ScopedValue unseen{typing_, Typing::anyLength};
    if (cast.parses) {
        auto culture = cast.culture ? value(*cast.culture) : TypedSql{"NULL", varCharType()};
        return parseSql(value(*cast.operand), std::move(culture), type, cast.orNull);
    }
    if (cast.orNull) return tryConvertSql(value(*cast.operand), type, cast.style.value_or(defaultStyle));
    // The style is present here: without orNull and parses, a cast lacking it has already returned
    // through valueAs().
    return convertSql(value(*cast.operand), type, Conversion::cast, *cast.style);
}

std::vector<std::string> Binder::caseTests(const ast::Case& choice) {
    if (choice.operand) {
        // The operand goes first, so the test of branch i is at i + 1. The searched form below
        // fills the first place as well to keep the same numbering.
        std::vector<const ast::Expression*> compared{choice.operand.get()};
        for (const auto& when : choice.whens) compared.push_back(when.test.get());
        return comparable(compared);
    }
    std::vector<std::string> tests{""};
    for (const auto& when : choice.whens) tests.push_back(condition(*when.test));
    return tests;
}

TypedSql Binder::bind(const ast::Case& choice) {
    const auto tests = caseTests(choice);
    std::vector<TypedSql> results;
    results.reserve(choice.whens.size());
    for (const auto& when : choice.whens) results.push_back(value(*when.result));
    if (choice.otherwise) results.push_back(value(*choice.otherwise));

    SqlType type;
    // The type is settled over all branches, ELSE included, before any is converted, since a late
    // branch can change it.
    for (const auto& result : results) type = commonType(type, result.type);
    auto sql = "CASE " + tests.front();
    for (std::size_t i = 0; i < results.size(); ++i) {
        // With two WHEN branches and an ELSE there are three results: 0 and 1 use tests 1 and 2,
        // and 2 becomes the ELSE.
        sql += i < choice.whens.size() ? " WHEN " + tests[i + 1] + " THEN " : " ELSE ";
        sql += convertSql(std::move(results[i]), type).sql;
    }
    return {sql + " END", type};
}

Selection Binder::subquery(const ast::Query& inner) {
    // Both refusals come before the inner query is bound, so they win over errors inside it.
    if (scope_->clause == Clause::aggregate) fail(failure::nestedAggregate);
    if (scalarOnly_) fail(failure::subqueryNotAllowed);
    return query(inner);
}

TypedSql Binder::bind(const ast::Subquery& inner) {
    const auto selection = subquery(*inner.query);
    // Also guards front() below against an empty list.
    if (selection.columns.size() != 1) fail(failure::wideSubquery);
    const auto type = selection.columns.front().value.type;
    // SQLite silently takes the first row of a scalar subquery, so the plain form is kept for
    // queries known to give at most one row.
    if (selection.atMostOneRow || selection.byUniqueKey) return {'(' + selection.sql() + ')', type};
    return scalarSubquerySql(selection.sqlWithOnlyColumn("v"), type);
}

} // namespace talvoren::tsql
