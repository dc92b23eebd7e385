/*
 * Clears a main group's results for the period between phases: consumption rows by a delete, cost
 * rows by an update to 0. Each function first reports its text with the phase number, then runs a
 * single statement on the work query that the run's steps share.
 */
#include "costing/run/phase_reset.hpp"

#include "core/sql/dialect.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/progress.hpp"
#include "costing/run/work_tables.hpp"

#include <fmt/core.h>

namespace talvoren {

void SarfKayitlariniSil(CostRun& run, std::string_view mainGroup, int phase, DistributedRows distributed) {
    IlerlemeBildir(run, ProgressKind::text,
                   fmt::format("{}-{}{}", mainGroup, MaliyetMesaji(CostMessage::consumptionReset), phase));
    // mamkod may hold one of the main group's cost groups or the main group's own code, so both
    // are tested.
    auto statement = sql("Delete from {} where (tarih={})and((mamkod in (Select grupkod from maligrup where "
                         "anakod={}))or (mamkod = {}))",
                         SarfCalismaTablosuAdi(), SqlQuote(DateToDbStr(run.period().key)), mainGroup, mainGroup);
    // Distributed rows carry 'E' in yedek9; with remove this condition is left out and they go
    // too.
    if (distributed == DistributedRows::keep) statement += sql(" and {}(yedek9,'') <> {}", SqlNullFuncName(), 'E');
    run.work().ExecSQL(statement);
}

namespace {

SqlText expensesToReset(CostRun& run) {
    const bool warehouseCost = run.switches().keepsStorageCost;
    SqlText columns;
    for (int element = 1; element <= 5; ++element) {
        // A detailed element of 0 equals no loop value and so exempts nothing. With element 2
        // detailed and the storage cost kept, only 1, 3 and 4 are reset.
        if (element == run.settings().detailedSubcontractingElement || (element == 5 && warehouseCost)) continue;
        columns += trustedSql(fmt::format("MALGIDER{0}=0, CURMALGIDER{0}=0,", element));
    }
    // The list ends in a comma because the fixed columns of the update follow it directly.
    return columns;
}

} // namespace

void GrupMaliyetleriniSifirla(CostRun& run, std::string_view mainGroup, int phase) {
    IlerlemeBildir(run, ProgressKind::text,
                   fmt::format("{}-{}{}", mainGroup, MaliyetMesaji(CostMessage::groupCostsReset), phase));
    // A row whose four quantities add up to 0 or less keeps its costs.
    run.work().ExecSQL(
        "update maliyet Set " + expensesToReset(run) +
        sql("hamyuz=0,iscyuz=0,amoryuz=0,ambyuz=0,yardseryuz=0,yedekpyuz=0,malgider1_yuz=0,malgider3_yuz=0,"
            "hamoran=0,malgider4_yuz=0,malgider5_yuz=0,masrafyuz=0,hammik=0,hamstut=0,iscilik=0,enerji=0,"
            "amortisman=0,ambalaj=0,yardser=0,yedekp=0,malfiat=0,ortmal=0,yarimsarf=0,iscilik2=0,CURHAMSTUT=0,"
            "CURISCILIK=0,CURENERJI=0,CURAMORTISMAN=0,CURAMBALAJ=0,CURYARDSER=0,CURYEDEKP=0,CURMALFIAT=0,"
            "CURORTMAL=0,CURYARIMSARF=0,CURISCILIK2=0,curhamoran=0 where (tarih={}) and (anakod={}) and "
            "(stok_mik+satis_mik+iademik+uretmik>0)",
            SqlQuote(DateToDbStr(run.period().key)), mainGroup));
}

} // namespace talvoren
