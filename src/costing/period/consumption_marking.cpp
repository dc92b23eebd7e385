/*
 * Marks the period's consumption movements with their main cost group by one block of three
 * updates, sent as a single call. STHAR_SIP_TURU decides how STHAR_ACIKLAMA is read, and so which
 * update takes a movement.
 */
#include "costing/period/consumption_marking.hpp"

#include "core/sql/dialect.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

SqlText consumptionOfPeriod(const CostRun& run) {
    const auto period = DonemSql(run);
    // The first 'C' is the direction, out, and the second the kind. Kind 'C' with direction 'G' is
    // production in the period quantities, so both tests are needed.
    return sql("(sthar.sthar_tarih between {} and {}) and (sthar.sthar_gckod={}) and (sthar.sthar_htur={})",
               period.start, period.end, 'C', 'C');
}

/// A production-line transfer of the central branch or warehouse is no consumption of a main group.
SqlText notProductionLine(CostRun& run) {
    const int central = run.settings().centralWarehouse;
    return sql("AND NOT (sthar.sthar_htur={} and 'E' = {} and (sthar.sthar_aciklama={} or ({}>0 and "
               "sthar.depo_kodu={})))",
               'B', std::string(1, switchLetter(run.switches().postsProductionLine)), run.settings().productionLine,
               central, central);
}

} // namespace

void SarfAnaGrupIsaretle(CostRun& run) {
    IlerlemeBildir(run, ProgressKind::text, MaliyetMesaji(CostMessage::markingConsumption));
    const auto consumption = consumptionOfPeriod(run);
    const auto hint = NoLockHint();
    // The three conditions on STHAR_SIP_TURU exclude one another: 'A' copies the description, 'G'
    // looks it up as a cost group, the rest look it up as an item. NULL is named apart because <>
    // is not true for it. Each lookup must lead to one main group at most, as a subquery with two
    // rows fails the statement; with none, the column becomes NULL.
    run.work().ExecSQL(
        sql("BEGIN UPDATE STHAR SET STHAR_CARIKOD=STHAR_ACIKLAMA WHERE {0} and (sthar.sthar_sip_turu='A'); "
            "UPDATE STHAR SET STHAR_CARIKOD=(SELECT DISTINCT MALIGRUP.ANAKOD FROM MALIGRUP{1} WHERE "
            "MALIGRUP.GRUPKOD=STHAR.STHAR_ACIKLAMA) WHERE {0} and (sthar.sthar_sip_turu='G'); "
            "UPDATE STHAR SET STHAR_CARIKOD= (SELECT DISTINCT MALIGRUP.ANAKOD FROM MALIGRUP{1}, MALISIRA{1}, "
            "STSABITEK{1}, STMGRUP{1} WHERE STSABITEK.STOK_KODU = STHAR.STHAR_ACIKLAMA AND STSABITEK.STOK_KODU = "
            "STMGRUP.STOKKODU AND (MALISIRA.SUBENO = 0 or MALISIRA.SUBENO = STHAR.SUBE_KODU) AND MALISIRA.ANAKOD = "
            "MALIGRUP.ANAKOD AND STMGRUP.MGRUP = MALIGRUP.GRUPKOD) WHERE {0} and ((sthar.sthar_sip_turu<>'G' AND "
            "sthar.sthar_sip_turu<>'A') OR (STHAR.STHAR_SIP_TURU IS NULL)) {2}; End;",
            consumption, hint, notProductionLine(run)));
}

} // namespace talvoren
