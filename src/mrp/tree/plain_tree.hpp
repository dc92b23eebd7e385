#pragma once

#include "mrp/tree/product_tree.hpp"

#include <functional>

namespace talvoren {

/// The product-tree engine of a standard run: every line counts, and the alternatives come from the maker given,
/// which is handed this engine for the revisions.
class TStokUrmEngine : public TStokUrmBaseEngine {
public:
    using AlternatifYapici = std::function<std::unique_ptr<TAlternatifDagitici>(TStokUrmBaseEngine&)>;
    explicit TStokUrmEngine(bool GnlYapKodDestek, AlternatifYapici yapici = {})
        : TStokUrmBaseEngine{GnlYapKodDestek}, yapici_{std::move(yapici)} {}

protected:
    bool SatirUygunMu(const TXKavSet&) override { return true; }
    std::unique_ptr<TAlternatifDagitici> AlternatifMotoruOlustur() override {
        return yapici_ ? yapici_(*this) : nullptr;
    }

private:
    AlternatifYapici yapici_;
};

} // namespace talvoren
