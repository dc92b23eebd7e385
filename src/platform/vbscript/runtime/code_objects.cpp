/*
 * Lets objects outside the running code reach global procedures and variables. One kind stands for
 * a single procedure, the other looks names up on request; both run the code inside the runtime's
 * enter, with no instance.
 */
#include "platform/vbscript/runtime/code_objects.hpp"

#include "platform/vbscript/runtime/frame.hpp"

#include <algorithm>

namespace talvoren::vbscript {
namespace {

// Null both for a null global and for one that means something other than a procedure.
const Routine* routineOf(const Global* global) {
    const auto* routine = global ? std::get_if<const Routine*>(&global->meaning) : nullptr;
    return routine ? *routine : nullptr;
}

// Holds the routine itself, not its name, so giving the global another meaning later does not
// change what is called.
class ProcedureReference : public Dependent {
public:
    explicit ProcedureReference(const Routine& routine) : Dependent{routine.module.runtime}, routine_{routine} {}

    std::string typeName() const override { return "Object"; }

    Variant invoke(MemberId id, InvokeKind kind, Arguments arguments) override {
        if (id != defaultMemberId || kind != InvokeKind::Get) throw ScriptError{Fault::unknownMember};
        return runtime().enter([&] { return Frame::call(routine_, nullptr, arguments); });
    }

private:
    const Routine& routine_;
};

class CodeObject : public Dependent {
public:
    explicit CodeObject(Runtime& runtime) : Dependent{runtime} {}

    std::string typeName() const override { return "Object"; }

    std::optional<MemberId> findMember(std::string_view name) override {
        auto* global = runtime().findGlobal(name);
        if (!global || !(global->isVariable() || routineOf(global))) return std::nullopt;
        // Entries are only appended, so an id stays good once given out. The first name asked for
        // gets 1, the second 2, and asking for the first again gives 1.
        if (std::ranges::count(members_, global) == 0) members_.push_back(global);
        return static_cast<MemberId>(std::ranges::find(members_, global) - members_.begin() + 1);
    }

    Variant invoke(MemberId id, InvokeKind kind, Arguments arguments) override {
        // Ids come from outside, so the range is checked before id - 1 is used as an index.
        if (id < 1 || id > std::ssize(members_)) throw ScriptError{Fault::unknownMember};
        return runtime().enter([&] {
            auto& global = *members_[static_cast<std::size_t>(id - 1)];
            if (global.isVariable()) return accessVariable(global.variable, kind, arguments, global.name);
            // The global is looked at again on each use, since it may have changed its meaning
            // after the id was given out. Procedures can only be read, which calls them.
            if (!routineOf(&global) || kind != InvokeKind::Get) throw ScriptError{Fault::unknownMember, global.name};
            return Frame::call(*routineOf(&global), nullptr, arguments);
        });
    }

private:
    /// Those asked for so far; their ids count from 1.
    std::vector<Global*> members_;
};

} // namespace

// The name is resolved here, once; an unknown name or a variable is refused at once rather than at
// the first call.
Ref<Object> makeProcedureReference(Runtime& runtime, std::string_view name) {
    const auto* routine = routineOf(runtime.findGlobal(name));
    if (!routine) throw ScriptError{Fault::invalidArgument, name};
    return makeObject<ProcedureReference>(*routine);
}

Ref<Object> makeCodeObject(Runtime& runtime) {
    return makeObject<CodeObject>(runtime);
}

} // namespace talvoren::vbscript
