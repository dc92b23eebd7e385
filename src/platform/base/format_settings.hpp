#pragma once

#include <string>

namespace talvoren {

/// Separators and formats. They belong to a session; nothing reads the process's locale.
struct FormatSettings {
    char decimalSeparator = '.';
    char thousandSeparator = ',';
    char dateSeparator = '.';
    char timeSeparator = ':';
    std::string shortDateFormat = "dd.MM.yyyy";
    std::string longTimeFormat = "hh:nn:ss";
    /// A two-digit year is read as the first such year at or after this many years ago.
    int centuryWindow = 50;

    /// 1,234.5 and 31.12.2026: what a default-constructed object holds.
    static const FormatSettings& standard();
    /// 1.234,5 and 31.12.2026.
    static const FormatSettings& turkish();
};

} // namespace talvoren
