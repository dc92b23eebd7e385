#pragma once

#include "core/data/query.hpp"

#include <cstdint>
#include <vector>

namespace talvoren {

class ItemSelection;
class TKavXStokMaliyet;

/// With costs per branch: the receipts in the other branches of what this branch sent them take the prices of their
/// outgoing lines, which this branch's costing has just set. A receipt without a matching outgoing line keeps its
/// prices.
void TransferFiyatlariDuzenle(TKavXStokMaliyet& run, TXQuery& query, const ItemSelection& items, std::int16_t branch,
                              const std::vector<std::int16_t>& others);

} // namespace talvoren
