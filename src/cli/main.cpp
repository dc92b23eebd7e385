/*
 * Builds the command line parser, hands it the arguments and turns the outcome into the exit code
 * of the process. The arguments are split first, so that the parser sees parsedCount of them and
 * the run command gets the script's own. Sub-commands work in callbacks during the parse, so their
 * exceptions surface here: CLI11's become codes in runCommandLine, and others are printed by main.
 */
#include "cli/command_line.hpp"
#include "cli/commands.hpp"
#include "platform/automation/failure.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "platform/base/version.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace talvoren {
namespace {

const std::string footer = fmt::format(R"(TALVOREN_HOME is the folder of the settings and databases; by default ~/{}.

Examples:
  talvoren init --company DEMO --user ADMIN
  talvoren run invoice.vbs ADMIN
  talvoren sql --database DEMO report.sql
  talvoren describe
  talvoren describe Kernel)",
                                       defaultHomeBelowUsers);

/// CLI11 would say only that a command is required.
bool isUnknownCommand(const CLI::App& app, const std::string& word) {
    if (word.empty()) return false;
    std::vector<std::string> names;
    // An empty filter gives every registered command; the call without one would give those
    // already parsed, which are none at this point.
    for (const auto* command : app.get_subcommands({})) {
        if (command->check_name(word)) return false;
        names.push_back(command->get_name());
    }
    fmt::print(stderr,
               "talvoren: there is no command '{}'; the commands are {}\nRun with --help for more information.\n", word,
               join(names, ", "));
    return true;
}

int runCommandLine(int argc, char** argv) {
    const auto line = splitCommandLine(argc, argv);
    CLI::App app{"TalvorenX: the business logic of an ERP suite, for scripts and integration programs", "talvoren"};
    app.set_version_flag("--version", fmt::format("talvoren {}", libraryVersion()));
    app.require_subcommand(1);

    addInitCommand(app);
    addRunCommand(app, line.scriptArguments);
    addSqlCommand(app);
    addDescribeCommand(app);
    addCheckCommand(app);

    app.footer(footer); // last, or the sub-commands would inherit it
    if (isUnknownCommand(app, line.command)) return exitUsage;
    try {
        app.parse(line.parsedCount, argv);
        return 0;
    } catch (const CLI::RuntimeError& exit) {
        // Caught ahead of its base class ParseError, whose handler would turn a script's status 5
        // into exitUsage.
        return exit.get_exit_code();
    } catch (const CLI::ParseError& error) {
        // Requests for help or the version arrive as ParseError too, with code 0.
        return app.exit(error) == 0 ? 0 : exitUsage;
    }
}

} // namespace
} // namespace talvoren

int main(int argc, char** argv) {
    try {
        return talvoren::runCommandLine(argc, argv);
    } catch (...) {
        fmt::print(stderr, "talvoren: {}\n", talvoren::currentFailure().description);
        return talvoren::exitFailure;
    }
}
