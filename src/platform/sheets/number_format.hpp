#pragma once

#include "platform/base/format_settings.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace talvoren::sheets {

/// A cell's number as the sheet shows it, by a spreadsheet number format: "General", "0", "#,##0.00", "#,##0.##",
/// "0%", dates such as "dd.mm.yyyy hh:mm", quoted text, and up to three sections (positive; negative; zero). As in a
/// spreadsheet, "#,##0.##" keeps its decimal separator when no decimals are left ("12,"), so that the workbook looks
/// the same in our pages as in the files it writes. The separators are the settings'.
std::string FormatNumber(std::string_view format, double number, const FormatSettings& settings);

/// True when the format shows a date or a time.
bool IsDateFormat(std::string_view format);

/// A number format taken apart once, for the many cells that share it: it shows a number as FormatNumber does.
class NumberFormat {
public:
    explicit NumberFormat(std::string_view format);
    std::string operator()(double number, const FormatSettings& settings) const;
    bool isDate() const;
    /// Characters that the number's text cannot pass, found without making it; nothing for "General" and dates.
    std::optional<std::size_t> widest(double number) const;

private:
    struct Parsed;
    std::shared_ptr<const Parsed> parsed_;
};

} // namespace talvoren::sheets
