#include "documents/totals/currency.hpp"

#include "documents/totals/pass.hpp"
#include "documents/totals/special_taxes.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>

namespace talvoren {
namespace {

void priceInCurrency(const TGnlFat& document, TGnlKalem& line) {
    const double price = DovizliKalemMi(line) ? line.StHar_DovFiat : 0;
    const double ratio = quotientOrZero(price, line.StHar_BF);
    line.StHar_BF = line.Yed_Bf = line.isPriceOnly() && SatisBelgesiMi(document.kind()) ? -price : price;
    line.loadedGCMik2 *= ratio;
    if (!FiyatFarkiKalemiMi(document, line)) line.Otvtut = ratio * document.Kalemler.OtvTutari(line);
    if (line.rest->Isk_Flag) line.SatIsk[1] *= ratio;
}

} // namespace

bool DovizliKalemVarMi(const TGnlFat& document) {
    return std::ranges::any_of(document.Kalemler.Liste, DovizliKalemMi);
}

void KalemleriDovizeHazirla(TGnlFat& document) {
    using enum TNDSTip;
    document.Nds[ndsTutar] = document.Nds[ndsDovtutar];
    document.Nds[ndsFiyat] = document.Nds[ndsDovFiyat];
    for (TGnlKalem& line : document.Kalemler.EskiListe) priceInCurrency(document, line);
}

void DovizToplamlariniAktar(const TGnlFat& document, TGnlUst& foreign) {
    const TGnlUst& local = document.Ust;
    if (foreign.BRUTTUTAR <= 0 || local.BRUTTUTAR == 0) return;
    const double rate = local.BRUTTUTAR / foreign.BRUTTUTAR;
    const auto rounded = [&](double amount) { return RoundDecimal(document.Nds[TNDSTip::ndsDovtutar], amount); };
    // The rounding is swapped for its conversion only where the total holds it.
    const bool withRounding = includesRounding(document);

    double withoutExtras =
        foreign.GENELTOPLAM - foreign.FAT_ALTM1 - foreign.FAT_ALTM2 - (withRounding ? foreign.YUVARLAMA : 0);
    if (document.Prm.NAKLIYE_KDV_ORANI > 0 && local.FAT_ALTM1 != 0) {
        // The foreign run's VAT has that of the unconverted freight in it.
        withoutExtras = (IskontoluTutar(document) + local.KDV) / rate;
        foreign.KDV = rounded(local.KDV / rate);
    }
    // An amount that only the foreign run found, such as a fund too small for the company's decimals, stays.
    if (local.FAT_ALTM1 != 0) foreign.FAT_ALTM1 = rounded(local.FAT_ALTM1 / rate);
    if (local.FAT_ALTM2 != 0) foreign.FAT_ALTM2 = rounded(local.FAT_ALTM2 / rate);
    foreign.YUVARLAMA = rounded(local.YUVARLAMA / rate);
    foreign.GENELTOPLAM =
        rounded(withoutExtras + foreign.FAT_ALTM1 + foreign.FAT_ALTM2 + (withRounding ? foreign.YUVARLAMA : 0));
}

} // namespace talvoren
