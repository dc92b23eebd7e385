#pragma once

#include "core/data/query.hpp"

#include <optional>

namespace talvoren {

/// The plant's latest requirements run, as MGPMAS keeps it.
struct PlanningRun {
    std::int32_t plant = 0; ///< ISLETME_KODU
    DateTime at;            ///< CALISMAZAMANI
};

/// Nothing before the first run.
std::optional<PlanningRun> latestPlanningRun(TXQuery& query);

/// Names the plant's latest requirements run in its logs; empty before the first.
std::string IsletmeZamanDamgasiOlustur(TXQuery& query);

} // namespace talvoren
