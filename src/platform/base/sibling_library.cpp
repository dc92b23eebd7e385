#include "platform/base/sibling_library.hpp"

#include <dlfcn.h>
#include <sys/auxv.h>

#include <filesystem>
#include <vector>

namespace talvoren {
namespace {

/// Whether the object that starts at `base` is the program, whose loader name is the one it was started by.
bool isProgram(const void* base) {
    Dl_info program{};
    // The auxiliary vector hands the address over as a number.
    const auto* headers = reinterpret_cast<const void*>(getauxval(AT_PHDR)); // NOLINT(performance-no-int-to-ptr)
    return headers != nullptr && dladdr(headers, &program) != 0 && program.dli_fbase == base;
}

/// The folder of the program or shared library that holds this code.
std::filesystem::path ownFolder() {
    std::error_code ignored;
    return std::filesystem::canonical(fileHolding(reinterpret_cast<const void*>(&openSibling)), ignored).parent_path();
}

std::vector<std::filesystem::path> candidates(const std::string& library) {
    const auto folder = ownFolder();
    if (folder.empty()) return {library};
    return {folder / library, folder / TALVOREN_LIBRARY_FROM_PROGRAM / library, folder / "../lib" / library};
}

} // namespace

std::filesystem::path fileHolding(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return {};
    std::error_code failed;
    auto path = isProgram(info.dli_fbase) ? std::filesystem::read_symlink("/proc/self/exe", failed)
                                          : std::filesystem::absolute(info.dli_fname, failed);
    return failed ? std::filesystem::path{} : path;
}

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
