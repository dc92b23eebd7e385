/*
 * Checks the date rules of planning and the text keys built from them. The keys join fields
 * without separators, so padding each field to its width is what keeps them apart and makes plain
 * string comparison sort by item, variant and day. Row keys keep an overlong variant whole, while
 * cache keys cut overlong codes.
 */
#include "mrp/rules/keys.hpp"
#include "mrp/rules/periods.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

// The count must not be negative: cast to an unsigned size it would become huge and the string
// constructor would throw.
std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// Only the week number is compared, so the date's own year does not tell which year the week
// belongs to: 3 January 2021 gives 53, a week of 2020.
TEST(PlanningPeriods, WeeksAreThoseOfIsoAndBelongToTheYearOfTheirThursday) {
    struct Case {
        DateTime date;
        int week;
    };
    for (const auto& [date, week] : {
             Case{DateTime::of(2026, 1, 1), 1},   // a Thursday
             Case{DateTime::of(2025, 12, 29), 1}, // the Monday of that week, still in 2025
             Case{DateTime::of(2027, 1, 3), 53},  // a Sunday: 2026 has 53 weeks
             Case{DateTime::of(2027, 1, 4), 1}, Case{DateTime::of(2021, 1, 3), 53},    // 2020 had 53 too
             Case{DateTime::of(2026, 3, 16), 12}, Case{DateTime::of(2026, 3, 15), 11}, // Sunday closes the week
         })
        EXPECT_EQ(isoWeekOfYear(date), week) << date.year() << "-" << date.month() << "-" << date.day();
    EXPECT_EQ(monthOfYear(DateTime::of(2026, 11, 30)), 11);
}

TEST(PlanningPeriods, DayTwoIsTheEmptyDateAndDatesAreEightDigits) {
    EXPECT_TRUE(isEmptyPlanningDate(DateTime{2}));
    // The fraction is the time of day and is ignored, so noon on day 2 is still the empty date.
    EXPECT_TRUE(isEmptyPlanningDate(DateTime{2.5}));
    EXPECT_TRUE(isEmptyPlanningDate(DateTime{}));
    EXPECT_FALSE(isEmptyPlanningDate(DateTime{3}));
    EXPECT_EQ(eightDigitDate(DateTime{2}), "19000101");
    EXPECT_EQ(eightDigitDate(DateTime::of(2026, 3, 7)), "20260307");
    // Adding 0.75 makes it 18:00 of the same day; the time is dropped, not rounded up to the 8th.
    EXPECT_EQ(eightDigitDate(DateTime::of(2026, 3, 7) + 0.75), "20260307");
    // The year is padded to four digits, which keeps the width at eight and lets the texts sort as
    // dates.
    EXPECT_EQ(eightDigitDate(DateTime::of(987, 12, 31)), "09871231");
    EXPECT_EQ(eightDigitDate(DateTime::of(9999, 10, 1)), "99991001");
}

TEST(PlanningKeys, AnMrpRowIsKeyedByItemVariantAndDayWhateverTheCase) {
    const auto day = DateTime::of(2026, 3, 7);
    // The item fills 35 characters (2 + 33), the variant 15 (7 + 8) and the day 8.
    EXPECT_EQ(MRPAnahtari("h1", "Kirmizi", day), "H1" + blanks(33) + "KIRMIZI" + blanks(8) + "20260307");
    EXPECT_EQ(MRPAnahtari("h1", "kirmizi", day), MRPAnahtari("H1", "KIRMIZI", day));
    // Only ASCII letters fold: ç and Ç stay apart. Widths count characters.
    EXPECT_NE(MRPAnahtari("ç", "", day), MRPAnahtari("Ç", "", day));
    // In UTF-8 the letter takes two bytes but still gets 34 blanks, so the key has 58 characters
    // in 59 bytes.
    EXPECT_EQ(MRPAnahtari("ç", "", day), "ç" + blanks(34) + blanks(15) + "20260307");
    // A longer code is kept whole, so that two such codes do not fall on one row.
    const std::string long16 = "ABCDEFGHIJKLMNOP";
    EXPECT_EQ(MRPAnahtari("S", long16, day), "S" + blanks(34) + long16 + "20260307");
}

TEST(PlanningKeys, RowsOfOneItemFollowEachOtherInDateOrder) {
    const auto march = MRPAnahtari("A", "", DateTime::of(2026, 3, 31));
    const auto april = MRPAnahtari("A", "", DateTime::of(2026, 4, 1));
    const auto other = MRPAnahtari("A1", "", DateTime::of(2020, 1, 1));
    EXPECT_LT(march, april);
    // The item decides before the day: after "A" comes a blank, which sorts below the "1" of "A1",
    // so even a 2020 row of A1 follows.
    EXPECT_LT(april, other);
    EXPECT_LT(MRPAnahtari("A", "", DateTime::of(2026, 12, 31)), MRPAnahtari("A", "X", DateTime::of(2020, 1, 1)));
}

TEST(PlanningKeys, ADetailRowIsKeyedByItsPathWithTheOrderLineAsTenDigits) {
    const auto day = DateTime::of(2026, 3, 7);
    const auto key = DetayAnahtari({.HamKod = "h1",
                                    .HamTar = day,
                                    .MamKod = "p",
                                    .MamTar = day + 1,
                                    .TepeMam = "p",
                                    .TepeTar = day + 2,
                                    .TepeSipNo = "",
                                    .TepeSipKont = 7,
                                    .HamYapKod = "a",
                                    .MamYapKod = "",
                                    .TepeYapKod = "b"});
    // The three variants stand at the end, after the whole path, and an empty order number still
    // takes its 15 blanks. The key is 199 characters long.
    EXPECT_EQ(key, "H1" + blanks(33) + "20260307" + "P" + blanks(34) + "20260308" + "P" + blanks(34) + "20260309" +
                       blanks(15) + "0000000007" + "A" + blanks(14) + blanks(15) + "B" + blanks(14));
}

// Unlike the row keys, codes that differ only beyond the width share one cache key here.
TEST(PlanningKeys, CacheKeysCutWhatIsBeyondTheirWidth) {
    const std::string long40(40, 'x');
    const std::string long16 = "abcdefghijklmnop";
    EXPECT_EQ(BelgeListesiAnahtari(long40, long16), std::string(35, 'X') + "ABCDEFGHIJKLMNO");
    EXPECT_EQ(BelgeListesiAnahtari("a", ""), "A" + blanks(34) + blanks(15));
    // Widths count characters: a two-byte letter is one, and is never cut in half.
    EXPECT_EQ(BelgeListesiAnahtari(std::string(34, 'x') + "çç", "ç"), std::string(34, 'X') + "ç" + "ç" + blanks(14));
    EXPECT_EQ(StokKaydiAnahtari("a", "red"), "A" + blanks(34) + "RED");
    // The variant ends this key and is not padded, so an empty one adds nothing.
    EXPECT_EQ(StokKaydiAnahtari("a", ""), "A" + blanks(34));
    EXPECT_EQ(AcikMiktarAnahtari("a", "b", DateTime::of(2026, 1, 1), DateTime::of(2026, 2, 3)),
              "A" + blanks(34) + "B" + blanks(14) + "20260101" + "20260203");
    EXPECT_EQ(SaticiDonemAnahtari("s1", "a", "", 2026, 12),
              "S1" + blanks(13) + "A" + blanks(34) + blanks(15) + "2026" + "0000000012");
}

} // namespace
} // namespace talvoren::test
