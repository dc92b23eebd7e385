/*
 * Wraps a company session and the records of its posting rules in objects that other programs can
 * hold. CompanyBridge reaches the session through environment() and makes a part for a nested
 * record when it is first asked for, passing that record by reference. Each class pairs a static
 * table of members with objectClass(), through which code that has just the base type finds the
 * table of the actual object.
 */
#pragma once

#include "core/parameters/company.hpp"
#include "core/session/bridge.hpp"

// A company session's parameters as the suite's other programs and a host see them (see bridge.hpp).

namespace talvoren {

/// IIntegration: one kind of cheque or note.
class TIntegration final : public BridgePart<TEnt> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using BridgePart::BridgePart;
};

/// ICAIntegration
class TCAIntegration final : public BridgePart<TCari_entegre> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using BridgePart::BridgePart;
};

/// IInventoryIntegration
class TInventoryIntegration final : public BridgePart<TStok_entegre> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using BridgePart::BridgePart;
};

/// IInvoiceIntegration
class TInvoiceIntegration final : public BridgePart<TFatura_entegre> {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using BridgePart::BridgePart;
};

/// IGV, which is IVLBasisClass with the company's parameters.
class CompanyBridge final : public SessionBridge {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    using SessionBridge::SessionBridge;

    // Dereferences asCompany() without a test, so a CompanyBridge may be made only for an
    // environment that is a TG_VClass. The accessors below rely on this too.
    TG_VClass& company() const { return *environment().asCompany(); }
    TTSVLGlobal& companyValues() const { return company(); }

    // Made when they are first asked for; later asks give the same objects.
    Ref<TIntegration> MSenEntegrasyon() { return part(mSen_, company().MSenEntegrasyon); }
    Ref<TIntegration> MCekEntegrasyon() { return part(mCek_, company().MCekEntegrasyon); }
    Ref<TIntegration> BSenEntegrasyon() { return part(bSen_, company().BSenEntegrasyon); }
    Ref<TIntegration> BCekEntegrasyon() { return part(bCek_, company().BCekEntegrasyon); }
    Ref<TCAIntegration> CariEntegrasyon() { return part(accounts_, company().CariEntegrasyon); }
    Ref<TInventoryIntegration> StokEntegrasyon() { return part(stock_, company().StokEntegrasyon); }
    Ref<TInvoiceIntegration> FaturaEntegrasyon() { return part(invoices_, company().FaturaEntegrasyon); }

private:
    // The values count just at the first call for a given slot; later calls return what the slot
    // holds and ignore them. A getter must therefore pair its slot with the same record each time.
    template <typename Part, typename Values>
    Ref<Part> part(Ref<Part>& made, Values& values) {
        if (!made) made = makeObject<Part>(kept(), values);
        return made;
    }

    // Four slots of one type: sharing one would answer for notes with the values of cheques.
    Ref<TIntegration> mSen_;
    Ref<TIntegration> mCek_;
    Ref<TIntegration> bSen_;
    Ref<TIntegration> bCek_;
    Ref<TCAIntegration> accounts_;
    Ref<TInventoryIntegration> stock_;
    Ref<TInvoiceIntegration> invoices_;
};

} // namespace talvoren
