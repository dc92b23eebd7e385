#include "costing/stock_cost/transfer_prices.hpp"

#include "core/parameters/company.hpp"
#include "core/sql/dialect.hpp"
#include "costing/stock_cost/item_selection.hpp"
#include "costing/stock_cost/stock_cost_run.hpp"
#include "stock/costs/cost_source.hpp"

namespace talvoren {
namespace {

SqlText trimmed(const SqlText& expression) {
    return onOracle() ? sql("TRIM({})", expression) : sql("LTRIM(RTRIM({}))", expression);
}

SqlText orEmpty(const SqlText& expression) {
    return SqlIsNull(expression, TFieldType::ftString);
}

/// The empty texts that mark a transfer made by a transfer slip.
SqlText emptyValues() {
    return sql(" ({},{}) ", SqlValueText("", TFieldType::ftString, false), " ");
}

/// The outgoing line of the same transfer slip.
SqlText sameSlipOutgoing() {
    return sql("A.Stok_Kodu = Sthar.Stok_Kodu And A.SIRA = STHAR.SIRA And A.Sthar_Htur = 'B' And A.Sthar_HTur = "
               "Sthar.Sthar_HTur And {0} = {1} And {0} In {2} And A.Sthar_FtIrSIP = '8' And A.Sthar_GCKod = 'C' And "
               "A.FISNO = Sthar.FISNO",
               orEmpty(trimmed("A.C_Yedek6")), orEmpty(trimmed("Sthar.C_Yedek6")), emptyValues());
}

/// An outgoing line of the branch on the same warehouse slip, for an item of the same producer.
SqlText sameProducerOutgoing(std::int16_t branch) {
    return sql("A.STOK_KODU = ST.STOK_KODU {0}AND STHAR.STOK_KODU IN (SELECT X.STOK_KODU FROM STSABIT X WHERE "
               "X.URETICI_KODU = ST.URETICI_KODU) And A.Sthar_Htur = 'B' And A.Sthar_HTur = Sthar.Sthar_HTur And {1} "
               "= {2} And {1} = {3} And A.Sthar_FtIrSIP = '8' And A.Sthar_GCKod = 'C' And A.Sube_Kodu = {4} And "
               "A.Sthar_Aciklama <> {5} And A.FISNO = Sthar.FISNO",
               onOracle() ? SqlText{"AND RowNum < 2 "} : SqlText{}, orEmpty("A.C_Yedek6"), orEmpty("Sthar.C_Yedek6"),
               SqlValueText("X", TFieldType::ftString, false), branch, std::to_string(branch));
}

/// The prices of the matched line, and only for the rows that have one: a sub-select without a row would give NULL.
SqlText pricesFrom(const SqlText& tables, const SqlText& match, bool top) {
    const auto first = top && !onOracle() ? SqlText{"Top 1 "} : SqlText{};
    const auto column = [&](const SqlText& name) {
        return sql(" ( Select {}{} From {} Where {} ) ", first, name, tables, match);
    };
    auto text = sql("UPDATE STHAR SET STHAR_NF = {}, STHAR_BF = {}", column("Sthar_NF"), column("Sthar_BF"));
    if (keepsCurrencyCosts())
        text.addLine(sql(", FIRMA_DOVTUT = {}, FIRMA_DOVTIP = {}", column("Firma_DovTut"), company().FirmaDovizTipi));
    return text;
}

SqlText matched(const SqlText& tables, const SqlText& match) {
    return sql(" AND EXISTS (SELECT * FROM {} WHERE {})", tables, match);
}

void repriceTransferReceipts(TXQuery& query, const ItemSelection& items, std::int16_t branch,
                             const std::vector<std::int16_t>& others) {
    const SqlText tables = "STHAR A";
    auto text = pricesFrom(tables, sameSlipOutgoing(), false);
    text.addLine(sql(" WHERE SUBE_KODU <> {0} AND STHAR_GCKOD = 'G'  AND STHAR_FTIRSIP = '9'  AND STHAR_HTUR = 'B'  "
                     "AND STHAR_BGTIP = 'I'  AND {1} In {2} AND STOK_KODU IN {3} AND FISNO IN   (SELECT FATIRS_NO FROM "
                     "FATUIRS   WHERE FTIRSIP='9'    AND SUBE_KODU <> {0}   AND STHAR.FISNO = FATIRS_NO   AND {4} In "
                     "{2}   AND GELSUBE_KODU = {0}   AND GITSUBE_KODU IN ({5}))",
                     branch, orEmpty("C_YEDEK6"), emptyValues(), items.selection(), orEmpty("YEDEK"), others));
    text += matched(tables, sameSlipOutgoing());
    query.ExecSQL(text);
}

void repriceGoodsReceipts(TXQuery& query, const ItemSelection& items, std::int16_t branch,
                          const std::vector<std::int16_t>& others) {
    const SqlText tables = "STHAR A, STSABIT ST";
    auto text = pricesFrom(tables, sameProducerOutgoing(branch), true);
    text.addLine(sql(" WHERE SUBE_KODU <> {0} AND SUBE_KODU IN ({1}) AND STHAR_GCKOD = 'G'  AND STHAR_FTIRSIP = '9'  "
                     "AND STHAR_HTUR = 'B'  AND STOK_KODU IN {2} AND STHAR_ACIKLAMA = {3} AND {4} = {5} AND "
                     "STHAR_BGTIP = 'I' ",
                     branch, others, items.selection(), std::to_string(branch), orEmpty("C_YEDEK6"),
                     SqlValueText("X", TFieldType::ftString, false)));
    text += matched(tables, sameProducerOutgoing(branch));
    query.ExecSQL(text);
}

} // namespace

void TransferFiyatlariDuzenle(TKavXStokMaliyet& run, TXQuery& query, const ItemSelection& items, std::int16_t branch,
                              const std::vector<std::int16_t>& others) {
    if (others.empty()) return;
    run.Bildir("Şubeler arası transferler düzenleniyor");
    repriceTransferReceipts(query, items, branch, others);
    run.Bildir("Ambar giriş fişleri düzenleniyor");
    repriceGoodsReceipts(query, items, branch, others);
}

} // namespace talvoren
