#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace talvoren::tsql {

/// How a language and country write numbers and dates, for FORMAT, PARSE and TRY_PARSE: SQL Server takes these from
/// .NET, and these are .NET's.
struct Culture {
    std::string_view name;
    char decimalSeparator;
    char groupSeparator;
    char dateSeparator;
    std::string_view currencySymbol;
    /// With "n" for the number, for a positive and for a negative amount.
    std::string_view currencyPattern;
    std::string_view negativeCurrencyPattern;
    std::string_view percentPattern;
    /// The standard formats d, D, t and T, and M and Y.
    std::string_view shortDate;
    std::string_view longDate;
    std::string_view shortTime;
    std::string_view longTime;
    std::string_view monthDay;
    std::string_view yearMonth;
    std::array<std::string_view, 12> months;
    std::array<std::string_view, 12> shortMonths;
    /// From Sunday.
    std::array<std::string_view, 7> days;
    std::array<std::string_view, 7> shortDays;
    std::string_view am;
    std::string_view pm;
    /// Day, month and year, in the order that a date without names writes them: "MDY", "DMY".
    std::string_view dateOrder;
};

/// English of the United States when no name is given; error 9818 for a name that is not known.
const Culture& findCulture(std::optional<std::string_view> name);

} // namespace talvoren::tsql
