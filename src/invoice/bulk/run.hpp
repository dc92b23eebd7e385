#pragma once

#include "core/session/context.hpp"
#include "invoice/bulk/assembly.hpp"

namespace talvoren {

/// One run of bulk invoicing. Each phase answers false to stop it, with the reason in the criteria's collector.
class TIrsTopluFat {
public:
    /// The criteria must outlive it.
    explicit TIrsTopluFat(TKisitObj& criteria) : criteria_{criteria} {}

    /// Only the last phase writes. The invoices that it saved before a failure stay saved.
    bool Calistir() { return IrsaliyeleriSec() && FaturalariOlustur() && FaturalariKaydet(); }

    bool IrsaliyeleriSec();
    bool FaturalariOlustur();
    bool FaturalariKaydet();

private:
    bool OnKontrol();
    bool hasUsableNumber();

    TKisitObj& criteria_;
    std::vector<TIrsaliye> notes_;
    std::vector<std::unique_ptr<TFaturaObj>> invoices_;
};

/// Whose rights a run needs.
ModuleProgram bulkInvoicingProgram(DocumentKind dispatchKind);

} // namespace talvoren
