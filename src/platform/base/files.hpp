#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace talvoren {

// Failures raise an Exception that names the file and the reason.

std::string readFile(const std::filesystem::path& file);
/// Durably and in one step: a reader, or a crash, finds the old content or the new. Only its owner can read the file.
void replacePrivateFile(const std::filesystem::path& file, std::string_view content);

} // namespace talvoren
