#pragma once

#include "platform/base/date_time.hpp"
#include "platform/base/text.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace talvoren::db {

using Null = std::monostate;

/// One cell or parameter. Bits and integers of every width are int64; decimal and money are double.
using Value = std::variant<Null, std::int64_t, double, DateTime, std::string, Bytes>;

inline bool isNull(const Value& value) {
    return std::holds_alternative<Null>(value);
}

} // namespace talvoren::db
