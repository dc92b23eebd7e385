#pragma once

#include "masterdata/objects/card_object.hpp"

namespace talvoren {

extern const FieldInterface IMuplanTemelBilgi;
extern const FieldInterface IMuplanEkBilgi;
using TMuplanTemelBilgi = FieldObjectOf<IMuplanTemelBilgi>;
using TMuplanEkBilgi = FieldObjectOf<IMuplanEkBilgi>;

struct ParentAccount;

/// An account of the general ledger's chart. A code that is given without its separators is stored with them.
class TMuPlan : public CardObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TMuPlan(TKernel& kernel, TSirket& sirket);

    Ref<TMuplanTemelBilgi> TemelBilgi() const { return basicAs<TMuplanTemelBilgi>(); }
    Ref<TMuplanEkBilgi> EkBilgi() const { return extraAs<TMuplanEkBilgi>(); }

private:
    void KayitKontrol(Change change) override;
    void formatCode();
    void checkPresence(Change change);
    void checkLevel(const ParentAccount& parent);
    void checkLetters();
    void checkReferences();
    void AnaHesaptanDevral();
    void require(bool rule, std::string_view message);
};

} // namespace talvoren
