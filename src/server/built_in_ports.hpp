#pragma once

#include "core/port_bundle.hpp"

namespace talvoren {

/// Every port of every floor, plugged in: what a new kernel starts with.
std::shared_ptr<const Ports> builtInPorts();

} // namespace talvoren
