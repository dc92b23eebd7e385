#pragma once

#include "root/session/sirket.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

/// The root from which a script reaches every other script object. It lends its session to yeniSirketAktifEXE.
class KavrinCore final : public ScriptObject, public HostCore {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TBasisDataGlobal DataGlobal() const override { return context(); }
};

/// For the current session.
inline Ref<KavrinCore> KavrinCoreOlustur() {
    return makeObject<KavrinCore>();
}

} // namespace talvoren
