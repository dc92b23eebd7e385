#pragma once

#include "platform/vbscript/engine.hpp"

namespace talvoren {

/// The `Assert` of the scripts that an engine runs.
Ref<Object> makeAssertions(vbscript::Engine& engine);

} // namespace talvoren
