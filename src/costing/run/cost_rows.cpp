/*
 * Moves rows between the cost tables and the run's work tables by copying them and then deleting
 * them from the source. The copy has to come first, and SELECT * needs both tables to have the
 * same columns in the same order.
 */
#include "costing/run/cost_rows.hpp"

#include "core/sql/dialect.hpp"
#include "costing/run/work_tables.hpp"

namespace talvoren {
namespace {

SqlText groupRowsOf(const CostRun& run, std::string_view mainGroup) {
    return sql(" WHERE TARIH ={} and anakod={} and (stok_mik+satis_mik+iademik+uretmik>0)",
               SqlQuote(DateToDbStr(run.period().key)), mainGroup);
}

} // namespace

void MaliyetSatirlariniCalismaTablosunaAl(CostRun& run, std::string_view mainGroup) {
    // One condition serves both statements, so exactly the copied rows are deleted; rows whose
    // four quantities do not add up to more than 0 stay in MALIYET.
    const auto rows = groupRowsOf(run, mainGroup);
    run.work().ExecSQL("INSERT INTO " + MaliyetCalismaTablosuAdi() + " SELECT * FROM MALIYET" + rows);
    run.work().ExecSQL("DELETE FROM MALIYET" + rows);
}

void MaliyetSatirlariniGeriYaz(CostRun& run) {
    run.work().ExecSQL("INSERT INTO TBLMALIYET SELECT * FROM " + MaliyetCalismaTablosuAdi());
    run.work().ExecSQL("DELETE FROM " + MaliyetCalismaTablosuAdi());
}

void SarfSatirlariniAktar(CostRun& run) {
    run.work().ExecSQL("INSERT INTO TBLMALISARF SELECT * FROM " + SarfCalismaTablosuAdi());
    run.work().ExecSQL("DELETE FROM " + SarfCalismaTablosuAdi());
}

} // namespace talvoren
