/*
 * Feeds the stock card's prices page and builds an item's price list from STOKFIAT.
 * currentPriceList runs the statement and loads its rows through a column table into a private row
 * type that still knows the stored side, then puts display text in place of the side and the two
 * dates. stockPricesSheet supplies the captions and the company's price list switch, while
 * StockPrices turns a currency number into its name. No list is kept here between calls, so the
 * table is queried again each time.
 */
#include "reports/stockcard/prices.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "masterdata/currencies/rates.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

constexpr int stockModule = 4;

std::string message(int number) {
    return ModuleMessageText(number, stockModule);
}

std::string dateText(const TField& field) {
    return field.IsNull() ? std::string{} : LocalizationConvert::DateToStr(field.AsDateTime());
}

// The subquery finds the latest valid start, and the outer date conditions are still needed: of
// two rows that both start on 1 March, one ended on 5 March and one open, the open one makes 1
// March the maximum on 10 March, and only the outer BITTAR test drops the ended one. NULL never
// equals NULL in SQL, so without the IS NULL pair a row without a price group would find no
// maximum and vanish.
SqlText priceListStatement(const std::string& code) {
    // Taken once, so that the subquery and the outer conditions compare with the same day even
    // around midnight.
    const auto day = sqlDate(today());
    return sql("SELECT a_s,FIYATGRUBU,fiyat1,fiyat2,fiyat3,fiyat4,BASTAR,BITTAR,FIYATDOVIZTIPI FROM STOKFIAT a "
               "WHERE STOKKODU={0} AND BASTAR = (SELECT MAX(B.BASTAR) FROM STOKFIAT B WHERE B.STOKKODU=a.STOKKODU "
               "AND B.a_s=a.a_s AND ((B.FIYATGRUBU=a.FIYATGRUBU) OR (a.FIYATGRUBU IS NULL AND B.FIYATGRUBU IS NULL)) "
               "AND B.BASTAR <={1} AND ((B.BITTAR IS NULL) OR (B.BITTAR >={1}))) "
               "AND BASTAR <={1} AND ((BITTAR IS NULL) OR (BITTAR >={1})) ORDER BY FIYATGRUBU",
               code, day);
}

} // namespace

std::optional<std::string> StockPrices::currencyName(std::int32_t currency) {
    // Zero and negative numbers stand for no currency and are answered without a query.
    if (currency <= 0) return std::nullopt;
    TXQuery query;
    return KurIsmiAl(query, currency);
}

namespace {

/// A row of priceListStatement, with its side ("A" purchase) as stored.
struct StoredPrice : PriceListRow {
    std::string side;
};

const RecordTable<StoredPrice>& storedPriceColumns() {
    using P = StoredPrice;
    // The four prices are elements of one array, which a member pointer cannot address, hence the
    // lambdas.
    static const RecordTable<P> table{
        {"A_S", &P::side},
        {"FIYATGRUBU", &P::FIYATGRUBU},
        {"FIYAT1", [](auto& price) -> auto& { return price.fiyat[0]; }},
        {"FIYAT2", [](auto& price) -> auto& { return price.fiyat[1]; }},
        {"FIYAT3", [](auto& price) -> auto& { return price.fiyat[2]; }},
        {"FIYAT4", [](auto& price) -> auto& { return price.fiyat[3]; }},
        {"FIYATDOVIZTIPI", &P::FIYATDOVIZTIPI},
    };
    return table;
}

} // namespace

std::vector<PriceListRow> currentPriceList(const std::string& code) {
    std::vector<PriceListRow> list;
    TXQuery rows;
    rows.OpenSQL(priceListStatement(code));
    for (; !rows.Eof(); rows.MoveNext()) {
        StoredPrice price;
        storedPriceColumns().load(rows, price);
        // From here a_s holds a caption and not the stored letter; a side other than "A" gets the
        // text of 509.
        price.a_s = message(price.side == "A" ? 510 : 509);
        price.BASTAR = dateText(rows["BASTAR"]);
        price.BITTAR = dateText(rows["BITTAR"]);
        // The cast cuts the row down to its base, leaving the side behind.
        list.push_back(static_cast<const PriceListRow&>(price));
    }
    return list;
}

StockPricesSheet stockPricesSheet() {
    StockPricesSheet sheet;
    sheet.caption = "Fiyatlar";
    sheet.priceListSystem = company().FiatSistemi;
    sheet.labels = {"SATIS_FIAT1=Satış Fiyatı 1",
                    "SATIS_FIAT2=Satış Fiyatı 2",
                    "SATIS_FIAT3=Satış Fiyatı 3",
                    "SATIS_FIAT4=Satış Fiyatı 4",
                    "ALIS_FIAT1=Alış Fiyatı 1",
                    "ALIS_FIAT2=Alış Fiyatı 2",
                    "ALIS_FIAT3=Alış Fiyatı 3",
                    "ALIS_FIAT4=Alış Fiyatı 4",
                    "ALIS_DOV_TIP=Alış Döviz Tipi",
                    "DOV_ALIS_FIAT=Döviz Alış Fiyatı",
                    "DOV_MAL_FIAT=Döviz Maliyet Fiyatı",
                    "SAT_DOV_TIP=Satış Döviz Tipi",
                    "DOV_SATIS_FIAT=Döviz Satış Fiyatı",
                    "ozelfiyat=Özel Fiyat",
                    "fiyatkodu=Fiyat Kodu",
                    "fiyatsirasi=Fiyat Sırası"};
    return sheet;
}

} // namespace talvoren
