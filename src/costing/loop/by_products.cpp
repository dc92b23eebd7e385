#include "costing/loop/by_products.hpp"

#include "core/sql/dialect.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/run/consumption_accumulator.hpp"
#include "costing/run/cost_code_accumulator.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/text.hpp"

namespace talvoren {
namespace {

/// The production receipts of the main group's by-products, each with its own cost code's row of the period.
SqlText byProductReceipts(const CostRun& run, std::string_view mainGroup, std::int16_t branch) {
    const auto period = DonemSql(run);
    auto receipts = sql(
        "select sthar.stok_kodu as stok_kodu,sthar_gckod,sthar_htur,sthar_aciklama, sthar.depo_kodu as "
        "depo_kodu,sthar_sip_turu,MALIYET.ORTSFIAT,sthar_gcmik,MALIYET.CURORTSFIAT,stsabit.stok_adi as stok_adi, "
        "MALIYETKODLARI.mgrup as mgrup, stsabitek.tur as tur FROM  sthar{0},stsabit{0},stsabitek{0},MALIYET{0},"
        "MALIGRUP{0},MALIYETKODLARI{0} WHERE  sthar.stok_kodu = stsabit.stok_kodu  and STHAR.STOK_KODU = "
        "STSABITEK.STOK_KODU  AND MALIYETKODLARI.STOKKODU = STSABITEK.STOK_KODU  AND ( MALIYETKODLARI.SUBENO = 0 OR MALIYETKODLARI.SUBENO = {1}) AND STSABITEK.TUR = 'A' "
        " AND MALIGRUP.GRUPKOD = MALIYETKODLARI.MGRUP  AND MALIGRUP.ANAKOD = {2} AND MALIYET.TARIH = {3} AND "
        "MALIYET.KOD = MALIYETKODLARI.MGRUP{4} AND (sthar.sthar_tarih between {5} And {6})",
        NoLockHint(), branch, mainGroup, period.key, SubeFiltresi(run), period.start, period.end);
    if (branch > 0) receipts += sql("AND sthar.sube_kodu = {}", branch);
    return receipts + sql(" AND STHAR.STHAR_GCKOD = 'G'  AND STHAR.STHAR_HTUR = 'C'  AND {} = {} AND {} = {}",
                          SqlIsNull("STHAR.StHar_Sip_Turu", TFieldType::ftString), 'S',
                          SqlIsNull("STHAR.C_YEDEK6", TFieldType::ftString), 'X');
}

} // namespace

void YanUrunDus(CostRun& run, CostCaches& caches, std::string_view mainGroup, std::int16_t branch, bool lastPhase) {
    IlerlemeBildir(run, ProgressKind::text, "Yan ürünün ortalama satış tutarı mamul maliyetinden düşülüyor..");
    TMaliyetEngine costs{run.settings().byProductElement};
    TMaliSarfEngine detail;
    TXQuery rows;
    for (const auto& row : rows.rows(byProductReceipts(run, mainGroup, branch))) {
        const auto& product = caches.items.KayitAl(trim(row["sthar_aciklama"].AsString()), branch);
        if (product.group.empty()) continue;
        const double quantity = -row["sthar_gcmik"].AsFloat();
        const double price = row["ORTSFIAT"].AsFloat();
        const double currencyPrice = row["CURORTSFIAT"].AsFloat();
        auto& increment = costs.KayitAl(product.group);
        increment.YANURUN += quantity * price;
        increment.CURYANURUN += quantity * currencyPrice;
        if (!lastPhase) continue;
        auto& record = detail.KayitAl(row["stok_kodu"].AsString(), product.group);
        record.SARFMIK += quantity;
        record.SARFTUT += price * quantity;
        record.CURSARFTUT += currencyPrice * quantity;
        record.HAMADI = leftText(row["stok_adi"].AsString(), 30);
        record.CIKIS = 'G';
    }
    if (!detail.Kayitlar().empty()) detail.Yaz(run.period().key, lastPhase);
    costs.Yaz(run.period().key);
}

} // namespace talvoren
