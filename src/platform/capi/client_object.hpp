/*
 * Declares the object that forwards member calls to a client's handler and calls the client's
 * dispose, if given, when it is destroyed.
 */
#pragma once

#include "platform/automation/object.hpp"
#include "talvoren.h"

namespace talvoren {

/// An object whose members a client serves through one C function.
class ClientObject final : public Object {
public:
    struct Callbacks {
        talvoren_handler handler;
        void (*dispose)(void* context);
        void* context;
    };

    ClientObject(std::vector<std::string> members, Callbacks callbacks)
        : members_{std::move(members)}, callbacks_{callbacks} {}
    ~ClientObject() override;

    std::optional<MemberId> findMember(std::string_view name) override;
    Variant invoke(MemberId id, InvokeKind kind, Arguments arguments) override;

private:
    // The position of a name determines its id, so the list must not change once ids are out.
    std::vector<std::string> members_;
    Callbacks callbacks_;
};

} // namespace talvoren
