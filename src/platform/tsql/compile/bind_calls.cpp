/*
 * Turns calls of functions and procedures into SQLite text with its type, or into a plan. bind
 * takes a function call through a fixed order of tests: IDENTITY, window calls, names with a
 * schema or database, aggregates, session functions, and last the built-ins of functionSql.
 * planCall fills the plan for a procedure, with one input for each parameter. Both paths add the
 * routines they call to plan_.routines, and a function's call text holds its index in that list,
 * so entries must keep their places. Arguments are bound before the routine is added, since they
 * may add routines themselves.
 */
#include "platform/base/version.hpp"
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/catalogue/system_procedures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/values/collations.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

// The keyword DEFAULT given in place of a value, which functions and procedures both accept.
bool isDefault(const ast::Expression& expression) {
    return std::holds_alternative<ast::Default>(expression.node);
}

/// For each parameter its argument, or null.
std::vector<const ast::Argument*> matchArguments(const Object& procedure, std::span<const ast::Argument> arguments) {
    // The result points into the caller's arguments, which must outlive it. A null entry is a
    // parameter that the call left out.
    const auto parameters = parametersOf(*procedure.definition);
    // This also keeps the position of an unnamed argument within the list of parameters.
    if (arguments.size() > parameters.size()) fail(failure::tooManyArguments, procedure.name);
    std::vector<const ast::Argument*> matched(parameters.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const auto& argument = arguments[i];
        // An unnamed argument goes by its position, a named one by the parameter of that name,
        // wherever it stands.
        auto index = i;
        if (!argument.name.empty()) {
            const auto named = [&](const auto& parameter) { return sameText(parameter.name, argument.name); };
            // A name that is not found gives the end of the parameters, so the index equals their
            // number.
            index = static_cast<std::size_t>(std::ranges::find_if(parameters, named) - parameters.begin());
            if (index == parameters.size()) fail(failure::unknownArgument, argument.name, procedure.name);
        }
        // This catches a name given twice as well as a name whose parameter was already filled by
        // position.
        if (matched[index]) fail(failure::repeatedArgument, parameters[index].name);
        matched[index] = &argument;
    }
    return matched;
}

} // namespace

// Both bounds are inclusive: 1 and 2 lets one or two arguments pass, 2 and 2 only two.
void requireArguments(const ast::Call& call, std::size_t least, std::size_t most) {
    if (call.arguments.size() < least || call.arguments.size() > most)
        fail(failure::wrongArgumentCount, call.function.name, least);
}

// The order of the tests matters. IDENTITY comes before the window calls, so that rowNumbering can
// refuse one with a window. Aggregates and session functions come before the general built-ins,
// and what none of them knows ends in an error at the call's position.
TypedSql Binder::bind(const ast::Call& call, ast::Position position) {
    const auto& name = call.function.name;
    if (call.function.schema.empty() && call.function.database.empty() && sameText(name, "IDENTITY"))
        return rowNumbering(call, position);
    if (call.window) return windowed(call, position);
    // Only a name with a schema or a database is looked up as a user's function; a bare name is
    // sought among the built-ins alone.
    if (!call.function.schema.empty() || !call.function.database.empty()) {
        const auto function = find(call.function);
        if (!function || function->type != ObjectType::scalarFunction)
            fail(failure::unknownFunction, displayName(call.function));
        // A function that can be written into the statement needs no call at run time; any other
        // goes through callSql.
        if (auto inlined = inlinedCall(function, call.arguments)) return std::move(*inlined);
        const auto& returns = std::get<ast::TypeName>(function->as<ast::CreateFunction>().returns);
        // The name of the returned type is resolved in the function's own catalogue, not in the
        // caller's.
        return {callSql(function, call.arguments), resolveType(returns, function->catalogue).type};
    }
    if (name == "GROUPING" || name == "GROUPING_ID") return groupingOf(call);
    if (isAggregate(name)) return aggregate(call, position);
    if (call.distinct || call.star) failUnsupported(position, "DISTINCT or * in a call of " + name);
    if (auto answer = sessionFunction(call)) return std::move(*answer);

    // The flag is only ever raised here: a later call that does not read the clock leaves it set.
    readsClock_ = readsClock_ || readsClock(name);
    std::vector<TypedSql> arguments;
    // The date part goes in front as an argument like the others, so DATEADD(day, 1, x) hands over
    // three: the part, 1 and x.
    if (!call.datePart.empty()) arguments.push_back(datePartSql(call.datePart));
    for (const auto& argument : call.arguments) arguments.push_back(value(argument));
    auto result = functionSql(name, std::move(arguments));
    constexpr int unknownBuiltIn = 195;
    if (!result) failAt(position, unknownBuiltIn, fmt::format("'{}' is not a recognized built-in function name", name));
    return std::move(*result);
}

// An aggregate may stand only where the clause is output. While its argument is bound the clause
// is aggregate, so another aggregate directly inside it meets the first check and fails.
TypedSql Binder::aggregate(const ast::Call& call, ast::Position position) {
    if (scope_->clause == Clause::aggregate) fail(failure::nestedAggregate);
    if (scope_->clause != Clause::output) fail(failure::misplacedAggregate);
    const bool joins = call.function.name == "STRING_AGG";
    // A star stands for the argument, so the count is checked only without one; STRING_AGG needs
    // its text and its separator.
    if (!call.star) requireArguments(call, joins ? 2 : 1, joins ? 2 : 1);
    if (!joins && !call.withinGroup.empty())
        failUnsupported(position, "WITHIN GROUP in a call of " + call.function.name);
    scope_->aggregates = true;

    const ScopedValue inside{scope_->clause, Clause::aggregate};
    // The counts of column uses before and after the argument tell whose columns it reads.
    // COUNT(*) or a constant changes neither and passes, and so does a mix of own and outer
    // columns; only an argument with outer columns alone is refused, as by the SQL standard such
    // an aggregate belongs to the outer query.
    const int ownUses = scope_->columnUses;
    const int outerUses = scope_->outerColumnUses;
    auto result = joins ? joined(call) : aggregateSql(call.function.name, argument(call), call.distinct);
    if (scope_->columnUses == ownUses && scope_->outerColumnUses != outerUses)
        failUnsupported(position, "An aggregate of an outer query's columns");
    // From here on the call is represented by the text that hoist returns, not by the aggregate's
    // own.
    result.sql = scope_->hoist(std::move(result.sql));
    return result;
}

// Empty for a star, which is how aggregateSql learns that there is no argument. Without a star the
// caller must have checked that there is one.
std::optional<TypedSql> Binder::argument(const ast::Call& call) {
    return call.star ? std::nullopt : std::optional{value(call.arguments.front())};
}

/// STRING_AGG: the aggregate sorts by the keys that follow the text, the separator and the type.
TypedSql Binder::joined(const ast::Call& call) {
    const ScopedValue unseen{typing_, Typing::anyLength};
    auto text = value(call.arguments[0]);
    // The type is worked out first, because the text is moved away in the conversion below.
    const auto type = joinedTextType(text.type);
    auto sql = fmt::format("tsql_string_agg({},{},{}", convertSql(std::move(text), type).sql,
                           valueAs(call.arguments[1], varCharType(), Conversion::implicit).sql, type.code());
    // Each key adds two arguments, its value and 1 for descending or 0 for ascending: WITHIN GROUP
    // (ORDER BY a, b DESC) ends the call with a,0,b,1.
    for (const auto& key : call.withinGroup)
        sql += fmt::format(",{},{}", value(*key.value).sql, key.descending ? 1 : 0);
    return {sql + ')', type};
}

namespace {

/// What this engine is, by the names of SERVERPROPERTY; NULL for any other name, as there.
TypedSql serverProperty(const std::string& name) {
    // The argument is SQL text, not the property's name itself, so the choice is left to a CASE at
    // run time and a variable works as well as a literal. The labels are in upper case to match
    // upper(). The numbers are texts too, as the whole CASE has one type.
    const std::pair<std::string_view, std::string> properties[] = {
        {"PRODUCTVERSION", std::string{libraryVersion()}},
        {"PRODUCTLEVEL", "RTM"},
        {"EDITION", "TalvorenX embedded"},
        {"ENGINEEDITION", "0"},
        {"COLLATION", "Turkish_CI_AS"},
        {"SERVERNAME", "TalvorenX"},
        {"MACHINENAME", "TalvorenX"},
        {"ISFULLTEXTINSTALLED", "0"},
        {"ISINTEGRATEDSECURITYONLY", "0"},
    };
    auto sql = fmt::format("CASE upper({})", name);
    for (const auto& [property, value] : properties)
        sql += fmt::format(" WHEN '{}' THEN {}", property, literalSql(value));
    constexpr SqlType propertyType{TypeKind::nVarChar, 128};
    return {sql + " END", propertyType};
}

/// COLLATIONPROPERTY(name, property) of the collations that the engine knows; NULL for others, as there.
TypedSql collationProperty(const std::string& name, const std::string& property) {
    // The comparison style is a sum of these flags. A collation that ignores case but not accents
    // gives 196608 + 1 = 196609, one that ignores both gives 196611, and a binary one gives 0.
    constexpr int ignoreCase = 1;
    constexpr int ignoreAccents = 2;
    constexpr int ignoreKanaAndWidth = 196608;
    auto sql = fmt::format("CASE upper({})", name);
    for (const auto& known : knownCollations()) {
        const auto& how = known.how;
        const bool turkish = how.alphabet == Collation::Alphabet::turkish;
        const bool utf8 = known.name.ends_with("_UTF8");
        const int style = how.binary ? 0
                                     : ignoreKanaAndWidth + (how.caseSensitive ? 0 : ignoreCase) +
                                           (how.accentSensitive ? 0 : ignoreAccents);
        const int version = known.name.find("_100_") != std::string_view::npos ? 2 : 0;
        // One branch for each known collation, with a CASE over the property inside. Neither CASE
        // has an ELSE, so an unknown collation and an unknown property both give NULL. The
        // property's text is repeated in every branch.
        sql += fmt::format(" WHEN {} THEN CASE upper({}) WHEN 'CODEPAGE' THEN {} WHEN 'LCID' THEN {} "
                           "WHEN 'COMPARISONSTYLE' THEN {} WHEN 'VERSION' THEN {} END",
                           literalSql(upperAscii(known.name)), property,
                           utf8      ? 65001
                           : turkish ? 1254
                                     : 1252,
                           turkish ? 1055 : 1033, style, version);
    }
    return {sql + " END", intType};
}

} // namespace

// Functions about the catalogue, the session and the server. An empty result means that the name
// is none of these and lets bind go on to the built-ins; a wrong number of arguments fails at
// once.
std::optional<TypedSql> Binder::sessionFunction(const ast::Call& call) {
    const auto& name = call.function.name;
    // An argument that was left out becomes NULL, so OBJECT_ID with one argument still passes two
    // to the engine's function.
    const auto text = [&](std::size_t index) {
        return index < call.arguments.size() ? valueAs(call.arguments[index], varCharType(), Conversion::implicit).sql
                                             : "NULL";
    };
    if (name == "OBJECT_ID") {
        requireArguments(call, 1, 2);
        return TypedSql{fmt::format("{}({}, {})", objectIdFunction, text(0), text(1)), intType};
    }
    if (name == "OBJECT_NAME") {
        requireArguments(call, 1, 1);
        const auto id = valueAs(call.arguments[0], intType, Conversion::implicit).sql;
        return TypedSql{fmt::format("{}({})", objectNameFunction, id), nameType};
    }
    if (name == "OBJECT_SCHEMA_NAME") {
        requireArguments(call, 1, 1);
        const auto id = valueAs(call.arguments[0], intType, Conversion::implicit).sql;
        return TypedSql{fmt::format("{}({})", objectSchemaFunction, id), nameType};
    }
    // The caller's default schema, without an argument, is dbo.
    if (name == "SCHEMA_ID") {
        requireArguments(call, 0, 1);
        return TypedSql{fmt::format("{}({})", schemaIdFunction, call.arguments.empty() ? "'dbo'" : text(0)), intType};
    }
    if (name == "SCHEMA_NAME") {
        requireArguments(call, 0, 1);
        const auto id = call.arguments.empty() ? "1" : valueAs(call.arguments[0], intType, Conversion::implicit).sql;
        return TypedSql{fmt::format("{}({})", schemaNameFunction, id), nameType};
    }
    if (name == "OBJECTPROPERTY") {
        requireArguments(call, 2, 2);
        const auto id = valueAs(call.arguments[0], intType, Conversion::implicit).sql;
        return TypedSql{fmt::format("{}({}, {})", objectPropertyFunction, id, text(1)), intType};
    }
    if (name == "IDENT_CURRENT") {
        requireArguments(call, 1, 1);
        return TypedSql{fmt::format("{}({})", identCurrentFunction, text(0)), identityType};
    }
    if (name == "DB_ID") {
        requireArguments(call, 1, 1);
        return TypedSql{fmt::format("{}({})", databaseIdFunction, text(0)), intType};
    }
    if (name == "SESSION_CONTEXT") {
        requireArguments(call, 1, 1);
        return TypedSql{fmt::format("{}({})", contextFunction, text(0)), contextValueType};
    }
    if (name == "SERVERPROPERTY") {
        requireArguments(call, 1, 1);
        return serverProperty(text(0));
    }
    if (name == "COLLATIONPROPERTY") {
        requireArguments(call, 2, 2);
        return collationProperty(text(0), text(1));
    }
    if (name == "DATABASEPROPERTYEX") {
        // Every database has the default collation; the engine keeps no other property.
        requireArguments(call, 2, 2);
        const auto collation = literalSql(std::string{collationOf(defaultCollation).name});
        return TypedSql{fmt::format("CASE WHEN {}({}) IS NOT NULL AND upper({}) = 'COLLATION' THEN {} END",
                                    databaseIdFunction, text(0), text(1), collation),
                        SqlType{TypeKind::nVarChar, 128}};
    }
    if (name == "DB_NAME") {
        requireArguments(call, 0, 0);
        // The name is written into the statement as a literal when it is bound, so the text holds
        // for this home database only. Without a home the answer is NULL.
        return TypedSql{context_.home ? literalSql(std::string{context_.home->name()}) : "NULL", nameType};
    }
    return {};
}

// Binds the arguments in the order of the parameters, each converted to its parameter's type.
// Unlike a procedure's, a function's arguments cannot be left out: one with a default needs the
// keyword DEFAULT in its place.
std::vector<TypedSql> Binder::functionArguments(const Object& function, std::span<const ast::Expression> arguments) {
    const auto parameters = parametersOf(*function.definition);
    if (arguments.size() > parameters.size()) fail(failure::tooManyArguments, function.name);
    if (arguments.size() < parameters.size()) fail(failure::tooFewArguments, function.name);

    const ast::Expression null{ast::Null{}};
    std::vector<TypedSql> values;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // DEFAULT for a parameter that declares no default gives NULL rather than an error.
        const auto& fallback = parameters[i].defaultValue ? *parameters[i].defaultValue : null;
        const auto type = resolveType(parameters[i].type, function.catalogue).type;
        values.push_back(valueAs(isDefault(arguments[i]) ? fallback : arguments[i], type, Conversion::implicit));
    }
    return values;
}

std::string Binder::callSql(ObjectPtr function, std::span<const ast::Expression> arguments) {
    // This must come before the search below: an argument may hold a call of its own that adds to
    // the routines, which would leave an earlier iterator invalid.
    const auto values = functionArguments(*function, arguments);
    auto& routines = plan_.routines;
    auto found = std::ranges::find(routines, function);
    // A function called twice keeps one entry. A new one goes to the end, so the indexes already
    // written into other calls stay right.
    if (found == routines.end()) found = routines.insert(found, std::move(function));

    auto sql = fmt::format("{}({}", callFunction, found - routines.begin());
    for (const auto& argument : values) sql += ", " + argument.sql;
    return sql + ')';
}

// System procedures are sought first, so one of them hides a user's procedure that the same name
// would find.
Plan Binder::planCall(const ast::ObjectName& name, std::span<const ast::Argument> arguments) {
    auto procedure = findSystemProcedure(name);
    if (!procedure) procedure = find(name);
    if (!procedure || procedure->type != ObjectType::procedure) fail(failure::unknownProcedure, displayName(name));
    return planCall(std::move(procedure), arguments);
}

// Walks the parameters, not the arguments, so the inputs follow the procedure's order: a call that
// names b and then a still puts a first if it is declared first. The plan is moved out at the end,
// so the binder has none left to add to.
Plan Binder::planCall(ObjectPtr procedure, std::span<const ast::Argument> arguments) {
    const auto parameters = parametersOf(*procedure->definition);
    const auto matched = matchArguments(*procedure, arguments);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const auto& parameter = parameters[i];
        const auto* argument = matched[i];
        // Both a missing argument and DEFAULT fall back to the parameter's default; with no
        // default either, the call fails.
        const auto* given = argument && !isDefault(argument->value) ? &argument->value : parameter.defaultValue.get();
        if (!given) fail(failure::missingArgument, procedure->name, parameter.name);

        auto input = argumentInput(*given);
        input.target = resolveType(parameter.type, procedure->catalogue).type;
        // OUTPUT needs a parameter declared for it and a variable to receive the value. The pair
        // kept is the parameter's position and the variable's index.
        if (argument && argument->output) {
            if (!parameter.output) fail(failure::notAnOutput, parameter.name);
            if (input.kind != Input::Kind::variable) fail(failure::constantOutput);
            plan_.outputs.push_back({i, input.index});
        }
        plan_.inputs.push_back(std::move(input));
    }
    plan_.routines.push_back(std::move(procedure));
    return std::move(plan_);
}

// Procedures take inputs, not expressions: for -5 the operand 5 becomes the input and is marked as
// negated. What asInput cannot take, such as a sum, is refused.
Input Binder::argumentInput(const ast::Expression& argument) {
    const auto* sign = std::get_if<ast::Unary>(&argument.node);
    auto input = asInput(sign && sign->op == ast::UnaryOperator::negate ? *sign->operand : argument);
    if (!input) failUnsupported(argument.position, "An expression as the argument of a procedure");
    input->negated = sign != nullptr;
    return std::move(*input);
}

/// IDENTITY(type, seed, step) of SELECT INTO numbers the rows as they are written, in no order that one can choose.
TypedSql Binder::rowNumbering(const ast::Call& call, ast::Position position) {
    constexpr std::int64_t mostExact = std::int64_t{1} << 53;
    // IDENTITY is allowed only where the query fills a new table, with either no numbers or both
    // seed and step.
    if (!fillsTable_ || call.window || call.star || (!call.arguments.empty() && call.arguments.size() != 2))
        fail(failure::misplacedIdentity);
    ast::Identity identity;
    if (!call.arguments.empty()) {
        // Seed and step must be whole literals, as they are written into the statement's text.
        const auto whole = [](const ast::Expression& argument) {
            const auto* literal = std::get_if<ast::Literal>(&argument.node);
            const auto* value = literal ? std::get_if<std::int64_t>(&literal->value) : nullptr;
            if (!value) fail(failure::misplacedIdentity);
            return *value;
        };
        identity = {whole(call.arguments[0]), whole(call.arguments[1])};
    }
    if (identity.step < 1 || identity.step > mostExact || std::abs(identity.seed) > mostExact)
        failUnsupported(position, "An identity that counts down, or in numbers beyond 2^53,");
    numbering_ = identity;
    // Rows count from 1, so the step is taken off the seed: seed 10 and step 5 give n * 5 + 5,
    // that is 10, 15, 20.
    numberingSql_ = fmt::format("(row_number() OVER () * {} + {})", identity.step, identity.seed - identity.step);
    return {numberingSql_, bigIntType};
}

} // namespace talvoren::tsql
