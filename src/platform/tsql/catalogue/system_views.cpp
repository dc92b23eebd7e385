/*
 * Describes the SYS views and the older tables such as sysobjects as SQL over the catalogue's own
 * tables, and finds the view that a name means. Names in "$objects" may carry a schema before the
 * character 31, so shared expressions split them into name, schema name and schema id;
 * INFORMATION_SCHEMA uses two of these as well. "{0}" in the SQL is the place of the database.
 * findSystemView() passes names in INFORMATION_SCHEMA on and searches its own list for the rest.
 */
#include "platform/tsql/catalogue/system_views.hpp"

#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/values/collations.hpp"

namespace talvoren::tsql {
namespace {

constexpr SqlType codeType{TypeKind::character, 2};
constexpr SqlType tinyType{TypeKind::tinyInt};
constexpr SqlType smallType{TypeKind::smallInt};

// Pads to the two characters of CHAR(2): "U" becomes "U ", and "PK" stays as it is.
constexpr const char* paddedCode = "substr(type || ' ', 1, 2)";
// Leaves primary keys, unique keys and both sorts of index, which is why `is_unique` need only
// rule out 'IX'.
constexpr const char* indexes = R"({0}."$keys" WHERE type NOT IN ('F', 'C', 'D'))";

/// dbo, guest, INFORMATION_SCHEMA, sys and those made here.
constexpr const char* schemas = R"((SELECT 'dbo' AS name, 1 AS id UNION ALL SELECT 'guest', 2
    UNION ALL SELECT 'INFORMATION_SCHEMA', 3 UNION ALL SELECT 'sys', 4
    UNION ALL SELECT substr(name, 1, length(name) - 1), id + 4 FROM {0}."$objects" WHERE type = 'SC'))";

std::vector<SystemView> makeViews() {
    // For rows whose name has no schema in it. Rows of "$objects" need `objectName`, which cuts
    // the schema off and requires the alias `o`.
    const SystemView::Column name{"name", "name", nameType};
    const SystemView::Column objectName{"name", ownNameSql, nameType};
    const std::vector<SystemView::Column> objects{objectName,
                                                  {"object_id", "id", intType},
                                                  {"schema_id", schemaIdSql, intType},
                                                  {"parent_object_id", "parent", intType},
                                                  {"type", paddedCode, codeType}};
    // The flag is `needsSchema`: such a view is found only as "sys.tables", so that a plain
    // "tables" can still mean a user's table. The views of databases have no source here, only the
    // column "c0", so a reader of `SystemView` must expect null.
    return {
        {"databases", true, nullptr, {{"name", "c0", nameType}}},
        {"sysdatabases", false, nullptr, {{"name", "c0", nameType}}},
        {"objects", true, R"({0}."$objects" AS o WHERE type <> 'SC')", objects},
        {"tables", true, R"({0}."$objects" AS o WHERE type = 'U')", objects},
        {"views", true, R"({0}."$objects" AS o WHERE type = 'V')", objects},
        {"procedures", true, R"({0}."$objects" AS o WHERE type = 'P')", objects},
        {"schemas", true, schemas, {name, {"schema_id", "id", intType}, {"principal_id", "1", intType}}},
        {"types", true, R"({0}."$types")", {name, {"is_nullable", "nullable", bitType}}},
        {"sysobjects",
         false,
         R"({0}."$objects" AS o WHERE type <> 'SC')",
         {objectName,
          {"id", "id", intType},
          {"uid", schemaIdSql, smallType},
          {"xtype", paddedCode, codeType},
          {"parent_obj", "parent", intType},
          {"type", "CASE WHEN type IN ('PK', 'UQ') THEN 'K ' ELSE substr(type || ' ', 1, 2) END", codeType},
          // Old scripts test its lowest four bits for the kind of object.
          {"sysstat",
           "CASE type WHEN 'V' THEN 2 WHEN 'U' THEN 3 WHEN 'P' THEN 4 WHEN 'D' THEN 6 WHEN 'TR' THEN 8 ELSE 0 END",
           smallType}}},
        {"columns",
         true,
         R"({0}."$columns")",
         {{"object_id", "object", intType},
          name,
          {"column_id", "position", intType},
          {"system_type_id", "system_type", tinyType},
          {"max_length", "length", smallType},
          {"precision", "precision", tinyType},
          {"scale", "scale", tinyType},
          {"is_nullable", "nullable", bitType},
          {"is_identity", "step <> 0", bitType},
          {"collation_name", collationNameSql("type"), nameType}}},
        {"syscolumns",
         false,
         R"({0}."$columns")",
         {name,
          {"id", "object", intType},
          {"xtype", "system_type", tinyType},
          {"length", "length", smallType},
          {"xprec", "precision", tinyType},
          {"xscale", "scale", tinyType},
          {"colid", "position", smallType},
          {"colorder", "position", smallType},
          {"isnullable", "nullable", intType}}},
        {"indexes",
         true,
         indexes,
         {{"object_id", "object", intType},
          name,
          {"is_unique", "type <> 'IX'", bitType},
          {"is_primary_key", "type = 'PK'", bitType}}},
        {"sysindexes", false, indexes, {{"id", "object", intType}, name}},
    };
}

} // namespace

// Character 31 is `schemaSeparator`, and the two must change together. Without one instr() gives 0
// and the whole name is taken; for "s", separator, "T" it gives 2, and the text from 3 on is "T".
const char* const ownNameSql = "substr(o.name, instr(o.name, char(31)) + 1)";
// The prefix is compared with its separator, since a schema's own entry ends in one. The 4 keeps
// clear of the ids of the built-in schemas and must match that in `schemas`: an entry with id 7 is
// schema 11 in both.
const char* const schemaIdSql =
    R"(CASE WHEN instr(o.name, char(31)) = 0 THEN 1 ELSE (SELECT s.id + 4 FROM {0}."$objects"
    AS s WHERE s.name = substr(o.name, 1, instr(o.name, char(31)))) END)";
const char* const schemaNameSql =
    "CASE WHEN instr(o.name, char(31)) = 0 THEN 'dbo' ELSE substr(o.name, 1, instr(o.name, char(31)) - 1) END";

const SystemView* findSystemView(const ast::ObjectName& name) {
    static const auto views = makeViews();
    // Returns even when nothing is found, so a name in INFORMATION_SCHEMA never falls through to
    // the SYS views.
    if (sameText(name.schema, "INFORMATION_SCHEMA")) return findInformationSchemaView(name.name);
    // With "sys" each view of the list can be found; without it, just those that don't need the
    // schema, such as sysobjects.
    const bool inSys = sameText(name.schema, "sys");
    for (const auto& view : views)
        if (sameText(view.name, name.name) && (inSys || (!view.needsSchema && isDefaultSchema(name.schema))))
            return &view;
    return nullptr;
}

} // namespace talvoren::tsql
