#include "logistics/visits/visit_plan.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

struct Week {
    int year, month, day;
    int expected;
};

// 2026 follows a Wednesday, so its 1 January is in week 1; 2027 follows a Thursday, so its first days are in week 52.
TEST(YilinHaftasi, CountsMondayWeeksFromTheWeekOfTheFirstThursday) {
    for (const auto& [year, month, day, expected] :
         {Week{2026, 1, 1, 1}, Week{2026, 1, 4, 1}, Week{2026, 1, 5, 2}, Week{2026, 3, 1, 9}, Week{2026, 3, 2, 10},
          Week{2026, 12, 31, 53}, Week{2027, 1, 1, 52}, Week{2027, 1, 3, 52}, Week{2027, 1, 4, 1}})
        EXPECT_EQ(YilinHaftasi(DateTime::of(year, month, day)), expected) << year << '-' << month << '-' << day;
}

// A fifth and a sixth week count as the first and the second again, also where the year's weeks restart in the month.
TEST(AyinHaftasi, CountsFromTheWeekOfTheFirstInFours) {
    for (const auto& [year, month, day, expected] :
         {Week{2026, 3, 1, 1}, Week{2026, 3, 2, 2}, Week{2026, 3, 15, 3}, Week{2026, 3, 16, 4}, Week{2026, 3, 23, 1},
          Week{2026, 3, 31, 2}, Week{2027, 1, 3, 1}, Week{2027, 1, 4, 2}, Week{2027, 1, 18, 4}, Week{2027, 1, 25, 1}})
        EXPECT_EQ(AyinHaftasi(DateTime::of(year, month, day)), expected) << year << '-' << month << '-' << day;
}

} // namespace
} // namespace talvoren::test
