/*
 * Works out quantities, unit factors, taxes and amounts from the fields of the lines. Sums of
 * quantity and amount run over Liste, but the average payment day runs over EskiListe and so needs
 * a snapshot taken beforehand.
 */
#include "core/data/dataset.hpp"
#include "core/session/environment.hpp"
#include "documents/model/document.hpp"
#include "platform/base/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

double quantityWithExtras(const TGnlKalem& line) {
    return line.rest->StHar_GCMik + line.rest->StHar_MalFisk + line.rest->EXPORTMIK;
}

} // namespace

std::int32_t storedParcelLink(const TXKavSet& row) {
    return row["L_YEDEK9"].AsInteger();
}

double KalemToplamMiktar(const TGnlKalem& line) {
    // A line with KoliStok counts as zero here, while ToplamMiktarHesapla still counts its
    // quantities.
    return line.rest->KoliStok ? 0 : quantityWithExtras(line);
}

double BirimCevrimKatsayisi(const TGnlKalem& line) {
    const bool withoutQuantities =
        line.rest->StHar_GCMik == 0 && line.rest->StHar_MalFisk <= 0 && line.rest->EXPORTMIK == 0;
    // A line without quantities gives 1 instead of 0, except a KoliStok line while
    // KarmaKoliKullanilirMi holds, which gives 0.
    return withoutQuantities && !(line.rest->KoliStok && KarmaKoliKullanilirMi()) ? 1 : KalemToplamMiktar(line);
}

bool OtvsizMi(const TGnlKalem& line) {
    constexpr double smallestTax = 0.01;
    return line.Otvtut < (IsSwitchOn("STOK", "OTV") ? 0 : smallestTax);
}

double TGnlKalemler::OtvTutari(const TGnlKalem& line) const {
    return owner_.isPriceDifferenceInvoice() ? 0 : std::abs(line.Otvtut);
}

double TGnlKalemler::OlcuBirimKatsayisi(char unit, int index) const {
    return Liste[index].factorOfUnit(unit - '0');
}

double TGnlKalemler::ToplamMiktarHesapla(char unit, bool weight) const {
    double total = 0;
    for (const auto& line : Liste)
        total += quantityWithExtras(line) * (weight ? line.BIRIM_AGIRLIK : line.factorOfUnit(unit - '0'));
    return total;
}

double TGnlKalemler::OrtalamaOdemeGunu() const {
    constexpr double smallestAmount = 0.0001;
    double weightedDays = 0;
    double total = 0;
    for (const auto& line : EskiListe) {
        const double amount = line.StHar_NF * KalemToplamMiktar(line);
        weightedDays += line.StHar_OdeGun * amount;
        total += amount;
    }
    // A tiny total is rounded to zero so that nothing is divided by it, while a clearly negative
    // one, as of returns, remains. For example, 30 days on 100 and 60 days on 200 give 15000 / 300
    // = 50.
    if (total < smallestAmount) total = RoundDecimal(0, total);
    return total == 0 ? 0 : RoundDecimal(0, weightedDays / total);
}

double TGnlKalemler::KalemTutari(const TGnlKalem& line) const {
    // A price-only line counts its price once, without regard to quantity.
    return owner_.Yuvarla(line.isPriceOnly() ? line.StHar_BF : KalemToplamMiktar(line) * line.StHar_BF);
}

double TGnlKalemler::KalemTutarToplami(bool skipExcluded) const {
    double total = 0;
    // Each amount is already rounded, so the total is a sum of rounded amounts.
    for (const auto& line : Liste)
        if (!(skipExcluded && line.rest->TutarHaric)) total += KalemTutari(line);
    return total;
}

} // namespace talvoren
