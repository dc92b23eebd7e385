#include "core/services/speech.hpp"

#include "core/port_bundle.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "platform/base/errors.hpp"

#include <exception>

namespace talvoren {

void Seslendir(const std::string& text) {
    const auto* current = sessionOrNull();
    if (current == nullptr || !current->Seslendirme) return;
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (windows == nullptr) RaiseWarning("Metin seslendirilemiyor: " + whyNot);
    try {
        windows->speak(text);
    } catch (const std::exception& failure) {
        // The window library's failures are not of this library's kind: they come back as its warnings, named.
        RaiseDLLError(EKavrinWarning{failure.what()}, windowLibraryFile);
    }
}

} // namespace talvoren
