#pragma once

#include "invoice/conditions/records.hpp"

// How an additional condition's terms are combined with the current ones.

namespace talvoren {

/// The one rate that two give when each is taken off what the other left.
constexpr double KademeliEkle(double first, double second) {
    return second + first - second * first / 100;
}
double KosulDegerBirlestir(double added, double current, TFatKosIlaveSekli mode);

TKosulGenelRec Birlestir(TKosulGenelRec current, const TKosulGenelRec& added, const TKosulIlaveRec& entry);
/// Leaves in the entry the mode that it merged by, which the result of the next line to merge it names as its own.
TKosulDetay Birlestir(TKosulDetay current, const TKosulDetay& added, TKosulIlaveRec& entry);

} // namespace talvoren
