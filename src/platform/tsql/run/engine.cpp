/*
 * Gives SQLite the functions that the compiled SQL calls back into, and ties one engine to each
 * database handle. The constructor registers the row table and each entry of the callback table,
 * and SQLite then calls those entries as a statement steps. Some answer from the catalogues, some
 * check counts and limits, and the rest pass to the interpreter that is running at that moment.
 * Functions that give a table leave its rows in engine.rows.returned and return the number of that
 * source, from which the row table reads them.
 */
#include "platform/tsql/run/engine.hpp"

#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/catalogue/object_properties.hpp"
#include "platform/tsql/run/interpreter.hpp"
#include "platform/tsql/storage/database_files.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

// Nothing is given for NULL alone, so callers can tell a NULL argument from an empty text.
std::optional<std::string> textArgument(const Arguments& arguments, std::size_t index) {
    auto value = arguments.value(index, Family::text);
    if (db::isNull(value)) return {};
    return std::get<std::string>(std::move(value));
}

db::Value objectId(Engine& engine, const Arguments& arguments) {
    const auto text = textArgument(arguments, 0);
    if (!text) return {};
    const auto name = splitName(*text);
    // As on SQL Server, a temporary table is found only by way of tempdb.
    if (name.name.starts_with('#') && !sameText(name.database, "tempdb")) return {};
    const auto object = engine.catalogues.find(name, engine.interpreter->home());
    const auto type = textArgument(arguments, 1);
    // The type is compared without regard to the blanks around it, and an object of another type
    // gives NULL as if it were not there.
    if (!object || (type && !sameText(trim(*type), typeCode(object->type)))) return {};
    return object->id;
}

/// Of the database in use; NULL for an id that names nothing there.
db::Value objectName(Engine& engine, const Arguments& arguments) {
    auto* home = engine.interpreter->home();
    if (!home || arguments.anyNull()) return {};
    const auto object = home->findById(arguments.integer(0));
    return object ? db::Value{object->name} : db::Value{};
}

db::Value objectSchema(Engine& engine, const Arguments& arguments) {
    auto* home = engine.interpreter->home();
    if (!home || arguments.anyNull()) return {};
    const auto object = home->findById(arguments.integer(0));
    return object ? db::Value{std::string{object->schemaName()}} : db::Value{};
}

db::Value schemaId(Engine& engine, const Arguments& arguments) {
    auto* home = engine.interpreter->home();
    const auto name = textArgument(arguments, 0);
    const auto schema = home && name ? home->findSchema(*name) : std::nullopt;
    return schema ? db::Value{schema->id} : db::Value{};
}

db::Value schemaName(Engine& engine, const Arguments& arguments) {
    auto* home = engine.interpreter->home();
    if (!home || arguments.anyNull()) return {};
    home->refresh();
    const auto schema = home->findSchema(arguments.integer(0));
    return schema ? db::Value{schema->name} : db::Value{};
}

db::Value objectProperty(Engine& engine, const Arguments& arguments) {
    auto* home = engine.interpreter->home();
    const auto property = textArgument(arguments, 1);
    if (!home || !property || arguments.anyNull()) return {};
    return tsql::objectProperty(*home, arguments.integer(0), *property);
}

db::Value identCurrent(Engine& engine, const Arguments& arguments) {
    const auto text = textArgument(arguments, 0);
    const auto table = text ? engine.catalogues.find(splitName(*text), engine.interpreter->home()) : nullptr;
    if (!table || table->type != ObjectType::table) return {};
    // A table that has no last identity gives NULL. The number is given as a double, as the
    // identity kept after an INSERT is.
    const auto last = lastIdentity(*table);
    return last ? db::Value{static_cast<double>(*last)} : db::Value{};
}

db::Value databaseId(Engine& engine, const Arguments& arguments) {
    const auto wanted = textArgument(arguments, 0).value_or("");
    const auto names = listDatabases(engine.catalogues.handle().folder());
    const auto found = std::ranges::find_if(names, [&](const auto& name) { return sameText(name, wanted); });
    if (found == names.end()) return {};
    // The id is the place of the name in the list of the folder, counted from one, so the third
    // name gives 3.
    return std::int64_t{found - names.begin() + 1};
}

db::Value databases(Engine& engine, const Arguments&) {
    const auto names = listDatabases(engine.catalogues.handle().folder());
    // Each name is a row of one cell, so the count of rows is the count of names.
    engine.rows.returned = std::make_shared<MemoryRows>(MemoryRows{1, names.size(), {names.begin(), names.end()}});
    return static_cast<std::int64_t>(RowSource::returned);
}

db::Value splitText(Engine& engine, const Arguments& arguments) {
    const auto separator = textArgument(arguments, 1);
    // The separator is checked before the text, so a bad one fails even when the text is NULL. A
    // NULL text then gives no rows.
    if (!separator || textLength(*separator) != 1) fail(failure::badSeparator);
    MemoryRows rows{.width = 2};
    if (const auto text = textArgument(arguments, 0)) {
        for (auto& piece : split(*text, *separator)) {
            rows.cells.emplace_back(std::move(piece));
            // The second cell is the place of the piece, counted from one: a,b split at the comma
            // gives a with 1 and b with 2. The same step keeps the count of rows.
            rows.cells.emplace_back(static_cast<std::int64_t>(++rows.count));
        }
    }
    engine.rows.returned = std::make_shared<MemoryRows>(std::move(rows));
    return static_cast<std::int64_t>(RowSource::returned);
}

db::Value context(Engine& engine, const Arguments& arguments) {
    return engine.contextValue(arguments.value(0, Family::text));
}

// Checks a row count as the statement runs, since it may come from a variable, and returns it for
// use in the SQL. NULL is turned to -1, so that it fails the same range checks as a negative
// number.
db::Value top(Engine&, const Arguments& arguments) {
    const auto kind = static_cast<RowCount>(arguments.integer(1));
    if (kind == RowCount::percent) {
        constexpr double all = 100;
        const auto percent = arguments.anyNull() ? -1 : arguments.number(0);
        // Both ends are allowed, so 0 and 100 percent pass.
        if (percent < 0 || percent > all) fail(failure::percentOutOfRange);
        return percent;
    }
    const auto count = arguments.anyNull() ? -1 : arguments.integer(0);
    // The kinds differ in their error and in whether 0 is allowed: FETCH and the tiles need at
    // least 1, while an offset, a lag and a plain TOP accept 0. The last check serves the kinds
    // not named before it.
    if (kind == RowCount::fetch && count < 1) fail(failure::emptyFetch);
    if (kind == RowCount::offset && count < 0) fail(failure::negativeOffset);
    if (kind == RowCount::tiles && count < 1) fail(failure::invalidTiles);
    if (kind == RowCount::lag && count < 0) fail(failure::negativeLag);
    if (count < 0) fail(failure::negativeTop);
    return count;
}

db::Value recursion(Engine&, const Arguments& arguments) {
    const auto limit = arguments.integer(1);
    const auto level = arguments.integer(0) + 1;
    // With a limit of 100, level 99 gives 100 and passes, and level 100 gives 101 and fails. A
    // limit of 0 turns the check off.
    if (limit > 0 && level > limit) fail(failure::recursionExhausted, limit);
    return level;
}

db::Value apply(Engine& engine, const Arguments& arguments) {
    return engine.interpreter->applyRows(arguments);
}

db::Value outer(Engine& engine, const Arguments& arguments) {
    // The argument is the index of the outer value, as the interpreter numbers them.
    return engine.interpreter->outerValue(static_cast<std::size_t>(arguments.integer(0)));
}

db::Value call(Engine& engine, const Arguments& arguments) {
    return engine.interpreter->callFunction(arguments);
}

db::Value assign(Engine& engine, const Arguments& arguments) {
    // The first argument names the variable, and the value to assign begins at argument 1. The
    // call is made for this effect, so its result is NULL.
    engine.interpreter->assign(static_cast<std::size_t>(arguments.integer(0)), arguments, 1);
    return {};
}

db::Value variable(Engine& engine, const Arguments& arguments) {
    return engine.interpreter->variable(static_cast<std::size_t>(arguments.integer(0)));
}

struct Callback {
    const char* name;
    db::Value (*function)(Engine&, const Arguments&);
};

// The names are constants that the data statements also search for in the SQL. An entry that needs
// the interpreter or its rows must be listed in reachesInterpreter too, or a query that calls it
// could be streamed after the interpreter has moved on.
constexpr std::array callbacks{Callback{objectIdFunction, objectId},
                               Callback{objectPropertyFunction, objectProperty},
                               Callback{objectNameFunction, objectName},
                               Callback{objectSchemaFunction, objectSchema},
                               Callback{schemaIdFunction, schemaId},
                               Callback{schemaNameFunction, schemaName},
                               Callback{identCurrentFunction, identCurrent},
                               Callback{databaseIdFunction, databaseId},
                               Callback{databasesFunction, databases},
                               Callback{splitFunction, splitText},
                               Callback{contextFunction, context},
                               Callback{topFunction, top},
                               Callback{recursionFunction, recursion},
                               Callback{callFunction, call},
                               Callback{applyFunction, apply},
                               Callback{outerFunction, outer},
                               Callback{assignFunction, assign},
                               Callback{variableFunction, variable}};

} // namespace

Engine::Engine(Handle& handle) : catalogues{handle}, capture{handle} {
    defineRowTable(handle, rows);
    for (const auto& callback : callbacks) {
        // Each function keeps a pointer to this engine, so the engine must not move and must live
        // as long as the functions can be called. The function pointer is copied into the closure,
        // so it does not depend on the loop variable.
        handle.defineFunction(callback.name, [this, function = callback.function](const Arguments& arguments) {
            return function(*this, arguments);
        });
    }
}

// Makes the engine at the first use of a handle, which then owns it, so the functions and the
// session context last as long as the handle's state. The cast holds only while nothing but an
// engine is stored there.
Engine& Engine::of(Handle& handle) {
    if (!handle.state) handle.state = std::make_unique<Engine>(handle);
    return static_cast<Engine&>(*handle.state);
}

// An unknown key, or one that is not text, gives a shared NULL, so the reference returned is valid
// in each case. One to a value found lasts only until that entry is removed from the session
// context.
const db::Value& Engine::contextValue(const db::Value& key) const {
    static const db::Value null;
    const auto* name = std::get_if<std::string>(&key);
    const auto found = name ? sessionContext.find(*name) : sessionContext.end();
    return found == sessionContext.end() ? null : found->second.value;
}

} // namespace talvoren::tsql
