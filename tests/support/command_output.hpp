#pragma once

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace talvoren::test {

/// What a command wrote to its standard output.
inline std::string commandOutput(const std::string& command) {
    std::string text;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe{popen(command.c_str(), "r"), pclose};
    std::array<char, 4096> buffer{};
    while (const auto read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) text.append(buffer.data(), read);
    return text;
}

} // namespace talvoren::test
