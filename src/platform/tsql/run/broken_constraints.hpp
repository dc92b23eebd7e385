#pragma once

#include "platform/tsql/compile/plan.hpp"

namespace talvoren::tsql {

/// Throws the error that SQL Server has for the constraint that a write broke; returns if it broke none.
void explainBrokenConstraint(const SqliteError& error, const Write& write);

} // namespace talvoren::tsql
