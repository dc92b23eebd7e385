/*
 * Turns a script or a single expression into an ast::Program. Each static entry point builds a
 * Parser for one call, whose constructor tokenizes the whole source before any grammar method
 * runs. The methods then call each other as the source nests, advance the shared next_ and put
 * what they build into program_. The current procedure and the counts of open loops give them the
 * context that the next token alone does not show.
 */
#pragma once

#include "platform/vbscript/syntax/lexer.hpp"
#include "platform/vbscript/syntax/stack_limit.hpp"

namespace talvoren::vbscript {

/// Recursive descent over one piece of source. The first mistake raises a ScriptError with its position.
class Parser {
public:
    static ast::Program parseProgram(std::string_view source);
    static ast::Program parseExpression(std::string_view source);

private:
    using NameKind = ast::NameEntry::Kind;

    explicit Parser(std::string_view source) : tokens_{tokenize(source)} {}

    // Tokens
    const Token& peek(std::size_t ahead = 0) const;
    const Token& take();
    bool accept(std::string_view word);
    void expect(std::string_view word, Fault otherwise);
    void expectEnd(std::string_view word, Fault otherwise);
    std::string_view identifier();
    bool atLineEnd() const;
    bool atStatementEnd(std::size_t ahead = 0) const;
    void endStatement();
    void skipSeparators();
    void checkDepth() const;
    [[noreturn]] void fail(Fault fault) const;

    // Declarations
    bool declaration();
    bool atProcedure() const;
    ast::NameEntry& declare(ast::Scope& scope, NameKind kind);
    void variables(ast::Scope& scope, bool isPublic);
    std::vector<std::int32_t> fixedBounds();
    void constants();
    ast::Literal constantValue();
    ast::Procedure::Kind procedureKind();
    void procedure(ast::Procedure& parsed);
    void parameters(ast::Procedure& parsed);
    void classDeclaration();
    void classMember(ast::Class& owner);

    // Statements
    ast::Block block();
    ast::Block restOfLine();
    ast::Block loopBody(int& depth);
    void statement(ast::Block& into);
    void append(ast::Block& into, Position position, decltype(ast::Statement::node) node);
    decltype(ast::Statement::node) simpleOrCompound();
    decltype(ast::Statement::node) assignmentOrCall();
    ast::Assignment assignment(ast::ExpressionPtr target, bool isSet);
    ast::Condition condition();
    ast::If ifStatement();
    ast::If::Branch branchHead();
    ast::Select selectStatement();
    ast::For forStatement();
    ast::ForEach forEachStatement();
    ast::Loop doStatement();
    // True when Until or While was found. doStatement() may call it twice, before and after the
    // body, and each call sets loop.until afresh.
    bool loopCondition(ast::Loop& loop);
    ast::Loop whileStatement();
    ast::With withStatement();
    ast::Exit exitStatement();
    ast::OnError onErrorStatement();
    void reDimStatement(ast::Block& into, Position position);

    // Expressions
    ast::ExpressionPtr expression(int lowestPrecedence = 0);
    ast::ExpressionPtr operand();
    std::optional<ast::Literal> literal();
    ast::Expression primary();
    ast::Expression chain(bool startsStatement);
    ast::Member member(ast::ExpressionPtr object);
    ast::Expression withArguments(ast::Expression callee, ast::Arguments arguments);
    bool parenthesesStartArguments() const;
    ast::Arguments argumentList();
    ast::Arguments expressionList();
    ast::ExpressionPtr keep(ast::Expression expression);
    std::size_t keep(ast::Literal literal);
    // The result indexes the entries of procedure_'s scope, as reDimStatement() relies on.
    std::size_t nameSlot();

    std::vector<Token> tokens_;
    // Index of the next unread token. It may run past the end, where peek() keeps giving the last
    // token.
    std::size_t next_ = 0;
    // Measured for the constructing thread, so a parse must finish on the thread that began it.
    StackLimit stack_;
    ast::Program program_;
    // Points into this object's own program_, so a copied or moved Parser would still refer to the
    // old one's main.
    ast::Procedure* procedure_ = &program_.main;
    // How many Do loops enclose the current token. A While counts neither here nor in openFors_,
    // which For and For Each share.
    int openDos_ = 0;
    int openFors_ = 0;
};

} // namespace talvoren::vbscript
