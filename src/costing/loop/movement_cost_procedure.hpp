#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// SQL Server: replaces MALIYETLERI_HAREKETLERE_TASI, which carries a cost code's costs onto one item's movements
/// and card. The receipt and issue kinds it reprices are fixed when it is made, by the switch MALIYET/REFERANS.
void HareketeTasiProsedurOlustur(TXQuery& query);

} // namespace talvoren
