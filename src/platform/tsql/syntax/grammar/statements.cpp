/*
 * Reads statements by looking up their first word in a table of rules, each of which starts behind
 * that word. readStatements loops over readStatement, and blocks, TRY, IF and WHILE call back into
 * these two for their bodies. Whatever no table row matches is refused, taken as a procedure call
 * at the very start of the batch, or read as a query. Loop and CATCH state lives in the reader for
 * the length of a scope, so jumps and a bare THROW are checked where they stand.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

using ast::TransactionAction;

ast::Statement readStatement(Reader& reader);

ast::VariableDefinition readVariableDefinition(Reader& reader) {
    ast::VariableDefinition variable{.position = reader.position()};
    variable.name = readVariableName(reader);
    reader.accept("AS");
    variable.type = readTypeName(reader);
    if (reader.accept("=")) variable.initialValue = boxed(readValue(reader));
    return variable;
}

StatementNode readDeclare(Reader& reader) {
    if (startsCursor(reader)) return readDeclareCursor(reader);
    // The name is still ahead, so in "@t TABLE" the word is one token on, and in "@t AS TABLE"
    // two. A table variable is read alone, without a list.
    if (!reader.peek(reader.peek(1).is("AS") ? 2 : 1).is("TABLE"))
        return ast::Declare{reader.list(readVariableDefinition)};
    auto name = readVariableName(reader);
    reader.accept("AS");
    return readTableVariable(reader, std::move(name));
}

// The action is a template argument so that each instance has the signature the rule table needs.
template <TransactionAction action>
StatementNode readTransaction(Reader& reader) {
    ast::Transaction transaction{action};
    if (reader.acceptAny({"TRAN", "TRANSACTION"})) {
        if (reader.peek().kind == TokenKind::variable)
            failUnsupported(reader.position(), "A transaction's name in a variable");
        if (reader.peek().isName()) transaction.name = readName(reader);
    } else {
        reader.accept("WORK");
    }
    // Only SAVE needs a name; "SAVE WORK" fails here too, since no name is read behind WORK.
    if (action == TransactionAction::save && transaction.name.empty()) reader.fail();
    return transaction;
}

StatementNode readTryCatch(Reader& reader) {
    ast::TryCatch block{readStatements(reader)};
    if (block.tried.empty()) reader.fail();
    // readStatements stops in front of END without taking it. Nothing may stand between END TRY
    // and BEGIN CATCH, not even a semicolon.
    for (const auto* word : {"END", "TRY", "BEGIN", "CATCH"}) reader.expect(word);
    // Entered only after the TRY part is read, so a bare THROW there is accepted only if an outer
    // CATCH surrounds the whole. The CATCH part may be empty.
    const auto inCatch = reader.enterCatch();
    block.caught = readStatements(reader);
    reader.expect("END");
    reader.expect("CATCH");
    return block;
}

StatementNode readBegin(Reader& reader) {
    // The word is only looked at, because readTransaction takes it itself.
    if (reader.atAny({"TRAN", "TRANSACTION"})) return readTransaction<TransactionAction::begin>(reader);
    if (reader.accept("TRY")) return readTryCatch(reader);
    reader.refuse({"DISTRIBUTED"}, "BEGIN ");
    if (reader.at("CATCH")) reader.fail();
    ast::Block block{readStatements(reader)};
    // Semicolons add no statement, so a block of nothing else is refused as empty.
    if (block.statements.empty()) reader.fail();
    reader.expect("END");
    return block;
}

StatementNode readIf(Reader& reader) {
    ast::If choice;
    do {
        // Braces evaluate from left to right, so the condition is read before its statement. The
        // parentheses of an ordinary call would not promise that order.
        choice.branches.push_back({readCondition(reader), boxed(readStatement(reader))});
    } while (reader.acceptAll({"ELSE", "IF"}));
    if (reader.accept("ELSE")) choice.otherwise = boxed(readStatement(reader));
    return choice;
}

StatementNode readWhile(Reader& reader) {
    // The former value returns when the scope ends, so after an inner loop the rest of the outer
    // body still counts as inside one.
    const auto loop = reader.enterLoop();
    return ast::While{readCondition(reader), boxed(readStatement(reader))};
}

void checkLoopJump(const Reader& reader) {
    // Must run before the word is taken, since the position and the message come from the token
    // ahead.
    if (reader.inLoop() || !reader.atAny({"BREAK", "CONTINUE"})) return;
    failAt(reader.position(), reader.at("BREAK") ? errors::breakOutsideLoop : errors::continueOutsideLoop,
           "Cannot use a " + upperAscii(reader.peek().text) + " statement outside the scope of a WHILE statement");
}

template <typename Node>
StatementNode readNothingMore(Reader&) {
    return Node{};
}

StatementNode readReturn(Reader& reader) {
    return ast::Return{startsValue(reader) ? boxed(readValue(reader)) : nullptr};
}

StatementNode readPrint(Reader& reader) {
    return ast::Print{readValue(reader)};
}

StatementNode readThrow(Reader& reader) {
    // THROW has either no operands or all three.
    if (!startsValue(reader)) {
        if (!reader.inCatch())
            failAt(reader.position(), errors::rethrowOutsideCatch,
                   "To rethrow an error, a THROW statement must be used inside a CATCH block");
        return ast::Throw{};
    }
    const auto readNext = [&] {
        reader.expect(",");
        return boxed(readValue(reader));
    };
    auto number = boxed(readValue(reader));
    auto message = readNext();
    return ast::Throw{std::move(number), std::move(message), readNext()};
}

StatementNode readRaiseError(Reader& reader) {
    const auto readNext = [&] {
        reader.expect(",");
        return readValue(reader);
    };
    reader.expect("(");
    // The braces fix the reading order. Three values are required, the last two each behind a
    // comma; further ones become arguments.
    ast::RaiseError raise{readValue(reader), readNext(), readNext()};
    while (reader.at(",")) raise.arguments.push_back(readNext());
    reader.expect(")");
    if (!reader.accept("WITH")) return raise;
    do {
        // These options are checked but leave no trace in the tree.
        if (!reader.acceptAny({"NOWAIT", "LOG", "SETERROR"})) reader.fail();
    } while (reader.accept(","));
    return raise;
}

bool startsArgument(const Reader& reader) {
    const auto kind = reader.peek().kind;
    // Other keywords and symbols end the call, so in "EXEC p SELECT 1" the SELECT begins the next
    // statement.
    if (kind == TokenKind::keyword || kind == TokenKind::symbol) return reader.atAny({"NULL", "DEFAULT", "-", "+"});
    return kind != TokenKind::end;
}

ast::Expression readArgumentValue(Reader& reader) {
    const auto position = reader.position();
    if (!startsArgument(reader)) reader.fail();
    if (reader.accept("DEFAULT")) return {ast::Default{}, position};
    // A bare name is passed as text: "EXEC p abc" passes 'abc'.
    if (reader.peek().isName()) return {ast::Literal{LiteralKind::text, readName(reader)}, position};
    if (!reader.atAny({"-", "+"})) return readPrimary(reader);
    const bool negative = reader.take().is("-");
    // Tested here because takeLiteral would accept a text behind the sign as well.
    if (reader.peek().isText()) reader.fail();
    ast::Expression number{reader.takeLiteral(), position};
    // A plus leaves no trace; a minus that is a token of its own wraps the literal in a negation.
    if (!negative) return number;
    return {ast::Unary{ast::UnaryOperator::negate, boxed(std::move(number))}, position};
}

std::string readAssignedVariable(Reader& reader) {
    // Both tokens are checked before either is taken, since "@a" alone is a value while "@a = 1"
    // names a parameter. An empty result means no name.
    if (reader.peek().kind != TokenKind::variable || !reader.peek(1).is("=")) return {};
    auto name = readVariableName(reader);
    reader.take();
    return name;
}

ast::Argument readArgument(Reader& reader) {
    ast::Argument argument{readAssignedVariable(reader), readArgumentValue(reader),
                           reader.acceptAny({"OUTPUT", "OUT"})};
    if (argument.output && !std::holds_alternative<ast::Variable>(argument.value.node))
        failAt(argument.value.position, errors::outputOfConstant,
               "Cannot use the OUTPUT option when passing a constant to a stored procedure");
    return argument;
}

void checkArgumentOrder(const std::vector<ast::Argument>& arguments) {
    // Looking at neighbours is enough, as the first positional argument after a named one directly
    // follows a named one. In "1, @b = 2, 3" the error lands on 3.
    const auto named = std::ranges::adjacent_find(
        arguments, [](const auto& first, const auto& second) { return !first.name.empty() && second.name.empty(); });
    if (named == arguments.end()) return;
    failAt(std::next(named)->value.position, errors::positionalAfterNamed,
           "After the form '@name = value' has been used, all subsequent parameters must be passed in that form");
}

/// EXEC (...) runs texts and variables joined by +: SQL Server works out nothing else there, not even a call.
void checkExecutedText(const Reader& reader) {
    // Token 0 is the parenthesis, so operands stand at odd places: in "('a' + @b)" at 1 and 3.
    // Nothing is taken, and readExecute then reads the same tokens as a value.
    for (std::size_t ahead = 1;; ahead += 2) {
        const auto& part = reader.peek(ahead);
        if (!part.isText() && part.kind != TokenKind::variable) reader.failAhead(ahead);
        if (!reader.peek(ahead + 1).is("+")) return;
    }
}

} // namespace

StatementNode readExecute(Reader& reader) {
    if (reader.at("(")) {
        checkExecutedText(reader);
        return ast::ExecuteText{reader.parenthesized(readValue)};
    }
    reader.refuse({"AS"}, "EXECUTE ");
    // "EXEC @r = p" puts the variable for the return status first, in the form a named argument
    // has.
    ast::Execute call{readAssignedVariable(reader), readObjectOrVariableName(reader)};
    if (startsArgument(reader)) call.arguments = reader.list(readArgument);
    checkArgumentOrder(call.arguments);
    // Accepted and left out of the tree.
    reader.acceptAll({"WITH", "RECOMPILE"});
    return call;
}

namespace {

StatementNode readUse(Reader& reader) {
    return ast::Use{readName(reader)};
}

// A match takes the word. The table is tried before the list of refused words, so a word added
// here no longer reaches that refusal.
constexpr Spelled<StatementNode (*)(Reader&)> statementRules[] = {
    {"INSERT", readInsert},
    {"UPDATE", readUpdate},
    {"DELETE", readDelete},
    {"TRUNCATE", readTruncate},
    {"DECLARE", readDeclare},
    {"SET", readSet},
    {"BEGIN", readBegin},
    {"IF", readIf},
    {"WHILE", readWhile},
    {"BREAK", readNothingMore<ast::Break>},
    {"CONTINUE", readNothingMore<ast::Continue>},
    {"RETURN", readReturn},
    {"PRINT", readPrint},
    {"RAISERROR", readRaiseError},
    {"THROW", readThrow},
    {"COMMIT", readTransaction<TransactionAction::commit>},
    {"ROLLBACK", readTransaction<TransactionAction::rollback>},
    {"SAVE", readTransaction<TransactionAction::save>},
    {"EXEC", readExecute},
    {"EXECUTE", readExecute},
    {"USE", readUse},
    {"CREATE", readCreate},
    {"ALTER", readAlter},
    {"DROP", readDrop},
    {"WITH", readWith},
    {"MERGE", readMerge},
    {"OPEN", readOpen},
    {"FETCH", readFetch},
    {"CLOSE", readClose},
    {"DEALLOCATE", readDeallocate},
};

StatementNode readStatementNode(Reader& reader) {
    checkLoopJump(reader);
    if (const auto rule = reader.accept(statementRules)) return (*rule)(reader);
    reader.refuse({"GOTO", "WAITFOR", "GRANT", "DENY", "REVOKE", "BACKUP", "RESTORE", "DBCC", "BULK", "KILL",
                   "SHUTDOWN", "DISABLE", "CHECKPOINT", "ENABLE", "READTEXT", "UPDATETEXT", "WRITETEXT"});
    if (reader.peek().isName() && reader.peek(1).is(":")) failUnsupported(reader.position(), "A label");
    // A batch may begin with a procedure's name alone, as a call of it.
    if (reader.mark() == 0 && reader.peek().isName()) return readExecute(reader);
    return readQueryStatement(reader);
}

ast::Statement readStatement(Reader& reader) {
    // Held until the statement is complete, so statements within it count as deeper and runaway
    // nesting ends in an error.
    const auto deeper = reader.nest();
    const auto position = reader.position();
    ast::Statement statement{readStatementNode(reader), position};
    readQueryOptions(reader, statement.node);
    reader.accept(";");
    return statement;
}

} // namespace

std::vector<ast::Statement> readStatements(Reader& reader) {
    std::vector<ast::Statement> statements;
    // END is left for the caller, which has to tell it from the end of the batch.
    while (!reader.atEnd() && !reader.at("END"))
        if (!reader.accept(";")) statements.push_back(readStatement(reader));
    return statements;
}

} // namespace talvoren::tsql::grammar
