#pragma once

#include "core/containers/value_arrays.hpp"
#include "core/sql/field_type.hpp"
#include "core/sql/sql_text.hpp"

// A report keeps its filter and sort rows in a TKavArray. Their column names and values are SQL already.

namespace talvoren {

/// The ids of the arrays that are read here.
namespace report_data {
// By sort position.
inline constexpr int sortField = 1;
inline constexpr int sortAscending = 3;
// By filter row.
inline constexpr int conditionField = 5;
inline constexpr int conditionOperator = 6;
inline constexpr int conditionValue = 7;
inline constexpr int conditionJoinedByAnd = 8;
inline constexpr int conditionPositive = 9;
inline constexpr int rowKind = 22;
// By field number.
inline constexpr int fieldName = 10;
inline constexpr int fieldType = 11;

inline constexpr int noField = 255;
inline constexpr int filterRows = 180;
inline constexpr int sortPositions = 3;
} // namespace report_data

/// Reports keep these as bytes: 249 to 254.
enum class FilterRow : std::int8_t { condition = -7, close, openNot, openOr, openAnd, open };

enum class FilterOperator {
    equal,
    less,
    lessOrEqual,
    greater,
    greaterOrEqual,
    between,
    like,
    isEmpty,
    notEqual,
    none,
    in,
};

/// Appends the filter rows to the query, as its WHERE clause or as more of it.
void BuildFilterWhere(SqlText& query, TKavArray& report);
/// Appends the sort fields that the query does not sort by yet.
void BuildFilterOrderBy(SqlText& query, TKavArray& report);
/// A value as the user typed it, as a literal of the field's type.
SqlText FilterValueToSql(TFieldType type, std::string_view value);

} // namespace talvoren
