#include "printing/documents/bulk_print.hpp"

#include "documents/model/document.hpp"
#include "platform/base/errors.hpp"
#include "printing/documents/invoice_print.hpp"

#include <fmt/core.h>

namespace talvoren {

// Each invoice reads its layout when it prints, so a run has nothing to prepare.
void BulkInvoicePrinter::TopluBasimYapiliyor() {}

bool BulkInvoicePrinter::DizaynBasim(int documentCode, TGnlFat& invoice) {
    const auto number = invoice.Ust.FATIRS_NO.str();
    std::string reason;
    try {
        const int layout = firstLayoutOf(documentCode);
        if (layout == -1) throw Exception{fmt::format("{} tipinde basım dizaynı bulunamadı.", documentCode)};
        if (DocumentPrinter{}.BasimYap(invoice, {.design = layout}).printed) return true;
    } catch (const std::exception& failure) {
        reason = failure.what();
    }
    // The invoice stays saved; the print log holds why a print that ran failed.
    invoice.HataForm.addError(
        fmt::format("{} numaralı fatura basılamadı.{}{}", number, reason.empty() ? "" : " ", reason));
    return false;
}

} // namespace talvoren
