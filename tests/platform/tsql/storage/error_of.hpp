#pragma once

#include "platform/db/error.hpp"

namespace talvoren::tsql {

/// The number of the db::Error that the action raises; 0 for none.
int errorOf(const auto& action) {
    try {
        action();
    } catch (const db::Error& error) {
        return error.first().number;
    }
    return 0;
}

} // namespace talvoren::tsql
