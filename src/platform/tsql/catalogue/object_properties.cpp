/*
 * Answers OBJECTPROPERTY by finding the object by its id and then matching the property's name.
 * Properties that only ask for an object's type come from a table, and the others have a function
 * or an expression of their own. A property from the table gives 0 for an object of another type,
 * while the others give NULL for an object they don't apply to: for a view, "IsTable" is 0 but
 * "TableHasPrimaryKey" is NULL.
 */
#include "platform/tsql/catalogue/object_properties.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

using enum ObjectType;

struct Property {
    std::string_view name;
    /// The object has the property if it is of one of these.
    std::initializer_list<ObjectType> types;
};

// An empty list matches no type, so the property is 0 for whatever object is found. The lists live
// as long as this array because they are written in its initializer; a Property filled from a
// temporary list would be left pointing at nothing.
const Property properties[] = {
    {"IsUserTable", {table}},
    {"IsTable", {table}},
    {"IsView", {view}},
    {"IsProcedure", {procedure}},
    {"IsTrigger", {trigger}},
    {"IsScalarFunction", {scalarFunction}},
    {"IsInlineFunction", {inlineFunction}},
    {"IsTableFunction", {tableFunction}},
    {"IsPrimaryKey", {primaryKey}},
    {"IsUniqueCnst", {uniqueKey}},
    {"IsForeignKey", {foreignKey}},
    {"IsCheckCnst", {check}},
    {"IsDefaultCnst", {defaultValue}},
    {"IsConstraint", {primaryKey, uniqueKey, foreignKey, check, defaultValue}},
    {"IsMSShipped", {}},
    {"IsSystemTable", {}},
};

bool isOneOf(const Object& object, std::initializer_list<ObjectType> types) {
    return std::ranges::find(types, object.type) != types.end();
}

db::Value truth(bool value) {
    return std::int64_t{value};
}

/// A foreign key or check that NOCHECK turned off.
db::Value isDisabled(Catalogue& catalogue, const Object& constraint) {
    if (!isOneOf(constraint, {foreignKey, check})) return {};
    // The flag is kept with the table's keys, so the way leads from the constraint to its parent
    // and back to the key by name. `key` points into `owner`, which must outlive it.
    const auto owner = catalogue.findById(constraint.parent);
    const auto* key = owner ? owner->findKey(constraint.name) : nullptr;
    return key ? truth(key->disabled) : db::Value{};
}

/// Of a table: whether one of its keys is of the type.
db::Value hasKey(const Object& object, ObjectType type) {
    // NULL for what is not a table, but 0 for a table without such a key.
    if (object.type != table) return {};
    return truth(std::ranges::any_of(object.keys, [&](const auto& key) { return key.type == type; }));
}

} // namespace

db::Value objectProperty(Catalogue& catalogue, std::int64_t id, std::string_view property) {
    const auto object = catalogue.findById(id);
    if (!object) return {};
    for (const auto& [name, types] : properties)
        if (sameText(name, property)) return truth(isOneOf(*object, types));
    if (sameText(property, "CnstIsDisabled")) return isDisabled(catalogue, *object);
    if (sameText(property, "TableHasPrimaryKey")) return hasKey(*object, primaryKey);
    if (sameText(property, "TableHasForeignKey")) return hasKey(*object, foreignKey);
    if (sameText(property, "TableHasIdentity"))
        return object->type == table ? truth(object->identityColumn().has_value()) : db::Value{};
    // An unknown property is NULL, not an error.
    return {};
}

} // namespace talvoren::tsql
