/*
 * Does arithmetic that throws where plain C++ would have no defined result or give infinity or
 * NaN.
 */
#include "platform/base/checked.hpp"

#include <cmath>
#include <limits>

namespace talvoren {

std::int64_t truncated(double value) {
    constexpr double limit = 0x1p63;
    // NaN fails the comparisons too. 2^63 itself is excluded because the largest result is 2^63 -
    // 1.
    if (!(value >= -limit && value < limit)) throw ERangeError{};
    return static_cast<std::int64_t>(value);
}

std::int64_t roundedToEven(double value) {
    // std::remainder is exact and ignores the rounding mode, which belongs to the host process.
    return truncated(value - std::remainder(value, 1.0));
}

double requireFinite(double value) {
    if (!std::isfinite(value)) throw ERangeError{};
    return value;
}

double divide(double dividend, double divisor) {
    if (divisor == 0) throw EZeroDivide{};
    return requireFinite(dividend / divisor);
}

std::int64_t divideWhole(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0) throw EZeroDivide{};
    // The quotient would be 2^63, one more than fits.
    if (divisor == -1 && dividend == std::numeric_limits<std::int64_t>::min()) throw ERangeError{};
    return dividend / divisor;
}

std::int64_t remainderOf(std::int64_t dividend, std::int64_t divisor) {
    if (divisor == 0) throw EZeroDivide{};
    // The remainder by -1 is 0 for every number, but computing it for the smallest one would
    // overflow.
    return divisor == -1 ? 0 : dividend % divisor;
}

} // namespace talvoren
