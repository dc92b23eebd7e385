#pragma once

#include "core/port_bundle.hpp"

namespace talvoren {

class TGnlFat;

/// Prints the invoices of a run. Where it is missing, nothing is printed.
class BulkPrintingPort : public Port {
public:
    static constexpr std::string_view library = "Dizayn basım kütüphanesi";

    // The document codes of designs
    static constexpr int salesInvoice = 1;
    static constexpr int purchaseInvoice = 2;

    /// A run begins.
    virtual void TopluBasimYapiliyor() = 0;
    /// Prints a saved invoice with the first design of the code. False, with the reason in the invoice's collector,
    /// when it did not print.
    virtual bool DizaynBasim(int documentCode, TGnlFat& invoice) = 0;
};

} // namespace talvoren
