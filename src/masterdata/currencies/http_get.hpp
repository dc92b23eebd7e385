#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace talvoren {

/// The page at an http or https address; nothing when the server answers with an error. It fails when no whole answer
/// comes within the time (a second at least) and the size.
std::optional<std::string> httpGet(const std::string& address, std::chrono::seconds timeout, std::size_t mostBytes);

} // namespace talvoren
