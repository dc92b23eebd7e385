#include "platform/windows/window_library.hpp"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace talvoren {
namespace {

constexpr const char* libraryName = windowLibraryFile.data();
constexpr const char* entryName = "talvorenWindowLibrary";

bool hasDisplay() {
    for (const char* variable : {"QT_QPA_PLATFORM", "DISPLAY"})
        if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') return true;
    return false;
}

/// The folder of the program or shared library that holds this code.
std::filesystem::path ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&windowLibrary), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ignored;
    return std::filesystem::canonical(info.dli_fname, ignored).parent_path();
}

/// Beside a shared library, or in the library folder of a program's installation.
std::vector<std::filesystem::path> candidates() {
    const auto folder = ownFolder();
    if (folder.empty()) return {libraryName};
    return {folder / libraryName, folder / TALVOREN_LIBRARY_FROM_PROGRAM / libraryName,
            folder / "../lib" / libraryName};
}

WindowLibraryLoad load() {
    if (!hasDisplay()) return {.whyNot = "no display is set (DISPLAY or QT_QPA_PLATFORM)"};
    std::string failures;
    for (const auto& candidate : candidates()) {
        if (!candidate.is_absolute() || std::filesystem::exists(candidate)) {
            void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr) {
                failures = dlerror();
                continue;
            }
            const auto entry = reinterpret_cast<decltype(&talvorenWindowLibrary)>(dlsym(handle, entryName));
            if (entry == nullptr) return {.whyNot = candidate.string() + " is not the window library"};
            WindowLibraryLoad loaded;
            loaded.library = entry(loaded.whyNot);
            return loaded;
        }
    }
    return {.whyNot = failures.empty() ? std::string{libraryName} + " is not installed beside the program" : failures};
}

} // namespace

const WindowLibraryLoad& windowLibrary() {
    static const WindowLibraryLoad loaded = load();
    return loaded;
}

} // namespace talvoren
