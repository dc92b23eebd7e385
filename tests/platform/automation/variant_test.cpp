/*
 * Pins down how a Variant converts, compares and prints, and how its arrays are shared and
 * resized. Two tables drive the conversions, one with expected values and one with expected result
 * codes; shorter tests cover separators, equality and the array rules.
 */
#include "platform/automation/failure_of.hpp"
#include "platform/automation/variant.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace talvoren {
namespace {

TEST(Variant, ConvertsByAutomationsRules) {
    // Halves round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Currency counts
    // ten-thousandths, so 25'000 is 2.5 and gives 2, while 25'001 lies just above the half and
    // gives 3. 9007199254740993 is 2^53 + 1, which a double cannot hold, so the text must reach
    // Int64 without passing through one. A Double prints up to 15 digits, which turns 0.1 + 0.2
    // into "0.3", and a Single up to 7.
    const struct {
        Variant from;
        Variant expected;
    } cases[] = {
        {{}, 0},
        {{}, ""},
        {{}, false},
        {true, -1},
        {true, std::uint8_t{255}},
        {true, "True"},
        {" fALSE ", false},
        {"0.1", true},
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {"1.5", 2},
        {Currency{25'000}, 2},
        {Currency{-35'000}, -4},
        {Currency{25'001}, 3},
        {" 12 ", 12},
        {"&HFF", 255},
        {"&o17", 15},
        {"&HFFFFFFFF", -1},
        {"1E3", 1000},
        {"-1,234,567.5", -1234567.5},
        {"9007199254740993", std::int64_t{9'007'199'254'740'993}},
        {0.1 + 0.2, "0.3"},
        {0.1F, "0.1"},
        {-0.0, "0"},
        {1e20, "1E+20"},
        {-1e-6, "-1E-06"},
        {0.0001, "0.0001"},
        {999'999'999'999'999.0, "999999999999999"},
        {123'456'789'012'345'678.0, "1.23456789012346E+17"},
        {12'345'678.0F, "1.234568E+07"},
        {Currency{-500}, "-0.05"},
        {Currency{100'000}, "10"},
        {Currency{std::numeric_limits<std::int64_t>::min()}, "-922337203685477.5808"},
        {"19.99", Currency{199'900}},
        {DateTime::of(2026, 1, 2), "02.01.2026"},
        {DateTime{0.75}, "18:00:00"},
        {2, DateTime::of(1900, 1, 1)},
        {"2.1.2026 06:00", DateTime::of(2026, 1, 2, {6})},
        {"2026-01-02T06:00:00", DateTime::of(2026, 1, 2, {6})},
        {Variant::list({1, "255"}), Bytes{1, 255}},
    };
    for (const auto& item : cases) {
        const auto converted = item.from.convertedTo(item.expected.type());
        // The index in the message is a pointer difference, so item must stay a reference into
        // cases.
        EXPECT_TRUE(converted.type() == item.expected.type() && converted == item.expected)
            << "case " << &item - cases << " gave " << converted.toText();
    }
}

TEST(Variant, RefusesWhatDoesNotConvert) {
    using enum ResultCode;
    using enum VarType;
    // Overflow is judged after rounding: 32767.5 becomes 32768, one too many for Int16. 0x1p63 is
    // one above the highest Int64, and 2^60 no longer fits once Currency scales it by 10,000. 3e6
    // days lie beyond the year 9999.
    const struct {
        Variant from;
        VarType to;
        ResultCode code;
    } cases[] = {
        {"", Int32, TypeMismatch},
        {"12x", Double, TypeMismatch},
        {"1,5", Double, TypeMismatch},
        {"0,125", Double, TypeMismatch},
        {"nan", Double, TypeMismatch},
        {"yes", Boolean, TypeMismatch},
        {"30.02.2026", Date, TypeMismatch},
        {Variant::list({1}), Text, TypeMismatch},
        {Variant::null(), Text, InvalidUseOfNull},
        {Variant::null(), Boolean, InvalidUseOfNull},
        {Variant::nothing(), Int32, ObjectRequired},
        {32767.5, Int16, Overflow},
        {-1, Byte, Overflow},
        {0x1p63, Int64, Overflow},
        {1e39, Single, Overflow},
        {std::int64_t{1} << 60, Currency, Overflow},
        {3e6, Date, Overflow},
        {std::numeric_limits<double>::quiet_NaN(), Int32, Overflow},
    };
    for (const auto& item : cases)
        EXPECT_EQ(test::failureOf([&] { item.from.convertedTo(item.to); }).code, item.code) << "case " << &item - cases;
}

TEST(Variant, TextFollowsTheGivenSeparators) {
    const auto& turkish = FormatSettings::turkish();
    EXPECT_EQ(Variant{"1.234,5"}.toDouble(turkish), 1234.5);
    EXPECT_EQ(Variant{1234.5}.toText(turkish), "1234,5");
    EXPECT_EQ(Variant{-1.5e-7}.toText(turkish), "-1,5E-07");
    // The dot now groups thousands, and a single digit after it makes no group.
    EXPECT_RESULT(Variant{"1.5"}.toDouble(turkish), TypeMismatch);
}

TEST(Variant, EqualityTellsWhetherAValueChanged) {
    EXPECT_TRUE(Variant{std::int16_t{5}} == Variant{5.0});
    EXPECT_TRUE(Variant::null() == Variant::null());
    EXPECT_FALSE(Variant::null() == Variant{});
    EXPECT_FALSE(Variant{"a"} == Variant{"A"});
    EXPECT_FALSE(Variant{"5"} == Variant{5});
    // As doubles both sides would be 2^60 and equal, so large integers must be compared as
    // integers.
    EXPECT_FALSE(Variant{std::int64_t{1} << 60} == Variant{(std::int64_t{1} << 60) + 1});
}

TEST(VariantArray, ACopyIsIndependentOnceItIsEdited) {
    const auto original = Variant::list({Variant::list({"a"})});
    auto copy = original;
    EXPECT_EQ(&copy.array(), &original.array());
    // Sharing has to end at both levels: were only the outer array copied, the inner edit would
    // show in original.
    copy.editArray().at(0).editArray().at(0).editText() += "b";
    EXPECT_EQ(original.array().at(0).array().at(0).text(), "a");
    EXPECT_EQ(copy.array().at(0).array().at(0).text(), "ab");
}

TEST(VariantArray, KeepsItsItemsWhenTheLastDimensionGrows) {
    using Indexes = std::vector<std::int32_t>;
    // Bounds are pairs of lowest and highest index, so this is a grid of 2 by 2 with rows 1 to 2
    // and columns -1 to 0. Later just the columns may grow; a third row is refused with BadIndex.
    VariantArray grid{std::vector<ArrayBounds>{{1, 2}, {-1, 0}}};
    grid.at(Indexes{2, -1}) = "kept";
    grid.resize({{1, 2}, {-1, 3}});
    EXPECT_EQ(grid.at(Indexes{2, -1}).text(), "kept");
    EXPECT_TRUE(grid.at(Indexes{2, 3}).isEmpty());

    EXPECT_RESULT(grid.at(Indexes{0, 0}), BadIndex);
    EXPECT_RESULT(grid.at(1), BadIndex);
    EXPECT_RESULT(grid.resize({{1, 3}, {-1, 3}}), BadIndex);
    EXPECT_RESULT(grid.resize({{1, 2}, {-1, 2'000'000'000}}), OutOfMemory);
}

TEST(VariantArray, DeepNestingIsFreedWithoutDeepRecursion) {
    Variant chain;
    // Each step wraps the previous chain in a new list. Freeing 100,000 levels by nested
    // destructor calls could exhaust the stack.
    for (int i = 0; i < 100'000; ++i) chain = Variant::list({chain});
    chain = {};
}

} // namespace
} // namespace talvoren
