#pragma once

#include "platform/tsql/syntax/statements.hpp"
#include "platform/tsql/values/sql_type.hpp"

#include <memory>
#include <string>
#include <vector>

namespace talvoren::tsql {

class Catalogue;

/// The type of an object's name.
inline constexpr SqlType nameType{TypeKind::nVarChar, 128};

enum class ObjectType {
    table,
    view,
    procedure,
    scalarFunction,
    inlineFunction,
    tableFunction,
    trigger,
    primaryKey,
    uniqueKey,
    foreignKey,
    check,
    index,
    uniqueIndex,
    defaultValue,
    schema
};

/// As SYSOBJECTS shows it: "U", "V", "PK".
std::string_view typeCode(ObjectType type);
ObjectType objectType(std::string_view code);

struct TableColumn {
    std::string name;
    SqlType type;
    bool nullable = true;
    std::optional<ast::Identity> identity;
    std::string defaultValue; ///< The text of an expression; empty for none.
    /// The text of the expression of a computed column, which SQLite stores as it writes the row; empty for none.
    std::string computed;
};

/// Not computed: a column that SQLite holds a value of.
inline bool isStored(const TableColumn& column) {
    return column.computed.empty();
}

/// An index or a constraint. A default belongs to the one column of `columns`.
struct TableKey {
    std::string name;
    ObjectType type = ObjectType::index;
    std::vector<std::string> columns;
    // Of a foreign key.
    std::string referencedTable;
    ast::ReferentialAction onDelete = ast::ReferentialAction::noAction;
    ast::ReferentialAction onUpdate = ast::ReferentialAction::noAction;
    /// Of a foreign key: those of the referenced table that `columns` match.
    std::vector<std::string> referencedColumns;
    /// Of a check: in SQLite's dialect, over the row's columns.
    std::string condition;
    /// A foreign key or check that NOCHECK turned off.
    bool disabled = false;

    bool isIndex() const { return type == ObjectType::index || type == ObjectType::uniqueIndex; }
    bool isUnique() const {
        return type == ObjectType::primaryKey || type == ObjectType::uniqueKey || type == ObjectType::uniqueIndex;
    }
};

/// What a name stands for. It never changes; after DDL the catalogue loads a new one.
struct Object {
    Catalogue* catalogue = nullptr;
    std::int64_t id = 0;
    std::string name;
    ObjectType type = ObjectType::table;
    /// The table of a trigger or a constraint.
    std::int64_t parent = 0;
    /// Empty for dbo.
    std::string schema;

    // Of a table.
    std::vector<TableColumn> columns;
    std::vector<TableKey> keys;
    /// The identity is a plain INTEGER PRIMARY KEY, whose mark the catalogue's "$identities" keeps; else it is SQLite's
    /// AUTOINCREMENT, as earlier builds made every identity.
    bool marksIdentity = false;

    /// The CREATE statement of a view, procedure, function or trigger.
    std::shared_ptr<const ast::Statement> definition;

    template <typename Definition>
    const Definition& as() const {
        return std::get<Definition>(definition->node);
    }

    std::optional<std::size_t> findColumn(std::string_view column) const;
    std::optional<std::size_t> identityColumn() const;
    const TableKey* findKey(std::string_view key) const;
    const TableKey* primaryKey() const;
    /// Its name in the catalogue, which holds the schema.
    std::string key() const;
    /// As a message names it: "s.T", or "T" in dbo.
    std::string shownName() const;
    /// "dbo.T", as SQL Server's errors name a table.
    std::string qualifiedName() const;
    /// The schema's name as sys.schemas has it.
    std::string_view schemaName() const { return schema.empty() ? std::string_view{"dbo"} : schema; }
    /// A table's name in SQLite, and that name quoted and with its schema.
    std::string storageName() const;
    std::string sql() const;
};

using ObjectPtr = std::shared_ptr<const Object>;

/// The parameters of a procedure or function; none for any other statement.
std::span<const ast::ParameterDefinition> parametersOf(const ast::Statement& definition);
/// A batch that holds one CREATE statement.
std::shared_ptr<const ast::Statement> parseDefinition(std::string_view source);

/// An object's name in the catalogue. Those in dbo keep their own name, so that the files of earlier builds, in which
/// every object is in dbo, hold their catalogue unchanged; one in another schema is "schema", a unit separator, and
/// its name. No name in the catalogue holds that character (it parts the columns of a key too).
std::string objectKey(std::string_view schema, std::string_view name);
std::string objectKey(const ast::ObjectName& name);
inline constexpr char schemaSeparator = '\x1f';
/// The schema (empty for dbo) and the name of a key.
std::pair<std::string, std::string> splitKey(std::string_view key);
/// "dbo.T" or "s.T", of a key.
std::string qualifiedName(std::string_view key);

/// An identifier for SQLite.
std::string quotedName(std::string_view name);
/// As it was written, for messages.
std::string displayName(const ast::ObjectName& name);
/// A name that a text holds, such as "[tempdb]..#T".
ast::ObjectName splitName(std::string_view text);

} // namespace talvoren::tsql
