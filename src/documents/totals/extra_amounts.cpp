/*
 * Works out the header's two extra amounts around the loop over the lines.
 * clearComputedExtraAmounts first removes what will be computed anew, beginExtraAmounts settles
 * whether freight is computed at all, and addExtraAmounts sums it line by line. finishExtraAmounts
 * then corrects the sums and adds their VAT last, since that reads the final amounts. What is set
 * off against the freight goes into FAT_ALTM2 as a negative amount. pass.computedFreight carries
 * the decision on freight from the start to the tonnage step.
 */
#include "documents/totals/extra_amounts.hpp"

#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/storage/accounts.hpp"
#include "documents/totals/vat.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren {
namespace {

constexpr int coatedGoods = 1; ///< An ECZA_FAT_TIP.
constexpr double fullDiscount = 100;

double shippedQuantity(const TGnlKalem& line) {
    return line.rest->StHar_GCMik + line.rest->StHar_MalFisk;
}

double freightAt(const TotalsPass& pass, const TGnlKalem& line, double factor) {
    return pass.document.Yuvarla(shippedQuantity(line) * line.BIRIM_AGIRLIK * line.card->NAKLIYET_TUT * factor);
}

/// The header's BrMaliyet takes the place of the account's freight factor.
bool freightFollowsCost(const TotalsPass& pass) {
    const DocumentKind kind = pass.header.Tip;
    if (SiparisMi(kind)) return pass.parameters.Sipmaliyet.on();
    if (isTransfer(kind)) return pass.parameters.Datmaliyet.on();
    return (isInvoice(kind) || isDispatchNote(kind)) && pass.parameters.Irsmaliyet.on();
}

bool supportsFreight(const TotalsPass& pass) {
    return pass.rules.freightSupport && pass.header.Tip == DocumentKind::salesOrder;
}

// A stored document keeps its amounts, even when its values are refreshed.
bool firstCalculation(const TotalsPass& pass) {
    return pass.DegerleriYenile && pass.document.YeniBelgeMi();
}

/// Nothing where the line's freight is not computed.
std::optional<double> freightOf(const TotalsPass& pass, const TGnlKalem& line) {
    // An empty result differs from 0: a single line with a value, even 0, makes beginExtraAmounts
    // clear the header's freight.
    const TFatuPrm& parameters = pass.parameters;
    const TGnlUst& header = pass.header;
    if (!parameters.FAT_ALTM1_VARMI.on()) return std::nullopt;
    // Such a line has its freight computed on stored documents too, without free goods and without
    // an account's factor.
    if (parameters.Kaplama.on() && pass.DegerleriYenile && line.rest->ECZA_FAT_TIP == coatedGoods)
        return pass.document.Yuvarla(line.BIRIM_AGIRLIK * line.rest->StHar_GCMik * line.card->NAKLIYET_TUT);

    const bool computed =
        parameters.FAT_ALTM1_HESAPLANSI.on() && firstCalculation(pass) && !parameters.ISKONTO5_HESAPLANSI.on();
    if (!computed && !supportsFreight(pass)) return std::nullopt;
    if (freightFollowsCost(pass)) return freightAt(pass, line, header.BrMaliyet);
    if (!pass.rules.freightSupport) return freightAt(pass, line, header.Cari.NAKLIYE_KATSAYISI);
    // A first discount that is an amount, or a full one, earns no freight here.
    if (supportsFreight(pass) && !line.rest->Isk_Flag && line.SatIsk[1] != fullDiscount)
        return freightAt(pass, line, header.TeslimCari.NAKLIYE_KATSAYISI);
    return std::nullopt;
}

/// The fund's rate is per mille.
double insuranceFund(const TFatuPrm& parameters, const TGnlKalem& line, double grossPrice, double netPrice) {
    // 200 pieces at 50 with a rate of 2 give 0.2 * 2 * 50 = 20. Any letter but B and N gives no
    // fund.
    const double price = parameters.FON_BRUT_ZOD == 'B' ? grossPrice : parameters.FON_BRUT_ZOD == 'N' ? netPrice : 0;
    return line.rest->StHar_GCMik / 1000 * parameters.SIGORTA_FON_ORANI * price;
}

/// The caption of the regional discount says so: "BÖLGE-NAKLİYE".
bool setsFreightOff(const TFatuPrm& parameters) {
    // The caption works as a switch: it needs both the word and the hyphen, so rewording it
    // changes the totals.
    if (!parameters.ISKONTO5_HESAPLANSI.on()) return false;
    const std::string caption = upperAscii(parameters.ISKONTO5_TANIM);
    return contains(caption, "NAKL") && contains(caption, "-");
}

/// The regional discount pays the freight first, and only what is left of it comes off the prices.
void setFreightOffAgainstRegionalDiscount(TotalsPass& pass) {
    TGnlUst& header = pass.header;
    const double factor = freightFollowsCost(pass) ? header.BrMaliyet : header.Cari.NAKLIYE_KATSAYISI;
    double freight = 0;
    for (const TGnlKalem& line : pass.document.Kalemler.EskiListe) {
        freight += freightAt(pass, line, factor);
        pass.regionalDiscount += shippedQuantity(line) * line.rest->BolgeFark * line.BIRIM_AGIRLIK;
    }
    // Otherwise the freight already in the header is what the discount pays.
    if (pass.parameters.FAT_ALTM1_HESAPLANSI.on() && pass.DegerleriYenile) {
        header.FAT_ALTM1 = freight;
        pass.computedFreight = true;
    }

    // A discount of 100 against a freight of 40 puts -40 in FAT_ALTM2 and leaves 60 for the lines.
    // Against 130 it is used up, and its rate goes to 0.
    const double paid = std::min(pass.regionalDiscount, header.FAT_ALTM1);
    // Subtracting from 0 avoids a negative zero when nothing is paid.
    header.FAT_ALTM2 = 0 - paid;
    header.GenIskTutar[3] = pass.regionalDiscount - paid;
    if (header.GenIskTutar[3] == 0) header.GenIskOran[3] = 0;
}

/// Freight is free from the delivery account's weight limit on, and has that account's factor below it.
void applyTonnage(TotalsPass& pass) {
    TGnlFat& document = pass.document;
    TGnlUst& header = pass.header;
    if (header.Tip != DocumentKind::salesOrder || !faturaSwitch("NAKLIYETONAJSAHA") || !faturaSwitch("NAKLIYEORANSAHA"))
        return;
    const auto [limit, factor] = CariEkDegerleri(header.TeslimCari.CARI_KOD, faturaSetting("NAKLIYETONAJSAHA"),
                                                 faturaSetting("NAKLIYEORANSAHA"));
    const bool free = limit <= document.Kalemler.ToplamMiktarHesapla('1', true);
    // An unchanged stored amount already has the factor in it. Applied again, a factor of 0.8
    // would turn a stored 80 into 64.
    const bool storedWithFactor =
        !pass.computedFreight && !document.YeniBelgeMi() && header.FAT_ALTM1 == document.EskiUst.FAT_ALTM1;
    if (!free && storedWithFactor) return;
    const double freight = free ? 0 : document.Yuvarla(header.FAT_ALTM1 * factor);
    // Replaced through document.work, so that the next calculation can start from the amount
    // without the factor.
    document.work.freightByTonnage.replace(header.FAT_ALTM1, freight);
}

void deductHoldingTax(TotalsPass& pass) {
    if (!Kultur6Mi() || !faturaSwitch("EKMALIYETSAHA")) return;
    // The setting picks the amount that the tax overwrites, whatever it held. Other numbers than 1
    // and 2 are an error.
    const int number = session().CustomPrm.ReadInteger("FATURA", "EKMALIYETSAHA");
    if (number != 1 && number != 2) throw ERangeError{};
    (number == 1 ? pass.header.FAT_ALTM1 : pass.header.FAT_ALTM2) = 0 - pass.holdingTax;
}

/// A computed fund bears the VAT rates of its lines.
void addFundVat(TotalsPass& pass) {
    // Needs the finished lines, since StHar_NF is set by applyTaxes. The fund is worked out again
    // because the header's sum no longer tells the rates apart.
    for (TGnlKalem& line : pass.document.Kalemler.EskiListe) {
        if (line.StHar_KDV == 0) continue;
        const bool takesVatOut = pass.header.KDV_DAHILMI && pass.parameters.FON_BRUT_ZOD == 'B';
        const double grossPrice = takesVatOut ? KdvHaricFiyat(pass.document, line, line.Yed_Bf) : line.StHar_BF;
        KdvDilimineEkle(pass.header, insuranceFund(pass.parameters, line, grossPrice, line.StHar_NF), line.StHar_KDV);
    }
}

void addVatOfExtraAmounts(TotalsPass& pass) {
    const TFatuPrm& parameters = pass.parameters;
    TGnlUst& header = pass.header;
    if (header.FAT_ALTM1 != 0 && parameters.NAKLIYE_KDV_ORANI > 0)
        KdvDilimineEkle(header, header.FAT_ALTM1, parameters.NAKLIYE_KDV_ORANI);
    // A negative amount lowers the VAT base in the same way.
    if (header.FAT_ALTM2 == 0) return;
    if (parameters.FAT_ALTM2_HESAPLANSI.on())
        addFundVat(pass);
    else if (parameters.SIGORTA_FON_KDV_ORAN > 0)
        KdvDilimineEkle(header, header.FAT_ALTM2, parameters.SIGORTA_FON_KDV_ORAN);
}

} // namespace

void clearComputedExtraAmounts(TGnlFat& document, bool refresh) {
    const TFatuPrm& parameters = document.Prm;
    TGnlUst& header = document.Ust;
    // Comes first, so that an amount which is not cleared below is the one from before the tonnage
    // factor.
    document.work.freightByTonnage.restore(header.FAT_ALTM1);

    const bool support = faturaSwitch("NAKLIYEDESTEGI");
    const bool supported = support && header.Tip == DocumentKind::salesOrder;
    const bool first = refresh && document.YeniBelgeMi();
    const bool computesFreight =
        (refresh && parameters.Kaplama.on()) || (first && parameters.FAT_ALTM1_HESAPLANSI.on());
    if (supported || (computesFreight && !support)) header.FAT_ALTM1 = 0;

    // An FAT_ALTM2 that came with the document is kept, unless it is computed here.
    const bool given = support || document.has(DocumentOption::enteredByClient) ||
                       document.has(DocumentOption::madeFromOrder) || document.has(DocumentOption::bulkInvoice);
    if (supported || (first && (parameters.FAT_ALTM2_HESAPLANSI.on() || !given))) header.FAT_ALTM2 = 0;
}

void beginExtraAmounts(TotalsPass& pass) {
    // All lines are asked before the first is added, as clearing the sum later would lose freight.
    pass.computedFreight = std::ranges::any_of(
        pass.document.Kalemler.EskiListe, [&](const TGnlKalem& line) { return freightOf(pass, line).has_value(); });
    if (pass.computedFreight) pass.header.FAT_ALTM1 = 0;
    if (setsFreightOff(pass.parameters)) setFreightOffAgainstRegionalDiscount(pass);
}

void addExtraAmounts(TotalsPass& pass, const PricedLine& priced) {
    const TFatuPrm& parameters = pass.parameters;
    TGnlUst& header = pass.header;
    header.FAT_ALTM1 += freightOf(pass, priced.line).value_or(0);
    if (!parameters.FAT_ALTM2_VARMI.on()) return;
    if (parameters.FAT_ALTM2_HESAPLANSI.on() && firstCalculation(pass))
        header.FAT_ALTM2 += pass.document.Yuvarla(insuranceFund(parameters, priced.line, priced.gross, priced.net));
    if (supportsFreight(pass)) header.FAT_ALTM2 += freightAt(pass, priced.line, header.Cari.NAKLIYE_KATSAYISI);
}

void finishExtraAmounts(TotalsPass& pass) {
    TGnlUst& header = pass.header;
    applyTonnage(pass);
    // The support cannot exceed the freight: 100 against 80 becomes -80, and 50 becomes -50. It
    // follows the tonnage step, so free freight leaves no support.
    if (supportsFreight(pass)) header.FAT_ALTM2 = 0 - std::abs(std::min(header.FAT_ALTM2, header.FAT_ALTM1));
    deductHoldingTax(pass);
    addVatOfExtraAmounts(pass);
}

// Adding rounded doubles can leave a residue, and the holding tax arrives unrounded.
void roundExtraAmounts(TotalsPass& pass) {
    if (!pass.DegerleriYenile) return;
    TGnlUst& header = pass.header;
    if (pass.parameters.Kaplama.on()) header.FAT_ALTM1 = pass.document.Yuvarla(header.FAT_ALTM1);
    if (pass.parameters.FAT_ALTM2_HESAPLANSI.on()) header.FAT_ALTM2 = pass.document.Yuvarla(header.FAT_ALTM2);
}

} // namespace talvoren
