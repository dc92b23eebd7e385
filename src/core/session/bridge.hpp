#pragma once

#include "core/session/environment.hpp"
#include "platform/automation/object.hpp"

// A session's values as the suite's other programs and a host see them, through automation. The objects read and write
// the fields themselves, so both sides see a change at once. What the login, the settings and the rights decide can
// only be read, and the passwords not at all.

namespace talvoren {

/// A part of a session's values. It keeps the session alive.
template <typename Values>
class BridgePart : public Object {
public:
    BridgePart(TBasisDataGlobal kept, Values& values) : kept_{std::move(kept)}, values_{&values} {}

    Values& values() const { return *values_; }
    const TBasisDataGlobal& kept() const { return kept_; }

private:
    TBasisDataGlobal kept_;
    Values* values_;
};

/// ICustomPrm
class CustomParameters final : public BridgePart<TCustomPrm> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using BridgePart::BridgePart;
};

/// IAccountRecord of the bridge, which is not the ledger line of the same name.
class AccountLevels final : public BridgePart<TMuhRec> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using BridgePart::BridgePart;
};

/// IVLBasisClass
class SessionBridge : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    /// The session's own bridge: IGV for a company's, else this. Nothing without a session.
    static Ref<SessionBridge> of(const TBasisDataGlobal& kept);
    explicit SessionBridge(TBasisDataGlobal kept) : kept_{std::move(kept)} {}

    TBasisClass& environment() const { return *kept_.Session(); }
    THLVLGlobal& values() const { return environment(); }
    const TBasisDataGlobal& kept() const { return kept_; }

    // Made when they are first asked for; later asks give the same objects.
    Ref<AccountLevels> AccountRecord();
    Ref<CustomParameters> CustomPrm();

private:
    TBasisDataGlobal kept_;
    Ref<AccountLevels> accountLevels_;
    Ref<CustomParameters> customParameters_;
};

} // namespace talvoren
