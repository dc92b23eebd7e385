#pragma once

#include "platform/vbscript/runtime/variable.hpp"

namespace talvoren::vbscript {

class Module;
class Runtime;
struct Builtin;
struct Routine;
struct ScriptClass;

/// A member that scripts use without naming its object.
struct ExposedMember {
    Ref<Object> object;
    MemberId id;
};

/// What a global name stands for. There is one from a name's first mention on, so code is bound to it once and still
/// sees a definition that comes later.
struct Global {
    struct Undefined {};
    struct IsVariable {};

    std::string name;
    std::variant<Undefined, IsVariable, const Routine*, const ScriptClass*, const Builtin*, ExposedMember> meaning;
    /// Not part of the meaning: a ByRef parameter may point here while the name is defined anew.
    Variable variable;

    bool isVariable() const { return std::holds_alternative<IsVariable>(meaning); }
    bool isDefined() const { return !std::holds_alternative<Undefined>(meaning); }
    Variable& define(Variable initial) {
        meaning = IsVariable{};
        return variable = std::move(initial);
    }
};

/// A field, a method, or the procedures of a property.
struct ClassMember {
    const ast::NameEntry* entry = nullptr;
    std::optional<std::size_t> field;
    const Routine* get = nullptr;
    const Routine* let = nullptr;
    const Routine* set = nullptr;

    const Routine* routineFor(InvokeKind kind) const {
        return kind == InvokeKind::Get ? get : kind == InvokeKind::Put ? let : set;
    }
};

struct ScriptClass {
    const ast::Class& syntax;
    const Module& module;
    LookupKey key = newLookupKey();
    /// One for each slot of the class's scope.
    std::vector<ClassMember> members;
    const ClassMember* defaultMember = nullptr;
    const Routine* initialize = nullptr;
    const Routine* terminate = nullptr;

    const ClassMember* find(std::string_view name) const;
};

/// What a name means where no local variable has it.
struct Binding {
    const ClassMember* member = nullptr;
    Global* global = nullptr;
};

struct Routine {
    const ast::Procedure& syntax;
    Module& module;
    /// One for each slot of the procedure's scope.
    std::vector<Binding> bindings;
};

/// A parsed program whose names are bound.
class Module {
public:
    /// `context` is the class in one of whose methods the code is run by Eval or Execute.
    Module(Runtime& runtime, ast::Program parsed, std::string file, const ScriptClass* context);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    const Routine& main() const { return routines_.front(); }
    bool hasDefinitions() const { return !program.procedures.empty() || !program.classes.empty(); }
    /// Gives the global names their procedures and classes; the module must then last as long as the runtime.
    void publish();

    Runtime& runtime;
    const ast::Program program;
    const std::string file;
    /// From Eval or Execute.
    bool isNested = false;
    std::vector<Variant> literals;
    std::vector<MemberSite> sites;

private:
    const Routine& bind(const ast::Procedure& procedure, const ScriptClass* owner);
    const ScriptClass& bind(const ast::Class& syntax);

    std::deque<Routine> routines_;
    std::deque<ScriptClass> classes_;
};

} // namespace talvoren::vbscript
