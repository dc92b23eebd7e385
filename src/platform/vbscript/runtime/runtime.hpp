#pragma once

#include "platform/vbscript/options.hpp"
#include "platform/vbscript/runtime/builtin.hpp"
#include "platform/vbscript/runtime/module.hpp"

#include <exception>
#include <list>
#include <memory>

namespace talvoren::vbscript {

class Dependent;
class ErrObject;
class Frame;

enum class CodeKind { statements, expression };

/// The state behind an Engine. It is counted so that running code can outlast its engine.
class Runtime : public RefCounted {
public:
    Runtime(Options options, const Builtins& builtins);
    ~Runtime() override;

    Global& global(std::string_view name);
    Global* findGlobal(std::string_view name);
    void exposeMembers(Ref<Object> object) { exposed_.push_back(std::move(object)); }
    /// Whether an exposed object has a member of that name, which it then stands for.
    bool bindToExposedMember(Global& global);

    /// Code from the host.
    Variant runGlobally(std::string_view code, CodeKind kind, std::string_view file);
    /// Code from Eval or Execute, within a frame or, without one, globally. Its errors are placed at the caller.
    Variant runNested(std::string_view code, CodeKind kind, Frame* outer);

    /// Around every call from outside into script code.
    template <typename Action>
    Variant enter(Action action) {
        const Ref self{this};
        const bool isOutermost = innermost == nullptr;
        if (isOutermost) startClock();
        auto result = action();
        if (isOutermost) raiseDeferred();
        return result;
    }

    /// Between statements: raises a time-out, or what a Class_Terminate could not.
    void poll() {
        if (deadline_ || deferred_) interrupt();
    }
    bool isOutOfTime() const;
    /// Runs where nothing may be raised, and leaves Err alone.
    void runTerminator(const std::function<void()>& terminator) noexcept;
    /// Terminates and lets go of every object.
    void close();

    Options options;
    const Ref<ErrObject> err;
    Frame* innermost = nullptr;
    std::uint32_t randomSeed = 0x50000;

private:
    friend class Dependent;

    void finalRelease() noexcept override;
    Variant runModule(std::unique_ptr<Module> module, Frame* outer);
    std::vector<Ref<Dependent>> livingDependents() const;
    void startClock();
    void interrupt();
    void raiseDeferred();

    const Builtins& builtins_;
    std::unordered_map<std::string, Global, CaseBlindHash, CaseBlindEqual> globals_;
    std::vector<Ref<Object>> exposed_;
    std::vector<std::unique_ptr<Module>> modules_;
    std::list<Dependent*> dependents_;
    std::optional<std::int64_t> deadline_;
    std::exception_ptr deferred_;
};

/// An object that runs script code. It does not keep the runtime alive, since the runtime's variables may hold it.
class Dependent : public Object {
public:
    ~Dependent() override;

protected:
    explicit Dependent(Runtime& runtime);

    bool isAttached() const { return runtime_ != nullptr; }
    /// Fails once the runtime has been closed.
    Runtime& runtime() const;

private:
    friend class Runtime;

    /// The two rounds of closing: all objects are still whole in the first.
    virtual void terminate() noexcept {}
    virtual void dropReferences() noexcept {}

    Runtime* runtime_;
    std::list<Dependent*>::iterator place_;
};

} // namespace talvoren::vbscript
