#pragma once

#include "platform/automation/library.hpp"
#include "platform/vbscript/engine.hpp"
#include "platform/vbscript/host/wscript.hpp"
#include "platform/windows/window_library.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace talvoren::vbscript {

/// Where a host's lines go; they come without their line end.
struct Console {
    std::function<void(const std::string&)> echo;
    std::function<void(const std::string&)> report;
    /// What to do about an unhandled error, of its number and description, reported after it; empty for nothing.
    std::function<std::string(std::int32_t number, const std::string& description)> advice;
    /// The password of WScript.Password, asked for when the script first reads it; empty for none.
    std::function<std::string()> password;
    /// Behind WScript.StdIn, StdOut and StdErr.
    StandardStreams streams;
    /// Behind MsgBox and InputBox, asked for when a script first opens one; empty for none.
    std::function<const WindowLibraryLoad&()> windows;

    /// The process's standard streams; the lines are flushed one by one.
    static Console standard();
};

/// Runs script files with the WScript object, and with Scripting.FileSystemObject and a library's classes behind
/// CreateObject, and the library's constants. The library must outlive it.
class ScriptHost {
public:
    ScriptHost(const Library& library, Console console, const std::vector<std::string>& arguments = {});

    Engine& engine() { return engine_; }

    /// Runs a file and keeps its globals for the next. Raises ScriptError, and ScriptExit for WScript.Quit.
    void load(const std::filesystem::path& file);
    /// Runs a last file and terminates all objects. The status is that of WScript.Quit, or 1 once an unhandled error
    /// has been reported as FILE:LINE:COLUMN: text.
    int run(const std::filesystem::path& file);

private:
    int statusOf(const std::function<void()>& step) const;
    void openWindowsThrough(const std::string& title);

    Console console_;
    Engine engine_;
    Ref<WScript> wscript_;
};

} // namespace talvoren::vbscript
