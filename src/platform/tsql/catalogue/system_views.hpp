#pragma once

#include "platform/tsql/catalogue/objects.hpp"

namespace talvoren::tsql {

/// SYSOBJECTS and its kin: SQLite text over the catalogue's tables.
struct SystemView {
    struct Column {
        const char* name;
        /// With "{1}" for the database's name as a text.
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
/// TABLES, COLUMNS, ROUTINES.
const SystemView* findInformationSchemaView(std::string_view name);

} // namespace talvoren::tsql
