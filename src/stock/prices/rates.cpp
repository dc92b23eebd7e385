/*
 * Looks up exchange rates, agreed VAT rates and the first accounting month, each with a fallback
 * value when no row is found. The currency lookup runs two queries on the caller's TXQuery, one
 * for the rate and one for the units it is quoted in, so the caller's earlier result is lost.
 */
#include "stock/prices/rates.hpp"

#include "platform/base/numbers.hpp"
#include "stock/prices/validity.hpp"

namespace talvoren {
namespace {

constexpr int rateColumnCount = 4;

/// How many units of the currency its rates are quoted for.
int quotedUnits(TXQuery& query, int currency) {
    const bool known = query.OpenSQL(sql("SELECT BIRIM FROM KUR WHERE SIRA = {}", currency));
    const int units = known ? query["BIRIM"].AsInteger() : 0;
    // A missing row or a stored 0 counts as one unit, which also keeps the caller from dividing by
    // zero.
    return units == 0 ? 1 : units;
}

SqlText codeIs(const SqlText& column, std::string_view code) {
    if (!code.empty()) return sql("{} = {}", column, code);
    return sql("{} = {}", SqlIsNull(column, TFieldType::ftString), SqlEmptyValue(TFieldType::ftString, true));
}

} // namespace

double DovizKuruGetir(TXQuery& query, int column, int currency, DateTime date) {
    // Guards the index below: a fifth column would read TARIH as a rate.
    if (column < 1 || column > rateColumnCount) return 0;
    if (!query.OpenSQL(sql("SELECT DOV_ALIS, DOV_SATIS, EFF_ALIS, EFF_SATIS, TARIH FROM DOVIZ"
                           " WHERE TARIH <= {} AND SIRA = {} ORDER BY TARIH DESC",
                           sqlDate(date), currency)))
        return 0;
    // Must be read before quotedUnits reopens the same query. A rate of 25 quoted for 100 units
    // gives 0.25.
    const double rate = query.Fields(column - 1).AsFloat();
    return rate / quotedUnits(query, currency);
}

double CariStokKdvOrani(bool sales, std::string_view account, std::string_view stockCode, DateTime date) {
    const auto rate = sales ? SqlText{"SATISKDVORANI"} : "ALISKDVORANI";
    // The rank is sorted before BASTAR, so an older agreement for the pair 'a' beats a newer one
    // for the account alone 'b'. Rows with a rate of 0 are left out, which lets the next rank
    // apply.
    const auto agreements = [&](char rank, std::string_view withAccount, std::string_view forItem) {
        return sql("SELECT {0} A, {1}, BASTAR FROM TBLCARISTOK WHERE {2} AND {3} AND {1} <> 0{4}", rank, rate,
                   codeIs("CARI_KOD", withAccount), codeIs("STOK_KODU", forItem), BaslangicTarihFiltresi(date));
    };
    TXQuery query;
    const bool agreed =
        query.OpenSQL(sql("{} UNION ALL {} UNION ALL {}{}", agreements('a', account, stockCode),
                          agreements('b', account, ""), agreements('c', "", stockCode), BaslangicTarihSiralama("A")));
    return agreed ? RoundDecimal(2, query.Fields(1).AsFloat()) : 0;
}

int BasAyGetir() {
    TXQuery query;
    return query.OpenSQL("SELECT BASAY FROM MUHAPRM") ? query["BASAY"].AsInteger() : 1;
}

} // namespace talvoren
