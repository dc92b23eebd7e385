#pragma once

#include "masterdata/items/item.hpp"
#include "reports/stockcard/stock_card.hpp"
#include "root/session/kernel.hpp"

namespace talvoren {

/// The item object that writes the card, in a company object over the card's own session.
struct StockCard::Objects {
    Ref<TKernel> kernel;
    Ref<TSirket> sirket;

    Objects()
        : kernel{makeObject<TKernel>(company().installation())}, sirket{makeObject<TSirket>(*kernel, company())} {}

    /// A fresh one for each write, so that nothing of an earlier one is carried over.
    Ref<TStok> item() const { return makeObject<TStok>(*kernel, *sirket); }
};

} // namespace talvoren
