/*
 * Pins down how numbers are rounded, written, read and converted, mostly at the values where
 * binary floating point or a fixed-width integer would go astray. Rounding works on the decimal
 * text of a number, and the writing tests expect the same. Reading and the checked conversions
 * refuse with an error what they cannot represent.
 */
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace talvoren {
namespace {

TEST(RoundDecimal, RoundsTheDecimalTextHalfAwayFromZero) {
    const struct {
        int decimals;
        double number;
        double rounded;
    } cases[] = {
        {2, 1.005, 1.01},
        {2, -1.005, -1.01},
        {2, 2.675, 2.68},
        {2, 1.0049, 1.0},
        {0, 2.5, 3},
        {2, 9.995, 10},
        {2, 0.1 + 0.2, 0.3},
        {2, 123456789012.345, 123456789012.35},
        {2, 1.004999996, 1.01}, // eight decimals come first
        {12, 0.123456789012, 0.12345679},
        {2, 1e-300, 0},
        {255, 1e300, 1e300},
    };
    // Compared exactly: the result must be the very double that the literal gives, not one close
    // to it.
    for (const auto& [decimals, number, rounded] : cases) EXPECT_EQ(RoundDecimal(decimals, number), rounded) << number;

    // -0.0 equals 0.0, so a comparison would miss a negative zero; the sign bit shows it.
    EXPECT_FALSE(std::signbit(RoundDecimal(2, -0.001)));
    EXPECT_THROW(RoundDecimal(2, NAN), ERangeError);
    // No rounding to eight decimals comes first here, so 1.004999996 gives 1.0 where RoundDecimal
    // gives 1.01.
    EXPECT_EQ(roundSignificant(1.004999996, 2), 1.0);
    EXPECT_EQ(roundSignificant(1250, -2), 1300);
}

TEST(Numbers, AreWrittenWithTheGivenSeparators) {
    const auto& turkish = FormatSettings::turkish();
    // floatToText turns to an exponent at 1e15, but fixedText writes even 1e18 in full. In a
    // picture, # leaves out a digit that is not needed and 0 forces one; % is a plain character
    // and does not multiply.
    const std::pair<std::string, std::string_view> cases[] = {
        {floatToText(0), "0"},
        {floatToText(-1200), "-1200"},
        {floatToText(0.1 + 0.2, turkish), "0,3"},
        {floatToText(0.00001), "0.00001"},
        {floatToText(1e15), "1E15"},
        {floatToText(-1.5e-7), "-1.5E-7"},
        {fixedText(1234.5, 2), "1234.50"},
        {fixedText(-0.004, 2), "0.00"},
        {fixedText(1e18, 0), "1000000000000000000"},
        {groupedText(-999999.995, 2, turkish), "-1.000.000,00"},
        {groupedText(100, 0), "100"},
        {formatFloat("#,##0.0##", 1234.5678), "1,234.568"},
        {formatFloat("#,##0.0##", 0), "0.0"},
        {formatFloat("#,##", 0), ""},
        {formatFloat("%000 TL", 7), "%007 TL"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Numbers, AreReadStrictly) {
    EXPECT_EQ(parseFloat(" -1,5e2 ", FormatSettings::turkish()), -150);
    EXPECT_EQ(parseFloat("+.5"), 0.5);
    EXPECT_FALSE(tryParseFloat("1.5", FormatSettings::turkish()));
    for (const auto* text : {"", "1,000", "1.2.3", "1e", "1e999", "inf", "nan", "0x10", "+-1", "1 2"})
        EXPECT_FALSE(tryParseFloat(text)) << text;

    EXPECT_EQ(parseInteger("-2147483648"), INT32_MIN);
    for (const auto* text : {"", "2147483648", "1.0", "12a"}) EXPECT_THROW(parseInteger(text), EConvertError) << text;
}

TEST(Checked, RefusesWhatDoesNotFit) {
    EXPECT_EQ(narrow<std::int16_t>(-32768), -32768);
    EXPECT_THROW(narrow<std::int16_t>(32768), ERangeError);
    EXPECT_THROW(narrow<std::uint8_t>(-1), ERangeError);
    // 2 to the 63rd is the first double past the 64-bit range. INT64_MAX itself has no double and
    // would round up to it.
    EXPECT_THROW(truncated(0x1p63), ERangeError);
    EXPECT_THROW(roundedToEven(INFINITY), ERangeError);
    EXPECT_EQ(roundedToEven(2.5), 2);
    EXPECT_EQ(roundedToEven(-3.5), -4);
    EXPECT_THROW(divide(0, 0), EZeroDivide);
    EXPECT_THROW(divide(1e300, 1e-300), ERangeError);
    // The quotient would be 2 to the 63rd, one more than INT64_MAX. The remainder is still 0,
    // though the built-in operator is undefined for this pair.
    EXPECT_THROW(divideWhole(INT64_MIN, -1), ERangeError);
    EXPECT_EQ(remainderOf(INT64_MIN, -1), 0);

    const std::vector list{1, 2};
    EXPECT_THROW(itemAt(list, -1), EListError);
    EXPECT_THROW(itemAt(list, 2), EListError);
}

} // namespace
} // namespace talvoren
