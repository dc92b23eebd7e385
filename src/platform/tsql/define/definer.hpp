#pragma once

#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/values/typed_sql.hpp"

namespace talvoren::tsql {

/// Carries out DDL, in SQLite's schema and in the catalogue together. Each call is done whole or not at all.
class Definer {
public:
    /// `home` is the database in use, or null.
    Definer(Catalogues& catalogues, Catalogue* home) : catalogues_{catalogues}, home_{home} {}

    void run(const ast::CreateTable& create);
    void run(const ast::AlterTableAdd& alter);
    void run(const ast::AlterTable& alter);
    void run(const ast::CreateIndex& create);
    void run(const ast::DropIndex& drop);
    void run(const ast::Truncate& truncate);
    void run(const ast::CreateType& create);
    void run(const ast::CreateView& create);
    void run(const ast::CreateProcedure& create);
    void run(const ast::CreateFunction& create);
    void run(const ast::CreateTrigger& create);
    void run(const ast::Drop& drop);
    void run(const ast::CreateSchema& create);
    void run(const ast::TransferToSchema& transfer);
    /// sp_rename of a table, view, procedure or function, which stays in its schema. `type` is empty or OBJECT.
    void rename(const ast::ObjectName& name, const std::string& newName, const std::string& type);

    /// For SELECT INTO.
    void createTable(const ast::ObjectName& name, const std::vector<TableColumn>& columns);
    /// Leaves an empty table of that name in tempdb.
    void prepareTableVariable(const std::string& name, const ast::TableDefinition& definition);
    void dropTable(const Object& table);
    /// The database that a new object of that name belongs to.
    Catalogue& placeOf(const ast::ObjectName& name);

private:
    /// Holds a database's write lock, so that what is looked up stays true.
    class Change;
    /// What SQLite needs for a table's constraints.
    struct ConstraintSql {
        /// The foreign keys and checks, which are clauses of the table.
        std::vector<TableKey> enforced;
        std::vector<std::pair<TableKey, std::vector<ast::IndexColumn>>> indexes;
    };

    // tables.cpp
    /// The key in the catalogue of an object to be made; error 2760 for a schema that is not there.
    std::string keyFor(Catalogue& catalogue, const ast::ObjectName& name);
    ObjectPtr requireTable(Catalogue& catalogue, const ast::ObjectName& name);
    std::vector<TableColumn> columnsOf(const ast::TableDefinition& definition);
    TypedSql computedValue(std::span<const TableColumn> columns, const TableColumn& computed);
    std::string computedSql(std::span<const TableColumn> columns, const TableColumn& computed);
    void createTable(Catalogue& catalogue, const std::string& name, const std::vector<TableColumn>& columns,
                     std::span<const ast::Constraint> constraints);
    void addColumn(const Object& table, const TableColumn& column, bool withValues);
    void addIdentity(const Object& table, const TableColumn& column);
    void addDefaults(Catalogue& catalogue, const std::string& table, const ast::TableDefinition& definition);
    void addDefault(const Object& table, const std::string& name, const std::string& column, const std::string& value);
    void empty(const Object& table);

    // constraints.cpp
    ConstraintSql addConstraints(Catalogue& catalogue, const std::string& table,
                                 std::span<const ast::Constraint> constraints);
    void addKey(const Object& table, const std::string& name, const ast::Key& key, ConstraintSql& sql);
    void addForeignKey(const Object& table, const ast::Constraint& constraint, ConstraintSql& sql);
    void addCheck(const Object& table, const std::string& name, const ast::Check& check, ConstraintSql& sql);
    void extendTable(const Object& table, const ConstraintSql& sql, bool checkExisting);
    /// Error 547 if a row breaks the foreign key or check.
    void requireMet(const Object& table, const TableKey& key);
    void createIndex(const Object& table, const TableKey& key, std::span<const ast::IndexColumn> columns,
                     const std::string& filter = {});
    bool hasRow(const std::string& query);

    // alterations.cpp
    void alter(const Object& table, const ast::AlterColumn& change);
    void alter(const Object& table, const ast::DroppedPart& part);
    void alter(const Object& table, const ast::SwitchConstraints& change);
    void alter(const Object& table, const ast::EnableTriggers& enable);
    void convertColumn(const Object& table, const TableColumn& column, SqlType type);
    /// Error 5074 if a computed column reads the column.
    void requireUnread(const Object& table, const TableColumn& column);
    void dropColumn(const Object& table, const ast::DroppedPart& part);
    void dropConstraint(const Object& table, const ast::DroppedPart& part);
    void dropIndexes(const Object& table, const TableKey& key);

    // schemas.cpp
    Catalogue& home();
    void dropSchema(const ast::ObjectName& name, bool ifExists);

    // modules.cpp
    Catalogue& placeOfModule(const ast::Module& module);
    ObjectPtr addModule(Catalogue& catalogue, const ast::Module& module, ObjectType type, std::int64_t parent = 0,
                        const ast::CreateTrigger* trigger = nullptr);
    void addRoutine(const ast::Module& module, ObjectType type, const ast::CreateTrigger* trigger = nullptr);
    std::int64_t triggerParent(Catalogue& catalogue, const ast::CreateTrigger& trigger);
    bool dropIfThere(Catalogue& catalogue, ast::ObjectKind kind, const std::string& name);

    Handle& handle() const { return catalogues_.handle(); }

    Catalogues& catalogues_;
    Catalogue* home_;
};

class Definer::Change {
public:
    explicit Change(Catalogue& catalogue) : catalogue_{catalogue}, scope_{catalogue.handle(), catalogue.database()} {
        catalogue.refresh();
    }

    void commit() {
        catalogue_.announceChange();
        scope_.commit();
    }

private:
    Catalogue& catalogue_;
    WriteScope scope_;
};

/// Error 40517 for a name that the catalogue could not tell from one in a schema.
void requirePlainName(std::string_view name, ast::Position position);
/// IDENT_CURRENT: the identity that the table gave last, or its seed; nothing for a table without one.
std::optional<std::int64_t> lastIdentity(const Object& table);
/// A column as SQLite's CREATE TABLE declares it.
std::string declarationSql(const TableColumn& column);
/// A key of that name, or of a name made up if it has none.
TableKey newKey(const Object& table, const std::string& name, ObjectType type);
/// The table's columns that SQL over its row names: in that SQL, quoted names are those of columns.
std::vector<std::string> columnsMentioned(const Object& table, std::string_view sql);
/// The clause of a table that has SQLite enforce a foreign key or check, and a query that finds a row that breaks it.
std::string enforcementSql(const Object& table, const TableKey& key);
std::string violationSql(const Object& table, const TableKey& key);

/// The names in SQLite of an index, and of the one beside a unique index that makes NULL equal NULL.
std::string indexName(const Object& table, std::string_view index);
std::string nullIndexName(const Object& table, std::string_view index);

} // namespace talvoren::tsql
