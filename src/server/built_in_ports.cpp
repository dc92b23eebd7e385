#include "server/built_in_ports.hpp"

#include "invoice/conditions/port.hpp"
#include "suite/built_in_libraries.hpp"

namespace talvoren {

std::shared_ptr<const Ports> builtInPorts() {
    auto ports = builtInLibraries();
    ports.plug<ConditionsPort>(std::make_shared<ConditionsLibrary>());
    return std::make_shared<const Ports>(std::move(ports));
}

} // namespace talvoren
