/*
 * Checks that the locale named in the settings, and the formats it carries, write text the way a
 * Turkish or an English reader expects. The first test goes through Locale::of and the settings;
 * the others take the built-in locales directly, so no settings can sway them. The second test
 * asks the locale's own methods, while the last hands its formats to the free functions for
 * numbers and dates.
 */
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/locale.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

constexpr auto suiteKey = R"(Software\Kavrin\5.0)";

TEST(Locale, IsTurkishUnlessTheSettingsNameAnother) {
    Settings settings;
    EXPECT_EQ(Locale::of(settings).name, "tr-TR");
    // The name is matched without regard to case, and the locale answers with its own spelling,
    // en-US.
    settings.set(suiteKey, "BolgeselAyarlar", "en-us");
    const auto english = Locale::of(settings);
    EXPECT_EQ(english.name, "en-US");
    EXPECT_EQ(english.formats.decimalSeparator, '.');
    EXPECT_EQ(english.formats.shortDateFormat, "M/d/yyyy");
    // Turkish stands in for an absent value, not for an unknown one: a language without its
    // country is refused.
    settings.set(suiteKey, "BolgeselAyarlar", "tr");
    EXPECT_THROW(Locale::of(settings), EConvertError);
}

TEST(Locale, NamesCasesAndPlacesSignsAsItsCountryDoes) {
    const auto& turkish = Locale::turkish();
    const auto& english = Locale::english();
    EXPECT_EQ(turkish.upper("istanbul ılık"), "İSTANBUL ILIK");
    EXPECT_EQ(turkish.lower("IŞIK İZMİR"), "ışık izmir");
    EXPECT_EQ(english.upper("istanbul"), "ISTANBUL");
    // Months count from 1. Days do too, starting at Sunday, so 2 is Pazartesi (Monday).
    EXPECT_EQ(std::string{turkish.monthName(8)} + std::string{turkish.monthName(2, true)}, "AğustosŞub");
    EXPECT_EQ(std::string{turkish.dayName(2)} + std::string{turkish.dayName(7, true)}, "PazartesiCmt");
    EXPECT_EQ(turkish.longDate(DateTime::of(2026, 12, 31)), "31 Aralık 2026 Perşembe");
    EXPECT_EQ(english.longDate(DateTime::of(2026, 12, 31)), "Thursday, December 31, 2026");
    // Both take a number already written as text, and the minus must end up before a sign put in
    // front: -12,50 becomes -%12,50, not %-12,50.
    EXPECT_EQ(turkish.withCurrency("-1.000,00") + " " + turkish.withPercent("-12,50"), "-1.000,00 TL -%12,50");
    EXPECT_EQ(english.withCurrency("-1,000.00") + " " + english.withPercent("12.50"), "-$1,000.00 12.50%");
}

// What windows and pages show: grouped, with the decimals asked for, rounded half away from zero; and the short date.
TEST(Locale, WritesNumbersAndDatesForAPerson) {
    const auto& turkish = Locale::turkish().formats;
    const auto& english = Locale::english().formats;
    const auto newYearsEve = DateTime::of(2026, 12, 31);
    const auto firstOfMarch = DateTime::of(2027, 3, 1);
    // The double for 2.675 lies just below it, so rounding the binary value would give 2,67.
    // -0.004 rounds to zero and drops its sign, while 999.995 carries into a new group.
    const std::pair<std::string, std::string_view> cases[] = {
        {formatDateTime(turkish.shortDateFormat, newYearsEve, turkish), "31.12.2026"},
        {formatDateTime(english.shortDateFormat, newYearsEve, english), "12/31/2026"},
        {formatDateTime(turkish.shortDateFormat, firstOfMarch, turkish), "01.03.2027"},
        {formatDateTime(english.shortDateFormat, firstOfMarch, english), "3/1/2027"},
        {groupedText(-1234567.125, 2, english), "-1,234,567.13"},
        {groupedText(1234.5, 2, turkish), "1.234,50"},
        {groupedText(1234.5, 2, english), "1,234.50"},
        {groupedText(10, 3, turkish), "10,000"},
        {groupedText(100000, 0, turkish), "100.000"},
        {groupedText(-1234567.125, 2, turkish), "-1.234.567,13"},
        {groupedText(2.675, 2, turkish), "2,68"},
        {groupedText(-0.005, 2, turkish), "-0,01"},
        {groupedText(-0.004, 2, turkish), "0,00"},
        {groupedText(0, 2, turkish), "0,00"},
        {groupedText(999.995, 2, turkish), "1.000,00"},
        {formatFloat("#,##0.00", 5998, turkish), "5.998,00"},
        {formatFloat("#,##0.##", 2.5, turkish), "2,5"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

} // namespace
} // namespace talvoren
