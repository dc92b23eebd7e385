#pragma once

#include "platform/odbc/connect.hpp"

namespace talvoren::odbc {

/// No value can add or change another attribute. It holds the password: never show it.
std::string connectionString(const Options& options);

/// With the password blotted out, also in the form it has in the connection string.
std::string withoutPassword(std::string_view text, const Options& options);

} // namespace talvoren::odbc
