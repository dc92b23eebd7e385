/*
 * Empties the period's cost tables and fills them with new rows, one for each cost group.
 * DonemSifirla decides once whether the item assignment stays, and resetPeriod acts on that at its
 * start and its end. StokGrupEslestir can also be called by itself.
 */
#include "costing/period/period_reset.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/run/cost_messages.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/errors.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

/// With other branches that keep their own stock and no one branch costed, each branch's assignment stays.
bool keepsAssignment(const CostRun& run) {
    return company().SubeSayisi() > 0 && !run.settings().stockIncludesBranches && !run.settings().fixedBranch;
}

// The old rows go before the new ones are inserted, else a group would have two for the same date.
// The assignment is not tied to a period: without keep it is emptied as a whole and built again
// for all items.
void resetPeriod(CostRun& run, bool keep) {
    auto& query = run.work();
    const auto key = DonemSql(run).key;
    if (!keep) query.ExecSQL("delete from TBLSTMGRUP");
    query.ExecSQL(sql("delete from malisarf where tarih= {}", key));
    query.ExecSQL(sql("delete from maliyet where tarih={}", key));
    query.ExecSQL(sql("INSERT INTO TBLMALIYET (ISLETME_KODU, KOD, TARIH, ANAKOD, YEDEK11) (Select {},grupkod,{},"
                      "anakod, HangiOlcuBirimi from maligrup{})",
                      company().IsletmeKodu, key, NoLockHint()));
    if (run.switches().keepsStorageCost) query.ExecSQL("update maligrup set aybasistok=0,aysonustok=0");
    if (!keep) StokGrupEslestir(run);
}

} // namespace

void DonemSifirla(CostRun& run) {
    const bool keep = keepsAssignment(run);
    IlerlemeBildir(run, ProgressKind::text, "Sıfırlanıyor...");
    try {
        resetPeriod(run, keep);
    } catch (const Exception& failure) {
        // The database's own text is put below the general message, so the reason is still shown.
        RaiseWarning(fmt::format("{}\n{}", MaliyetMesaji(CostMessage::periodNotReset), failure.what()));
    }
}

void StokGrupEslestir(CostRun& run) {
    // Only inserts, so items already assigned must have been removed before, as resetPeriod()
    // does. The inner join passes over a card whose MGRUP is not in MALIGRUP.
    run.work().ExecSQL(sql("INSERT INTO TBLSTMGRUP (STOKKODU, MGRUP,KAYITYAPANKUL,KAYITTARIHI) SELECT EK.STOK_KODU, "
                           "MALI.GRUPKOD,{},{} FROM STSABITEK EK INNER JOIN MALIGRUP MALI ON (EK.MGRUP = "
                           "MALI.GRUPKOD) WHERE EK.TUR IN ({},{},{})",
                           session().KullaniciAdi, SqlQuote(DateToDbStr(now())), 'Y', 'A', 'M'));
}

} // namespace talvoren
