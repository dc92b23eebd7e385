/*
 * Turns resolved terms into the discount slots of a line or of the document's header. Both methods
 * measure quantity times weight or quantity times price and take the rate of the highest threshold
 * reached. The condition's own thresholds come first, and an additional condition's are then
 * merged into what is there. The line method reads lastResult_, so the line has to be resolved
 * beforehand.
 */
#include "invoice/conditions/conditions.hpp"
#include "invoice/conditions/merging.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

constexpr double earlyPaymentPeriod = 30;
constexpr int generalDiscounts = 3;
/// Keeps binary noise from deciding whether a threshold is reached.
constexpr int comparedDecimals = 8;

// With the switch on, the weight counts as 1 and the measure becomes the plain quantity.
double BrutAgirlikKatsayisi(double unitWeight) {
    return faturaSwitch("KOSULBRAGIRLIKKULLANMA") ? 1 : unitWeight;
}

double measureOf(const TKosulRangeIsk& range, const TGnlKalem& line) {
    return line.rest->StHar_GCMik *
           (range.MiktarMiTutarMi == 'M' ? BrutAgirlikKatsayisi(line.BIRIM_AGIRLIK) : line.StHar_BF);
}

double measureOf(const TKosulRangeIsk& range, const LineSequence& lines) {
    double total = 0;
    for (const auto& line : lines) total += measureOf(range, line);
    return total;
}

/// That of the highest threshold that a line, or all lines together, reach.
std::optional<double> rateReached(const TKosulRangeIsk& range, const auto& measured) {
    if (!range.VarMi) return std::nullopt;
    const double base = RoundDecimal(comparedDecimals, measureOf(range, measured));
    // Goes down from the highest level and skips thresholds of 0. With thresholds 10, 50 and 0, a
    // measure of 60 earns the second rate and one of 5 earns none.
    for (int level = range.Degerler.size(); level >= 1; --level)
        if (range.Degerler[level] > 0 && base >= range.Degerler[level]) return range.Iskler[level];
    return std::nullopt;
}

/// `terms` say how the additional condition's rate meets one that is there already.
void addRangeRate(DiscountRates& rates, const TKosulRangeIsk& range, const auto& measured, const auto& terms) {
    const auto reached = rateReached(range, measured);
    if (!reached) return;
    auto& rate = rates[range.HangiIsk];
    // An empty slot takes the rate as it is, because a merge with 0 could lose it: under
    // currentDominates the slot would stay 0.
    if (rate == 0)
        rate = *reached;
    else if (terms.IskToplamSekli == TFatIskToplamSekli::fitsNormal)
        rate = KosulDegerBirlestir(*reached, rate, terms.IlaveSekli);
    else
        rate = KademeliEkle(*reached, rate);
}

/// One general rate goes with it: that of its own slot, or else the first.
void addEarlyPayment(DiscountRates& rates, double discount, int slot, const TKosulGenelRec& terms) {
    if (slot < 1 || slot > generalDiscounts) {
        rates[1] += discount;
        return;
    }
    rates[slot] += discount;
    const int general = terms.ISKORANI[slot] > 0 ? slot : 1;
    rates[general] += terms.ISKORANI[general];
}

} // namespace

DiscountRates TKosul::KalemRangeIskontolari(const TGnlKalem& line) const {
    auto rates = lastResult_.IskOranlari;
    if (const auto reached = rateReached(lastResult_.DetayRangeIskonto, line)) {
        // A threshold that is reached replaces all the line's discounts, not just the one in its
        // slot. If none is reached, they stay.
        rates = {};
        rates[lastResult_.DetayRangeIskonto.HangiIsk] = *reached;
    }
    addRangeRate(rates, lastResult_.EkKosulDetayRangeIsk, line, lastResult_);
    return rates;
}

DiscountRates TKosul::BaslikKosullariniUygula() const {
    DiscountRates rates;
    addRangeRate(rates, general_.range, document_.Kalemler.Liste, general_);
    addRangeRate(rates, general_.additionalRange, document_.Kalemler.Liste, general_);

    const int paymentDays = document_.Ust.ODEMEGUNU;
    if (master_.VADEISKVEYAFAIZ != 'E' || master_.FIYATTANDUSULSUN || paymentDays < 0) {
        for (int number = 1; number <= generalDiscounts; ++number) rates[number] += general_.ISKORANI[number];
    } else if (const double daysEarly = document_.Kalemler.OrtalamaOdemeGunu() - paymentDays; daysEarly > 0) {
        // With a PESISKORAN of 2, paying 15 days early gives 15 / 30 * 2 = 1 percent.
        addEarlyPayment(rates, daysEarly / earlyPaymentPeriod * general_.PESISKORAN, master_.PESISKHANGIISK, general_);
    } else {
        rates[1] += general_.ISKORANI[1];
    }
    return rates;
}

} // namespace talvoren
