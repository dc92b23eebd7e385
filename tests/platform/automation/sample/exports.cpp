/*
 * Makes the sample library the one that exportedLibrary() hands out.
 */
#include "platform/automation/sample/basket.hpp"
#include "platform/capi/ports.hpp"

namespace talvoren {

const Library& exportedLibrary() {
    return sample::library();
}

} // namespace talvoren
