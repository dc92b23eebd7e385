/*
 * Opens the shared window library on first demand and keeps the outcome, an interface or a reason,
 * for the rest of the process.
 */
#include "platform/windows/window_library.hpp"

#include "platform/base/locale.hpp"
#include "platform/base/sibling_library.hpp"

#include <cstdlib>

namespace talvoren {
namespace {

// The view is made from a literal, so data() ends in the terminator a C string needs.
constexpr const char* libraryName = windowLibraryFile.data();
constexpr const char* entryName = "talvorenWindowLibrary";

bool hasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return true;
    return false;
}

WindowLibraryLoad load() {
    if (!hasDisplay()) return {.whyNot = "no display is set (DISPLAY or QT_QPA_PLATFORM)"};
    auto opened = openSibling(libraryName, entryName, "the window library");
    if (opened.entry == nullptr) return {.whyNot = std::move(opened.whyNot)};
    WindowLibraryLoad loaded;
    loaded.library = reinterpret_cast<decltype(&talvorenWindowLibrary)>(opened.entry)(loaded.whyNot,
                                                                                      std::string{Locale::home().name});
    return loaded;
}

} // namespace

const WindowLibraryLoad& windowLibrary() {
    // A failed load is kept too: setting a display later has no effect in this process.
    static const WindowLibraryLoad loaded = load();
    return loaded;
}

} // namespace talvoren
