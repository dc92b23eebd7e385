#include "platform/base/sibling_library.hpp"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace talvoren {
namespace {

/// The folder of the program or shared library that holds this code.
std::filesystem::path ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&openSibling), &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code ignored;
    return std::filesystem::canonical(info.dli_fname, ignored).parent_path();
}

std::vector<std::filesystem::path> candidates(const std::string& library) {
    const auto folder = ownFolder();
    if (folder.empty()) return {library};
    return {folder / library, folder / TALVOREN_LIBRARY_FROM_PROGRAM / library, folder / "../lib" / library};
}

} // namespace

SiblingEntry openSibling(const std::string& library, const char* entry, const std::string& role) {
    std::string failures;
    for (const auto& candidate : candidates(library)) {
        if (candidate.is_absolute() && !std::filesystem::exists(candidate)) continue;
        void* handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            failures = dlerror();
            continue;
        }
        if (void* found = dlsym(handle, entry)) return {.entry = found};
        return {.whyNot = candidate.string() + " is not " + role, .missingEntry = entry};
    }
    return {.whyNot = failures.empty() ? library + " is not installed beside the program" : failures};
}

} // namespace talvoren
