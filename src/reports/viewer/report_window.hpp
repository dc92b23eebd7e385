#pragma once

#include "reports/viewer/ports.hpp"
#include "reports/viewer/report_form.hpp"

#include <exception>
#include <memory>

// A report form in a window of its own. The window shows the form's workbook while its worker fills it, runs the
// worker's calls on its event loop and keeps the form until the person closes it. Without a display nothing opens and
// the form's thread drains the calls itself.

namespace talvoren {

/// Opens the form's window where the session may open one; false, with nothing opened, where it may not. Closing the
/// window stops a worker still running and waits for it.
bool RaporPenceresiAc(std::shared_ptr<TBasisRaporForm> form);

/// The desk of the form's window, for a window that its caller opens itself, such as a child of a main form.
std::shared_ptr<ReportWindowDesk> RaporPenceresiMasasi(std::shared_ptr<TBasisRaporForm> form);

/// Starts the worker into the form: in the form's window, or without one on this thread until the report is complete.
/// The worker's failure, which has been shown, when the run ended here; else null.
std::exception_ptr RaporuCalistir(const std::shared_ptr<TBasisRaporForm>& form, std::unique_ptr<TRaporThread> worker);

/// The printer set-up before a run that prints ("Yazıcı Ayarı"): in draft mode the choice of a print queue, which
/// becomes the form's `ReportPrinterIndex`; otherwise the sheet's own page set-up. Nothing where no window can open.
void YaziciAyariGoster(TBasisRaporForm& form, bool draft);

/// The window library's dialogs over a report's sheet.
class ReportSheetWindows final : public ReportSheetWindowPort {
public:
    std::optional<sheets::CellFormat> HucreBicimi(const sheets::CellFormat& format) override;
    void Bul(TBasisRaporForm& form) override;
    void Degistir(TBasisRaporForm& form) override;
};

} // namespace talvoren
