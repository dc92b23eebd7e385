#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/compile/binder.hpp"
#include "platform/tsql/define/definer.hpp"
#include "platform/tsql/define/stored_table.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/syntax/parser.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

bool isInPrimaryKey(const ast::TableDefinition& definition, std::string_view column) {
    for (const auto& constraint : definition.constraints) {
        const auto* key = std::get_if<ast::Key>(&constraint.node);
        const auto named = [&](const auto& part) { return sameText(part.name, column); };
        if (key && key->primary && std::ranges::any_of(key->columns, named)) return true;
    }
    return false;
}

void requireIdentityType(const TableColumn& column, ast::Position position) {
    const bool whole = column.type.kind == TypeKind::decimal ? column.type.scale == 0 : column.type.isInteger();
    if (!whole || column.type.kind == TypeKind::bit || column.nullable) fail(failure::invalidIdentity, column.name);
    constexpr std::int64_t largest = std::int64_t{1} << 53;
    const auto [seed, step] = *column.identity;
    if (step < 1 || step > largest || seed < -largest || seed > largest)
        failUnsupported(position, "An identity that counts down, or in numbers beyond 2^53,");
}

std::string sequenceOf(const Object& table) {
    return table.catalogue->schema() + ".sqlite_sequence";
}

/// Of a table of an earlier build, whose identity is SQLite's AUTOINCREMENT.
void setSequence(const Object& table, std::int64_t last) {
    const auto sequence = sequenceOf(table);
    const auto name = literalSql(table.storageName());
    auto& handle = table.catalogue->handle();
    handle.execute(fmt::format("DELETE FROM {} WHERE name = {}", sequence, name));
    handle.execute(fmt::format("INSERT INTO {} VALUES({}, {})", sequence, name, last));
}

/// Where the count goes on from while the table's rows are all below it.
void setLastIdentity(const Object& table, std::int64_t last) {
    if (table.marksIdentity)
        table.catalogue->setIdentityMark(table.id, last);
    else
        setSequence(table, last);
}

/// SQLite gives a plain INTEGER PRIMARY KEY the highest row's id plus one, so a deleted row's id would come again:
/// whatever deletes a row above the mark (a cascade too) raises the mark to its id as it goes.
void keepMarkOnDelete(const Object& table) {
    table.catalogue->handle().execute(fmt::format(
        R"(CREATE TRIGGER {} AFTER DELETE ON {} BEGIN UPDATE "$identities" SET last = old._rowid_ )"
        "WHERE object = {} AND last < old._rowid_; END",
        table.catalogue->qualified(fmt::format("$identity/{}", table.id)), quotedName(table.storageName()), table.id));
}

void restartIdentity(const Object& table) {
    const auto column = table.identityColumn();
    if (!column) return;
    const auto& identity = *table.columns[*column].identity;
    setLastIdentity(table, identity.seed - identity.step);
}

bool isReferenced(const Object& table) {
    return std::ranges::any_of(table.catalogue->referencesTo(table),
                               [&](const auto& reference) { return reference.table->id != table.id; });
}

} // namespace

/// The identity is the row's id, which SQLite finds fastest. It is no AUTOINCREMENT, whose count SQLite looks for
/// among those of all tables at each INSERT: the catalogue keeps the table's own (see keepMarkOnDelete).
std::string declarationSql(const TableColumn& column) {
    if (sameText(column.name, "_rowid_")) fail(failure::reservedColumn, column.name);
    if (column.identity) return quotedName(column.name) + " INTEGER PRIMARY KEY";
    return fmt::format("{} {}{}", quotedName(column.name), storageDeclaration(column.type),
                       column.nullable ? "" : " NOT NULL");
}

/// The count is one step behind the seed until a row is inserted.
std::optional<std::int64_t> lastIdentity(const Object& table) {
    const auto column = table.identityColumn();
    if (!column) return {};
    const auto& identity = *table.columns[*column].identity;
    Statement query{table.catalogue->handle(), table.marksIdentity
                                                   ? fmt::format("SELECT {}", markedIdentitySql(table))
                                                   : fmt::format("SELECT seq FROM {} WHERE name = {}",
                                                                 sequenceOf(table), literalSql(table.storageName()))};
    const auto last = query.step() ? query.integer(0) : identity.seed - identity.step;
    query.reset();
    return std::max(last, identity.seed);
}

Catalogue& Definer::placeOf(const ast::ObjectName& name) {
    auto* catalogue = catalogues_.locate(name, home_);
    if (!catalogue && name.database.empty()) fail(failure::noDatabase);
    if (!catalogue) fail(failure::unknownDatabase, name.database);
    return *catalogue;
}

std::string Definer::keyFor(Catalogue& catalogue, const ast::ObjectName& name) {
    requirePlainName(name.name, name.position);
    if (isDefaultSchema(name.schema)) return name.name;
    const auto schema = catalogue.findSchema(name.schema);
    // The built-in schemas but dbo hold the system's objects alone.
    if (!schema || schema->id <= builtInSchemaCount) fail(failure::unknownSchema, name.schema);
    return objectKey(schema->name, name.name);
}

/// The catalogue parts a schema from a name by U+001F, which no name may hold.
void requirePlainName(std::string_view name, ast::Position position) {
    if (name.find(schemaSeparator) != std::string_view::npos)
        failUnsupported(position, "A name that holds the character U+001F");
}

ObjectPtr Definer::requireTable(Catalogue& catalogue, const ast::ObjectName& name) {
    auto table = catalogue.find(objectKey(name));
    if (!table || table->type != ObjectType::table) fail(failure::invalidObject, displayName(name));
    return table;
}

std::vector<TableColumn> Definer::columnsOf(const ast::TableDefinition& definition) {
    std::vector<TableColumn> columns;
    for (const auto& declared : definition.columns) {
        if (declared.computed) {
            columns.push_back({declared.name, {}, declared.nullable.value_or(true), {}, {}, declared.computed->text});
            continue;
        }
        const auto type = resolveType(declared.type, home_);
        const bool required = declared.identity || isInPrimaryKey(definition, declared.name);
        TableColumn column{declared.name, storedForm(type.type), declared.nullable.value_or(type.nullable && !required),
                           declared.identity, declared.defaultValue ? declared.defaultValue->text : ""};
        if (column.identity) requireIdentityType(column, declared.position);
        // A default that cannot be bound is refused now, not at the first INSERT.
        if (declared.defaultValue) Binder{{catalogues_, home_}}.checkDefault(column);
        columns.push_back(std::move(column));
    }
    for (auto& column : columns)
        if (!column.computed.empty()) column.type = computedValue(columns, column).type;
    return columns;
}

/// Over the columns that are stored, which alone a computed column can name.
TypedSql Definer::computedValue(std::span<const TableColumn> columns, const TableColumn& computed) {
    Object row;
    std::ranges::copy_if(columns, std::back_inserter(row.columns), isStored);
    return Binder{{catalogues_, home_}}.rowValue(row, parseValue(computed.computed));
}

/// SQLite works out a STORED column as it writes the row, so that the triggers' hook sees it with the others.
std::string Definer::computedSql(std::span<const TableColumn> columns, const TableColumn& computed) {
    return fmt::format("{} {} GENERATED ALWAYS AS ({}) STORED{}", quotedName(computed.name),
                       storageDeclaration(computed.type), computedValue(columns, computed).sql,
                       computed.nullable ? "" : " NOT NULL");
}

void Definer::run(const ast::CreateTable& create) {
    auto& catalogue = placeOf(create.name);
    Change change{catalogue};
    const auto key = keyFor(catalogue, create.name);
    createTable(catalogue, key, columnsOf(create.definition), create.definition.constraints);
    addDefaults(catalogue, key, create.definition);
    change.commit();
}

void Definer::createTable(const ast::ObjectName& name, const std::vector<TableColumn>& columns) {
    auto& catalogue = placeOf(name);
    Change change{catalogue};
    createTable(catalogue, keyFor(catalogue, name), columns, {});
    change.commit();
}

void Definer::prepareTableVariable(const std::string& name, const ast::TableDefinition& definition) {
    // No WriteScope: a function declares its tables while the statement that called it is running.
    auto& catalogue = catalogues_.temporary();
    catalogue.refresh();
    if (const auto table = catalogue.find(name)) return empty(*table);
    try {
        createTable(catalogue, name, columnsOf(definition), definition.constraints);
    } catch (const db::Error&) {
        if (const auto begun = catalogue.find(name)) catalogue.removeObject(begun->id);
        throw;
    }
}

void Definer::createTable(Catalogue& catalogue, const std::string& name, const std::vector<TableColumn>& columns,
                          std::span<const ast::Constraint> constraints) {
    if (std::ranges::count_if(columns, [](const auto& column) { return column.identity.has_value(); }) > 1)
        fail(failure::secondIdentity, name);
    if (columns.size() > maxColumns) fail(failure::tooManyColumns, name);
    if (std::ranges::none_of(columns, isStored)) fail(failure::notSupported, "A table of computed columns alone");
    const auto id = catalogue.addObject(name, ObjectType::table);
    if (const auto identity =
            std::ranges::find_if(columns, [](const auto& column) { return column.identity.has_value(); });
        identity != columns.end())
        catalogue.markIdentity(id, identity->identity->seed - identity->identity->step);

    ByName<bool> seen;
    std::vector<std::string> parts;
    for (const auto& column : columns) {
        if (!seen.emplace(column.name, true).second) fail(failure::columnExists, column.name, name);
        catalogue.addColumn(id, column);
        parts.push_back(column.computed.empty() ? declarationSql(column) : computedSql(columns, column));
    }
    const auto sql = addConstraints(catalogue, name, constraints);
    const auto table = catalogue.find(name);
    for (const auto& key : sql.enforced) parts.push_back(enforcementSql(*table, key));

    handle().execute(fmt::format("CREATE TABLE {}({})", table->sql(), join(parts, ", ")));
    for (const auto& [key, indexed] : sql.indexes) createIndex(*table, key, indexed);
    if (table->marksIdentity) keepMarkOnDelete(*table);
}

void Definer::run(const ast::AlterTableAdd& alter) {
    for (const auto& declared : alter.additions.columns)
        if (declared.computed) failUnsupported(declared.position, "Adding a computed column to a table");
    auto& catalogue = placeOf(alter.name);
    Change change{catalogue};
    const auto columns = columnsOf(alter.additions);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const auto& declared = alter.additions.columns[i];
        if (declared.identity)
            addIdentity(*requireTable(catalogue, alter.name), columns[i]);
        else
            addColumn(*requireTable(catalogue, alter.name), columns[i], declared.withValues);
    }
    const auto name = requireTable(catalogue, alter.name)->key();
    const auto sql = addConstraints(catalogue, name, alter.additions.constraints);
    const auto table = catalogue.find(name);
    for (const auto& [key, indexed] : sql.indexes) createIndex(*table, key, indexed);
    extendTable(*table, sql, alter.checkExisting);
    addDefaults(catalogue, name, alter.additions);
    change.commit();
}

void Definer::addColumn(const Object& table, const TableColumn& column, bool withValues) {
    if (table.findColumn(column.name)) fail(failure::columnExists, column.name, table.name);
    if (table.columns.size() == maxColumns) fail(failure::tooManyColumns, table.name);
    const bool filled = !column.defaultValue.empty() && (withValues || !column.nullable);
    if (!column.nullable && !filled && hasRow("SELECT 1 FROM " + table.sql()))
        fail(failure::columnNeedsDefault, column.name, table.name);

    // SQLite wants a default of its own for NOT NULL. No row ever gets it, as every INSERT names such a column.
    handle().execute(fmt::format("ALTER TABLE {} ADD COLUMN {}{}", table.sql(), declarationSql(column),
                                 column.nullable ? "" : " DEFAULT 0"));
    if (filled) {
        const auto value = Binder{{catalogues_, home_}}.constantDefault(column);
        handle().execute(fmt::format("UPDATE {} SET {} = {}", table.sql(), quotedName(column.name), value));
    }
    table.catalogue->addColumn(table.id, column);
}

/// The identity is the row id, so the rows are numbered by renumbering their ids, in the order of the primary key as
/// SQL Server numbers them in that of its clustered index, else in the order that they were written. The column is
/// then declared the id's alias, which no stored row needs to hold.
void Definer::addIdentity(const Object& table, const TableColumn& column) {
    if (table.findColumn(column.name)) fail(failure::columnExists, column.name, table.name);
    if (table.identityColumn()) fail(failure::secondIdentity, table.name);
    if (table.columns.size() == maxColumns) fail(failure::tooManyColumns, table.name);
    const auto& [seed, step] = *column.identity;
    const auto* key = table.primaryKey();
    std::vector<std::string> order;
    if (key)
        for (const auto& name : key->columns) order.push_back(quotedName(name));
    order.emplace_back("_rowid_");
    // Out of the way first, below every new id, so that no two rows ever share one.
    const auto below = std::min<std::int64_t>(seed, 0) - 1;
    handle().execute(fmt::format("UPDATE {} SET _rowid_ = {} - _rowid_", table.sql(), below));
    handle().execute(fmt::format("UPDATE {0} SET _rowid_ = {1} + {2} * (numbered.n - 1) FROM (SELECT _rowid_ AS id, "
                                 "ROW_NUMBER() OVER (ORDER BY {3}) AS n FROM {0}) AS numbered "
                                 "WHERE {0}._rowid_ = numbered.id",
                                 table.sql(), seed, step, replaceAll(join(order, ", "), "_rowid_", "-_rowid_")));
    handle().execute(fmt::format("ALTER TABLE {} ADD COLUMN {} INTEGER", table.sql(), quotedName(column.name)));
    StoredTable stored{table};
    stored.replaceColumn(column.name, declarationSql(column));
    stored.save();
    table.catalogue->addColumn(table.id, column);

    Statement count{handle(), "SELECT COUNT(*) FROM " + table.sql()};
    count.step();
    const auto rows = count.integer(0);
    count.reset();
    table.catalogue->markIdentity(table.id, seed + ((rows - 1) * step));
    keepMarkOnDelete(table);
}

/// Each default is a constraint of its own, which has a name: that which was given, or one made up.
void Definer::addDefaults(Catalogue& catalogue, const std::string& table, const ast::TableDefinition& definition) {
    for (const auto& column : definition.columns)
        if (column.defaultValue)
            addDefault(*catalogue.find(table), column.defaultName, column.name, column.defaultValue->text);
    for (const auto& constraint : definition.constraints)
        if (const auto* given = std::get_if<ast::DefaultFor>(&constraint.node))
            addDefault(*catalogue.find(table), constraint.name, given->column, given->value.text);
}

void Definer::addDefault(const Object& table, const std::string& name, const std::string& column,
                         const std::string& value) {
    const auto index = table.findColumn(column);
    if (!index) fail(failure::invalidColumn, column);
    const auto bound = [&](const TableKey& key) {
        return key.type == ObjectType::defaultValue && sameText(key.columns.front(), column);
    };
    if (std::ranges::any_of(table.keys, bound)) fail(failure::defaultExists);
    auto changed = table.columns[*index];
    if (changed.identity) fail(failure::defaultOnIdentity, changed.name, table.name);
    changed.defaultValue = value;
    Binder{{catalogues_, home_}}.checkDefault(changed);
    auto key = newKey(table, name, ObjectType::defaultValue);
    key.columns = {changed.name};
    table.catalogue->changeColumn(table.id, *index, changed);
    table.catalogue->addKey(table.id, key);
}

void Definer::run(const ast::Truncate& truncate) {
    auto& catalogue = placeOf(truncate.table);
    WriteScope scope{handle(), catalogue.database()};
    catalogue.refresh();
    const auto table = requireTable(catalogue, truncate.table);
    if (isReferenced(*table)) fail(failure::truncateReferenced, table->name);
    empty(*table);
    scope.commit();
}

void Definer::empty(const Object& table) {
    handle().execute("DELETE FROM " + table.sql());
    restartIdentity(table);
}

void Definer::dropTable(const Object& table) {
    if (isReferenced(table)) fail(failure::dropReferenced, table.name);
    handle().execute("DROP TABLE " + table.sql());
    table.catalogue->removeObject(table.id);
}

} // namespace talvoren::tsql
