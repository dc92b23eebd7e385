/*
 * Translates between the document engine's types and those of TKosul. Calls go in with unset dates
 * replaced, and results come out as plain copies, so the engine keeps no reference into the
 * resolver's state. lastTermsObject and generalTerms show what the latest calls left there.
 */
#include "invoice/conditions/port.hpp"

#include "invoice/conditions/detail_object.hpp"

#include <algorithm>

namespace talvoren {

LineTerms EngineConditions::KalemKosullariniBul(const TGnlKalem& line, std::int16_t VadeGunu, DateTime KosulTarihi,
                                                DateTime FiyatTarihi, int VarsayilanListeFiyati) {
    const auto orDocumentDate = [&](DateTime date) { return isRealDate(date) ? date : document_.Ust.TARIH; };
    const auto detail = conditions_.KalemKosullariniBul(line, VadeGunu, orDocumentDate(KosulTarihi),
                                                        orDocumentDate(FiyatTarihi), VarsayilanListeFiyati);
    // Most terms are the line's own, but the discount types come from the general terms.
    // Designated initializers have to follow the order in which LineTerms declares its members.
    return {.price = detail.KalemBrutFiyat,
            .currency = detail.KalemDovTip,
            .discounts = detail.IskOranlari,
            .discountTypes = conditions_.general().SATIRISKTIP,
            .dueDate = detail.SabitVadeTar,
            .dueDays = detail.Vade,
            .firstDiscountIsAmount = detail.TutarMi,
            .freeGoods = {detail.MalFazlasi.StokKodu, detail.MalFazlasi.Miktarlar, detail.MalFazlasi.Fazlalar},
            .dueCode = detail.VadeKodu,
            .dueDiscountSlot = detail.VadeHangiIsk,
            .wasteDiscountSlot = detail.FireHangiIsk,
            .wasteDiscountType = detail.FireIskontoTipi};
}

Ref<Object> EngineConditions::lastTermsObject() const {
    // The object copies the result, so it keeps these terms when the next line is resolved.
    return makeObject<TFatKosulDetay>(conditions_.lastResult());
}

HeaderTerms EngineConditions::generalTerms() const {
    const auto& terms = conditions_.general();
    // A master without general terms gives hasMaster true and found false. Only the first general
    // rate is passed on here.
    return {.hasMaster = !conditions_.master().KOSUL_KOD.empty(),
            .found = !terms.KOSUL_KOD.empty(),
            .dueDate = terms.VadeTarihi,
            .discountTypes = terms.GENELISKTIP,
            .ISKORANI = terms.ISKORANI[1],
            .LISTEFIATI = terms.LISTEFIATI,
            .VADEGUNU = terms.VADEGUNU,
            .OdeKod = terms.OdeKod,
            .VADEBAZLISTEFIATI = conditions_.master().VADEBAZLISTEFIATI,
            .VADEISKVEYAFAIZ = conditions_.master().VADEISKVEYAFAIZ};
}

Numbered<double, 3> EngineConditions::BaslikKosullariniUygula() {
    Numbered<double, 3> general;
    // The temporary lives until the end of this statement, so its iterator is valid during the
    // copy. Slots after the third are dropped.
    std::copy_n(conditions_.BaslikKosullariniUygula().begin(), general.size(), general.begin());
    return general;
}

} // namespace talvoren
