#include "production/recipes/recipe_items.hpp"

#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"

#include <algorithm>

namespace talvoren {

void TReceteKalem::GerekenMiktarHesapla() {
    GerekenMiktar = MiktarSabit ? Miktar : divide(UretimMiktari, FormulToplami) * Miktar;
}

void TReceteKalem::DepoAta(bool KalemDeposu, std::int32_t Depo) {
    if (!KalemDeposu || DepoKodu == 0) DepoKodu = Depo;
}

bool TReceteKalem::isProductionLine() const {
    return trim(HamKodu) == productionLineCode;
}

void TUretimRecete::FireOraniHesapla(bool FireMikKullan, bool FireKontrol) {
    if (FireMikKullan) FireOrani = FireMik;
    // A value of 1 or more is a quantity, which becomes a rate.
    if (FireKontrol || FireOrani >= 1) FireOrani = divide(FireOrani, Miktar);
}

namespace {

/// A quantity worked out of decimal figures, in decimals again: a stock of 0.7 less 0.4 covers a need of 0.3, though
/// its binary difference falls a shade short and would have a trace of it made.
double decimalQuantity(double quantity) {
    return RoundDecimal(10, quantity);
}

/// What the line consumes for one unit of the run's product. The fixed scrap belongs to the run, not to the formula
/// total, so it is divided by the produced quantity alone: the product then costs what its slip consumes.
double costPerUnit(const TUretimRecete& item) {
    return divide(item.ToplamTuketim(), item.UretimMiktari) * item.BirimMaliyet;
}

/// What a fictitious product's component consumes is spread over what the production line of its product makes
/// before scrap: each product then enters at what the slip consumes for it, as any other run's product does.
void carryOntoProductionLines(const TUretimRecete& component, const RecipeItems& list) {
    for (const auto& item : list)
        if (item->isProductionLine() && item->SarfedilenMamul == component.SarfedilenMamul)
            item->FiktifBirimMaliyet +=
                divide(component.ToplamTuketim() * component.BirimMaliyet, item->UretimMiktari * item->Miktar);
}

} // namespace

void THammaddeRecete::MaliyetUygula(double) {
    MamulBirimMaliyet = costPerUnit(*this);
}

void TFiktifHammadde::FiktifMaliyetAktar(const RecipeItems& Liste) {
    carryOntoProductionLines(*this, Liste);
}

void TAlternativeHammadde::MaliyetUygula(double) {
    MamulBirimMaliyet = costPerUnit(*this);
}

void TAltBakiyeHammade::MaliyetUygula(double) {
    MamulBirimMaliyet = divide(GerekenMiktar * BirimMaliyet, UretimMiktari);
}

void TYariMamulRecete::UretilecekMiktarHesapla(bool StokKullan, bool, double Bakiye) {
    // A line of a work order's copy is made by a work order of its own, so all of it comes from stock and costs what
    // its stock costs.
    if (!OtomatikUretilir()) {
        UretilecekMiktar = 0;
        return;
    }
    const double need = ToplamTuketim();
    UretilecekMiktar = std::max(0.0, decimalQuantity(StokKullan && Bakiye > 0 ? need - Bakiye : need));
}

double TYariMamulRecete::averageOfStockAndProduction(double UretimMaliyeti) const {
    const double need = ToplamTuketim();
    return divide((need - UretilecekMiktar) * BirimMaliyet + UretilecekMiktar * UretimMaliyeti, need);
}

void TYariMamulRecete::MaliyetUygula(double UretimMaliyeti) {
    UretilecekMiktar = std::max(0.0, UretilecekMiktar);
    BirimMaliyet = OtomatikUretim && ToplamTuketim() > 0 ? averageOfStockAndProduction(UretimMaliyeti) : UretimMaliyeti;
    UretimBirimMaliyeti = UretimMaliyeti;
    MamulBirimMaliyetHesapla();
}

void TYariMamulRecete::BakiyeAta(double B) {
    TUretimRecete::BakiyeAta(B);
    ToplamIhtiyac = B + ToplamTuketim();
}

double TYariMamulRecete::BakiyeEtkisi() const {
    throw Exception{"Not Implemented "};
}

void TYariMamulRecete::MamulBirimMaliyetHesapla() {
    MamulBirimMaliyet = costPerUnit(*this);
}

void TFiktifUretim::UretilecekMiktarHesapla(bool, bool FireDus, double) {
    UretilecekMiktar =
        decimalQuantity(FireDus ? UretimMiktari * Miktar - UretimMiktari * FireMik : UretimMiktari * Miktar);
}

void TFiktifUretim::BakiyeAta(double B) {
    TYariMamulRecete::BakiyeAta(B);
    ToplamIhtiyac = B;
}

void TFiktifYariMamul::FiktifMaliyetAktar(const RecipeItems& Liste) {
    carryOntoProductionLines(*this, Liste);
}

void TAlternativeYariMamul::MamulBirimMaliyetHesapla() {
    MamulBirimMaliyet = costPerUnit(*this);
}

void TAltBakiyeYariMamul::MamulBirimMaliyetHesapla() {
    MamulBirimMaliyet = divide(GerekenMiktar * BirimMaliyet, UretimMiktari);
}

void TMamulRecete::EkMaliyetUygula(bool Carp, double Oran1, double Oran2) {
    if (Oran1 <= 0 && Oran2 <= 0) return;
    double factor = 1 + Oran1 / 100 + Oran2 / 100;
    if (Carp) factor += Oran1 * Oran2 / 10000;
    BirimMaliyet *= factor;
}

} // namespace talvoren
