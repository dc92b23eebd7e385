/*
 * Reads one item's STOKPH totals into an object that automation clients can use. yeniStokBakiye
 * makes a new object and Bakiye_Getir refills an existing one; both check the item code and then
 * call fill(). That reads the warehouse's own row and, if the warehouse has a group, replaces
 * three quantities with the group's sums. A missing row leaves zeros in a new object but is an
 * error on a refill.
 */
#include "stock/balances/snapshot.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "stock/balances/warehouse_group.hpp"

namespace talvoren {
namespace {

constexpr std::string_view queryFailed = "Sorgulama açılırken bir hata oluştu";

// The same table loads the row and publishes the fields of the class, so an entry added here does
// both.
const RecordTable<StockTotals>& totalsColumns() {
    using T = StockTotals;
    static const RecordTable<T> table{
        {"Stok_Kodu", &T::Stok_Kodu, "Item code"},
        {"Sube_Kodu", &T::Sube_Kodu, "Branch"},
        {"DEPO_KODU", &T::DEPO_KODU, "Warehouse; 0 is the whole branch"},
        {"Top_Giris_Mik", &T::Top_Giris_Mik, "Quantity that came in"},
        {"Top_Giris_Tut", &T::Top_Giris_Tut, "Its net amount"},
        {"Top_Cikis_Mik", &T::Top_Cikis_Mik, "Quantity that went out"},
        {"Top_Cikis_Tut", &T::Top_Cikis_Tut, "Its net amount"},
        {"Son_Gir_Br_Fiat", &T::Son_Gir_Br_Fiat, "Gross price of the last entry"},
        {"Son_Gir_Zod_Fiat", &T::Son_Gir_Zod_Fiat, "Net price of the last entry"},
        {"Stok_Dagitim", &T::Stok_Dagitim, "Quantity reserved for orders"},
        {"Mus_Top_Siparis", &T::Mus_Top_Siparis, "Ordered by customers"},
        {"Mus_Top_Teslim", &T::Mus_Top_Teslim, "Delivered to customers on orders"},
        {"Sat_Top_Teslim", &T::Sat_Top_Teslim, "Delivered by suppliers on orders"},
        {"Sat_Top_Siparis", &T::Sat_Top_Siparis, "Ordered from suppliers"},
        {"YOLMIK", &T::YOLMIK, "Quantity in transit"},
    };
    return table;
}

void requireCode(TMerkez& reporter, const StockTotals& totals) {
    constexpr std::string_view complaint = "Stok kodu boş geçilemez";
    if (isBlank(totals.Stok_Kodu)) reporter.HataVer(ErrorCode::codeEmpty, complaint, complaint);
}

/// False, and no change, when the warehouse has no row of its own.
bool fill(TXQuery& query, StockTotals& totals, const SqlText& variantCondition) {
    // A copy of the key, as load() below writes into totals. The variant stays empty because its
    // condition arrives ready made.
    const StockPlace place{totals.Stok_Kodu, {}, totals.DEPO_KODU, totals.Sube_Kodu};
    // Only the group is selected, so EMANETDEPO plays no part in this choice.
    const auto group =
        readWarehouseCard(query, sql("SELECT S_YEDEK2 FROM STOKDP WHERE DEPO_KODU = {}", place.Depo)).group;

    if (!query.OpenSQL(sql("SELECT * FROM STOKPH WHERE (SUBE_KODU = {}) AND (DEPO_KODU = {}) AND (STOK_KODU = {}){}",
                           place.Sube, place.Depo, place.StokKodu, variantCondition)))
        return false;
    totalsColumns().load(query, totals);
    if (group.empty()) return true;

    // Runs after the row is loaded, because it reuses the same query. Amounts, prices and order
    // quantities stay the warehouse's own: with 10 in on its row and 50 in the group,
    // Top_Giris_Mik becomes 50 while Top_Giris_Tut is unchanged.
    const auto summed =
        query.OpenSQL(groupTotalsSql(place, group, variantCondition)) ? readBalanceTotals(query) : BalanceTotals{};
    totals.Top_Giris_Mik = summed.in;
    totals.Top_Cikis_Mik = summed.out;
    totals.Stok_Dagitim = summed.reserved;
    return true;
}

} // namespace

const Class& TStokPH::staticClass() {
    static const Class table = Class::of<TStokPH>("IStokPH", "{74A778A2-94F9-45BB-A5D5-797CEDBB7FD4}")
                                   .inherits<TData>()
                                   .record(&TStokPH::totals)
                                   .fields(totalsColumns())
                                   .build();
    return table;
}

TStokPH::TStokPH(TKernel& kernel, TSirket& sirket) : TData{kernel, sirket, {}, "STOKPH"} {}

Ref<TStokPH> yeniStokBakiye(TKernel& kernel, TSirket& sirket, const std::string& StokKodu, std::int16_t DepoKodu,
                            const std::string& YapKod) {
    const auto bracket = sirket.enter();
    auto snapshot = makeObject<TStokPH>(kernel, sirket);
    auto& totals = snapshot->totals;
    // Sets the key that fill() searches by and zeroes the rest, which is what remains when no row
    // is found.
    totals = {.Stok_Kodu = StokKodu, .Sube_Kodu = session().GetSubeKodu(), .DEPO_KODU = DepoKodu};
    requireCode(sirket, totals);

    TXQuery query;
    // A blank code asks for rows with a null variant; an empty condition would let rows of any
    // variant through.
    const auto variant = isBlank(YapKod) ? SqlText{" AND (YAPKOD IS NULL) "} : sql(" AND (YAPKOD={}) ", YapKod);
    sirket.reportingAs(ErrorCode::statementFailed, queryFailed, [&] { fill(query, totals, variant); });
    return snapshot;
}

int Bakiye_Getir(TSirket& sirket, TStokPH& Yapi) {
    const auto bracket = sirket.enter();
    requireCode(Yapi, Yapi.totals);

    TXQuery query;
    // The missing row is reported outside reportingAs, so it gets its own message instead of
    // queryFailed.
    if (!sirket.reportingAs(ErrorCode::statementFailed, queryFailed, [&] { return fill(query, Yapi.totals, {}); }))
        sirket.SorguHatasiVer(ErrorCode::statementFailed, "Sorgulama sonucunda kayıt bulunamadı", query);
    return 0;
}

} // namespace talvoren
