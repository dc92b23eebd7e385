/*
 * Turns T-SQL keys, foreign keys, checks and indexes into SQLite schema and records them in the
 * catalogue. addConstraints records each constraint as a TableKey and collects in ConstraintSql
 * what SQLite still has to be given: primary and unique keys as indexes, foreign keys and checks
 * as clauses of the table. extendTable adds those clauses, testing the rows already there if
 * asked. createIndex builds an index and, beside a unique one with nullable columns, a second that
 * catches repeated NULLs. The commands that make or drop an index open a Change first, so that
 * their lookups happen under its lock.
 */
#include "platform/base/collation.hpp"
#include "platform/db/lexemes.hpp"
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/define/definer.hpp"
#include "platform/tsql/define/stored_table.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/values/collations.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

// An unknown name ends in an error here, so callers use the result untested. The reference points
// into the table and lasts no longer than it.
const TableColumn& columnOf(const Object& table, std::string_view name) {
    const auto index = table.findColumn(name);
    if (!index) fail(failure::unknownKeyColumn, name);
    return table.columns[*index];
}

/// As the table spells them.
std::vector<std::string> columnNames(const Object& table, std::span<const ast::IndexColumn> columns) {
    std::vector<std::string> names;
    for (const auto& column : columns) names.push_back(columnOf(table, column.name).name);
    return names;
}

std::string quotedList(std::span<const std::string> names) {
    std::vector<std::string> list;
    for (const auto& name : names) list.push_back(quotedName(name));
    return join(list, ", ");
}

// Neither order nor letter case counts: a key over (A, B) matches a reference to (b, a). The whole
// key has to be named, so (a) alone does not match it.
bool isCandidateKey(const Object& table, std::span<const std::string> columns) {
    return std::ranges::any_of(table.keys, [&](const TableKey& key) {
        return key.isUnique() && std::ranges::is_permutation(key.columns, columns, CaseBlindEqual{});
    });
}

// The last branch takes whatever is neither NO ACTION nor CASCADE, so SET DEFAULT would come out
// as SET NULL. addForeignKey calls refuseSetDefault before it records a key, which rules that out.
std::string actionSql(ast::ReferentialAction action) {
    if (action == ast::ReferentialAction::noAction) return "NO ACTION";
    return action == ast::ReferentialAction::cascade ? "CASCADE" : "SET NULL";
}

void refuseSetDefault(const ast::ForeignKey& key, ast::Position position) {
    using enum ast::ReferentialAction;
    if (key.onDelete == setDefault || key.onUpdate == setDefault)
        failUnsupported(position, "SET DEFAULT in a foreign key");
}

// A child row with a NULL in any column of the key is no orphan, hence the IS NOT NULL tests. For
// (a, b) that points at (x, y), the WHERE reads: c.a IS NOT NULL AND c.b IS NOT NULL AND NOT
// EXISTS (a parent row with p.x = c.a AND p.y = c.b).
std::string orphanQuery(const Object& child, const TableKey& key, const Object& parent) {
    std::string present;
    std::vector<std::string> matches;
    for (std::size_t i = 0; i < key.columns.size(); ++i) {
        const auto column = quotedName(key.columns[i]);
        present += fmt::format("c.{} IS NOT NULL AND ", column);
        matches.push_back(fmt::format("p.{} = c.{}", quotedName(key.referencedColumns[i]), column));
    }
    return fmt::format("SELECT 1 FROM {} AS c WHERE {}NOT EXISTS (SELECT 1 FROM {} AS p WHERE {})", child.sql(),
                       present, parent.sql(), join(matches, " AND "));
}

ObjectPtr parentOf(const Object& table, const TableKey& key) {
    return table.catalogue->find(key.referencedTable);
}

/// SQLite takes two NULLs as different keys. A second index, over only the rows that have one, takes them as equal.
std::optional<std::string> nullIndexSql(const Object& table, const TableKey& key, const std::string& filter) {
    std::vector<std::string> keys;
    std::vector<std::string> tests;
    for (const auto& name : key.columns) {
        const auto& column = columnOf(table, name);
        const auto* standIn = column.type.family() == Family::binary ? "0" : "x''";
        keys.push_back(fmt::format("ifnull({}, {}) COLLATE {}", quotedName(name), standIn,
                                   sqliteCollation(column.type.collation)));
        // The index holds the rows with at least one NULL in the key. With a and b both nullable,
        // (NULL, 1) twice is refused and (NULL, 1) beside (NULL, 2) is allowed, while (5, 1) is
        // left to the main index.
        if (column.nullable) tests.push_back(quotedName(name) + " IS NULL");
    }
    if (tests.empty()) return {};
    return fmt::format("CREATE UNIQUE INDEX {} ON {}({}) WHERE ({}){}",
                       table.catalogue->qualified(nullIndexName(table, key.name)), quotedName(table.storageName()),
                       join(keys, ", "), join(tests, " OR "), filter.empty() ? "" : " AND " + filter);
}

} // namespace

// Gives each column once, in the order of first mention: "b" > 0 AND "a" < "b" gives b, then a.
std::vector<std::string> columnsMentioned(const Object& table, std::string_view sql) {
    std::vector<std::string> columns;
    for (std::size_t offset = 0; offset < sql.size();) {
        const auto end = db::lexemes::opaqueEnd(sql, offset);
        // An end equal to the offset means that no quoted or otherwise opaque stretch begins here,
        // so the scan moves on by one character.
        if (end == offset) {
            ++offset;
            continue;
        }
        // Any opaque stretch is skipped whole, but only one that opens with a double quote is
        // looked up as a column. That way a column's name inside a string literal does not count.
        const auto name = db::lexemes::undouble(sql.substr(offset + 1, end - offset - 2), '"');
        const auto index = sql[offset] == '"' ? table.findColumn(name) : std::nullopt;
        if (index && std::ranges::find(columns, table.columns[*index].name) == columns.end())
            columns.push_back(table.columns[*index].name);
        offset = end;
    }
    return columns;
}

// SQLite wants index names unique in the whole database, where T-SQL wants them unique in a table.
// The table's id keeps them apart: IX on table 7 becomes $7/IX, and its companion for NULLs
// $7-null/IX.
std::string indexName(const Object& table, std::string_view index) {
    return fmt::format("${}/{}", table.id, index);
}

std::string nullIndexName(const Object& table, std::string_view index) {
    return fmt::format("${}-null/{}", table.id, index);
}

// A made-up name ends in the table's id and the number of its keys plus one, so the third key of
// table 7 ends in __7_3. The count comes from the Object passed in, which therefore has to show
// the keys added before.
TableKey newKey(const Object& table, const std::string& name, ObjectType type) {
    if (!name.empty()) return {name, type};
    return {fmt::format("{}__{}__{}_{}", typeCode(type), table.name, table.id, table.keys.size() + 1), type};
}

// The parent must already be in the table's own catalogue. It is named without its database
// because SQLite's REFERENCES takes a bare table name and looks in the child's database.
std::string enforcementSql(const Object& table, const TableKey& key) {
    if (key.type == ObjectType::check) return fmt::format("{}CHECK({})", constraintPrefix(key.name), key.condition);
    return fmt::format("{}FOREIGN KEY({}) REFERENCES {}({}) ON DELETE {} ON UPDATE {}", constraintPrefix(key.name),
                       quotedList(key.columns), quotedName(parentOf(table, key)->storageName()),
                       quotedList(key.referencedColumns), actionSql(key.onDelete), actionSql(key.onUpdate));
}

// A check that comes out as NULL is not broken, as in T-SQL: NOT NULL is again NULL, and WHERE
// drops the row.
std::string violationSql(const Object& table, const TableKey& key) {
    if (key.type == ObjectType::check) return fmt::format("SELECT 1 FROM {} WHERE NOT {}", table.sql(), key.condition);
    return orphanQuery(table, key, *parentOf(table, key));
}

// Looks the table up anew for each constraint, so that the tests for duplicates and the numbering
// in newKey work on the keys recorded so far.
Definer::ConstraintSql Definer::addConstraints(Catalogue& catalogue, const std::string& table,
                                               std::span<const ast::Constraint> constraints) {
    ConstraintSql sql;
    // Keys first: a foreign key may point at its own table.
    for (const auto& constraint : constraints)
        if (const auto* key = std::get_if<ast::Key>(&constraint.node))
            addKey(*catalogue.find(table), constraint.name, *key, sql);
    for (const auto& constraint : constraints) {
        if (const auto* check = std::get_if<ast::Check>(&constraint.node))
            addCheck(*catalogue.find(table), constraint.name, *check, sql);
        else if (std::holds_alternative<ast::ForeignKey>(constraint.node))
            addForeignKey(*catalogue.find(table), constraint, sql);
    }
    return sql;
}

void Definer::addKey(const Object& table, const std::string& name, const ast::Key& declared, ConstraintSql& sql) {
    if (declared.primary && table.primaryKey()) fail(failure::primaryKeyExists, table.name);
    if (table.findKey(name)) fail(failure::objectExists, name);
    auto key = newKey(table, name, declared.primary ? ObjectType::primaryKey : ObjectType::uniqueKey);
    key.columns = columnNames(table, declared.columns);
    // Nullable columns are refused for a primary key only; a unique key may have them, and
    // nullIndexSql deals with their NULLs.
    for (const auto& column : key.columns)
        if (declared.primary && columnOf(table, column).nullable) fail(failure::nullablePrimaryKey, table.name);
    table.catalogue->addKey(table.id, key);
    // The declared columns travel with the key because they hold the sort direction, which
    // TableKey's plain names do not.
    sql.indexes.emplace_back(std::move(key), declared.columns);
}

// A foreign key is stored with its columns paired by position, spelled as the two tables spell
// them. The parent has to be a table in the same database.
void Definer::addForeignKey(const Object& table, const ast::Constraint& constraint, ConstraintSql& sql) {
    const auto& declared = std::get<ast::ForeignKey>(constraint.node);
    refuseSetDefault(declared, constraint.position);
    auto key = newKey(table, constraint.name, ObjectType::foreignKey);
    const auto parent = catalogues_.find(declared.table, table.catalogue);
    if (!parent || parent->type != ObjectType::table || parent->catalogue != table.catalogue)
        fail(failure::unknownParent, key.name, displayName(declared.table));

    auto referenced = declared.referencedColumns;
    // REFERENCES without columns means the parent's primary key. If it has none, the list stays
    // empty and the test of the sizes below fails.
    if (referenced.empty() && parent->primaryKey()) referenced = parent->primaryKey()->columns;
    if (referenced.size() != declared.columns.size() || !isCandidateKey(*parent, referenced))
        fail(failure::noCandidateKey, parent->name, key.name);
    // FOREIGN KEY (a, b) REFERENCES P (y, x) pairs a with y and b with x, whatever order P's key
    // has. Each pair must be of one type family.
    for (std::size_t i = 0; i < referenced.size(); ++i) {
        const auto& own = columnOf(table, declared.columns[i]);
        const auto& theirs = columnOf(*parent, referenced[i]);
        if (own.type.family() != theirs.type.family())
            fail(failure::unlikeKeyColumns, referenced[i], own.name, key.name);
        key.columns.push_back(own.name);
        key.referencedColumns.push_back(theirs.name);
    }
    key.referencedTable = parent->key();
    key.onDelete = declared.onDelete;
    key.onUpdate = declared.onUpdate;
    table.catalogue->addKey(table.id, key);
    sql.enforced.push_back(std::move(key));
}

void Definer::addCheck(const Object& table, const std::string& name, const ast::Check& check, ConstraintSql& sql) {
    auto key = newKey(table, name, ObjectType::check);
    key.condition = Binder{{catalogues_, home_}}.rowCondition(table, check.condition.expression);
    // Read from the bound SQL and not from the T-SQL text, since columnsMentioned relies on
    // columns being in double quotes.
    key.columns = columnsMentioned(table, key.condition);
    table.catalogue->addKey(table.id, key);
    sql.enforced.push_back(std::move(key));
}

// Sees to foreign keys and checks alone; sql.indexes is left to the caller. The clauses are
// gathered in StoredTable and written by one save, so a row that breaks a constraint stops the
// work before that.
void Definer::extendTable(const Object& table, const ConstraintSql& sql, bool checkExisting) {
    if (sql.enforced.empty()) return;
    StoredTable stored{table};
    for (const auto& key : sql.enforced) {
        if (checkExisting) requireMet(table, key);
        stored.add(enforcementSql(table, key));
    }
    stored.save();
}

/// A foreign key's conflict is in the table that it points at.
void Definer::requireMet(const Object& table, const TableKey& key) {
    if (!hasRow(violationSql(table, key))) return;
    const bool check = key.type == ObjectType::check;
    fail(failure::conflict, "ALTER TABLE", check ? "CHECK" : "FOREIGN KEY", key.name, table.catalogue->name(),
         check ? table.qualifiedName() : qualifiedName(key.referencedTable));
}

// Either index may be missing, hence IF EXISTS: createIndex makes none for a lone identity column,
// and the second only for a unique index with a nullable column.
void Definer::dropIndexes(const Object& table, const TableKey& key) {
    for (const auto& name : {indexName(table, key.name), nullIndexName(table, key.name)})
        handle().execute("DROP INDEX IF EXISTS " + table.catalogue->qualified(name));
}

// The limit is appended to the text, so the query must not end in a LIMIT of its own.
bool Definer::hasRow(const std::string& query) {
    return Statement{handle(), query + " LIMIT 1"}.step();
}

void Definer::run(const ast::CreateIndex& create) {
    auto& catalogue = placeOf(create.table);
    Change change{catalogue};
    const auto table = requireTable(catalogue, create.table);
    if (table->findKey(create.name)) fail(failure::indexExists, create.name, table->name);

    const TableKey key{create.name, create.unique ? ObjectType::uniqueIndex : ObjectType::index,
                       columnNames(*table, create.columns)};
    // Included columns are appended to the SQLite index but stay out of the catalogue's key, which
    // lists the key columns alone. For a unique index they are still looked up, so an unknown name
    // fails there too.
    auto columns = create.columns;
    for (const auto& included : create.included) {
        const auto& column = columnOf(*table, included);
        // In a unique index they would change what is unique.
        if (!create.unique) columns.push_back({column.name});
    }
    const auto filter =
        create.filter ? Binder{{catalogues_, home_}}.rowCondition(*table, create.filter->expression) : "";
    createIndex(*table, key, columns, filter);
    catalogue.addKey(table->id, key);
    change.commit();
}

void Definer::createIndex(const Object& table, const TableKey& key, std::span<const ast::IndexColumn> columns,
                          const std::string& filter) {
    // No SQLite index is built for an identity column by itself, though the caller still records
    // the key in the catalogue.
    if (columns.size() == 1 && columnOf(table, columns.front().name).identity) return;

    std::vector<std::string> keys;
    for (const auto& column : columns) keys.push_back(quotedName(column.name) + (column.descending ? " DESC" : ""));
    try {
        // The database is written before the index's name and not before the table's, as SQLite's
        // CREATE INDEX demands.
        handle().execute(fmt::format("CREATE {}INDEX {} ON {}({}){}", key.isUnique() ? "UNIQUE " : "",
                                     table.catalogue->qualified(indexName(table, key.name)),
                                     quotedName(table.storageName()), join(keys, ", "),
                                     filter.empty() ? "" : " WHERE " + filter));
        // Rows that are alike only through NULLs pass the first index and fail here, inside the
        // same try, so they are reported as duplicates too.
        if (const auto second = nullIndexSql(table, key, filter); second && key.isUnique()) handle().execute(*second);
    } catch (const SqliteError& error) {
        if (error.kind() != SqliteError::Kind::unique) throw;
        fail(failure::duplicatesInTable, table.qualifiedName(), key.name);
    }
}

void Definer::run(const ast::DropIndex& drop) {
    auto& catalogue = placeOf(drop.table);
    Change change{catalogue};
    const auto table = catalogue.find(objectKey(drop.table));
    const auto* key = table ? table->findKey(drop.name) : nullptr;
    // With IF EXISTS a missing table counts the same as a missing index, and nothing is changed.
    if (!key && drop.ifExists) return change.commit();
    if (!key) fail(failure::cannotDrop, "index", drop.table.name + '.' + drop.name);
    // Keys and indexes share one list in the catalogue, so the name may be that of a primary key
    // or unique constraint, which DROP INDEX must not remove.
    if (!key->isIndex()) fail(failure::dropOfConstraint, drop.name);

    dropIndexes(*table, *key);
    catalogue.removeIndex(table->id, key->name);
    change.commit();
}

} // namespace talvoren::tsql
