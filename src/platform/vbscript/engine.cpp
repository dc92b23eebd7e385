/*
 * Passes a host's calls on to one Runtime, which holds the options and the global names, so that
 * what one call defines the next can use. `reset` swaps in a new Runtime, while code that is still
 * running goes on in the former. The Runtime's innermost frame tells what is running now and gives
 * nested code its place.
 */
#include "platform/vbscript/engine.hpp"

#include "platform/vbscript/library/builtins.hpp"
#include "platform/vbscript/runtime/code_objects.hpp"
#include "platform/vbscript/runtime/frame.hpp"

namespace talvoren::vbscript {

Engine::Engine(Options options) : runtime_{makeObject<Runtime>(std::move(options), standardBuiltins())} {}

Engine::~Engine() = default;

Options& Engine::options() {
    return runtime_->options;
}

void Engine::addObject(std::string_view name, const Ref<Object>& object, bool addMembers) {
    if (!object) throw ScriptError{Fault::objectRequired, name};
    addConstant(name, object);
    if (addMembers) runtime_->exposeMembers(object);
}

void Engine::addConstant(std::string_view name, Variant value) {
    runtime_->global(name).define({std::move(value), Variable::Kind::constant});
}

void Engine::execute(std::string_view code, std::string_view file) {
    runtime_->runGlobally(code, CodeKind::statements, file);
}

Variant Engine::evaluate(std::string_view expression) {
    return runtime_->runGlobally(expression, CodeKind::expression, {});
}

Ref<Object> Engine::createObject(std::string_view name) {
    return vbscript::createObject(runtime_->options, name);
}

Variant Engine::run(std::string_view procedure, Arguments arguments) {
    return makeProcedureReference(*runtime_, procedure)->invoke(defaultMemberId, InvokeKind::Get, arguments);
}

Ref<Object> Engine::codeObject() {
    return makeCodeObject(*runtime_);
}

void Engine::reset() {
    const auto former = runtime_;
    auto fresh = makeObject<Runtime>(former->options, standardBuiltins());
    // The guard puts the new Runtime in place even when `close` throws, so a failing
    // Class_Terminate still leaves the engine with fresh globals.
    const ScopeExit replace{[&] { runtime_ = std::move(fresh); }};
    // An innermost frame means that code is still running in the former Runtime and needs its
    // globals, so it is not closed here.
    if (!former->innermost) former->close();
}

void Engine::executeInCaller(std::string_view code) {
    runtime_->runNested(code, CodeKind::statements, runtime_->innermost);
}

std::vector<Location> Engine::callStack() const {
    std::vector<Location> locations;
    // With nothing running, the list is empty.
    if (const auto* frame = runtime_->innermost)
        for (auto& entry : frame->stack()) locations.push_back(std::move(entry.location));
    return locations;
}

} // namespace talvoren::vbscript
