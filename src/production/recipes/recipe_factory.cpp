/*
 * Picks the class of a recipe line from its flags and returns a new object of it. The choice has
 * two steps: the kind of line picks a pair of classes, then whether the component is itself
 * produced picks one of the two. No field is filled or copied here; that is left to the caller, as
 * KalemOku does.
 */
#include "core/data/query.hpp"
#include "platform/base/text.hpp"
#include "production/recipes/recipe_items.hpp"

namespace talvoren::TReceteFactory {
namespace {

bool flag(const TXKavSet& row, std::string_view column) {
    return row[column].AsChar('H') == 'E';
}

template <typename Semi, typename Raw>
RecipeItem oneOf(bool semiFinished) {
    if (semiFinished) return std::make_unique<Semi>();
    return std::make_unique<Raw>();
}

// A production line counts as such only when fictitious, and then semiFinished plays no part.
RecipeItem byKind(bool fictitious, bool productionLine, bool semiFinished) {
    if (!fictitious) return oneOf<TYariMamulRecete, THammaddeRecete>(semiFinished);
    if (productionLine) return std::make_unique<TFiktifUretim>();
    return oneOf<TFiktifYariMamul, TFiktifHammadde>(semiFinished);
}

} // namespace

RecipeItem UretimKalemiOlustur(const TXKavSet& Satir, bool HepsiOtomatik) {
    // With H_OTOMATIK_URETIM 'E' and H_MAMULMU 'H', the line is raw unless HepsiOtomatik is set.
    const bool semiFinished = flag(Satir, "H_OTOMATIK_URETIM") && (HepsiOtomatik || flag(Satir, "H_MAMULMU"));
    return byKind(flag(Satir, "FIKTIFMI"), trim(Satir["HAM_KODU"].AsString()) == productionLineCode, semiFinished);
}

RecipeItem UretimKalemiKopyasi(const TReceteKalem& Kalem, bool HepsiOtomatik) {
    const bool semiFinished = Kalem.HamMamulMu && (HepsiOtomatik || Kalem.OtomatikUretim);
    if (!Kalem.Fiktif) return oneOf<TYariMamulRecete, THammaddeRecete>(semiFinished);
    if (Kalem.isProductionLine()) return std::make_unique<TFiktifUretim>();
    // A copy keeps its class: a kit's semi-finished component must carry its cost onto its product, as its line does.
    return oneOf<TFiktifYariMamul, TFiktifHammadde>(semiFinished);
}

RecipeItem AlternatifKalemi(const TReceteKalem& Kalem, bool HepsiOtomatik) {
    // The balance policy has its own pair of classes, and HepsiOtomatik does not affect the choice
    // between them here.
    if (Kalem.AltPolitikaUsk == 'B')
        return oneOf<TAltBakiyeYariMamul, TAltBakiyeHammade>(Kalem.HamMamulMu && Kalem.OtomatikUretim);
    return oneOf<TAlternativeYariMamul, TAlternativeHammadde>(Kalem.HamMamulMu &&
                                                              (HepsiOtomatik || Kalem.OtomatikUretim));
}

RecipeItem AlternatifSatiri(const TXKavSet& Satir, char Politika, bool HepsiOtomatik) {
    const bool produced = flag(Satir, "OTOREC");
    // Politika comes from the caller because the row is not asked for it.
    if (Politika == 'B')
        return oneOf<TAltBakiyeYariMamul, TAltBakiyeHammade>(produced && (HepsiOtomatik || flag(Satir, "MAMULMU")));
    return oneOf<TAlternativeYariMamul, TAlternativeHammadde>(produced && flag(Satir, "MAMULMU"));
}

} // namespace talvoren::TReceteFactory
