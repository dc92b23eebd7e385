#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

// Registers send their files as they are, or packed in ZIP archives. Every failure raises an Exception that names the
// package and the reason.

/// The entry of the folder whose name is the given one without regard to case; folder / name when there is none.
std::filesystem::path entryWithoutCase(const std::filesystem::path& folder, std::string_view name);
/// The path with each of its parts found without regard to case, as far as they exist. Backslashes part it too.
std::filesystem::path pathWithoutCase(std::string_view path);

/// The lines of a text file as they stand, without their line ends.
std::vector<std::string> readLines(const std::filesystem::path& file);

/// A file whose name ends in "ZIP", in any case.
bool isPackage(const std::filesystem::path& file);

/// Unpacks an archive into an empty folder. Refuses absolute paths, ".." entries, links, encrypted and repeated
/// entries; what it wrote before a refusal stays, for the caller to remove.
void unpackArchive(std::span<const std::byte> archive, const std::filesystem::path& target);
void unpackArchive(const std::filesystem::path& archive, const std::filesystem::path& target);

/// Unpacks each package of the folder into it and keeps the package in the folder's YEDEK, which is made when missing.
/// A package is whole or not at all: it is unpacked into a hidden folder of YEDEK and taken in there beside its files;
/// only then are they moved into place and it into YEDEK. A crash leaves it waiting untouched, or taken and finished by
/// the next call. A package one of whose files has a name that waits in the folder already is left for a later call.
void unpackPackages(const std::filesystem::path& folder);

} // namespace talvoren
