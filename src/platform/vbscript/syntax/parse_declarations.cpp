/*
 * Parses constants, variables, procedures and classes, and enters their names in scopes instead of
 * producing statements. procedure_ points to the procedure being parsed, or to the main program at
 * script level, and so decides which scope receives a name and which declarations are allowed. A
 * procedure is parsed in the order parameters, result, body, all sharing its scope. Class members
 * go through the same procedure parser, followed by checks against the earlier members of the
 * class.
 */
#include "platform/base/scope.hpp"
#include "platform/vbscript/syntax/parser.hpp"

namespace talvoren::vbscript {
namespace {

using namespace ast;
using Kind = Procedure::Kind;

bool isProperty(Kind kind) {
    return kind != Kind::sub && kind != Kind::function;
}

bool takesValue(Kind kind) {
    return kind == Kind::propertyLet || kind == Kind::propertySet;
}

// Let and Set take the assigned value as an extra parameter, which is not an index: a Get with one
// parameter matches a Let with two. Their parameter list must not be empty, or the subtraction
// would wrap around.
std::size_t indexCount(const Procedure& accessor) {
    return accessor.byValue.size() - (takesValue(accessor.kind) ? 1 : 0);
}

/// What is wrong with the procedure that a class was given last.
std::optional<Fault> faultOfLastProcedure(const Class& owner) {
    const auto& added = owner.procedures.back();
    // Has to come before the loop, because indexCount relies on it. Earlier procedures passed the
    // same check when they were added.
    if (takesValue(added.kind) && added.byValue.empty()) return Fault::accessorWithoutValue;
    if (takesValue(added.kind) && added.isDefault) return Fault::syntax;
    if (!added.byValue.empty() && (sameText(added.name, "Class_Initialize") || sameText(added.name, "Class_Terminate")))
        return Fault::lifecycleArguments;
    for (const auto& earlier : owner.procedures) {
        if (&earlier == &added) break;
        if (earlier.isDefault && added.isDefault) return Fault::multipleDefaults;
        if (!sameText(earlier.name, added.name)) continue;
        // One name may be shared only by property accessors of different kinds, such as a Get and
        // a Let.
        if (earlier.kind == added.kind || !isProperty(earlier.kind) || !isProperty(added.kind))
            return Fault::nameRedefined;
        if (indexCount(earlier) != indexCount(added)) return Fault::inconsistentProperty;
    }
    return std::nullopt;
}

} // namespace

/// Declarations hold for their whole scope, wherever they stand, so they leave no statement behind.
bool Parser::declaration() {
    const bool isGlobal = procedure_ == &program_.main;
    // The access word is taken only at script level. If this function returns false, no token has
    // been consumed, so the caller can try the line as something else.
    const bool hasAccess = isGlobal && (accept("Public") || accept("Private"));
    if (accept("Const")) {
        constants();
    } else if (atProcedure()) {
        if (!isGlobal) fail(Fault::syntax);
        if (peek().is("Property")) fail(Fault::outsideClass);
        const auto position = peek(1).position;
        procedure(program_.procedures.emplace_back());
        auto& scope = program_.main.scope;
        auto& entry = scope.entries[scope.slotOf(program_.procedures.back().name)];
        // A second procedure of the same name passes, but a variable, constant or class of that
        // name does not. The entry may already exist because the name was used earlier, so only
        // isDeclared() tells whether it is taken.
        if (entry.isDeclared() && entry.kind != NameKind::procedure) throw ScriptError{Fault::nameRedefined, position};
        entry.kind = NameKind::procedure;
    } else if (hasAccess || accept("Dim")) {
        variables(procedure_->scope, true);
    } else if (isGlobal && accept("Class")) {
        classDeclaration();
    } else {
        return false;
    }
    return true;
}

bool Parser::atProcedure() const {
    // Property is no reserved word, so the word behind it has to be checked as well; `Property =
    // 1` can then still be an assignment.
    return peek().is("Sub") || peek().is("Function") ||
           (peek().is("Property") && (peek(1).is("Get") || peek(1).is("Let") || peek(1).is("Set")));
}

NameEntry& Parser::declare(Scope& scope, NameKind kind) {
    // Noted before identifier() consumes the name, so that the error points at the name itself.
    const auto position = peek().position;
    auto& entry = scope.entries[scope.slotOf(identifier())];
    if (entry.isDeclared()) throw ScriptError{Fault::nameRedefined, position};
    entry.kind = kind;
    return entry;
}

void Parser::variables(Scope& scope, bool isPublic) {
    do {
        auto& entry = declare(scope, NameKind::variable);
        entry.isPublic = isPublic;
        // `Dim a()` stores an empty list of bounds, while `Dim a` leaves the bounds untouched.
        if (accept("(")) entry.bounds = fixedBounds();
    } while (accept(","));
}

// Expects the opening parenthesis to be consumed already. Bounds must be integer literals: `(2,
// 3)` gives 2 and 3, while `(-1)` fails because the sign is a token of its own.
std::vector<std::int32_t> Parser::fixedBounds() {
    std::vector<std::int32_t> bounds;
    if (accept(")")) return bounds;
    do {
        if (const auto* small = std::get_if<std::int16_t>(&peek().literal))
            bounds.push_back(*small);
        else if (const auto* large = std::get_if<std::int32_t>(&peek().literal))
            bounds.push_back(*large);
        else
            fail(Fault::expectedInteger);
        take();
    } while (accept(","));
    expect(")", Fault::expectedClosing);
    return bounds;
}

void Parser::constants() {
    do {
        auto& entry = declare(procedure_->scope, NameKind::constant);
        expect("=", Fault::expectedEquals);
        entry.literal = keep(constantValue());
        // Rejects calculations: in `Const a = 1 + 2` the plus is neither an end nor a comma.
        if (!atStatementEnd() && !peek().is(",")) fail(Fault::expectedLiteral);
    } while (accept(","));
}

Literal Parser::constantValue() {
    checkDepth();
    if (accept("(")) {
        auto value = constantValue();
        expect(")", Fault::expectedLiteral);
        return value;
    }
    // At most one sign, directly before the literal: `(-1)` is accepted, `-(1)` and `--1` are not.
    const bool isNegative = !accept("+") && accept("-");
    auto value = literal();
    if (!value) fail(Fault::expectedLiteral);
    if (!isNegative) return std::move(*value);
    if (const auto* number = std::get_if<double>(&*value)) return -*number;
    if (const auto* number = std::get_if<std::int16_t>(&*value)) return static_cast<std::int16_t>(-*number);
    if (const auto* number = std::get_if<std::int32_t>(&*value))
        return static_cast<std::int32_t>(-std::int64_t{*number});
    fail(Fault::expectedLiteral);
}

Kind Parser::procedureKind() {
    if (accept("Sub")) return Kind::sub;
    if (accept("Function")) return Kind::function;
    expect("Property", Fault::syntax);
    if (accept("Get")) return Kind::propertyGet;
    if (accept("Let")) return Kind::propertyLet;
    expect("Set", Fault::expectedAccessor);
    return Kind::propertySet;
}

void Parser::procedure(Procedure& parsed) {
    // While parameters and body are read, procedure_ has to be this procedure, so that names go to
    // its scope and nested procedures are refused. The loop counts start at 0, since loops around
    // the declaration are not open inside it.
    const ScopedValue inside{procedure_, &parsed};
    const ScopedValue dos{openDos_, 0};
    const ScopedValue fors{openFors_, 0};
    const auto word = peek().text;
    parsed.kind = procedureKind();
    const auto position = peek().position;
    parsed.name = identifier();
    if (accept("(")) parameters(parsed);
    if (parsed.kind == Kind::function || parsed.kind == Kind::propertyGet) {
        // The name of a function or Get is also the variable for its result, so no parameter may
        // have it. This comes after the parameters to detect such a clash, and before the body so
        // that the body finds the slot.
        if (parsed.scope.find(parsed.name)) throw ScriptError{Fault::nameRedefined, position};
        parsed.resultSlot = parsed.scope.slotOf(parsed.name);
        // find() found nothing, so the entry slotOf() has just added is the last one.
        parsed.scope.entries.back().kind = NameKind::variable;
    }
    parsed.body = block();
    if (isProperty(parsed.kind))
        expectEnd(word, Fault::expectedProperty);
    else
        expectEnd(word, parsed.kind == Kind::sub ? Fault::expectedSub : Fault::expectedFunction);
}

void Parser::parameters(Procedure& parsed) {
    if (accept(")")) return;
    do {
        // Without either word a parameter is by reference. The list gets one entry per parameter,
        // so its size also serves as their number.
        parsed.byValue.push_back(!accept("ByRef") && accept("ByVal"));
        declare(parsed.scope, NameKind::variable);
        if (accept("(")) expect(")", Fault::expectedClosing);
    } while (accept(","));
    expect(")", Fault::expectedClosing);
}

void Parser::classDeclaration() {
    auto& parsed = program_.classes.emplace_back();
    parsed.name = declare(program_.main.scope, NameKind::className).name;
    // Stops at the end of the source too, so that a class left open reaches expectEnd instead of
    // looping on.
    for (endStatement(); !peek().is("End") && peek().kind != Token::Kind::end; endStatement()) classMember(parsed);
    expectEnd("Class", Fault::expectedClass);
}

void Parser::classMember(Class& owner) {
    const auto position = peek().position;
    const bool isPublic = !accept("Private");
    const bool hasAccess = !isPublic || accept("Public");
    // Default is an ordinary name unless more follows: `Public Default` and `Public Default, b`
    // declare a variable, `Public Default Function f` marks the function.
    const bool isDefault = hasAccess && isPublic && !atStatementEnd(1) && !peek(1).is(",") && accept("Default");
    if (!isDefault && !atProcedure()) {
        if (!hasAccess) expect("Dim", Fault::syntax);
        return variables(owner.scope, isPublic);
    }
    auto& parsed = owner.procedures.emplace_back(Procedure{.isPublic = isPublic, .isDefault = isDefault});
    procedure(parsed);
    if (const auto fault = faultOfLastProcedure(owner)) throw ScriptError{*fault, position};
    auto& entry = owner.scope.entries[owner.scope.slotOf(parsed.name)];
    if (entry.kind == NameKind::variable) throw ScriptError{Fault::nameRedefined, position};
    // The accessors of a property share one entry, which is public if any of them is: a Public Get
    // with a Private Let stays public. isDeclared() must be asked before the kind is set below.
    entry.isPublic = isPublic || (entry.isDeclared() && entry.isPublic);
    entry.kind = NameKind::procedure;
}

} // namespace talvoren::vbscript
