/*
 * Reads and writes bytes through POSIX descriptors, for files that it opens and for the standard
 * streams. Both kinds share one class, which differs only in whether it closes its descriptor.
 * Failed calls go with their errno to `raiseFileError`, which picks the script's error.
 */
#include "platform/vbscript/files/channel.hpp"

#include "platform/vbscript/error.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace talvoren::vbscript {
namespace {

class DescriptorChannel : public Channel {
public:
    DescriptorChannel(int descriptor, std::filesystem::path file, bool owned)
        : descriptor_{descriptor}, file_{std::move(file)}, owned_{owned} {}
    ~DescriptorChannel() override {
        if (owned_) ::close(descriptor_);
    }

    std::size_t read(std::span<char> into) override {
        while (true) {
            // The buffer must not be empty, or the resulting 0 would look like the end of the
            // file.
            const auto count = ::read(descriptor_, into.data(), into.size());
            if (count >= 0) return static_cast<std::size_t>(count);
            // A signal may interrupt the call before any byte has come; it is then simply
            // repeated.
            if (errno != EINTR) fail();
        }
    }

    void write(std::string_view bytes) override {
        while (!bytes.empty()) {
            const auto count = ::write(descriptor_, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                fail();
        }
    }

private:
    [[noreturn]] void fail() const { raiseFileError({errno, std::generic_category()}, file_); }

    int descriptor_;
    // Serves only to name the file in errors.
    std::filesystem::path file_;
    bool owned_;
};

bool isFolder(int descriptor) {
    struct stat status{};
    return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

std::shared_ptr<Channel> openFile(const std::filesystem::path& file, int flags) {
    constexpr mode_t readableByAll = 0666;
    // The process's umask narrows the mode of a new file, and O_CLOEXEC keeps the descriptor out
    // of programs started later.
    const int descriptor = ::open(file.c_str(), flags | O_CLOEXEC, readableByAll);
    if (descriptor < 0) raiseFileError({errno, std::generic_category()}, file);
    // Made before the folder check, so that the channel closes the descriptor when that check
    // throws. The check is needed because a folder can be opened for reading.
    auto channel = std::make_shared<DescriptorChannel>(descriptor, file, true);
    if (isFolder(descriptor)) raiseFileError(std::make_error_code(std::errc::is_a_directory), file);
    return channel;
}

std::shared_ptr<Channel> standardStream(int descriptor) {
    return std::make_shared<DescriptorChannel>(descriptor, "", false);
}

void raiseFileError(const std::error_code& error, const std::filesystem::path& file) {
    const auto name = file.string();
    switch (static_cast<std::errc>(error.value())) {
    case std::errc::no_such_file_or_directory: {
        std::error_code unknown;
        const auto folder = file.parent_path();
        // For "/a/b.txt" the error is 53 if /a is a folder and 76 if not. A bare name lies in the
        // current folder, which counts as there.
        const bool folderExists = folder.empty() || std::filesystem::is_directory(folder, unknown);
        throw ScriptError{folderExists ? Fault::fileNotFound : Fault::pathNotFound, name};
    }
    case std::errc::not_a_directory: throw ScriptError{Fault::pathNotFound, name};
    case std::errc::file_exists: throw ScriptError{Fault::fileExists, name};
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
    case std::errc::is_a_directory:
    case std::errc::read_only_file_system:
    case std::errc::text_file_busy:
    case std::errc::device_or_resource_busy: throw ScriptError{Fault::permissionDenied, name};
    default: throw ScriptError{Fault::ioError, name};
    }
}

} // namespace talvoren::vbscript
