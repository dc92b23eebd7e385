#pragma once

#include "platform/base/date_time.hpp"
#include "platform/base/format_settings.hpp"

#include <array>
#include <string>
#include <string_view>

namespace talvoren {

class Settings;

/// How numbers, dates and names are shown to a person, and how letters change case. The home chooses one, Turkish
/// unless its settings name another; SQL literals and stored files never follow it.
struct Locale {
    /// "tr-TR" or "en-US".
    std::string_view name;
    FormatSettings formats;
    /// January first.
    std::array<std::string_view, 12> monthNames;
    std::array<std::string_view, 12> shortMonthNames;
    /// Sunday first.
    std::array<std::string_view, 7> dayNames;
    std::array<std::string_view, 7> shortDayNames;
    std::string_view currencySymbol;
    /// 5,00 TL rather than $5.00.
    bool currencyAfterAmount = false;
    /// %12,50 rather than 12.50%.
    bool percentBeforeNumber = false;
    /// i İ and ı I.
    bool turkishCasing = false;

    static const Locale& turkish();
    static const Locale& english();
    /// By name, case-blind; nullptr for one that is not known.
    static const Locale* named(std::string_view name);

    /// The settings' `BolgeselAyarlar` under the suite's key; an unknown name raises EConvertError.
    static Locale of(const Settings& settings);
    /// The home's: of the data folder's settings, read when first asked. A session has its own, of its kernel's
    /// settings (shownLocale()).
    static const Locale& home();

    std::string upper(std::string_view text) const;
    std::string lower(std::string_view text) const;
    char32_t lowerLetter(char32_t letter) const;

    std::string_view monthName(int month, bool shortened = false) const;
    /// 1 is Sunday.
    std::string_view dayName(int weekday, bool shortened = false) const;
    /// 31 Aralık 2026 Perşembe; Thursday, December 31, 2026.
    std::string longDate(DateTime date) const;
    /// A number's text with the currency sign in its place: 5,00 TL.
    std::string withCurrency(std::string_view number) const;
    /// %12,50.
    std::string withPercent(std::string_view number) const;
};

} // namespace talvoren
