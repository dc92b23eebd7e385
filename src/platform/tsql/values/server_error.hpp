#pragma once

#include "platform/db/error.hpp"

namespace talvoren::tsql {

/// What tells one of SQL Server's errors from another.
struct ErrorCode {
    const char* state;
    int number;
};

db::Error serverError(ErrorCode code, std::string text);

} // namespace talvoren::tsql
