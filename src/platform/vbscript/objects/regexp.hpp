#pragma once

#include "platform/automation/object.hpp"

namespace talvoren::vbscript {

/// What `New RegExp` gives.
Ref<Object> makeRegExp();

} // namespace talvoren::vbscript
