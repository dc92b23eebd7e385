#include "platform/vbscript/host/script_host.hpp"

#include "platform/base/letter_case.hpp"
#include "platform/vbscript/files/file_system.hpp"
#include "platform/vbscript/host/dialogs.hpp"
#include "platform/vbscript/host/script_file.hpp"

#include <unistd.h>

#include <cstdio>

namespace talvoren::vbscript {
namespace {

constexpr int failedStatus = 1;

void writeLine(std::FILE* stream, const std::string& text) {
    const auto line = text + '\n';
    if (std::fwrite(line.data(), 1, line.size(), stream) != line.size() || std::fflush(stream) != 0)
        throw Exception{"The output cannot be written"};
}

} // namespace

Console Console::standard() {
    return {.echo = [](const std::string& text) { writeLine(stdout, text); },
            .report = [](const std::string& text) { writeLine(stderr, text); },
            .streams = {standardStream(STDIN_FILENO), standardStream(STDOUT_FILENO), standardStream(STDERR_FILENO)},
            .windows = windowLibrary};
}

ScriptHost::ScriptHost(const Library& library, Console console, const std::vector<std::string>& arguments)
    : console_{std::move(console)} {
    engine_.options().createObject = [&library](std::string_view name) {
        return sameText(name, "Scripting.FileSystemObject") ? makeFileSystem() : library.create(name);
    };
    openWindowsThrough(library.name());
    for (const auto& enumeration : library.enumerations())
        for (const auto& constant : enumeration.constants) engine_.addConstant(constant.name, constant.value);
    wscript_ = makeObject<WScript>([this](std::string_view name) { return engine_.createObject(name); },
                                   engine_.codeObject(), console_.echo, console_.password, console_.streams, arguments);
    engine_.addObject("WScript", wscript_);
}

void ScriptHost::load(const std::filesystem::path& file) {
    wscript_->setScript(file);
    engine_.execute(scriptText(file), file.string());
}

int ScriptHost::run(const std::filesystem::path& file) {
    const int status = statusOf([&] { load(file); });
    const int closingStatus = statusOf([&] { engine_.reset(); });
    return status != 0 ? status : closingStatus;
}

void ScriptHost::openWindowsThrough(const std::string& title) {
    auto& options = engine_.options();
    if (!console_.windows) {
        options.whyNoWindows = [] { return std::string{"no window library is loaded"}; };
        return;
    }
    options.whyNoWindows = [this] { return console_.windows().whyNot; };
    options.showMessage = [this, title](const std::string& text, int style, const std::string& caption) {
        return static_cast<int>(console_.windows().library->show(messageDialog(text, style, caption, title)));
    };
    options.askInput = [this, title](const std::string& prompt, const std::string& caption,
                                     const std::string& initial) {
        return console_.windows()
            .library->ask({.prompt = prompt, .title = caption.empty() ? title : caption, .initial = initial})
            .value_or(std::string{});
    };
}

int ScriptHost::statusOf(const std::function<void()>& step) const {
    try {
        step();
        return 0;
    } catch (const ScriptExit& exit) {
        return exit.status;
    } catch (const ScriptError& error) {
        console_.report(error.report());
        if (const auto advice = console_.advice ? console_.advice(error.number, error.what()) : std::string{};
            !advice.empty())
            console_.report(advice);
        return failedStatus;
    }
}

} // namespace talvoren::vbscript
