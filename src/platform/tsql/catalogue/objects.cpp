/*
 * Turns the names and type codes of the catalogue into objects' properties and back. A key joins
 * schema and name in one text, splitKey() parts it again, and storageName() derives from the same
 * two the name of the table in SQLite. An empty schema stands for dbo throughout, so objectKey()
 * drops a written "dbo" and the functions for display put it back where it is wanted. Definitions
 * are stored as source and parsed again by parseDefinition().
 */
#include "platform/tsql/catalogue/objects.hpp"

#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/syntax/parser.hpp"

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

// Indexed by the value of ObjectType, so both lists must keep the same order and length: `trigger`
// is 6, and so is the place of "TR".
constexpr std::array<std::string_view, 15> typeCodes{"U",  "V", "P", "FN", "IF", "TF", "TR", "PK",
                                                     "UQ", "F", "C", "IX", "UX", "D",  "SC"};

// The place of the first match, counted from 0, or nothing.
template <typename Range, typename Test>
std::optional<std::size_t> indexWhere(const Range& range, Test test) {
    const auto found = std::ranges::find_if(range, test);
    if (found == range.end()) return {};
    return static_cast<std::size_t>(found - range.begin());
}

} // namespace

std::string_view typeCode(ObjectType type) {
    return typeCodes.at(static_cast<std::size_t>(type));
}

ObjectType objectType(std::string_view code) {
    const auto index = indexWhere(typeCodes, [&](auto known) { return known == code; });
    // The next line reads the index unchecked and relies on fail() not returning.
    if (!index) fail(failure::damagedCatalogue, code);
    return static_cast<ObjectType>(*index);
}

std::optional<std::size_t> Object::findColumn(std::string_view column) const {
    return indexWhere(columns, [&](const auto& candidate) { return sameText(candidate.name, column); });
}

std::optional<std::size_t> Object::identityColumn() const {
    return indexWhere(columns, [](const auto& column) { return column.identity.has_value(); });
}

// The pointer leads into `keys`, so the caller must hold the object as long as it uses the key.
const TableKey* Object::findKey(std::string_view key) const {
    const auto index = indexWhere(keys, [&](const auto& candidate) { return sameText(candidate.name, key); });
    return index ? &keys[*index] : nullptr;
}

const TableKey* Object::primaryKey() const {
    const auto index = indexWhere(keys, [](const auto& key) { return key.type == ObjectType::primaryKey; });
    return index ? &keys[*index] : nullptr;
}

std::string Object::key() const {
    return objectKey(schema, name);
}

std::string Object::qualifiedName() const {
    return std::string{schemaName()} + '.' + name;
}

std::string Object::shownName() const {
    return schema.empty() ? name : schema + '.' + name;
}

/// SQLite keeps the names that begin with "sqlite_" for itself, and the catalogue's own begin with "$". Tables of such
/// names are stored behind "$/", which begins no other name. A table of another schema is "$[schema].name", with a
/// "]" of the schema doubled: that too begins no other name, and the tables of dbo keep the names that the library's
/// own SQL and other programs read.
std::string Object::storageName() const {
    // Table "T" of schema "a]b" becomes "$[a]]b].T". A table of dbo that is itself called "$[s].T"
    // becomes "$/$[s].T", so the two can't meet.
    if (!schema.empty()) return "$[" + replaceAll(schema, "]", "]]") + "]." + name;
    constexpr std::string_view reserved = "sqlite_";
    // A name shorter than the prefix is compared whole, and so doesn't clash.
    const bool clashes = name.starts_with('$') || sameText(std::string_view{name}.substr(0, reserved.size()), reserved);
    return clashes ? "$/" + name : name;
}

// Needs `catalogue` to be set, which it isn't in the objects of findSystemProcedure().
std::string Object::sql() const {
    return catalogue->qualified(storageName());
}

// The span points into the statement, which must outlive it.
std::span<const ast::ParameterDefinition> parametersOf(const ast::Statement& definition) {
    if (const auto* procedure = std::get_if<ast::CreateProcedure>(&definition.node)) return procedure->parameters;
    if (const auto* function = std::get_if<ast::CreateFunction>(&definition.node)) return function->parameters;
    return {};
}

std::shared_ptr<const ast::Statement> parseDefinition(std::string_view source) {
    auto batch = parse(source);
    // Exactly one statement is accepted; an empty source or a second statement counts as damage to
    // the catalogue.
    if (batch.statements.size() != 1) fail(failure::damagedCatalogue, source);
    return std::make_shared<const ast::Statement>(std::move(batch.statements.front()));
}

// "s" and "T" give "s", the separator and "T"; "dbo" and "T" give just "T", so that an object of
// dbo has one key however it was written. With an empty name the key ends in the separator, which
// is the form the system views expect of a schema's own entry.
std::string objectKey(std::string_view schema, std::string_view name) {
    if (schema.empty() || sameText(schema, "dbo")) return std::string{name};
    return std::string{schema} + schemaSeparator + std::string{name};
}

std::string objectKey(const ast::ObjectName& name) {
    return objectKey(name.schema, name.name);
}

std::pair<std::string, std::string> splitKey(std::string_view key) {
    const auto separator = key.find(schemaSeparator);
    if (separator == std::string_view::npos) return {{}, std::string{key}};
    return {std::string{key.substr(0, separator)}, std::string{key.substr(separator + 1)}};
}

std::string qualifiedName(std::string_view key) {
    const auto [schema, name] = splitKey(key);
    return (schema.empty() ? "dbo" : schema) + '.' + name;
}

std::string quotedName(std::string_view name) {
    return '"' + replaceAll(name, "\"", "\"\"") + '"';
}

std::string displayName(const ast::ObjectName& name) {
    // An empty schema leaves both dots, as in "tempdb..#T".
    if (!name.database.empty()) return name.database + '.' + name.schema + '.' + name.name;
    return name.schema.empty() ? name.name : name.schema + '.' + name.name;
}

ast::ObjectName splitName(std::string_view text) {
    ast::ObjectName name;
    // The character that ends the current quoting, or 0 outside of it. Dots inside quoting belong
    // to the name, so "[a.b]" is one part.
    char closer = 0;
    for (const char c : trim(text)) {
        if (closer != 0 && c == closer) {
            closer = 0;
        } else if (closer == 0 && (c == '[' || c == '"')) {
            closer = c == '[' ? ']' : '"';
        } else if (closer == 0 && c == '.') {
            // Each dot moves the parts one place to the left. In "[tempdb]..#T" the first dot
            // makes "tempdb" the schema, and the second makes it the database and leaves the
            // schema empty; "#T" is then the name.
            name.database = std::exchange(name.schema, std::exchange(name.name, {}));
        } else {
            name.name += c;
        }
    }
    return name;
}

} // namespace talvoren::tsql
