#pragma once

#include "platform/tsql/catalogue/objects.hpp"

namespace talvoren::tsql {

enum class SystemProcedure { setSessionContext, getApplicationLock, releaseApplicationLock, rename };

/// It has parameters and no catalogue, and its id is its SystemProcedure. Null for another name.
ObjectPtr findSystemProcedure(const ast::ObjectName& name);
/// Whether the name is that of sp_executesql, whose parameters are its caller's choice.
bool isExecuteSql(const ast::ObjectName& name);

} // namespace talvoren::tsql
