#pragma once

#include "costing/run/cost_group_caches.hpp"
#include "costing/run/unit_coefficients.hpp"

namespace talvoren {

/// The caches that the steps of the cost loop read through, made when the loop starts.
struct CostCaches {
    TKatSayiEngine& cards;
    TStSabitEkEngine items;
    TStokKoduEngine groupItems;
    /// Emptied after each main group.
    TMaliGrupEngine groups;
};

} // namespace talvoren
