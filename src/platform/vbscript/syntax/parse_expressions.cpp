/*
 * Parses expressions into nodes owned by the program, which refer to each other by pointer.
 * expression() joins operands by the precedence of the operators between them, operand() handles
 * prefixes and literals, and chain() follows a name through its dots and parentheses. When a chain
 * starts a statement, parentheses are ambiguous, so the parser looks ahead before it decides
 * whether they belong to the callee or to the first argument.
 */
#include "platform/vbscript/syntax/parser.hpp"

#include <algorithm>

namespace talvoren::vbscript {
namespace {

using namespace ast;

// Ordered from loosest to tightest. expression() compares the values and adds 1 to them, so the
// order is what defines the grammar.
enum Precedence {
    imp,
    eqv,
    exclusiveOr,
    inclusiveOr,
    conjunction,
    negation,
    comparison,
    joining,
    sum,
    remainder,
    wholeQuotient,
    product,
    exponent
};

struct Infix {
    std::string_view text;
    Operator op;
    Precedence precedence;
};

constexpr Infix infixes[] = {
    {"^", Operator::power, exponent},
    {"*", Operator::multiply, product},
    {"/", Operator::divide, product},
    {"\\", Operator::divideWhole, wholeQuotient},
    {"Mod", Operator::modulo, remainder},
    {"+", Operator::add, sum},
    {"-", Operator::subtract, sum},
    {"&", Operator::concatenate, joining},
    {"=", Operator::equal, comparison},
    {"<>", Operator::notEqual, comparison},
    {"><", Operator::notEqual, comparison},
    {"<", Operator::less, comparison},
    {"<=", Operator::lessOrEqual, comparison},
    {"=<", Operator::lessOrEqual, comparison},
    {">", Operator::greater, comparison},
    {">=", Operator::greaterOrEqual, comparison},
    {"=>", Operator::greaterOrEqual, comparison},
    {"Is", Operator::is, comparison},
    {"And", Operator::logicalAnd, conjunction},
    {"Or", Operator::logicalOr, inclusiveOr},
    {"Xor", Operator::logicalXor, exclusiveOr},
    {"Eqv", Operator::logicalEqv, eqv},
    {"Imp", Operator::logicalImp, imp},
};

// The pointer leads into the table and not to the token, so it stays valid after take().
const Infix* infixOf(const Token& token) {
    const auto found = std::ranges::find_if(infixes, [&](const Infix& infix) { return token.is(infix.text); });
    return found == std::end(infixes) ? nullptr : found;
}

template <typename Callee>
bool isBare(const Expression& expression) {
    const auto* callee = std::get_if<Callee>(&expression);
    return callee && !callee->parenthesized;
}

/// In `(f)(x)` the first parentheses only enclose the callee.
void unwrapCallee(Expression& callee) {
    const auto* group = std::get_if<Group>(&callee);
    // A copy of the inner node is built before the assignment, which destroys the group it is
    // reached through. `(f(1))(2)` is left alone, as its inner name already has arguments.
    if (group && (isBare<Name>(*group->inner) || isBare<Member>(*group->inner))) callee = Expression{*group->inner};
}

// Moves the arguments only on success, so that after a false result the caller can still pass them
// on.
template <typename Callee>
bool attach(Expression& expression, Arguments& arguments) {
    auto* callee = std::get_if<Callee>(&expression);
    if (!callee || callee->parenthesized) return false;
    // Set even for empty parentheses, which tells `f()` from `f`.
    callee->parenthesized = true;
    callee->arguments = std::move(arguments);
    return true;
}

} // namespace

ExpressionPtr Parser::expression(int lowestPrecedence) {
    auto left = operand();
    for (auto infix = infixOf(peek()); infix && infix->precedence >= lowestPrecedence; infix = infixOf(peek())) {
        take();
        // The right side takes only tighter operators, which groups equal ones from the left: in
        // `8 - 3 - 2` it reads just the 3, and the loop then subtracts 2 from 8 - 3.
        left = keep(Binary{infix->op, left, expression(infix->precedence + 1)});
    }
    return left;
}

ExpressionPtr Parser::operand() {
    checkDepth();
    // Reads on through comparisons but stops before And: `Not a = b And c` is `(Not (a = b)) And
    // c`.
    if (accept("Not")) return keep(Not{expression(negation)});
    if (accept("-")) return keep(Negation{operand()});
    if (accept("+")) return keep(Group{operand()});
    if (auto value = literal()) return keep(Constant{keep(std::move(*value))});
    return keep(chain(false));
}

std::optional<Literal> Parser::literal() {
    if (peek().kind == Token::Kind::literal) return take().literal;
    if (accept("True")) return true;
    if (accept("False")) return false;
    if (accept("Empty")) return Blank::empty;
    if (accept("Null")) return Blank::null;
    if (accept("Nothing")) return Blank::nothing;
    return std::nullopt;
}

Expression Parser::primary() {
    if (peek().kind == Token::Kind::identifier) return Name{nameSlot()};
    // A null object marks a member without a written object, as within a With.
    if (accept(".")) return member(nullptr);
    if (accept("Me")) return Me{};
    if (accept("New")) return New{nameSlot()};
    expect("(", Fault::expectedExpression);
    const auto inner = expression();
    expect(")", Fault::expectedClosing);
    return Group{inner};
}

Expression Parser::chain(bool startsStatement) {
    auto result = primary();
    while (true) {
        // A dot behind a blank ends the chain, so in `Show .Name` it begins an argument.
        if (peek().is(".") && !peek().followsBlank) {
            take();
            result = member(keep(std::move(result)));
        } else if (peek().is("(") && !(startsStatement && parenthesesStartArguments())) {
            take();
            auto arguments = peek().is(")") ? Arguments{} : argumentList();
            expect(")", Fault::expectedClosing);
            result = withArguments(std::move(result), std::move(arguments));
        } else {
            return result;
        }
    }
}

Member Parser::member(ExpressionPtr object) {
    // Each access gets an entry of its own, even when the same name occurs again.
    program_.sites.emplace_back(identifier());
    return {object, program_.sites.size() - 1};
}

Expression Parser::withArguments(Expression callee, Arguments arguments) {
    unwrapCallee(callee);
    // The first parentheses become the arguments of the name or member, further ones an Index:
    // `a(1)(2)` indexes the result of `a(1)`.
    if (attach<Name>(callee, arguments) || attach<Member>(callee, arguments)) return callee;
    return Index{keep(std::move(callee)), std::move(arguments)};
}

/// In `Show (a) * 2, b` the parentheses belong to the first argument; in `list(a).Show` and `list(a) = b` they do not.
bool Parser::parenthesesStartArguments() const {
    if (peek(1).is(")")) return false;
    std::size_t ahead = 1;
    bool holdsSeveral = false;
    for (int depth = 1; depth > 0; ++ahead) {
        // The parentheses are never closed; as an argument they go to expression(), which reports
        // that.
        if (atStatementEnd(ahead)) return true;
        depth += peek(ahead).is("(") - peek(ahead).is(")");
        // Only commas at the outer level count: `Show (f(a, b))` still has a single argument.
        holdsSeveral |= depth == 1 && peek(ahead).is(",");
    }
    // `Show (a, b)` as a whole statement is an error, while `grid(1, 2) = 3` is an assignment to
    // an element.
    if (holdsSeveral && atStatementEnd(ahead)) fail(Fault::parenthesesOnSub);
    const auto& behind = peek(ahead);
    return !holdsSeveral && !behind.is("=") && !behind.is("(") && !(behind.is(".") && !behind.followsBlank);
}

Arguments Parser::argumentList() {
    Arguments arguments;
    // An omitted argument, as the first in `Show , 2`, is kept as a null pointer so that later
    // ones keep their places.
    do arguments.push_back(peek().is(",") ? nullptr : expression());
    while (accept(","));
    return arguments;
}

Arguments Parser::expressionList() {
    Arguments expressions;
    do expressions.push_back(expression());
    while (accept(","));
    return expressions;
}

// Other nodes hold the returned address, so the container must not move its elements as it grows.
ExpressionPtr Parser::keep(Expression expression) {
    return &program_.expressions.emplace_back(std::move(expression));
}

// Returns an index, which stays valid however the list grows.
std::size_t Parser::keep(Literal literal) {
    program_.literals.push_back(std::move(literal));
    return program_.literals.size() - 1;
}

// Makes sure the name has a slot in the current scope but does not declare it, so a declaration
// may still follow its use.
std::size_t Parser::nameSlot() {
    return procedure_->scope.slotOf(identifier());
}

} // namespace talvoren::vbscript
