#pragma once

#include "platform/tsql/functions/cultures.hpp"
#include "platform/tsql/values/sql_type.hpp"

namespace talvoren::tsql {

/// PARSE: a text as a number or date of the type, read by the culture's rules; nothing if it is none.
std::optional<db::Value> parseByCulture(std::string_view text, const Culture& culture, SqlType type);

} // namespace talvoren::tsql
