#pragma once

#include "platform/automation/library.hpp"

namespace talvoren {

/// The library's classes and enumerations, one to a line.
std::string describeLibrary(const Library& library);
/// The members of a class, by its own name or its interface's, the constants of an enumeration, or else each class's
/// member of that name. ClassNotAvailable when there is none.
std::string describeType(const Library& library, std::string_view name);

} // namespace talvoren
