/*
 * Builds a single UPDATE that fills the period's cost rows from the movements of items with TUR
 * 'F'. The helpers return SQL fragments, not results: one gives the sum, one wraps it in a
 * subquery tied to the row being updated, and one picks the rows to touch, so the database does
 * all the adding.
 */
#include "costing/period/subcontracting.hpp"

#include "core/sql/dialect.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// Purchases add and every other movement takes away its quantity times the price; a kind 'E' movement adds its
/// price once more.
SqlText servicesValue(const CostRun& run, const SqlText& price) {
    // For example, 10 bought at 5 and 2 sent back at 5 give 50 - 10 = 40; an 'E' movement with
    // quantity 0 and price 7 brings this to 47.
    return sql("{0}(SUM(CASE WHEN STHAR_GCKOD = 'G' AND  STHAR_HTUR IN ('I',{1},'K') Then STHAR_GCMIK*{2} Else "
               "-STHAR_GCMIK*{2} End),0) + {0}(SUM(CASE WHEN STHAR_HTUR = 'E' Then {2} Else 0 End),0)",
               SqlNullFuncName(), run.settings().purchaseKinds, price);
}

// The subquery refers to MALIYET.KOD of the outer statement, so it works only inside a statement
// on MALIYET.
SqlText FasonAltSorgu(const PeriodSql& period, const SqlText& expression) {
    return sql(" ( SELECT {} FROM STHAR{},STSABITEK{} WHERE STHAR.STOK_KODU = STSABITEK.STOK_KODU AND MALIYET.KOD = "
               "STHAR.MUH_KODU AND STSABITEK.TUR='F' AND STHAR_TARIH BETWEEN {} AND {} ) ",
               expression, NoLockHint(), NoLockHint(), period.start, period.end);
}

// Without this condition the update would also reach the period's other cost rows and set their
// values to 0 and YEDEK3 to NULL, the result of a sum over no movements.
SqlText groupsWithServices(const CostRun& run, const PeriodSql& period) {
    return sql(" KOD IN (SELECT MUH_KODU FROM STHAR{},STSABITEK{} WHERE STHAR.STOK_KODU = STSABITEK.STOK_KODU AND "
               "STSABITEK.TUR='F' AND ((STHAR_GCKOD = 'G' AND STHAR_HTUR IN ('I',{},'K')) OR (STHAR_GCKOD = 'C' AND "
               "STHAR_HTUR IN ('L','M')) OR (STHAR_HTUR='E')) AND STHAR_TARIH BETWEEN {} AND {})",
               NoLockHint(), NoLockHint(), run.settings().purchaseKinds, period.start, period.end);
}

} // namespace

void FasonMaliyetleriniYaz(CostRun& run) {
    IlerlemeBildir(run, ProgressKind::text, "Fason maliyetler oluşturuluyor");
    const auto period = DonemSql(run);
    const int element = run.settings().detailedSubcontractingElement;
    run.work().ExecSQL(sql(
        "UPDATE MALIYET SET {}={},{}={},YEDEK3={} WHERE {} AND MALIYET.TARIH = {}",
        trustedSql(fmt::format("MALGIDER{}", element)), FasonAltSorgu(period, servicesValue(run, "STHAR_NF")),
        trustedSql(fmt::format("CURMALGIDER{}", element)), FasonAltSorgu(period, servicesValue(run, "FIRMA_DOVTUT")),
        FasonAltSorgu(period, "SUM(CASE WHEN STHAR_GCKOD = 'G' Then STHAR_GCMIK Else -STHAR_GCMIK End)"),
        groupsWithServices(run, period), period.key));
}

} // namespace talvoren
