/*
 * Makes and drops schemas, and moves objects to another schema or name. Each operation opens a
 * Change before it looks anything up and commits at the end, so an error on the way leaves things
 * as they were. A move or rename alters the catalogue's key first and then, for a table, renames
 * the SQLite table to match.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/define/definer.hpp"

namespace talvoren::tsql {
namespace {

// The first placeholder takes the kind of thing, which is user, schema or object here.
constexpr Failure unknownPrincipal{{"42000", 15151},
                                   "Cannot find the {} '{}', because it does not exist or you do not have permission."};
constexpr Failure systemSchema{{"42000", 3708}, "Cannot drop the schema '{}' because it is a system schema."};
constexpr Failure schemaInUse{{"42000", 3729},
                              "Cannot drop schema '{}' because it is being referenced by object '{}'."};
constexpr Failure renameOfUnknown{{"42000", 15248},
                                  "Either the parameter @objname is ambiguous or the claimed @objtype ({}) is wrong."};
constexpr Failure renamedOntoOther{
    {"42000", 15335},
    "Error: The new name '{}' is already in use as a OBJECT name and would cause a duplicate that is not permitted."};
constexpr Failure transferOfOtherKind{{"42000", 15347}, "Cannot transfer the object '{}' into schema '{}'."};

// Built-in schemas have the ids up to builtInSchemaCount, and those made by CREATE SCHEMA come
// after them.
bool isSchemaMade(const Schema& schema) {
    return schema.id > builtInSchemaCount;
}

} // namespace

// For statements that name no database and so need one in use.
Catalogue& Definer::home() {
    if (!home_) fail(failure::noDatabase);
    return *home_;
}

void Definer::run(const ast::CreateSchema& create) {
    // There are no users: every schema belongs to dbo.
    if (!create.owner.empty() && !sameText(create.owner, "dbo")) fail(unknownPrincipal, "user", create.owner);
    requirePlainName(create.name, create.position);
    auto& catalogue = home();
    Change change{catalogue};
    catalogue.addSchema(create.name);
    change.commit();
}

void Definer::dropSchema(const ast::ObjectName& name, bool ifExists) {
    auto& catalogue = placeOf(name);
    Change change{catalogue};
    const auto schema = catalogue.findSchema(name.name);
    // Leaves without a commit, as nothing has been changed.
    if (!schema && ifExists) return;
    if (!schema) fail(failure::cannotDrop, "schema", name.name);
    if (!isSchemaMade(*schema)) fail(systemSchema, schema->name);
    // A schema has to be empty before it can go; the error names the first object found in it.
    if (const auto object = catalogue.firstObjectIn(schema->name)) fail(schemaInUse, schema->name, *object);
    catalogue.removeSchema(schema->name);
    change.commit();
}

void Definer::run(const ast::TransferToSchema& transfer) {
    auto& catalogue = placeOf(transfer.object);
    Change change{catalogue};
    const auto schema = catalogue.findSchema(transfer.schema);
    // Of the built-in schemas only dbo can receive objects. The others are reported as if they did
    // not exist.
    if (!schema || (!isSchemaMade(*schema) && !sameText(schema->name, "dbo")))
        fail(unknownPrincipal, "schema", transfer.schema);
    const auto object = catalogue.find(objectKey(transfer.object));
    if (!object) fail(unknownPrincipal, "object", transfer.object.name);
    // Constraints and triggers go with their table.
    if (object->parent != 0 || object->type == ObjectType::schema)
        fail(transferOfOtherKind, object->name, schema->name);
    const auto target = objectKey(schema->name, object->name);
    // A move to the schema that the object is already in succeeds and does nothing. Without this
    // test the next lookup would find the object itself and report a duplicate.
    if (sameText(target, object->key())) return change.commit();
    if (catalogue.find(target)) fail(failure::objectExists, object->name);
    // Taken before the move, because the SQLite table keeps its old name until ALTER TABLE runs.
    // The new name is read from the catalogue afterwards, so both steps have to stay in this
    // order.
    const auto storedBefore = object->sql();
    catalogue.moveToSchema(*object, schema->id == 1 ? std::string{} : schema->name);
    if (object->type == ObjectType::table)
        handle().execute(fmt::format("ALTER TABLE {} RENAME TO {}", storedBefore,
                                     quotedName(catalogue.find(target)->storageName())));
    change.commit();
}

void Definer::rename(const ast::ObjectName& name, const std::string& newName, const std::string& type) {
    if (!type.empty() && !sameText(trim(type), "OBJECT")) fail(failure::notSupported, "sp_rename of a " + type);
    // The new name is a bare one: the object keeps its schema, and a name that could be read as
    // having one is refused.
    requirePlainName(newName, name.position);
    auto& catalogue = placeOf(name);
    Change change{catalogue};
    const auto object = catalogue.find(objectKey(name));
    // Constraints and triggers have a parent and cannot be renamed here; they get the same error
    // as a name that is not found.
    if (!object || object->parent != 0 || object->type == ObjectType::schema) fail(renameOfUnknown, "OBJECT");
    const auto target = objectKey(object->schema, newName);
    // As in a transfer, the object's own name has to be let through before the test for
    // duplicates.
    if (sameText(target, object->key())) return change.commit();
    if (catalogue.find(target)) fail(renamedOntoOther, newName);
    const auto storedBefore = object->sql();
    catalogue.rekey(*object, target);
    // Other objects have no SQLite table behind them, so the new key in the catalogue is all they
    // need.
    if (object->type == ObjectType::table)
        handle().execute(fmt::format("ALTER TABLE {} RENAME TO {}", storedBefore,
                                     quotedName(catalogue.find(target)->storageName())));
    change.commit();
}

} // namespace talvoren::tsql
