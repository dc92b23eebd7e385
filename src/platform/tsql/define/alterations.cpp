/*
 * Carries out ALTER TABLE, keeping the SQLite table and the catalogue's description of it in step.
 * The statement runs inside one Change, and its action picks the overload of alter that handles
 * it. Column changes are checked against the keys and computed columns that depend on them before
 * anything is written. Constraints that SQLite enforces in the table's own declaration are edited
 * through StoredTable, which takes effect on save.
 */
#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/define/definer.hpp"
#include "platform/tsql/define/stored_table.hpp"
#include "platform/tsql/syntax/errors.hpp"
#include "platform/tsql/values/typed_sql.hpp"

#include <algorithm>

namespace talvoren::tsql {
namespace {

bool covers(std::span<const std::string> columns, std::string_view column) {
    return std::ranges::any_of(columns, [&](const auto& name) { return sameText(name, column); });
}

bool covers(const TableKey& key, std::string_view column) {
    return covers(key.columns, column);
}

/// As SQL Server calls what depends on a column.
std::string_view kindOf(const TableKey& key) {
    return key.isIndex() ? "index" : "object";
}

/// The constraints that NOCHECK can turn off.
bool isSwitchable(const TableKey& key) {
    return key.type == ObjectType::foreignKey || key.type == ObjectType::check;
}

/// Another length of a type whose values vary in length.
bool changesLength(SqlType from, SqlType to) {
    // From varchar(10) to varchar(50) or back counts; from varchar to nvarchar does not, as the
    // kind differs.
    const bool varies = to.kind == TypeKind::varChar || to.kind == TypeKind::nVarChar || to.kind == TypeKind::varBinary;
    return varies && from.kind == to.kind;
}

bool isLonger(SqlType from, SqlType to) {
    // An equal length passes too. The unlimited size is a marker and must be tested before sizes
    // are compared: varchar(max) to varchar(50) is refused, the reverse allowed.
    return to.size == SqlType::unlimited || (from.size != SqlType::unlimited && to.size >= from.size);
}

/// What ALTER COLUMN may change of a column that a constraint or an index uses.
bool survives(const TableKey& key, SqlType from, SqlType to) {
    // Primary and foreign keys refuse even an unchanged type, so a change of nullability alone
    // fails too. A default allows another length but not another kind. Checks and unique keys let
    // varchar(50) become varchar(10), while a plain index lets it only grow.
    switch (key.type) {
    case ObjectType::primaryKey:
    case ObjectType::foreignKey: return false;
    case ObjectType::defaultValue: return from.kind == to.kind;
    case ObjectType::check:
    case ObjectType::uniqueKey: return from == to || changesLength(from, to);
    default: return from == to || (changesLength(from, to) && isLonger(from, to));
    }
}

} // namespace

void Definer::run(const ast::AlterTable& alter) {
    auto& catalogue = placeOf(alter.name);
    Change change{catalogue};
    std::visit(
        [&](const auto& action) {
            // After DROP CONSTRAINT ck, COLUMN a, the check on column a must no longer find ck, so
            // the table is fetched anew for each part.
            if constexpr (std::is_same_v<std::decay_t<decltype(action)>, std::vector<ast::DroppedPart>>) {
                // Each part sees the table as the one before left it.
                for (const auto& part : action) this->alter(*requireTable(catalogue, alter.name), part);
            } else {
                this->alter(*requireTable(catalogue, alter.name), action);
            }
        },
        alter.action);
    // Reached only if every part succeeded; when the third of three fails, the first two are not
    // committed either.
    change.commit();
}

void Definer::alter(const Object& table, const ast::AlterColumn& change) {
    const auto index = table.findColumn(change.column);
    if (!index) fail(failure::noSuchColumn, "ALTER COLUMN", change.column, table.name);
    const auto& old = table.columns[*index];
    if (old.identity) failUnsupported(change.position, "ALTER COLUMN of an identity column");
    if (!isStored(old)) fail(failure::alterOfComputed, old.name);
    requireUnread(table, old);
    const auto declared = resolveType(change.type, home_);
    auto changed = old;
    changed.type = storedForm(declared.type);
    // Without NULL or NOT NULL in the statement, the nullability comes from the new type, not from
    // the old column.
    changed.nullable = change.nullable.value_or(declared.nullable);
    for (const auto& key : table.keys)
        if (covers(key, old.name) && !survives(key, old.type, changed.type))
            fail(failure::dependentObject, kindOf(key), key.name, old.name);

    const auto nulls = fmt::format("SELECT 1 FROM {} WHERE {} IS NULL", table.sql(), quotedName(old.name));
    // The rows are searched only when a nullable column becomes NOT NULL. An empty table passes.
    if (!changed.nullable && old.nullable && hasRow(nulls))
        fail(failure::nullInColumn, old.name, table.catalogue->name(), table.qualifiedName(), "UPDATE");
    StoredTable stored{table};
    stored.replaceColumn(old.name, declarationSql(changed));
    stored.save();
    if (!fitsUnchanged(old.type, changed.type)) convertColumn(table, old, changed.type);
    // The catalogue learns of the change last, as the conversion still starts from the type in the
    // old description.
    table.catalogue->changeColumn(table.id, *index, changed);
}

/// The new declaration gives the converted values their storage class. The rows keep their meaning, so checks, which
/// may have been off when they were written, are not asked again.
void Definer::convertColumn(const Object& table, const TableColumn& column, SqlType type) {
    const auto name = quotedName(column.name);
    handle().execute("PRAGMA ignore_check_constraints=ON");
    const ScopeExit checkAgain{[&] { handle().execute("PRAGMA ignore_check_constraints=OFF"); }};
    handle().execute(fmt::format("UPDATE {} SET {} = {}", table.sql(), name,
                                 convertSql({name, column.type}, type, Conversion::assignment).sql));
}

/// A computed column's expression was typed by the columns that it reads, and SQLite stores it over them.
void Definer::requireUnread(const Object& table, const TableColumn& column) {
    // With total computed as price * quantity, a change to price or quantity fails and names
    // total.
    for (const auto& computed : table.columns)
        if (!isStored(computed) &&
            covers(columnsMentioned(table, computedValue(table.columns, computed).sql), column.name))
            fail(failure::dependentObject, "column", computed.name, column.name);
}

void Definer::alter(const Object& table, const ast::DroppedPart& part) {
    if (part.column)
        dropColumn(table, part);
    else
        dropConstraint(table, part);
}

void Definer::dropColumn(const Object& table, const ast::DroppedPart& part) {
    const auto index = table.findColumn(part.name);
    if (!index && part.ifExists) return;
    if (!index) fail(failure::noSuchColumn, "DROP COLUMN", part.name, table.name);
    const auto& column = table.columns[*index];
    // A default is a key here as well, so it must be dropped before its column.
    for (const auto& key : table.keys)
        if (covers(key, column.name)) fail(failure::dependentObject, kindOf(key), key.name, column.name);
    requireUnread(table, column);
    // Computed columns do not count: a table with one stored and two computed columns can lose the
    // computed ones but must keep the stored one.
    if (isStored(column) && std::ranges::count_if(table.columns, isStored) == 1)
        fail(failure::onlyColumn, column.name, table.name);
    if (column.identity) fail(failure::notSupported, "Dropping an identity column");
    handle().execute(fmt::format("ALTER TABLE {} DROP COLUMN {}", table.sql(), quotedName(column.name)));
    table.catalogue->removeColumn(table.id, *index);
}

void Definer::dropConstraint(const Object& table, const ast::DroppedPart& part) {
    const auto* key = table.findKey(part.name);
    // An index found by this name is treated like a missing constraint, so IF EXISTS passes over
    // it in silence.
    if (!key || key->isIndex()) {
        if (part.ifExists) return;
        fail(failure::notAConstraint, part.name);
    }
    if (key->isUnique()) {
        for (const auto& reference : table.catalogue->referencesTo(table))
            if (std::ranges::is_permutation(reference.key->referencedColumns, key->columns, CaseBlindEqual{}))
                fail(failure::referencedConstraint, key->name, reference.table->name, reference.key->name);
        dropIndexes(table, *key);
    } else if (isSwitchable(*key) && !key->disabled) {
        // Only a constraint that is switched on stands in the SQLite declaration; for a disabled
        // one, removing the catalogue entry below is enough.
        StoredTable stored{table};
        stored.removeConstraint(key->name);
        stored.save();
    } else if (key->type == ObjectType::defaultValue) {
        // The default is cleared in the column's catalogue entry, and the SQLite table is not
        // touched. The key must name a column that exists.
        const auto index = *table.findColumn(key->columns.front());
        auto changed = table.columns[index];
        changed.defaultValue.clear();
        table.catalogue->changeColumn(table.id, index, changed);
    }
    table.catalogue->removeKey(table.id, key->name);
}

/// Turning a constraint on again checks the rows that were written without it only if WITH CHECK says so.
void Definer::alter(const Object& table, const ast::SwitchConstraints& change) {
    std::vector<const TableKey*> keys;
    // No names means every check and foreign key of the table. Named ones are all looked up before
    // the first is switched, so a wrong name changes nothing.
    if (change.names.empty())
        for (const auto& key : table.keys)
            if (isSwitchable(key)) keys.push_back(&key);
    for (const auto& name : change.names) {
        const auto* key = table.findKey(name);
        if (!key) fail(failure::noSuchConstraint, name);
        if (!isSwitchable(*key)) fail(failure::notSwitchable, name);
        keys.push_back(key);
    }
    StoredTable stored{table};
    for (const auto* key : keys) {
        // This comes before the test below, so WITH CHECK examines the rows even if the constraint
        // is already on.
        if (change.checkExisting) requireMet(table, *key);
        // Skips a key already in the wanted state: when enabling, one with disabled false differs
        // from enable true and is left alone, while one with disabled true goes on.
        if (key->disabled != change.enable) continue;
        if (change.enable)
            stored.add(enforcementSql(table, *key));
        else
            stored.removeConstraint(key->name);
        table.catalogue->disableKey(table.id, key->name, !change.enable);
    }
    // One save writes the changes of all the keys together.
    stored.save();
}

void Definer::alter(const Object& table, const ast::EnableTriggers& enable) {
    const auto triggers = table.catalogue->triggersOn(table);
    // Each name must be that of a trigger on this very table; one on another table fails like an
    // unknown name.
    for (const auto& name : enable.names)
        if (std::ranges::none_of(triggers, [&](const auto& trigger) { return sameText(trigger->name, name); }))
            fail(failure::noSuchTrigger, name, table.name);
}

} // namespace talvoren::tsql
