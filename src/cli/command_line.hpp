#pragma once

#include <string>
#include <vector>

namespace talvoren {

/// A command line taken apart before CLI11 sees it, which would take a script's words for options of its own.
struct CommandLine {
    /// The words that the command parses: all of them, but for the script's arguments.
    int parsedCount = 0;
    /// The first word that is not an option; empty when there is none.
    std::string command;
    /// Of `run`: the words behind its file, but for a "--" directly there. A --help or -h there is the command's.
    std::vector<std::string> scriptArguments;
};

CommandLine splitCommandLine(int argc, char** argv);

} // namespace talvoren
