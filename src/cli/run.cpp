#include "cli/advice.hpp"
#include "cli/commands.hpp"
#include "cli/password_prompt.hpp"
#include "platform/vbscript/host/script_host.hpp"
#include "server/library.hpp"
#include "suite/libraries/prompts.hpp"

#include <CLI/App.hpp>

#include <cstdlib>
#include <utility>

namespace talvoren {

void addRunCommand(CLI::App& app, std::vector<std::string> scriptArguments) {
    auto* command = app.add_subcommand("run", "Run a VBScript file");
    command->add_flag_callback(
        "--yes", [] { setenv(UnattendedPrompts::answerVariable, "yes", true); }, "Answer every question with yes");
    const auto* file = command->add_option("FILE", "The script, in UTF-8")->required();
    command->footer("Whatever follows FILE is given to the script as WScript.Arguments; a -- directly behind FILE is "
                    "dropped, and a --help or -h there is the command's.");
    command->callback([file, arguments = std::move(scriptArguments)] {
        auto console = vbscript::Console::standard();
        console.advice = adviceFor;
        console.password = askPassword;
        vbscript::ScriptHost host{serverLibrary(), std::move(console), arguments};
        if (const int status = host.run(file->as<std::string>())) throw CLI::RuntimeError{status};
    });
}

} // namespace talvoren
