#pragma once

#include "platform/tsql/catalogue/catalogue.hpp"

namespace talvoren::tsql {

/// OBJECTPROPERTY: 1 or 0, or NULL for an object that is not there or a property that it cannot have.
db::Value objectProperty(Catalogue& catalogue, std::int64_t id, std::string_view property);

} // namespace talvoren::tsql
