/*
 * Runs the whole calculation of a document and the steps that depend on its result. Lines in
 * foreign currency are totalled first and the company's currency last, so that the header and the
 * snapshot end up in the latter. Exemptions can be judged only from finished sums, and a changed
 * rate makes both calculations run again. The withholding limit, due groups, unit prices, payment
 * days and the split by risk then work on what the passes left behind.
 */
#include "documents/totals/totals.hpp"

#include "core/sql/value_text.hpp"
#include "documents/postings/risk.hpp"
#include "documents/totals/currency.hpp"
#include "documents/totals/extra_amounts.hpp"
#include "documents/totals/payment_days.hpp"
#include "documents/totals/vat.hpp"
#include "documents/totals/withholding.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

TGnlUst totalInLineCurrency(TGnlFat& document, TotalsRules& rules, bool DegerleriYenile) {
    // Puts Nds back on leaving, so that the run in the company's currency starts with the decimals
    // the document had.
    const ScopedValue decimals{document.Nds, document.Nds};
    ToplamIkiGecis(document, rules, DegerleriYenile, KalemleriDovizeHazirla);
    // A copy, since the next run clears and refills the same header.
    return document.Ust;
}

void keepCurrencyTotals(TGnlUst& header, const std::optional<TGnlUst>& foreign) {
    // Without foreign lines the fields become 0, so that no amounts of an earlier calculation
    // remain.
    header.DovizBrutTutar = foreign ? foreign->BRUTTUTAR : 0;
    header.DovizKdv = foreign ? foreign->KDV : 0;
    header.DovizOtv = foreign ? foreign->specialConsumptionTax : 0;
    header.DovizTut = foreign ? foreign->GENELTOPLAM : 0;
}

void totalInBothCurrencies(TGnlFat& document, TotalsRules& rules, bool DegerleriYenile) {
    std::optional<TGnlUst> foreign;
    if (DovizliKalemVarMi(document)) foreign = totalInLineCurrency(document, rules, DegerleriYenile);
    ToplamIkiGecis(document, rules, DegerleriYenile);
    if (foreign) DovizToplamlariniAktar(document, *foreign);
    // Has to come last, because each pass sets DovizTut to 0.
    keepCurrencyTotals(document.Ust, foreign);
}

void applyWithholdingLimit(TGnlFat& document) {
    // The pass withholds line by line before the base of the whole document is known, so the limit
    // can be applied only now.
    if (document.Prm.FAT_ALTM2_TANIM == "TEVKİFAT" && TevkifatUygulanmazMi(document, TevkifatMatrahi(document)))
        document.TevkifatAgaci.Clear();
}

/// A dispatch note with special freight is entered with the price of each whole line.
void makeUnitPrices(TGnlFat& document) {
    for (TGnlKalem& line : document.Kalemler.EskiListe) {
        // Also keeps the divisions below from a quantity of 0. A line of 10 units entered at 250
        // gets a unit price of 25; a repeated calculation does not divide again, as it takes a new
        // snapshot.
        if (line.rest->StHar_GCMik <= 0) continue;
        line.StHar_NF /= line.rest->StHar_GCMik;
        line.Yed_Bf /= line.rest->StHar_GCMik;
        line.StHar_BF = line.Yed_Bf;
    }
}

} // namespace

void ToplamlariHesapla(TGnlFat& document, TotalsRequest request) {
    TotalsRules rules;
    totalInBothCurrencies(document, rules, request.DegerleriYenile);
    if (KdvIstisnaUygula(document)) totalInBothCurrencies(document, rules, request.DegerleriYenile);
    applyWithholdingLimit(document);

    groupByPaymentDays(document);
    if (document.BolunmusCari) GenelIskontoDagit(document);
    if (IrsaliyeParametresiAcikMi(document.Prm, document.kind()) && document.YeniBelgeMi()) makeUnitPrices(document);
    if (request.DegerleriYenile) settlePaymentDays(document, request.VadeOrtalamadan);
    if (RisksizVadeVarMi(document)) RiskFazlasiVadeyeBol(document);
}

void ToplamlariSifirla(TGnlFat& document, bool withExtras) {
    TGnlUst& header = document.Ust;
    header.KdvDagilimi = {};
    header.GenIskTutar = {};
    header.BRUTTUTAR = header.SAT_ISKT = header.MFAZ_ISKT = 0;
    header.KDV = header.MalFazlasiKdv = header.specialConsumptionTax = header.DovizTut = 0;
    clearComputedExtraAmounts(document, withExtras);

    document.TevkifatAgaci.Clear();
    // The lines add to these groups in every pass; left uncleared, a second pass would count each
    // amount twice and could lift a group over its threshold.
    if (document.KdvIstisnaAgaci) document.KdvIstisnaAgaci->Clear();
}

double GenelIskontoToplami(const TGnlUst& header) {
    return header.GenIskTutar[1] + header.GenIskTutar[2] + header.GenIskTutar[3];
}

bool CariHareketYazilirMi(const TGnlFat& document) {
    // A total of 0 is posted only where the switch asks for it.
    return document.Ust.GENELTOPLAM != 0 || faturaSwitch("TUTARSIZCAHAR");
}

bool SatisKdvDetayliMi(const TGnlFat& document) {
    const char code = document.Ust.KOD2;
    return !DepoBelgesiMi(document.kind()) && code != 0 && faturaSetting("SATISKDVDETAY") == textOfLetter(code);
}

} // namespace talvoren
