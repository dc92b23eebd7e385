/*
 * Runs one activation of a procedure or of a module's main code. A frame links itself to its
 * caller, sets up its variables, takes the arguments, runs the body and hands changed arguments
 * back. Names resolve through a slot to a local, a class field or a global, in that order, and an
 * unknown name may create a variable. Errors pick up their place on the way out through the
 * frames.
 */
#include "platform/vbscript/runtime/frame.hpp"

#include "platform/vbscript/runtime/instance.hpp"

namespace talvoren::vbscript {
namespace {

using NameKind = ast::NameEntry::Kind;

bool declaresVariable(const ast::NameEntry& entry) {
    return entry.kind == NameKind::variable || entry.kind == NameKind::constant;
}

// The type is compared first, so an equal number of another type counts as changed. Arrays are
// compared by address: it is the same storage or it is not, without a walk through the elements.
bool isUntouched(const Variant& now, const Variant& before) {
    if (now.type() != before.type()) return false;
    return now.isArray() ? &now.array() == &before.array() : now == before;
}

} // namespace

// caller_ has to read the innermost frame before entered_ is given this one, or the chain would
// lead back to itself. locals_ gets its full size here and must not grow, because its entries hold
// pointers to their own variables.
Frame::Frame(const Routine& routine, Instance* me)
    : routine_{routine},
      module_{routine.module},
      runtime_{module_.runtime},
      me_{me},
      caller_{runtime_.innermost},
      entered_{runtime_.innermost, this},
      locals_(routine.bindings.size()) {}

/// The error being handled. The innermost frame that it reaches tells where it happened.
ScriptError Frame::placedError() const {
    auto error = currentScriptError();
    if (error.location.position.line != 0) return error;
    error.location = location().value_or(Location{});
    if (error.location.position.line != 0) error.stack = stack();
    return error;
}

template <typename Action>
Variant Frame::placingErrors(Action action) {
    try {
        return action();
    } catch (const std::exception&) {
        throw placedError();
    }
}

Variant Frame::call(const Routine& routine, Instance* me, Arguments arguments, std::span<const Reference> references) {
    const auto& syntax = routine.syntax;
    if (arguments.size() != syntax.byValue.size()) {
        // `list.Items(2)` takes an element of what a property without parameters gives.
        if (syntax.kind != ast::Procedure::Kind::propertyGet || !syntax.byValue.empty() || syntax.isDefault)
            throw ScriptError{Fault::wrongArguments, syntax.name};
        // The getter runs without arguments, and the ones given then serve as indexes into its
        // result. The inner call has matching counts, so this happens only once.
        return elementOf(call(routine, me, {}), arguments, syntax.name);
    }
    Frame frame{routine, me};
    // Checked before any locals are set up. Errors up to this point and in the two steps below are
    // raised outside placingErrors, so a calling frame places them at its own statement.
    if (frame.stack_.reached()) throw ScriptError{Fault::outOfStackSpace};
    frame.declareLocals();
    frame.takeArguments(arguments, references);
    return frame.placingErrors([&] {
        frame.run(syntax.body);
        // Reached only when the body ends normally; an error skips the writing back of arguments.
        frame.returnArguments(arguments);
        return syntax.resultSlot ? std::move(frame.locals_[*syntax.resultSlot].own.value) : Variant{};
    });
}

Variant Frame::runMain(Module& module, Frame* outer) {
    Frame frame{module.main(), outer ? outer->me_ : nullptr};
    // Nested code takes over the instance, the With object and the home frame of the code that
    // runs it. Without a home frame its declarations become globals.
    frame.home_ = outer ? outer->home_ : nullptr;
    frame.withObject_ = outer ? outer->withObject_ : nullptr;
    return frame.placingErrors([&] {
        if (frame.home_)
            frame.shareVariablesOf(*frame.home_);
        else
            frame.declareGlobals();
        // A program that is a single expression gives its value, and the body is not run.
        if (module.program.result) return frame.evaluate(*module.program.result);
        frame.run(module.program.main.body);
        return Variant{};
    });
}

const ScriptClass* Frame::scriptClass() const {
    return me_ ? &me_->scriptClass() : nullptr;
}

std::optional<Location> Frame::location() const {
    // Main code of a nested module has no place of its own, so errors in it are reported at the
    // statement that ran it, and the stack leaves it out.
    if (module_.isNested && &routine_ == &module_.main()) return std::nullopt;
    return Location{module_.file, position_};
}

std::vector<StackEntry> Frame::stack() const {
    std::vector<StackEntry> entries;
    for (const auto* frame = this; frame; frame = frame->caller_)
        if (auto place = frame->location()) entries.push_back({frame->procedureName(), std::move(*place)});
    return entries;
}

std::string Frame::procedureName() const {
    if (&routine_ == &module_.main()) return {};
    return me_ ? me_->scriptClass().syntax.name + "." + routine_.syntax.name : routine_.syntax.name;
}

void Frame::declareLocals() {
    const auto& syntax = routine_.syntax;
    for (std::size_t slot = 0; slot < locals_.size(); ++slot) {
        // Slots for other names keep a null variable, which sends variableAt on to the bindings.
        if (!declaresVariable(syntax.scope.entries[slot])) continue;
        auto& local = locals_[slot];
        local.own = Variable::declaredBy(syntax.scope.entries[slot], module_.literals);
        local.variable = &local.own;
        local.isResult = slot == syntax.resultSlot;
    }
}

/// A plain variable that earlier code has declared keeps its value.
void Frame::declareGlobals() {
    for (std::size_t slot = 0; slot < locals_.size(); ++slot) {
        const auto& entry = routine_.syntax.scope.entries[slot];
        auto& global = *routine_.bindings[slot].global;
        const bool exists = global.isVariable() && global.variable.kind == Variable::Kind::plain;
        // A second `Dim x` leaves x alone, while `Dim x(3)` and constants are defined afresh.
        if (declaresVariable(entry) && !(exists && entry.kind == NameKind::variable && !entry.bounds))
            global.define(Variable::declaredBy(entry, module_.literals));
    }
}

void Frame::shareVariablesOf(Frame& procedure) {
    for (std::size_t slot = 0; slot < locals_.size(); ++slot) {
        const auto& entry = routine_.syntax.scope.entries[slot];
        // Declared in the procedure first, so that the lookup below finds it. Names unknown to the
        // procedure get null and resolve through the bindings.
        if (declaresVariable(entry)) procedure.createLocal(entry.name) = Variable::declaredBy(entry, module_.literals);
        locals_[slot].variable = procedure.localNamed(entry.name);
        // Inside nested code too, the function's name must stand for its result variable.
        locals_[slot].isResult =
            procedure.routine_.syntax.resultSlot && sameText(entry.name, procedure.routine_.syntax.name);
    }
}

void Frame::takeArguments(Arguments arguments, std::span<const Reference> references) {
    for (const auto& reference : references) {
        // By-value parameters and array elements are left to the copy below. Any other reference
        // makes the parameter the caller's own variable, so writes show there at once.
        if (routine_.syntax.byValue[reference.argument] || !reference.indexes.empty()) continue;
        locals_[reference.argument].variable = reference.variable;
        // A second holder of an array would make the first write copy it.
        arguments[reference.argument].value = {};
    }
    // Copied, not moved: returnArguments compares with the original. It must follow the loop
    // above, which empties the shared arguments.
    for (std::size_t slot = 0; slot < arguments.size(); ++slot) locals_[slot].own.value = arguments[slot].value;
}

void Frame::returnArguments(Arguments arguments) {
    for (std::size_t slot = 0; slot < arguments.size(); ++slot) {
        const auto& value = locals_[slot].own.value;
        // Handles what was passed by copy: if an element of 5 became 6, the 6 is written to it.
        // Shared variables have Empty on both sides and are skipped.
        if (!routine_.syntax.byValue[slot] && !isUntouched(value, arguments[slot].value)) arguments[slot].write(value);
    }
}

Variable* Frame::localNamed(std::string_view name) {
    if (const auto slot = routine_.syntax.scope.find(name)) return locals_[*slot].variable;
    const auto found = added_.find(name);
    return found == added_.end() ? nullptr : &found->second;
}

Variable& Frame::createLocal(std::string_view name) {
    const auto slot = routine_.syntax.scope.find(name);
    // Names without a slot go to added_. Frames of nested code keep pointers to these variables,
    // so they must stay at their addresses.
    if (!slot) return added_[std::string{name}];
    auto& local = locals_[*slot];
    local.variable = &local.own;
    return local.own;
}

/// Null when the name stands for something else, or for nothing yet.
Variable* Frame::variableAt(std::size_t slot) {
    if (auto* local = locals_[slot].variable) return local;
    const auto& [member, global] = routine_.bindings[slot];
    // A member that is not a field, such as a method, gives null and hides a global of the same
    // name.
    if (member) return member->field ? &me_->field(*member->field) : nullptr;
    return global->isVariable() ? &global->variable : nullptr;
}

/// Makes the variable that the use of an unknown name asks for. Null when the name stands for something else.
Variable* Frame::undeclaredVariable(std::size_t slot) {
    const auto& [member, global] = routine_.bindings[slot];
    // Members exposed by the host are tried before anything is created, so a misspelt or new name
    // cannot hide one.
    if (member || global->isDefined() || runtime_.bindToExposedMember(*global)) return nullptr;
    const auto& entry = routine_.syntax.scope.entries[slot];
    // ReDim may introduce a name even under Option Explicit.
    if (module_.program.optionExplicit && entry.kind != NameKind::redimmed)
        throw ScriptError{Fault::undefinedVariable, entry.name};
    if (!home_) return &global->define({});
    // The slot remembers the new variable, so the next use finds it in variableAt.
    return locals_[slot].variable = &home_->createLocal(entry.name);
}

Variable* Frame::variableToRead(const ast::Name& name) {
    // In a function f, `f` reads the result so far while `f()` calls f again, so the form with
    // parentheses gives no variable.
    if (name.parenthesized && locals_[name.slot].isResult) return nullptr;
    auto* variable = variableAt(name.slot);
    return variable ? variable : undeclaredVariable(name.slot);
}

Variable& Frame::variableToWrite(std::size_t slot) {
    auto* variable = variableToRead({slot});
    // Null here means that the name stands for something that cannot be assigned, such as a
    // procedure.
    if (!variable) throw ScriptError{Fault::illegalAssignment, nameAt(slot)};
    return *variable;
}

} // namespace talvoren::vbscript
