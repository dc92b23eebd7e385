/*
 * Reads the plant and the time of its run from MGPMAS and joins them into one string of digits,
 * the time first and the plant number last.
 */
#include "stock/commitments/planning_stamp.hpp"

#include "core/data/record_table.hpp"

#include <fmt/core.h>

namespace talvoren {

std::optional<PlanningRun> latestPlanningRun(TXQuery& query) {
    static const RecordTable<PlanningRun> table{
        {"ISLETME_KODU", &PlanningRun::plant},
        {"CALISMAZAMANI", &PlanningRun::at},
    };
    if (!query.OpenSQL("SELECT ISLETME_KODU,CALISMAZAMANI FROM MGPMAS")) return std::nullopt;
    PlanningRun run;
    table.load(query, run);
    return run;
}

std::string IsletmeZamanDamgasiOlustur(TXQuery& query) {
    const auto run = latestPlanningRun(query);
    if (!run) return {};
    const auto day = run->at.civil();
    const auto time = run->at.timeOfDay();
    // A run of plant 3 on 2024-03-05 at 07:08:09 and 120 ms gives "202403050708091203".
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:02}{}", day.year, day.month, day.day, time.hour, time.minute,
                       time.second, time.millisecond, run->plant);
}

} // namespace talvoren
