#pragma once

#include "platform/tsql/catalogue/objects.hpp"

namespace talvoren::tsql {

/// A table's CREATE TABLE in SQLite's schema, taken apart at the commas between its columns and clauses. SQLite has no
/// ALTER TABLE for most changes; its manual has the stored text edited for those that leave the rows as they are.
class StoredTable {
public:
    explicit StoredTable(const Object& table);

    /// The declaration that begins with the column's quoted name.
    void replaceColumn(std::string_view column, std::string declaration);
    void add(std::string clause);
    /// The clause that begins with CONSTRAINT and the quoted name.
    void removeConstraint(std::string_view name);
    /// Has SQLite read its schema again.
    void save() const;

private:
    std::string* find(std::string_view start);

    const Object& table_;
    std::string head_;
    std::vector<std::string> items_;
    std::string tail_;
};

/// "CONSTRAINT "name" "
std::string constraintPrefix(std::string_view name);

} // namespace talvoren::tsql
