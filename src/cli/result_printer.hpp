#pragma once

#include "platform/db/result_set.hpp"

namespace talvoren {

/// A heading, a rule and the rows, with numbers aligned to the right.
std::string alignedTable(const db::ResultSet& set);
/// A heading and the rows, quoted as in RFC 4180. NULL is an empty field, and an empty text is "".
std::string commaSeparated(const db::ResultSet& set);

} // namespace talvoren
