#pragma once

#include "core/sql/sql_text.hpp"
#include "mrp/records/result_rows.hpp"

// The order-detail run writes its rows, planned orders and their links through the database's procedures, one row a
// call. Each insert answers the number of the row it made; the updates add to a row that an insert made, and raise
// when there is none. Fields are named after the columns they fill. On SQL Server a procedure's calls send one text
// with their values bound, which the database reads once; elsewhere, and in blocks, the values are literals.

namespace talvoren {

class TXQuery;

/// What covers a need of an item, of one kind, on the way down from a line of the master plan and a customer order.
struct TMRPSipRec {
    std::int16_t ISLETME_KODU = 0;
    char SIP_ISEMRI = 0; ///< 'D' stock, 'I' work order, 'S' order, 'T' requisition.
    ShortText<35> STOK_KODU;
    ShortText<15> YAPKOD;
    ShortText<15> SATICI_KODU;
    double SIPMIK = 0;
    DateTime TARIH;        ///< The first day: when it is shipped.
    DateTime SIPTAR;       ///< When it is needed.
    DateTime TESTAR;       ///< When it arrives.
    DateTime HABERTAR;     ///< When it is to be ordered.
    bool YUKLEGEC = false; ///< TARIH lies before the run's start.
    bool HABERGEC = false; ///< HABERTAR does.
    ShortText<35> TEPEMAM;
    ShortText<15> TEPEMAMYAPKOD;
    DateTime TEPETAR;
    ShortText<15> TEPESIPNO;
    std::int32_t TEPESIPKONT = 0;
};

/// What covers a planned order as its header shows it: an open work order, an order or requisition line, or a
/// document that the run plans.
struct TMRPSipBaglantiRec {
    std::int32_t EKRTRAINC = 0; ///< The planned order's screen row.
    char SIP_ISEMRI = 0;
    double MIKTAR = 0;
    DateTime TARIH;
    std::int32_t YENIBELGENO = 0;
    ShortText<15> ISEMRINO;
    std::int32_t SIPKONT = 0;    ///< The order or requisition line.
    double YENIBELGEMIKTARI = 0; ///< The lot that the planned document was made for.
    bool KAYNAK = false;         ///< The planned document was linked before.
};

/// Calls of one procedure whose row numbers nobody reads, sent a block at a time: each call is the one that would be
/// sent alone, in the same order, so the rows get the same numbers. send() sends what is left; a failure stops the
/// block at the failed call, as one call a row stops the run there. A block goes as the query's statement, with the
/// change log's note, so its values stay literals: bound, 200 calls of 16 values would pass the 2,100 parameters that
/// a server takes in one request.
class CallBlock {
public:
    static constexpr int callsInBlock = 200;

    CallBlock(TXQuery& query, SqlText procedure);
    /// One call with these values as literals, written into the block where they stand.
    template <typename... Values>
    void add(const Values&... values);
    void send();

private:
    TXQuery& query_;
    SqlText procedure_;
    SqlText text_;
    int calls_ = 0;
};

/// The rows of MRP, by KVP_INSERTMRP.
class MrpRows {
public:
    explicit MrpRows(TXQuery& query) : calls_{query, "KVP_INSERTMRP"} {}
    void add(std::int16_t plant, const TMRPRec& row);
    void send() { calls_.send(); }

private:
    CallBlock calls_;
};

/// The rows of MRP_DETAIL, by KVP_INSERTMRPDETAIL.
class DetailRows {
public:
    explicit DetailRows(TXQuery& query) : calls_{query, "KVP_INSERTMRPDETAIL"} {}
    void add(std::int16_t plant, const TMRPDetayRec& row);
    void send() { calls_.send(); }

private:
    CallBlock calls_;
};

std::int32_t insertMrpRow(TXQuery& query, std::int16_t plant, const TMRPRec& row);
std::int32_t insertDetailRow(TXQuery& query, std::int16_t plant, const TMRPDetayRec& row);
std::int32_t insertPlannedOrder(TXQuery& query, const TMRPSipRec& row);
/// A second need that the planned order covers.
void addToPlannedOrder(TXQuery& query, std::int32_t plannedOrder, double quantity);
std::int32_t insertScreenRow(TXQuery& query, std::int32_t header, std::int32_t plannedOrder);
std::int32_t insertLink(TXQuery& query, const TMRPSipBaglantiRec& link);
/// A second need that the link covers: its quantity and lot are added.
void addToLink(TXQuery& query, std::int32_t row, const TMRPSipBaglantiRec& link);

} // namespace talvoren
