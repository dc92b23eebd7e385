/*
 * Turns the snapshot's lines into the amounts of the header, in one pass or two. Each line goes
 * through discounts, extra amounts, the removal of VAT and the taxes, which leave their sums in
 * the TotalsPass and the header; the VAT total, the general discounts and the grand total follow
 * once all lines are in. If the first pass leaves sums that rounding would change, a second starts
 * from cleared totals and a new snapshot, with the first one's result in `previous`.
 */
#include "documents/totals/pass.hpp"

#include "documents/storage/parameter_loading.hpp"
#include "documents/totals/discounts.hpp"
#include "documents/totals/extra_amounts.hpp"
#include "documents/totals/line_taxes.hpp"
#include "documents/totals/special_taxes.hpp"
#include "documents/totals/vat.hpp"

#include <algorithm>

namespace talvoren {
namespace {

void totalLine(TotalsPass& pass, TGnlKalem& line) {
    // Such a line keeps its gross price as the net one and adds nothing to the sums of the pass.
    if (line.rest->KoliStok && pass.rules.usesParcels) {
        line.StHar_NF = line.StHar_BF;
        return;
    }
    PricedLine priced{line};
    applyDiscounts(pass, priced);
    addExtraAmounts(pass, priced);
    // The discounts had to see the price with its VAT, the taxes need it without: at 20 percent an
    // ordinary price of 120 goes on as 100.
    if (pass.discountsIncludeVat() && !AltinKalemiMi(pass.document, line))
        priced.net = KdvHaricFiyat(pass.document, line, priced.net);
    applyTaxes(pass, priced);
}

/// A tax that is a cost is in the net prices; it comes out of the gross amount, since the grand total adds it again.
/// Requests and offers take it into their prices as purchases do, and so lose it here too.
bool netTotalIncludesSpecialTax(TotalsPass& pass) {
    const TGnlUst& header = pass.header;
    if (header.specialConsumptionTax == 0 || pass.rules.communicationTax) return false;
    if (header.specialConsumptionTax > 0 && header.KDV_DAHILMI) return true;
    const bool goodsComeIn = SatisBelgesiMi(header.Tip) ? isReturn(header.TIPI) : AlisKdvGrubuMu(header.Tip);
    // The parameter comes last because asking for it may load the invoice parameters.
    return goodsComeIn && pass.rules.purchaseTaxIsCost();
}

/// The gross amount is built up from the net total, so that the header adds up whatever was rounded.
void composeHeader(TotalsPass& pass) {
    const TGnlFat& document = pass.document;
    TGnlUst& header = pass.header;
    const double discounts = GenelIskontoToplami(header) + header.SAT_ISKT + header.MFAZ_ISKT;
    const double containedTax = netTotalIncludesSpecialTax(pass) ? header.specialConsumptionTax : 0;
    // With discounts of 100, a net total of 900 and a contained tax of 50 the gross amount is 950.
    header.BRUTTUTAR = discounts + document.Yuvarla(pass.netTotal) - containedTax;
    deriveRatesFromLines(pass);

    roundExtraAmounts(pass);
    for (double* sum : {&header.BRUTTUTAR, &header.SAT_ISKT, &header.MFAZ_ISKT, &header.specialConsumptionTax})
        *sum = document.Yuvarla(*sum);
    const double rounding = includesRounding(document) ? header.YUVARLAMA : 0;
    header.GENELTOPLAM = document.Yuvarla(IskontoluTutar(document, {.withExtras = true}) + header.KDV + rounding);
    deriveRegionalRate(pass);
}

ToplamGecisSonucu ToplamHesaplamaCekirdegi(TotalsPass pass, void (*prepare)(TGnlFat&)) {
    TGnlFat& document = pass.document;
    ToplamlariSifirla(document, pass.DegerleriYenile);
    restoreGivenRates(pass);
    // `prepare` changes the lines of the snapshot, so it has to wait until the snapshot is taken.
    document.Kalemler.KalemleriYedekle();
    if (prepare) prepare(document);

    beginExtraAmounts(pass);
    for (TGnlKalem& line : document.Kalemler.EskiListe) totalLine(pass, line);
    finishExtraAmounts(pass);

    // Needs the bases of all lines, and must come before composeHeader, which adds KDV to the
    // grand total.
    totalVat(document);
    roundGeneralDiscounts(pass);
    composeHeader(pass);
    // A member of a parameter is not moved on return by itself; without std::move the map would be
    // copied.
    return std::move(pass.result);
}

bool leavesRounding(const TGnlFat& document, const ToplamGecisSonucu& result) {
    // With two decimals, a net sum of 10.004 for some rate asks for a second pass, and one of
    // 10.00 does not.
    return result.discountRounding != 0 || std::ranges::any_of(result.netByVatRate, [&](const auto& entry) {
               return document.Yuvarla(entry.second) != entry.second;
           });
}

} // namespace

bool TotalsRules::purchaseTaxIsCost() {
    if (!purchaseTaxIsCost_) {
        TXQuery query;
        query.RightChecking = false;
        purchaseTaxIsCost_ = FaturaParametreleriniYukle(query).purchase.purchaseTaxIsCost();
    }
    return *purchaseTaxIsCost_;
}

void ToplamIkiGecis(TGnlFat& document, TotalsRules& rules, bool DegerleriYenile, void (*prepare)(TGnlFat&)) {
    const auto first = ToplamHesaplamaCekirdegi({document, rules, DegerleriYenile, nullptr}, prepare);
    if (leavesRounding(document, first)) ToplamHesaplamaCekirdegi({document, rules, DegerleriYenile, &first}, prepare);
}

bool includesRounding(const TGnlFat& document) {
    // A rounding digit above 1 decides for every kind of document; the switches count only below
    // that.
    if (document.Prm.roundingDigit > 1) return true;
    const DocumentKind kind = document.kind();
    return (isInvoice(kind) || isDispatchNote(kind) || SiparisMi(kind)) &&
           faturaSwitch(SatisBelgesiMi(kind) ? "SATFATKARSITOPLAM" : "ALFATKARSITOPLAM");
}

} // namespace talvoren
