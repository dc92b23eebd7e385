/*
 * Combines the terms of an additional condition with the current ones, for the header and for a
 * line. An entry whose mode replaces terms discards the current ones; otherwise chosen fields are
 * merged and the rest stay as they were. Days, rates and amounts pass through KosulDegerBirlestir,
 * while a line's discounts may cascade instead.
 */
#include "invoice/conditions/merging.hpp"

#include "platform/base/checked.hpp"

namespace talvoren {
namespace {

using enum TFatKosIlaveSekli;

template <std::integral Days>
Days combinedDays(Days added, Days current, TFatKosIlaveSekli mode) {
    // The merge is done in double, so two 16-bit values such as 30000 and 10000 add up to 40000
    // without wrapping, and narrow gets the true sum.
    return narrow<Days>(truncated(KosulDegerBirlestir(added, current, mode)));
}

void KosulIskontoBirlestir(const Numbered<double, 3>& added, Numbered<double, 3>& rates, TFatKosIlaveSekli mode) {
    for (int number = 1; number <= rates.size(); ++number)
        rates[number] = KosulDegerBirlestir(added[number], rates[number], mode);
}

TFatKosIlaveSekli modeByDominance(const TKosulDetay& current, const TKosulDetay& added, TFatKosIlaveSekli mode) {
    // The entry's mode holds only between equals. If just one side is dominant, its values win.
    if (current.BASKIN_KOSUL == added.BASKIN_KOSUL) return mode;
    return added.BASKIN_KOSUL ? additionalDominates : currentDominates;
}

/// An amount is never combined with a rate, and never cascades.
void combineDiscounts(TKosulDetay& result, const TKosulDetay& added, TFatKosIlaveSekli mode) {
    // If one side's first discount is an amount and the other's a rate, the loop starts at 2 and
    // the current first discount stays.
    for (int number = result.TutarMi == added.TutarMi ? 1 : 2; number <= DiscountRates::size(); ++number) {
        const bool isAmount = number == 1 && result.TutarMi;
        auto& value = result.IskOranlari[number];
        value = isAmount || result.IskToplamSekli == TFatIskToplamSekli::fitsNormal
                    ? KosulDegerBirlestir(added.IskOranlari[number], value, mode)
                    : KademeliEkle(added.IskOranlari[number], value);
    }
}

} // namespace

double KosulDegerBirlestir(double added, double current, TFatKosIlaveSekli mode) {
    switch (mode) {
    case fkisSifirHaric: return added != 0 ? current : 0;
    case fkisEksiSifirla: return added >= 0 ? added + current : 0;
    case fkisNormalTopla: return added + current;
    case additionalDominates: return added;
    default: return current;
    }
}

TKosulGenelRec Birlestir(TKosulGenelRec current, const TKosulGenelRec& added, const TKosulIlaveRec& entry) {
    if (replacesTerms(entry.mode)) return added;

    current.IlaveSekli = entry.mode;
    // Does not affect the three general rates below, which follow the mode alone.
    // BaslikKosullariniUygula reads it when it merges the threshold rates.
    current.IskToplamSekli = entry.summing;
    KosulIskontoBirlestir(added.ISKORANI, current.ISKORANI, entry.mode);
    current.VADEGUNU = combinedDays(added.VADEGUNU, current.VADEGUNU, entry.mode);
    current.PESISKORAN = KosulDegerBirlestir(added.PESISKORAN, current.PESISKORAN, entry.mode);
    current.GECIKMEKATSAYI = KosulDegerBirlestir(added.GECIKMEKATSAYI, current.GECIKMEKATSAYI, entry.mode);
    current.additionalRange = added.range;
    return current;
}

TKosulDetay Birlestir(TKosulDetay current, const TKosulDetay& added, TKosulIlaveRec& entry) {
    if (replacesTerms(entry.mode)) return added;

    current.IlaveSekli = entry.mode;
    // Must be set before combineDiscounts, which reads it from the result to choose between
    // merging and cascading.
    current.IskToplamSekli = entry.summing;
    if (added.DetayRangeIskonto.VarMi) current.EkKosulDetayRangeIsk = added.DetayRangeIskonto;
    // The first quantity tells whether there are free goods. The goods, their item filter and the
    // group flag move together, as they describe one offer.
    if (added.MalFazlasi.Miktarlar[1] != 0) {
        current.MalFazlasi = added.MalFazlasi;
        current.MalFiskIliski = added.MalFiskIliski;
        current.MalFiskGrupMu = added.MalFiskGrupMu;
    }
    if (!IslemTipiUygunMu(added.ISLEMTIPI)) current.ISLEMTIPI = added.ISLEMTIPI;

    // Starts from modeAsRead, since entry.mode may still hold what dominance decided for an
    // earlier line.
    entry.mode = modeByDominance(current, added, entry.modeAsRead);
    current.Vade = combinedDays(added.Vade, current.Vade, entry.mode);
    combineDiscounts(current, added, entry.mode);
    return current;
}

} // namespace talvoren
