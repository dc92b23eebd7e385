#pragma once

#include "core/session/context.hpp"
#include "platform/automation/object.hpp"

namespace talvoren {

/// An object for scripts. It keeps the session that is current when it is made alive, and every call through
/// automation runs in that session, whichever the caller has.
class ScriptObject : public Object {
public:
    Variant invoke(MemberId id, InvokeKind kind, Arguments arguments) final {
        const auto bracket = context_.enter();
        return Object::invoke(id, kind, arguments);
    }

protected:
    const TBasisDataGlobal& context() const { return context_; }

private:
    TBasisDataGlobal context_ = CurrentDataGlobal();
};

} // namespace talvoren
