#pragma once

namespace talvoren {

/// The order policy that rounds a quantity up to whole lots; any other takes the quantity as it is.
inline constexpr char multiplesPolicy = 'S';

/// How many lots make the quantity, to 10 decimals: three times 0.1 is three lots of 0.1, not a shade more, though its
/// binary sum is.
double lotCount(double quantity, double lot);

/// The quantity to order for a requirement: raised to the minimum, cut to a maximum above 0, and under the policy of
/// multiples rounded up to whole lots that stay within the maximum. 0 when nothing may be ordered: no requirement, a
/// maximum below the minimum, or whole lots that cannot reach the minimum.
double PartiMiktari(char Politika, double Azami, double Lot, double Asgari, double Miktar);

} // namespace talvoren
