/*
 * Computes the quantity on hand from the totals kept in STOKPH. StokBakiyesiGetir reads the
 * warehouse's card to choose between the warehouse's own row and its group's sum, then runs one
 * statement and turns its totals into a balance. Both statements run on the caller's query, so the
 * card is copied out before the next one opens.
 */
#include "stock/balances/balance.hpp"

#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/numbers.hpp"
#include "stock/balances/warehouse_group.hpp"

namespace talvoren {
namespace {

/// Empty for a warehouse that answers for itself.
std::string balanceGroupOf(TXQuery& query, int warehouse) {
    const auto card =
        readWarehouseCard(query, sql("SELECT S_YEDEK2,EMANETDEPO FROM STOKDP WHERE DEPO_KODU = {}", warehouse));
    return card.consignment ? std::string{} : card.group;
}

const RecordTable<WarehouseCard>& cardColumns() {
    static const RecordTable<WarehouseCard> table{
        {"S_YEDEK2", &WarehouseCard::group},
        {"EMANETDEPO", &WarehouseCard::consignment},
    };
    return table;
}

SqlText variantCondition(const std::string& code) {
    if (!company().EsnekYapi) return {};
    // Without a code the condition asks for the empty variant instead of being left out, so rows
    // of other variants stay out.
    if (!code.empty()) return sql(" AND YAPKOD = {}", code);
    return sql(" AND {} = {}", SqlIsNull("YAPKOD", TFieldType::ftString), SqlEmptyValue(TFieldType::ftString, true));
}

} // namespace

// Columns are found by name, which is why groupTotalsSql names its sums like the plain columns.
BalanceTotals readBalanceTotals(const TXKavSet& row) {
    static const RecordTable<BalanceTotals> table{
        {"TOP_GIRIS_MIK", &BalanceTotals::in},
        {"TOP_CIKIS_MIK", &BalanceTotals::out},
        {"STOK_DAGITIM", &BalanceTotals::reserved},
    };
    BalanceTotals totals;
    table.load(row, totals);
    return totals;
}

WarehouseCard readWarehouseCard(TXQuery& query, const SqlText& statement) {
    WarehouseCard card;
    // A statement may leave out EMANETDEPO; consignment then stays false.
    if (query.OpenSQL(statement)) cardColumns().load(query, card, MissingColumns::skip);
    return card;
}

// The variant condition follows the last term directly, so it must be empty or begin with AND.
// Thanks to GROUP BY, no matching rows give no row at all, not a row of nulls.
SqlText groupTotalsSql(const StockPlace& place, std::string_view group, const SqlText& variantCondition) {
    return sql("SELECT SUM(TOP_GIRIS_MIK) TOP_GIRIS_MIK, SUM(TOP_CIKIS_MIK) TOP_CIKIS_MIK,"
               " SUM(STOK_DAGITIM) STOK_DAGITIM FROM STOKPH,STOKDP"
               " WHERE STOKDP.DEPO_KODU = STOKPH.DEPO_KODU AND STOK_KODU = {} AND STOKPH.SUBE_KODU = {}"
               " AND STOKPH.SUBE_KODU = STOKDP.SUBE_KODU AND STOKDP.S_YEDEK2 = {}{}"
               " GROUP BY STOK_KODU,STOKPH.SUBE_KODU,STOKDP.S_YEDEK2",
               place.StokKodu, place.Sube, group, variantCondition);
}

double StokBakiyesiGetir(TXQuery& query, const StockPlace& place, const BalanceOptions& options) {
    query.MasterFields.clear();
    query.TableName.clear();
    const auto group = balanceGroupOf(query, place.Depo);
    const auto variant = variantCondition(place.YapKod);

    auto rows = sql(" STOK_KODU = {}{} AND SUBE_KODU = {}", place.StokKodu, variant, place.Sube);
    if (group.empty()) rows += sql(" AND DEPO_KODU = {}", place.Depo);
    auto statement = group.empty() ? sql("SELECT TOP_GIRIS_MIK, TOP_CIKIS_MIK, STOK_DAGITIM FROM STOKPH WHERE{}", rows)
                                   : groupTotalsSql(place, group, variant);
    if (!(options.lock ? query.OpenSQL(std::move(statement), "TBLSTOKPH", rows) : query.OpenSQL(std::move(statement))))
        return 0;

    const auto totals = readBalanceTotals(query);
    double balance = totals.in - totals.out;
    // With 100 in, 30 out and 20 reserved the balance is 50, or 70 without distribution.
    if (!options.withoutDistribution) balance -= totals.reserved;
    return options.decimals >= 1 ? RoundDecimal(options.decimals, balance) : balance;
}

} // namespace talvoren
