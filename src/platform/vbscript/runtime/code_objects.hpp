#pragma once

#include "platform/vbscript/runtime/runtime.hpp"

namespace talvoren::vbscript {

/// An object whose default member is the global procedure of that name.
Ref<Object> makeProcedureReference(Runtime& runtime, std::string_view name);
/// An object whose members are the global procedures and variables.
Ref<Object> makeCodeObject(Runtime& runtime);

} // namespace talvoren::vbscript
