/*
 * Brings the sales files of a register folder within reach: it finds names without regard to case,
 * reads text files as bounded lines, and unpacks ZIP archives into place. A package passes through
 * a hidden folder of the backup folder, where its files are unpacked under "files" and checked;
 * then the package itself is moved in beside them. That move decides what happens after an
 * interruption: with the package inside, the next call finishes the placing, without it the hidden
 * folder is thrown away. Each archive has one budget of unpacked bytes, shared by its entries.
 */
#include "logistics/pos/packages.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/base/zip_library.hpp"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace talvoren {
namespace fs = std::filesystem;
namespace {

// The rest of the hidden folder's name is the package's own, which finishInterrupted reads back:
// ".unpacking-a.zip" belongs to "a.zip".
constexpr std::string_view unpackingPrefix = ".unpacking-";

[[noreturn]] void refuse(const std::string& reason) {
    throw Exception{reason};
}

// Discards rather than closes: the archives are opened only for reading, so there is nothing to
// write back.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { libzip().zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { libzip().zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

// The text belongs to the error, so it is copied before the error is finished. The caller must not
// use or finish the error afterwards.
std::string errorText(zip_error_t& error) {
    std::string text = libzip().zip_error_strerror(&error);
    libzip().zip_error_fini(&error);
    return text;
}

/// The entry's path below the target, or a refusal: it may not climb out of the folder, nor start at a root or a drive.
fs::path safeRelative(std::string_view name) {
    // Backslashes are turned first, so that "..\x" is parted and refused just as "../x" is.
    const auto text = replaceAll(name, "\\", "/");
    if (text.empty() || text.front() == '/' || (text.size() > 1 && text[1] == ':'))
        refuse(fmt::format("\"{}\": an absolute path", std::string{name}));
    fs::path relative;
    for (const auto& part : split(text, "/")) {
        // Only a whole part ".." is refused; a file named "..x" passes. Empty and "." parts drop
        // out: "a/./b//c" becomes a/b/c, and "./" becomes an empty path, which unpackOpened takes
        // for the target folder itself.
        if (part == "..") refuse(fmt::format("\"{}\": a path out of the folder", std::string{name}));
        if (!part.empty() && part != ".") relative /= part;
    }
    return relative;
}

// The upper 16 bits of the attributes are a Unix file mode only when the entry was made on a Unix
// system, so the system is tested with them.
bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (libzip().zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

/// What an archive may still unpack to: its bound, and the bound of its ratio to the archive's own size.
class UnpackBudget {
public:
    // With the default bounds, a package of 5,000 bytes would get 500,000 and is raised to one
    // mebibyte; one of 2 MiB gets 200 MiB; one of 10 MiB would get 1,000 MiB and is held to 256.
    UnpackBudget(const TransferBounds& bounds, std::uint64_t packedBytes)
        : limit_{std::min(bounds.packageBytes,
                          std::max(TransferBounds::mebibyte, saturatedProduct(packedBytes, bounds.packageRatio)))},
          ratio_{bounds.packageRatio} {}

    // spent_ never passes limit_, so the subtraction cannot wrap, while adding bytes to spent_
    // first could overflow with a huge size named by an entry.
    void spend(std::uint64_t bytes) {
        if (bytes > limit_ - spent_)
            refuse(fmt::format("unpacks to more than {} bytes: a package may hold {} times its own size, at most {} "
                               "bytes",
                               limit_, ratio_, limit_));
        spent_ += bytes;
    }
    bool allows(std::uint64_t bytes) const { return bytes <= limit_ - spent_; }

private:
    // A product too large for 64 bits becomes the largest value, and the constructor's minimum
    // then falls back to packageBytes instead of a small wrapped number.
    static std::uint64_t saturatedProduct(std::uint64_t a, std::uint64_t b) {
        return b != 0 && a > UINT64_MAX / b ? UINT64_MAX : a * b;
    }

    std::uint64_t limit_;
    std::uint64_t ratio_;
    std::uint64_t spent_ = 0;
};

// For a named size that does not fit, spend is called only for its refusal: allows has just said
// no, so it raises and counts nothing. A size that fits is not counted there either, or the bytes
// read would be counted twice.
void copyEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, const fs::path& file, UnpackBudget& budget) {
    // A size the entry names is known before a byte is written; the bytes read count whatever it names.
    if ((stat.valid & ZIP_STAT_SIZE) && !budget.allows(stat.size)) budget.spend(stat.size);
    const Entry entry{libzip().zip_fopen_index(archive, index, 0)};
    if (!entry) refuse(fmt::format("\"{}\": {}", stat.name, libzip().zip_strerror(archive)));
    makePrivateFolders(file.parent_path());
    // The status is taken without following links, so anything that holds the name counts, even a
    // link to nowhere.
    if (fs::exists(fs::symlink_status(file))) refuse(fmt::format("\"{}\": given twice", stat.name));
    NewPrivateFile out{file};
    std::array<char, 1 << 16> buffer{};
    zip_uint64_t written = 0;
    for (;;) {
        const auto count = libzip().zip_fread(entry.get(), buffer.data(), buffer.size());
        if (count < 0) refuse(fmt::format("\"{}\": {}", stat.name, libzip().zip_file_strerror(entry.get())));
        if (count == 0) break;
        // Counted before the write, so that the block which passes the limit never reaches the
        // disk.
        budget.spend(static_cast<std::uint64_t>(count));
        out.write({buffer.data(), static_cast<std::size_t>(count)});
        written += static_cast<zip_uint64_t>(count);
    }
    out.close();
    if ((stat.valid & ZIP_STAT_SIZE) && written != stat.size) refuse(fmt::format("\"{}\": cut short", stat.name));
}

// The budget is this call's own copy and goes to copyEntry by reference, so many small entries
// together meet the same limit as one large entry.
void unpackOpened(zip_t* archive, const fs::path& target, UnpackBudget budget) {
    const auto count = libzip().zip_get_num_entries(archive, 0);
    for (zip_int64_t at = 0; at < count; ++at) {
        const auto index = static_cast<zip_uint64_t>(at);
        zip_stat_t stat;
        if (libzip().zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            refuse(fmt::format("entry {}: {}", at + 1, libzip().zip_strerror(archive)));
        const std::string_view name = stat.name;
        if (isLink(archive, index)) refuse(fmt::format("\"{}\": a link", stat.name));
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            refuse(fmt::format("\"{}\": encrypted", stat.name));
        const auto relative = safeRelative(name);
        // Folder entries carry no bytes and are known by their trailing separator, which
        // safeRelative has dropped from the path; hence the test on the raw name.
        if (relative.empty() || name.ends_with('/') || name.ends_with('\\')) {
            makePrivateFolders(target / relative);
            continue;
        }
        copyEntry(archive, index, stat, target / relative, budget);
    }
}

/// The files below a folder, as paths relative to it.
std::vector<fs::path> filesBelow(const fs::path& folder) {
    // The list is complete before it is returned, so moveUnpacked can rename files out of the tree
    // without disturbing the walk over it.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator{folder})
        if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), folder));
    return files;
}

bool anyWaiting(const fs::path& unpacked, const fs::path& folder) {
    for (const auto& file : filesBelow(unpacked))
        if (fs::exists(fs::symlink_status(folder / file))) return true;
    return false;
}

/// A package may not reach through a link of the folder: each folder that one of its files goes into must be the
/// folder's own.
void refuseLinksOnTheWay(const fs::path& unpacked, const fs::path& root, const fs::path& folder) {
    for (const auto& file : filesBelow(unpacked)) refuseLinksBelow(root, folder / file);
}

/// Moves what a package held into place; false while a file waits for its name.
bool moveUnpacked(const fs::path& unpacked, const fs::path& root, const fs::path& folder) {
    // Checked again here although unpackPackage did so, because a taken package may be finished by
    // a later call, when the folder may have changed.
    refuseLinksOnTheWay(unpacked, root, folder);
    bool all = true;
    for (const auto& file : filesBelow(unpacked)) {
        const auto into = folder / file;
        // A rename would replace an existing file without a word, so a taken name is left alone
        // and its file stays in the hidden folder. Files already moved are gone from there, so a
        // repeated call meets only the ones left.
        if (fs::exists(fs::symlink_status(into))) {
            all = false;
            continue;
        }
        privateFolderBelow(folder, file.parent_path());
        fs::rename(unpacked / file, into);
    }
    return all;
}

// A name that does not exist counts as cleared; only a copy that is there and cannot be removed
// raises.
void clearOldCopy(const fs::path& kept) {
    std::error_code failure;
    if (fs::exists(fs::symlink_status(kept)) && !fs::remove(kept, failure))
        refuse("Dosya Silinemedi.!-->" + kept.string());
}

/// A package taken into its hidden folder is finished, never begun again: its files go into place, then it is kept.
void finishTaken(const fs::path& unpacked, const std::string& name, const fs::path& root, const fs::path& folder,
                 const fs::path& backup) {
    if (!moveUnpacked(unpacked / "files", root, folder)) return; // the next call goes on, once the name is free
    clearOldCopy(backup / name);
    // By now all files are in place. If the run stops between this rename and the removal, the
    // hidden folder no longer holds its package, and finishInterrupted just removes it; nothing is
    // lost.
    fs::rename(unpacked / name, backup / name);
    fs::remove_all(unpacked);
}

/// What a crash left: a hidden folder that holds its package was taken, one that does not began nothing.
void finishInterrupted(const fs::path& root, const fs::path& folder, const fs::path& backup) {
    for (const auto& entry : fs::directory_iterator{backup}) {
        const auto hidden = entry.path().filename().string();
        if (entry.is_symlink() || !entry.is_directory() || !hidden.starts_with(unpackingPrefix)) continue;
        const auto name = hidden.substr(unpackingPrefix.size());
        if (fs::exists(entry.path() / name))
            finishTaken(entry.path(), name, root, folder, backup);
        else
            fs::remove_all(entry.path());
    }
}

/// One bad package stops every register's transfer, so its refusal says which it is and how to go on.
[[noreturn]] void refusePackage(const fs::path& package, const std::exception& failure) {
    throw Exception{fmt::format("{} Hata Oluştu.\r\n{}\r\nPaket: {}\r\nBu paket aktarım klasöründe durdukça hiçbir "
                                "kasanın satışları aktarılamaz: paketi klasörden başka bir yere taşıyıp aktarımı "
                                "yeniden başlatın.",
                                package.filename().string(), failure.what(), package.string())};
}

void unpackPackage(const fs::path& package, const fs::path& root, const fs::path& folder, const fs::path& backup,
                   const TransferBounds& bounds) {
    const auto name = package.filename().string();
    const auto hidden = std::string{unpackingPrefix} + name;
    const auto unpacked = backup / hidden;
    if (fs::exists(fs::symlink_status(unpacked))) return; // an earlier package of the name still waits to be placed
    try {
        privateFolderBelow(backup, fs::path{hidden} / "files");
        unpackArchive(package, unpacked / "files", bounds);
        refuseLinksOnTheWay(unpacked / "files", root, folder);
        // Looked at before the package is taken: when a name is in use, the unpacked copy is
        // dropped and the package stays in the folder, to be unpacked afresh by a later call.
        if (anyWaiting(unpacked / "files", folder)) {
            fs::remove_all(unpacked);
            return;
        }
        // Done while the package is still in the folder, so that an old copy that cannot be
        // removed refuses the package before it is taken.
        clearOldCopy(backup / name);
        fs::rename(package, unpacked / name);
    } catch (const std::exception& failure) {
        // A failure to clean up must not replace the failure being reported.
        std::error_code ignored;
        fs::remove_all(unpacked, ignored);
        refusePackage(package, failure);
    }
    // Outside the try on purpose: the hidden folder now holds the package itself, and the
    // handler's remove_all would delete it.
    finishTaken(unpacked, name, root, folder, backup);
}

} // namespace

// The exact name wins over one that differs in case. A folder that cannot be read gives no
// entries, so the result is folder / name as it is for a missing one.
fs::path entryWithoutCase(const fs::path& folder, std::string_view name) {
    std::error_code failure;
    if (fs::exists(fs::symlink_status(folder / name, failure))) return folder / name;
    for (const auto& entry : fs::directory_iterator{folder, failure})
        if (sameText(entry.path().filename().string(), name)) return entry.path();
    return folder / name;
}

// A relative path is searched from "." and loses that prefix at the end: "Data\A.txt" may be found
// as "./data/a.txt" and comes back as "data/a.txt". A path given with "./" keeps it. Parts that
// are not found are added as written.
fs::path pathWithoutCase(std::string_view path) {
    const auto text = replaceAll(path, "\\", "/");
    fs::path found = text.starts_with('/') ? fs::path{"/"} : fs::path{};
    for (const auto& part : split(text, "/"))
        if (!part.empty()) found = entryWithoutCase(found.empty() ? fs::path{"."} : found, part);
    if (found.empty()) return found;
    return text.starts_with('/') || text.starts_with("./") ? found : found.lexically_relative(".");
}

std::vector<std::string> readLines(const fs::path& file, const TransferBounds& bounds, std::size_t most) {
    std::ifstream input{file, std::ios::binary};
    if (!input) throw Exception{fmt::format("Cannot read {}: {}", file.string(), std::strerror(errno))};
    const auto tooLong = [&](std::size_t number) {
        return FileOverBounds{fmt::format("{}: {} nolu satır {} bayttan uzun; dosyayı klasörden başka bir yere taşıyın",
                                          file.string(), number, bounds.lineBytes)};
    };
    std::vector<std::string> lines;
    std::string line;
    // The CR goes before the length is tested, so a line of exactly lineBytes passes with either
    // line end. The exchange leaves the buffer empty for the next line.
    const auto endLine = [&] {
        if (line.ends_with('\r')) line.pop_back();
        if (line.size() > bounds.lineBytes) throw tooLong(lines.size() + 1);
        lines.push_back(std::exchange(line, {}));
    };
    std::array<char, 1 << 16> buffer{};
    std::uint64_t read = 0;
    // The last block is usually short, which makes read fail although bytes arrived; gcount keeps
    // them from being dropped.
    while (input.read(buffer.data(), buffer.size()) || input.gcount() > 0) {
        const std::string_view chunk{buffer.data(), static_cast<std::size_t>(input.gcount())};
        for (std::size_t at = 0; at < chunk.size();) {
            const auto end = chunk.find('\n', at);
            const auto piece = chunk.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
            // Line ends are counted too, so the sum is the file's bytes up to here, and the bound
            // is tested before the piece is stored.
            read += piece.size() + (end == std::string_view::npos ? 0 : 1);
            if (read > bounds.fileBytes)
                throw FileOverBounds{fmt::format("{}: bir satış dosyası en çok {} bayt olabilir; dosyayı klasörden "
                                                 "başka bir yere taşıyın",
                                                 file.string(), bounds.fileBytes)};
            line.append(piece);
            // One byte more than a line may hold is its line end's CR, until the LF shows otherwise.
            if (line.size() > bounds.lineBytes + 1) throw tooLong(lines.size() + 1);
            // The line goes on in the next block; what was read of it stays in the line buffer.
            if (end == std::string_view::npos) break;
            endLine();
            if (lines.size() == most) return lines;
            at = end + 1;
        }
    }
    if (input.bad()) throw Exception{fmt::format("Cannot read {}: {}", file.string(), std::strerror(errno))};
    // A last line without a line end still counts, while a file that ends in LF gets no empty line
    // after it.
    if (!line.empty()) endLine();
    return lines;
}

bool isPackage(const fs::path& file) {
    return upperAscii(rightText(file.filename().string(), 3)) == "ZIP";
}

// The archive reads from the caller's bytes, which libzip neither copies nor frees, so they must
// stay valid until the call returns.
void unpackArchive(std::span<const std::byte> bytes, const fs::path& target, const TransferBounds& bounds) {
    zip_error_t error;
    libzip().zip_error_init(&error);
    auto* source = libzip().zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) refuse(errorText(error));
    const Archive archive{libzip().zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error)};
    if (!archive) {
        // Only a successful open takes over the source; after a failed one it is still ours to
        // free.
        libzip().zip_source_free(source);
        refuse(errorText(error));
    }
    libzip().zip_error_fini(&error);
    unpackOpened(archive.get(), target, UnpackBudget{bounds, bytes.size()});
}

void unpackArchive(const fs::path& package, const fs::path& target, const TransferBounds& bounds) {
    int code = 0;
    const Archive archive{libzip().zip_open(package.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)};
    if (!archive) {
        // Opening by path reports a bare code, so an error is built from it to get at the text.
        zip_error_t error;
        libzip().zip_error_init_with_code(&error, code);
        refuse(errorText(error));
    }
    unpackOpened(archive.get(), target, UnpackBudget{bounds, fs::file_size(package)});
}

void unpackPackages(const fs::path& root, const fs::path& folder, const TransferBounds& bounds) {
    std::vector<fs::path> packages;
    for (const auto& entry : fs::directory_iterator{folder})
        if (!entry.is_symlink() && entry.is_regular_file() && isPackage(entry.path())) packages.push_back(entry.path());
    // A folder is listed in no fixed order; sorting makes it predictable which of two packages
    // holding the same file name comes first.
    std::ranges::sort(packages);
    const auto backup = entryWithoutCase(folder, "YEDEK");
    // Comes before anything is finished or made below the backup folder. Interrupted packages are
    // then finished ahead of the new ones, so their files take their names first.
    refuseLinksBelow(root, backup);
    if (fs::is_directory(backup)) finishInterrupted(root, folder, backup);
    if (!packages.empty()) privateFolderBelow(folder, backup.filename());
    for (const auto& package : packages) unpackPackage(package, root, folder, backup, bounds);
}

} // namespace talvoren
