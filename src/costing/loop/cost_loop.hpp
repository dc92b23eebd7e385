#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

class TKatSayiEngine;

/// The main groups in the order of the sequence, each in as many phases as it asks, the whole sequence as often as
/// the run's phase count says, so that a group that consumes an earlier group's products sees their new costs; then
/// the informational pass over every cost code.
void SiraliMaliyetDongusu(CostRun& run, TKatSayiEngine& cards);
/// Adds the period's raw-material consumption quantities to the consuming cost codes' rows.
void HammaddeSarfMiktarlari(CostRun& run);

} // namespace talvoren
