/*
 * Turns the period's by-product receipts into negative cost for the products they came from. One
 * query joins the receipts with the average sales prices of their own cost codes, and the item
 * cache resolves the product line in the receipt's description to the cost code that is lowered.
 * Amounts gather in two accumulators, one by cost code and one by item and cost code, and reach
 * the database after the last receipt has been read.
 */
#include "costing/loop/by_products.hpp"

#include "core/data/record_table.hpp"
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
    // The same period supplies both the key of the MALIYET row and the date range of the
    // movements, so a receipt is priced from the period it falls in. The joins are inner: a
    // by-product without a MALIYET row for the period yields no receipt here.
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
    // Branch 0 adds no condition on the movement, so receipts of all branches come, while the cost
    // code join above then accepts only rows with SUBENO 0.
    if (branch > 0) receipts += sql("AND sthar.sube_kodu = {}", branch);
    return receipts + sql(" AND STHAR.STHAR_GCKOD = 'G'  AND STHAR.STHAR_HTUR = 'C'  AND {} = {} AND {} = {}",
                          SqlIsNull("STHAR.StHar_Sip_Turu", TFieldType::ftString), 'S',
                          SqlIsNull("STHAR.C_YEDEK6", TFieldType::ftString), 'X');
}

/// A by-product's receipt, at its cost code's average sales price.
struct ByProductReceipt {
    std::string item;
    std::string itemName;
    std::string productLine; ///< The product's line, whose cost code the by-product lowers.
    double quantity = 0;
    double price = 0;
    double currencyPrice = 0;
};

const RecordTable<ByProductReceipt>& receiptColumns() {
    using R = ByProductReceipt;
    // The names on the left must match the column names and aliases of the select in
    // byProductReceipts.
    static const RecordTable<R> table{
        {"stok_kodu", &R::item},       {"stok_adi", &R::itemName}, {"sthar_aciklama", &R::productLine},
        {"sthar_gcmik", &R::quantity}, {"ORTSFIAT", &R::price},    {"CURORTSFIAT", &R::currencyPrice},
    };
    return table;
}

} // namespace

void YanUrunDus(CostRun& run, CostCaches& caches, std::string_view mainGroup, std::int16_t branch, bool lastPhase) {
    IlerlemeBildir(run, ProgressKind::text, "Yan ürünün ortalama satış tutarı mamul maliyetinden düşülüyor..");
    TMaliyetEngine costs{run.settings().byProductElement};
    TMaliSarfEngine detail;
    TXQuery rows;
    ByProductReceipt receipt;
    for (const auto& row : rows.rows(byProductReceipts(run, mainGroup, branch))) {
        receiptColumns().load(row, receipt);
        const auto& product = caches.items.KayitAl(trim(receipt.productLine), branch);
        // A receipt whose product line leads to no cost code has nothing to lower and is passed
        // over.
        if (product.group.empty()) continue;
        // The sign is turned once here and carries into both accumulators: a receipt of 10 at
        // price 3 adds -30 to YANURUN and, in the last phase, -10 to SARFMIK and -30 to SARFTUT.
        const double quantity = -receipt.quantity;
        const double price = receipt.price;
        const double currencyPrice = receipt.currencyPrice;
        auto& increment = costs.KayitAl(product.group);
        increment.YANURUN += quantity * price;
        increment.CURYANURUN += quantity * currencyPrice;
        if (!lastPhase) continue;
        // The key is item and cost code together, so a by-product that came from two cost codes
        // gets two records, and repeated receipts add up in one.
        auto& record = detail.KayitAl(receipt.item, product.group);
        record.SARFMIK += quantity;
        record.SARFTUT += price * quantity;
        record.CURSARFTUT += currencyPrice * quantity;
        record.HAMADI = leftText(receipt.itemName, 30);
        record.CIKIS = 'G';
    }
    // Records are made in the last phase alone, so lastPhase is true whenever this write happens.
    if (!detail.Kayitlar().empty()) detail.Yaz(run.period().key, lastPhase);
    costs.Yaz(run.period().key);
}

} // namespace talvoren
