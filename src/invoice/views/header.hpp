#pragma once

#include "documents/model/header.hpp"
#include "invoice/object/kinds.hpp"
#include "platform/automation/object.hpp"

namespace talvoren {

class TFatura;
class TGnlFat;

/// A view of the header of one of an invoice object's engines. It keeps that object alive.
class TFatUst final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    /// Its failures are its document's.
    void memberFailed(const std::exception& failure) noexcept override;

    /// Of no document: every member fails.
    TFatUst() = default;
    TFatUst(TFatura& invoice, TGnlFat& document);

    TGnlUst& header() const;
    FatuEkKaydi& texts() const;

    void SetCariKod(const std::string& code);
    void SetCARI_KOD2(const std::string& code);
    void SetTarih(DateTime date) { header().TARIH = date.dateOnly(); }
    TFaturaTip Tip() const;
    void SetTip(TFaturaTip kind);
    TFaturaTipi TIPI() const { return storedType(header().TIPI); }
    void SetTIPI(TFaturaTipi type) { header().TIPI = type; }
    TAmbarHarTur AMBHARTUR() const;
    void SetAMBHARTUR(TAmbarHarTur movement) { header().AMBHARTUR = storedLetter(movement); }
    TCikisYeri CikisYeri() const;
    void SetCikisYeri(TCikisYeri place) { header().CikisYeri = storedLetter(place); }
    TFatUstDegissin Degissin() const;
    void SetDegissin(TFatUstDegissin choice) { header().whatGivesWay = static_cast<int>(choice); }
    /// Of general discount 1 to 3. Its rate follows.
    void setDiscountAmount(int number, double amount);

private:
    TGnlFat& document() const;
    void readCard(const std::string& code, AccountCard& card, bool ofDelivery);

    Ref<TFatura> invoice_;
    TGnlFat* document_ = nullptr;
};

} // namespace talvoren
