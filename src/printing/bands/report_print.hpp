#pragma once

#include "printing/bands/band_report.hpp"
#include "printing/bands/report_template.hpp"
#include "printing/layout/layout.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace talvoren {

class TBasim;
struct VeriKumesi;

/// Prints a graphic layout with its report template: the file that FASTREPORTDIZAYN names for the layout, laid out
/// by the band engine over the datasets that the engine's document gives (VeriKumeleri). The engine makes one for a
/// print job and asks it to print once for each document. One thread uses it.
class TFastReportBasim {
public:
    /// Reads the template and takes the engine's datasets. Raises "Cannot open file ..." for a layout without a
    /// template or a file that cannot be read, and the reader's error, naming the file, for one that is no template.
    explicit TFastReportBasim(TBasim& engine);
    ~TFastReportBasim();
    TFastReportBasim(const TFastReportBasim&) = delete;
    TFastReportBasim& operator=(const TFastReportBasim&) = delete;

    /// Lays the report out anew from the datasets and shows it in the preview, or sends it to the layout's channel:
    /// the installed printer at `printerIndex` (-1 the first) for the print queue, the page model for channels 8 and
    /// 9, a PDF for the others. Failures pass to the caller.
    void RaporuBas(bool preview, std::int32_t printerIndex);

    /// The layout's page row, for its channel, printer and preview; a layout without one prints on a printer.
    const TGenel& genel() const { return genel_; }

    /// The template's functions; another name gives Empty.
    Variant KullaniciFonksiyonu(std::string_view name, std::vector<Variant>& arguments);
    /// Language 0 Turkish words with the currency, 1 English with `digits` decimals, another nothing.
    static std::string Rakam2Yazi(double amount, int digits, int language);
    /// The one value of the query; null without a row. EKavrinWarning for more than one column or row.
    static Variant SonucDeger(const std::string& text);
    /// Puts the first stored picture of the record of that code into the picture item of that name; the picture's
    /// bytes as text, empty for a record without one.
    Variant ResimBas(std::string_view pictureName, const std::string& code);

    /// The designer's save: writes the template back to its file, once the user's right to change records of the
    /// module is verified and the text reads as a template.
    void TasarimKaydet(const std::string& text);
    /// Opens the template in the designer, and saves what the person saved there; false when nothing was saved.
    bool TasarimAc();
    /// The last laid-out report as "FOLDER/NAME.pdf", NAME the layout's name without separators or "..".
    std::filesystem::path PdfAktar(const std::filesystem::path& folder);

    const std::filesystem::path& templateFile() const { return templateFile_; }
    /// What the last print laid out.
    const page::Document& pages() const { return pages_; }

private:
    void SablonYukle();
    void VeriKumeleriniBagla();
    void VeriKumeleriniBosalt();
    std::vector<bands::DataSet> datasets();
    void output(bool preview, std::int32_t printerIndex);

    TBasim& engine_;
    std::filesystem::path templateFile_;
    std::string templateText_;
    bands::ReportTemplate template_;
    TGenel genel_;
    std::vector<VeriKumesi> sets_;
    bands::BandReport* current_ = nullptr; ///< While a print lays its report out.
    page::Document pages_;
};

/// A template file as a graphic layout's print reads it: "Cannot open file ..." for a file that is missing, cannot be
/// read or is over 1 MB.
std::string SablonDosyasiOku(const std::string& file);
/// Writes a template beside its file and moves it over it, so that a failed save leaves the file as it was; "Cannot
/// create file ..." with the reason.
void SablonDosyasiYaz(const std::string& file, const std::string& text);

/// Lays out a template that no document feeds, with the layout's functions; pictures that ResimBas loads are kept in
/// `folder`. Failures pass to the caller.
page::Document SablonuHazirla(const bands::ReportTemplate& report, const std::filesystem::path& folder);

/// The layout's name as a file's base name: without separators, "..", or characters below blank; "Rapor" when that
/// leaves nothing.
std::string GuvenliDosyaAdi(std::string_view name);

} // namespace talvoren
