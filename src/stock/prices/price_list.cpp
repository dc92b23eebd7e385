/*
 * Finds the list price of an item for a customer and date. StokFiyatGetir has priceStatement build
 * one query, either a call of the company's own procedure or a SELECT on STOKFIAT, whose list
 * chooseList narrows by group or customer. Only the first row of the result is loaded, so the sort
 * order of the statement decides which period wins.
 */
#include "stock/prices/price_list.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/parameters/company.hpp"

#include <array>

namespace talvoren {
namespace {

constexpr std::string_view noCustomer = "000000000000000";
constexpr int priceCount = 4;

struct ListChoice {
    SqlText joinedTable;
    SqlText condition;
};

/// The lists of the accounts' groups; the general one for an account without a group.
ListChoice listsOfAccounts(const PriceRequest& request, bool hasCustomer) {
    const auto accounts = request.ExtendedTable ? SqlText{"CASABITTEK"} : "CASABIT";
    SqlText condition;
    if (hasCustomer)
        condition = sql(" AND {}.CARI_KOD={}", accounts, request.CustomerCode);
    else if (!request.PriceGroup.empty())
        condition = sql(" AND {}.FIYATGRUBU={}", accounts, request.PriceGroup);
    // NULL = NULL is not true in SQL, so the second half pairs an account without a group with the
    // rows without one.
    condition += sql(" AND (({0}.FIYATGRUBU=STOKFIAT.FIYATGRUBU)OR"
                     "((({0}.FIYATGRUBU IS NULL)OR({0}.FIYATGRUBU=''))AND(STOKFIAT.FIYATGRUBU IS NULL)))",
                     accounts);
    // The leading comma makes the accounts a second table in the FROM clause; the condition above
    // is what joins it.
    return {"," + accounts, condition};
}

ListChoice chooseList(const PriceRequest& request) {
    // Comes first so that a requested group overrides the customer's own, and no accounts table is
    // joined.
    if (request.UseGroup && !request.PriceGroup.empty())
        return {{}, sql(" AND STOKFIAT.FIYATGRUBU={}", request.PriceGroup)};

    const bool hasCustomer = !request.CustomerCode.empty() && request.CustomerCode != noCustomer;
    if (hasCustomer || IsSwitchOn("STOKFIAT", "FIYATGRUBU")) return listsOfAccounts(request, hasCustomer);
    return {{}, " AND(STOKFIAT.FIYATGRUBU IS NULL)"};
}

SqlText priceStatement(const PriceRequest& request) {
    const auto date = sqlDate(request.Date);
    // The procedure replaces the whole choice of list, so UseGroup and ExtendedTable have no
    // effect on this path.
    if (IsSwitchOn("FATURA", "DARVESKOMBUL"))
        return sql("-- SELECT \r\nEXEC DARFIATGETIR {},{},{},{},{}", request.StockCode, request.CustomerCode,
                   request.Side, request.PriceGroup, date);

    const auto list = chooseList(request);
    // An empty BITTAR leaves a period open. If one open period starts on 1 January and another on
    // 1 March, 15 March matches both and the descending order puts the March row first.
    return sql("SELECT STOKFIAT.* FROM STOKFIAT{0} WHERE STOKFIAT.STOKKODU={1} AND STOKFIAT.A_S={2}{3}"
               " AND STOKFIAT.BASTAR <= {4} AND ((STOKFIAT.BITTAR IS NULL) OR (STOKFIAT.BITTAR >= {4}))"
               " ORDER BY STOKFIAT.BASTAR DESC",
               list.joinedTable, request.StockCode, request.Side, list.condition, date);
}

/// A row of STOKFIAT: the prices of its lists, and their currency.
struct PriceRow {
    std::array<double, priceCount> prices{};
    int currencyType = 0;
};

PriceRow priceRowOf(const TXKavSet& row) {
    // Built once, on the first call. The lambdas are needed because a member pointer cannot name a
    // single array element.
    static const RecordTable<PriceRow> table{
        {"FIYAT1", [](auto& price) -> auto& { return price.prices[0]; }},
        {"FIYAT2", [](auto& price) -> auto& { return price.prices[1]; }},
        {"FIYAT3", [](auto& price) -> auto& { return price.prices[2]; }},
        {"FIYAT4", [](auto& price) -> auto& { return price.prices[3]; }},
        {"FIYATDOVIZTIPI", &PriceRow::currencyType},
    };
    PriceRow price;
    table.load(row, price);
    return price;
}

} // namespace

ListPrice StokFiyatGetir(const PriceRequest& request) {
    if (!company().FiatSistemi) return {};
    TXQuery query;
    if (!query.OpenSQL(priceStatement(request))) return {};

    const auto row = priceRowOf(query);
    const int number = request.ListNo == 0 ? 1 : request.ListNo;
    // A number outside 1 to 4 gives a price of 0, while Price4 and the currency are still filled
    // from the row.
    const bool known = number >= 1 && number <= priceCount;
    return {.price = known ? row.prices[static_cast<std::size_t>(number - 1)] : 0,
            .Price4 = row.prices[3],
            .CurrencyType = row.currencyType};
}

} // namespace talvoren
