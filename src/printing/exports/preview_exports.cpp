/*
 * Offers the save formats of a print preview and mails its pages as a PDF. One table drives both
 * the menu and the saving: the position of a format in the list from exportFormats is the index
 * that exportPages takes back. Mailing first writes the PDF into a folder that the object keeps,
 * then opens the form with its path.
 */
#include "printing/exports/preview_exports.hpp"

#include "core/session/environment.hpp"
#include "printing/bands/report_print.hpp"
#include "printing/exports/page_exports.hpp"
#include "printing/page/painter.hpp"

#include <array>
#include <stdexcept>

namespace talvoren {
namespace {

using Format = PreviewExports::Format;

struct Writer {
    Format format;
    const char* item;
    const char* filter;
    const char* extension;
    void (*write)(const page::Document&, const std::filesystem::path&);
};

// The position in this table is the menu index, so inserting or moving a row changes both sides
// together. The array size has to follow the number of rows: a row too few would leave an entry
// with a null writer.
constexpr std::array<Writer, 8> writers{{
    {Format::rtf, "Sayfaları RTF formatında kaydet", "RTF Dosyaları|*.rtf|Tüm Dosyalar|*.*", "rtf", exports::writeRtf},
    {Format::dotMatrix, "Sayfaları nokta vuruşlu yazıcı metni olarak kaydet", "Metin Dosyaları|*.prn|Tüm Dosyalar|*.*",
     "prn", exports::writeDotMatrix},
    {Format::html, "Sayfaları HTML formatında kaydet", "HTML Dosyaları|*.html;*.htm|Tüm Dosyalar|*.*", "html",
     exports::writeHtml},
    {Format::excel, "Sayfaları Excel formatında kaydet", "Excel Dosyaları|*.xls|Tüm Dosyalar|*.*", "xls",
     exports::writeExcel},
    {Format::xml, "Sayfaları XML formatında kaydet", "XML Dosyaları|*.xml|Tüm Dosyalar|*.*", "xml", exports::writeXml},
    {Format::text, "Sayfaları metin olarak kaydet", "Metin Dosyaları|*.txt|Tüm Dosyalar|*.*", "txt",
     exports::writeText},
    {Format::csv, "Sayfaları CSV formatında kaydet", "CSV Dosyaları|*.csv|Tüm Dosyalar|*.*", "csv", exports::writeCsv},
    {Format::openDocument, "Sayfaları OpenDocument formatında kaydet",
     "OpenDocument Hesap Tabloları|*.ods|Tüm Dosyalar|*.*", "ods", exports::writeOpenDocument},
}};

constexpr std::string_view mailTitle = "E-Posta Gönderimi";

} // namespace

std::filesystem::path HtmlDocUzantisi(const std::filesystem::path& file) {
    if (!IsSwitchOn("DIZAYN", "GRSDZNHTMLTODOC")) return file;
    auto renamed = file;
    // Replaces the last extension: "liste.html" becomes "liste.DOC".
    return renamed.replace_extension(".DOC");
}

PreviewExports::PreviewExports(const page::Document& pages, std::string_view name)
    : pages_{pages}, name_{GuvenliDosyaAdi(name)} {}

std::vector<PreviewExportFormat> PreviewExports::exportFormats() const {
    std::vector<PreviewExportFormat> formats;
    formats.reserve(std::size(writers));
    for (const auto& writer : writers) formats.push_back({writer.item, writer.filter, writer.extension});
    return formats;
}

std::string PreviewExports::exportPages(int index, const std::string& file) {
    // Tested while still signed, so that a negative index is refused before the cast could turn it
    // into a huge one.
    if (index < 0 || index >= std::ssize(writers)) throw std::out_of_range{"No export format " + std::to_string(index)};
    const auto& writer = writers[static_cast<std::size_t>(index)];
    const std::filesystem::path target =
        writer.format == Format::html ? HtmlDocUzantisi(file) : std::filesystem::path{file};
    writer.write(pages_, target);
    // The name really written, which can differ from the one asked for when an HTML export changes
    // its extension.
    return target.string();
}

RaporEPostaIstegi PreviewExports::EPostaIstegi() {
    // Made at the first mailing and used again by later ones, which write the PDF under the same
    // name. The request carries just the path, so the folder has to last as long as the form needs
    // the file.
    if (!folder_) folder_.emplace();
    const auto file = folder_->path() / (name_ + ".pdf");
    WritePdf(pages_, file);
    return {.EkDosya = file.string(), .RaporForm = nullptr, .Baslik = std::string{mailTitle}, .Konu = {}, .Acik = {}};
}

void PreviewExports::mailPages() {
    RaporEPostaFormu(EPostaIstegi());
}

} // namespace talvoren
