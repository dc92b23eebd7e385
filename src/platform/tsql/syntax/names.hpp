#pragma once

#include <optional>
#include <string>

// The syntax tree owns all its text and can be moved, not copied. Names keep the spelling they were written in, without
// brackets or quotes; the names of variables and temporary tables keep their @ and #.

namespace talvoren::tsql::ast {

/// Within the batch, both from 1. Columns count characters.
struct Position {
    int line = 1;
    int column = 1;
};

/// database.schema.name; the parts left out are empty.
struct ObjectName {
    std::string database;
    std::string schema;
    std::string name;
    Position position;
};

/// A built-in or user type, not yet looked up. DOUBLE PRECISION is given as FLOAT.
struct TypeName {
    std::string name;
    std::optional<int> length; ///< Or precision.
    std::optional<int> scale;
    bool max = false;      ///< VARCHAR(MAX)
    std::string collation; ///< Of a column's COLLATE clause; empty when none.
    Position position;
};

} // namespace talvoren::tsql::ast
