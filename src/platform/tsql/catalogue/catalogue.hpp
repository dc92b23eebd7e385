#pragma once

#include "platform/tsql/catalogue/objects.hpp"
#include "platform/tsql/storage/handle.hpp"

#include <map>
#include <unordered_map>

namespace talvoren::tsql {

template <typename T>
using ByName = std::unordered_map<std::string, T, CaseBlindHash, CaseBlindEqual>;

struct DeclaredType {
    SqlType type;
    bool nullable = true;
};

/// dbo, guest, INFORMATION_SCHEMA and sys have the ids 1 to 4. A schema made here is a row of "$objects", of the type
/// SC and the key "name" and a unit separator, and its id is that row's plus 4.
inline constexpr std::int64_t builtInSchemaCount = 4;

/// The catalogue's table of each identity's mark, the highest value it has given.
inline constexpr const char* identityMarksTable = "$identities";

struct Schema {
    std::int64_t id;
    /// As it was created.
    std::string name;
};

/// A foreign key, seen from the table that it points at.
struct Reference {
    ObjectPtr table;
    const TableKey* key;
};

/// What one database holds, in SQL Server's terms. It is stored in tables of the database itself, so it shares their
/// transactions, and each object is loaded when it is first asked for.
class Catalogue {
public:
    /// An empty name stands for tempdb, which is the handle's own memory.
    Catalogue(Handle& handle, std::string database);

    /// Creates the catalogue's tables in a new database.
    static std::string setupSql();

    Handle& handle() const { return handle_; }
    /// Empty for tempdb.
    const std::string& database() const { return database_; }
    std::string_view name() const { return isTemporary() ? std::string_view{"tempdb"} : database_; }
    bool isTemporary() const { return database_.empty(); }
    /// A name of this database for SQLite, with its schema.
    std::string qualified(std::string_view name) const;
    std::string schema() const;

    /// Forgets what is out of date: another process may have run DDL, or a rollback undone ours. The number that it
    /// returns changes each time that happens.
    std::uint64_t refresh();
    void forget();

    /// Null for none. `key` is objectKey()'s.
    ObjectPtr find(std::string_view key);
    ObjectPtr findById(std::int64_t id);
    /// In the order of their creation.
    std::vector<ObjectPtr> triggersOn(const Object& table);
    std::vector<Reference> referencesTo(const Object& table);
    std::optional<DeclaredType> findUserType(std::string_view name);

    // To be called within a WriteScope.
    std::int64_t addObject(std::string_view name, ObjectType type, std::int64_t parent = 0, std::string source = {});
    void addColumn(std::int64_t object, const TableColumn& column);
    void addKey(std::int64_t table, const TableKey& key);
    void disableKey(std::int64_t table, std::string_view name, bool disabled);
    /// A key or constraint, with its object.
    void removeKey(std::int64_t table, std::string_view name);
    /// The column of that index, which is the same column with another type or default.
    void changeColumn(std::int64_t object, std::size_t index, const TableColumn& column);
    void removeColumn(std::int64_t object, std::size_t index);
    void addUserType(std::string_view name, DeclaredType type);
    /// With its columns, keys and triggers.
    void removeObject(std::int64_t object);
    void removeIndex(std::int64_t table, std::string_view name);
    /// Has the identity of that table kept as a plain INTEGER PRIMARY KEY counted on from `last`, which no value that
    /// it gives is at or below; "$identities" is made in a file of an earlier build, which lacks it.
    void markIdentity(std::int64_t table, std::int64_t last);
    /// Moves the mark of a table that has one, as TRUNCATE does.
    void setIdentityMark(std::int64_t table, std::int64_t last);
    void removeUserType(std::string_view name);
    /// dbo, guest, INFORMATION_SCHEMA, sys, and those that CREATE SCHEMA made; none for another.
    std::optional<Schema> findSchema(std::string_view name);
    std::optional<Schema> findSchema(std::int64_t id);
    /// Error 2714 if there is one of that name.
    void addSchema(std::string_view name);
    void removeSchema(std::string_view name);
    /// Gives the object, its constraints and triggers the keys of that schema (empty for dbo), and the foreign keys
    /// that point at it its new key; SQLite's table is the caller's.
    void moveToSchema(const Object& object, std::string_view schema);
    /// Gives the object that key, and the foreign keys that point at it too.
    void rekey(const Object& object, std::string_view key);
    /// The name of an object in the schema, if it holds any.
    std::optional<std::string> firstObjectIn(std::string_view schema);
    /// Has every other handle refresh, even though SQLite's own schema is as before.
    void announceChange();

private:
    /// In `sql`, "{0}" stands for the schema.
    Statement& query(std::string_view sql, std::initializer_list<db::Value> parameters);
    void change(std::string_view sql, std::initializer_list<db::Value> parameters);
    std::vector<ObjectPtr> findAll(Statement& names);
    ObjectPtr load(std::string_view name);
    /// Of the object of that id: empty for dbo.
    std::string schemaOf(std::int64_t object);
    void loadColumns(Object& table);
    void loadKeys(Object& table);
    /// Whether the database has "$identities" yet.
    bool keepsIdentities();
    bool hasIdentityMark(std::int64_t table);
    /// tempdb's tables are made by the first statement that needs them, as most connections never do.
    void requireTemporaryTables() const;

    Handle& handle_;
    std::string database_;
    std::int64_t schemaVersion_ = -1;
    std::uint64_t rollbackCount_ = 0;
    std::uint64_t generation_ = 0;
    bool changedHere_ = false;
    /// Made outside a transaction, so that no rollback takes them back.
    mutable bool temporaryTablesKept_ = false;
    std::optional<bool> keepsIdentities_;
    ByName<ObjectPtr> objects_;
    ByName<std::optional<DeclaredType>> userTypes_;
    std::map<std::string_view, Statement> queries_;
};

/// The catalogues of all databases that a handle has touched. `home` is the database in use, or null.
class Catalogues {
public:
    explicit Catalogues(Handle& handle);

    Handle& handle() const { return handle_; }
    Catalogue& temporary() { return temporary_; }
    /// Null if there is no such database.
    Catalogue* open(std::string_view database);
    /// The database that a name points into; null if there is none.
    Catalogue* locate(const ast::ObjectName& name, Catalogue* home);
    /// As of now; null for none.
    ObjectPtr find(const ast::ObjectName& name, Catalogue* home);

private:
    Handle& handle_;
    Catalogue temporary_;
    ByName<Catalogue> open_;
};

bool isDefaultSchema(std::string_view schema);
/// SQL for the value that a table whose identity has a mark counts on from: its mark or its highest row, whichever is
/// higher, each found by one search.
std::string markedIdentitySql(const Object& table);
/// A built-in type, or a user type of `home`.
DeclaredType resolveType(const ast::TypeName& name, Catalogue* home, TypeUse use = TypeUse::declaration);

} // namespace talvoren::tsql
