/*
 * Returns the version text that the build supplies as the macro TALVOREN_VERSION.
 */
#include "platform/base/version.hpp"

namespace talvoren {

std::string_view libraryVersion() {
    return TALVOREN_VERSION;
}

} // namespace talvoren
