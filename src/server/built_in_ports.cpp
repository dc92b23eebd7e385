#include "server/built_in_ports.hpp"

#include "suite/built_in_libraries.hpp"

namespace talvoren {

std::shared_ptr<const Ports> builtInPorts() {
    return std::make_shared<const Ports>(builtInLibraries());
}

} // namespace talvoren
