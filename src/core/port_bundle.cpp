#include "core/port_bundle.hpp"

#include "core/session/environment.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <exception>

namespace talvoren {

EMissingLibrary::EMissingLibrary(std::string_view library)
    : EKavrinWarning{fmt::format("{} dosyası okunamadı (bu kurulumda böyle bir bileşen yok).", library)} {}

void Ports::fill(std::type_index interface, std::shared_ptr<Port> implementation) {
    std::erase_if(slots_, [&](const Slot& slot) { return slot.interface == interface; });
    slots_.push_back({interface, std::move(implementation)});
}

Port* Ports::slot(std::type_index interface) const {
    const auto found = std::ranges::find(slots_, interface, &Slot::interface);
    return found == slots_.end() ? nullptr : found->implementation.get();
}

const Ports& currentPorts() {
    static const Ports empty;
    return sessionOrNull() ? session().ports() : empty;
}

void RaiseDLLError(const Exception& error, std::string_view library) {
    if (dynamic_cast<const EAbort*>(&error)) throw EAbort{error.what()};
    const auto text = fmt::format("{}\r\nDLLName={}", error.what(), library);
    // The library's own failure stays inside, for a caller that must name its cause alone.
    if (dynamic_cast<const EKavrinWarning*>(&error)) std::throw_with_nested(EKavrinWarning{text});
    std::throw_with_nested(Exception{text});
}

} // namespace talvoren
