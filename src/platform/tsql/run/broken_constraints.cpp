/*
 * Matches SQLite's report of a broken constraint to the key, column or check that the catalogue
 * knows. The kind of error picks the branch and the text after the message's first colon names the
 * culprit, except for foreign keys, where the candidates are gathered from both sides of the
 * relation. Each branch but Kind::other ends in fail().
 */
#include "platform/tsql/run/broken_constraints.hpp"

#include "platform/tsql/catalogue/failures.hpp"
#include "platform/tsql/define/definer.hpp"

namespace talvoren::tsql {
namespace {

/// What follows "... constraint failed: ".
std::string subjectOf(const SqliteError& error) {
    // Only the first ": " separates, so "UNIQUE constraint failed: t.a, t.b" gives "t.a, t.b". A
    // message without one gives an empty subject.
    const auto colon = error.detail().find(": ");
    return colon == std::string::npos ? "" : error.detail().substr(colon + 2);
}

/// SQLite names the columns of a plain index, and the index itself where it is on expressions.
bool isMeant(const Object& table, const TableKey& key, const std::string& subject) {
    // Columns a and b of table t give "t.a, t.b". The whole text is compared, so the order of the
    // key's columns counts.
    std::vector<std::string> columns;
    columns.reserve(key.columns.size());
    for (const auto& column : key.columns) columns.push_back(table.storageName() + '.' + column);
    return subject == join(columns, ", ") || subject == fmt::format("index '{}'", nullIndexName(table, key.name));
}

[[noreturn]] void failDuplicate(const Object& table, const std::string& subject) {
    for (const auto& key : table.keys) {
        if (!key.isUnique() || !isMeant(table, key, subject)) continue;
        if (key.isIndex()) fail(failure::duplicateInIndex, table.qualifiedName(), key.name);
        fail(failure::duplicateInKey, key.type == ObjectType::primaryKey ? "PRIMARY KEY" : "UNIQUE KEY", key.name,
             table.qualifiedName());
    }
    // No key matched, so SQLite's own subject stands in for the key's name.
    fail(failure::duplicateInKey, "UNIQUE KEY", subject, table.qualifiedName());
}

/// SQLite doesn't say which foreign key it was, so every one that it can have been is named.
[[noreturn]] void failForeignKey(const Write& write) {
    const auto& table = *write.table;
    std::vector<std::string> keys;
    std::vector<std::string> others;
    for (const auto& key : table.keys) {
        // A DELETE can't break the table's own foreign keys, only those that refer to it.
        if (write.kind == WriteKind::remove || key.type != ObjectType::foreignKey || key.disabled) continue;
        keys.push_back(key.name);
        others.push_back(qualifiedName(key.referencedTable));
    }
    // Chosen before the references are added: an UPDATE says REFERENCE only if the table has no
    // enabled foreign key itself.
    const auto* kind = keys.empty() ? "REFERENCE" : "FOREIGN KEY";
    if (write.kind != WriteKind::insert) {
        for (const auto& reference : table.catalogue->referencesTo(table)) {
            if (reference.key->disabled) continue;
            keys.push_back(reference.key->name);
            others.push_back(reference.table->qualifiedName());
        }
    }
    fail(failure::conflict, statementName(write.kind), kind, join(keys, "\" or \""), table.catalogue->name(),
         join(others, "\" or \""));
}

} // namespace

void explainBrokenConstraint(const SqliteError& error, const Write& write) {
    const auto& table = *write.table;
    const auto subject = subjectOf(error);
    switch (error.kind()) {
    case SqliteError::Kind::primaryKey:
    case SqliteError::Kind::unique: failDuplicate(table, subject);
    case SqliteError::Kind::foreignKey: failForeignKey(write);
    case SqliteError::Kind::notNull:
        // "t.name" gives "name"; without a dot, rfind() + 1 wraps to 0 and the subject stays
        // whole.
        fail(failure::nullInColumn, subject.substr(subject.rfind('.') + 1), table.catalogue->name(),
             table.qualifiedName(), statementName(write.kind));
    case SqliteError::Kind::check:
        fail(failure::conflict, statementName(write.kind), "CHECK", subject, table.catalogue->name(),
             table.qualifiedName());
    case SqliteError::Kind::other: break;
    }
}

} // namespace talvoren::tsql
