/*
 * Keeps a sum that can be added to and taken from, and gives the total or the average on demand. A
 * sign of 1 or -1 sends both directions through the same code. Integers and decimals share one
 * 128-bit sum, floats have their own with a correction. The type is that of the latest value, so
 * one total must be fed one type.
 */
#include "platform/tsql/functions/total.hpp"

#include "platform/tsql/values/numbers.hpp"

#include <cmath>

namespace talvoren::tsql {

void Total::add(const db::Value& number, SqlType type) {
    count(number, type, 1);
}

void Total::remove(const db::Value& number, SqlType type) {
    count(number, type, -1);
}

void Total::countInteger(std::int64_t number, SqlType type, int sign) {
    type_ = type;
    count_ += sign;
    units_ += sign * static_cast<Units>(number);
}

void Total::countFloat(double number, SqlType type, int sign) {
    type_ = type;
    count_ += sign;
    const double value = sign * number;
    const double next = float_ + value;
    // The larger operand decides how the lost part is found: 1e16 plus 1 rounds to 1e16, and the 1
    // goes to `lost_`.
    lost_ += std::abs(float_) >= std::abs(value) ? (float_ - next) + value : (value - next) + float_;
    float_ = next;
}

Decimal Total::rescaledOrFail(Decimal number, SqlType type) {
    const auto units = rescaled(number, type.scale);
    if (!units) fail(type);
    return *units;
}

void Total::fail(SqlType type) {
    throw overflowError(type);
}

void Total::count(const db::Value& number, SqlType type, int sign) {
    if (type.isInteger()) return countInteger(std::get<std::int64_t>(number), type, sign);
    if (type.family() == Family::floating) return countFloat(numberOf(number), type, sign);
    countDecimal(decimalOf(number, type.scale), type, sign);
}

db::Value Total::sum() const {
    // Also true once a window has removed all it added, whatever rounding left in the float.
    if (count_ == 0) return {};
    if (type_.family() == Family::floating) return fitNumber(float_ + lost_, type_);
    if (!type_.isInteger()) return fitDecimal({units_, type_.scale}, type_);
    // The 128-bit sum may leave the 64-bit range and come back; only the final one must fit.
    if (units_ != static_cast<std::int64_t>(units_)) throw overflowError(type_);
    return fitInteger(static_cast<std::int64_t>(units_), type_);
}

db::Value Total::average() const {
    if (count_ == 0) return {};
    // The sum of integers is of their own type, and overflows as it does.
    if (type_.isInteger()) return std::get<std::int64_t>(sum()) / count_;
    if (type_.family() == Family::floating) return fitNumber((float_ + lost_) / static_cast<double>(count_), type_);
    // Cut, as a quotient of decimals is.
    return fitDecimal({units_ / count_, type_.scale}, type_);
}

} // namespace talvoren::tsql
