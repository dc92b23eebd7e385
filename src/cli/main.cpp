#include "cli/commands.hpp"
#include "platform/automation/failure.hpp"
#include "platform/base/version.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace talvoren {
namespace {

constexpr const char* examples = R"(Examples:
  talvoren init --company DEMO --user ADMIN
  talvoren run invoice.vbs 2026
  talvoren sql --database DEMO report.sql
  talvoren describe
  talvoren describe Kernel)";

int runCommandLine(int argc, char** argv) {
    CLI::App app{"TalvorenX: the business logic of an ERP suite, for scripts and integration programs", "talvoren"};
    app.set_version_flag("--version", fmt::format("talvoren {}", libraryVersion()));
    app.require_subcommand(1);

    addInitCommand(app);
    addRunCommand(app);
    addSqlCommand(app);
    addDescribeCommand(app);

    app.footer(examples); // last, or the sub-commands would inherit it
    try {
        app.parse(argc, argv);
        return 0;
    } catch (const CLI::RuntimeError& exit) {
        return exit.get_exit_code();
    } catch (const CLI::ParseError& error) {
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
