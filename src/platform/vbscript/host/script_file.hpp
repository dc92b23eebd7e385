#pragma once

#include <filesystem>
#include <string>

namespace talvoren::vbscript {

/// A script file's text in UTF-8. UTF-16 is read after its byte order mark; anything else that is not UTF-8, such as
/// text in code page 1254, is refused with a message that says to save it as UTF-8.
std::string scriptText(const std::filesystem::path& file);

} // namespace talvoren::vbscript
