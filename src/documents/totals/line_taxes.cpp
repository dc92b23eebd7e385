#include "documents/totals/line_taxes.hpp"

#include "documents/totals/special_taxes.hpp"
#include "documents/totals/vat.hpp"
#include "documents/totals/withholding.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

/// The VAT on the workmanship of gold, whatever the line's own rate.
constexpr double workmanshipVatRate = 18;
constexpr int goldRateDecimals = 2;

/// How the special tax looks at a document.
struct Trade {
    explicit Trade(const TGnlUst& header)
        : sale{SatisKdvGrubuMu(header.Tip)},
          purchase{AlisKdvGrubuMu(header.Tip)},
          returned{header.TIPI == ft_Iade},
          billed{isBilledDispatchNote(header.Tip)} {}

    bool goodsGoOut() const { return returned ? purchase : sale; }
    bool goodsComeIn() const { return returned ? sale : purchase; }

    bool sale;
    bool purchase;
    bool returned;
    bool billed;
};

bool bearsSpecialTax(const TGnlUst& header, const TGnlKalem& line) {
    const Trade trade{header};
    if (line.card->OtvFlag == taxedOnPurchase) return trade.goodsComeIn();
    const bool exempt = trade.sale && isExport(header.TIPI) &&
                        !(header.TIPI == ft_Ihracat && header.EXPORTTYPE == exportType::registered);
    return line.card->OtvFlag == taxedOnSale && trade.goodsGoOut() && !exempt;
}

bool specialTaxIsWaived(const TotalsPass& pass) {
    return pass.parameters.OTV_SIFIRLAMA.on() &&
           upperAscii(pass.header.KOD2) == upperAscii(pass.parameters.OTV_SIFIR_KOD2);
}

/// Asks the current line: in a foreign currency the copy's amount may be small enough to pass for a rate.
bool taxIsRate(TGnlFat& document, const TGnlKalem& copy) {
    const TGnlKalem* line = document.Kalemler.lineOf(copy);
    return FiyatFarkiKalemiMi(document, line ? *line : copy);
}

double taxRate(const TGnlFat& document, const TGnlKalem& line) {
    return document.Kalemler.OtvTutari(line) * OtvOranCarpani();
}

double fixedTax(const TotalsPass& pass, TGnlKalem& line) {
    if (line.BIRIM_AGIRLIK == 0) line.BIRIM_AGIRLIK = 1;
    return pass.rules.taxIgnoresWeight ? pass.document.Kalemler.OtvTutari(line) : KalemOtvTutari(pass.document, line);
}

double unitTax(const TotalsPass& pass, const PricedLine& priced) {
    TGnlKalem& line = priced.line;
    if (!taxIsRate(pass.document, line)) return fixedTax(pass, line);
    const bool onPurchasePrice =
        line.rest->OTVFIYAT > priced.net && SatisBelgesiMi(pass.header.Tip) && OtvAlisFiyatMi();
    return taxRate(pass.document, line) * (onPurchasePrice ? line.rest->OTVFIYAT : priced.net) / 100;
}

bool taxBecomesCost(TotalsPass& pass) {
    const Trade trade{pass.header};
    return trade.goodsComeIn() && !trade.billed && !pass.rules.communicationTax && pass.rules.purchaseTaxIsCost();
}

/// VAT is due on the special tax too, and the net price does not hold that already.
bool taxJoinsVatBase(TotalsPass& pass, const TGnlKalem& line) {
    if (line.REDMIK <= 0 || pass.rules.communicationTax) return false;
    const Trade trade{pass.header};
    if (trade.returned && trade.billed) return false;
    return trade.goodsGoOut() || (trade.goodsComeIn() && !pass.rules.purchaseTaxIsCost());
}

bool isTaxedAsGold(TotalsPass& pass, const TGnlKalem& line) {
    if (line.StHar_KDV <= 0 || !AltinKalemiMi(pass.document, line)) return false;
    const Trade trade{pass.header};
    if (line.REDMIK <= 0 || pass.header.KDV_DAHILMI || trade.billed || !(trade.sale || trade.purchase)) return true;
    return !(trade.sale && !trade.returned) && pass.rules.purchaseTaxIsCost();
}

/// The value of the line's free goods, where VAT is due on them.
double taxedFreeGoods(const TotalsPass& pass, const PricedLine& priced) {
    const TGnlKalem& line = priced.line;
    if (!pass.parameters.MAL_FAZLASI_KDVSI.on() || line.rest->KoliStok) return 0;
    return line.rest->StHar_MalFisk * (pass.parameters.MALFAZKDVSIBRUTNET == 'B' ? priced.gross : priced.net);
}

/// The whole amount goes in at the rate that yields the VAT of the workmanship.
void addGoldVat(TotalsPass& pass, PricedLine& priced, double freeGoods) {
    const TGnlFat& document = pass.document;
    const TGnlKalem& line = priced.line;
    const double metal = document.Yuvarla(KurDegeriAl(line.card->DOVTIP, pass.header.TARIH) * line.factorOfUnit(2));
    const double workmanship = document.Yuvarla(priced.amount() - priced.quantity * metal);

    double rate = 0;
    if (pass.header.KDV_DAHILMI) {
        const double vat = workmanship - workmanship / grossFactor(workmanshipVatRate);
        priced.net -= quotientOrZero(vat, priced.quantity);
        rate = RoundDecimal(goldRateDecimals, quotientOrZero(100 * vat, priced.amount()));
    } else {
        const double vat = RoundDecimal(goldRateDecimals, workmanshipVatRate / 100 * workmanship);
        rate = quotientOrZero(100 * vat, priced.amount());
    }
    priced.vat = KdvDilimineEkle(pass.header, priced.amount() + freeGoods, rate);
}

double vatBase(TotalsPass& pass, const PricedLine& priced, double tax, double freeGoods) {
    const TGnlKalem& line = priced.line;
    if (!pass.header.KDV_DAHILMI && OtvFiyatKalemiMi(line))
        return priced.quantity * (priced.net - line.card->Kul_Mik * line.rest->OTVFIYAT / 100);
    if (taxJoinsVatBase(pass, line)) return (priced.net + tax) * priced.quantity + freeGoods;
    if (SigaraKdvKalemiMi(pass.document, line)) return priced.quantity * (line.loadedGCMik2 - retailVat(line));
    return priced.amount() + freeGoods;
}

/// The line's share of what rounding takes from the net amount of its VAT rate.
double KdvYuvarlamaPayi(const TotalsPass& pass, const PricedLine& priced) {
    const auto& bases = pass.previous->netByVatRate;
    const auto found = bases.find(priced.line.StHar_KDV);
    if (found == bases.end() || found->second <= 0) return 0;
    const double base = found->second;
    return priced.amount() * (base - pass.document.Yuvarla(base)) / base;
}

void PesinKdvDilimineEkle(TotalsPass& pass, const PricedLine& priced) {
    pass.result.netByVatRate[priced.line.StHar_KDV] += priced.amount();
}

/// With prices that include VAT the net amount of each rate is rounded by itself, as its VAT is.
void addToNetTotal(TotalsPass& pass, const PricedLine& priced, bool gold) {
    pass.netTotal += priced.amount();
    if (!pass.header.KDV_DAHILMI || priced.line.StHar_KDV == 0) return;
    if (gold || SigaraKdvKalemiMi(pass.document, priced.line)) return;
    if (pass.previous)
        pass.netTotal -= KdvYuvarlamaPayi(pass, priced);
    else
        PesinKdvDilimineEkle(pass, priced);
}

void addToSums(TotalsPass& pass, const PricedLine& priced, double freeGoods) {
    const TGnlKalem& line = priced.line;
    const double freeGoodsVat = freeGoods * line.StHar_KDV / 100;
    pass.header.MalFazlasiKdv += freeGoodsVat;
    if (line.REDMIK != 0) pass.header.specialConsumptionTax += pass.document.Yuvarla(priced.quantity * line.REDMIK);
    pass.holdingTax += priced.amount() * line.card->holdingTax / 100;
    addToExemptionGroup(pass.document, line, priced.amount(), freeGoodsVat);
    if (pass.rules.withholdsByLine) withholdOnLine(pass.document, line, priced.vat);
}

} // namespace

void takeOutContainedTax(TotalsPass& pass, PricedLine& priced) {
    TGnlKalem& line = priced.line;
    if (!pass.pricesIncludeSpecialTax() || !bearsSpecialTax(pass.header, line) || specialTaxIsWaived(pass)) return;
    // A price that still has its VAT has the VAT on the tax too.
    const double withVat = pass.discountsIncludeVat() ? grossFactor(line.StHar_KDV) : 1;
    priced.containedTax = taxIsRate(pass.document, line)
                              ? priced.net - priced.net / grossFactor(taxRate(pass.document, line))
                              : fixedTax(pass, line) * withVat;
    priced.net -= priced.containedTax;
}

void applyTaxes(TotalsPass& pass, PricedLine& priced) {
    TGnlKalem& line = priced.line;
    if (specialTaxIsWaived(pass)) line.Otvtut = 0;

    // A tax that is a cost stays in the net price. One that the price included is in it only for the net total.
    double tax = 0;
    double passingTax = 0;
    if (bearsSpecialTax(pass.header, line)) {
        line.REDMIK = tax = unitTax(pass, priced);
        if (taxBecomesCost(pass))
            priced.net += tax;
        else if (pass.pricesIncludeSpecialTax())
            passingTax = tax;
    }
    priced.net += passingTax;

    const double freeGoods = taxedFreeGoods(pass, priced);
    const bool gold = isTaxedAsGold(pass, line);
    if (gold) addGoldVat(pass, priced, freeGoods);
    addToNetTotal(pass, priced, gold);

    priced.net -= passingTax;
    line.StHar_NF = priced.net;
    if (!gold && line.StHar_KDV > 0)
        priced.vat = KdvDilimineEkle(pass.header, vatBase(pass, priced, tax, freeGoods), line.StHar_KDV);
    addToSums(pass, priced, freeGoods);
}

} // namespace talvoren
