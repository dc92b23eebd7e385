#pragma once

#include "platform/db/connection.hpp"
#include "platform/odbc/handle.hpp"

namespace talvoren::odbc {

/// All the rows and counts of an executed statement, and the errors that the server sends between them.
db::Result fetchResults(const Handle& statement);

} // namespace talvoren::odbc
