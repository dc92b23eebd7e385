#pragma once

#include "platform/vbscript/error.hpp"
#include "platform/vbscript/options.hpp"

namespace talvoren::vbscript {

class Runtime;

/// A VBScript interpreter with one set of global names, which last from one call to the next.
///
/// It belongs to one thread at a time. An object that a script calls may call back into the engine, and even reset or
/// destroy it: running code finishes with the globals it began with. An error that the script does not handle leaves
/// as a ScriptError.
class Engine {
public:
    explicit Engine(Options options = {});
    /// Terminates the scripts' objects and breaks their cycles. Those held elsewhere fail when they are used later.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Options& options();

    /// With `addMembers`, scripts may also use the object's members without its name.
    void addObject(std::string_view name, const Ref<Object>& object, bool addMembers = false);
    /// Scripts cannot assign to the name, but they may declare it anew.
    void addConstant(std::string_view name, Variant value);

    /// Declares what the code declares, then runs its statements. `file` is only for locations.
    void execute(std::string_view code, std::string_view file = {});
    Variant evaluate(std::string_view expression);
    /// What the script's CreateObject gives.
    Ref<Object> createObject(std::string_view name);
    /// Calls a global Sub or Function.
    Variant run(std::string_view procedure, Arguments arguments = {});
    /// An object whose members are the global procedures and variables.
    Ref<Object> codeObject();
    /// Drops all code, variables and objects. Raises what a Class_Terminate failed with.
    void reset();

    // For objects that the script is calling.

    /// Like the script's own Execute: the code sees the caller's variables.
    void executeInCaller(std::string_view code);
    /// The running statements, innermost first.
    std::vector<Location> callStack() const;

private:
    Ref<Runtime> runtime_;
};

} // namespace talvoren::vbscript
