#pragma once

#include "documents/ledger/accounts.hpp"
#include "documents/ledger/keyed_sums.hpp"

namespace talvoren {

/// What lines are grouped by when they are kept apart.
struct LineDetail {
    std::string account;
    std::string reference;
    std::string project;
    int branch = 0;     ///< Of an invoice's line.
    int detailCode = 0; ///< Of a warehouse document's line.
    auto operator<=>(const LineDetail&) const = default;
};

struct VatDetail {
    int detailCode = 0;
    std::string project;
    bool tobacco = false; ///< What the retail price adds to the VAT.
    auto operator<=>(const VatDetail&) const = default;
};

/// The lines of a document, added up in every way that a section needs. A line is in `goods` or in `details`.
struct LineSums {
    KeyedSums<GoodsKey> goods;
    KeyedSums<LineDetail> details;
    KeyedSums<VatDetail> vat;
    std::map<int, double> vatRates; ///< By detail code.
    bool hasTobacco = false;

    double goodsTotal() const { return goods.total() + details.total(); }
};

LineSums sumLines(const TransferSubject& subject, LedgerAccounts& accounts);

} // namespace talvoren
