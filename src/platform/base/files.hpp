#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace talvoren {

// Failures raise an Exception that names the file and the reason. What the library makes on disk is its owner's
// alone, whatever the umask: folders rwx------, files rw-------.

std::string readFile(const std::filesystem::path& file);
/// Durably and in one step: a reader, or a crash, finds the old content or the new. Only its owner can read the file.
void replacePrivateFile(const std::filesystem::path& file, std::string_view content);

/// Makes the folder and each missing one above it; folders that exist keep their rights.
void makePrivateFolders(const std::filesystem::path& folder);
/// The folder `relative` below `root`, its missing parts made. The root may be a link, as whoever set it chose; below
/// it no part may be one, so that nothing written there lands elsewhere.
std::filesystem::path privateFolderBelow(const std::filesystem::path& root, const std::filesystem::path& relative);
/// Refuses a link at any part of `path` below `root`, the last one too; parts that do not exist pass.
void refuseLinksBelow(const std::filesystem::path& root, const std::filesystem::path& path);
/// Whether the entry itself is a link, not what it points at.
bool isLink(const std::filesystem::path& entry);

/// A file made, or emptied, for its owner alone, never through a link; a stream opened on it then keeps its rights.
void createPrivateFile(const std::filesystem::path& file);
/// A new file for its owner alone, written piece by piece and closed with its scope. An existing file, or a link, of
/// the name is refused.
class NewPrivateFile {
public:
    explicit NewPrivateFile(std::filesystem::path file);
    ~NewPrivateFile();
    NewPrivateFile(const NewPrivateFile&) = delete;
    NewPrivateFile& operator=(const NewPrivateFile&) = delete;

    void write(std::string_view bytes);
    /// Reports what the last writes met, which the destructor cannot.
    void close();

private:
    std::filesystem::path file_;
    int descriptor_;
};

/// The file written by `write` into a new private file beside it, then put in its place in one step: a link that stood
/// there is replaced, never followed, and a failure leaves what was there. Without the folder, `write` is given the
/// file itself, to fail in its own words; so is a device or a pipe.
void writeInPlaceOf(const std::filesystem::path& file, const std::function<void(const std::filesystem::path&)>& write);

} // namespace talvoren
