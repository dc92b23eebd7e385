#pragma once

#include <span>
#include <string_view>

namespace talvoren {

/// A file of the source tree that the build has compiled into the library.
struct EmbeddedFile {
    std::string_view path;
    /// Of the text without its layout and without the lines that begin with "--".
    std::string_view digest;
    std::string_view text;
};

/// database/
std::span<const EmbeddedFile> databaseFiles();
/// src/suite/messages/
std::span<const EmbeddedFile> messageFiles();

} // namespace talvoren
