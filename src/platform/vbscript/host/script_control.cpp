#include "platform/vbscript/host/script_control.hpp"

#include "platform/automation/binding.hpp"
#include "platform/base/letter_case.hpp"

namespace talvoren::vbscript {

const Class& ScriptControl::staticClass() {
    using Self = ScriptControl;
    static const Class table =
        Class::of<Self>("IScriptControl")
            .property("Language", &Self::Language, &Self::SetLanguage, "VBScript or VBS")
            .property("Timeout", &Self::Timeout, &Self::SetTimeout, "In milliseconds; -1 for none")
            .field("AllowUI", &Self::AllowUI, "Whether scripts may show messages")
            .property("Error", &Self::Error, "What the last call failed with")
            .property("CodeObject", &Self::CodeObject, "Has the global procedures and variables as members")
            .method("AddObject", &Self::AddObject, "Name, Object, AddMembers = 0", "Gives scripts an object")
            .method("AddCode", &Self::AddCode, "Code", "Adds declarations, and runs the statements among them")
            .method("ExecuteStatement", &Self::ExecuteStatement, "Statement", "Runs statements")
            .method("Eval", &Self::Eval, "Expression", "The value of an expression")
            .method("Run", &Self::Run, "Procedure, Arguments", "Calls a procedure")
            .method("Reset", &Self::Reset, "Drops all code and objects")
            .build();
    return table;
}

template <typename Action>
auto ScriptControl::recordingError(Action action) {
    // The script may release the control that runs it.
    const Ref self{this};
    error_->clear();
    try {
        return action();
    } catch (const std::exception&) {
        error_->take(currentScriptError());
        throw;
    }
}

void ScriptControl::AddObject(const std::string& name, Object& object, bool addMembers) {
    engine_.addObject(name, &object, addMembers);
}

void ScriptControl::ExecuteStatement(const std::string& statement) {
    recordingError([&] { engine_.execute(statement); });
}

Variant ScriptControl::Eval(const std::string& expression) {
    return recordingError([&] { return engine_.evaluate(expression); });
}

Variant ScriptControl::Run(const std::string& procedure, Arguments arguments) {
    return recordingError([&] { return engine_.run(procedure, arguments); });
}

void ScriptControl::Reset() {
    recordingError([&] { engine_.reset(); });
}

void ScriptControl::SetLanguage(const std::string& language) {
    if (!sameText(language, "VBScript") && !sameText(language, "VBS"))
        throw AutomationError{ResultCode::InvalidArgument, language};
    language_ = language;
    Reset();
}

std::int32_t ScriptControl::Timeout() {
    const auto& timeout = engine_.options().timeout;
    return timeout ? narrow<std::int32_t>(timeout->count()) : noTimeout;
}

void ScriptControl::SetTimeout(std::int32_t milliseconds) {
    if (milliseconds < noTimeout) throw AutomationError{ResultCode::InvalidArgument, "Timeout"};
    engine_.options().timeout.reset();
    if (milliseconds != noTimeout) engine_.options().timeout.emplace(milliseconds);
}

} // namespace talvoren::vbscript
