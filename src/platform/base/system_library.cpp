/*
 * Opens a system library when the object is constructed and looks up its functions by name,
 * turning a failure of either into an Exception. Nothing here closes the handle, so addresses
 * already handed out outlive the object.
 */
#include "platform/base/system_library.hpp"

#include "platform/base/errors.hpp"

#include <dlfcn.h>
#include <fmt/core.h>

namespace talvoren {

SystemLibrary::SystemLibrary(const std::string& file, const std::string& role)
    : handle_{dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)}, file_{file} {
    if (handle_ == nullptr) throw Exception{fmt::format("{} cannot be loaded: {}", role, dlerror())};
}

void* SystemLibrary::address(const char* name) const {
    void* found = dlsym(handle_, name);
    if (found == nullptr) throw Exception{fmt::format("{} has no function {}", file_, name)};
    return found;
}

} // namespace talvoren
