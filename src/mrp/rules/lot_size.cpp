#include "mrp/rules/lot_size.hpp"

#include "platform/base/numbers.hpp"

#include <cmath>

namespace talvoren {
namespace {

constexpr int lotDecimals = 10;

bool isWholeMultiple(double quantity, double lot) {
    const double lots = lotCount(quantity, lot);
    return lots == std::trunc(lots);
}

/// So many lots, as the decimal quantity they make: 3 lots of 0.1 are 0.3.
double wholeLots(double count, double lot) {
    return RoundDecimal(lotDecimals, count * lot);
}

/// As many whole lots as the maximum holds.
double lotsWithin(double maximum, double lot) {
    return wholeLots(std::trunc(lotCount(maximum, lot)), lot);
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
    if (Politika != multiplesPolicy || Lot == 0 || isWholeMultiple(Miktar, Lot)) return Miktar;

    if (hasMaximum && Azami <= Miktar) {
        Miktar = lotsWithin(Azami, Lot);
    } else {
        Miktar = wholeLots(std::trunc(lotCount(Miktar, Lot)) + 1, Lot);
        if (hasMaximum && Azami <= Miktar) Miktar = lotsWithin(Azami, Lot);
    }
    return Miktar < Asgari ? 0 : Miktar;
}

} // namespace talvoren
