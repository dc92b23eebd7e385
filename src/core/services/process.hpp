#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace talvoren {

/// The arguments of the host process, without the program's name.
const std::vector<std::string>& processArguments();
/// An argument is the name, bare or behind "/" or "-", in any case.
bool HasCmdLineSwitch(std::string_view name, std::span<const std::string> arguments = processArguments());

/// A debugger is attached, or the current session has its debug flag.
bool IsDebugMode();
/// A line on standard error, in debug mode only.
void DebugOutput(std::string_view channel, std::string_view text);

/// The resident memory of the process, in bytes.
std::int64_t ProcessWorkingSetSize();

/// Ends in the folder separator.
std::string TempFolder();
/// Ends the path in this platform's folder separator. An empty path stays empty.
std::string AddTrailingBackslash(std::string_view path);

/// 00005.00002.00017, which sorts as versions do.
std::string VersionText(std::uint16_t major, std::uint16_t minor, std::uint16_t release);

} // namespace talvoren
