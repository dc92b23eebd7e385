#include "mrp/rules/lot_size.hpp"

#include "platform/base/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

constexpr int lotDecimals = 10;

/// The whole lots in a quantity's count of lots, and whether the count is whole, as lotCount gives it.
struct Lots {
    double whole = 0;
    bool exact = false;
};

/// Rounding a count below 10^6 to 10 decimals moves it by less than 10^-8 (to 15 digits, then to 8 decimals), so a
/// count further than a millionth from a whole number keeps its whole lots and stays a fraction: worked out in
/// decimals only near a whole number, as most counts are fractions far from one.
Lots lotsIn(double quantity, double lot) {
    constexpr double farFromWhole = 1e-6, finelyRoundedBelow = 1e6;
    const double lots = quantity / lot;
    if (lots > 0 && lots < finelyRoundedBelow) {
        const double whole = std::trunc(lots);
        if (lots - whole > farFromWhole && whole + 1 - lots > farFromWhole) return {.whole = whole};
    }
    const double counted = lotCount(quantity, lot);
    return {.whole = std::trunc(counted), .exact = counted == std::trunc(counted)};
}

/// So many lots, as the decimal quantity they make: 3 lots of 0.1 are 0.3.
double wholeLots(double count, double lot) {
    return RoundDecimal(lotDecimals, count * lot);
}

/// As many whole lots as the maximum holds.
double lotsWithin(double maximum, double lot) {
    return wholeLots(lotsIn(maximum, lot).whole, lot);
}

} // namespace

double lotCount(double quantity, double lot) {
    return RoundDecimal(lotDecimals, quantity / lot);
}

double PartiMiktari(char Politika, double Azami, double Lot, double Asgari, double Miktar) {
    if (Miktar == 0) return 0;
    const bool hasMaximum = Azami > 0;
    if (hasMaximum && Azami < Asgari) return 0;
    if (Miktar < Asgari) Miktar = Asgari;
    if (hasMaximum && Miktar > Azami) Miktar = Azami;
    if (Politika != multiplesPolicy || Lot == 0) return Miktar;
    const auto lots = lotsIn(Miktar, Lot);
    if (lots.exact) return Miktar;

    if (hasMaximum && Azami <= Miktar) {
        Miktar = lotsWithin(Azami, Lot);
    } else {
        Miktar = wholeLots(lots.whole + 1, Lot);
        if (hasMaximum && Azami <= Miktar) Miktar = lotsWithin(Azami, Lot);
    }
    return Miktar < Asgari ? 0 : Miktar;
}

} // namespace talvoren
