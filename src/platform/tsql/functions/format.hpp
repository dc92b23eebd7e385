#pragma once

#include "platform/tsql/functions/cultures.hpp"
#include "platform/tsql/values/sql_type.hpp"

// FORMAT, as .NET writes its values. Each gives nothing where .NET would refuse the format.

namespace talvoren::tsql {

struct FormattedValue {
    SqlType type;
    double number = 0;
    /// Of an integer type, exactly.
    std::int64_t whole = 0;
    /// Of a date, in ticks.
    std::int64_t moment = 0;
    /// Of a DATETIMEOFFSET, from UTC.
    int offsetMinutes = 0;
};

std::optional<std::string> formatNumber(const FormattedValue& value, std::string_view format, const Culture& culture);
/// A TIME as .NET writes a span of time, the other types as a date and time.
std::optional<std::string> formatMoment(const FormattedValue& value, std::string_view format, const Culture& culture);

} // namespace talvoren::tsql
