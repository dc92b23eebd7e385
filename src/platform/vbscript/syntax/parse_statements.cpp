/*
 * Parses VBScript statements into syntax tree nodes by recursive descent. block() reads statements
 * up to a word that can close a block and leaves it unread, so the method that opened the block
 * checks that it is the right one. statement() sends most statements to simpleOrCompound(), which
 * chooses a method by the leading keyword, and compound statements come back to block(). Finished
 * nodes go into program_.statements, and blocks refer to them there.
 */
#include "platform/base/scope.hpp"
#include "platform/vbscript/syntax/parser.hpp"

#include <algorithm>

namespace talvoren::vbscript {
namespace {

using namespace ast;
using StatementNode = decltype(Statement::node);

bool closesBlock(const Token& token) {
    constexpr std::string_view closers[] = {"End", "Else", "ElseIf", "Case", "Next", "Loop", "Wend"};
    return token.kind == Token::Kind::end || std::ranges::any_of(closers, [&](auto word) { return token.is(word); });
}

bool isReference(const Expression& expression) {
    return std::holds_alternative<Name>(expression) || std::holds_alternative<Member>(expression) ||
           std::holds_alternative<Index>(expression);
}

std::string_view exitWordOf(Procedure::Kind kind) {
    if (kind == Procedure::Kind::sub) return "Sub";
    return kind == Procedure::Kind::function ? "Function" : "Property";
}

} // namespace

Block Parser::block() {
    Block statements;
    for (skipSeparators(); !closesBlock(peek()); endStatement()) statement(statements);
    return statements;
}

/// A branch of an If that stands on one line.
Block Parser::restOfLine() {
    Block statements;
    // A colon may have nothing after it: in `If a Then b : Else c` the second round finds Else,
    // adds no statement and leaves the word to ifStatement().
    do {
        if (!atStatementEnd()) statement(statements);
    } while (accept(":"));
    return statements;
}

// Raising depth while the body is read lets exitStatement() accept the matching Exit. The loop's
// header must already be read, since endStatement() demands its end.
Block Parser::loopBody(int& depth) {
    const ScopedValue inside{depth, depth + 1};
    endStatement();
    return block();
}

void Parser::statement(Block& into) {
    // Nested blocks recurse through here, so deep nesting raises a script error before the stack
    // runs out.
    checkDepth();
    const auto position = peek().position;
    // Stop breaks into a debugger, and none is ever attached.
    if (accept("Stop")) return;
    if (accept("ReDim"))
        reDimStatement(into, position);
    else if (!declaration())
        append(into, position, simpleOrCompound());
}

// Blocks keep addresses of stored statements, so the container must not move its elements when it
// grows. The node is complete on entry, so in `If a Then b` the statement b is stored before the
// If around it.
void Parser::append(Block& into, Position position, StatementNode node) {
    program_.statements.push_back({position, std::move(node)});
    into.push_back(&program_.statements.back());
}

StatementNode Parser::simpleOrCompound() {
    if (accept("If")) return ifStatement();
    if (accept("Select")) return selectStatement();
    if (accept("For")) return accept("Each") ? StatementNode{forEachStatement()} : forStatement();
    if (accept("Do")) return doStatement();
    if (accept("While")) return whileStatement();
    if (accept("With")) return withStatement();
    if (accept("Exit")) return exitStatement();
    if (accept("On")) return onErrorStatement();
    if (accept("Set")) return assignment(keep(chain(false)), true);
    if (accept("Call")) return Call{keep(chain(false))};
    // The lookahead comes first because accept() consumes. In `Erase = 1` no identifier follows,
    // and the word goes on to assignmentOrCall().
    if (peek(1).kind == Token::Kind::identifier && accept("Erase")) return Erase{nameSlot()};
    return assignmentOrCall();
}

StatementNode Parser::assignmentOrCall() {
    if (peek().kind != Token::Kind::identifier && !peek().is(".") && !peek().is("Me") && !peek().is("("))
        fail(Fault::expectedStatement);
    auto target = chain(true);
    if (peek().is("=")) return assignment(keep(std::move(target)), false);
    if (!isReference(target)) fail(Fault::expectedStatement);
    if (!atStatementEnd()) target = withArguments(std::move(target), argumentList());
    return Call{keep(std::move(target))};
}

Assignment Parser::assignment(ExpressionPtr target, bool isSet) {
    if (!isReference(*target)) fail(std::holds_alternative<Me>(*target) ? Fault::invalidMe : Fault::expectedIdentifier);
    expect("=", Fault::expectedEquals);
    return {target, expression(), isSet};
}

Condition Parser::condition() {
    // Braces evaluate from left to right, so the position is taken from the condition's first
    // token before expression() advances.
    return {peek().position, expression()};
}

If::Branch Parser::branchHead() {
    If::Branch branch{condition()};
    expect("Then", Fault::expectedThen);
    return branch;
}

If Parser::ifStatement() {
    If result{{branchHead()}};
    // Anything but a line end after Then makes this the one-line form, where End If is optional.
    // An End followed by another word is left for the enclosing block.
    if (!atLineEnd()) {
        result.branches.back().body = restOfLine();
        if (accept("Else")) result.otherwise = restOfLine();
        if (peek().is("End") && peek(1).is("If")) expectEnd("If", Fault::expectedIf);
        return result;
    }
    result.branches.back().body = block();
    while (accept("ElseIf")) {
        result.branches.push_back(branchHead());
        result.branches.back().body = block();
    }
    if (accept("Else")) result.otherwise = block();
    expectEnd("If", Fault::expectedIf);
    return result;
}

Select Parser::selectStatement() {
    expect("Case", Fault::expectedCase);
    Select result{expression()};
    endStatement();
    while (accept("Case")) {
        // Case Else must come last: after the break, a further Case fails in expectEnd().
        if (accept("Else")) {
            result.otherwise = block();
            break;
        }
        result.cases.push_back({peek().position, expressionList(), block()});
    }
    expectEnd("Select", Fault::expectedSelect);
    return result;
}

For Parser::forStatement() {
    For result{nameSlot()};
    expect("=", Fault::expectedEquals);
    result.first = expression();
    expect("To", Fault::expectedTo);
    result.last = expression();
    // A missing Step becomes a 16-bit 1, so the node has a step expression either way.
    result.step = accept("Step") ? expression() : keep(Constant{keep(Literal{std::int16_t{1}})});
    result.body = loopBody(openFors_);
    expect("Next", Fault::expectedNext);
    return result;
}

ForEach Parser::forEachStatement() {
    ForEach result{nameSlot()};
    expect("In", Fault::expectedIn);
    result.collection = expression();
    result.body = loopBody(openFors_);
    expect("Next", Fault::expectedNext);
    return result;
}

Loop Parser::doStatement() {
    Loop loop;
    loop.testsFirst = loopCondition(loop);
    loop.body = loopBody(openDos_);
    expect("Loop", Fault::expectedLoop);
    // A condition after Loop is read only if none stood after Do. With `Do While a` and then `Loop
    // Until b`, Until stays unread and endStatement() fails on it.
    if (!loop.testsFirst) loopCondition(loop);
    return loop;
}

bool Parser::loopCondition(Loop& loop) {
    loop.until = accept("Until");
    if (!loop.until && !accept("While")) return false;
    loop.condition = condition();
    return true;
}

Loop Parser::whileStatement() {
    Loop loop{.condition = condition(), .isDo = false};
    // No loop counter is raised here, so Exit Do inside a While needs an enclosing Do and leaves
    // that one.
    endStatement();
    loop.body = block();
    expect("Wend", Fault::expectedWend);
    return loop;
}

With Parser::withStatement() {
    With result{expression()};
    endStatement();
    result.body = block();
    expectEnd("With", Fault::expectedWith);
    return result;
}

Exit Parser::exitStatement() {
    // The counter is tested before accept(), so outside such a loop the word stays unread and the
    // fault points at it.
    if (openDos_ > 0 && accept("Do")) return {Flow::exitDo};
    if (openFors_ > 0 && accept("For")) return {Flow::exitFor};
    if (procedure_ == &program_.main) fail(Fault::invalidExit);
    expect(exitWordOf(procedure_->kind), Fault::invalidExit);
    return {Flow::exitProcedure};
}

OnError Parser::onErrorStatement() {
    expect("Error", Fault::syntax);
    if (accept("Resume")) {
        expect("Next", Fault::syntax);
        return {true};
    }
    expect("GoTo", Fault::syntax);
    if (peek().text != "0") fail(Fault::syntax);
    take();
    return {false};
}

void Parser::reDimStatement(Block& into, Position position) {
    const bool preserve = accept("Preserve");
    // `ReDim Preserve a(5), b(2)` becomes two statements with the same position, both preserving.
    do {
        const auto slot = nameSlot();
        auto& kind = procedure_->scope.entries[slot].kind;
        // The kind is only ever raised here: a name whose kind ranks higher keeps it, so the order
        // of NameKind's enumerators matters.
        kind = std::max(kind, NameKind::redimmed);
        expect("(", Fault::expectedOpening);
        append(into, position, ReDim{slot, expressionList(), preserve});
        expect(")", Fault::expectedClosing);
    } while (accept(","));
}

} // namespace talvoren::vbscript
