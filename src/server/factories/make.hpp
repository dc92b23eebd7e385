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

/// The same, with a failure reported as error 102; its text follows `Detay`.
template <typename T>
Ref<T> makeOrReport(Kernel& kernel, TSirket& sirket, std::string_view Hata, const std::string& Detay) {
    try {
        return make<T>(kernel, sirket);
    } catch (const Exception& failure) {
        kernel.HataVer(ErrorCode::creationFailed, Hata, Detay + failure.what());
    }
}

} // namespace talvoren
