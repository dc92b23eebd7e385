/*
 * Tells from switches, parameters and the fields of a line how its special tax is reckoned and
 * whether its VAT follows rules of its own, without changing the document.
 */
#include "documents/totals/special_taxes.hpp"

#include "core/session/environment.hpp"

namespace talvoren {

double OtvOranCarpani() {
    // OTV takes precedence: OTVORANONDALIK matters only while it is off.
    if (IsSwitchOn("STOK", "OTV")) return 1;
    return IsSwitchOn("STOK", "OTVORANONDALIK") ? 10'000 : 100'000;
}

bool FiyatFarkiKalemiMi(const TGnlFat& document, const TGnlKalem& line) {
    return !document.isPriceDifferenceInvoice() && OtvsizMi(line);
}

double KalemOtvTutari(const TGnlFat& document, const TGnlKalem& line) {
    return document.Kalemler.OtvTutari(line) * (OtvBirimAgirlikMi() ? line.rest->OTVFIYAT : line.BIRIM_AGIRLIK);
}

bool SigaraKdvKalemiMi(const TGnlFat& document, const TGnlKalem& line) {
    return document.Ust.Cari.tobacconist && line.card->Sigara;
}

bool AltinKalemiMi(const TGnlFat& document, const TGnlKalem& line) {
    // The parameter alone is not enough: the line's second unit must also have a factor other than
    // 1.
    return document.Prm.altin.on() && line.factorOfUnit(2) != 1;
}

bool OtvFiyatKalemiMi(const TGnlKalem& line) {
    return line.rest->OTVFIYAT != 0 && GumusTevkifatMi();
}

} // namespace talvoren
