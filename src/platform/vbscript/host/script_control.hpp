#pragma once

#include "platform/vbscript/engine.hpp"
#include "platform/vbscript/objects/err_object.hpp"

namespace talvoren::vbscript {

/// An engine as an automation object. A call that fails raises its ScriptError and also leaves it in Error.
///
/// A control that is added to itself lives until it is reset.
class ScriptControl : public Object {
public:
    static constexpr std::int32_t noTimeout = -1;

    explicit ScriptControl(Options options = {}) : engine_{std::move(options)} {}

    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    void AddObject(const std::string& name, Object& object, bool addMembers);
    void AddCode(const std::string& code) { ExecuteStatement(code); }
    void ExecuteStatement(const std::string& statement);
    Variant Eval(const std::string& expression);
    Variant Run(const std::string& procedure, Arguments arguments);
    void Reset();

    Ref<ErrObject> Error() const { return error_; }
    Ref<Object> CodeObject() { return engine_.codeObject(); }

    const std::string& Language() const { return language_; }
    /// "VBScript" or "VBS". Setting it resets the control.
    void SetLanguage(const std::string& language);
    /// In milliseconds.
    std::int32_t Timeout();
    void SetTimeout(std::int32_t milliseconds);
    bool& AllowUI() { return engine_.options().allowUi; }

private:
    template <typename Action>
    auto recordingError(Action action);

    Ref<ErrObject> error_ = makeObject<ErrObject>();
    std::string language_ = "VBScript";
    Engine engine_;
};

} // namespace talvoren::vbscript
