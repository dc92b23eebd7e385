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
    auto statement = sql("Delete from {} where (tarih={})and((mamkod in (Select grupkod from maligrup where "
                         "anakod={}))or (mamkod = {}))",
                         SarfCalismaTablosuAdi(), SqlQuote(DateToDbStr(run.period().key)), mainGroup, mainGroup);
    if (distributed == DistributedRows::keep) statement += sql(" and {}(yedek9,'') <> {}", SqlNullFuncName(), 'E');
    run.work().ExecSQL(statement);
}

} // namespace talvoren
