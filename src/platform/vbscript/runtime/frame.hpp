#pragma once

#include "platform/base/scope.hpp"
#include "platform/vbscript/runtime/runtime.hpp"
#include "platform/vbscript/syntax/stack_limit.hpp"

#include <map>

namespace talvoren::vbscript {

class Instance;

/// One run of a procedure or of a module's own statements: its variables, and the walk over its syntax.
class Frame {
public:
    /// A variable or array element that was passed as an argument, and takes what the callee leaves there.
    struct Reference {
        std::size_t argument;
        Variable* variable;
        Indexes indexes;
    };

    /// ByRef parameters share the variables among the references, and are otherwise written back to the arguments.
    static Variant call(const Routine& routine, Instance* me, Arguments arguments,
                        std::span<const Reference> references = {});
    /// With an outer frame, the code shares that frame's variables.
    static Variant runMain(Module& module, Frame* outer);

    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    const ScriptClass* scriptClass() const;
    /// None for the statements of an Execute.
    std::optional<Location> location() const;
    /// This frame's procedure and those that called it, innermost first; without the statements of an Execute.
    std::vector<StackEntry> stack() const;

private:
    using Flow = ast::Flow;

    struct Local {
        /// Null while the name is no local variable.
        Variable* variable = nullptr;
        /// With parentheses, a function's name calls it again.
        bool isResult = false;
        Variable own;
    };

    struct Actuals {
        std::vector<Argument> values;
        std::vector<Reference> references;

        void writeBack();
    };

    Frame(const Routine& routine, Instance* me);

    // Variables
    void declareLocals();
    void declareGlobals();
    void shareVariablesOf(Frame& procedure);
    void takeArguments(Arguments arguments, std::span<const Reference> references);
    void returnArguments(Arguments arguments);
    Variable* localNamed(std::string_view name);
    Variable& createLocal(std::string_view name);
    Variable* variableAt(std::size_t slot);
    Variable* undeclaredVariable(std::size_t slot);
    Variable* variableToRead(const ast::Name& name);
    Variable& variableToWrite(std::size_t slot);
    const std::string& nameAt(std::size_t slot) const { return routine_.syntax.scope.entries[slot].name; }
    std::string procedureName() const;

    // Statements
    ScriptError placedError() const;
    template <typename Action>
    Variant placingErrors(Action action);
    template <typename Action>
    bool attempt(Action action);
    Flow run(const ast::Block& block);
    Flow run(const ast::Assignment& assignment);
    Flow run(const ast::Call& call);
    Flow run(const ast::If& statement);
    Flow run(const ast::Select& statement);
    Flow run(const ast::For& loop);
    Flow run(const ast::ForEach& loop);
    Flow run(const ast::Loop& loop);
    Flow run(const ast::With& statement);
    Flow run(const ast::ReDim& statement);
    Flow run(const ast::Erase& statement);
    Flow run(const ast::Exit& statement);
    Flow run(const ast::OnError& statement);
    bool holds(const ast::Condition& condition, bool negated = false);
    bool isConversion(const ast::Name& name);

    // Assignment
    bool appendedInPlace(const ast::Assignment& assignment);
    void assign(const ast::Name& target, Variant value, InvokeKind kind);
    void assign(const ast::Member& target, Variant value, InvokeKind kind);
    void assign(const ast::Index& target, Variant value, InvokeKind kind);
    std::vector<Argument> withValue(const ast::Arguments& indexes, Variant value);
    Variant* containerAt(const ast::Expression& expression, std::vector<std::vector<Argument>>& steps,
                         Variant& temporary);

    // Expressions
    Variant evaluate(const ast::Expression& expression);
    Variant valueOf(const ast::Constant& constant);
    Variant valueOf(const ast::Name& name);
    Variant valueOf(const ast::Member& member);
    Variant valueOf(const ast::Index& index);
    Variant valueOf(const ast::Group& group);
    Variant valueOf(const ast::Negation& negation);
    Variant valueOf(const ast::Not& negation);
    Variant valueOf(const ast::Binary& binary);
    Variant valueOf(const ast::New& creation);
    Variant valueOf(const ast::Me& me);
    Variant objectOf(const ast::Member& member);
    std::string_view nameOf(const ast::Expression& expression) const;
    Variant callNamed(const ast::Name& name);
    Variant callDefault(const Variant& container, const ast::Arguments& arguments, std::string_view name);
    Variant callRoutine(const Routine& routine, Instance* me, const ast::Arguments& arguments);
    std::vector<Argument> valuesOf(const ast::Arguments& arguments);
    Actuals actualsOf(const ast::Arguments& arguments);
    const FormatSettings& formats() const { return runtime_.options.formats; }

    const Routine& routine_;
    Module& module_;
    Runtime& runtime_;
    Instance* me_;
    Frame* caller_;
    /// The frame in which new variables come to live: this one, or the one that runs an Execute; null for globals.
    Frame* home_ = this;
    const Variant* withObject_ = nullptr;
    Position position_{1, 1};
    bool resumeNext_ = false;
    StackLimit stack_;
    ScopedValue<Frame*> entered_;
    std::vector<Local> locals_;
    /// Variables made by Execute that the procedure itself never mentions.
    std::map<std::string, Variable, CaseBlindLess> added_;
};

} // namespace talvoren::vbscript
