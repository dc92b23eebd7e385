#pragma once

#include <cstdint>

namespace talvoren {

struct PreciseTime {
    /// 100 ns since DateTime's day 0.
    std::int64_t localTicks = 0;
    /// Of the local time from UTC.
    int offsetMinutes = 0;
};

/// The local time to the clock's tick, which a FixedClock gives to its millisecond.
PreciseTime preciseNow();

} // namespace talvoren
