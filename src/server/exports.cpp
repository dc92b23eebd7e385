#include "platform/capi/ports.hpp"
#include "server/library.hpp"

namespace talvoren {

const Library& exportedLibrary() {
    return serverLibrary();
}

} // namespace talvoren
