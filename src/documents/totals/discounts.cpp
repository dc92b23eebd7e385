/*
 * Takes a line's price from gross to net in one totals pass and adds what comes off to the
 * header's sums. applyDiscounts works through priced.net, which each step lowers for the next one,
 * so the steps cannot change places. After the lines, roundGeneralDiscounts leaves the rounding in
 * pass.result, and a pass that finds such figures in pass.previous spreads it over its lines. The
 * derive functions need the finished sums and replace header rates through document.work, where
 * restoreGivenRates finds the given ones again.
 */
#include "documents/totals/discounts.hpp"

#include "documents/pricing/line_prices.hpp"
#include "documents/totals/line_taxes.hpp"
#include "documents/totals/special_taxes.hpp"
#include "documents/totals/vat.hpp"
#include "platform/base/numbers.hpp"

#include <numeric>

namespace talvoren {
namespace {

using enum DocumentKind;

constexpr int generalDiscounts = 3;
constexpr int regionalSlot = 3;

/// How many times the line's price counts.
double amountFactor(const TGnlKalem& line) {
    return line.isPriceOnly() || line.rest->KoliStok ? 1 : KalemToplamMiktar(line);
}

// Serves as a divisor, so a line without quantity gives 1.
double KalemCarpani1(const TGnlKalem& line) {
    const double factor = amountFactor(line);
    return factor == 0 ? 1 : factor;
}

/// The price that gives the line's rounded amount.
double KalemBirimFiyati(const TGnlFat& document, const TGnlKalem& line) {
    const double factor = amountFactor(line);
    if (factor == 0) return RoundDecimal(document.Nds[TNDSTip::ndsFiyat], line.Yed_Bf);
    // With two decimals, 3 at 3.333 make 9.999, rounded 10.00, and the price becomes 3.33333.
    return document.Yuvarla(factor * line.Yed_Bf) / factor;
}

/// A rate is a share of the price that remains, not of the one that it is taken from.
bool discountsByDivision(const TFatuPrm& parameters) {
    return spareLetter::isSet(parameters.ISKFARKLIHESAP) && !parameters.ISKFARKLIHESAP.off();
}

// 10 percent off 110 leaves 99 by multiplication and 100 by division.
double discounted(const TotalsPass& pass, double price, double rate) {
    return discountsByDivision(pass.parameters) ? divide(price, grossFactor(rate)) : price * (1 - rate / 100);
}

double regionalDiscountOf(const TGnlKalem& line) {
    return line.BIRIM_AGIRLIK * line.rest->BolgeFark;
}

void findGrossPrice(TotalsPass& pass, PricedLine& priced) {
    TGnlKalem& line = priced.line;
    const bool includesVat = pass.header.KDV_DAHILMI;
    // KalemBirimFiyati reads Yed_Bf, so the price has to change first: 100 at 20 percent with a
    // retail VAT of 25 becomes 95.
    if (!includesVat && SigaraKdvKalemiMi(pass.document, line)) {
        line.StHar_IAF = line.Yed_Bf;
        line.Yed_Bf = line.Yed_Bf * grossFactor(line.StHar_KDV) - retailVat(line);
    }
    const double price = KalemBirimFiyati(pass.document, line);
    priced.gross = includesVat ? KdvHaricFiyat(pass.document, line, price) : price;
    priced.net = pass.discountsIncludeVat() ? price : priced.gross;
}

/// At the price that it is taken from: with VAT only where that still has it.
double MalFazlasiIskontosu(const TotalsPass& pass, const PricedLine& priced) {
    const TGnlKalem& line = priced.line;
    if (line.rest->StHar_MalFisk == 0) return 0;
    const double price = ModulSecenegiAcikMi(pass.header) ? EczaciFiyati(line, pass.header, priced.gross) : priced.net;
    return pass.document.Yuvarla(line.rest->StHar_MalFisk * price);
}

// 100 less 10 and 5 percent gives 90, then 85.5. With Isk_Flag the first entry is an amount, not a
// rate.
double afterCascadingDiscounts(const TotalsPass& pass, const TGnlKalem& line, double price, double freeGoodsPerUnit) {
    price = line.rest->Isk_Flag ? price - line.SatIsk[1] : discounted(pass, price, line.SatIsk[1]);
    price -= freeGoodsPerUnit;
    for (int n = 2; n <= line.SatIsk.size(); ++n)
        if (line.SatIsk[n] > 0) price = discounted(pass, price, line.SatIsk[n]);
    return price;
}

// The rates are summed and taken once: 10 and 5 percent leave 85 of 100. An amount in the first
// entry stays out of the sum and comes off last.
double afterFlatDiscounts(const TotalsPass& pass, const TGnlKalem& line, double price) {
    const double rate = std::accumulate(line.SatIsk.begin() + (line.rest->Isk_Flag ? 1 : 0), line.SatIsk.end(), 0.0);
    if (rate > 0) price = discounted(pass, price, rate);
    return line.rest->Isk_Flag ? price - line.SatIsk[1] : price;
}

void applyLineDiscounts(TotalsPass& pass, PricedLine& priced, double freeGoodsPerUnit) {
    TGnlKalem& line = priced.line;
    const double after = pass.rules.flatLineDiscounts
                             ? afterFlatDiscounts(pass, line, priced.net)
                             : afterCascadingDiscounts(pass, line, priced.net, freeGoodsPerUnit);
    // Rounded for the whole line and then spread back over the quantity, so that the header's sum
    // and the net price agree: 3 units at 0.333 give 1.00, and 0.33333 comes off each.
    const double amount = pass.document.Yuvarla((priced.net - after) * priced.quantity);
    pass.header.SAT_ISKT += amount;
    line.KalemIskontoBirim = quotientOrZero(amount, priced.quantity);
    priced.net -= line.KalemIskontoBirim;
}

// A line's rate of 0 means that the header's applies. The flag tells deriveRatesFromLines that the
// header's rates no longer account for the amounts.
double GenelIskontoOrani(TotalsPass& pass, const TGnlKalem& line, int n) {
    if (!pass.DegerleriYenile || line.rest->KalemGenIskOran[n] == 0) return pass.header.GenIskOran[n];
    pass.usedLineRates = true;
    return line.rest->KalemGenIskOran[n];
}

// For these kinds the third slot holds an amount found from weights, so addGeneralDiscounts must
// not apply its rate.
bool thirdDiscountIsRegional(const TotalsPass& pass) {
    return pass.hasRegionalDiscount() && isAnyOf(pass.header.Tip, salesInvoice, salesDispatch, purchaseDispatch,
                                                 salesOrder, billedSalesDispatch, billedPurchaseDispatch);
}

struct GeneralDiscounts {
    double shown = 0;    ///< In the header, where they may cover the line's special tax too.
    double offPrice = 0; ///< The tax follows the price by itself.
};

// With a price of 100, a contained tax of 20 and a rate of 10 percent, a unit adds 12 to shown and
// 10 to offPrice. Without coversTax the two are equal.
GeneralDiscounts addGeneralDiscounts(TotalsPass& pass, const PricedLine& priced) {
    const bool cascading = !pass.rules.flatGeneralDiscounts || pass.hasRegionalDiscount();
    const bool coversTax = cascading && !discountsByDivision(pass.parameters) && pass.discountsIncludeVat() &&
                           priced.line.card->OtvFlag == taxedOnSale;
    const int count = thirdDiscountIsRegional(pass) ? regionalSlot - 1 : generalDiscounts;

    double price = priced.net;
    GeneralDiscounts sum;
    for (int n = 1; n <= count; ++n) {
        const double rate = GenelIskontoOrani(pass, priced.line, n);
        if (rate == 0) continue;
        const double base = coversTax ? price + priced.containedTax : price;
        const double amount = (base - discounted(pass, base, rate)) * priced.quantity;
        pass.header.GenIskTutar[n] += amount;
        sum.shown += amount;
        const double after = discounted(pass, price, rate);
        sum.offPrice += (price - after) * priced.quantity;
        // Flat rates of 10 and 5 percent take 10 and 5 off 100, cascading ones 10 and 4.5.
        if (cascading) price = after;
    }
    return sum;
}

void applyGeneralDiscounts(TotalsPass& pass, PricedLine& priced) {
    TGnlKalem& line = priced.line;
    auto [shown, amount] = addGeneralDiscounts(pass, priced);
    // The line's share of the rounding, known only once a pass has seen all lines: if 10.004
    // became 10.00, a line showing 5.002 of it gives 0.002 less.
    if (const auto* first = pass.previous)
        amount += quotientOrZero(shown * first->discountRounding, first->unroundedDiscounts);
    const double perUnit = amount / KalemCarpani1(line);
    priced.net -= perUnit;
    line.KalemIskontoBirim += perUnit;

    // Freight may have used up part of the regional discount before the lines. With 60 left of
    // 100, each line gets 0.6 of its own.
    if (thirdDiscountIsRegional(pass) && !pass.parameters.BFISK_ILK.on())
        priced.net -=
            quotientOrZero(pass.header.GenIskTutar[regionalSlot], pass.regionalDiscount) * regionalDiscountOf(line);
}

bool regionalDiscountComesFirst(const TotalsPass& pass) {
    return thirdDiscountIsRegional(pass) && !isBilledDispatchNote(pass.header.Tip) && pass.parameters.BFISK_ILK.on();
}

} // namespace

void applyDiscounts(TotalsPass& pass, PricedLine& priced) {
    TGnlKalem& line = priced.line;
    findGrossPrice(pass, priced);
    const double freeGoods = MalFazlasiIskontosu(pass, priced);
    if (!line.rest->KoliStok) pass.header.MFAZ_ISKT += freeGoods;
    // Only now, because the free goods are valued at a price that still contains the tax.
    takeOutContainedTax(pass, priced);

    // A pharmacist's free goods come off after the first discount.
    const bool pharmacist = freeGoods != 0 && ModulSecenegiAcikMi(pass.header);
    const double freeGoodsPerUnit = quotientOrZero(freeGoods, priced.quantity);
    if (!pharmacist) priced.net -= freeGoodsPerUnit;
    if (regionalDiscountComesFirst(pass)) priced.net -= regionalDiscountOf(line);

    // Cleared before the return below, or an excluded line would keep an old value.
    line.KalemIskontoBirim = 0;
    if (line.rest->TutarHaric) return;
    applyLineDiscounts(pass, priced, pharmacist ? freeGoodsPerUnit : 0);
    applyGeneralDiscounts(pass, priced);
}

void roundGeneralDiscounts(TotalsPass& pass) {
    for (int n = 1; n <= generalDiscounts; ++n) {
        const double unrounded = pass.header.GenIskTutar[n];
        pass.header.GenIskTutar[n] = pass.document.Yuvarla(unrounded);
        // The lines take the regional discount by weight, so its rounding stays out of the share
        // that applyGeneralDiscounts hands out.
        if (n == regionalSlot && thirdDiscountIsRegional(pass)) continue;
        pass.result.unroundedDiscounts += unrounded;
        pass.result.discountRounding += pass.header.GenIskTutar[n] - unrounded;
    }
}

void deriveRatesFromLines(TotalsPass& pass) {
    if (!pass.usedLineRates) return;
    TGnlUst& header = pass.header;
    // Each rate refers to what the amounts before it leave: of 900, 90 is 10 percent, and of the
    // remaining 810, 40.5 is 5.
    double remaining = header.BRUTTUTAR - header.SAT_ISKT - header.MFAZ_ISKT;
    for (int n = 1; n <= generalDiscounts; ++n) {
        const double amount = header.GenIskTutar[n];
        if (amount == 0) continue;
        pass.document.work.ratesFromLines[n].replace(header.GenIskOran[n], quotientOrZero(100 * amount, remaining));
        remaining -= amount;
    }
}

void deriveRegionalRate(TotalsPass& pass) {
    TGnlFat& document = pass.document;
    TGnlUst& header = pass.header;
    const DocumentKind kind = header.Tip;
    const bool showsRate = isInvoice(kind) || isDispatchNote(kind) || SiparisMi(kind) ||
                           isAnyOf(kind, billedSalesDispatch, billedPurchaseDispatch);
    if (!showsRate || !pass.parameters.ISKONTO5_HESAPLANSI.on()) return;

    const double earlierDiscounts = header.MFAZ_ISKT + header.SAT_ISKT + header.GenIskTutar[1] + header.GenIskTutar[2];
    // Where lines of 1000 have earlier discounts of 100, a regional discount of 45 shows as 5
    // percent.
    const double base = pass.parameters.BFISK_ILK.on() ? IskontoluTutar(document, {.withExtras = true})
                                                       : document.Kalemler.KalemTutarToplami(false) - earlierDiscounts;
    document.work.regionalRate.replace(header.GenIskOran[regionalSlot],
                                       quotientOrZero(100 * header.GenIskTutar[regionalSlot], base));
}

void restoreGivenRates(TotalsPass& pass) {
    DocumentWork& work = pass.document.work;
    // Both derivations can replace the third rate. Undoing the regional one first fits a caller
    // that derived it last.
    work.regionalRate.restore(pass.header.GenIskOran[regionalSlot]);
    // Without DegerleriYenile the lines' rates are not read, and the derived ones stand in for them.
    if (!pass.DegerleriYenile) return;
    for (int n = 1; n <= generalDiscounts; ++n) work.ratesFromLines[n].restore(pass.header.GenIskOran[n]);
}

} // namespace talvoren
