/*
 * Shares one account balance among cost groups in proportion to their average stock and then books
 * the shares as stock movements. The total is read first as the common divisor, one UPDATE writes
 * the shares into the cost rows, and one INSERT copies them from there, so the cost rows carry the
 * result from step to step.
 */
#include "costing/period/warehouse_cost.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/ledger_sums.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

/// Only the groups with a reflection account take part: in the divisor and in the shares alike.
constexpr std::string_view takesPart = "malgider5_yans IS NOT NULL";

double totalAverageStock() {
    TXQuery query;
    query.OpenSQL(sql("select sum(aybasistok+aysonustok)/2 from maligrup{} where {}", NoLockHint(),
                      trustedSql(std::string{takesPart})));
    return query.Fields(0).AsFloat();
}

// With stocks of 100 and 300 the group's average is 200; of a total of 800 and a balance of 4000
// it gets 200 / 800 * 4000 = 1000. A group that does not take part finds no row in the subquery
// and gets 0.
SqlText shareOf(double total, double amount) {
    return sql("{}((select ((aybasistok+aysonustok)/2)/{}*{} from maligrup where maliyet.kod=maligrup.grupkod and "
               "{}), 0)",
               SqlNullFuncName(), total, amount, trustedSql(std::string{takesPart}));
}

// The update covers all cost rows of the period, so a group without a share has its old value
// replaced by 0.
void spread(CostRun& run, double total, const AccountBalance& balance) {
    run.work().ExecSQL(sql("update maliyet set malgider5={},curmalgider5={} where tarih = {}",
                           shareOf(total, balance.local), shareOf(total, balance.currency), DonemSql(run).key));
}

void bookMovements(CostRun& run) {
    const auto key = DonemSql(run).key;
    run.work().ExecSQL(sql("insert into TBLsthar(SUBE_KODU, stok_kodu,sthar_tarih,sthar_gckod,sthar_htur,sthar_nf,"
                           "sthar_bf,sthar_aciklama,depo_kodu,duzeltmetarihi,firma_dovtip,firma_dovtut) Select "
                           "{},kod,{},{},{},malgider5,malgider5,{},{},{},{},curmalgider5 from maliyet Where tarih = {}",
                           company().GetSubeKodu(), key, 'G', 'E', "DEPO MALİYET", run.settings().costWarehouse,
                           SqlQuote(DateToDbStr(today())), company().FirmaDovizTipi, key));
}

} // namespace

void DepoMaliyetiDagit(CostRun& run) {
    if (!run.switches().keepsStorageCost) return;
    AccountBalance balance;
    HesapBakiyesiEkle(run, trim(run.costParameters()["StokMuhKod"].AsString()), "", balance);
    if (balance.local == 0) return;
    IlerlemeBildir(run, ProgressKind::text, MaliyetMesaji(CostMessage::warehouseCost));
    if (const double total = totalAverageStock(); total != 0) spread(run, total, balance);
    // Has to follow spread, because the movements take their prices from malgider5 and
    // curmalgider5 of the cost rows.
    bookMovements(run);
}

} // namespace talvoren
