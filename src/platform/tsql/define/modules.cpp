/*
 * Defines and drops views, procedures, functions, triggers and types. The modules among them are
 * kept in the catalogue as source text, with no SQLite object made for them here. Each definition
 * goes through placeOfModule to find its database, opens a Change, records the text with
 * addModule, and commits after its checks, so a failed check leaves the old definition in place.
 * DROP works through its names one at a time, handing schemas to dropSchema and the rest to
 * dropIfThere.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/define/definer.hpp"
#include "platform/tsql/syntax/errors.hpp"

#include <array>

namespace talvoren::tsql {
namespace {

// The three types of function are one kind to DROP FUNCTION. Types that are not listed give
// nothing, which equals no kind, so dropIfThere refuses them.
std::optional<ast::ObjectKind> kindOf(ObjectType type) {
    switch (type) {
    case ObjectType::table: return ast::ObjectKind::table;
    case ObjectType::view: return ast::ObjectKind::view;
    case ObjectType::procedure: return ast::ObjectKind::procedure;
    case ObjectType::trigger: return ast::ObjectKind::trigger;
    case ObjectType::scalarFunction:
    case ObjectType::inlineFunction:
    case ObjectType::tableFunction: return ast::ObjectKind::function;
    default: return {};
    }
}

std::string_view wordFor(ast::ObjectKind kind) {
    // Indexed by the enum's value, so the words must stay in the order of ast::ObjectKind.
    constexpr std::array words{"table", "view", "procedure", "function", "trigger", "type", "schema"};
    return words.at(static_cast<std::size_t>(kind));
}

/// A trigger is in the schema of its table or view.
ast::ObjectName triggerName(const ast::CreateTrigger& trigger) {
    constexpr Failure otherSchema{
        {"42000", 2103},
        "Cannot create trigger '{}' because its schema is different from the schema of the target table or view."};
    auto name = trigger.name;
    if (name.schema.empty()) name.schema = trigger.table.schema;
    // Two spellings of the default schema count as the same, even where the texts differ.
    const bool same = sameText(name.schema, trigger.table.schema) ||
                      (isDefaultSchema(name.schema) && isDefaultSchema(trigger.table.schema));
    if (!same) fail(otherSchema, displayName(trigger.name));
    return name;
}

} // namespace

Catalogue& Definer::placeOfModule(const ast::Module& module) {
    auto& catalogue = placeOf(module.name);
    if (catalogue.isTemporary())
        failUnsupported(module.name.position, "A temporary view, procedure, function or trigger");
    return catalogue;
}

// ALTER needs an old object, while the modes other than CREATE replace one if it is there. The
// replacement must have the same ObjectType, so a scalar function cannot be altered into a table
// function. The object is removed and added again, so anything read from the old one is out of
// date afterwards.
ObjectPtr Definer::addModule(Catalogue& catalogue, const ast::Module& module, ObjectType type, std::int64_t parent,
                             const ast::CreateTrigger* trigger) {
    const auto name = keyFor(catalogue, trigger ? triggerName(*trigger) : module.name);
    const auto old = catalogue.find(name);
    if (!old && module.mode == ast::DefinitionMode::alter) fail(failure::invalidObject, displayName(module.name));
    if (old && module.mode != ast::DefinitionMode::create) {
        if (old->type != type) fail(failure::alterOfOtherKind, module.name.name);
        catalogue.removeObject(old->id);
    }
    catalogue.addObject(name, type, parent, module.source);
    return catalogue.find(name);
}

void Definer::run(const ast::CreateView& create) {
    auto& catalogue = placeOfModule(create);
    Change change{catalogue};
    // Described before the view is recorded, so a query that does not bind stops here. The binder
    // is given the view's own database, which need not be the one in use.
    const auto columns = Binder{{catalogues_, &catalogue}}.describe(*create.query, create.name.name, create.columns);
    const auto view = addModule(catalogue, create, ObjectType::view);
    // Only the system views read these; a statement that uses the view binds its text anew.
    for (const auto& column : columns) catalogue.addColumn(view->id, column);
    change.commit();
}

void Definer::addRoutine(const ast::Module& module, ObjectType type, const ast::CreateTrigger* trigger) {
    auto& catalogue = placeOfModule(module);
    Change change{catalogue};
    // triggerParent runs before addModule does, so when a trigger is altered it still meets the
    // old definition.
    const auto routine = addModule(catalogue, module, type, trigger ? triggerParent(catalogue, *trigger) : 0, trigger);
    // Declarations are checked now; the tables that the statements name need not exist yet.
    const Program checked{routine, &catalogue, routine->name};
    change.commit();
}

void Definer::run(const ast::CreateProcedure& create) {
    addRoutine(create, ObjectType::procedure);
}

void Definer::run(const ast::CreateFunction& create) {
    // Indexed by the alternative that the RETURNS clause holds, so the order must follow that
    // variant's.
    constexpr std::array types{ObjectType::scalarFunction, ObjectType::inlineFunction, ObjectType::tableFunction};
    addRoutine(create, types.at(create.returns.index()));
}

void Definer::run(const ast::CreateTrigger& create) {
    // Compares the catalogue objects themselves: a trigger and its table must be in one database.
    if (&placeOf(create.table) != &placeOfModule(create)) fail(failure::invalidObject, displayName(create.table));
    addRoutine(create, ObjectType::trigger, &create);
}

/// A view has at most one INSTEAD OF trigger for each kind of write.
std::int64_t Definer::triggerParent(Catalogue& catalogue, const ast::CreateTrigger& trigger) {
    // Without INSTEAD OF the target has to pass requireTable. With it the target has to be a view,
    // and a table gets an error of its own.
    if (!trigger.insteadOf) return requireTable(catalogue, trigger.table)->id;
    const auto view = catalogue.find(objectKey(trigger.table));
    if (view && view->type == ObjectType::table) failUnsupported(trigger.table.position, "INSTEAD OF on a table");
    if (!view || view->type != ObjectType::view) fail(failure::invalidObject, displayName(trigger.table));
    for (const auto& other : catalogue.triggersOn(*view)) {
        const auto& existing = other->as<ast::CreateTrigger>();
        // A trigger of the same name is the one being altered and is no rival to itself.
        if (!existing.insteadOf || sameText(other->name, trigger.name.name)) continue;
        // One shared kind of write is enough to refuse. If the view has a trigger for INSERT and
        // UPDATE, a new one for UPDATE and DELETE fails on UPDATE.
        for (const auto kind : {WriteKind::insert, WriteKind::update, WriteKind::remove})
            if (firesOn(trigger, kind) && firesOn(existing, kind))
                fail(failure::secondInsteadOf, trigger.name.name, view->name, statementName(kind));
    }
    return view->id;
}

void Definer::run(const ast::CreateType& create) {
    auto& catalogue = placeOf(create.name);
    if (!isDefaultSchema(create.name.schema))
        failUnsupported(create.name.position, "A type in another schema than dbo");
    Change change{catalogue};
    const auto& name = create.name.name;
    // The name must be free among the database's own types and among those that findType knows.
    if (catalogue.findUserType(name) || findType(name)) fail(failure::typeExists, name);
    catalogue.addUserType(name, {resolveType(create.base, nullptr).type, create.nullable});
    change.commit();
}

// Each name has a Change of its own. In DROP VIEW a, b with b missing, a is already committed when
// b fails.
void Definer::run(const ast::Drop& drop) {
    for (const auto& name : drop.names) {
        if (drop.kind == ast::ObjectKind::schema) {
            dropSchema(name, drop.ifExists);
            continue;
        }
        auto& catalogue = placeOf(name);
        Change change{catalogue};
        // Types are looked up by bare name, other objects by a key that includes the schema.
        const auto key = drop.kind == ast::ObjectKind::type ? name.name : objectKey(name);
        if (!dropIfThere(catalogue, drop.kind, key) && !drop.ifExists)
            fail(failure::cannotDrop, wordFor(drop.kind), displayName(name));
        change.commit();
    }
}

// Returns false for a missing object and leaves it to the caller whether that is an error. An
// object of another kind is an error even with IF EXISTS.
bool Definer::dropIfThere(Catalogue& catalogue, ast::ObjectKind kind, const std::string& name) {
    if (kind == ast::ObjectKind::type) {
        if (!catalogue.findUserType(name)) return false;
        catalogue.removeUserType(name);
        return true;
    }
    const auto object = catalogue.find(name);
    if (!object) return false;
    if (kindOf(object->type) != kind) fail(failure::dropOfOtherKind, upperAscii(wordFor(kind)), object->shownName());
    if (kind == ast::ObjectKind::table)
        dropTable(*object);
    else
        catalogue.removeObject(object->id);
    return true;
}

} // namespace talvoren::tsql
