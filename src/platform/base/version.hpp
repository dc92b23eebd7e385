/*
 * Declares the function that gives the library's version as text.
 */
#pragma once

#include <string_view>

namespace talvoren {

std::string_view libraryVersion();

} // namespace talvoren
