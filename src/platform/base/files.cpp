/*
 * Reads, creates and replaces files through POSIX calls, turning each reported failure into an
 * Exception by way of checked. Paths below a root are first split by partsBelow, then walked by
 * walkBelow one folder descriptor at a time, so that a link on the way is noticed rather than
 * followed. Replacement writes a draft beside the target and renames it over the old entry; a
 * scope guard unlinks the draft unless the rename succeeded.
 */
#include "platform/base/files.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <utility>
#include <vector>

namespace talvoren {
namespace {

/// The result of a system call, unless it is a failure.
template <typename Result>
Result checked(Result result, std::string_view action, const std::filesystem::path& file) {
    if (result >= 0) return result;
    // errno is read before anything else can change it. Callers that have tested a result
    // themselves pass -1 to raise whatever errno then holds.
    const auto reason = std::generic_category().message(errno);
    throw Exception{fmt::format("Cannot {} {}: {}", action, file.string(), reason)};
}

constexpr mode_t privateFolder = 0700;
constexpr mode_t privateFile = 0600;

/// A descriptor closed with its scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : descriptor_{descriptor} {}
    ~Descriptor() {
        if (descriptor_ >= 0) ::close(descriptor_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor(Descriptor&& other) noexcept : descriptor_{std::exchange(other.descriptor_, -1)} {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        // Swapping hands the old descriptor to the other object, whose destructor closes it.
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    int get() const { return descriptor_; }

private:
    int descriptor_;
};

[[noreturn]] void refuseLink(const std::filesystem::path& link) {
    throw Exception{fmt::format("{} is a link: the library writes only into folders of its own, never where a link "
                                "points; remove the link or put a folder in its place",
                                link.string())};
}

bool isLinkAt(int folder, const std::string& name) {
    struct stat status{};
    // Without AT_SYMLINK_NOFOLLOW the status would be that of the link's target. An entry that
    // cannot be examined counts as no link.
    return ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// The parts of a path below a folder; one that climbs out is refused.
std::vector<std::string> partsBelow(const std::filesystem::path& root, const std::filesystem::path& path) {
    // The comparison is by text alone and does not touch the disk. Below /srv/data, the path
    // /srv/data/a/../b gives the single part b, while /srv/x gives ../x and is refused.
    const auto relative = path.is_absolute() || !root.empty()
                              ? path.lexically_normal().lexically_relative(root.lexically_normal())
                              : path.lexically_normal();
    std::vector<std::string> parts;
    for (const auto& part : relative) {
        if (part == "..") throw Exception{fmt::format("{} lies outside {}", path.string(), root.string())};
        if (!part.empty() && part != ".") parts.push_back(part.string());
    }
    return parts;
}

/// Walks from the root down the parts without following a link, making the missing ones when asked; the walk stops at
/// the first missing part otherwise.
void walkBelow(const std::filesystem::path& root, const std::vector<std::string>& parts, bool make) {
    // An empty path cannot be opened, so an empty root means the current folder.
    const auto start = root.empty() ? std::filesystem::path{"."} : root;
    Descriptor folder{checked(::open(start.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), "open", start)};
    auto reached = start;
    for (const auto& part : parts) {
        reached /= part;
        // An existing entry is no failure yet: the openat below finds out whether it is a folder,
        // a link or something else.
        if (make && ::mkdirat(folder.get(), part.c_str(), privateFolder) != 0 && errno != EEXIST)
            checked(-1, "make", reached);
        Descriptor next{::openat(folder.get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)};
        if (next.get() < 0) {
            // Kept because the status call in isLinkAt may overwrite errno.
            const int reason = errno;
            if (isLinkAt(folder.get(), part)) refuseLink(reached);
            if (!make && (reason == ENOENT || reason == ENOTDIR)) return; // the caller meets what is missing
            errno = reason;
            checked(-1, "open", reached);
        }
        // The next part is looked up relative to this descriptor, not by the whole path again. The
        // parent's descriptor moves into next and is closed at the end of the round.
        folder = std::move(next);
    }
}

void syncFolderOf(const std::filesystem::path& file) {
    // Made absolute first, since a bare file name has an empty parent path.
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
    // A read may return fewer bytes than asked for; only 0 means the end of the file.
    while (const auto count = checked(::read(descriptor, buffer.data(), buffer.size()), "read", file))
        content.append(buffer.data(), count);
    return content;
}

void replacePrivateFile(const std::filesystem::path& file, std::string_view content) {
    // The draft lies in the same folder because rename cannot cross file systems. mkostemp fills
    // in the six X's in place, so draft then holds the real name for the guard and the rename.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = checked(::mkostemp(draft.data(), O_CLOEXEC), "write", file);
    const ScopeExit close{[&] { ::close(descriptor); }};
    ScopeExit removeDraft{[&] { ::unlink(draft.c_str()); }};

    while (!content.empty())
        content.remove_prefix(checked(::write(descriptor, content.data(), content.size()), "write", file));
    // The content must reach the disk before the name points at it, or a crash after the rename
    // could leave an incomplete file.
    checked(::fsync(descriptor), "write", file);
    checked(::rename(draft.c_str(), file.c_str()), "write", file);
    removeDraft.dismiss();
    // Syncs the folder entry that the rename changed. If this fails, the exception comes although
    // the new content is already in place.
    syncFolderOf(file);
}

void makePrivateFolders(const std::filesystem::path& folder) {
    std::filesystem::path reached;
    for (const auto& part : folder.lexically_normal()) {
        reached /= part;
        // The root itself is not made, and a trailing slash yields an empty part: a/b/ gives a, b
        // and an empty one.
        if (part.empty() || part == reached.root_path()) continue;
        if (::mkdir(reached.c_str(), privateFolder) != 0 && errno != EEXIST) checked(-1, "make", reached);
    }
    // mkdir also reports EEXIST for a plain file, so the loop alone does not prove that a folder
    // stands there.
    if (!std::filesystem::is_directory(folder)) checked(-1, "make", folder);
}

std::filesystem::path privateFolderBelow(const std::filesystem::path& root, const std::filesystem::path& relative) {
    walkBelow(root, partsBelow({}, relative), true);
    return root / relative;
}

void refuseLinksBelow(const std::filesystem::path& root, const std::filesystem::path& path) {
    auto parts = partsBelow(root, path);
    // No parts means that the path is the root itself, which may be a link.
    if (parts.empty()) return;
    const auto last = parts.back();
    // The last part is taken off because walkBelow opens its parts as folders, and this one may be
    // a file or missing.
    parts.pop_back();
    walkBelow(root, parts, false);
    auto folder = root;
    for (const auto& part : parts) folder /= part;
    if (isLink(folder / last)) refuseLink(folder / last);
}

bool isLink(const std::filesystem::path& entry) {
    struct stat status{};
    return ::lstat(entry.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

void createPrivateFile(const std::filesystem::path& file) {
    const Descriptor created{::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, privateFile)};
    if (created.get() < 0 && errno == ELOOP) refuseLink(file);
    checked(created.get(), "write", file);
    // The mode given to open applies only to a file it makes, and the umask reduces it; this sets
    // the rights of an existing file too.
    checked(::fchmod(created.get(), privateFile), "write", file);
}

NewPrivateFile::NewPrivateFile(std::filesystem::path file)
    : file_{std::move(file)},
      descriptor_{::open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, privateFile)} {
    // O_EXCL fails on a link as on any existing entry; the check only chooses the clearer message.
    // A throw here skips the destructor, but there is no descriptor to close.
    if (descriptor_ < 0 && errno == EEXIST && isLink(file_)) refuseLink(file_);
    checked(descriptor_, "write", file_);
}

NewPrivateFile::~NewPrivateFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void NewPrivateFile::write(std::string_view bytes) {
    while (!bytes.empty())
        bytes.remove_prefix(checked(::write(descriptor_, bytes.data(), bytes.size()), "write", file_));
}

void NewPrivateFile::close() {
    // The member becomes -1 before the result is checked, so the destructor does not close the
    // number again even when this throws. A second call to close raises.
    checked(::close(std::exchange(descriptor_, -1)), "write", file_);
}

void writeInPlaceOf(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& write) {
    // Without its folder the file cannot be written at all, and the writer says so in its own words. A device or a
    // pipe is written as it stands: nothing can take its place.
    std::error_code unknown;
    // The status is that of the entry itself, so a link to a device counts as a link and is
    // replaced.
    const auto kind = std::filesystem::symlink_status(file, unknown).type();
    if (!std::filesystem::is_directory(std::filesystem::absolute(file, unknown).parent_path(), unknown) ||
        kind == std::filesystem::file_type::character || kind == std::filesystem::file_type::block ||
        kind == std::filesystem::file_type::fifo)
        return write(file);
    std::string draft = file.string() + ".XXXXXX";
    ::close(checked(::mkostemp(draft.data(), O_CLOEXEC), "write", file));
    // If the writer or the rename throws, the draft goes and the target keeps its content.
    ScopeExit removeDraft{[&] { ::unlink(draft.c_str()); }};
    write(draft);
    checked(::rename(draft.c_str(), file.c_str()), "write", file);
    removeDraft.dismiss();
}

} // namespace talvoren
