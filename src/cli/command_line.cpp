#include "cli/command_line.hpp"

#include <string_view>

namespace talvoren {
namespace {

using namespace std::string_view_literals;

/// The first word from `from` on that is not an option, or argc.
int firstWord(int argc, char** argv, int from) {
    while (from < argc && std::string_view{argv[from]}.starts_with('-')) ++from;
    return from;
}

bool asksForHelp(std::string_view word) {
    return word == "--help"sv || word == "-h"sv;
}

} // namespace

CommandLine splitCommandLine(int argc, char** argv) {
    CommandLine line{.parsedCount = argc};
    const int command = firstWord(argc, argv, 1);
    if (command == argc) return line;
    line.command = argv[command];
    const int file = firstWord(argc, argv, command + 1);
    if (line.command != "run" || file == argc) return line;

    int scriptFrom = file + 1;
    if (scriptFrom < argc && asksForHelp(argv[scriptFrom])) {
        line.parsedCount = scriptFrom + 1;
        return line;
    }
    line.parsedCount = scriptFrom;
    if (scriptFrom < argc && argv[scriptFrom] == "--"sv) ++scriptFrom;
    line.scriptArguments.assign(argv + scriptFrom, argv + argc);
    return line;
}

} // namespace talvoren
