#pragma once

#include "core/port_bundle.hpp"
#include "platform/sheets/workbook.hpp"
#include "reports/viewer/report_data.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Draft printing of a report sheet: its shown texts as fixed-pitch lines with the control codes of a dot-matrix
// printer, sent raw to a print queue. Runs on the report form's thread.

namespace talvoren {

class TBasisRaporForm;

/// The report form's KolonlariSigdir (Row1, Column1, Column2, Row2): fits the columns of the current sheet.
using ColumnFitter = std::function<void(int row1, int column1, int column2, int row2)>;

/// What draft printing reads of a report form, and the two fields it writes back (`Perforated`, `ReportCharCount`),
/// which the form copies into its own.
struct DraftForm {
    sheets::Workbook& RaporBook;
    /// Code 13 holds the width of each column in characters, sheet column c at index c - 1.
    ReportData& Data;
    ColumnFitter KolonlariSigdir;
    /// Off: the font of a wide report shrinks to 6 points and bold, not to 7 points.
    bool Draft = true;
    /// Lines per page; outside 7..100 it becomes 66 when printing.
    std::int16_t Perforated = 66;
    bool ResetBottomLine = false;
    /// The report extension library prints with its stored draft layout.
    bool StoredDraft = false;
    /// `yiSayfaGoster`: the pages are counted, and nothing is printed.
    bool SayfaSayisiGosterilecek = false;
    /// The print queue; -1 the default.
    std::int32_t ReportPrinterIndex = -1;
    /// The width of the report in characters; set by `TaslakBicimle`.
    std::int32_t ReportCharCount = 0;
    std::string MainCaption;
    std::string Caption;
    /// What the form's `TarihSaatMetni` gives, for the right of the page header.
    std::string TarihSaatMetni;
    /// What the report extension library is given.
    TBasisRaporForm* Form = nullptr;
};

/// Prepares the filled sheet for draft printing: the columns get their widths in characters (code 13) and the
/// report its width, and a wide report a landscape page and a smaller font. The viewer calls it as
/// (form, -1, 1, `LastCol`, 0).
void TaslakBicimle(DraftForm& form, int firstRow, int firstColumn, int lastColumn, int lastRowOfLastSheet);

/// Prints the sheets once, or counts their pages; the pages counted. A failure is told (message 1130), the queue's
/// job is cancelled, and nothing is raised. With `StoredDraft` the report extension library prints instead, and its
/// failures are raised naming it.
int TaslakYazdir(DraftForm& form);

/// The zero suppression of a cell's text: with zeros hidden, a text that reads as the number 0 becomes empty.
std::string SifirGizle(const sheets::Workbook& book, std::string text);

/// The report extension library's printing with a report's stored draft layout. Nothing plugged in: nothing is
/// printed and no page is counted.
class StoredDraftPort : public Port {
public:
    static constexpr std::string_view library = "Rapor kütüphanesi";

    virtual void PrintDraftReport(TBasisRaporForm* form) = 0;
    /// The pages of the stored draft; nothing when the library lacks the entry.
    virtual std::optional<int> NumberOfPage(TBasisRaporForm* form) = 0;
};

} // namespace talvoren
