/*
 * Keeps the state that scripts share: global names, exposed objects, modules, the time limit and
 * an error held back from a terminator. Code is parsed, bound as a Module and run by
 * Frame::runMain inside enter(), whose outermost call starts the clock and raises the held error.
 * Objects that run script code register as Dependents. close() terminates them before it detaches
 * them and drops the globals, so terminators still find a working runtime.
 */
#include "platform/vbscript/runtime/runtime.hpp"

#include "platform/base/clock.hpp"
#include "platform/vbscript/objects/err_object.hpp"
#include "platform/vbscript/runtime/frame.hpp"
#include "platform/vbscript/syntax/parser.hpp"

namespace talvoren::vbscript {
namespace {

/// Lines of procedures that Execute defined belong to no file.
constexpr const char* nestedFile = "<Execute>";

ast::Program parse(std::string_view code, CodeKind kind, const std::function<void(Location&)>& place) {
    try {
        return kind == CodeKind::expression ? Parser::parseExpression(code) : Parser::parseProgram(code);
    } catch (ScriptError& error) {
        place(error.location);
        throw;
    }
}

} // namespace

Runtime::Runtime(Options options, const Builtins& builtins)
    : options{std::move(options)}, err{makeObject<ErrObject>()}, builtins_{builtins} {
    global("Err").define({err, Variable::Kind::constant});
}

Runtime::~Runtime() = default;

Global& Runtime::global(std::string_view name) {
    if (auto* known = findGlobal(name)) return *known;
    // Bindings keep the address of a Global, which holds because an unordered_map does not move
    // its elements when it grows.
    auto& added = globals_[std::string{name}];
    added.name = name;
    if (const auto function = builtins_.functions.find(name); function != builtins_.functions.end())
        added.meaning = function->second;
    else if (const auto constant = builtins_.constants.find(name); constant != builtins_.constants.end())
        added.define({constant->second, Variable::Kind::constant});
    return added;
}

Global* Runtime::findGlobal(std::string_view name) {
    const auto found = globals_.find(name);
    return found == globals_.end() ? nullptr : &found->second;
}

// Objects are asked in the order they were exposed, and the first with such a member wins.
bool Runtime::bindToExposedMember(Global& global) {
    for (const auto& object : exposed_) {
        if (const auto id = object->findMember(global.name)) {
            global.meaning = ExposedMember{object, *id};
            return true;
        }
    }
    return false;
}

Variant Runtime::runGlobally(std::string_view code, CodeKind kind, std::string_view file) {
    // Parsed before enter(), so a syntax error leaves no names defined.
    auto program = parse(code, kind, [&](Location& location) { location.file = file; });
    return enter([&] {
        return runModule(std::make_unique<Module>(*this, std::move(program), std::string{file}, nullptr), nullptr);
    });
}

Variant Runtime::runNested(std::string_view code, CodeKind kind, Frame* outer) {
    auto program = parse(code, kind, [](Location& location) { location = {}; });
    const auto* context = outer ? outer->scriptClass() : nullptr;
    auto module = std::make_unique<Module>(*this, std::move(program), nestedFile, context);
    module->isNested = true;
    return enter([&] { return runModule(std::move(module), outer); });
}

Variant Runtime::runModule(std::unique_ptr<Module> module, Frame* outer) {
    auto& running = *module;
    if (running.hasDefinitions()) {
        // Globals will point into the module, so it is kept. One without definitions is destroyed
        // when this call returns.
        modules_.push_back(std::move(module));
        running.publish();
    }
    // Runs after publish(), so the main code can call procedures that are declared further down.
    return Frame::runMain(running, outer);
}

void Runtime::startClock() {
    deadline_.reset();
    if (options.timeout) deadline_ = tickCount() + options.timeout->count();
}

bool Runtime::isOutOfTime() const {
    return deadline_ && tickCount() > *deadline_;
}

void Runtime::interrupt() {
    // A held error goes first; the deadline stays set, so a time-out is raised at a later poll.
    raiseDeferred();
    if (isOutOfTime()) throw EAbort{"The script ran out of time"};
}

void Runtime::raiseDeferred() {
    // Cleared before the throw, so the error is raised once.
    if (deferred_) std::rethrow_exception(std::exchange(deferred_, nullptr));
}

void Runtime::runTerminator(const std::function<void()>& terminator) noexcept {
    const Ref self{this};
    const ScopedValue keptError{err->state, {}};
    // Set aside, or a poll() within the terminator would raise this older error there.
    auto first = std::exchange(deferred_, nullptr);
    try {
        enter([&] {
            terminator();
            return Variant{};
        });
    } catch (...) {
        deferred_ = std::current_exception();
    }
    // The earlier error wins over one from this terminator.
    if (first) deferred_ = std::move(first);
}

// The references returned keep the objects alive while close() calls them.
std::vector<Ref<Dependent>> Runtime::livingDependents() const {
    std::vector<Ref<Dependent>> living;
    for (auto* dependent : dependents_)
        if (dependent->tryAddRef()) living.push_back(Ref<Dependent>::adopt(dependent));
    return living;
}

void Runtime::close() {
    for (const auto& dependent : livingDependents()) dependent->terminate();

    // Listed anew, because terminators may have created or released objects.
    const auto living = livingDependents();
    // Detaches dying objects too, so that no destructor erases its place from a list that is gone.
    for (auto* dependent : std::exchange(dependents_, {})) dependent->runtime_ = nullptr;
    for (const auto& dependent : living) dependent->dropReferences();
    // Emptied by way of a temporary, so destructors that run meanwhile find an empty map and not a
    // half-cleared one.
    std::exchange(globals_, {}).clear();
    exposed_.clear();
    raiseDeferred();
}

void Runtime::finalRelease() noexcept {
    try {
        close();
    } catch (...) {
        // Swallowed: nobody is left to tell; a host that cares resets the engine first.
    }
}

// List iterators stay valid as others come and go, so the destructor can remove its own entry
// directly.
Dependent::Dependent(Runtime& runtime)
    : runtime_{&runtime}, place_{runtime.dependents_.insert(runtime.dependents_.end(), this)} {}

Dependent::~Dependent() {
    if (runtime_) runtime_->dependents_.erase(place_);
}

Runtime& Dependent::runtime() const {
    if (!runtime_)
        throw AutomationError{ResultCode::Failed, AutomationError::Description{"The object's script has ended"}};
    return *runtime_;
}

} // namespace talvoren::vbscript
