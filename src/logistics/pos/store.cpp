#include "logistics/pos/store.hpp"

#include "core/data/record_table.hpp"
#include "platform/base/text.hpp"

namespace talvoren {

bool StoreRow::hasFirst() const {
    return !trim(firstCustomer).empty();
}

std::string StoreRow::customer() const {
    return trim(hasFirst() ? firstCustomer : secondCustomer);
}

std::string StoreRow::account() const {
    return trim(hasFirst() ? firstAccount : secondAccount);
}

StoreRow readStoreRow(const TXKavSet& row) {
    using R = StoreRow;
    static const RecordTable<R> table{
        {"CARIKOD", &R::firstCustomer}, {"CARIKOD2", &R::secondCustomer}, {"ISIM", &R::name},
        {"MUHKOD", &R::firstAccount},   {"MUHKOD2", &R::secondAccount},
    };
    StoreRow store;
    table.load(row, store);
    return store;
}

} // namespace talvoren
