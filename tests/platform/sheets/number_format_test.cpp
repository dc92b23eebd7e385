/*
 * Checks how a number and a spreadsheet format become text, and that the width promised for that
 * text is never too small. Most cases use the Turkish separators, a dot between thousands and a
 * comma before decimals. The remaining tests cover other separators and which formats count as
 * dates.
 */
#include "platform/base/text.hpp"
#include "platform/sheets/number_format.hpp"

#include <gmock/gmock.h>

#include <cmath>

namespace talvoren::sheets {
namespace {

struct Case {
    const char* format;
    double number;
    const char* shown;
};

// Worked out by hand from the spreadsheet's rules, with the separators of a Turkish company.
TEST(NumberFormat, ShowsNumbersAsReportSheetsFormatThem) {
    // Halves round away from zero: 12.5 gives 13 and -12.5 gives -13. A value that rounds to zero
    // loses its sign, as -0.004 does. With # decimals the separator stays even when no digit
    // follows, so 12 gives "12,". The second section of a format takes negatives without their
    // minus sign, and the third takes zero. Dates are day numbers whose fraction is the time, so
    // .75 is 18:00.
    const Case cases[] = {
        {"#,##0.00", 1234.5, "1.234,50"},
        {"#,##0.00", -1234567.891, "-1.234.567,89"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", 0.005, "0,01"},
        {"#,##0.00", -0.004, "0,00"},
        {"#,##0.##", 1234.5, "1.234,5"},
        {"#,##0.##", 12, "12,"},
        {"#,##0.##", 0.125, "0,13"},
        {"#,##0", 999.5, "1.000"},
        {"#,##0", 123456789, "123.456.789"},
        {"0", 12.5, "13"},
        {"0", -12.5, "-13"},
        {"0.000", 3.14159, "3,142"},
        {"0%", 0.256, "26%"},
        {"#,##0.00;(#,##0.00)", -5, "(5,00)"},
        {"#,##0;-#,##0;\"yok\"", 0, "yok"},
        {"\"TL \"#,##0.00", 7, "TL 7,00"},
        {"General", 1234.5, "1234,5"},
        {"", 0.1, "0,1"},
        {"General", 0, "0"},
        {"dd.mm.yyyy", 46022, "31.12.2025"},
        {"dd.mm.yyyy hh:mm", 46022.75, "31.12.2025 18:00"},
    };
    for (const auto& [format, number, shown] : cases)
        EXPECT_EQ(FormatNumber(format, number, FormatSettings::turkish()), shown) << format << " " << number;
}

/// Column widths take the bound in place of the text: it must never be narrower, and close where digits are fixed.
TEST(NumberFormat, BoundsTheWidthOfANumbersTextWithoutMakingIt) {
    const char* formats[] = {"#,##0.00",
                             "#,##0.##",
                             "#,##0",
                             "0",
                             "0.000",
                             "0%",
                             "#,##0.00;(#,##0.00)",
                             "#,##0;-#,##0;\"yok\"",
                             "\"TL \"#,##0.00",
                             "000000",
                             "#",
                             "\"Tutar\""};
    // The values lie around places where rounding adds a digit: 999.995 may show as 1.000,00,
    // which is longer than its whole part suggests.
    const double numbers[] = {0,       0.004,    -0.004, 0.005,    0.125,        0.999,     9.995, 99.5,
                              999.995, -999.995, 1234.5, 999999.5, -1234567.891, 123456789, 0.256, 99999999999999.0};
    for (const auto* text : formats) {
        const NumberFormat format{text};
        for (const double number : numbers) {
            const auto shown = textLength(format(number, FormatSettings::turkish()));
            const auto most = format.widest(number);
            // Past 15 digits there is no bound, and the text is made.
            if (!most) {
                // The factor leaves room for two more digits, such as those a percent format adds.
                // Of these numbers only 99999999999999 reaches the limit, at about 1e16, so the
                // others must have a bound.
                EXPECT_GE(std::abs(number) * 100, 1e15) << text << " " << number;
                continue;
            }
            EXPECT_GE(*most, static_cast<std::size_t>(shown)) << text << " " << number;
        }
    }
    EXPECT_EQ(NumberFormat{"#,##0.00"}.widest(1234.5), std::size_t{8}); // "1.234,50"
    // A General or date format gives no bound even for a small number, so callers must be ready
    // for an empty result.
    EXPECT_FALSE(NumberFormat{"General"}.widest(1));
    EXPECT_FALSE(NumberFormat{"dd.mm.yyyy"}.widest(46022));
}

TEST(NumberFormat, UsesTheSeparatorsItIsGiven) {
    EXPECT_EQ(FormatNumber("#,##0.00", 1234.5, FormatSettings::standard()), "1,234.50");
}

TEST(NumberFormat, KnowsDateFormats) {
    EXPECT_TRUE(IsDateFormat("dd.mm.yyyy"));
    EXPECT_TRUE(IsDateFormat("hh:mm"));
    EXPECT_FALSE(IsDateFormat("#,##0.00"));
    EXPECT_FALSE(IsDateFormat("General"));
    // The letters d and y stand inside quotes, so they are text to show and not parts of a date.
    EXPECT_FALSE(IsDateFormat("\"day\" 0"));
}

} // namespace
} // namespace talvoren::sheets
