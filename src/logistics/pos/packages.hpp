#pragma once

#include "platform/base/errors.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

// Registers send their files as they are, or packed in ZIP archives. Every failure raises an Exception that names the
// package and the reason.

/// What a register may leave, so that no package or file of its folder fills the disk or the memory. Past a bound the
/// package or file is refused whole.
struct TransferBounds {
    static constexpr std::uint64_t mebibyte = std::uint64_t{1024} * 1024;
    std::uint64_t packageBytes = 256 * mebibyte; ///< all that a package unpacks to
    std::uint64_t packageRatio = 100;            ///< the same, to each byte of the package, once past a mebibyte
    std::uint64_t fileBytes = 32 * mebibyte;     ///< a sales file
    std::size_t lineBytes = 4096;                ///< a line of one, without its line end
};

/// The entry of the folder whose name is the given one without regard to case; folder / name when there is none.
std::filesystem::path entryWithoutCase(const std::filesystem::path& folder, std::string_view name);
/// The path with each of its parts found without regard to case, as far as they exist. Backslashes part it too.
std::filesystem::path pathWithoutCase(std::string_view path);

/// The lines of a text file as they stand, without their line ends, read as a stream up to the `most` first ones. A
/// file or a line past the bounds raises FileOverBounds.
std::vector<std::string> readLines(const std::filesystem::path& file, const TransferBounds& bounds = {},
                                   std::size_t most = SIZE_MAX);

struct FileOverBounds : Exception {
    using Exception::Exception;
};

/// A file whose name ends in "ZIP", in any case.
bool isPackage(const std::filesystem::path& file);

/// Unpacks an archive into an empty folder. Refuses absolute paths, ".." entries, links, encrypted and repeated
/// entries, and an archive that unpacks to more than its bounds; what it wrote before a refusal stays, for the caller
/// to remove.
void unpackArchive(std::span<const std::byte> archive, const std::filesystem::path& target,
                   const TransferBounds& bounds = {});
void unpackArchive(const std::filesystem::path& archive, const std::filesystem::path& target,
                   const TransferBounds& bounds = {});

/// Unpacks each package of the folder into it and keeps the package in the folder's YEDEK, which is made when missing.
/// A package is whole or not at all: it is unpacked into a hidden folder of YEDEK and taken in there beside its files;
/// only then are they moved into place and it into YEDEK. A crash leaves it waiting untouched, or taken and finished by
/// the next call. A package one of whose files has a name that waits in the folder already is left for a later call.
/// No folder below `root` that a package's files go into may be a link.
void unpackPackages(const std::filesystem::path& root, const std::filesystem::path& folder,
                    const TransferBounds& bounds = {});

} // namespace talvoren
