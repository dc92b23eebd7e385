/*
 * Checks that a running total can take back the least 64-bit integer, whose negation does not fit
 * in 64 bits, and keep the rest exact.
 */
#include "platform/tsql/functions/total.hpp"
#include "platform/tsql/values/sql_type.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace talvoren::tsql {
namespace {

TEST(Total, TakesBackTheLeastBigintAsAWindowMovesOn) {
    Total total;
    const db::Value least = std::numeric_limits<std::int64_t>::min();
    total.add(least, bigIntType);
    total.add(std::int64_t{5}, bigIntType);
    total.remove(least, bigIntType);
    EXPECT_EQ(total.sum(), db::Value{std::int64_t{5}});
}

} // namespace
} // namespace talvoren::tsql
