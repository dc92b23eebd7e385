#include "mrp/rules/lot_size.hpp"

#include <cmath>

namespace talvoren {
namespace {

bool isWholeMultiple(double quantity, double lot) {
    return std::fmod(quantity, lot) == 0;
}

/// As many whole lots as the maximum holds.
double lotsWithin(double maximum, double lot) {
    return std::trunc(maximum / lot) * lot;
}

} // namespace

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
        Miktar = (std::trunc(Miktar / Lot) + 1) * Lot;
        if (hasMaximum && Azami <= Miktar) Miktar = lotsWithin(Azami, Lot);
    }
    return Miktar < Asgari ? 0 : Miktar;
}

} // namespace talvoren
