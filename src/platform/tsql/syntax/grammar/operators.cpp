/*
 * Reads operators by precedence, one function for each level: OR, AND, NOT, predicates, sums,
 * products and signs, down to readPrimary. Values and conditions share these levels, because an
 * opening parenthesis does not tell which of them follows; asValue and asCondition check the
 * finished node where one kind is needed. A level that finds no operator of its own returns its
 * operand unchanged. readCondition enters at OR, while readValue enters at sums.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

using ast::Comparator;
using ast::Expression;
using ast::Operator;

constexpr Spelled<Operator> multiplicative[] = {
    {"*", Operator::multiply}, {"/", Operator::divide}, {"%", Operator::modulo}};

// The bitwise operators rank with + and -, so 6 & 3 + 1 reads from left to right as 2 + 1 = 3, not
// as 6 & 4 = 4.
constexpr Spelled<Operator> additive[] = {{"+", Operator::add},
                                          {"-", Operator::subtract},
                                          {"&", Operator::bitAnd},
                                          {"|", Operator::bitOr},
                                          {"^", Operator::bitXor}};

constexpr Spelled<Operator> compound[] = {
    {"+=", Operator::add},    {"-=", Operator::subtract}, {"*=", Operator::multiply}, {"/=", Operator::divide},
    {"%=", Operator::modulo}, {"&=", Operator::bitAnd},   {"|=", Operator::bitOr},    {"^=", Operator::bitXor}};

constexpr Spelled<Comparator> comparators[] = {
    {"=", Comparator::equal},   {"<>", Comparator::notEqual},       {"!=", Comparator::notEqual},
    {"<", Comparator::less},    {"<=", Comparator::lessOrEqual},    {"!>", Comparator::lessOrEqual},
    {">", Comparator::greater}, {">=", Comparator::greaterOrEqual}, {"!<", Comparator::greaterOrEqual}};

template <typename... Nodes>
bool isOneOf(const Expression& expression) {
    return (std::holds_alternative<Nodes>(expression.node) || ...);
}

// A new kind of condition has to be listed here, or asCondition would refuse it and asValue would
// let it through as a value.
bool isCondition(const Expression& expression) {
    using namespace ast;
    return isOneOf<Comparison, Logical, Not, IsNull, Between, Like, InList, InQuery, Exists, ColumnUpdated>(expression);
}

Expression asValue(Expression expression) {
    if (isCondition(expression))
        failAt(expression.position, errors::badSyntax,
               "Incorrect syntax: a condition stands where a value is expected");
    return expression;
}

Expression asCondition(Expression expression) {
    if (!isCondition(expression))
        failAt(expression.position, errors::conditionExpected,
               "An expression of non-boolean type specified in a context where a condition is expected");
    return expression;
}

Expression negated(Expression condition) {
    const auto position = condition.position;
    return {ast::Not{boxed(std::move(condition))}, position};
}

template <std::size_t count>
Expression readChain(Reader& reader, const Spelled<Operator> (&operators)[count], Expression (*readOperand)(Reader&)) {
    auto first = readOperand(reader);
    auto op = reader.accept(operators);
    // Without an operator the operand goes back unchecked, so that a condition in parentheses can
    // still pass through to the logical levels.
    if (!op) return first;
    const auto position = first.position;
    // The chain is flat, with one operator fewer than operands: 9 - 3 - 2 keeps 9, 3, 2 and two
    // subtractions in order. Long chains lengthen the lists rather than the nesting.
    ast::Arithmetic chain;
    chain.operands.push_back(asValue(std::move(first)));
    for (; op; op = reader.accept(operators)) {
        chain.operators.push_back(*op);
        chain.operands.push_back(asValue(readOperand(reader)));
    }
    return {std::move(chain), position};
}

Expression readProduct(Reader& reader);

/// A sign binds less tightly than a product, as on SQL Server: 100 / -10 * 10 is -1.
Expression readFactor(Reader& reader) {
    if (!reader.atAny({"-", "+", "~"})) return readPrimary(reader);
    const auto deeper = reader.nest();
    const auto& sign = reader.take();
    // A minus takes the whole product behind it, whereas ~ takes one factor: ~1 * 2 is -2 * 2 =
    // -4.
    auto operand = asValue(sign.is("~") ? readFactor(reader) : readProduct(reader));
    // A plus changes nothing, so just its operand is returned, already checked to be a value.
    if (sign.is("+")) return operand;
    const auto op = sign.is("~") ? ast::UnaryOperator::bitNot : ast::UnaryOperator::negate;
    return {ast::Unary{op, boxed(std::move(operand))}, sign.position};
}

Expression readProduct(Reader& reader) {
    return readChain(reader, multiplicative, readFactor);
}

Expression readSum(Reader& reader) {
    return readChain(reader, additive, readProduct);
}

ExpressionNode readBetween(Reader& reader, ast::ExpressionPtr operand) {
    // readValue stops before AND, so the first AND belongs to BETWEEN and a later one to
    // readConjunction.
    ast::Between between{std::move(operand), boxed(readValue(reader))};
    reader.expect("AND");
    between.high = boxed(readValue(reader));
    return between;
}

ExpressionNode readLike(Reader& reader, ast::ExpressionPtr operand) {
    ast::Like like{std::move(operand), boxed(readValue(reader))};
    if (reader.accept("ESCAPE")) like.escape = boxed(readValue(reader));
    return like;
}

ExpressionNode readIn(Reader& reader, ast::ExpressionPtr operand) {
    if (startsQuery(reader)) return ast::InQuery{std::move(operand), reader.parenthesized(readInnerQuery)};
    return ast::InList{std::move(operand), reader.parenthesizedList(readValue)};
}

ExpressionNode readNull(Reader& reader, ast::ExpressionPtr operand) {
    reader.expect("NULL");
    return ast::IsNull{std::move(operand)};
}

using TestRule = ExpressionNode (*)(Reader&, ast::ExpressionPtr);
constexpr Spelled<TestRule> tests[] = {{"BETWEEN", readBetween}, {"LIKE", readLike}, {"IN", readIn}};

Expression readPredicate(Reader& reader) {
    auto left = readSum(reader);
    // Copied now because left is moved away below.
    const auto position = left.position;
    if (const auto op = reader.accept(comparators)) {
        reader.refuse({"ALL", "ANY", "SOME"}, "A comparison with ");
        // One comparison is read and no chain: in a = b = c the second = stays unread.
        return {ast::Comparison{*op, boxed(asValue(std::move(left))), boxed(readValue(reader))}, position};
    }
    reader.refuse({"*="}, "The outer join operator ");
    const bool testsNull = reader.accept("IS");
    // IS NOT NULL and NOT LIKE share this path: readNull or a rule from the table reads the
    // positive test, and negated wraps it at the end.
    const bool negative = reader.accept("NOT");
    const auto test = testsNull ? std::optional<TestRule>{readNull} : reader.accept(tests);
    // A NOT behind a value must lead into BETWEEN, LIKE or IN, unless IS came before it.
    if (!test && negative) reader.fail();
    if (!test) return left;
    Expression tested{(*test)(reader, boxed(asValue(std::move(left)))), position};
    return negative ? negated(std::move(tested)) : std::move(tested);
}

Expression readNegation(Reader& reader) {
    if (!reader.accept("NOT")) return readPredicate(reader);
    const auto deeper = reader.nest();
    // NOT takes a whole predicate, so NOT a = 1 denies the comparison, and NOT NOT recurses.
    return negated(asCondition(readNegation(reader)));
}

Expression readLogical(Reader& reader, Spelled<ast::Connective> connective, Expression (*readOperand)(Reader&)) {
    auto first = readOperand(reader);
    if (!reader.at(connective.spelling)) return first;
    const auto position = first.position;
    ast::Logical logical{connective.meaning};
    // Once a connective is seen, both sides have to be conditions. Three conditions joined by AND
    // give one node with three operands.
    logical.operands.push_back(asCondition(std::move(first)));
    while (reader.accept(connective.spelling)) logical.operands.push_back(asCondition(readOperand(reader)));
    return {std::move(logical), position};
}

Expression readConjunction(Reader& reader) {
    return readLogical(reader, {"AND", ast::Connective::all}, readNegation);
}

} // namespace

Expression readValueOrCondition(Reader& reader) {
    const auto deeper = reader.nest();
    return readLogical(reader, {"OR", ast::Connective::any}, readConjunction);
}

Expression readCondition(Reader& reader) {
    return asCondition(readValueOrCondition(reader));
}

Expression readValue(Reader& reader) {
    const auto deeper = reader.nest();
    // A comparison sign ends the value: from a = 1 just a is read, which lets callers handle the =
    // themselves.
    return asValue(readSum(reader));
}

Expression readValueOrDefault(Reader& reader) {
    if (reader.at("DEFAULT")) return {ast::Default{}, reader.take().position};
    return readValue(reader);
}

bool isAssignmentOperator(const Token& token) {
    return token.is("=") || std::ranges::any_of(compound, [&](const auto& row) { return token.is(row.spelling); });
}

Expression readAssignedValue(Reader& reader, Expression target) {
    const auto op = reader.accept(compound);
    if (!op) {
        reader.expect("=");
        // The target serves here to allow DEFAULT for a column and not for a variable.
        return isOneOf<ast::ColumnRef>(target) ? readValueOrDefault(reader) : readValue(reader);
    }
    const auto position = target.position;
    // The right side is one operand: with @a at 4, @a *= 2 + 3 is 4 * 5 = 20.
    ast::Arithmetic chain{.operators = {*op}};
    chain.operands.push_back(std::move(target));
    chain.operands.push_back(readValue(reader));
    return {std::move(chain), position};
}

ast::VariableAssignment readVariableAssignment(Reader& reader) {
    const auto position = reader.position();
    const auto name = readVariableName(reader);
    return {name, readAssignedValue(reader, {ast::Variable{name}, position})};
}

} // namespace talvoren::tsql::grammar
