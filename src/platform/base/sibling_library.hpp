#pragma once

#include <filesystem>
#include <string>

// The shared libraries of our own that the server opens only when a call needs them (the windows, the page painter),
// so that it links no toolkit itself.

namespace talvoren {

/// The address of a library's entry, or why there is none.
struct SiblingEntry {
    void* entry = nullptr;
    std::string whyNot;
    /// The routine, when the library was found but lacks it; empty when the library itself could not be opened.
    std::string missingEntry;
};

/// The absolute path of the program or shared library that holds `address`, as it was loaded, or empty. In the program
/// itself that is its own file, not the name it was started by: a name found on PATH has no folder.
std::filesystem::path fileHolding(const void* address);

/// Opens `library` beside the program or shared library that holds this code, or in its installation's library folder,
/// and finds `entry` in it. `role` names the library in a failure ("the window library").
SiblingEntry openSibling(const std::string& library, const char* entry, const std::string& role);

} // namespace talvoren
