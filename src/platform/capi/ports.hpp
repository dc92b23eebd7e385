#pragma once

#include "platform/automation/library.hpp"

namespace talvoren {

/// The classes that the C interface serves. Each shared library that is built round it defines this.
const Library& exportedLibrary();

} // namespace talvoren
