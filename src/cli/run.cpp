#include "cli/commands.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "server/library.hpp"

#include <CLI/App.hpp>

namespace talvoren {

void addRunCommand(CLI::App& app) {
    auto* command = app.add_subcommand("run", "Run a VBScript file");
    const auto* file = command->add_option("FILE", "The script, in UTF-8")->required();
    const auto* arguments = command->add_option("ARG", "For WScript.Arguments")->expected(0, -1)->allow_extra_args();
    // Whatever follows the file is the script's, even if it looks like an option.
    command->positionals_at_end();
    command->callback([file, arguments] {
        vbscript::ScriptHost host{serverLibrary(), vbscript::Console::standard(), arguments->results()};
        if (const int status = host.run(file->as<std::string>())) throw CLI::RuntimeError{status};
    });
}

} // namespace talvoren
