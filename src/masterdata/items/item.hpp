/*
 * Declares the stock item's card as a CardObject with typed access to its basic and extra values.
 */
#pragma once

#include "masterdata/objects/card_object.hpp"

namespace talvoren {

// Without extern a const at namespace scope belongs to one source file; the field object types
// named after these two must be the same everywhere.
extern const FieldInterface IStokTemelBilgi;
extern const FieldInterface IStokEkBilgi;
using TStokTemelBilgi = FieldObjectOf<IStokTemelBilgi>;
using TStokEkBilgi = FieldObjectOf<IStokEkBilgi>;

/// The card of a stock item.
class TStok : public CardObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TStok(TKernel& kernel, TSirket& sirket);

    Ref<TStokTemelBilgi> TemelBilgi() const { return basicAs<TStokTemelBilgi>(); }
    Ref<TStokEkBilgi> EkBilgi() const { return extraAs<TStokEkBilgi>(); }

private:
    // Besides checking, it fills defaults into the values about to be written.
    void KayitKontrol(Change change) override;
    void checkCode(Change change);
    void checkDetailCode();
    void fillDefaults(Change change);
    void BarkodKontrol();
};

} // namespace talvoren
