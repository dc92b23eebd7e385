/*
 * Holds one database row in memory so that its numbers can be changed by column name and written
 * back through an UPDATE. The constructor sorts each field by type into a number, a date or a
 * text, and the same type tests later decide how the value is written as SQL. Names are kept in
 * upper case, which makes every lookup independent of case.
 */
#include "costing/loop/work_row.hpp"

#include "core/data/errors.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"

#include <algorithm>
#include <array>

namespace talvoren {
namespace {

// In upper case, because they are compared with the stored names.
constexpr std::array<std::string_view, 4> keyColumns{"TARIH", "ANAKOD", "ISLETME_KODU", "KOD"};

bool isDate(TFieldType type) {
    return type == TFieldType::ftDate || type == TFieldType::ftDateTime || type == TFieldType::ftTime;
}

bool isNumber(TFieldType type) {
    return IsNumericFieldType(type) || type == TFieldType::ftBCD || type == TFieldType::ftCurrency ||
           type == TFieldType::ftWord || type == TFieldType::ftLargeint;
}

} // namespace

WorkRow::WorkRow(const TXKavSet& row) {
    for (int at = 0; at < row.FieldCount(); ++at) {
        const auto field = row.Fields(at);
        Column column{.name = upperAscii(field.FieldName()), .type = field.DataType(), .isNull = field.IsNull()};
        // Only the member that fits the type is filled; the other two keep their defaults.
        if (isNumber(column.type))
            column.number = field.AsFloat();
        else if (isDate(column.type))
            column.date = field.AsDateTime();
        else
            column.text = field.AsString();
        columns_.push_back(std::move(column));
    }
}

const WorkRow::Column& WorkRow::find(std::string_view name) const {
    const auto wanted = upperAscii(name);
    const auto found = std::ranges::find(columns_, wanted, &Column::name);
    if (found == columns_.end()) throw EFieldNotFound{std::string{name}};
    return *found;
}

// The reference points into columns_, which does not grow after construction. Setting the number
// of a text or date column has no effect on assignments.
double& WorkRow::operator[](std::string_view column) {
    return const_cast<Column&>(find(column)).number;
}

double WorkRow::operator[](std::string_view column) const {
    return find(column).number;
}

// Empty for a number or a date column, which does not fill its text.
std::string WorkRow::text(std::string_view column) const {
    return find(column).text;
}

SqlText WorkRow::assignments() const {
    SqlText list;
    for (const auto& column : columns_) {
        if (std::ranges::find(keyColumns, column.name) != keyColumns.end()) continue;
        // The number test comes before the null test, so a number that was null is written as a
        // number, while a null text or date stays NULL.
        const auto value = isNumber(column.type) ? FloatToSqlStr(column.number)
                           : column.isNull       ? NullSqlLiteral()
                           : isDate(column.type) ? SqlQuote(DateToDbStr(column.date))
                                                 : SqlQuote(column.text);
        list.add(",", sqlName(column.name) + "=" + value);
    }
    return list;
}

} // namespace talvoren
