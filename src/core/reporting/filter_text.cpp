/*
 * Turns a report's stored filter and sort rows into SQL text and appends it to a query. Filter
 * rows are walked in order: a bracket row gives bracket text, and a condition row is read into a
 * Condition and rendered, with a NULL test where the user would expect empty values to match. The
 * WHERE and ORDER BY builders look at the query text first, to decide whether to start a clause or
 * continue one, so each expects the query as built so far.
 */
#include "core/reporting/filter_text.hpp"

#include "core/session/context.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/outline.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/date_text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using namespace report_data;

// One filter row as readCondition leaves it; negated is then never set together with equal or
// notEqual.
struct Condition {
    SqlText column;
    TFieldType type;
    FilterOperator comparison;
    SqlText value;
    bool negated;
};

// The texts stand in the order of FilterOperator, so a new enumerator needs its text at the same
// index.
SqlText operatorText(FilterOperator comparison) {
    constexpr std::array texts{" = ", " < ", " <= ", " > ", " >= ", " BETWEEN ", " LIKE ", " = ", " <> ", "", " IN "};
    return trustedSql(itemAt(texts, static_cast<int>(comparison)));
}

// Counts from close: openOr is -4 and close is -6, so index 2 gives " Or ( ". A condition row
// would give -1 and must not come here.
SqlText bracketText(FilterRow kind) {
    constexpr std::array texts{" ) ", " Not ( ", " Or ( ", " And ( ", " ( "};
    return trustedSql(itemAt(texts, static_cast<int>(kind) - static_cast<int>(FilterRow::close)));
}

// The row number picks operator, value and sign; the field number picks the column's name and
// type.
Condition readCondition(TKavArray& report, int row, int field) {
    Condition condition{.column = clientSql(report.Get1(fieldName, field).toText()),
                        .type = static_cast<TFieldType>(report.Get1(fieldType, field).toByte()),
                        .comparison = static_cast<FilterOperator>(report.Get1(conditionOperator, row).toInt32()),
                        .value = clientSql(report.Get1(conditionValue, row).toText()),
                        .negated = !report.Get1(conditionPositive, row).toBool()};
    using enum FilterOperator;
    // A negated equality becomes the opposite operator, so admitsNull judges the comparison that
    // is really made.
    if (condition.negated && (condition.comparison == equal || condition.comparison == notEqual)) {
        condition.comparison = condition.comparison == equal ? notEqual : equal;
        condition.negated = false;
    }
    return condition;
}

/// The user sees NULL as the empty value of its type.
bool admitsNull(const Condition& condition) {
    const auto empty = trim(SqlEmptyValue(condition.type, false).str());
    const auto isEmpty = [&](std::string_view value) { return trim(value) == empty; };
    switch (condition.comparison) {
    case FilterOperator::greater:
    case FilterOperator::greaterOrEqual:
    case FilterOperator::in: return false;
    case FilterOperator::between: return std::ranges::any_of(split(condition.value.str(), " And "), isEmpty);
    case FilterOperator::equal:
    case FilterOperator::like:
    case FilterOperator::none: return isEmpty(condition.value.str());
    default: return true;
    }
}

SqlText conditionText(const Condition& condition) {
    auto text = sql("{} {}{}", condition.column, operatorText(condition.comparison),
                    condition.comparison == FilterOperator::in ? SqlExprToText(condition.value) : condition.value);
    // The NULL test stays inside the brackets, so neighbouring rows cannot split it off and a Not
    // covers it too.
    if (admitsNull(condition)) text += sql(" OR {} IS NULL ", condition.column);
    return condition.negated ? sql("( Not ({}))", text) : sql("({})", text);
}

SqlText filterItems(TKavArray& report) {
    SqlText items;
    bool needsConnector = false;
    for (int row = 0; row < filterRows; ++row) {
        // The narrowing to the enum's signed byte matters: a stored 249 becomes -7, which is
        // condition.
        const auto kind = static_cast<FilterRow>(report.Get1(rowKind, row).toInt32());
        if (kind != FilterRow::condition) {
            items.addLine(bracketText(kind));
            // Opening brackets carry their own connector, so the first condition after one gets
            // none; a condition after a closing bracket does.
            needsConnector = kind == FilterRow::close;
        } else if (const int field = report.Get1(conditionField, row).toInt32(); field != noField) {
            if (needsConnector)
                items.addLine(report.Get1(conditionJoinedByAnd, row).toBool() ? SqlText{" And "} : " OR ");
            items.addLine(conditionText(readCondition(report, row, field)));
            needsConnector = true;
        }
    }
    return items;
}

bool sortsBy(std::string_view orderClause, const std::string& column) {
    // The table prefix is dropped: "A.KOD" is looked up as "KOD". Without a dot, npos + 1 is 0 and
    // the whole name is used.
    return SqlOutline{orderClause}.hasWord(upperAscii(column.substr(column.find('.') + 1)));
}

} // namespace

void BuildFilterWhere(SqlText& query, TKavArray& report) {
    const auto items = filterItems(report);
    if (items.empty()) return;
    // Under an existing WHERE the rows are bracketed, or an OR among them would loosen the
    // conditions already there.
    query.addLine(SqlOutline{query.str()}.hasWord("WHERE") ? sql(" And ( {} ) ", items) : sql("WHERE {}", items));
}

void BuildFilterOrderBy(SqlText& query, TKavArray& report) {
    const auto existing = SqlOutline{query.str()}.GetClauseText(StatementKind::query, Clause::order);
    SqlText added;
    for (int position = 0; position < sortPositions; ++position) {
        const int field = report.Get1(sortField, position).toInt32();
        // The first unused position ends the list, even if a later one is filled.
        if (field == noField) break;
        const auto column = report.Get1(fieldName, field).toText();
        if (existing && sortsBy(existing->text, column)) continue;
        added.add(",", clientSql(column + (report.Get1(sortAscending, position).toBool() ? " ASC" : " DESC")));
    }
    // A comma continues the existing clause, which works only while ORDER BY ends the query.
    if (!added.empty()) query.addLine(existing ? sql(",{}", added) : sql("ORDER BY {}", added));
}

SqlText FilterValueToSql(TFieldType type, std::string_view value) {
    using enum TFieldType;
    const auto& formats = currentFormats();
    // A blank date is not parsed but goes to SqlValueText at the end.
    if ((type == ftDate || type == ftDateTime) && !isBlank(value))
        return sqlDate(parseDateTime(replaceAll(value, "'", ""), formats));
    if (type == ftInteger || type == ftWord || type == ftFloat)
        return SqlValueText(ReplaceChar(formats.thousandSeparator, formats.decimalSeparator, value), type, false);
    return SqlValueText(value, type, false);
}

} // namespace talvoren
