#pragma once

#include <string>
#include <vector>

namespace CLI {
class App;
}

// Each sub-command has a file of its own, which adds its options and a callback. An exception from the callback is
// printed and ends the program with exitFailure; CLI::RuntimeError{code} ends it silently with that code.

namespace talvoren {

inline constexpr int exitFailure = 1;
inline constexpr int exitUsage = 2;

void addRunCommand(CLI::App& app, std::vector<std::string> scriptArguments);
void addSqlCommand(CLI::App& app);
void addDescribeCommand(CLI::App& app);
void addInitCommand(CLI::App& app);
void addCheckCommand(CLI::App& app);

} // namespace talvoren
