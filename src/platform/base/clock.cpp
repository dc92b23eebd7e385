/*
 * Gives the local time as a DateTime or in ticks of 100 nanoseconds, and a steady count of
 * milliseconds. While a FixedClock lives, now(), today() and preciseNow() take their time from it
 * on its thread; tickCount() and localTimeAt() ignore it.
 */
#include "platform/base/clock.hpp"

#include "platform/base/precise_clock.hpp"

#include <chrono>
#include <ctime>
#include <utility>

namespace talvoren {
namespace {

// The innermost FixedClock of this thread, or null while the system's time counts.
thread_local const FixedClock* fixedClock = nullptr;

template <typename Clock>
std::int64_t millisecondsOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count();
}

} // namespace

DateTime now() {
    if (fixedClock) return fixedClock->time();
    return localTimeAt(millisecondsOf<std::chrono::system_clock>());
}

DateTime localTimeAt(std::int64_t unixMilliseconds) {
    constexpr std::int64_t unixEpoch = 25'569 * DateTime::millisecondsPerDay;
    const std::time_t seconds = unixMilliseconds / 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is the offset in seconds at the given moment, so a time in summer gets the summer
    // offset even when asked for in winter.
    return DateTime::fromMilliseconds(unixEpoch + unixMilliseconds + local.tm_gmtoff * 1000);
}

DateTime today() {
    return now().dateOnly();
}

PreciseTime preciseNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::int64_t ticksPerSecond = 10'000'000;
    constexpr std::int64_t unixEpoch = 25'569 * DateTime::millisecondsPerDay * (ticksPerSecond / 1000);
    const auto ticks = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::time_t seconds = ticks / ticksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    const int offset = static_cast<int>(local.tm_gmtoff / 60);
    if (fixedClock) return {fixedClock->time().milliseconds() * (ticksPerSecond / 1000), offset};
    return {unixEpoch + ticks + local.tm_gmtoff * ticksPerSecond, offset};
}

// Changes to the system time do not move this count, and only differences between two calls have a
// meaning.
std::int64_t tickCount() {
    return millisecondsOf<std::chrono::steady_clock>();
}

// Clocks nest: each remembers the one it replaces, so they must end in reverse order and on the
// thread that made them.
FixedClock::FixedClock(DateTime time) : time_{time}, outer_{std::exchange(fixedClock, this)} {}

FixedClock::~FixedClock() {
    fixedClock = outer_;
}

} // namespace talvoren
