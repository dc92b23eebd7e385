/*
 * Checks the arithmetic of DateTime, which counts days as a double, and the reading and writing of
 * dates as text. Tests that read two-digit years hold a FixedClock for their whole scope, so the
 * result does not depend on the day they run.
 */
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace talvoren {
namespace {

TEST(DateTime, CountsDaysFromTheEndOf1899) {
    EXPECT_EQ(DateTime::of(1900, 1, 1).days(), 2);
    EXPECT_EQ(DateTime::of(2000, 1, 1, {18}).days(), 36526.75);
    EXPECT_EQ(DateTime::of(1, 1, 1).days(), -693593);
    // The fraction counts forward from midnight even on negative days: -1.25 is 06:00 on 29
    // December 1899, not 18:00 on the 28th.
    EXPECT_EQ(DateTime::of(1899, 12, 29, {6}).days(), -1.25);
    EXPECT_EQ(DateTime::fromMilliseconds(DateTime{-1.25}.milliseconds()).days(), -1.25);
    EXPECT_EQ(DateTime::of(2026, 12, 26).dayOfWeek(), 7);
    // The fraction ends about 0.009 milliseconds before midnight, so it rounds up and carries into
    // the next day.
    EXPECT_EQ(DateTime{36526.9999999999}.civil(), (CivilDate{2000, 1, 2}));
    // Thirteen months back is February 2023, which has no 31st; the day falls to the 28th and the
    // time stays.
    EXPECT_EQ(DateTime::of(2024, 3, 31, {9}).plusMonths(-13), DateTime::of(2023, 2, 28, {9}));
}

TEST(DateTime, RefusesDaysThatDoNotExist) {
    EXPECT_TRUE(DateTime::tryOf(2000, 2, 29));
    EXPECT_FALSE(DateTime::tryOf(1900, 2, 29));
    EXPECT_FALSE(DateTime::tryOf(2026, 13, 1));
    EXPECT_THROW(DateTime::of(2026, 1, 1, {24}), EConvertError);
    EXPECT_THROW(DateTime{NAN}.civil(), ERangeError);
    EXPECT_THROW(DateTime{1e7}.civil(), ERangeError);
    EXPECT_THROW(DateTime{}.plusMonths(INT32_MAX), ERangeError);
}

TEST(DateText, FollowsTheMask) {
    const auto value = DateTime::of(2026, 3, 5, {7, 8, 9, 10});
    // mm means the month except after hh, where it means minutes: the third mask gives 03 and then
    // 08. Quoted text is copied as it stands, and a quote left open runs to the end of the mask,
    // so the m in the last case is not a token.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"YYYY-MM-DD HH:NN:SS.ZZZ", "2026-03-05 07:08:09.010"},
        {"d/m/yy", "5.3.26"},
        {"yyyymmddhhmmss", "20260305070809"},
        {"'day' d \"of m", "day 5 of m"},
    };
    for (const auto& [mask, text] : cases) EXPECT_EQ(formatDateTime(mask, value), text);
    EXPECT_EQ(dateTimeToText(value), "05.03.2026 07:08:09");
    EXPECT_EQ(dateTimeToText(value.dateOnly()), "05.03.2026");
}

TEST(DateText, IsReadInTheOrderOfTheShortFormat) {
    const FixedClock clock{DateTime::of(2026, 6, 1, {12})};
    const FormatSettings american{.dateSeparator = '/', .shortDateFormat = "mm/dd/yyyy"};

    EXPECT_EQ(parseDateTime("5.3.2026 7:08:09.5"), DateTime::of(2026, 3, 5, {7, 8, 9, 500}));
    EXPECT_EQ(parseDateTime("5/3/2026", american), DateTime::of(2026, 5, 3));
    EXPECT_EQ(parseDateTime("12:00").days(), 0.5);
    // With the clock in 2026, two-digit years fall between 1976 and 2075, so 75 and 76 land a
    // century apart.
    EXPECT_EQ(parseDateTime("1.1.75").year(), 2075);
    EXPECT_EQ(parseDateTime("1.1.76").year(), 1976);
    for (const auto* text : {"", "30.02.2026", "5/3/2026", "5.3", "5.3.2026 25:00", "5.3.-26", "5.3.2026 x"})
        EXPECT_FALSE(tryParseDateTime(text)) << text;
}

TEST(DateText, IsReadByTheTokensOfAFormat) {
    const FixedClock clock{DateTime::of(2026, 6, 15)};
    struct Case {
        std::string_view text;
        std::string_view format;
        DateTime expected;
    };
    constexpr auto sendDate = "yyyy-mm-ddThh:nn:ss";
    // Text that does not fit gives a default DateTime rather than a failure. A format without a
    // date lands on 30 December 1899, day zero of the count. The two-digit split differs from
    // parseDateTime: here 49 is 2049 and 50 is 1950 under the same year.
    for (const auto& [text, format, expected] : {
             Case{"2026-06-15T15:00:00", sendDate, DateTime::of(2026, 6, 15, {15})},
             Case{"2026-6-5T9:05:07", sendDate, DateTime::of(2026, 6, 5, {9, 5, 7})},
             Case{"15/06/49", "dd/mm/yy", DateTime::of(2049, 6, 15)},
             Case{"15/06/50", "DD/MM/YY", DateTime::of(1950, 6, 15)},
             Case{"03:30 PM 01.02.2026", "hh:nn AMPM dd.mm.yyyy", DateTime::of(2026, 2, 1, {15, 30})},
             Case{"11:15 p", "hh:nn ap", DateTime::of(1899, 12, 30, {23, 15})},
             Case{"12:00 PM", "hh:nn am", DateTime::of(1899, 12, 30, {12})},
             Case{"Mon 5 Jan 2026 08:00:00.250", "ddd dd mmm yyyy hh:nn:ss.zzz",
                  DateTime::of(2026, 1, 5, {8, 0, 0, 250})},
             Case{"Monday, 5 January 2026", "dddd, dd mmmm yyyy", DateTime::of(2026, 1, 5)},
             Case{"2026-02-30T00:00:00", sendDate, DateTime{}},
             Case{"2026-13-01T00:00:00", sendDate, DateTime{}},
             Case{"2026-06-15T24:00:00", sendDate, DateTime{}},
             Case{"abcd-06-15T10:00:00", sendDate, DateTime{}},
             Case{"", sendDate, DateTime{}},
             Case{"15 Foo 2026", "dd mmm yyyy", DateTime{}},
         })
        EXPECT_EQ(parseByFormat(text, format), expected) << text << " by " << format;
}

TEST(Clock, RunsAgainAfterItWasFixed) {
    {
        // The inner block ends the clock's life before now() is asked again; today() also drops
        // the four hours.
        const FixedClock clock{DateTime::of(2001, 2, 3, {4})};
        EXPECT_EQ(today(), DateTime::of(2001, 2, 3));
    }
    EXPECT_GT(now().year(), 2020);
}

} // namespace
} // namespace talvoren
