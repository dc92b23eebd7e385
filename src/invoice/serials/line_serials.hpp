#pragma once

#include "invoice/serials/serial_list.hpp"

namespace talvoren {

class TFatura;
struct TGnlKalem;

/// The object keeps serial numbers, and the line's item has them.
bool KalemSeriTakipliMi(const TFatura& invoice, const TGnlKalem& line);
/// None also for a line that is not tracked.
SerialSides SeriDepoDurumu(TFatura& invoice, const TGnlKalem& line);

/// Error 203 unless each tracked line has serial numbers for its whole quantity.
void SeriKontrol(TFatura& invoice);
void SeriBilgileriniOku(TFatura& invoice);
/// After the save, which must have fetched the keys of the lines.
void SeriBilgileriniKaydet(TFatura& invoice);

} // namespace talvoren
