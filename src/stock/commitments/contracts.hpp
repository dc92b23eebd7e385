#pragma once

#include "core/data/query.hpp"

namespace talvoren {

/// Which order lines and movements are meant.
struct CommitmentScope {
    char direction = 'C';
    std::int32_t contract = 0; ///< 0 is any.
    DateTime until = {};       ///< Nothing up to 1900-01-01 is a limit.
    bool directTables = false; ///< TBLSIPATRA and TBLSTHAR, in place of the branch's views.
};

struct OrderLineFilter {
    // Empty is any.
    std::string orderNo = {};
    std::string stockCode = {};
    std::optional<int> lineNo = {};
};

/// Its quantities are without the free goods.
struct OrderLineState {
    std::string Stok_Kodu;
    std::string Fisno;
    std::int32_t Stra_Sipkont = 0;
    std::int32_t IncKeyNo = 0;
    std::int32_t Baglanti_No = 0;
    char Sthar_Htur = 0;
    double ordered = 0;
    double orderedFreeGoods = 0;
    double delivered = 0;
    double deliveredFreeGoods = 0;
    double STHAR_BF = 0;
    double STHAR_NF = 0;
    double Sthar_Kdv = 0;
};

/// The order lines that have deliveries, then those without any that are not closed.
std::vector<OrderLineState> AcikSiparisSatirlari(TXQuery& query, const CommitmentScope& scope,
                                                 const OrderLineFilter& filter = {});

/// The dispatch notes that the document being saved bills, which must not count a second time.
struct BilledDispatchNotes {
    std::string account;
    char code = 0; ///< '3' for a sales invoice, '4' for a purchase invoice; 0 for any other document.
    std::vector<std::string> numbers;
};

/// What is left of the contract's amount, VAT included; negative when it is overdrawn.
double BaglantiKalanTutari(TXQuery& query, const CommitmentScope& scope, bool deductOpenOrders,
                           const std::optional<BilledDispatchNotes>& document = {});

/// " ('A','B')"; a list that matches no number when there are none.
SqlText AnahtarListesiMetni(const std::vector<std::string>& keys);

} // namespace talvoren
