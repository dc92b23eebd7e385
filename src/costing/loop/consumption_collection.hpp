#pragma once

#include "costing/run/cost_run.hpp"

namespace talvoren {

struct CostCaches;
class TMaliyetEngine;

/// The main group whose collection takes the consumption of production-line transfers of the central branch.
inline constexpr std::string_view productionLineGroup = "SUBE";

/// How a main group's consumption is collected in one phase.
struct ConsumptionScope {
    std::string mainGroup;
    std::int16_t branch = 0;     ///< Of the sequence row; 0 is all.
    bool mainGroupLevel = false; ///< The group books consumption to itself as a whole.
    bool lastPhase = false;
    std::int16_t warehouse = 0; ///< 0 is all.
};

/// Books the period's consumption movements of a main group onto the consuming cost codes' material columns and,
/// item by item, into the consumption detail. Consumption booked to the main group as a whole is spread over the
/// cost codes that consumed the same item directly, where the cost parameters ask for it.
void HammaddeSarflariniTopla(CostRun& run, CostCaches& caches, const ConsumptionScope& scope);

/// Adds quantity times price to the cost code's material column of the item type, and the same in the second
/// currency: raw material for 'D', 'I', 'T', packaging for 'B', semi-finished for 'A', 'M', 'Y'.
void KodMaliyetineEkle(TMaliyetEngine& costs, std::string_view code, char itemType, double currencyPrice, double price,
                       double quantity);
/// The flag, where the cost parameters spread a main group's consumption.
bool AnaGrupSarfiDagitilsinMi(CostRun& run, bool flag);

} // namespace talvoren
