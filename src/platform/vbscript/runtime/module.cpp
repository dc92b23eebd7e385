/*
 * Binds a parsed program to the runtime, so that running code reaches its names by slot. The
 * constructor fills the literal and site tables and binds the main code; publish() then binds the
 * procedures and classes and makes the global names mean them. Routines and classes live in
 * deques, because pointers to them are handed out and must survive later additions.
 */
#include "platform/vbscript/runtime/module.hpp"

#include "platform/vbscript/runtime/runtime.hpp"

namespace talvoren::vbscript {
namespace {

struct ValueOfLiteral {
    Variant operator()(ast::Blank blank) const {
        if (blank == ast::Blank::nothing) return Variant::nothing();
        return blank == ast::Blank::null ? Variant::null() : Variant{};
    }
    Variant operator()(const auto& value) const { return value; }
};

// Subs and Functions share the place of Property Get, which is why Class_Initialize is read from
// `get`.
const Routine*& placeOf(ClassMember& member, ast::Procedure::Kind kind) {
    if (kind == ast::Procedure::Kind::propertyLet) return member.let;
    return kind == ast::Procedure::Kind::propertySet ? member.set : member.get;
}

} // namespace

const ClassMember* ScriptClass::find(std::string_view name) const {
    const auto slot = syntax.scope.find(name);
    return slot ? &members[*slot] : nullptr;
}

Module::Module(Runtime& runtime, ast::Program parsed, std::string file, const ScriptClass* context)
    : runtime{runtime}, program{std::move(parsed)}, file{std::move(file)} {
    for (const auto& literal : program.literals) literals.push_back(std::visit(ValueOfLiteral{}, literal));
    for (const auto& name : program.sites) sites.emplace_back(name);
    // Must be the first routine bound, since main() returns the front of routines_.
    bind(program.main, context);
}

void Module::publish() {
    for (const auto& procedure : program.procedures) runtime.global(procedure.name).meaning = &bind(procedure, nullptr);
    for (const auto& syntax : program.classes) runtime.global(syntax.name).meaning = &bind(syntax);
}

const Routine& Module::bind(const ast::Procedure& procedure, const ScriptClass* owner) {
    Routine routine{procedure, *this};
    for (const auto& entry : procedure.scope.entries)
        routine.bindings.push_back({owner ? owner->find(entry.name) : nullptr, &runtime.global(entry.name)});
    return routines_.emplace_back(std::move(routine));
}

const ScriptClass& Module::bind(const ast::Class& syntax) {
    auto& bound = classes_.emplace_back(ScriptClass{syntax, *this});
    std::size_t fieldCount = 0;
    for (const auto& entry : syntax.scope.entries) {
        bound.members.push_back({&entry});
        // Methods take a slot but no field number: with a, Run, b in that order, b has slot 2 and
        // field 1.
        if (entry.kind == ast::NameEntry::Kind::variable) bound.members.back().field = fieldCount++;
    }
    // From here on `members` must not grow, as bindings and defaultMember point into it.
    for (const auto& procedure : syntax.procedures) {
        auto& member = bound.members[*syntax.scope.find(procedure.name)];
        placeOf(member, procedure.kind) = &bind(procedure, &bound);
        if (procedure.isDefault) bound.defaultMember = &member;
    }
    if (const auto* member = bound.find("Class_Initialize")) bound.initialize = member->get;
    if (const auto* member = bound.find("Class_Terminate")) bound.terminate = member->get;
    return bound;
}

} // namespace talvoren::vbscript
