/*
 * Turns the tables of a FROM clause into SQLite text and records what they offer as sources in the
 * current scope. from() hands each item to source(), which calls itself again through joined() and
 * nested() for joins, and otherwise picks the function that builds that kind of table. The text
 * goes back to the caller while the Source goes into scope_->sources, and its columns carry the
 * SQL by which the rest of the query reads them. Sources are appended in the order of binding, and
 * the join code relies on this by treating index ranges as the sides of a join. Tables computed by
 * a query pass through derived(), which puts them in parentheses under a fresh alias.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/catalogue/system_views.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/values/collations.hpp"

#include <array>

namespace talvoren::tsql {
namespace {

void makeNullable(std::span<Source> sources) {
    for (auto& source : sources)
        for (auto& column : source.columns) column.nullable = true;
}

bool isJoin(const ast::TableSource& table) {
    return std::holds_alternative<ast::JoinedTables>(table.node);
}

/// SQLite joins a list from the left, commas included, which changes the meaning of these joins alone.
bool keepsRightRows(const ast::TableSource& table) {
    // Follows the leftmost operand down until it is no longer a join. Joins on the right of
    // another join need no look here, because joined() already nests them.
    const auto* tables = std::get_if<ast::JoinedTables>(&table.node);
    if (!tables) return false;
    for (const auto& join : tables->joins)
        if (join.kind == ast::JoinKind::right || join.kind == ast::JoinKind::full) return true;
    return keepsRightRows(*tables->first);
}

} // namespace

std::string Binder::from(std::span<const ast::TableSource> tables) {
    std::vector<std::string> items;
    for (const auto& table : tables) {
        // In FROM a, b RIGHT JOIN c, SQLite would join a and b first and then keep the rows of c
        // against that pair. Wrapping the second item in a subquery keeps a out of the join. The
        // first item has nothing to its left, so it stays as it is.
        items.push_back(!scope_->sources.empty() && keepsRightRows(table) ? nested(table) : source(table));
    }
    return join(items, ", ");
}

std::string Binder::source(const ast::TableSource& table) {
    // A join adds no source of its own: joined() comes back here for its operands, and those add
    // themselves.
    if (const auto* tables = std::get_if<ast::JoinedTables>(&table.node)) return joined(*tables);

    Source bound;
    if (const auto* name = std::get_if<ast::NamedTable>(&table.node)) {
        // Compares addresses, not names, so that just this one mention of the table is bound as
        // the target of the statement, even if the same table occurs twice in the FROM.
        bound = rows_ && rows_->item == name ? joinedTarget(*rows_) : named(*name);
        bound.name = name->alias.empty() ? name->name.name : name->alias;
        const auto* catalogue = context_.catalogues.locate(name->name, context_.home);
        // An alias replaces the full name, so database and schema are recorded just for a table
        // without one.
        if (name->alias.empty() && catalogue) {
            bound.database = catalogue->name();
            bound.schema = name->name.schema;
        }
    } else if (const auto* inner = std::get_if<ast::DerivedTable>(&table.node)) {
        // Bound in a scope without the tables to its left, which a derived table cannot refer to.
        auto selection = uncorrelated(*inner->query);
        nameColumns(selection.columns, inner->columns, inner->alias);
        bound = derived(selection);
        bound.name = inner->alias;
    } else if (const auto* values = std::get_if<ast::ValuesTable>(&table.node)) {
        bound = valuesTable(*values);
        bound.name = values->alias;
    } else if (const auto* pivot = std::get_if<ast::Pivot>(&table.node)) {
        bound = pivoted(*pivot);
        bound.name = pivot->alias;
    } else if (const auto* unpivot = std::get_if<ast::Unpivot>(&table.node)) {
        bound = unpivoted(*unpivot);
        bound.name = unpivot->alias;
    } else {
        const auto& call = std::get<ast::FunctionTable>(table.node);
        bound = function(call);
        bound.name = call.alias.empty() ? call.function.name : call.alias;
    }
    // Copied before the move below, which gives the whole Source to the scope.
    auto sql = bound.sql;
    scope_->add(std::move(bound));
    return sql;
}

std::string Binder::joined(const ast::JoinedTables& tables) {
    // SQLite would take CROSS JOIN as an order not to reorder the tables.
    constexpr std::array keywords{" JOIN ", " LEFT JOIN ", " RIGHT JOIN ", " FULL JOIN ",
                                  " JOIN ", " JOIN ",      " LEFT JOIN "};
    // The sources of this join start at this index. Earlier ones belong to preceding items of the
    // FROM or to an enclosing join.
    const auto first = scope_->sources.size();
    auto sql = source(*tables.first);
    for (const auto& join : tables.joins) {
        // Taken before the right operand is bound, so [first, right) is the left side and
        // everything from right onwards is the right side. With first = 2 and two tables on the
        // left, right is 4.
        const auto right = scope_->sources.size();
        const bool applies = join.kind == ast::JoinKind::crossApply || join.kind == ast::JoinKind::outerApply;
        // Indexed by the value of the join kind, so the array must keep the order of the
        // enumeration. The last entry makes OUTER APPLY a LEFT JOIN.
        sql += keywords.at(static_cast<std::size_t>(join.kind));
        // A join as the right operand needs its own parentheses, since SQLite would otherwise read
        // a flat chain from the left. The operand must be bound before the ON condition, which
        // refers to its columns.
        sql += applies ? applied(*join.table) : isJoin(*join.table) ? nested(*join.table) : source(*join.table);
        if (join.on) {
            // While the condition is bound, visibility starts at this join, which hides items
            // before it in the comma list. The previous value returns at the end of the block.
            const ScopedValue onlyJoined{scope_->firstVisible, first};
            sql += " ON " + condition(*join.on);
        }
        // OUTER APPLY has no condition of its own. The constant true one pairs each left row with
        // whatever the right side yields for it.
        if (join.kind == ast::JoinKind::outerApply) sql += " ON 1";
        // The span is made anew for each join and after the operand is bound, because adding
        // sources can reallocate the vector.
        const std::span sources{scope_->sources};
        const bool full = join.kind == ast::JoinKind::full;
        if (full || join.kind == ast::JoinKind::left || join.kind == ast::JoinKind::outerApply)
            makeNullable(sources.subspan(right));
        // A right join can fill the left side with NULL, and a full join both sides. This includes
        // tables of earlier joins in the chain: in a JOIN b RIGHT JOIN c, both a and b become
        // nullable.
        if (full || join.kind == ast::JoinKind::right) makeNullable(sources.subspan(first, right - first));
    }
    return sql;
}

/// A join in parentheses, as a subquery: SQLite loses sight of columns there that share a name.
std::string Binder::nested(const ast::TableSource& tables) {
    // Sources from this index on come from the nested join. They stay in the scope one by one,
    // under their own names, and only the SQL of their columns is redirected to the subquery.
    const auto first = scope_->sources.size();
    // Has to be read before source() runs: if the row id is empty now and filled afterwards, the
    // target table lies inside this join.
    const bool awaitsTarget = rows_ && rows_->rowId.empty();
    Selection selection{.rest = " FROM " + source(tables)};
    const auto alias = newAlias();
    // Moves the inner SQL into the select list and leaves a reference to its position in its
    // place. The index is the size before the push, so with tables of 2 and 3 columns, the first
    // column of the second table becomes column 2.
    const auto passOn = [&](std::string& sql) {
        selection.columns.push_back(
            {.value = {std::exchange(sql, columnSql(alias, selection.columns.size())), intType}});
    };
    for (auto& inner : std::span{scope_->sources}.subspan(first))
        for (auto& column : inner.columns) passOn(column.value.sql);
    // The row id was written with an alias that is no longer visible outside the parentheses, so
    // it travels out as one more column.
    if (awaitsTarget && !rows_->rowId.empty()) passOn(rows_->rowId);
    return '(' + selection.sql() + ") AS " + alias;
}

Source Binder::named(const ast::NamedTable& table) {
    // The order decides which meaning wins when a name has several: common tables, then the rows
    // of a firing trigger, then system views, then stored objects. An object that is neither a
    // table nor a view counts as not found.
    if (auto common = commonTable(table.name)) return std::move(*common);
    if (auto rows = triggerRows(table.name)) return std::move(*rows);
    if (auto system = systemView(table.name)) return std::move(*system);
    auto object = find(table.name);
    if (object && object->type == ObjectType::table) return stored(object, newAlias());
    if (object && object->type == ObjectType::view) return view(*object);
    fail(failure::invalidObject, displayName(table.name));
}

Source Binder::stored(const ObjectPtr& table, const std::string& alias) {
    Source source{.name = table->name, .sql = table->sql() + " AS " + alias, .rowsOf = table.get()};
    source.columns.reserve(table->columns.size());
    for (std::size_t i = 0; i < table->columns.size(); ++i) {
        const auto& column = table->columns[i];
        // Each column keeps its table and its index there besides the SQL, which is how later code
        // can tell a stored column from a computed one.
        source.columns.push_back({column.name, readSql({alias + '.' + quotedName(column.name), column.type.ofColumn()}),
                                  column.nullable, table, i});
    }
    tablesRead_.push_back(table.get());
    return source;
}

Source Binder::view(const Object& view) {
    const auto& definition = view.as<ast::CreateView>();
    Selection selection;
    // The body is bound in the context of the view, with no parameters, and its text is placed
    // into the query as a subquery. Nested views therefore multiply the length of the SQL.
    within(view, {}, [&] { selection = query(*definition.query); });
    nameColumns(selection.columns, definition.columns, view.name);
    return derived(selection);
}

std::optional<Source> Binder::triggerRows(const ast::ObjectName& name) {
    const bool inserted = sameText(name.name, "inserted");
    // Returns nothing outside a trigger or for a name with a schema, so that named() goes on and
    // an ordinary table called inserted can still be found.
    if (!context_.firing || !name.schema.empty() || !(inserted || sameText(name.name, "deleted"))) return {};

    const auto& firing = *context_.firing;
    consult(firing.table->catalogue);
    plan_.captured = firing.captured;
    const auto alias = newAlias();
    const auto rows = inserted ? RowSource::inserted : RowSource::deleted;
    Source source{.sql = fmt::format("main.{}({}) AS {}", rowTable, static_cast<int>(rows), alias)};
    for (std::size_t i = 0; i < firing.captured.size(); ++i) {
        // captured lists indexes into the columns of the table, while the row function numbers its
        // columns by position in that list. With captured = {0, 3}, table column 3 is read as
        // column 1.
        const auto& column = firing.table->columns[firing.captured[i]];
        source.columns.push_back(
            {column.name, readSql({columnSql(alias, i), column.type.ofColumn()}), column.nullable});
    }
    return source;
}

std::optional<Source> Binder::systemView(const ast::ObjectName& name) {
    const auto* system = findSystemView(name);
    if (!system) return {};

    Selection selection;
    std::string database;
    std::string schema;
    // Views with a FROM template read the catalogue that the name points to. The others list
    // databases through the row function, and database and schema stay empty for them.
    if (system->from) {
        const auto* catalogue = consult(context_.catalogues.locate(name, context_.home));
        if (!catalogue) return {};
        schema = catalogue->schema();
        selection.rest = " FROM " + replaceAll(system->from, "{0}", schema);
        database = literalSql(std::string{catalogue->name()});
    } else {
        selection.rest = fmt::format(" FROM main.{}({}())", rowTable, databasesFunction);
    }
    for (const auto& column : system->columns) {
        const auto sql = replaceAll(replaceAll(column.sql, "{1}", database), "{0}", schema);
        selection.columns.push_back({column.name, {sql, column.type}});
    }
    return derived(selection);
}

Source Binder::function(const ast::FunctionTable& call) {
    const auto& name = call.function;
    // Built-in functions are tried before stored ones. STRING_SPLIT must be written without schema
    // or database, while fn_helpcollations may also carry the schema sys.
    if (name.schema.empty() && name.database.empty() && sameText(name.name, "STRING_SPLIT")) return split(call);
    const bool system = name.schema.empty() || sameText(name.schema, "sys");
    if (system && name.database.empty() && sameText(name.name, "fn_helpcollations")) return collations(call);
    const auto function = find(call.function);
    if (!function || (function->type != ObjectType::inlineFunction && function->type != ObjectType::tableFunction))
        fail(failure::invalidObject, displayName(call.function));
    const auto& definition = function->as<ast::CreateFunction>();

    // The arguments cannot see the other tables of this FROM.
    Scope outside{.outer = scope_->outer};
    const ScopedValue scope{scope_, &outside};
    Selection selection;
    if (const auto* body = std::get_if<ast::QueryPtr>(&definition.returns)) {
        // An inline function is expanded in place: the arguments are bound first, in the scope of
        // the caller, and their SQL then stands wherever the body names the parameter.
        const auto arguments = functionArguments(*function, call.arguments);
        ByName<TypedSql> parameters;
        for (std::size_t i = 0; i < arguments.size(); ++i) parameters[definition.parameters[i].name] = arguments[i];
        within(*function, std::move(parameters), [&] { selection = query(**body); });
        nameColumns(selection.columns, {}, function->name);
        return derived(selection);
    }

    const auto alias = newAlias();
    for (const auto& column : std::get<ast::TableVariable>(definition.returns).definition.columns) {
        // The rows are those of the table that the function fills, and keep its units.
        const auto type = storedForm(resolveType(column.type, function->catalogue).type);
        selection.columns.push_back({column.name, readSql({columnSql(alias, selection.columns.size()), type})});
    }
    // The LIMIT has SQLite keep the rows, in place of calling the function again for each row that it joins them to.
    selection.rest =
        fmt::format(" FROM main.{}({}) AS {} LIMIT -1", rowTable, callSql(function, call.arguments), alias);
    return derived(selection);
}

/// Each column has the type that holds the values of all rows. SQLite names them column1, column2, ...
Source Binder::valuesTable(const ast::ValuesTable& table) {
    // Two passes: a later row can still change the type of a column, so no cell is converted until
    // the types of all rows are known. The width comes from the first row, so there must be at
    // least one row and none may be longer than the first.
    std::vector<std::vector<TypedSql>> rows;
    std::vector<SqlType> types(table.rows.front().size());
    for (const auto& row : table.rows) {
        auto& cells = rows.emplace_back();
        for (const auto& value : row) {
            cells.push_back(this->value(value));
            types[cells.size() - 1] = commonType(types[cells.size() - 1], cells.back().type);
        }
    }
    std::vector<std::string> rowsSql;
    for (auto& cells : rows) {
        std::vector<std::string> converted;
        converted.reserve(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            converted.push_back(convertSql(std::move(cells[i]), types[i]).sql);
        rowsSql.push_back('(' + join(converted, ", ") + ')');
    }
    Selection selection{.rest = " FROM (VALUES " + join(rowsSql, ", ") + ") AS v"};
    for (std::size_t i = 0; i < types.size(); ++i)
        selection.columns.push_back({.value = {fmt::format("v.column{}", i + 1), types[i]}});
    nameColumns(selection.columns, table.columns, table.alias);
    return derived(selection);
}

/// STRING_SPLIT(text, separator [, enable_ordinal]): the pieces, and their numbers if the third argument is 1.
Source Binder::split(const ast::FunctionTable& call) {
    if (call.arguments.size() < 2 || call.arguments.size() > 3)
        fail(failure::wrongArgumentCount, "string_split", "2 to 3");
    // The flag decides whether the result has a second column, which must be known while binding.
    // Hence a variable or an expression is refused, and just an integer literal passes: 0 leaves
    // the column out, another number adds it.
    const auto* ordinal = call.arguments.size() == 3 ? std::get_if<ast::Literal>(&call.arguments[2].node) : nullptr;
    if (call.arguments.size() == 3 && (!ordinal || !std::holds_alternative<std::int64_t>(ordinal->value)))
        fail(failure::invalidOrdinalFlag);
    const bool numbered = ordinal && std::get<std::int64_t>(ordinal->value) != 0;

    Scope outside{.outer = scope_->outer};
    const ScopedValue scope{scope_, &outside};
    const auto text = value(call.arguments[0]);
    // Pieces keep the kind, size and collation of the text. Input of another type is converted to
    // varchar(8000) first.
    const auto type = text.type.isText()
                          ? SqlType{text.type.kind, text.type.size}.collated(text.type.collation, text.type.coercion)
                          : varCharType(8000);
    const auto separator = convertSql(value(call.arguments[1]), varCharType());
    const auto alias = newAlias();
    Selection selection{.rest = fmt::format(" FROM main.{}({}({}, {})) AS {} LIMIT -1", rowTable, splitFunction,
                                            convertSql(text, type).sql, separator.sql, alias)};
    selection.columns.push_back({"value", {columnSql(alias, 0), type}});
    if (numbered) selection.columns.push_back({"ordinal", {columnSql(alias, 1), bigIntType}, false});
    return derived(selection);
}

/// fn_helpcollations(): the collations that the engine knows.
Source Binder::collations(const ast::FunctionTable& call) {
    if (!call.arguments.empty()) fail(failure::wrongArgumentCount, "fn_helpcollations", "0");
    constexpr SqlType descriptionType{TypeKind::nVarChar, 1000};
    std::vector<std::string> rows;
    for (const auto& known : knownCollations())
        rows.push_back(
            fmt::format("({}, {})", literalSql(std::string{known.name}), literalSql(std::string{known.description})));
    Selection selection{.rest = " FROM (VALUES " + join(rows, ", ") + ") AS v"};
    selection.columns.push_back({"name", {"v.column1", nameType}, false});
    selection.columns.push_back({"description", {"v.column2", descriptionType}, false});
    return derived(selection);
}

Source Binder::derived(const Selection& selection) {
    const auto alias = newAlias();
    Source source{
        .columns = selection.columns, .sql = '(' + selection.sql() + ") AS " + alias, .rowsOf = selection.rowsOf};
    // The inner expressions name tables that cannot be seen outside the parentheses, so each
    // column is read by position from the new alias. Name, type and nullability stay those of the
    // selection, and the caller sets the name of the source.
    for (std::size_t i = 0; i < source.columns.size(); ++i) source.columns[i].value.sql = columnSql(alias, i);
    return source;
}

Selection Binder::uncorrelated(const ast::Query& inner) {
    // The fresh scope skips the current one and links to its outer scope: queries further out stay
    // visible, tables of the same FROM do not.
    Scope outside{.outer = scope_->outer};
    const ScopedValue scope{scope_, &outside};
    return query(inner);
}

} // namespace talvoren::tsql
