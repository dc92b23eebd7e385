#pragma once

#include "platform/vbscript/host/script_control.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

/// The objects that an engine may be given besides KavrinCore.
struct ScriptGlobals {
    bool InternalScriptControlInterface = false;
    /// Only in a company that runs the script system.
    bool AppGlobal = false;
};

/// A script engine of the current session, whose scripts have the root object as KavrinCore.
class KavrinCoreScript : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit KavrinCoreScript(ScriptGlobals globals = {});
    ~KavrinCoreScript() override;

    void AddObject(const std::string& name, Object& object, bool addMembers = false);
    bool& AllowUI() { return control_->AllowUI(); }

    // These two fail with a report that gives the error's number, place, source and description.
    void ExecuteStatement(const std::string& statement);
    Variant Eval(const std::string& expression);

private:
    [[noreturn]] void reportScriptError(const Exception& failure) const;

    Ref<vbscript::ScriptControl> control_;
};

inline Ref<KavrinCoreScript> KavrinCoreScriptOlustur() {
    return makeObject<KavrinCoreScript>();
}

inline Ref<KavrinCoreScript> KavrinCoreScriptAppGlobalOlustur() {
    return makeObject<KavrinCoreScript>(ScriptGlobals{.AppGlobal = true});
}

} // namespace talvoren
