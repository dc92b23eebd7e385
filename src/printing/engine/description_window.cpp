/*
 * Shows a layout's descriptions to the user and writes the typed values back into the caller's
 * entries. It returns false when the window gives no answer, and true with the entries untouched
 * when there are no print windows.
 */
#include "printing/engine/description_window.hpp"

#include "core/services/window_host.hpp"
#include "printing/preview/print_session_windows.hpp"

#include <algorithm>

namespace talvoren {

bool DescriptionWindow::TKavBasimForm(std::span<TAciklama> entries) {
    auto* windows = printWindows();
    if (windows == nullptr) return true;
    std::vector<DescriptionEntry> asked;
    for (const auto& entry : entries)
        asked.push_back({.caption = entry.caption, .value = entry.value, .maxLength = entry.maxLength});
    auto typed = windows->askDescriptions(sessionWindowHost(), asked);
    if (!typed) return false;
    // The shorter list sets the limit, so entries without an answer keep their value.
    const auto count = std::min(typed->size(), entries.size());
    for (std::size_t index = 0; index < count; ++index) entries[index].value = std::move((*typed)[index]);
    return true;
}

} // namespace talvoren
