/*
 * Registers the describe sub-command, whose callback prints the text for the whole server library
 * when CLASS is left out, and for the one named type when it is given.
 */
#include "cli/commands.hpp"
#include "platform/automation/reference.hpp"
#include "server/library.hpp"

#include <CLI/App.hpp>
#include <fmt/core.h>

namespace talvoren {

void addDescribeCommand(CLI::App& app) {
    auto* command = app.add_subcommand("describe", "List the classes, or the members of one");
    const auto* name = command->add_option("CLASS", "A class, an interface or an enumeration");
    command->callback([name] {
        const auto& library = serverLibrary();
        fmt::print("{}", name->empty() ? describeLibrary(library) : describeType(library, name->as<std::string>()));
    });
}

} // namespace talvoren
