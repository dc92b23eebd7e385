#pragma once

#include "invoice/bulk/ports.hpp"

namespace talvoren {

/// Prints each invoice of a bulk run as it is saved, with the first layout of the run's document code.
class BulkInvoicePrinter final : public BulkPrintingPort {
public:
    void TopluBasimYapiliyor() override;
    bool DizaynBasim(int documentCode, TGnlFat& invoice) override;
};

} // namespace talvoren
