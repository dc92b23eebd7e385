/*
 * Keeps the description of a database's tables, keys, types and schemas in SQLite tables whose
 * names begin with a dollar sign, and turns their rows into objects that callers can share. A
 * lookup by name picks a catalogue, refreshes it and then asks it for the object, which comes from
 * the cache or is loaded from the tables. Edits that affect cached objects go through change(),
 * which empties the caches before it writes. The refresh has to come before the lookup, since
 * find() trusts its cache and does not itself notice a rollback or another process's change.
 * Prepared statements are cached by their text and shared, so a result must be read before the
 * same query is asked again.
 */
#include "platform/tsql/catalogue/catalogue.hpp"

#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/storage/database_files.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/values/collations.hpp"
#include "platform/tsql/values/server_error.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace talvoren::tsql {
namespace {

/// Of each table whose identity is a plain INTEGER PRIMARY KEY, the highest value that it gave to a row deleted since,
/// or that it must count on from. Files of earlier builds lack it until a table with an identity is made.
constexpr const char* identitiesTable =
    R"(CREATE TABLE IF NOT EXISTS "$identities"(object INTEGER PRIMARY KEY, last INTEGER NOT NULL))";

// No name that SQL Server's dialect can write without brackets begins with a dollar sign.
constexpr std::array catalogueTables{
    R"(CREATE TABLE "$objects"(id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL COLLATE NOCASE UNIQUE,
        type TEXT NOT NULL, parent INTEGER NOT NULL, source TEXT NOT NULL))",
    R"(CREATE INDEX "$objects/parent" ON "$objects"(parent))",
    R"(CREATE TABLE "$columns"(object INTEGER, position INTEGER, name TEXT NOT NULL, type INTEGER NOT NULL,
        nullable INTEGER NOT NULL, seed INTEGER, step INTEGER, default_value TEXT NOT NULL, system_type INTEGER,
        length INTEGER, precision INTEGER, scale INTEGER, computed TEXT NOT NULL DEFAULT '',
        PRIMARY KEY(object, position)) WITHOUT ROWID)",
    R"(CREATE TABLE "$keys"(object INTEGER, name TEXT COLLATE NOCASE, type TEXT NOT NULL, columns TEXT NOT NULL,
        referenced TEXT NOT NULL COLLATE NOCASE, on_delete INTEGER NOT NULL, on_update INTEGER NOT NULL,
        referenced_columns TEXT NOT NULL, condition TEXT NOT NULL, disabled INTEGER NOT NULL,
        PRIMARY KEY(object, name)) WITHOUT ROWID)",
    R"(CREATE TABLE "$types"(name TEXT COLLATE NOCASE PRIMARY KEY, type INTEGER NOT NULL, nullable INTEGER NOT NULL)
        WITHOUT ROWID)",
    identitiesTable};

// Joins the column names of a key into one text field, which namesOf() splits again; a name with
// this character in it would come back as two.
constexpr const char* columnSeparator = "\x1f";

/// The same CREATE, passing over a table or index that is there already.
std::string ifAbsent(std::string_view create) {
    // The guard goes in before the first double quote, which must therefore open the name: CREATE
    // TABLE "$keys"( becomes CREATE TABLE IF NOT EXISTS "$keys"(. A statement that has the guard
    // already is returned unchanged, or it would get it twice.
    constexpr std::string_view guard = "IF NOT EXISTS ";
    if (create.find(guard) != std::string_view::npos) return std::string{create};
    const auto name = create.find('"');
    return fmt::format("{}{}{}", create.substr(0, name), guard, create.substr(name));
}

bool holdsTable(sqlite3* handle, const char* name) {
    // With a null column name SQLite just checks that the table exists, so none of the outputs is
    // needed.
    return sqlite3_table_column_metadata(handle, "main", name, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr) ==
           SQLITE_OK;
}

// Brings flags, enums and smaller integers to the one integer type that a database value holds;
// enum classes would not convert by themselves.
template <typename T>
db::Value number(T value) {
    return static_cast<std::int64_t>(value);
}

db::Value text(std::string_view value) {
    return std::string{value};
}

/// The scale that the system views show: a date's marks how it is stored.
int shownScale(SqlType type) {
    return type.isDateTime() ? 0 : type.scale;
}

std::vector<std::string> namesOf(std::string_view list) {
    if (list.empty()) return {};
    return split(list, columnSeparator);
}

/// SQL Server's types that nothing here can hold yet.
bool isMissingType(std::string_view name) {
    constexpr std::array missing{"sql_variant", "xml",        "hierarchyid", "geography",
                                 "geometry",    "rowversion", "timestamp"};
    return std::ranges::any_of(missing, [&](const char* type) { return sameText(type, name); });
}

} // namespace

Catalogue::Catalogue(Handle& handle, std::string database) : handle_{handle}, database_{std::move(database)} {}

// The temporary catalogue goes without the index of references: it is made anew for each connection, and holds only
// the connection's own few tables.
std::string Catalogue::setupSql() {
    std::string sql;
    for (const auto* table : catalogueTables) sql += std::string{table} + ";\n";
    return sql + referencedKeysIndex;
}

// Asking for the temporary catalogue's schema also makes its tables if need be, so SQL built from
// the name finds them there.
std::string Catalogue::schema() const {
    if (!isTemporary()) return handle_.schema(database_);
    requireTemporaryTables();
    return "main";
}

void Catalogue::requireTemporaryTables() const {
    if (temporaryTablesKept_) return;
    auto* const native = handle_.native();
    // A rollback of the transaction that made them takes them back, and the next use makes them again.
    if (!holdsTable(native, identityMarksTable))
        for (const auto* table : catalogueTables) handle_.execute(ifAbsent(table));
    // The tables count as kept only when no transaction is open. Inside one they could still be
    // rolled back, so the flag stays false and the next call looks again.
    temporaryTablesKept_ = sqlite3_get_autocommit(native) != 0;
}

std::string Catalogue::qualified(std::string_view name) const {
    return schema() + '.' + quotedName(name);
}

// The temporary catalogue has a fixed version of 0, so it depends on the rollback check alone. For
// the others, a change may take the version from 7 to 8, a rollback back to 7 and another process
// to 8 again: the numbers agree, the contents do not. The returned generation lets a caller tell
// whether what it derived earlier still holds.
std::uint64_t Catalogue::refresh() {
    const auto version = isTemporary() ? 0 : handle_.schemaVersion(database_);
    // After a rollback the version alone proves nothing: another process may have counted up to the same number.
    const bool undone = changedHere_ && rollbackCount_ != handle_.rollbackCount();
    if (version != schemaVersion_ || undone) forget();
    schemaVersion_ = version;
    rollbackCount_ = handle_.rollbackCount();
    return generation_;
}

// Objects already handed out live on through their shared pointers, but may be out of date. The
// prepared statements are kept, since they hold SQL and not contents.
void Catalogue::forget() {
    objects_.clear();
    keepsIdentities_.reset();
    userTypes_.clear();
    ++generation_;
}

// The text with its {0} is the key, and the schema's name is put in once, when the statement is
// prepared. The temporary tables are checked on each call, because a statement prepared earlier
// would fail if a rollback had taken them away. The reset comes before the binding, as SQLite
// refuses to bind a statement that is still running.
Statement& Catalogue::query(std::string_view sql, std::initializer_list<db::Value> parameters) {
    if (isTemporary()) requireTemporaryTables();
    auto found = queries_.find(sql);
    if (found == queries_.end()) found = queries_.try_emplace(sql, handle_, replaceAll(sql, "{0}", schema())).first;
    found->second.reset();
    found->second.bindAll({parameters.begin(), parameters.size()});
    return found->second;
}

// A miss is not remembered, so an unknown name is looked up in the tables each time.
ObjectPtr Catalogue::find(std::string_view name) {
    if (const auto found = objects_.find(name); found != objects_.end()) return found->second;
    auto object = load(name);
    if (object) objects_.emplace(name, object);
    return object;
}

ObjectPtr Catalogue::findById(std::int64_t id) {
    refresh();
    auto& row = query(R"(SELECT name FROM {0}."$objects" WHERE id = ?)", {id});
    const auto found = row.step();
    const auto name = found ? row.text(0) : "";
    // Ends the read before find() goes on to run queries of its own.
    row.reset();
    return found ? find(name) : nullptr;
}

ObjectPtr Catalogue::load(std::string_view name) {
    auto& row = query(R"(SELECT id, name, type, parent, source FROM {0}."$objects" WHERE name = ?)", {text(name)});
    const auto done = row.resetOnExit();
    // A schema's own row is no object.
    if (!row.step() || row.text(2) == typeCode(ObjectType::schema)) return nullptr;

    // The stored name is a key: schema, separator, own name. One for "orders" in "sales" is split
    // into those two parts, which go into the object separately.
    auto [schema, ownName] = splitKey(row.text(1));
    Object object{this, row.integer(0), std::move(ownName), objectType(row.text(2)), row.integer(3), std::move(schema)};
    if (const auto source = row.text(4); !source.empty()) object.definition = parseDefinition(source);
    if (object.type == ObjectType::table) {
        loadColumns(object);
        loadKeys(object);
        // The columns must be loaded by now, since the identity is one of them. A table without
        // one is spared the query for a mark.
        object.marksIdentity = object.identityColumn() && hasIdentityMark(object.id);
    }
    return std::make_shared<const Object>(std::move(object));
}

void Catalogue::loadColumns(Object& table) {
    auto& row = query(R"(SELECT name, type, nullable, seed, step, default_value, computed FROM {0}."$columns"
                         WHERE object = ? ORDER BY position)",
                      {table.id});
    // The statement is shared, so it is reset however the function is left, even by an exception.
    const auto done = row.resetOnExit();
    while (row.step()) {
        TableColumn column{row.text(0), SqlType::fromColumnCode(row.integer(1)), row.integer(2) != 0, {}, row.text(5),
                           row.text(6)};
        // A step of 0 means no identity, which is what addColumn() writes for a column without
        // one.
        if (row.integer(4) != 0) column.identity = ast::Identity{row.integer(3), row.integer(4)};
        table.columns.push_back(std::move(column));
    }
}

// The referential actions are stored as their enum's numbers, so renumbering that enum would
// change the meaning of keys already saved.
void Catalogue::loadKeys(Object& table) {
    auto& row = query(R"(SELECT name, type, columns, referenced, on_delete, on_update, referenced_columns, condition,
                                disabled FROM {0}."$keys" WHERE object = ?)",
                      {table.id});
    const auto done = row.resetOnExit();
    while (row.step()) {
        table.keys.push_back({row.text(0), objectType(row.text(1)), namesOf(row.text(2)), row.text(3),
                              static_cast<ast::ReferentialAction>(row.integer(4)),
                              static_cast<ast::ReferentialAction>(row.integer(5)), namesOf(row.text(6)), row.text(7),
                              row.integer(8) != 0});
    }
}

// Expects a query whose first column is the name. It stays open while find() loads the objects,
// which works because loading uses statements with other texts.
std::vector<ObjectPtr> Catalogue::findAll(Statement& names) {
    const auto done = names.resetOnExit();
    std::vector<ObjectPtr> objects;
    while (names.step()) objects.push_back(find(names.text(0)));
    return objects;
}

// Ids are given in rising order, so the triggers come in the order in which they were added.
std::vector<ObjectPtr> Catalogue::triggersOn(const Object& table) {
    return findAll(
        query(R"(SELECT name FROM {0}."$objects" WHERE parent = ? AND type = 'TR' ORDER BY id)", {table.id}));
}

// The query finds the tables that have at least one key to this one, itself included; the inner
// test then picks those keys out from the table's others. Each reference carries the child's
// shared pointer along with the key's address, so the address stays good after forget() has
// emptied the cache.
std::vector<Reference> Catalogue::referencesTo(const Object& table) {
    auto& names =
        query(R"(SELECT name FROM {0}."$objects" WHERE id IN (SELECT object FROM {0}."$keys" WHERE referenced = ?))",
              {table.key()});
    std::vector<Reference> references;
    for (const auto& child : findAll(names)) {
        for (const auto& key : child->keys)
            if (sameText(key.referencedTable, table.key())) references.push_back({child, &key});
    }
    return references;
}

std::optional<DeclaredType> Catalogue::findUserType(std::string_view name) {
    if (const auto found = userTypes_.find(name); found != userTypes_.end()) return found->second;
    auto& row = query(R"(SELECT type, nullable FROM {0}."$types" WHERE name = ?)", {text(name)});
    const auto done = row.resetOnExit();
    if (!row.step()) return {};
    // Read with fromCode(), to match the code() that addUserType() writes; columns use
    // columnCode() and its own counterpart.
    return userTypes_[std::string{name}] = DeclaredType{SqlType::fromCode(row.integer(0)), row.integer(1) != 0};
}

// The caches go before the statement runs, so nothing stale is left even if it throws. The flag
// tells refresh() that from now on a rollback may have undone something cached.
void Catalogue::change(std::string_view sql, std::initializer_list<db::Value> parameters) {
    changedHere_ = true;
    forget();
    query(sql, parameters).run();
}

// The name is looked up first so that a duplicate gives the server's own error instead of SQLite's
// broken UNIQUE constraint. The row id is read straight after the insert, before another one can
// replace it.
std::int64_t Catalogue::addObject(std::string_view name, ObjectType type, std::int64_t parent, std::string source) {
    if (find(name)) fail(failure::objectExists, splitKey(name).second);
    change(R"(INSERT INTO {0}."$objects"(name, type, parent, source) VALUES(?, ?, ?, ?))",
           {text(name), text(typeCode(type)), parent, std::move(source)});
    return handle_.lastInsertedRowId();
}

// Positions count from 1, each new column taking the highest plus one. In SQLite a bare ? takes
// the number after the highest so far, so after ?1 the list goes on with ?2, the name. No columns
// are listed, so the values must follow the order of the CREATE TABLE.
void Catalogue::addColumn(std::int64_t object, const TableColumn& column) {
    const auto identity = column.identity.value_or(ast::Identity{0, 0});
    const auto shown = systemType(column.type);
    change(R"(INSERT INTO {0}."$columns" VALUES(?1,
              (SELECT ifnull(max(position), 0) + 1 FROM {0}."$columns" WHERE object = ?1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
           {object, column.name, column.type.columnCode(), number(column.nullable), identity.seed, identity.step,
            column.defaultValue, number(shown.id), number(shown.length), number(shown.precision),
            number(shownScale(column.type)), column.computed});
}

void Catalogue::addKey(std::int64_t table, const TableKey& key) {
    // A constraint is also an object in its table's schema, with the table as parent, while an
    // index has just its row among the keys. Adding the object first lets a name clash stop the
    // work before the key is written.
    if (!key.isIndex()) addObject(objectKey(schemaOf(table), key.name), key.type, table);
    change(R"(INSERT INTO {0}."$keys" VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?))",
           {table, key.name, text(typeCode(key.type)), join(key.columns, columnSeparator), key.referencedTable,
            number(key.onDelete), number(key.onUpdate), join(key.referencedColumns, columnSeparator), key.condition,
            number(key.disabled)});
}

void Catalogue::disableKey(std::int64_t table, std::string_view name, bool disabled) {
    change(R"(UPDATE {0}."$keys" SET disabled = ? WHERE object = ? AND name = ?)",
           {number(disabled), table, text(name)});
}

// Takes away both rows that addKey() wrote. The parent is part of the condition, so an object of
// that name belonging to another table stays.
void Catalogue::removeKey(std::int64_t table, std::string_view name) {
    change(R"(DELETE FROM {0}."$objects" WHERE parent = ? AND name = ?)",
           {table, text(objectKey(schemaOf(table), name))});
    removeIndex(table, name);
}

// The index counts from 0 and the position from 1, hence the added one. Name, identity and
// computed text are left as they were.
void Catalogue::changeColumn(std::int64_t object, std::size_t index, const TableColumn& column) {
    const auto shown = systemType(column.type);
    change(R"(UPDATE {0}."$columns" SET type = ?, nullable = ?, default_value = ?, system_type = ?, length = ?,
              precision = ?, scale = ? WHERE object = ? AND position = ?)",
           {column.type.columnCode(), number(column.nullable), column.defaultValue, number(shown.id),
            number(shown.length), number(shown.precision), number(shownScale(column.type)), object, number(index + 1)});
}

void Catalogue::removeColumn(std::int64_t object, std::size_t index) {
    // With four columns and index 1, position 2 is deleted, 3 and 4 become -3 and -4, and then 2
    // and 3. No gap remains, which the index-to-position rule of changeColumn() needs.
    const auto position = number(index + 1);
    change(R"(DELETE FROM {0}."$columns" WHERE object = ? AND position = ?)", {object, position});
    // Through negative numbers, so that no two rows ever share a key on the way.
    change(R"(UPDATE {0}."$columns" SET position = -position WHERE object = ? AND position > ?)", {object, position});
    change(R"(UPDATE {0}."$columns" SET position = -position - 1 WHERE object = ? AND position < 0)", {object});
}

void Catalogue::addUserType(std::string_view name, DeclaredType type) {
    change(R"(INSERT INTO {0}."$types" VALUES(?, ?, ?))", {text(name), type.type.code(), number(type.nullable)});
}

// Rows with this object as parent, such as a table's triggers and constraints, go with it. The
// marks are dealt with only if their table exists, since the delete would fail without it.
void Catalogue::removeObject(std::int64_t object) {
    if (keepsIdentities()) change(R"(DELETE FROM {0}."$identities" WHERE object = ?)", {object});
    change(R"(DELETE FROM {0}."$objects" WHERE id = ?1 OR parent = ?1)", {object});
    change(R"(DELETE FROM {0}."$columns" WHERE object = ?)", {object});
    change(R"(DELETE FROM {0}."$keys" WHERE object = ?)", {object});
}

// The answer is remembered until forget() drops it, so a series of loads asks the database once.
bool Catalogue::keepsIdentities() {
    if (!keepsIdentities_) {
        auto& found = query(R"(SELECT 1 FROM {0}.sqlite_schema WHERE type = 'table' AND name = '$identities')", {});
        const auto done = found.resetOnExit();
        keepsIdentities_ = found.step();
    }
    return *keepsIdentities_;
}

bool Catalogue::hasIdentityMark(std::int64_t table) {
    if (!keepsIdentities()) return false;
    auto& found = query(R"(SELECT 1 FROM {0}."$identities" WHERE object = ?)", {table});
    const auto done = found.resetOnExit();
    return found.step();
}

// The table of marks is made on first need. The change() that follows also drops the remembered
// answer that there was none. As the object is the primary key, a second mark replaces the first.
void Catalogue::markIdentity(std::int64_t table, std::int64_t last) {
    if (!keepsIdentities()) handle_.execute(replaceAll(identitiesTable, "\"$identities\"", qualified("$identities")));
    change(R"(INSERT OR REPLACE INTO {0}."$identities" VALUES(?, ?))", {table, last});
}

// The objects stay as they are: what they hold is whether the table has a mark, not where it stands.
void Catalogue::setIdentityMark(std::int64_t table, std::int64_t last) {
    // An UPDATE alone adds no row, so a table without a mark stays without one; markIdentity() has
    // to come first.
    query(R"(UPDATE {0}."$identities" SET last = ? WHERE object = ?)", {last, table}).run();
}

void Catalogue::removeIndex(std::int64_t table, std::string_view name) {
    change(R"(DELETE FROM {0}."$keys" WHERE object = ? AND name = ?)", {table, text(name)});
}

void Catalogue::removeUserType(std::string_view name) {
    change(R"(DELETE FROM {0}."$types" WHERE name = ?)", {text(name)});
}

namespace {

// A schema's id is its place here plus one: dbo is 1 and sys is 4. Reordering the names would
// change the ids.
constexpr std::array<std::string_view, builtInSchemaCount> builtInSchemas{"dbo", "guest", "INFORMATION_SCHEMA", "sys"};
constexpr std::int64_t firstSchemaId = builtInSchemaCount;

// A schema's own row has a key that ends with the separator, with no object name after it, so it
// can't clash with the key of an object in it.
std::string schemaKey(std::string_view schema) {
    return std::string{schema} + schemaSeparator;
}

} // namespace

std::string Catalogue::schemaOf(std::int64_t object) {
    auto& row = query(R"(SELECT name FROM {0}."$objects" WHERE id = ?)", {object});
    const auto done = row.resetOnExit();
    return row.step() ? splitKey(row.text(0)).first : std::string{};
}

// Built-in names are tried first and need no row. Other schemas share their numbering with the
// objects and are moved past the built-in ids: row 7 becomes id 11, and the lookup by id takes the
// 4 off again.
std::optional<Schema> Catalogue::findSchema(std::string_view name) {
    for (std::size_t i = 0; i < builtInSchemas.size(); ++i)
        if (sameText(builtInSchemas[i], name))
            return Schema{static_cast<std::int64_t>(i + 1), std::string{builtInSchemas[i]}};
    // A separator inside the name would make splitKey() cut the key in the wrong place.
    if (name.empty() || name.find(schemaSeparator) != std::string_view::npos) return {};
    auto& row = query(R"(SELECT id, name FROM {0}."$objects" WHERE name = ? AND type = 'SC')", {text(schemaKey(name))});
    const auto done = row.resetOnExit();
    if (!row.step()) return {};
    return Schema{row.integer(0) + firstSchemaId, splitKey(row.text(1)).first};
}

std::optional<Schema> Catalogue::findSchema(std::int64_t id) {
    if (id >= 1 && id <= firstSchemaId) return Schema{id, std::string{builtInSchemas[id - 1]}};
    auto& row = query(R"(SELECT name FROM {0}."$objects" WHERE id = ? AND type = 'SC')", {id - firstSchemaId});
    const auto done = row.resetOnExit();
    if (!row.step()) return {};
    return Schema{id, splitKey(row.text(0)).first};
}

void Catalogue::addSchema(std::string_view name) {
    // The check in addObject() goes through load(), which passes over schema rows, so a clash
    // between schemas has to be found here.
    if (findSchema(name)) fail(failure::objectExists, name);
    addObject(schemaKey(name), ObjectType::schema);
}

// The separator is character 31 and a blank is 32, so nothing else fits between the two bounds.
// The lower one is strict, which leaves out the schema's own row.
std::optional<std::string> Catalogue::firstObjectIn(std::string_view schema) {
    // The keys of a schema's objects sort between its own and the same followed by a blank.
    auto& row = query(R"(SELECT name FROM {0}."$objects" WHERE name > ?1 AND name < ?2 ORDER BY id LIMIT 1)",
                      {text(schemaKey(schema)), text(std::string{schema} + ' ')});
    const auto done = row.resetOnExit();
    if (!row.step()) return {};
    return splitKey(row.text(0)).second;
}

// The SQL cuts the old schema off and puts the new prefix on. Where a key has no separator, instr
// gives 0 and substr starts at 1, so the whole name is kept. Children move along with their
// parent. The caller must hold its own pointer to the object, since forget() drops the cache's
// while the name and old key are still needed.
void Catalogue::moveToSchema(const Object& object, std::string_view schema) {
    const auto prefix = schema.empty() ? std::string{} : schemaKey(schema);
    change(
        R"(UPDATE {0}."$objects" SET name = ?1 || substr(name, instr(name, char(31)) + 1) WHERE id = ?2 OR parent = ?2)",
        {text(prefix), object.id});
    change(R"(UPDATE {0}."$keys" SET referenced = ? WHERE referenced = ?)",
           {text(objectKey(schema, object.name)), text(object.key())});
}

// Takes the full new key, schema included. Other tables refer to this one by key and not by id, so
// their rows have to be rewritten too.
void Catalogue::rekey(const Object& object, std::string_view key) {
    change(R"(UPDATE {0}."$objects" SET name = ? WHERE id = ?)", {text(key), object.id});
    change(R"(UPDATE {0}."$keys" SET referenced = ? WHERE referenced = ?)", {text(key), text(object.key())});
}

// Removes the schema's row alone, whatever is still in it; firstObjectIn() is the way to ask
// beforehand.
void Catalogue::removeSchema(std::string_view name) {
    change(R"(DELETE FROM {0}."$objects" WHERE name = ? AND type = 'SC')", {text(schemaKey(name))});
}

// Writing rows leaves SQLite's schema version as it was. Making and dropping a view counts it up,
// so that refresh() on other connections sees a new number. The temporary catalogue is not
// compared by version and needs none of this.
void Catalogue::announceChange() {
    if (isTemporary()) return;
    handle_.execute("CREATE VIEW " + qualified("$change") + " AS SELECT 1");
    handle_.execute("DROP VIEW " + qualified("$change"));
}

Catalogues::Catalogues(Handle& handle) : handle_{handle}, temporary_{handle, ""} {}

// A database opened before is returned without another look at the folder. Null means that there
// is no such database.
Catalogue* Catalogues::open(std::string_view database) {
    if (sameText(database, temporary_.name())) return &temporary_;
    if (const auto found = open_.find(database); found != open_.end()) return &found->second;
    if (!databaseExists(handle_.folder(), database)) return nullptr;
    const auto name = databaseName(database);
    return &open_.try_emplace(name, handle_, name).first->second;
}

// A leading # decides first, even if a database is named as well. A name without a database goes
// to home, which may be null.
Catalogue* Catalogues::locate(const ast::ObjectName& name, Catalogue* home) {
    if (name.name.starts_with('#')) return &temporary_;
    return name.database.empty() ? home : open(name.database);
}

ObjectPtr Catalogues::find(const ast::ObjectName& name, Catalogue* home) {
    auto* catalogue = locate(name, home);
    if (!catalogue) return nullptr;
    catalogue->refresh();
    return catalogue->find(objectKey(name));
}

// Takes the higher of the mark and the largest row id: with a mark of 12, rows up to 9 give 12 and
// rows up to 15 give 15. The ifnull covers an empty table, since SQLite's two-argument max is null
// if either side is. Without a mark's row the whole expression is null.
std::string markedIdentitySql(const Object& table) {
    return fmt::format(R"((SELECT max(last, ifnull((SELECT max(_rowid_) FROM {}), last)) FROM {} WHERE object = {}))",
                       table.sql(), table.catalogue->qualified("$identities"), table.id);
}

bool isDefaultSchema(std::string_view schema) {
    return schema.empty() || sameText(schema, "dbo");
}

namespace {

DeclaredType withCollation(DeclaredType declared, const ast::TypeName& name) {
    constexpr ErrorCode notCollatable{"42000", 447};
    if (name.collation.empty()) return declared;
    // uniqueidentifier is refused by name, whatever isText() says of it.
    if (!declared.type.isText() || declared.type.kind == TypeKind::uniqueIdentifier)
        throw serverError(notCollatable,
                          fmt::format("Expression type {} is invalid for COLLATE clause.", declared.type.name()));
    declared.type.collation = findCollation(name.collation);
    return declared;
}

} // namespace

// Built-in types come first, so a user's type can't take the place of one. A user's type is tried
// only without a length. The types that can't be held come last, so a user's type called "xml"
// would still be found, and the error can tell an unsupported type from an unknown one.
DeclaredType resolveType(const ast::TypeName& name, Catalogue* home, TypeUse use) {
    const auto size = name.max ? std::optional{SqlType::unlimited} : name.length;
    if (const auto builtIn = findType(name.name, size, name.scale, use)) return withCollation({*builtIn}, name);
    if (home && !size) {
        home->refresh();
        if (const auto declared = home->findUserType(name.name)) return withCollation(*declared, name);
    }
    if (isMissingType(name.name)) failUnsupported(name.position, fmt::format("The type {}", name.name));
    fail(failure::unknownType, name.name);
}

} // namespace talvoren::tsql
