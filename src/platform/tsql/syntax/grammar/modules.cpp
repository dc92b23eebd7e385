/*
 * Reads the definition of a view, procedure, function or trigger, choosing the rule by the word
 * that names its kind. readModule checks that the definition opens the batch, reads the name and
 * passes both the mode and the whole batch text on in an ast::Module. The chosen rule moves that
 * into its own node and reads the rest. Nothing but semicolons may follow, as a definition fills
 * its batch.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

#include <fmt/core.h>

namespace talvoren::tsql::grammar {
namespace {

ast::ParameterDefinition readParameter(Reader& reader) {
    ast::ParameterDefinition parameter{.position = reader.position()};
    parameter.name = readVariableName(reader);
    reader.accept("AS");
    parameter.type = readTypeName(reader);
    if (reader.accept("=")) parameter.defaultValue = boxed(readValue(reader));
    parameter.output = reader.acceptAny({"OUTPUT", "OUT"});
    reader.refuse({"READONLY"}, "A parameter that is ");
    return parameter;
}

std::vector<ast::ParameterDefinition> readParenthesizedParameters(Reader& reader) {
    // A function must write its parentheses even when it has no parameters, so an empty pair is a
    // valid list.
    if (reader.acceptAll({"(", ")"})) return {};
    return reader.parenthesizedList(readParameter);
}

void skipModuleOptions(Reader& reader) {
    if (!reader.accept("WITH")) return;
    do {
        reader.refuse({"ENCRYPTION", "SCHEMABINDING", "EXECUTE", "EXEC", "RETURNS"}, "WITH ");
        // RECOMPILE is the one option accepted, and it leaves no trace in the tree.
        reader.expect("RECOMPILE");
    } while (reader.accept(","));
}

void expectAs(Reader& reader) {
    skipModuleOptions(reader);
    reader.expect("AS");
}

std::vector<ast::Statement> readBody(Reader& reader) {
    auto body = readStatements(reader);
    if (body.empty()) reader.fail();
    return body;
}

StatementNode readView(Reader& reader, ast::Module module) {
    ast::CreateView view{std::move(module), readOptionalNameList(reader)};
    expectAs(reader);
    view.query = readDefiningQuery(reader);
    view.checkOption = reader.acceptAll({"WITH", "CHECK", "OPTION"});
    return view;
}

StatementNode readProcedure(Reader& reader, ast::Module module) {
    ast::CreateProcedure procedure{std::move(module)};
    // The list may stand in parentheses or bare, as in p @a int, @b int. With neither a
    // parenthesis nor a variable next, the procedure has no parameters.
    if (reader.at("("))
        procedure.parameters = readParenthesizedParameters(reader);
    else if (reader.peek().kind == TokenKind::variable)
        procedure.parameters = reader.list(readParameter);
    expectAs(reader);
    procedure.body = readBody(reader);
    return procedure;
}

StatementNode readFunction(Reader& reader, ast::Module module) {
    ast::CreateFunction function{std::move(module), readParenthesizedParameters(reader)};
    reader.expect("RETURNS");
    const bool isInline = reader.accept("TABLE");
    // Three forms share the returns member: TABLE alone announces an inline query, a variable
    // names the table that the body fills, and anything else is read as a scalar type.
    if (!isInline && reader.peek().kind == TokenKind::variable)
        function.returns = readTableVariable(reader, readVariableName(reader));
    else if (!isInline)
        function.returns = readTypeName(reader);
    skipModuleOptions(reader);
    // Optional here, so this does not use expectAs, which demands the word.
    reader.accept("AS");
    if (isInline) {
        reader.expect("RETURN");
        // The query of an inline function takes the place of a return type, and its body stays
        // empty.
        function.returns = readDefiningQuery(reader);
    } else {
        reader.expect("BEGIN");
        function.body = readBody(reader);
        reader.expect("END");
    }
    return function;
}

StatementNode readTrigger(Reader& reader, ast::Module module) {
    using Trigger = ast::CreateTrigger;
    // Maps each word to the flag it sets, so one loop handles them all: INSERT, UPDATE sets
    // onInsert and onUpdate. Repeating an event just sets its flag again.
    constexpr Spelled<bool Trigger::*> events[] = {
        {"INSERT", &Trigger::onInsert}, {"UPDATE", &Trigger::onUpdate}, {"DELETE", &Trigger::onDelete}};

    reader.expect("ON");
    reader.refuse({"DATABASE", "ALL"}, "A trigger ON ");
    Trigger trigger{std::move(module), readObjectName(reader)};
    skipModuleOptions(reader);
    trigger.insteadOf = reader.acceptAll({"INSTEAD", "OF"});
    // FOR and AFTER mean the same and leave insteadOf false. One of the three forms must be
    // present.
    if (!trigger.insteadOf && !reader.acceptAny({"FOR", "AFTER"})) reader.fail();
    do {
        const auto event = reader.accept(events);
        if (!event) reader.fail();
        trigger.*(*event) = true;
    } while (reader.accept(","));
    // Accepted but not recorded in the tree.
    reader.acceptAll({"NOT", "FOR", "REPLICATION"});
    reader.expect("AS");
    trigger.body = readBody(reader);
    return trigger;
}

constexpr Spelled<StatementNode (*)(Reader&, ast::Module)> moduleRules[] = {{"VIEW", readView},
                                                                            {"PROC", readProcedure},
                                                                            {"PROCEDURE", readProcedure},
                                                                            {"FUNCTION", readFunction},
                                                                            {"TRIGGER", readTrigger}};

void checkFirstInBatch(const Reader& reader, ast::DefinitionMode mode) {
    // The tokens that may precede the kind of module: CREATE OR ALTER makes three, CREATE or ALTER
    // one. In SELECT 1 CREATE VIEW, three tokens precede VIEW where one is allowed, so it fails.
    const std::size_t leadingWords = mode == ast::DefinitionMode::createOrAlter ? 3 : 1;
    if (reader.mark() == leadingWords) return;
    failAt(reader.position(), errors::notFirstInBatch,
           fmt::format("'{} {}' must be the first statement in a query batch",
                       mode == ast::DefinitionMode::alter ? "ALTER" : "CREATE", upperAscii(reader.peek().text)));
}

} // namespace

bool startsModule(const Reader& reader) {
    return std::ranges::any_of(moduleRules, [&](const auto& row) { return reader.at(row.spelling); });
}

StatementNode readModule(Reader& reader, ast::DefinitionMode mode) {
    if (!startsModule(reader)) reader.fail();
    checkFirstInBatch(reader, mode);
    // startsModule has found the word in this same table, so accept yields a rule to dereference.
    const auto rule = *reader.accept(moduleRules);
    auto module = rule(reader, {readObjectName(reader), mode, std::string{reader.batch()}});
    while (reader.accept(";")) {
    }
    if (!reader.atEnd()) reader.fail();
    return module;
}

} // namespace talvoren::tsql::grammar
