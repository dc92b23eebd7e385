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

void Total::count(const db::Value& number, SqlType type, int sign) {
    type_ = type;
    count_ += sign;
    if (type.isInteger()) {
        units_ += Units{sign} * std::get<std::int64_t>(number);
        return;
    }
    const double value = sign * numberOf(number);
    if (type.family() == Family::floating) {
        const double next = float_ + value;
        lost_ += std::abs(float_) >= std::abs(value) ? (float_ - next) + value : (value - next) + float_;
        float_ = next;
        return;
    }
    if (!(std::abs(value) < powerOfTen(SqlType::maxPrecision - type.scale))) throw overflowError(type);
    int scale = trustedScale(value, type.scale);
    auto units = static_cast<Units>(std::rint(value * powerOfTen(scale)));
    for (; scale < type.scale; ++scale) units *= 10;
    if (__builtin_add_overflow(units_, units, &units)) throw overflowError(type);
    units_ = units;
}

db::Value Total::sum() const {
    if (count_ == 0) return {};
    if (!type_.isInteger()) return fitNumber(asDouble(), type_);
    if (units_ != static_cast<std::int64_t>(units_)) throw overflowError(type_);
    return fitInteger(static_cast<std::int64_t>(units_), type_);
}

db::Value Total::average() const {
    if (count_ == 0) return {};
    // The sum of integers is of their own type, and overflows as it does.
    if (type_.isInteger()) return std::get<std::int64_t>(sum()) / count_;
    const double mean = asDouble() / static_cast<double>(count_);
    return fitNumber(type_.family() == Family::decimal ? truncateToScale(mean, type_.scale) : mean, type_);
}

double Total::asDouble() const {
    return type_.family() == Family::floating ? float_ + lost_ : static_cast<double>(units_) / powerOfTen(type_.scale);
}

} // namespace talvoren::tsql
