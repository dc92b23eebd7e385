#include "logistics/pos/packages.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/base/zip_library.hpp"

#include <fmt/core.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace talvoren {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view unpackingPrefix = ".unpacking-";

[[noreturn]] void refuse(const std::string& reason) {
    throw Exception{reason};
}

struct ArchiveCloser {
    void operator()(zip_t* archive) const { libzip().zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { libzip().zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

std::string errorText(zip_error_t& error) {
    std::string text = libzip().zip_error_strerror(&error);
    libzip().zip_error_fini(&error);
    return text;
}

/// The entry's path below the target, or a refusal: it may not climb out of the folder, nor start at a root or a drive.
fs::path safeRelative(std::string_view name) {
    const auto text = replaceAll(name, "\\", "/");
    if (text.empty() || text.front() == '/' || (text.size() > 1 && text[1] == ':'))
        refuse(fmt::format("\"{}\": an absolute path", std::string{name}));
    fs::path relative;
    for (const auto& part : split(text, "/")) {
        if (part == "..") refuse(fmt::format("\"{}\": a path out of the folder", std::string{name}));
        if (!part.empty() && part != ".") relative /= part;
    }
    return relative;
}

bool isLink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (libzip().zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

void copyEntry(zip_t* archive, zip_uint64_t index, const zip_stat_t& stat, const fs::path& file) {
    const Entry entry{libzip().zip_fopen_index(archive, index, 0)};
    if (!entry) refuse(fmt::format("\"{}\": {}", stat.name, libzip().zip_strerror(archive)));
    fs::create_directories(file.parent_path());
    if (fs::exists(fs::symlink_status(file))) refuse(fmt::format("\"{}\": given twice", stat.name));
    std::ofstream out{file, std::ios::binary};
    char buffer[1 << 16];
    zip_uint64_t written = 0;
    for (;;) {
        const auto count = libzip().zip_fread(entry.get(), buffer, sizeof buffer);
        if (count < 0) refuse(fmt::format("\"{}\": {}", stat.name, libzip().zip_file_strerror(entry.get())));
        if (count == 0) break;
        out.write(buffer, count);
        written += static_cast<zip_uint64_t>(count);
    }
    out.close();
    if (!out) refuse(fmt::format("\"{}\" could not be written", file.string()));
    if ((stat.valid & ZIP_STAT_SIZE) && written != stat.size) refuse(fmt::format("\"{}\": cut short", stat.name));
}

void unpackOpened(zip_t* archive, const fs::path& target) {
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
        if (relative.empty() || name.ends_with('/') || name.ends_with('\\')) {
            fs::create_directories(target / relative);
            continue;
        }
        copyEntry(archive, index, stat, target / relative);
    }
}

/// The files below a folder, as paths relative to it.
std::vector<fs::path> filesBelow(const fs::path& folder) {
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

/// Moves what a package held into place; false while a file waits for its name.
bool moveUnpacked(const fs::path& unpacked, const fs::path& folder) {
    bool all = true;
    for (const auto& file : filesBelow(unpacked)) {
        const auto into = folder / file;
        if (fs::exists(fs::symlink_status(into))) {
            all = false;
            continue;
        }
        fs::create_directories(into.parent_path());
        fs::rename(unpacked / file, into);
    }
    return all;
}

void clearOldCopy(const fs::path& kept) {
    std::error_code failure;
    if (fs::exists(fs::symlink_status(kept)) && !fs::remove(kept, failure))
        refuse("Dosya Silinemedi.!-->" + kept.string());
}

/// A package taken into its hidden folder is finished, never begun again: its files go into place, then it is kept.
void finishTaken(const fs::path& unpacked, const std::string& name, const fs::path& folder, const fs::path& backup) {
    if (!moveUnpacked(unpacked / "files", folder)) return; // the next call goes on, once the name is free
    clearOldCopy(backup / name);
    fs::rename(unpacked / name, backup / name);
    fs::remove_all(unpacked);
}

/// What a crash left: a hidden folder that holds its package was taken, one that does not began nothing.
void finishInterrupted(const fs::path& folder, const fs::path& backup) {
    for (const auto& entry : fs::directory_iterator{backup}) {
        const auto hidden = entry.path().filename().string();
        if (!entry.is_directory() || !hidden.starts_with(unpackingPrefix)) continue;
        const auto name = hidden.substr(unpackingPrefix.size());
        if (fs::exists(entry.path() / name))
            finishTaken(entry.path(), name, folder, backup);
        else
            fs::remove_all(entry.path());
    }
}

void unpackPackage(const fs::path& package, const fs::path& folder, const fs::path& backup) {
    const auto name = package.filename().string();
    const auto unpacked = backup / (std::string{unpackingPrefix} + name);
    if (fs::exists(unpacked)) return; // an earlier package of the name still waits to be placed
    try {
        fs::create_directories(unpacked / "files");
        unpackArchive(package, unpacked / "files");
        if (anyWaiting(unpacked / "files", folder)) {
            fs::remove_all(unpacked);
            return;
        }
        clearOldCopy(backup / name);
        fs::rename(package, unpacked / name);
    } catch (const std::exception& failure) {
        std::error_code ignored;
        fs::remove_all(unpacked, ignored);
        throw Exception{name + " Hata Oluştu.\r\n" + failure.what()};
    }
    finishTaken(unpacked, name, folder, backup);
}

} // namespace

fs::path entryWithoutCase(const fs::path& folder, std::string_view name) {
    std::error_code failure;
    if (fs::exists(fs::symlink_status(folder / name, failure))) return folder / name;
    for (const auto& entry : fs::directory_iterator{folder, failure})
        if (sameText(entry.path().filename().string(), name)) return entry.path();
    return folder / name;
}

fs::path pathWithoutCase(std::string_view path) {
    const auto text = replaceAll(path, "\\", "/");
    fs::path found = text.starts_with('/') ? fs::path{"/"} : fs::path{};
    for (const auto& part : split(text, "/"))
        if (!part.empty()) found = entryWithoutCase(found.empty() ? fs::path{"."} : found, part);
    if (found.empty()) return found;
    return text.starts_with('/') || text.starts_with("./") ? found : found.lexically_relative(".");
}

std::vector<std::string> readLines(const fs::path& file) {
    auto lines = split(readFile(file), "\n");
    for (auto& line : lines)
        if (line.ends_with('\r')) line.pop_back();
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool isPackage(const fs::path& file) {
    return upperAscii(rightText(file.filename().string(), 3)) == "ZIP";
}

void unpackArchive(std::span<const std::byte> bytes, const fs::path& target) {
    zip_error_t error;
    libzip().zip_error_init(&error);
    auto* source = libzip().zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source) refuse(errorText(error));
    const Archive archive{libzip().zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error)};
    if (!archive) {
        libzip().zip_source_free(source);
        refuse(errorText(error));
    }
    libzip().zip_error_fini(&error);
    unpackOpened(archive.get(), target);
}

void unpackArchive(const fs::path& package, const fs::path& target) {
    int code = 0;
    const Archive archive{libzip().zip_open(package.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code)};
    if (!archive) {
        zip_error_t error;
        libzip().zip_error_init_with_code(&error, code);
        refuse(errorText(error));
    }
    unpackOpened(archive.get(), target);
}

void unpackPackages(const fs::path& folder) {
    std::vector<fs::path> packages;
    for (const auto& entry : fs::directory_iterator{folder})
        if (entry.is_regular_file() && isPackage(entry.path())) packages.push_back(entry.path());
    std::ranges::sort(packages);
    const auto backup = entryWithoutCase(folder, "YEDEK");
    if (fs::is_directory(backup)) finishInterrupted(folder, backup);
    if (!packages.empty()) fs::create_directories(backup);
    for (const auto& package : packages) unpackPackage(package, folder, backup);
}

} // namespace talvoren
