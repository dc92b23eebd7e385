#pragma once

#include "platform/tsql/catalogue/objects.hpp"

namespace talvoren::tsql {

/// SYSOBJECTS and its kin: SQLite text over the catalogue's tables.
struct SystemView {
    struct Column {
        const char* name;
        /// With "{0}" for the database's schema and "{1}" for its name as a text.
        std::string sql;
        SqlType type;
    };

    const char* name;
    /// Found only in the schema SYS.
    bool needsSchema;
    /// What follows FROM, with "{0}" for the database's schema. Null for the list of databases, whose names are "c0".
    const char* from;
    std::vector<Column> columns;
};

const SystemView* findSystemView(const ast::ObjectName& name);

/// Over a row "o" of "$objects": its own name, without the schema that its key holds, and its schema's id and name.
extern const char* const ownNameSql;
extern const char* const schemaIdSql;
extern const char* const schemaNameSql;
/// TABLES, COLUMNS, ROUTINES.
const SystemView* findInformationSchemaView(std::string_view name);

} // namespace talvoren::tsql
