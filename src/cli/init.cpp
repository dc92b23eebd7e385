/*
 * Registers the init sub-command and carries it out: the parser fills a shared request, and the
 * callback passes on a copy, to which the home folder and the password are added before the
 * company is set up.
 */
#include "cli/commands.hpp"
#include "cli/password_prompt.hpp"
#include "platform/base/settings.hpp"
#include "suite/database/installer.hpp"

#include <CLI/App.hpp>
#include <fmt/core.h>

namespace talvoren {
namespace {

void init(SetupRequest request) {
    request.home = homeFolder();
    request.password = askNewPassword(request.user);
    setUpCompany(request);
    fmt::print("{} can now log in to the company {}, branch 0, in {}\n", request.user, upperAscii(request.company),
               request.home.string());
}

} // namespace

void addInitCommand(CLI::App& app) {
    auto* command = app.add_subcommand("init", "Set up TALVOREN_HOME, or add a company or an administrator to it");
    // Shared with the callback, as the options write through references into it when the command
    // line is parsed, after this function has returned.
    const auto request = std::make_shared<SetupRequest>();
    command->add_option("--company", request->company, "The company, and the name of its database")->required();
    command->add_option("--user", request->user, "An administrator; the password is TALVOREN_PASSWORD, or is asked for")
        ->required();
    command->add_option("--year", request->year, "The year of a new company (default: this year)");
    command->add_flag("--sample", request->sample,
                      "Add a few customers, suppliers and items, and two currencies with made-up rates");
    command->callback([request] { init(*request); });
}

} // namespace talvoren
