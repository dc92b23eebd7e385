#pragma once

#include "platform/base/date_time.hpp"

namespace talvoren {

/// The local time, to the millisecond.
DateTime now();
/// The local time at a moment counted in milliseconds from 1970 in UTC.
DateTime localTimeAt(std::int64_t unixMilliseconds);
DateTime today();
/// Milliseconds of a clock that never goes back.
std::int64_t tickCount();

/// Stops now() and today() of the calling thread at a given time for as long as it lives.
class [[nodiscard]] FixedClock {
public:
    explicit FixedClock(DateTime time);
    ~FixedClock();
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    DateTime time() const { return time_; }
    void set(DateTime time) { time_ = time; }

private:
    DateTime time_;
    const FixedClock* outer_;
};

} // namespace talvoren
