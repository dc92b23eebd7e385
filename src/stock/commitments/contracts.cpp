/*
 * Works out the state of order lines and the amount left on a contract. AcikSiparisSatirlari runs
 * one statement for lines with deliveries and one for order lines alone, and merges their rows
 * through OrderLines. BaglantiKalanTutari takes the contract's amount, deducts what was booked
 * and, if asked, the open orders, and adds back what was booked the other way. The scope passes
 * through both paths and sets tables, direction, contract and last date. All statements share the
 * caller's query, so each result is used up before the next opens.
 */
#include "stock/commitments/contracts.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"

#include <cmath>
#include <map>

namespace talvoren {
namespace {

// The statements give either name the alias SIPATRA, so the conditions need not know which one is
// in use.
SqlText orderTable(const CommitmentScope& scope) {
    return scope.directTables ? SqlText{"TBLSIPATRA"} : "SIPATRA";
}

SqlText movementTable(const CommitmentScope& scope) {
    return scope.directTables ? SqlText{"TBLSTHAR"} : "STHAR";
}

SqlText dateLimit(const SqlText& column, const CommitmentScope& scope) {
    // A date up to 1 January 1900 counts as no limit. The last day itself is included.
    return scope.until > DateTime::of(1900, 1, 1) ? sql(" AND {} <= {}", column, sqlDate(scope.until)) : SqlText{};
}

const RecordTable<OrderLineState>& orderLineColumns() {
    using L = OrderLineState;
    static const RecordTable<L> table{
        {"STOK_KODU", &L::Stok_Kodu},       {"FISNO", &L::Fisno},
        {"STRA_SIPKONT", &L::Stra_Sipkont}, {"INCKEYNO", &L::IncKeyNo},
        {"BAGLANTI_NO", &L::Baglanti_No},   {"STHAR_HTUR", &L::Sthar_Htur},
        {"STHAR_GCMIK", &L::ordered},       {"STHAR_MALFISK", &L::orderedFreeGoods},
        {"STHAR_BF", &L::STHAR_BF},         {"STHAR_NF", &L::STHAR_NF},
        {"STHAR_KDV", &L::Sthar_Kdv},
    };
    return table;
}

/// What a delivery row adds to its order line.
struct Delivery {
    // Still includes the free goods, which are taken off when the rows are added up.
    double quantity = 0;
    double freeGoods = 0;
    double exported = 0;
};

const RecordTable<Delivery>& deliveryColumns() {
    static const RecordTable<Delivery> table{
        {"TESLIM", &Delivery::quantity},
        {"TESLIM_MALFISK", &Delivery::freeGoods},
        {"EXPORTMIK", &Delivery::exported},
    };
    return table;
}

/// Each order line once, in the order of its first row.
class OrderLines {
public:
    // The reference holds only until the next call, since push_back may move the lines. For rows
    // of lines A, B, A the positions are 0, 1, 0: the third row finds the first entry, and its own
    // copy is dropped.
    OrderLineState& of(const TXKavSet& row) {
        auto line = read(row);
        Key key{line.Stok_Kodu, line.Fisno, line.Stra_Sipkont};
        const auto [entry, isNew] = positions_.try_emplace(std::move(key), lines_.size());
        if (isNew) lines_.push_back(std::move(line));
        return lines_[entry->second];
    }
    std::vector<OrderLineState> take() { return std::move(lines_); }

    static SqlText columns() {
        return "SIPATRA.STOK_KODU,SIPATRA.FISNO,SIPATRA.STRA_SIPKONT,SIPATRA.INCKEYNO,SIPATRA.BAGLANTI_NO,"
               "SIPATRA.STHAR_HTUR,SIPATRA.STHAR_GCMIK,SIPATRA.STHAR_MALFISK,SIPATRA.STHAR_BF,SIPATRA.STHAR_NF,"
               "SIPATRA.STHAR_KDV";
    }

private:
    using Key = std::tuple<std::string, std::string, std::int32_t>;

    /// The ordered quantity leaves out the free goods.
    static OrderLineState read(const TXKavSet& row) {
        OrderLineState line;
        orderLineColumns().load(row, line);
        line.ordered -= line.orderedFreeGoods;
        return line;
    }

    std::vector<OrderLineState> lines_;
    // Holds indexes, not pointers, because lines_ moves its elements as it grows.
    std::map<Key, std::size_t> positions_;
};

SqlText orderCondition(const CommitmentScope& scope, const OrderLineFilter& filter) {
    auto text = sql("SIPATRA.STHAR_GCKOD={} AND SIPATRA.SUBE_KODU = {}", scope.direction, session().GetSubeKodu());
    if (!filter.orderNo.empty()) text += sql(" AND SIPATRA.FISNO = {}", filter.orderNo);
    if (!filter.stockCode.empty()) text += sql(" AND SIPATRA.STOK_KODU = {}", filter.stockCode);
    if (filter.lineNo) text += sql(" AND SIPATRA.STRA_SIPKONT = {}", *filter.lineNo);
    if (scope.contract > 0) text += sql(" AND SIPATRA.BAGLANTI_NO = {}", scope.contract);
    return text;
}

SqlText deliveriesStatement(const CommitmentScope& scope, const OrderLineFilter& filter) {
    // An inner join: an order line without a delivery gives no row here and has to come from
    // openLinesStatement. The date limit applies to the movement, so later deliveries are not
    // counted.
    auto text = sql("SELECT {},STHAR.STHAR_GCMIK TESLIM,STHAR.STHAR_MALFISK TESLIM_MALFISK,STHAR.EXPORTMIK"
                    " FROM {} SIPATRA,{} STHAR WHERE {} AND SIPATRA.FISNO = STHAR.STHAR_SIPNUM"
                    " AND SIPATRA.STRA_SIPKONT = STHAR.STRA_SIPKONT AND SIPATRA.STHAR_GCKOD = STHAR.STHAR_GCKOD"
                    " AND SIPATRA.SUBE_KODU = STHAR.SUBE_KODU{}",
                    OrderLines::columns(), orderTable(scope), movementTable(scope), orderCondition(scope, filter),
                    dateLimit("STHAR.STHAR_TARIH", scope));
    // Without a stock filter the items are not compared, and a movement counts by order number,
    // line, direction and branch.
    if (!filter.stockCode.empty()) text += " AND SIPATRA.STOK_KODU = STHAR.STOK_KODU";
    if (scope.contract > 0) text += " AND SIPATRA.BAGLANTI_NO = STHAR.BAGLANTI_NO";
    return text + " ORDER BY SIPATRA.FISNO,SIPATRA.STOK_KODU,SIPATRA.STRA_SIPKONT,SIPATRA.DEPO_KODU";
}

SqlText openLinesStatement(const CommitmentScope& scope, const OrderLineFilter& filter) {
    // Lines with type 'K' are left out, so they reach the result only through their deliveries.
    // Here the date limit applies to the order line.
    return sql("SELECT {} FROM {} SIPATRA WHERE {}{} AND SIPATRA.STHAR_HTUR <> 'K'"
               " ORDER BY FISNO,STRA_SIPKONT,STOK_KODU,DEPO_KODU",
               OrderLines::columns(), orderTable(scope), orderCondition(scope, filter),
               dateLimit("SIPATRA.STHAR_TARIH", scope));
}

double bookedAmount(TXQuery& query, const CommitmentScope& scope, char direction, const SqlText& types) {
    // The point in 100. keeps the division from being done in whole numbers. The types follow an
    // AND, so a condition with OR must come in brackets.
    query.OpenSQL(sql("SELECT SUM(STHAR_NF*STHAR_GCMIK*(1+(STHAR_KDV/100.))) FROM {} STHAR"
                      " WHERE STHAR_GCKOD = {} AND BAGLANTI_NO = {}{}{} AND {}",
                      movementTable(scope), direction, scope.contract,
                      scope.directTables ? SqlText{} : " AND " + session().KapsamKosulu(),
                      dateLimit("STHAR_TARIH", scope), types));
    return query.Fields(0).AsFloat();
}

SqlText IrsaliyeTipiKosulu(const BilledDispatchNotes& document) {
    // Without a code the term is true for every row, so no 'H' row is left out.
    return document.code ? sql(" OR STHAR_FTIRSIP <> {}", document.code) : " OR 1 <> 2";
}

/// Dispatch notes and invoices.
SqlText drawingTypes(const std::optional<BilledDispatchNotes>& document) {
    if (!document) return "STHAR_HTUR >= 'H' AND STHAR_HTUR <= 'K'";
    // An 'H' row is left out only if account, type code and number all match the document; one
    // that differs in any of them still counts.
    return sql("(((STHAR_HTUR > 'H') AND (STHAR_HTUR <= 'K')) OR"
               " ((STHAR_HTUR = 'H') AND (STHAR_ACIKLAMA <> {}{} OR FISNO NOT IN {})))",
               document->account, IrsaliyeTipiKosulu(*document), AnahtarListesiMetni(document->numbers));
}

double openOrderAmount(TXQuery& query, const CommitmentScope& scope) {
    double amount = 0;
    for (const auto& line : AcikSiparisSatirlari(query, scope))
        if (line.ordered > line.delivered)
            amount += (line.ordered - line.delivered) * line.STHAR_NF * (line.Sthar_Kdv / 100 + 1);
    return amount;
}

// Sums of doubles leave traces such as 5.6e-17 for 0.1 + 0.2 - 0.3; these become a plain 0,
// whatever their sign.
double withoutResidue(double amount) {
    return std::abs(amount) < 0.000001 ? 0 : amount;
}

} // namespace

std::vector<OrderLineState> AcikSiparisSatirlari(TXQuery& query, const CommitmentScope& scope,
                                                 const OrderLineFilter& filter) {
    query.TableName.clear();
    query.MasterFields.clear();

    OrderLines lines;
    for (const auto& row : query.rows(deliveriesStatement(scope, filter))) {
        auto& line = lines.of(row);
        Delivery delivery;
        deliveryColumns().load(row, delivery);
        // Free goods are left out as on the ordered side, so the two can be compared: 12 delivered
        // with 2 free and 3 exported adds 13.
        line.delivered += delivery.quantity - delivery.freeGoods + delivery.exported;
        line.deliveredFreeGoods += delivery.freeGoods;
    }
    // Adds the lines that had no delivery; those already present keep their sums. Fully delivered
    // lines stay in the result, so callers compare ordered with delivered themselves.
    for (const auto& row : query.rows(openLinesStatement(scope, filter))) lines.of(row);
    return lines.take();
}

double BaglantiKalanTutari(TXQuery& query, const CommitmentScope& scope, bool deductOpenOrders,
                           const std::optional<BilledDispatchNotes>& document) {
    const bool exists =
        query.OpenSQL(sql("SELECT TUTAR - DEVIRKAP FROM BAGLANTI WHERE BAGLANTINO = {}", scope.contract));
    // An unknown contract starts from 0, and bookings under its number are still deducted.
    double left = exists ? query.Fields(0).AsFloat() : 0;

    left = withoutResidue(left - bookedAmount(query, scope, scope.direction, drawingTypes(document)));
    if (deductOpenOrders) left = withoutResidue(left - openOrderAmount(query, scope));
    const char back = scope.direction == 'C' ? 'G' : 'C';
    // With 1000 on the contract, 400 booked, 250 in open orders and 100 booked back, 450 is left.
    return withoutResidue(left + bookedAmount(query, scope, back, "((STHAR_HTUR = 'L') OR (STHAR_HTUR = 'M'))"));
}

SqlText AnahtarListesiMetni(const std::vector<std::string>& keys) {
    // SQL does not allow an empty IN list, so '@' stands in for one; NOT IN then holds for any
    // number but '@'.
    return keys.empty() ? SqlText{" ('@')"} : sql(" ({})", keys);
}

} // namespace talvoren
