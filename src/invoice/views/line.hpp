#pragma once

#include "invoice/object/kinds.hpp"
#include "invoice/views/line_reference.hpp"
#include "platform/automation/object.hpp"

namespace talvoren {

class TKalemDetay;
class TKalemSeri;

/// A view of one line of a document.
class TFatKalem final : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }
    /// Its failures are its document's.
    void memberFailed(const std::exception& failure) noexcept override;
    /// The component of a parcel that is not saved yet refuses changes.
    Variant invoke(MemberId id, InvokeKind kind, Arguments arguments) override;

    // The members that it does let through.
    static constexpr MemberId specialTaxPriceId = 340;
    static constexpr MemberId regionalDiscountId = 342;

    explicit TFatKalem(LineReference reference = {}) : reference_{std::move(reference)} {}

    TGnlKalem& line() const { return reference_.line(); }
    // A put takes a card of the line's own, so that no copy that shares it sees the change; a get does not.
    const LineCard& card() const { return line().card.get(); }
    LineCard& editCard() const { return line().card.edit(); }
    // The same for the rest of the line, which its copy as last totalled shares.
    const LineRest& rest() const { return line().rest.get(); }
    LineRest& editRest() const { return line().rest.edit(); }

    // line.cpp
    void SetSira(std::int32_t position);
    void SetSTra_GCMIK(double quantity) { editRest().entered.quantity = editRest().StHar_GCMik = quantity; }
    void SetStra_Exportmik(double quantity) { editRest().entered.exportQuantity = editRest().EXPORTMIK = quantity; }
    void SetSTra_BF(double price) { line().StHar_BF = line().Yed_Bf = price; }
    void SetSTra_ODEGUN(std::int16_t days);
    void SetVadetar(DateTime date);
    TFatKalemIskTipi Isk_Flag() const { return static_cast<TFatKalemIskTipi>(rest().Isk_Flag); }
    void SetIsk_Flag(TFatKalemIskTipi kind) { editRest().Isk_Flag = static_cast<std::uint8_t>(kind) != 0; }
    void SetYapKod(const std::string& code);
    std::string SatirBaziAcik(int Index) const { return line().notes->ACIKLAMA[noteNumber(Index)]; }
    void SetSatirBaziAcik(int Index, const std::string& text) {
        const int number = noteNumber(Index);
        line().notes.edit().ACIKLAMA[number] = text;
    }
    double BRCevrim(int Index) const;
    Ref<TKalemDetay> EkBilgiler() const;
    void KarmaKoliIsle();
    void KarmaKoliGuncelle();

    // line_serials.cpp
    int SeriEkle(std::string Seri1, std::string Seri2, std::string Aciklama1, std::string Aciklama2, double Miktar);
    void SeriSil(int SeriIndex);
    int SeriSayisi() const;
    Ref<TKalemSeri> SeriOku(int Index) const;

private:
    TFatura& invoice() const { return reference_.invoice(); }
    void BilesenDegisiklikKontrol() const;
    void KarmaKoliStokKontrol() const;
    /// The index, once the invoice keeps notes and it is one of theirs.
    int noteNumber(int index) const;

    LineReference reference_;
};

/// Makes a copy of the line the scratch engine's only one.
Ref<TFatKalem> viewOfCopy(TFatura& invoice, TGnlFat& scratch, const TGnlKalem& line);

} // namespace talvoren
