#include "platform/base/files.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace talvoren {
namespace {

/// The result of a system call, unless it is a failure.
template <typename Result>
Result checked(Result result, std::string_view action, const std::filesystem::path& file) {
    if (result >= 0) return result;
    const auto reason = std::generic_category().message(errno);
    throw Exception{fmt::format("Cannot {} {}: {}", action, file.string(), reason)};
}

void syncFolderOf(const std::filesystem::path& file) {
    const auto folder = std::filesystem::absolute(file).parent_path();
    const int descriptor = checked(::open(folder.c_str(), O_RDONLY | O_CLOEXEC), "write", file);
    const ScopeExit close{[&] { ::close(descriptor); }};
    checked(::fsync(descriptor), "write", file);
}

} // namespace

std::string readFile(const std::filesystem::path& file) {
    const int descriptor = checked(::open(file.c_str(), O_RDONLY | O_CLOEXEC), "read", file);
    const ScopeExit close{[&] { ::close(descriptor); }};
    std::string content;
    std::array<char, 16384> buffer{};
    while (const auto count = checked(::read(descriptor, buffer.data(), buffer.size()), "read", file))
        content.append(buffer.data(), count);
    return content;
}

void replacePrivateFile(const std::filesystem::path& file, std::string_view content) {
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = checked(::mkostemp(draft.data(), O_CLOEXEC), "write", file);
    const ScopeExit close{[&] { ::close(descriptor); }};
    ScopeExit removeDraft{[&] { ::unlink(draft.c_str()); }};

    while (!content.empty())
        content.remove_prefix(checked(::write(descriptor, content.data(), content.size()), "write", file));
    checked(::fsync(descriptor), "write", file);
    checked(::rename(draft.c_str(), file.c_str()), "write", file);
    removeDraft.dismiss();
    syncFolderOf(file);
}

} // namespace talvoren
