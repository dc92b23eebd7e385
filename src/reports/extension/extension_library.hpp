#pragma once

#include "reports/viewer/draft_print.hpp"
#include "reports/viewer/ports.hpp"

// The report extension library behind the viewer's commands and stored-draft printing. A report's layouts are kept
// in RAPFORDATA under its `ReportUniqueID` for the session's program, company, branch and user.

namespace talvoren {

class ReportExtensions final : public ReportExtensionPort, public StoredDraftPort {
public:
    /// Keeps the layout of the form's sheets, replacing the one kept before.
    bool RaporSakla(TBasisRaporForm& form) override;
    /// Lays the kept layout over the sheets that the report filled; false when the report has none.
    bool RaporOku(TBasisRaporForm& form) override;
    /// The draft settings dialog over the report's draft layout, which OK keeps; false when it was cancelled. Raises
    /// where no window can open.
    bool TaslakGoster(TBasisRaporForm& form) override;
    /// The report e-mail form over the form's sheets, as an Excel workbook unless the person chooses otherwise; it
    /// sends through the system's mail sender.
    bool RaporPostala(TBasisRaporForm& form) override;
    /// Tells the pages printed.
    bool ShowInformation(TBasisRaporForm& form, int pages) override;

    /// Prints by the report's draft layout; a form that counts its pages prints nothing, for `NumberOfPage` follows.
    void PrintDraftReport(TBasisRaporForm* form) override;
    std::optional<int> NumberOfPage(TBasisRaporForm* form) override;
};

} // namespace talvoren
