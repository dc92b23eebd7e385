/*
 * Takes a table's stored CREATE TABLE text apart, lets callers replace, append or drop single
 * pieces, and writes the joined text back over SQLite's own copy. The constructor reads the text
 * and splits it into a head, the items and a tail. The edits change only these pieces in memory,
 * so nothing reaches the database until save().
 */
#include "platform/tsql/define/stored_table.hpp"

#include "platform/db/lexemes.hpp"
#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/values/typed_sql.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>

namespace talvoren::tsql {
namespace {

std::string storedSql(const Object& table) {
    auto& handle = table.catalogue->handle();
    Statement query{handle, fmt::format("SELECT sql FROM {}.sqlite_schema WHERE type = 'table' AND name = {}",
                                        table.catalogue->schema(), literalSql(table.storageName()))};
    if (!query.step()) throw Exception{fmt::format("The table {} is missing from SQLite's schema", table.name)};
    auto sql = query.text(0);
    query.reset();
    return sql;
}

} // namespace

StoredTable::StoredTable(const Object& table) : table_{table} {
    const auto sql = storedSql(table);
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t offset = 0; offset < sql.size();) {
        // Where opaqueEnd moves the offset, the whole stretch is skipped, so commas and
        // parentheses inside it never cut an item.
        if (const auto end = db::lexemes::opaqueEnd(sql, offset); end != offset) {
            offset = end;
            continue;
        }
        const char c = sql[offset];
        if (c == '(' && depth++ == 0) {
            start = offset + 1;
            head_ = sql.substr(0, start);
        }
        // In "T(a INTEGER, b DECIMAL(9,2))" the comma in (9,2) is at depth 2 and cuts nothing. The
        // test comes before the depth falls, so the last parenthesis still ends an item.
        const bool endsItem = (c == ',' && depth == 1) || (c == ')' && depth == 1);
        if (endsItem) {
            items_.emplace_back(trim(std::string_view{sql}.substr(start, offset - start)));
            start = offset + 1;
        }
        if (c == ')' && --depth == 0) {
            tail_ = sql.substr(offset);
            break;
        }
        ++offset;
    }
}

std::string* StoredTable::find(std::string_view start) {
    const auto found = std::ranges::find_if(items_, [&](const auto& item) { return item.starts_with(start); });
    return found == items_.end() ? nullptr : &*found;
}

void StoredTable::replaceColumn(std::string_view column, std::string declaration) {
    if (auto* item = find(quotedName(column) + ' ')) *item = std::move(declaration);
}

void StoredTable::add(std::string clause) {
    items_.push_back(std::move(clause));
}

void StoredTable::removeConstraint(std::string_view name) {
    // Without a matching clause nothing is erased and no error is raised.
    if (const auto* item = find(constraintPrefix(name))) items_.erase(items_.begin() + (item - items_.data()));
}

void StoredTable::save() const {
    auto& handle = table_.catalogue->handle();
    const auto sql = head_ + join(items_, ", ") + tail_;
    handle.execute("PRAGMA writable_schema=ON");
    // Runs even if the UPDATE throws, so the schema does not stay writable.
    const ScopeExit reload{
        [&] { sqlite3_exec(handle.native(), "PRAGMA writable_schema=RESET", nullptr, nullptr, nullptr); }};
    handle.execute(fmt::format("UPDATE {}.sqlite_schema SET sql = {} WHERE type = 'table' AND name = {}",
                               table_.catalogue->schema(), literalSql(sql), literalSql(table_.storageName())));
}

std::string constraintPrefix(std::string_view name) {
    return "CONSTRAINT " + quotedName(name) + ' ';
}

} // namespace talvoren::tsql
