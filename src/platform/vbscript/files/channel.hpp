#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

namespace talvoren::vbscript {

/// Bytes to and from a file or a standard stream. Failures raise the ScriptError that scripts know for them.
class Channel {
public:
    Channel() = default;
    virtual ~Channel() = default;
    Channel(const Channel&) = delete;
    Channel& operator=(const Channel&) = delete;

    /// Some bytes, at most as many as fit, as soon as there are any; none at the end.
    virtual std::size_t read(std::span<char> into) = 0;
    virtual void write(std::string_view bytes) = 0;
};

/// A file, open until the channel ends. `flags` are those of open(2); a folder is refused.
std::shared_ptr<Channel> openFile(const std::filesystem::path& file, int flags);
/// One of the process's standard streams (0 to 2), which stays open.
std::shared_ptr<Channel> standardStream(int descriptor);
/// What a failed operation on the file means to scripts: 53, 58, 70 or 76 for the usual reasons.
[[noreturn]] void raiseFileError(const std::error_code& error, const std::filesystem::path& file);

} // namespace talvoren::vbscript
