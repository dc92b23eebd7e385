/*
 * Turns one syntax tree into a Plan, a table description or a piece of SQLite's SQL. The public
 * calls set the typing mode and flags first, then bind the tree through query(), value(),
 * condition() or defaultSql(). As the SQL is written, values known only at run time become
 * numbered inputs (?1, ?2 and so on) in plan_, which also gathers the guards and catalogues that
 * the text relies on. finish() then prepares the text and moves plan_ out, so a binder is spent
 * after one public call. Where the interpreter can supply the value itself, the plan carries a
 * single input and no statement.
 */
#include "platform/tsql/compile/binder.hpp"

#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

// A value known while binding. inputSql() writes it into the text as a literal, so it takes up no
// numbered position.
Input constant(db::Value value, SqlType type) {
    return {.kind = Input::Kind::constant, .value = std::move(value), .type = type};
}

// Names are compared exactly, so they have to arrive in capitals. An unknown name gives nothing,
// which systemInput() turns into an error.
std::optional<Input> systemVariable(std::string_view name) {
    using enum Input::Kind;
    if (name == "@@ROWCOUNT") return Input{.kind = rowCount, .type = intType};
    if (name == "@@IDENTITY") return Input{.kind = identity, .type = identityType};
    if (name == "@@TRANCOUNT") return Input{.kind = transactionCount, .type = intType};
    if (name == "@@LOCK_TIMEOUT") return Input{.kind = lockTimeout, .type = intType};
    if (name == "@@DATEFIRST") return Input{.kind = dateFirst, .type = {TypeKind::tinyInt}};
    if (name == "@@NESTLEVEL") return Input{.kind = nestLevel, .type = intType};
    if (name == "@@ERROR") return Input{.kind = lastError, .type = intType};
    if (name == "@@FETCH_STATUS") return Input{.kind = fetchStatus, .type = intType};
    return {};
}

/// ERROR_NUMBER() and its kin, which give the error that the CATCH block around them caught.
std::optional<Input> caughtError(std::string_view name) {
    // The position in this list becomes Input::index, so ERROR_NUMBER is 0 and ERROR_LINE is 4.
    // Reordering the entries changes what the index means to whoever reads the input.
    constexpr std::array<std::pair<std::string_view, SqlType>, 6> parts{{{"ERROR_NUMBER", intType},
                                                                         {"ERROR_MESSAGE", {TypeKind::nVarChar, 4000}},
                                                                         {"ERROR_SEVERITY", intType},
                                                                         {"ERROR_STATE", intType},
                                                                         {"ERROR_LINE", intType},
                                                                         {"ERROR_PROCEDURE", nameType}}};
    const auto found = std::ranges::find(parts, name, &std::pair<std::string_view, SqlType>::first);
    if (found == parts.end()) return {};
    return Input{.kind = Input::Kind::caughtError,
                 .index = static_cast<std::size_t>(found - parts.begin()),
                 .type = found->second};
}

/// SESSION_CONTEXT of a fixed key is read once for the statement, which lets an index serve a view's filter.
std::optional<Input> systemCall(const ast::Call& call) {
    // A name with a schema is not taken for a built-in.
    if (!call.function.schema.empty()) return {};
    if (call.function.name == "SCOPE_IDENTITY" && call.arguments.empty())
        return Input{.kind = Input::Kind::scopeIdentity, .type = identityType};
    if (call.function.name == "XACT_STATE" && call.arguments.empty())
        return Input{.kind = Input::Kind::transactionState, .type = {TypeKind::smallInt}};
    // A call without arguments that is none of these goes on to the test below, which turns it
    // away by its argument count.
    if (call.arguments.empty())
        if (auto error = caughtError(call.function.name)) return error;
    if (call.function.name != "SESSION_CONTEXT" || call.arguments.size() != 1) return {};
    const auto* key = std::get_if<ast::Literal>(&call.arguments.front().node);
    // The key is stored in the plan, so it must be a fixed string. A literal with an ordinal is
    // known by its place in the batch instead, and its value may differ from run to run.
    if (!key || key->ordinal || !std::holds_alternative<std::string>(key->value)) return {};
    return Input{.kind = Input::Kind::sessionContext, .value = key->value, .type = contextValueType};
}

} // namespace

// Prepares the statement and those of its laterals, then gives plan_ away. Whatever else belongs
// in the plan must be set before this call, or on the plan that it returns.
Plan Binder::finish(const std::string& sql) {
    auto& handle = context_.catalogues.handle();
    plan_.statement = std::make_unique<Statement>(handle, sql);
    // Laterals number their inputs in the same list as the main statement, so the highest count
    // among them decides how many inputs stay. If five were added but no text goes beyond ?3, the
    // last two are dropped; an unused one in the middle stays, since removing it would shift the
    // numbers already written.
    auto parameters = plan_.statement->parameterCount();
    for (auto& lateral : plan_.laterals) {
        lateral.statement = std::make_unique<Statement>(handle, lateral.sql);
        parameters = std::max(parameters, lateral.statement->parameterCount());
    }
    // The columns of a view that the statement never uses may have left inputs behind.
    plan_.inputs.resize(static_cast<std::size_t>(parameters));
    // One slot for each input, hence only after the list has been cut to size.
    plan_.scratch.resize(plan_.inputs.size());
    return std::move(plan_);
}

void Binder::setResultTypes(const std::vector<BoundColumn>& columns) {
    for (const auto& column : columns) {
        plan_.types.push_back(column.value.type);
        plan_.families.push_back(column.value.type.family());
    }
}

Plan Binder::plan(const ast::Query& statement) {
    auto held = heldIdentity(statement);
    // Everything that is not a lone identity takes the ordinary way through SQLite.
    if (!held) return planRows(statement);
    // Bound as ever, for the column's name, type and nullability, but left unprepared.
    typing_ = Typing::exact;
    setResultColumns(query(statement));
    // Replaces whatever inputs binding has gathered, so that the held identity is the only one and
    // stands first.
    plan_.inputs = {std::move(*held)};
    plan_.scratch.resize(1);
    return std::move(plan_);
}

Plan Binder::planRows(const ast::Query& statement) {
    const auto* first = std::get_if<ast::Select>(&statement.terms.front());
    // The first item of the first select decides for the whole query.
    plan_.assignsVariables = first && std::holds_alternative<ast::VariableAssignment>(first->items.front().node);
    // Leaves before typing_ becomes exact and before result columns are set, since the values go
    // to variables and not to a result.
    if (plan_.assignsVariables) return finish(query(statement).sql());

    typing_ = Typing::exact;
    return finishQuery(query(statement));
}

/// Of SELECT SCOPE_IDENTITY() or @@IDENTITY alone, perhaps cast to a whole number, as a procedure answers the row it
/// made: the interpreter holds the value, so SQLite need not step a statement for it.
std::optional<Input> Binder::heldIdentity(const ast::Query& statement) {
    // Each clause ruled out here could change the number of rows, their form or where they go.
    // With none of them the query gives exactly one row of one value.
    const auto* select = statement.terms.size() == 1 ? std::get_if<ast::Select>(&statement.terms.front()) : nullptr;
    if (!select || !statement.with.tables.empty() || !statement.orderBy.empty() || statement.offset ||
        statement.forXml || select->distinct || select->top || select->items.size() != 1 || select->into ||
        !select->from.empty() || select->where || !select->groupBy.empty() || select->having)
        return {};
    const auto* item = std::get_if<ast::SelectedValue>(&select->items.front().node);
    if (!item || !item->value.collation.empty()) return {};
    const auto* value = &item->value;
    const auto* cast = std::get_if<ast::Cast>(&value->node);
    if (cast) {
        // Only a plain cast can be left to the input's conversion; a style, the other cast
        // variants or a COLLATE on the operand need the full binding.
        if (cast->style || cast->orNull || cast->parses || !cast->operand->collation.empty()) return {};
        value = cast->operand.get();
    }
    const auto* call = std::get_if<ast::Call>(&value->node);
    const auto* variable = std::get_if<ast::SystemVariable>(&value->node);
    const bool isIdentity =
        (call && call->function.schema.empty() && call->function.name == "SCOPE_IDENTITY" && call->arguments.empty()) ||
        (variable && variable->name == "@@IDENTITY");
    if (!isIdentity) return {};
    // The test above admits only forms that systemInput() knows, so the result holds a value and
    // can be dereferenced below.
    auto input = systemInput(*value);
    if (!cast) return input;
    const auto type = resolveType(cast->type, context_.home, TypeUse::cast).type;
    if (!type.isInteger()) return {};
    // The input keeps identityType as its own type and gets the cast's as its target.
    // CAST(SCOPE_IDENTITY() AS int) thus reads the identity and converts it to int.
    input->target = type;
    input->conversion = Conversion::cast;
    return input;
}

Plan Binder::planCursor(const ast::Query& query, bool readOnly, ObjectPtr& table) {
    // Has to be set before planRows(), because the select is compared with it while it is bound. A
    // query of several terms has no single table to write to, so it stays null.
    if (!readOnly && query.terms.size() == 1) rowIdsOf_ = std::get_if<ast::Select>(&query.terms.front());
    auto result = planRows(query);
    // Null unless binding found a table whose row ids it could add; the caller's pointer is
    // overwritten either way.
    table = std::move(rowIdTable_);
    if (!table) return result;
    // For SELECT a, b the row id was bound as a third column. It goes from the types and the
    // columns, which keep two, while the families keep three so that the id can still be read from
    // the row.
    result.types.pop_back();
    std::vector<db::Column> columns{result.columns->begin(), result.columns->end() - 1};
    result.columns = std::make_shared<const db::Columns>(std::move(columns));
    return result;
}

Plan Binder::finishQuery(const Selection& selection) {
    setResultColumns(selection);
    return finish(selection.sql());
}

// Columns, types and families are filled in the same order, so one index means the same column in
// all three. planCursor() relies on this when it cuts off the last.
void Binder::setResultColumns(const Selection& selection) {
    std::vector<db::Column> columns;
    columns.reserve(selection.columns.size());
    for (const auto& column : selection.columns)
        columns.push_back(toColumn(column.name, column.value.type, column.nullable, column.isIdentity()));
    plan_.columns = std::make_shared<const db::Columns>(std::move(columns));
    setResultTypes(selection.columns);
}

Plan Binder::plan(const ast::Expression& expression) {
    // A bare literal, variable or the like needs no SQL: the plan is its one input, with no
    // statement and no entry in its types.
    if (auto input = asInput(expression)) {
        plan_.inputs.push_back(std::move(*input));
        return std::move(plan_);
    }
    // Lets the conditions inside note how they can be decided without SQLite, for the lookup
    // below.
    const ScopedValue deciding{deciding_, true};
    const auto bound = value(expression);
    setResultTypes({{.value = bound}});
    auto plan = finish("SELECT " + bound.sql);
    // Decisions are found by the exact text of the condition, so the lookup takes the bound SQL
    // without the SELECT in front. They are kept outside plan_, which finish() has already moved
    // away.
    if (const auto* decision = decisionOf(bound.sql)) plan.decision = *decision;
    return plan;
}

// Binds the default only for the errors that this may raise; the SQL is dropped.
void Binder::checkDefault(const TableColumn& column) {
    scalarOnly_ = true;
    defaultSql(column);
}

std::string Binder::constantDefault(const TableColumn& column) {
    auto sql = defaultSql(column);
    // The text goes into a statement that binds nothing, so a numbered input would have no value
    // there. Constants pass, as they are written into the text.
    if (!plan_.inputs.empty() || !plan_.routines.empty())
        failUnsupported({}, "Filling a new column from the session or from a user's function");
    return sql;
}

std::vector<TableColumn> Binder::describe(const ast::Query& statement, std::string_view owner,
                                          std::span<const std::string> names) {
    typing_ = Typing::exact;
    auto selection = query(statement);
    nameColumns(selection.columns, names, owner);
    // The identity carries over only where its values are sure to be distinct.
    bool keepsIdentity = tablesRead_.size() == 1;
    std::vector<TableColumn> columns;
    for (const auto& bound : selection.columns) {
        // A bare NULL has no type that a column could have, so its column becomes an int.
        TableColumn column{bound.name, bound.value.type.kind == TypeKind::null ? intType : bound.value.type,
                           bound.nullable};
        // The exchange lets only the first identity column inherit and leaves later ones plain.
        // tablesRead_ counts each mention, so a table joined to itself counts as two and passes on
        // no identity.
        if (bound.isIdentity() && std::exchange(keepsIdentity, false)) {
            // A table can have one identity column, so an inherited one and one from the function
            // IDENTITY exclude each other.
            if (numbering_) fail(failure::inheritedIdentity, owner, column.name);
            column.identity = bound.table->columns[bound.index].identity;
        }
        // The numbered column is recognised by its SQL, which contains the text noted when the
        // function was bound.
        if (numbering_ && bound.value.sql.find(numberingSql_) != std::string::npos) {
            const auto& type = column.type;
            const bool whole = type.kind == TypeKind::decimal ? type.scale == 0 : type.isInteger();
            // decimal(10, 0) passes, while decimal(10, 2) fails for its scale. bit is refused
            // whatever isInteger() says of it.
            if (!whole || type.kind == TypeKind::bit) fail(failure::invalidIdentity, column.name);
            column.identity = numbering_;
            column.nullable = false;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

std::vector<TableColumn> Binder::describeFill(const ast::Query& query, std::string_view owner) {
    // Must be set before describe() binds the query, since it tells the binding that this is a
    // SELECT INTO.
    fillsTable_ = true;
    auto columns = describe(query, owner);
    // A new table keeps ticks, though its column comes from one of an earlier file's milliseconds, and units.
    for (auto& column : columns) {
        if (column.type.isDateTime() && column.type.hasFraction()) column.type.scale = 0;
        column.type = storedForm(column.type);
    }
    return columns;
}

std::string Binder::rowCondition(const Object& table, const ast::Expression& test) {
    // The row has to be in scope before the test is bound, or its columns could not be resolved.
    addRow(table);
    auto sql = condition(test);
    // Can only be asked after binding, which is what fills the lists that it looks at.
    requireOnlyRow(test.position, "A constraint that looks beyond its row");
    return sql;
}

TypedSql Binder::rowValue(const Object& table, const ast::Expression& value) {
    addRow(table);
    // The type found here is returned along with the SQL, so lengths must not be widened.
    typing_ = Typing::exact;
    auto bound = this->value(value);
    requireOnlyRow(value.position, "A computed column that looks beyond its row");
    // SQLite stores the value as it writes the row, where SQL Server would work this one out as it reads it.
    if (readsClock_) failUnsupported(value.position, "A computed column that changes with the time");
    return bound;
}

// Puts the table's row in scope with its columns read by their bare quoted names and no alias, so
// that the SQL can stand in the table's own definition. It does not touch tablesRead_, so an entry
// there afterwards means that the expression read a table itself.
void Binder::addRow(const Object& table) {
    scalarOnly_ = true;
    Source row{.name = table.name};
    for (const auto& column : table.columns)
        row.columns.push_back({column.name, readSql({quotedName(column.name), column.type})});
    scope_->add(std::move(row));
}

// Inputs, user functions and table reads all lead outside the row. Constants do not count, as they
// never become inputs.
void Binder::requireOnlyRow(ast::Position position, std::string_view construct) const {
    if (!plan_.inputs.empty() || !plan_.routines.empty() || !tablesRead_.empty()) failUnsupported(position, construct);
}

Catalogue* Binder::consult(Catalogue* catalogue) {
    const auto isIt = [&](const auto& seen) { return seen.first == catalogue; };
    // refresh() runs once for each catalogue in the plan, however many names lead to it, and its
    // result is kept beside the catalogue. Null passes straight through, so callers can chain this
    // to a lookup.
    if (catalogue && std::ranges::none_of(plan_.catalogues, isIt))
        plan_.catalogues.emplace_back(catalogue, catalogue->refresh());
    return catalogue;
}

ObjectPtr Binder::find(const ast::ObjectName& name) {
    // A table variable lives in the temporary catalogue under a name that the program assigns.
    // Without a program, as in a definition or the text of a view, none can be declared, so the
    // name fails.
    if (name.name.starts_with('@')) {
        auto table = context_.program
                         ? consult(&context_.catalogues.temporary())->find(context_.program->tableOf(name.name))
                         : nullptr;
        if (!table) fail(failure::undeclaredTable, name.name);
        return table;
    }
    auto* catalogue = consult(context_.catalogues.locate(name, context_.home));
    // Null means that nothing was found, and the caller decides whether that is an error.
    return catalogue ? catalogue->find(objectKey(name)) : nullptr;
}

std::string Binder::newAlias() {
    // Views that each use the one before several times would grow without bound.
    constexpr int maxTables = 2000;
    // The first alias is t1 and t2000 is the last. The count runs on through expanded views and
    // functions, so aliases stay distinct across the whole statement.
    if (++aliases_ > maxTables) fail(failure::tooComplex);
    return fmt::format("t{}", aliases_);
}

// Each ScopedValue puts the old value back when the function is left, also by an exception. plan_,
// aliases_ and tablesRead_ are shared on purpose, since the module's text becomes part of the same
// statement.
void Binder::within(const Object& module, ByName<TypedSql> parameters, const std::function<void()>& bind) {
    if (moduleDepth_ == maxCallDepth) fail(failure::nestedTooDeep);
    Scope own;
    const ScopedValue deeper{moduleDepth_, moduleDepth_ + 1};
    const ScopedValue scope{scope_, &own};
    // Names in the module are looked up from the catalogue that holds it, not from that of the
    // statement using it.
    const ScopedValue home{context_.home, module.catalogue};
    const ScopedValue program{context_.program, nullptr};
    const ScopedValue firing{context_.firing, nullptr};
    const ScopedValue given{parameters_, std::move(parameters)};
    const ScopedValue noCommonTables{commonTables_, {}};
    const ScopedValue noRecursion{recursion_, nullptr};
    bind();
}

std::optional<Input> Binder::asInput(const ast::Expression& expression) {
    if (!expression.collation.empty()) return {};
    return inputOf(expression);
}

std::optional<Input> Binder::inputOf(const ast::Expression& expression) {
    if (std::holds_alternative<ast::Null>(expression.node)) return constant({}, {});
    if (const auto* literal = std::get_if<ast::Literal>(&expression.node)) {
        // Only the place of the literal is noted. Its type is asked of context_.typeOf later, in
        // guard().
        if (literal->ordinal) return Input{.kind = Input::Kind::literal, .index = *literal->ordinal};
        return constant(literal->value, literalType(literal->kind, literal->value, literal->precision, literal->scale));
    }
    if (const auto* variable = std::get_if<ast::Variable>(&expression.node)) {
        // Nothing here means that the variable is no plain input, and the caller has to bind it as
        // an expression.
        if (!context_.program || liveVariables_) return {};
        const auto index = context_.program->variable(variable->name);
        return Input{.kind = Input::Kind::variable, .index = index, .type = context_.program->variables()[index].type};
    }
    if (const auto* parameter = std::get_if<ast::Parameter>(&expression.node)) {
        if (!context_.program) fail(failure::missingParameter, parameter->name);
        // A parameter is known by its name, held in value; its index says nothing, which is why
        // addInput() ignores it.
        return Input{.kind = Input::Kind::parameter, .value = parameter->name};
    }
    return systemInput(expression);
}

std::optional<Input> Binder::systemInput(const ast::Expression& expression) {
    if (const auto* call = std::get_if<ast::Call>(&expression.node)) return systemCall(*call);
    if (const auto* variable = std::get_if<ast::SystemVariable>(&expression.node)) {
        auto input = systemVariable(variable->name);
        // An unknown system variable fails at once, whereas an unknown call gives nothing, as it
        // may still be another function.
        if (!input) failUnsupported(expression.position, variable->name);
        return input;
    }
    if (const auto* test = std::get_if<ast::ColumnUpdated>(&expression.node)) {
        if (!context_.firing) failUnsupported(expression.position, "UPDATE() outside a trigger");
        const auto column = context_.firing->table->findColumn(test->column);
        if (!column) fail(failure::invalidColumn, test->column);
        // The answer depends on the write that fired the trigger, so it stays an input, with the
        // column's index in the trigger's table.
        return Input{.kind = Input::Kind::columnUpdated, .index = *column, .type = bitType};
    }
    return {};
}

// Gives the type that the SQL is written for and notes it in the plan, because the same text may
// not suit an input of another type.
SqlType Binder::guard(const Input& input, Typing typing) {
    const auto type = widen(context_.typeOf(input), typing);
    // The shape of a batch already fixes the kind of each literal.
    const bool widened = typing == Typing::anySize || (typing == Typing::anyLength && type.size == SqlType::unlimited);
    // A whole number needs no guard, nor does a literal whose size was widened away. Under
    // Typing::exact a text literal gets one, as its length is part of the type. Parameters and
    // other inputs are guarded in every case.
    const bool fixedByShape = input.kind == Input::Kind::literal && (widened || type.isInteger());
    if (!fixedByShape) plan_.guards.push_back({input, typing, type});
    return type;
}

TypedSql Binder::inputSql(Input input, Typing typing) {
    if (input.kind == Input::Kind::constant) return {literalSql(input.value), input.type};
    // The type is worked out first because the next line moves the input away.
    const auto type = input.hasOwnType() ? guard(input, typing) : input.type;
    return {addInput(std::move(input)), type};
}

std::string Binder::addInput(Input input) {
    auto& inputs = plan_.inputs;
    // The type is not compared: the same kind, value, target, column and index already name the
    // same source.
    const auto same = [&](const Input& other) {
        return other.kind == input.kind && other.value == input.value && other.target == input.target &&
               other.column == input.column && (other.index == input.index || input.kind == Input::Kind::parameter);
    };
    // Equal expressions must read the same, or GROUP BY would not know them again. Each literal occurs once.
    auto found = input.kind == Input::Kind::literal ? inputs.end() : std::ranges::find_if(inputs, same);
    if (found == inputs.end()) found = inputs.insert(found, std::move(input));
    // Positions count from 1, so the input at index 0 is ?1. A variable used twice gets the same
    // number both times.
    return fmt::format("?{}", found - inputs.begin() + 1);
}

void nameColumns(std::vector<BoundColumn>& columns, std::span<const std::string> names, std::string_view owner) {
    // An empty list leaves the query's own names; any other must match the columns one to one.
    if (!names.empty() && names.size() != columns.size()) fail(failure::unevenColumnList, owner);
    ByName<bool> seen;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        auto& name = columns[i].name;
        if (!names.empty()) name = names[i];
        // Checked after the list has been applied, so an expression without a name is accepted
        // once the list names it. The message counts columns from 1.
        if (name.empty()) fail(failure::unnamedColumn, i + 1, owner);
        if (!seen.emplace(name, true).second) fail(failure::repeatedColumn, name, owner);
    }
}

} // namespace talvoren::tsql
