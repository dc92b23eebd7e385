#pragma once

#include "root/session/sirket.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

/// The facts of a session, as they are at each call. Nothing can be changed through it.
class KavrinCoreSession : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
};

/// A session as a value that a script can pass on.
class DataGlobalObject final : public ScriptObject, public HostCore {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TBasisDataGlobal DataGlobal() const override { return context(); }
};

} // namespace talvoren
