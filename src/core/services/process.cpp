#include "core/services/process.hpp"

#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/letter_case.hpp"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace talvoren {
namespace {

std::vector<std::string> readArguments() {
    std::ifstream file{"/proc/self/cmdline"};
    std::string argument;
    std::getline(file, argument, '\0'); // The program's own name.
    std::vector<std::string> arguments;
    while (std::getline(file, argument, '\0')) arguments.push_back(argument);
    return arguments;
}

bool isTraced() {
    constexpr std::string_view label = "TracerPid:";
    std::ifstream status{"/proc/self/status"};
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(label)) return trim(line.substr(label.size())) != "0";
    return false;
}

} // namespace

const std::vector<std::string>& processArguments() {
    static const auto arguments = readArguments();
    return arguments;
}

bool HasCmdLineSwitch(std::string_view name, std::span<const std::string> arguments) {
    const auto wanted = trim(name);
    return std::ranges::any_of(arguments, [&](const std::string& argument) {
        const auto given = trim(argument);
        return sameText(given, wanted) || sameText(given, "/" + wanted) || sameText(given, "-" + wanted);
    });
}

bool IsDebugMode() {
    // Every statement asks, so the process is looked at only once.
    static const bool traced = isTraced();
    return traced || (sessionOrNull() && session().DebugModu);
}

void DebugOutput(std::string_view channel, std::string_view text) {
    if (!IsDebugMode()) return;
    const auto& formats = currentFormats();
    const auto time = formatDateTime(formats.longTimeFormat, now(), formats);
    std::fputs(fmt::format("[ZRB] {} {} : {}\r\n", time, channel, text).c_str(), stderr);
}

std::int64_t ProcessWorkingSetSize() {
    std::ifstream memory{"/proc/self/statm"};
    std::int64_t totalPages = 0;
    std::int64_t residentPages = 0;
    if (!(memory >> totalPages >> residentPages)) throw Exception{"Cannot read /proc/self/statm."};
    return residentPages * sysconf(_SC_PAGESIZE);
}

std::string TempFolder() {
    return AddTrailingBackslash(std::filesystem::temp_directory_path().string());
}

std::string AddTrailingBackslash(std::string_view path) {
    return path.empty() || path.ends_with('/') ? std::string{path} : std::string{path} + '/';
}

std::string VersionText(std::uint16_t major, std::uint16_t minor, std::uint16_t release) {
    return fmt::format("{:05}.{:05}.{:05}", major, minor, release);
}

} // namespace talvoren
