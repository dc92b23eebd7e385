/*
 * Declares the card that CardObject loads and saves for one account, with typed access to its
 * basic and extra values and two queries for risk figures.
 */
#pragma once

#include "masterdata/accounts/risk.hpp"
#include "masterdata/objects/card_object.hpp"

namespace talvoren {

// `extern` gives these constants external linkage. As template arguments of the aliases below they
// must be the same objects in every source file, or each file would get field types of its own.
extern const FieldInterface ICariTemelBilgi;
extern const FieldInterface ICariEkBilgi;
using TCariTemelBilgi = FieldObjectOf<ICariTemelBilgi>;
using TCariEkBilgi = FieldObjectOf<ICariEkBilgi>;

/// The card of a customer or supplier.
class TCari : public CardObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TCari(TKernel& kernel, TSirket& sirket);

    Ref<TCariTemelBilgi> TemelBilgi() const { return basicAs<TCariTemelBilgi>(); }
    Ref<TCariEkBilgi> EkBilgi() const { return extraAs<TCariEkBilgi>(); }

    double RiskBul(bool OrtakGruplarKumule, TCariRiskTipi RiskTipi, const std::string& CariKodu, DateTime Tarih,
                   const std::string& BelgeTipi, const std::string& BelgeNo);
    Ref<TCariRiskBilgi> RiskBilgiGetir(bool OrtakGruplarKumule, const std::string& CariKodu, DateTime Tarih,
                                       const std::string& BelgeTipi, const std::string& BelgeNo);

private:
    // Private here, yet still reached through CardObject's virtual calls.
    void KayitKontrol(Change change) override;
    void keepStoredValues(FieldObject& stored) override;
    void YeniKayitKontrol();
    void checkLedgerAccount(const std::string& account);
};

} // namespace talvoren
