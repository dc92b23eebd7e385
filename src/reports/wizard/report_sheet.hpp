#pragma once

#include "reports/viewer/report_form.hpp"
#include "reports/wizard/definition_file.hpp"
#include "reports/wizard/report_definition.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// The general report sheet without its window: one wizard report, or a text, Excel or own-format file opened into its
// workbook. Its definition drives the report's worker, and its close asks to save a new or changed report.

namespace talvoren {

/// What a sheet shows.
enum class BelgeTuru : std::uint8_t { rapor = 1, metin = 2, excel = 3, vts = 4 };

/// The name and the filter position (from 1) that the save dialog gave.
struct KayitSecimi {
    std::string DosyaAdi;
    int Tur = 1;
};

class TGenelRaporSheet : public TBasisRaporForm, public ReportSheetSource {
public:
    /// The save dialog's filter: definition, text, Excel, own format.
    static constexpr const char* SaveFilter =
        "Kavrin Rapor Dosyası|*.qlp|Text File|*.txt|Excel Dosyası|*.xls|VTS Format|*.vts";

    TGenelRaporSheet();
    ~TGenelRaporSheet() override;

    /// The definition, less its column catalogue, which is the sheet's ReportData (codes 10 to 12).
    RaporTanimi Tanim;
    BelgeTuru Belge = BelgeTuru::rapor;

    /// The general report main form's save dialog, opened at a filter position; nothing when cancelled. A sheet
    /// without that main form asks nothing when it closes.
    std::function<std::optional<KayitSecimi>(int filter)> KaydetDiyalogu;

    /// Whether the window may close. It stops a running report first; a refused close leaves the sheet open and
    /// writable.
    bool FormCloseQuery() override;
    /// The save question: true when the sheet may close.
    bool KaydetSor();
    /// Saves to the report's own file without asking, or else to the one that the save dialog gives; false when
    /// cancelled or refused.
    bool Kaydet();
    /// Saves to the file that the save dialog gives.
    bool FarkliKaydet();
    void mnOzelOkuClick();
    void mnTaslakAyarClick();

    /// The completion of a wizard report: widths, the restrictions, the output files, printing and closing.
    void RaporBitti() override;
    /// Prints the restrictions that the report's statement took, from the row on.
    void KriterBas(int row);
    /// The row after the report, where the restrictions go.
    int KriterSatiri = 1;

    // What a definition file takes from the sheet.
    std::int32_t ColumnWidth(int column) const override;
    std::string ColumnHeading(int column) const override;
    std::string NumberFormat() const override;
    void WriteSheetFile(const std::string& fileName, RaporDosyaTuru kind) override;

private:
    /// The save kind of the definition, as the dialog's filter position.
    RaporDosyaTuru kayitTuru() const;
    /// A written report is known by its file's name.
    bool saved(bool written);
};

} // namespace talvoren
