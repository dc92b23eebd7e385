/*
 * Applies the price conditions of an invoice to its header and lines. The header and line
 * calculations first make sure that conditions are in use and prepared for the present header,
 * then work out the new terms on a copy. That copy is either shown to the client through a scratch
 * document or written back into the invoice. The prepared engine is kept in the invoice's
 * InvoiceConditions, so a changed condition code, account or date leads to a new preparation at
 * the next calculation.
 */
#include "invoice/pricing/conditions.hpp"

#include "invoice/object/invoice.hpp"
#include "invoice/pricing/line_terms.hpp"
#include "invoice/pricing/price_lists.hpp"
#include "invoice/views/header.hpp"
#include "invoice/views/line.hpp"

namespace talvoren {
namespace {

constexpr std::string_view conditionsFailure = "Koşul Uygulaması";

void KosulKontrol(TFatura& invoice) {
    if (!invoice.parameters().usesConditions.on() || !invoice.BelgeTipiKontrol())
        invoice.HataVer(ErrorCode::wrongUse, conditionsFailure,
                        "Koşul uygulaması için parametre ve fatura koşul kodunu kontrol ediniz");
}

void requireConditions(TFatura& invoice) {
    KosulKontrol(invoice);
    // Conditions that were never prepared do not suit either, because an empty optional equals no
    // subject.
    if (!invoice.conditions().suit(invoice.header())) KosullariHazirla(invoice);
}

bool KosulGenelGuncellenebilirMi(const TGnlFat& document) {
    const bool hasOwnDiscounts = !document.YeniBelgeMi() || document.has(DocumentOption::convertingDispatchNote) ||
                                 document.has(DocumentOption::madeFromOrder);
    // The answer is no only for a stored document, or one made from a dispatch note or an order,
    // and then only while the switch is on.
    return !(hasOwnDiscounts && faturaSwitch("KOSULGENELGUNCELLEME"));
}

bool leavesAccountsDiscount(const TGnlFat& document, const HeaderTerms& terms) {
    return !terms.VADEBAZLISTEFIATI && terms.VADEISKVEYAFAIZ == 'H' && !isRealDate(terms.dueDate) &&
           terms.ISKORANI == 0 && KosulGenelGuncellenebilirMi(document);
}

TGnlUst headerByConditions(TFatura& invoice) {
    requireConditions(invoice);
    auto header = invoice.header();
    header.GenIskOran = invoice.conditions()->BaslikKosullariniUygula();
    const auto terms = invoice.conditions()->generalTerms();
    header.GenIskTip = terms.discountTypes;
    // Must follow the assignment of GenIskOran above, since it replaces the first rate there with
    // the account's own.
    if (leavesAccountsDiscount(invoice.document(), terms)) header.GenIskOran[1] = header.Cari.ISKONTO_ORANI;

    // A due date 10 days after TARIH gives an ODEMEGUNU of 10. One on or before TARIH leaves the
    // header's days alone, and so does a VADEGUNU of 0 when there is no due date.
    if (!isRealDate(terms.dueDate)) {
        if (terms.VADEGUNU != 0) header.ODEMEGUNU = terms.VADEGUNU;
    } else if (terms.dueDate > header.TARIH) {
        header.ODEMEGUNU = wholeDays(terms.dueDate - header.TARIH);
    }
    header.OdeKod = terms.OdeKod;
    return header;
}

TGnlKalem lineByConditions(TFatura& invoice, int index) {
    requireConditions(invoice);
    auto line = invoice.lines()[index];
    applyLineTerms(invoice, line);
    return line;
}

} // namespace

void InvoiceConditions::prepare(TGnlFat& document) {
    // Forgetting comes first and preparedFor_ is set last, so a load that throws leaves the
    // conditions unprepared. The engine is made once and used again for later conditions.
    forget();
    if (!engine_) engine_ = port<ConditionsPort>().create(document);
    engine_->KosullariHazirla(document.Ust.KOSULKODU);
    preparedFor_ = subjectOf(document.Ust);
}

bool pricesByConditions(const TFatura& invoice) {
    return invoice.switches.KosulluHesapla && invoice.parameters().usesConditions.on() && invoice.BelgeTipiKontrol();
}

void KosullariHazirla(TFatura& invoice) {
    const auto bracket = invoice.enterSession();
    // Outside the try block, so that its own message is not wrapped in the one about failed
    // preparation.
    KosulKontrol(invoice);
    try {
        invoice.conditions().prepare(invoice.document());
    } catch (const Exception& failure) {
        invoice.HataVer(ErrorCode::ruleBroken, conditionsFailure,
                        std::string{"Koşul bilgileri hazırlanamadı \r\n"} + failure.what());
    }
}

Ref<Object> getirKosulDetay(TFatura& invoice, int KalemSiraNo) {
    const auto bracket = invoice.enterSession();
    auto& conditions = invoice.conditions();
    // Unlike the calculations, this function does not prepare the conditions itself; the client
    // must have done so.
    if (!conditions.isPrepared())
        invoice.HataVer(ErrorCode::wrongUse, conditionsFailure, "Önce KosullariHazirla yöntemini kullanmalısınız");
    try {
        const auto& header = invoice.header();
        conditions->KalemKosullariniBul(invoice.lines()[KalemSiraNo], 0, conditionDate(header), priceDate(header), 1);
        return conditions->lastTermsObject();
    } catch (const Exception& failure) {
        invoice.HataVer(ErrorCode::ruleBroken, conditionsFailure,
                        std::string{"Kalemler için detay koşul bilgisi okunamadı\r\n"} + failure.what());
    }
}

Ref<TFatUst> KosulUstGetir(TFatura& invoice) {
    const auto bracket = invoice.enterSession();
    auto& scratch = invoice.conditionScratch();
    scratch.Ust = headerByConditions(invoice);
    return makeObject<TFatUst>(invoice, scratch);
}

void KosulUstHesapla(TFatura& invoice) {
    const auto bracket = invoice.enterSession();
    // Worked out in full before the header is touched: an exception on the way leaves its
    // discounts, days and payment code unchanged.
    const auto granted = headerByConditions(invoice);
    auto& header = invoice.header();
    header.GenIskOran = granted.GenIskOran;
    header.GenIskTip = granted.GenIskTip;
    header.ODEMEGUNU = granted.ODEMEGUNU;
    if (invoice.switches.OtomatikOdemeKoduGetir) header.OdeKod = granted.OdeKod;
}

Ref<TFatKalem> KosulKalemGetir(TFatura& invoice, int KalemSiraNo) {
    const auto bracket = invoice.enterSession();
    return viewOfCopy(invoice, invoice.conditionScratch(), lineByConditions(invoice, KalemSiraNo));
}

void KosulKalemHesapla(TFatura& invoice, int KalemSiraNo) {
    const auto bracket = invoice.enterSession();
    // The right side is evaluated first, so the line is replaced only after its terms were found.
    invoice.lines()[KalemSiraNo] = lineByConditions(invoice, KalemSiraNo);
}

} // namespace talvoren
