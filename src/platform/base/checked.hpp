#pragma once

#include "platform/base/errors.hpp"

#include <concepts>
#include <cstdint>
#include <utility>

namespace talvoren {

/// The same number in a smaller type, or ERangeError.
template <std::integral To, std::integral From>
constexpr To narrow(From value) {
    if (!std::in_range<To>(value)) throw ERangeError{};
    return static_cast<To>(value);
}

/// Towards zero. ERangeError for NaN and beyond 64 bits.
std::int64_t truncated(double value);
/// To the nearest, halves to the even neighbour. ERangeError for NaN and beyond 64 bits.
std::int64_t roundedToEven(double value);
/// The value itself; ERangeError for infinity and NaN.
double requireFinite(double value);

/// EZeroDivide for a divisor of 0, ERangeError for a quotient that is not finite.
double divide(double dividend, double divisor);
std::int64_t divideWhole(std::int64_t dividend, std::int64_t divisor);
std::int64_t remainderOf(std::int64_t dividend, std::int64_t divisor);

/// list[index], or EListError.
template <typename List>
decltype(auto) itemAt(List& list, std::integral auto index) {
    if (std::cmp_less(index, 0) || std::cmp_greater_equal(index, list.size()))
        throw EListError{static_cast<std::int64_t>(index)};
    return list[static_cast<std::size_t>(index)];
}

} // namespace talvoren
