/*
 * Gives scripts an object for working with paths, files and folders. The functions that split or
 * join paths work on the text alone and do not look at the disk. Copying, moving and deleting take
 * their files from `filesNamedBy`, which settles the whole list before the first file is touched.
 * Both ways of opening a text stream meet in `streamOn`. The object itself holds no state.
 */
#include "platform/vbscript/files/file_system.hpp"

#include "platform/automation/binding.hpp"
#include "platform/vbscript/error.hpp"
#include "platform/vbscript/files/file_items.hpp"
#include "platform/vbscript/files/text_stream.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <fnmatch.h>

#include <algorithm>
#include <random>

namespace talvoren::vbscript {
namespace {

namespace fs = std::filesystem;

// Scripts pass these numbers, so they are fixed. An IoMode can be made from any number, and
// `flagsOf` turns away the rest.
enum class IoMode { forReading = 1, forWriting = 2, forAppending = 8 };
// `yes` and `no` have the values of True and False in VBScript.
enum class Tristate { useDefault = -2, yes = -1, no = 0 };
constexpr char separator = '/';
// U+FEFF with its low byte first, as UTF-16 in little-endian order begins.
constexpr std::string_view utf16Mark = "\xFF\xFE";

/// A path's parts without the separators that end it.
std::string_view withoutTrailingSeparators(std::string_view path) {
    while (path.size() > 1 && path.back() == separator) path.remove_suffix(1);
    // The last separator is kept when nothing else is left, so "/" and "//" both give "/". An
    // empty path stays empty.
    return path;
}

std::string fileNameOf(std::string_view path) {
    path = withoutTrailingSeparators(path);
    // Without a separator, `rfind` gives npos, and adding 1 wraps it to 0, so "a.txt" comes back
    // whole. "/a/b/" gives "b", and the root has no name.
    return std::string{path == "/" ? "" : path.substr(path.rfind(separator) + 1)};
}

std::string parentFolderOf(std::string_view path) {
    path = withoutTrailingSeparators(path);
    const auto cut = path.rfind(separator);
    // A bare name has no parent in its text, nor has the root; both give an empty result.
    if (cut == std::string_view::npos || path == "/") return {};
    // When the only separator left is the first character, the parent is the root and must keep
    // it: "/a" gives "/", while "/a/b" gives "/a".
    return std::string{cut == 0 ? path.substr(0, 1) : path.substr(0, cut)};
}

std::string baseNameOf(std::string_view path) {
    const auto name = fileNameOf(path);
    // "a.tar.gz" gives "a.tar". Without a dot, npos as the length keeps the whole name; ".profile"
    // gives an empty text, as its only dot comes first.
    return name.substr(0, name.rfind('.'));
}

std::string extensionOf(std::string_view path) {
    const auto name = fileNameOf(path);
    const auto dot = name.rfind('.');
    // "a.tar.gz" gives "gz"; "a" and "a." both give an empty text.
    return dot == std::string::npos ? std::string{} : name.substr(dot + 1);
}

std::string joined(const std::string& path, const std::string& name) {
    // "/a" and "b" need a separator between them; "/a/" and "b" do not. An empty path gets none
    // either, since that would turn a relative name into one under the root.
    if (path.empty() || path.ends_with(separator) || name.starts_with(separator)) return path + name;
    return path + separator + name;
}

std::string temporaryName() {
    constexpr std::uint32_t fiveHexDigits = 0xFFFFF;
    // The mask keeps 20 bits, which is five hexadecimal digits, padded with zeros: 0x2A gives
    // "rad0002A.tmp". It is only a name: no file is made, and none is looked for.
    return fmt::format("rad{:05X}.tmp", std::random_device{}() & fiveHexDigits);
}

bool hasWildcards(std::string_view name) {
    return name.find_first_of("*?") != std::string_view::npos;
}

/// The files that a path names, with wildcards in its last part. None is "File not found".
std::vector<fs::path> filesNamedBy(const std::string& spec) {
    const auto pattern = fileNameOf(spec);
    if (!hasWildcards(pattern)) {
        std::error_code unknown;
        // Going through `raiseFileError` makes a missing folder error 76, while a missing file in
        // an existing folder is 53. A folder at this path counts as no file.
        if (!fs::is_regular_file(spec, unknown))
            raiseFileError(std::make_error_code(std::errc::no_such_file_or_directory), spec);
        return {spec};
    }
    const auto folder = parentFolderOf(spec);
    std::vector<fs::path> files;
    std::error_code failure;
    // FNM_PERIOD lets only a dot in the pattern match a leading dot, so "*" passes over ".hidden".
    // A bare pattern such as "*.txt" has no folder in it and searches the current one.
    for (const auto& entry : fs::directory_iterator{folder.empty() ? "." : folder, failure})
        if (entry.is_regular_file() && fnmatch(pattern.c_str(), entry.path().filename().c_str(), FNM_PERIOD) == 0)
            files.push_back(entry.path());
    if (failure) raiseFileError(failure, folder);
    if (files.empty()) throw ScriptError{Fault::fileNotFound, spec};
    // Sorted because folders are read in no set order; the caller then works through the files in
    // the same sequence each time.
    std::ranges::sort(files);
    return files;
}

/// A destination that ends with a separator is the folder to put the file in.
fs::path destinationFor(const fs::path& file, const std::string& destination) {
    // "/out/" and "/in/a.txt" give "/out/a.txt". Without the separator, "/out" is the new file's
    // own path, even if a folder has that name.
    return destination.ends_with(separator) ? fs::path{destination} / file.filename() : fs::path{destination};
}

bool isReadOnly(const fs::path& file) {
    std::error_code unknown;
    // Only the owner's write bit counts, not whether this process may write. If the status cannot
    // be read, the permissions come back as unknown with that bit set, so the file passes as
    // writable and the deletion reports what is wrong.
    return (fs::status(file, unknown).permissions() & fs::perms::owner_write) == fs::perms::none;
}

TextStream::Encoding encodingOf(std::int32_t format, IoMode mode) {
    // Any number can become a Tristate, so one such as 5 matches no case and ends at the throw
    // below.
    switch (Tristate{format}) {
    case Tristate::no: return TextStream::Encoding::utf8;
    case Tristate::yes: return TextStream::Encoding::utf16;
    case Tristate::useDefault:
        // An encoding can be detected only where there is text to read; for writing, the default
        // is UTF-8.
        return mode == IoMode::forReading ? TextStream::Encoding::detected : TextStream::Encoding::utf8;
    }
    throw ScriptError{Fault::invalidArgument, "Format"};
}

int flagsOf(IoMode mode, bool create) {
    const int creating = create ? O_CREAT : 0;
    switch (mode) {
    case IoMode::forReading: return O_RDONLY;
    // O_TRUNC empties a file that exists. Without `create`, a missing file is an error.
    case IoMode::forWriting: return O_WRONLY | O_TRUNC | creating;
    // O_APPEND puts each write at the end as it is at that moment, even if another process has
    // added text meanwhile.
    case IoMode::forAppending: return O_WRONLY | O_APPEND | creating;
    }
    throw ScriptError{Fault::invalidArgument, "IOMode"};
}

/// A file written in UTF-16 begins with its byte order mark.
Ref<Object> streamOn(const fs::path& file, IoMode mode, int flags, TextStream::Encoding encoding) {
    auto channel = openFile(file, flags);
    const auto direction = mode == IoMode::forReading ? TextStream::Direction::reading : TextStream::Direction::writing;
    std::error_code unknown;
    // The size is asked after opening, when a truncated or new file is empty and gets the mark.
    // Appending to a file with text finds a larger size, so no second mark lands in the middle. If
    // the size cannot be read, `file_size` gives its largest value, not 0, and no mark is written.
    if (encoding == TextStream::Encoding::utf16 && direction == TextStream::Direction::writing &&
        fs::file_size(file, unknown) == 0)
        channel->write(utf16Mark);
    return makeObject<TextStream>(std::move(channel), direction, encoding);
}

class FileSystem : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

private:
    static Ref<Object> openTextFile(const std::string& file, std::int32_t mode, bool create, std::int32_t format) {
        const IoMode ioMode{mode};
        // Mode and format are worked out before `streamOn` begins, so a bad value raises its error
        // before the file is opened or emptied.
        return streamOn(file, ioMode, flagsOf(ioMode, create), encodingOf(format, ioMode));
    }

    static Ref<Object> createTextFile(const std::string& file, bool overwrite, bool unicode) {
        // With O_EXCL the opening itself fails on an existing file, as error 58, so no other
        // process can slip a file in between a check and the creation.
        const int flags = O_WRONLY | O_CREAT | O_TRUNC | (overwrite ? 0 : O_EXCL);
        return streamOn(file, IoMode::forWriting, flags,
                        unicode ? TextStream::Encoding::utf16 : TextStream::Encoding::utf8);
    }

    static Ref<Object> createFolder(const std::string& path) {
        std::error_code failure;
        if (fs::exists(path, failure)) throw ScriptError{Fault::fileExists, path};
        // Only the last folder of the path is made, and a missing parent is error 76. False
        // without an error means that the folder has appeared since the check, which is accepted.
        if (!fs::create_directory(path, failure) && failure) raiseFileError(failure, path);
        return folderAt(path);
    }

    /// A file that may not be written is deleted only by force.
    static void deleteFile(const std::string& spec, bool force) {
        for (const auto& file : filesNamedBy(spec)) {
            // On POSIX, removing a file takes write access to its folder, not to the file, so the
            // system would not refuse this by itself.
            if (!force && isReadOnly(file)) throw ScriptError{Fault::permissionDenied, file.string()};
            std::error_code failure;
            // `remove` gives false without an error for a file that has already gone, which counts
            // as deleted.
            if (!fs::remove(file, failure) && failure) raiseFileError(failure, file);
        }
    }

    static void copyFile(const std::string& source, const std::string& destination, bool overwrite) {
        const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
        for (const auto& file : filesNamedBy(source)) {
            const auto target = destinationFor(file, destination);
            std::error_code failure;
            // Without `overwrite`, a target that exists makes `copy_file` fail, which scripts see
            // as error 58. The error names the target, not the source.
            if (!fs::copy_file(file, target, options, failure) && failure) raiseFileError(failure, target);
        }
    }

    /// It never replaces a file; between file systems it copies and deletes.
    static void moveFile(const std::string& source, const std::string& destination) {
        for (const auto& file : filesNamedBy(source)) {
            const auto target = destinationFor(file, destination);
            std::error_code failure;
            // Needed because `rename` would replace an existing file without a word.
            if (fs::exists(target, failure)) throw ScriptError{Fault::fileExists, target.string()};
            fs::rename(file, target, failure);
            if (failure == std::errc::cross_device_link) {
                failure.clear();
                // The source is removed only after a complete copy, so a failed copy does not lose
                // the file. Either step leaves its reason in `failure` for the check below.
                if (fs::copy_file(file, target, failure)) fs::remove(file, failure);
            }
            if (failure) raiseFileError(failure, target);
        }
    }
};

const Class& FileSystem::staticClass() {
    using Self = FileSystem;
    // Built once, at the first use. Each signature text lists its parameters in the order of the
    // lambda beside it, so the two must change together.
    static const Class table =
        Class::of<FileSystem>("IFileSystem")
            .method(
                "OpenTextFile",
                [](Self&, const std::string& file, std::int32_t mode, bool create, std::int32_t format) {
                    return openTextFile(file, mode, create, format);
                },
                "FileName, IOMode = 1, Create = False, Format = 0",
                "A text stream; IOMode 1 reads, 2 writes anew, 8 appends; Format -1 is UTF-16")
            .method(
                "CreateTextFile",
                [](Self&, const std::string& file, bool overwrite, bool unicode) {
                    return createTextFile(file, overwrite, unicode);
                },
                "FileName, Overwrite = True, Unicode = False", "A text stream on a new file")
            .method(
                "FileExists", [](Self&, const std::string& path) { return fs::is_regular_file(path); }, "FileSpec",
                "Whether there is such a file")
            .method(
                "FolderExists", [](Self&, const std::string& path) { return fs::is_directory(path); }, "FolderSpec",
                "Whether there is such a folder")
            .method(
                "CreateFolder", [](Self&, const std::string& path) { return createFolder(path); }, "Path",
                "Makes a folder in one that exists")
            .method(
                "DeleteFile", [](Self&, const std::string& spec, bool force) { deleteFile(spec, force); },
                "FileSpec, Force = False", "Deletes files")
            .method(
                "CopyFile",
                [](Self&, const std::string& source, const std::string& destination, bool overwrite) {
                    copyFile(source, destination, overwrite);
                },
                "Source, Destination, OverWriteFiles = True", "Copies files; into a folder when ending with /")
            .method(
                "MoveFile",
                [](Self&, const std::string& source, const std::string& destination) { moveFile(source, destination); },
                "Source, Destination", "Moves files; into a folder when ending with /")
            .method(
                "GetFile", [](Self&, const std::string& path) { return fileAt(path); }, "FilePath",
                "The file at the path")
            .method(
                "GetFolder", [](Self&, const std::string& path) { return folderAt(path); }, "FolderPath",
                "The folder at the path")
            .method(
                "BuildPath", [](Self&, const std::string& path, const std::string& name) { return joined(path, name); },
                "Path, Name", "The path with the name behind it")
            .method(
                "GetFileName", [](Self&, const std::string& path) { return fileNameOf(path); }, "Path",
                "The last part of the path")
            .method(
                "GetBaseName", [](Self&, const std::string& path) { return baseNameOf(path); }, "Path",
                "The last part without its extension")
            .method(
                "GetExtensionName", [](Self&, const std::string& path) { return extensionOf(path); }, "Path",
                "What follows the last dot of the last part")
            .method(
                "GetParentFolderName", [](Self&, const std::string& path) { return parentFolderOf(path); }, "Path",
                "The path without its last part")
            .method(
                "GetTempName", [](Self&) { return temporaryName(); }, "A random name for a file")
            .build();
    return table;
}

} // namespace

Ref<Object> makeFileSystem() {
    return makeObject<FileSystem>();
}

} // namespace talvoren::vbscript
