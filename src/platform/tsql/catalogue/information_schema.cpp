/*
 * Builds SQL for the INFORMATION_SCHEMA views from the catalogue's "$objects" and "$columns". Each
 * view is a source and a list of columns, where a column has a name, an SQL expression and a type.
 * What depends on a column's type is worked out once per TypeKind and written into a CASE that
 * SQLite evaluates for each row. The list is made at the first lookup and kept, and lookups hand
 * out pointers into it.
 */
#include "platform/tsql/catalogue/catalogue.hpp"
#include "platform/tsql/catalogue/system_views.hpp"
#include "platform/tsql/values/collations.hpp"

#include <fmt/core.h>

// The views of INFORMATION_SCHEMA, over the same tables as those of SYS. "{1}" is the database's name as a text.

namespace talvoren::tsql {
namespace {

constexpr SqlType yesOrNo{TypeKind::varChar, 3};
constexpr SqlType kindText{TypeKind::nVarChar, 20};
constexpr SqlType tinyType{TypeKind::tinyInt};

/// Of a column of `$columns` that holds SqlType::code(), the type as a value of each TypeKind gives it.
std::string byKind(const std::function<std::string(SqlType)>& value) {
    // The low eight bits of the code are the kind, and the bits from 16 up hold the length or the
    // digits of a fraction. There is no ELSE, so a kind without a branch gives NULL.
    std::string sql = "CASE c.type & 255";
    for (int kind = 1; kind <= static_cast<int>(lastTypeKind); ++kind) {
        // This type has a kind only. A function passed as `value` can't see a column's length, and
        // must return SQL that reads it from the row.
        const SqlType type{static_cast<TypeKind>(kind)};
        sql += fmt::format(" WHEN {} THEN {}", kind, value(type));
    }
    return sql + " END";
}

std::string typeName(SqlType type) {
    return fmt::format("'{}'", type.name());
}

std::string characterLength(SqlType type) {
    // The order matters: the kinds with a fixed answer must be sorted out before the last line,
    // which takes the length from the row's code.
    if (!type.isText() && type.family() != Family::binary) return "NULL";
    if (type.kind == TypeKind::uniqueIdentifier) return "NULL";
    // These are 2^30 - 1 characters of two bytes, and 2^31 - 1 bytes below.
    if (type.kind == TypeKind::nText) return "1073741823";
    if (type.kind == TypeKind::text || type.kind == TypeKind::image) return "2147483647";
    return "c.type >> 16";
}

std::string numericPrecision(SqlType type) {
    if (!type.isNumber() || type.kind == TypeKind::bit) return "NULL";
    return "c.precision";
}

std::string numericScale(SqlType type) {
    if (!type.isNumber() || type.kind == TypeKind::bit || type.family() == Family::floating) return "NULL";
    return "c.scale";
}

std::string datetimePrecision(SqlType type) {
    // This comes first, as the declared digits are in the row: a code with 7 in its upper bits
    // gives 7, not the fixed 3 or 0 below.
    if (type.hasFraction()) return "c.type >> 16";
    if (!type.isDateTime()) return "NULL";
    return type.kind == TypeKind::dateTime ? "3" : "0";
}

std::vector<SystemView> makeViews() {
    const SystemView::Column catalogue{"TABLE_CATALOG", "{1}", nameType};
    const SystemView::Column schema{"TABLE_SCHEMA", schemaNameSql, nameType};
    const SystemView::Column table{"TABLE_NAME", ownNameSql, nameType};
    // The sources must name "$objects" `o` and "$columns" `c`, because the shared expressions for
    // names and types use these aliases.
    return {
        {"TABLES",
         false,
         R"({0}."$objects" AS o WHERE o.type IN ('U', 'V'))",
         {catalogue,
          schema,
          table,
          {"TABLE_TYPE", "CASE o.type WHEN 'U' THEN 'BASE TABLE' ELSE 'VIEW' END", {TypeKind::varChar, 10}}}},
        {"COLUMNS",
         false,
         R"({0}."$columns" AS c JOIN {0}."$objects" AS o ON o.id = c.object WHERE o.type IN ('U', 'V'))",
         {catalogue,
          schema,
          table,
          {"COLUMN_NAME", "c.name", nameType},
          {"ORDINAL_POSITION", "c.position", intType},
          {"COLUMN_DEFAULT", "nullif(c.default_value, '')", {TypeKind::nVarChar, 4000}},
          {"IS_NULLABLE", "CASE WHEN c.nullable THEN 'YES' ELSE 'NO' END", yesOrNo},
          {"DATA_TYPE", byKind(typeName), nameType},
          {"CHARACTER_MAXIMUM_LENGTH", byKind(characterLength), intType},
          {"NUMERIC_PRECISION", byKind(numericPrecision), tinyType},
          {"NUMERIC_SCALE", byKind(numericScale), intType},
          {"DATETIME_PRECISION", byKind(datetimePrecision), {TypeKind::smallInt}},
          {"COLLATION_NAME", collationNameSql("c.type"), nameType}}},
        {"ROUTINES",
         false,
         R"({0}."$objects" AS o WHERE o.type IN ('P', 'FN', 'IF', 'TF'))",
         {{"ROUTINE_CATALOG", "{1}", nameType},
          {"ROUTINE_SCHEMA", schemaNameSql, nameType},
          {"ROUTINE_NAME", ownNameSql, nameType},
          {"ROUTINE_TYPE", "CASE o.type WHEN 'P' THEN 'PROCEDURE' ELSE 'FUNCTION' END", kindText},
          {"ROUTINE_DEFINITION", "substr(o.source, 1, 4000)", {TypeKind::nVarChar, 4000}}}},
    };
}

} // namespace

const SystemView* findInformationSchemaView(std::string_view name) {
    // Built once, at the first call, and never changed after, so the returned pointers stay valid
    // until the program ends.
    static const auto views = makeViews();
    for (const auto& view : views)
        if (sameText(view.name, name)) return &view;
    return nullptr;
}

} // namespace talvoren::tsql
