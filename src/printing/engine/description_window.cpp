#include "printing/engine/description_window.hpp"

#include "core/services/window_host.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/preview/print_session_windows.hpp"

namespace talvoren {

bool DescriptionWindow::TKavBasimForm(std::span<TAciklama> entries) {
    auto* windows = printWindows();
    if (windows == nullptr || entries.empty()) return true;
    std::vector<DescriptionEntry> asked;
    asked.reserve(entries.size());
    for (const auto& entry : entries)
        asked.push_back({.caption = entry.caption, .value = entry.value, .maxLength = entry.maxLength});
    auto values = windows->askDescriptions(sessionWindowHost(), asked);
    if (!values) return false;
    for (std::size_t index = 0; index < entries.size() && index < values->size(); ++index)
        entries[index].value = std::move((*values)[index]);
    return true;
}

} // namespace talvoren
