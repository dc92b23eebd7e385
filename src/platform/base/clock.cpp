#include "platform/base/clock.hpp"

#include <chrono>
#include <ctime>
#include <utility>

namespace talvoren {
namespace {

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
    return DateTime::fromMilliseconds(unixEpoch + unixMilliseconds + local.tm_gmtoff * 1000);
}

DateTime today() {
    return now().dateOnly();
}

std::int64_t tickCount() {
    return millisecondsOf<std::chrono::steady_clock>();
}

FixedClock::FixedClock(DateTime time) : time_{time}, outer_{std::exchange(fixedClock, this)} {}

FixedClock::~FixedClock() {
    fixedClock = outer_;
}

} // namespace talvoren
