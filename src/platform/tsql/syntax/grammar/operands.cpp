/*
 * Reads the operands that operators join: literals, variables, columns, calls, CASE and
 * parenthesised expressions. readPrimary is the way in; it goes through readUncollated and
 * readOperand to readWordOperand, which decides from the next tokens whether a word opens a
 * special form, a call or a column. Nested values and conditions go back through readValue and
 * readCondition, so these functions and the operator rules recurse into each other. startsValue
 * looks ahead without taking a token.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

ExpressionNode readCase(Reader& reader) {
    ast::Case choice;
    // With an operand, as in CASE a WHEN 1, each WHEN holds a value to compare with; without one
    // it holds a condition. The loop body runs before its test, so a CASE without WHEN fails.
    if (!reader.at("WHEN")) choice.operand = boxed(readValue(reader));
    do {
        reader.expect("WHEN");
        auto test = boxed(choice.operand ? readValue(reader) : readCondition(reader));
        reader.expect("THEN");
        choice.whens.push_back({std::move(test), boxed(readValue(reader))});
    } while (reader.at("WHEN"));
    if (reader.accept("ELSE")) choice.otherwise = boxed(readValue(reader));
    reader.expect("END");
    return choice;
}

// IIF(a > 0, 1, 2) becomes a CASE with one WHEN a > 0 THEN 1 and ELSE 2, so it needs no node of
// its own.
ExpressionNode readIif(Reader& reader) {
    ast::Case choice;
    auto test = boxed(readCondition(reader));
    reader.expect(",");
    choice.whens.push_back({std::move(test), boxed(readValue(reader))});
    reader.expect(",");
    choice.otherwise = boxed(readValue(reader));
    return choice;
}

template <bool orNull>
ExpressionNode readCast(Reader& reader) {
    ast::Cast cast{.operand = boxed(readValue(reader)), .orNull = orNull};
    reader.expect("AS");
    cast.type = readTypeName(reader);
    return cast;
}

template <bool orNull>
ExpressionNode readConvert(Reader& reader) {
    ast::Cast cast{.type = readTypeName(reader), .orNull = orNull};
    reader.expect(",");
    cast.operand = boxed(readValue(reader));
    if (!reader.accept(",")) return cast;
    if (!reader.peek().isInteger()) failUnsupported(reader.position(), "A style of CONVERT that is not a number");
    cast.style = reader.takeFixedInteger();
    return cast;
}

/// TRIM([LEADING | TRAILING | BOTH] [characters FROM] text): the characters follow the text, as in LTRIM and RTRIM.
ExpressionNode readTrim(Reader& reader) {
    constexpr Spelled<std::string_view> ends[] = {{"LEADING", "LTRIM"}, {"TRAILING", "RTRIM"}, {"BOTH", "TRIM"}};
    const auto position = reader.position();
    // In TRIM(leading) the word stands right before the closing parenthesis, so it is a value and
    // not the keyword.
    const auto end = reader.peek(1).is(")") ? std::nullopt : reader.accept(ends);
    ast::Call call{{.name = std::string{end.value_or("TRIM")}, .position = position}};
    if (end && reader.accept("FROM")) {
        call.arguments.push_back(readValue(reader));
        return call;
    }
    auto first = readValue(reader);
    if (reader.accept("FROM")) call.arguments.push_back(readValue(reader));
    // TRIM(LEADING 'x' FROM t) arrives here with t already pushed, giving LTRIM(t, 'x'); TRIM(t)
    // ends up with one argument.
    call.arguments.push_back(std::move(first));
    // FROM was not found just above, so this expect can only raise the error: TRIM(LEADING t)
    // names an end but has no FROM.
    if (end && call.arguments.size() == 1) reader.expect("FROM");
    return call;
}

/// PARSE(text AS type [USING culture])
template <bool orNull>
ExpressionNode readParse(Reader& reader) {
    ast::Cast cast{.operand = boxed(readValue(reader)), .orNull = orNull, .parses = true};
    reader.expect("AS");
    cast.type = readTypeName(reader);
    if (reader.accept("USING")) cast.culture = boxed(readValue(reader));
    return cast;
}

ExpressionNode readExists(Reader& reader) {
    return ast::Exists{readInnerQuery(reader)};
}

ExpressionNode readColumnUpdated(Reader& reader) {
    return ast::ColumnUpdated{readName(reader)};
}

/// What looks like a call but has a syntax of its own within the parentheses.
constexpr Spelled<ExpressionNode (*)(Reader&)> specialForms[] = {{"CAST", readCast<false>},
                                                                 {"TRY_CAST", readCast<true>},
                                                                 {"CONVERT", readConvert<false>},
                                                                 {"TRY_CONVERT", readConvert<true>},
                                                                 {"IIF", readIif},
                                                                 {"TRIM", readTrim},
                                                                 {"PARSE", readParse<false>},
                                                                 {"TRY_PARSE", readParse<true>},
                                                                 {"EXISTS", readExists},
                                                                 {"UPDATE", readColumnUpdated}};

// LEFT and RIGHT also begin joins, so these words count as functions only before a parenthesis.
bool atReservedFunction(const Reader& reader) {
    return reader.atAny({"COALESCE", "NULLIF", "LEFT", "RIGHT"}) && reader.peek(1).is("(");
}

bool atFunctionWithoutParentheses(const Reader& reader) {
    return reader.atAny({"CURRENT_TIMESTAMP", "CURRENT_USER", "SESSION_USER", "SYSTEM_USER", "USER"});
}

ast::ObjectName takeBuiltInName(Reader& reader) {
    const auto& token = reader.take();
    return {.name = upperAscii(token.text), .position = token.position};
}

ast::FrameBound readFrameBound(Reader& reader) {
    using enum ast::FrameBoundKind;
    if (reader.acceptAll({"CURRENT", "ROW"})) return {currentRow};
    if (reader.acceptAll({"UNBOUNDED", "PRECEDING"})) return {unboundedPreceding};
    if (reader.acceptAll({"UNBOUNDED", "FOLLOWING"})) return {unboundedFollowing};
    const auto offset = reader.takeFixedInteger();
    if (reader.accept("PRECEDING")) return {preceding, offset};
    reader.expect("FOLLOWING");
    return {following, offset};
}

std::optional<ast::Frame> readFrame(Reader& reader) {
    const bool rows = reader.accept("ROWS");
    if (!rows && !reader.accept("RANGE")) return {};
    ast::Frame frame{rows ? ast::FrameUnit::rows : ast::FrameUnit::range};
    const bool between = reader.accept("BETWEEN");
    // Without BETWEEN one bound is read and end is left as it was constructed, as in ROWS 2
    // PRECEDING.
    frame.start = readFrameBound(reader);
    if (between) {
        reader.expect("AND");
        frame.end = readFrameBound(reader);
    }
    return frame;
}

ast::Window readWindow(Reader& reader) {
    ast::Window window{.position = reader.position()};
    if (reader.acceptAll({"PARTITION", "BY"})) window.partitionBy = reader.list(readValue);
    window.orderBy = readOrderBy(reader);
    window.frame = readFrame(reader);
    return window;
}

void readArguments(Reader& reader, ast::Call& call) {
    call.star = reader.accept("*");
    if (call.star || reader.at(")")) return;
    call.distinct = reader.accept("DISTINCT");
    // ALL is the default, so it is taken and leaves no trace in the call.
    if (!call.distinct) reader.accept("ALL");
    // DEFAULT is accepted as an argument just for functions named with a schema, as in
    // dbo.f(DEFAULT).
    call.arguments = reader.list(call.function.schema.empty() ? readValue : readValueOrDefault);
}

ast::Call readCall(Reader& reader) {
    const auto start = reader.mark();
    // One unquoted word right before the parenthesis is a built-in name and gets upper-cased;
    // dbo.f and [len] go through readObjectName and keep their spelling.
    const bool builtIn = reader.peek(1).is("(") && reader.peek().kind != TokenKind::quotedName;
    const bool takesDatePart = builtIn && reader.atAny({"DATEADD", "DATEDIFF", "DATEDIFF_BIG", "DATEPART", "DATENAME"});
    // Their last argument is the precision of their type.
    const bool typedByArgument =
        builtIn && reader.atAny({"TIMEFROMPARTS", "DATETIME2FROMPARTS", "DATETIMEOFFSETFROMPARTS"});
    ast::Call call{builtIn ? takeBuiltInName(reader) : readObjectName(reader)};
    // db..f(1) leaves the schema out, which stands for dbo. It is filled in before the arguments
    // are read, since readArguments tells by the schema whether DEFAULT may appear.
    if (!call.function.database.empty() && call.function.schema.empty()) call.function.schema = "dbo";
    reader.expect("(");
    if (takesDatePart) {
        // DATEDIFF(day, a, b) keeps DAY as the date part and a and b as arguments; read as a
        // value, day would become a column.
        call.datePart = upperAscii(readName(reader));
        reader.expect(",");
    }
    readArguments(reader, call);
    reader.expect(")");
    if (typedByArgument) reader.fixLiteralsSince(start);
    if (reader.acceptAll({"WITHIN", "GROUP"})) {
        call.withinGroup = reader.parenthesized(readOrderBy);
        // readOrderBy returns an empty list when ORDER BY is absent, and WITHIN GROUP needs one.
        if (call.withinGroup.empty()) reader.fail();
    }
    if (reader.accept("OVER")) call.window = reader.parenthesized(readWindow);
    return call;
}

ast::Expression readWholeLiteral(Reader& reader) {
    const auto position = reader.position();
    if (!reader.peek().isInteger()) reader.fail();
    return {ast::Literal{.value = db::Value{reader.takeFixedLiteral().integer()}}, position};
}

/// IDENTITY(type [, seed, step]) of SELECT INTO: the type's cast of a call that numbers the rows.
ExpressionNode readIdentityFunction(Reader& reader) {
    const auto position = reader.take().position;
    reader.expect("(");
    ast::Cast cast{.type = readTypeName(reader)};
    ast::Call call{.function = {.name = "IDENTITY"}};
    // Seed and step come together or not at all: IDENTITY(INT, 1, 5) becomes a cast to INT of the
    // call IDENTITY(1, 5).
    if (reader.accept(",")) {
        call.arguments.push_back(readWholeLiteral(reader));
        reader.expect(",");
        call.arguments.push_back(readWholeLiteral(reader));
    }
    reader.expect(")");
    cast.operand = boxed(ast::Expression{std::move(call), position});
    return cast;
}

ExpressionNode readWordOperand(Reader& reader) {
    if (reader.accept("NULL")) return ast::Null{};
    if (reader.accept("CASE")) return readCase(reader);
    // The form reads just what is inside the parentheses, as parenthesized takes both of them.
    // Without a parenthesis the same word can still be a column, such as one called trim.
    if (reader.peek(1).is("("))
        if (const auto form = reader.accept(specialForms)) return reader.parenthesized(*form);
    if (atFunctionWithoutParentheses(reader)) return ast::Call{takeBuiltInName(reader)};
    // dottedNameLength is the index of the token behind the name, so dbo.f( is a call with its
    // parenthesis at index 3. It is 0 for a keyword, and the test then looks at the keyword itself
    // and fails.
    if (atReservedFunction(reader) || reader.peek(dottedNameLength(reader)).is("(")) return readCall(reader);
    if (reader.at("IDENTITY") && reader.peek(1).is("(")) return readIdentityFunction(reader);
    reader.refuse({"IDENTITY", "IDENTITYCOL", "CONTAINS", "FREETEXT"});
    if (reader.at("{")) failUnsupported(reader.position(), "An ODBC escape sequence");
    return readColumnRef(reader);
}

ExpressionNode readOperand(Reader& reader) {
    if (reader.accept("$ACTION")) return ast::MergeActionName{};
    switch (reader.peek().kind) {
    case TokenKind::literal: return reader.takeLiteral();
    case TokenKind::variable: return ast::Variable{readVariableName(reader)};
    case TokenKind::systemVariable: return ast::SystemVariable{upperAscii(reader.take().text)};
    // The parameter's first character is dropped here, while a variable keeps its whole text.
    case TokenKind::parameter: return ast::Parameter{std::string{reader.take().text.substr(1)}};
    default: return readWordOperand(reader);
    }
}

} // namespace

namespace {

ast::Expression readUncollated(Reader& reader) {
    const auto position = reader.position();
    if (!reader.at("(")) return {readOperand(reader), position};
    if (startsQuery(reader))
        return readXmlValue(reader, {ast::Subquery{reader.parenthesized(readInnerQuery)}, position});
    // Parentheses get no node of their own. What they hold can be a value or a condition, and the
    // operator rules check which one fits.
    return reader.parenthesized(readValueOrCondition);
}

} // namespace

/// COLLATE binds to the operand before it, more tightly than any operator.
ast::Expression readPrimary(Reader& reader) {
    auto primary = readUncollated(reader);
    while (reader.accept("COLLATE")) primary.collation = readName(reader);
    return primary;
}

bool startsValue(const Reader& reader) {
    switch (reader.peek().kind) {
    case TokenKind::end: return false;
    case TokenKind::symbol: return reader.atAny({"(", "-", "+", "~"});
    case TokenKind::keyword:
        // Keywords outside these lists, such as FROM, do not start a value; neither does LEFT
        // without a parenthesis, as in LEFT JOIN.
        return reader.atAny({"NULL", "CASE", "CONVERT", "TRY_CONVERT"}) || atReservedFunction(reader) ||
               atFunctionWithoutParentheses(reader);
    default: return true;
    }
}

} // namespace talvoren::tsql::grammar
