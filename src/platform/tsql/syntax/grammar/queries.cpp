/*
 * Reads SELECT queries with their set operators, ORDER BY and paging. readQuery works down through
 * readCombination, readIntersection and readTerm, and readTerm reads a SELECT or goes back to
 * readQuery for parentheses. The Place handed down says whether a SELECT may still have INTO or
 * assign variables; terms behind a set operator get nested. Wrappers around a single term are
 * dissolved, so a query with one term holds a Select. Where the meaning depends on a literal's
 * value, marks taken before reading let the literals be fixed afterwards.
 */
#include "platform/tsql/syntax/grammar/rules.hpp"

namespace talvoren::tsql::grammar {
namespace {

/// Only the first SELECT of a statement can have INTO or assign variables.
enum class Place { statement, nested };

ast::Query readQuery(Reader& reader, Place place);

bool isSetOperator(const Token& token) {
    return token.is("UNION") || token.is("EXCEPT") || token.is("INTERSECT");
}

bool isAlias(const Token& token) {
    return token.isName() || token.isText();
}

std::string readColumnAlias(Reader& reader) {
    return reader.peek().isText() ? reader.takeFixedLiteral().string() : readName(reader);
}

ast::SelectedValue readSelectedValue(Reader& reader) {
    // The form alias = value has to be seen before readValue, which would take the alias as a
    // column and stop at the =.
    if (isAlias(reader.peek()) && reader.peek(1).is("=")) {
        auto alias = readColumnAlias(reader);
        reader.take();
        return {readValue(reader), std::move(alias)};
    }
    ast::SelectedValue selected{readValue(reader)};
    if (reader.accept("AS") || isAlias(reader.peek())) selected.alias = readColumnAlias(reader);
    return selected;
}

} // namespace

ast::SelectItem readSelectItem(Reader& reader) {
    const auto position = reader.position();
    if (reader.accept("*")) return {ast::AllColumns{}, position};
    // t.* has length 2 with a dot at its end, but t.c * 2 has length 3 with a name there, so its
    // star stays a multiplication.
    if (const auto length = dottedNameLength(reader);
        length > 1 && reader.peek(length - 1).is(".") && reader.peek(length).is("*")) {
        // readObjectName stops before the last dot, so the dot and the star are still to be taken.
        ast::AllColumns all{readObjectName(reader)};
        reader.acceptAll({".", "*"});
        return {std::move(all), position};
    }
    if (reader.peek().kind == TokenKind::variable && isAssignmentOperator(reader.peek(1)))
        return {readVariableAssignment(reader), position};
    return {readSelectedValue(reader), position};
}

namespace {

bool assigns(const ast::SelectItem& item) {
    return std::holds_alternative<ast::VariableAssignment>(item.node);
}

[[noreturn]] void failMixedAssignment(ast::Position position) {
    failAt(position, errors::assignmentWithRetrieval,
           "A SELECT statement that assigns a value to a variable must not be combined with data-retrieval operations");
}

void checkAssignments(const Reader& reader, const ast::Select& select, Place place) {
    if (std::ranges::none_of(select.items, assigns)) return;
    if (place == Place::nested || select.into || isSetOperator(reader.peek()) ||
        !std::ranges::all_of(select.items, assigns))
        failMixedAssignment(select.position);
}

ast::Select readSelect(Reader& reader, Place place) {
    const auto start = reader.mark();
    ast::Select select{.position = reader.position()};
    reader.expect("SELECT");
    select.distinct = reader.accept("DISTINCT");
    if (!select.distinct) reader.accept("ALL");
    select.top = readTop(reader, &select);
    select.items = reader.list(readSelectItem);
    if (place == Place::statement && reader.accept("INTO")) select.into = readObjectName(reader);
    select.from = readFrom(reader);
    select.where = readWhere(reader);
    const auto grouping = reader.mark();
    readGroupBy(reader, select);
    // With GROUP BY a + 1 the item a + 1 is the grouped expression and a + 2 is not. The test
    // comes before HAVING, whose literals therefore do not count, though fixing from start covers
    // them too.
    const bool groupsByLiteral = reader.hasFreeLiteralSince(grouping);
    if (reader.accept("HAVING")) select.having = boxed(readCondition(reader));
    // Whether an item is the expression grouped by depends on the values of their literals.
    if (groupsByLiteral) reader.fixLiteralsSince(start);
    checkAssignments(reader, select, place);
    return select;
}

ast::QueryTerm readTerm(Reader& reader, Place place) {
    if (!reader.accept("(")) return readSelect(reader, place);
    auto inner = readQuery(reader, place);
    reader.expect(")");
    if (inner.terms.size() > 1 || !inner.orderBy.empty()) return boxed(std::move(inner));
    // readSelect saw the closing parenthesis as its next token; only here does a set operator
    // behind (SELECT @a = 1) come into view.
    checkAssignments(reader, std::get<ast::Select>(inner.terms.front()), place);
    return std::move(inner.terms.front());
}

ast::QueryTerm readIntersection(Reader& reader, Place place) {
    ast::Query query{.position = reader.position()};
    query.terms.push_back(readTerm(reader, place));
    // INTERSECT binds before UNION and EXCEPT: a UNION b INTERSECT c joins a with the result of b
    // INTERSECT c.
    while (reader.accept("INTERSECT")) {
        query.operators.push_back(ast::SetOperator::intersect);
        query.terms.push_back(readTerm(reader, Place::nested));
    }
    if (query.operators.empty()) return std::move(query.terms.front());
    return boxed(std::move(query));
}

std::optional<ast::SetOperator> readUnionOrExcept(Reader& reader) {
    if (reader.accept("EXCEPT")) return ast::SetOperator::except;
    if (!reader.accept("UNION")) return std::nullopt;
    return reader.accept("ALL") ? ast::SetOperator::unionAll : ast::SetOperator::unionDistinct;
}

ast::Query readCombination(Reader& reader, Place place) {
    ast::Query query{.position = reader.position()};
    query.terms.push_back(readIntersection(reader, place));
    while (const auto op = readUnionOrExcept(reader)) {
        query.operators.push_back(*op);
        query.terms.push_back(readIntersection(reader, Place::nested));
    }
    // A sole term that is itself a query replaces this wrapper, so its own ORDER BY is kept and
    // readQuery does not read another.
    auto* only = query.operators.empty() ? std::get_if<ast::QueryPtr>(&query.terms.front()) : nullptr;
    return only ? std::move(**only) : std::move(query);
}

/// Whether ORDER BY may only repeat what is selected or grouped by.
bool ordersByItsItems(const ast::Query& query) {
    const auto* select = std::get_if<ast::Select>(&query.terms.front());
    // select is null just when the first term is a query, which happens only with more than one
    // term, so the size test has to come first.
    return query.terms.size() > 1 || select->distinct || !select->groupBy.empty() || !select->groupingSets.empty();
}

ast::ExpressionPtr readRowCount(Reader& reader) {
    auto count = boxed(readValue(reader));
    if (!reader.acceptAny({"ROW", "ROWS"})) reader.fail();
    return count;
}

void readPaging(Reader& reader, ast::Query& query) {
    if (!reader.accept("OFFSET")) return;
    query.offset = readRowCount(reader);
    if (reader.accept("FETCH")) {
        if (!reader.acceptAny({"FIRST", "NEXT"})) reader.fail();
        query.fetch = readRowCount(reader);
        reader.expect("ONLY");
    }
    const auto* select = std::get_if<ast::Select>(&query.terms.front());
    if (select && select->top)
        failAt(query.offset->position, errors::topWithOffset,
               "A TOP can not be used in the same query or sub-query as a OFFSET");
}

ast::Query readQuery(Reader& reader, Place place) {
    const auto deeper = reader.nest();
    const auto start = reader.mark();
    auto query = readCombination(reader, place);
    // (SELECT a FROM t ORDER BY a) arrives with its ordering, so a second one is not read, though
    // OFFSET may still follow.
    if (query.orderBy.empty()) {
        const auto ordering = reader.mark();
        query.orderBy = readOrderBy(reader);
        // When ORDER BY has to repeat an item, as in SELECT DISTINCT a + 1 with ORDER BY a + 1,
        // the match rests on the literals' values, so those of the whole query are fixed.
        if (ordersByItsItems(query) && reader.hasFreeLiteralSince(ordering)) reader.fixLiteralsSince(start);
    }
    if (!query.orderBy.empty() && !query.offset) readPaging(reader, query);
    reader.refuse({"COMPUTE"});
    if (reader.at("FOR") && reader.peek(1).is("XML") && reader.peek(2).is("PATH")) query.forXml = readXmlPath(reader);
    // FOR UPDATE and FOR READ ONLY belong to a cursor.
    if (reader.at("FOR") && !reader.peek(1).is("UPDATE") && !reader.peek(1).is("READ"))
        failUnsupported(reader.position(), "FOR " + upperAscii(reader.peek(1).text));
    return query;
}

ast::OrderItem readOrderItem(Reader& reader) {
    const auto start = reader.mark();
    ast::OrderItem item{boxed(readValue(reader))};
    // ORDER BY 2 means the second column, so a bare number decides the sort; in a + 2 it is an
    // ordinary value.
    if (std::holds_alternative<ast::Literal>(item.value->node)) reader.fixLiteralsSince(start);
    item.descending = readDescending(reader);
    return item;
}

bool startsWithTop(const Reader& reader) {
    std::size_t ahead = 0;
    while (reader.peek(ahead).is("(")) ++ahead;
    // TOP stands right behind SELECT, or one word later behind DISTINCT or ALL.
    return reader.peek(ahead + 1).is("TOP") || reader.peek(ahead + 2).is("TOP");
}

} // namespace

bool startsQuery(const Reader& reader) {
    std::size_t ahead = 0;
    for (; reader.peek(ahead).is("("); ++ahead) {
        const auto& behind = reader.peek(ahead + reader.peek(ahead).span + 1);
        // The token behind the matching parenthesis tells: ((SELECT 1) + 2) is a value since +
        // follows, while ((SELECT 1) UNION SELECT 2) is a query. What follows the outermost pair
        // does not matter.
        if (ahead > 0 && !behind.is(")") && !behind.is("ORDER") && !isSetOperator(behind)) return false;
    }
    return reader.peek(ahead).is("SELECT");
}

ast::Query readQueryStatement(Reader& reader) {
    return readQuery(reader, Place::statement);
}

ast::QueryPtr readSourceQuery(Reader& reader) {
    return boxed(readQuery(reader, Place::nested));
}

ast::QueryPtr readInnerQuery(Reader& reader) {
    // Asked of the tokens before reading, because readTop returns null for TOP 100 PERCENT and the
    // finished query no longer shows it.
    const bool limited = startsWithTop(reader);
    auto query = readSourceQuery(reader);
    if (!limited && !query->offset && !query->forXml && !query->orderBy.empty())
        failAt(query->orderBy.front().value->position, errors::orderInSubquery,
               "The ORDER BY clause is invalid in views, inline functions, derived tables, subqueries, and common "
               "table expressions, unless TOP or OFFSET is also specified");
    return query;
}

std::vector<ast::OrderItem> readOrderBy(Reader& reader) {
    if (!reader.acceptAll({"ORDER", "BY"})) return {};
    return reader.list(readOrderItem);
}

bool readDescending(Reader& reader) {
    return !reader.accept("ASC") && reader.accept("DESC");
}

ast::ExpressionPtr readTop(Reader& reader, ast::Select* select) {
    constexpr std::int64_t allPercent = 100;
    if (!reader.accept("TOP")) return nullptr;
    const auto start = reader.mark();
    if (!reader.at("(") && reader.peek().kind != TokenKind::literal) reader.fail();
    // readPrimary stops after the literal; readValue would take the star of TOP 5 * FROM t as a
    // multiplication.
    auto count = boxed(reader.at("(") && !startsQuery(reader) ? reader.parenthesized(readValue) : readPrimary(reader));
    const auto* literal = std::get_if<ast::Literal>(&count->node);
    // TOP 100 PERCENT is no limit, so the count is dropped. The choice hangs on the value 100,
    // hence the literal is fixed.
    if (literal && literal->value == db::Value{allPercent} && reader.accept("PERCENT")) {
        reader.fixLiteralsSince(start);
        count.reset();
    }
    // Callers that pass no select get PERCENT refused below.
    if (select && count) select->topPercent = reader.accept("PERCENT");
    reader.refuse({"PERCENT"}, "TOP with ");
    if (select && reader.at("WITH") && reader.peek(1).is("TIES")) {
        reader.take();
        reader.take();
        // TOP 100 PERCENT has all the ties already.
        select->withTies = count != nullptr;
    }
    if (reader.at("WITH") && reader.peek(1).is("TIES")) failUnsupported(reader.position(), "WITH TIES");
    return count;
}

ast::ExpressionPtr readWhere(Reader& reader) {
    if (!reader.accept("WHERE")) return nullptr;
    reader.refuse({"CURRENT"}, "WHERE ");
    return boxed(readCondition(reader));
}

std::optional<ast::CursorName> readCurrentOf(Reader& reader) {
    // Both words are checked before one is taken, so a plain WHERE stays for readWhere. That
    // function refuses CURRENT, so this one has to be tried first where both forms are allowed.
    if (!reader.at("WHERE") || !reader.peek(1).is("CURRENT")) return {};
    reader.take();
    reader.take();
    reader.expect("OF");
    return readCursorName(reader);
}

} // namespace talvoren::tsql::grammar
