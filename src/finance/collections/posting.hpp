#pragma once

#include "finance/collections/ledger_list.hpp"

#include <optional>

namespace talvoren {

/// Posts the collections of a cash sales invoice to the cash box, the customer, the bank and the ledger. It works
/// inside the transaction of the document's save or deletion.
class TKKObject : public CollectionPosting {
public:
    /// `throughAccount`: the invoice debits the customer's account, and so each collection credits it.
    explicit TKKObject(bool throughAccount) : throughAccount_{throughAccount} {}

    void ListeleriHazirla(TSourceObj source) override;
    void Kaydet(TBaseARProvider& provider, bool oldRecordsFound, bool firstPosting) override;
    /// Closes the invoice's debit against the credits, where the account is kept that way.
    void Entegre(const std::vector<std::int32_t>& accountMovements) override;
    void Sil(const std::string& ENTEGREFKEY) override;
    void Temizle() override;

private:
    const bool throughAccount_;
    std::optional<CollectedInvoice> invoice_;
    CollectionLists lists_;
    std::vector<std::int32_t> credits_; ///< The numbers of the account list's movements.
};

class Collections : public CollectionPort {
public:
    std::unique_ptr<CollectionPosting> create(bool throughAccount) override {
        return std::make_unique<TKKObject>(throughAccount);
    }
};

} // namespace talvoren
