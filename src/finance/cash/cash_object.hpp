#pragma once

#include "finance/cash/movement.hpp"
#include "finance/cash/printing.hpp"
#include "finance/cheques/kinds.hpp"
#include "root/objects/data.hpp"

namespace talvoren {

class TKasaBakiye;

enum class TKasaIslem { tkCariOdeme, tkFaturaKayit, tkMuhtelif, tkKasaTransfer, tkKasaIptal, tkBankaHareket };

/// One movement of a cash box. A transaction leaves what it completed in the members, also when it fails.
class TKasa : public TData {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKasa(TKernel& kernel, TSirket& sirket);

    /// Writes the row alone, without any posting.
    void kayitYeni() override;
    bool kayitOku(TOkumaTipi OkumaTipi, const std::string& Kisit) override;

    /// Checks the members, and writes the row with its postings, or cancels them. True, or an error.
    bool KasaIslem(TKasaIslem IslemTipi);
    /// Cashes a customer's cheque or note, or pays one of our own.
    bool CSKOdeme(TCekSenType Tip);
    Ref<TKasaBakiye> KasaSonBakiye();
    std::string KasaHTML(std::int32_t DizaynID, TKasaBasimTipi KasaBasimTipi);

    const CashMovement& movement() const { return movement_; }

protected:
    DateTime BelgeTarihiAl() override { return movement_.Tarih; }

private:
    void SetTarih(DateTime date);
    /// Answers the row's SIRA.
    std::int32_t insertRow(std::int16_t branch);

    // transactions.cpp
    void stampEntry();
    void enter(const std::function<void()>& writeRows);
    void CariOdemeKaydet();
    void FaturaKaydet();
    void MuhtelifKaydet();
    void TransferKaydet();
    void BankaHareketiKaydet();
    void KasaIptal();

    CashMovement movement_;
    std::string ownTime_; ///< The last Zaman that the object chose, rather than the client.
};

} // namespace talvoren
