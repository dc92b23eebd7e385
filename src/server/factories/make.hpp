#pragma once

#include "platform/automation/binding.hpp"
#include "root/session/sirket.hpp"
#include "server/kernel.hpp"

namespace talvoren {

/// The factory of a business object that needs nothing but its session.
template <typename T>
Ref<T> make(Kernel& kernel, TSirket& sirket) {
    return makeObject<T>(kernel, sirket);
}

} // namespace talvoren
