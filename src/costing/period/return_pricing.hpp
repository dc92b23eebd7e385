#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

class TKatSayiEngine;

// Incoming movements without a purchase price of their own take the average cost that an earlier run found for
// their cost group, in the item's unit. When a cost group has no such average, nothing is written and the run stops
// with the list of what lacks one.

/// Sales returns: the average of as many months back as the main group says, in hexadecimal; the month before in a
/// yearly run.
void IadeleriFiyatla(CostRun& run, TKatSayiEngine& cards);
/// Transfers from one item to another: price and cost both become the source item's average of the month before.
void VirmanlariFiyatla(CostRun& run, TKatSayiEngine& cards);

/// The cost group's average cost on the date, times the coefficient.
SqlText OrtalamaMaliyetSql(bool currency, double coefficient, std::string_view group, const SqlText& date);

} // namespace talvoren
