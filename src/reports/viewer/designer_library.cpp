/*
 * Lets a person edit a band template or run it into the print preview, and lists and runs the
 * session's saved reports. Both dialog entry points take their file from chooseTemplate and stop
 * quietly on a cancel; running then goes through OpenZDERByFileName, which reads the template,
 * lays it out and previews its pages. The chooser and the preview belong to the session's window
 * library, and windows() raises where there is none.
 */
#include "reports/viewer/designer_library.hpp"

#include "core/session/environment.hpp"
#include "platform/base/files.hpp"
#include "platform/base/text.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/bands/report_print.hpp"
#include "printing/bands/report_template.hpp"
#include "printing/engine/job_folder.hpp"
#include "printing/exports/preview_exports.hpp"
#include "printing/ports.hpp"
#include "reports/viewer/designer_calls.hpp"

#include <fmt/format.h>

namespace talvoren {
namespace {

constexpr std::string_view templateFilter = "Rapor Şablonu|*.xml";

// The reason in whyNot becomes the exception's text, so callers can use the reference without a
// null check.
WindowLibrary& windows() {
    std::string whyNot;
    auto* library = sessionWindows(&whyNot);
    if (library == nullptr) throw Exception{whyNot};
    return *library;
}

std::optional<std::string> chooseTemplate(const std::string& caption, bool save) {
    const auto folder = RaporlarDizini();
    try {
        makePrivateFolders(folder);
    } catch (const Exception&) { // NOLINT(bugprone-empty-catch): the chooser shows what it finds, if anything
    }
    const auto chosen = windows().chooseReportFile(sessionWindowHost(), {.caption = caption,
                                                                         .filter = std::string{templateFilter},
                                                                         .filterIndex = 1,
                                                                         .save = save,
                                                                         .folder = folder.string()});
    if (!chosen) return std::nullopt;
    std::filesystem::path file{chosen->file};
    // A name typed without an extension gets the filter's one: "Stok" becomes "Stok.xml", while
    // "Stok.txt" stays as it is.
    if (!file.has_extension()) file += ".xml";
    return file.string();
}

/// What a new template starts with: its caption at the top of each page and the page's number at its foot.
std::string newTemplate(const std::string& caption) {
    // The caption lands in an attribute and in element text, so it is escaped first; an ampersand
    // or a quote in a file name would otherwise spoil the XML.
    return fmt::format(R"(<report name="{0}">
  <page-header height="12">
    <text width="190" height="8" size="14" bold="true">{0}</text>
  </page-header>
  <band height="8">
    <text width="190" height="6"></text>
  </band>
  <page-footer height="8">
    <text width="190" height="6" align="right">Sayfa [Page] / [Pages]</text>
  </page-footer>
</report>
)",
                       htmlEscaped(caption));
}

} // namespace

void BandTemplateDesigner::OpenZDERDesigner() {
    const auto file = chooseTemplate("Rapor Tasarımı", true);
    if (!file) return;
    const std::filesystem::path path{*file};
    std::error_code error;
    const auto text =
        std::filesystem::exists(path, error) ? SablonDosyasiOku(*file) : newTemplate(path.stem().string());
    const auto saved = port<ReportDesignerPort>().TasarimAc(path.filename().string(), text, bands::templateFunctions());
    if (!saved) return;
    // The editor saves only a text that reads; the file is written whole or stays as it was.
    bands::readTemplate(*saved, *file);
    // Reached only when readTemplate raised nothing; its result is dropped, since the call serves
    // as a check.
    SablonDosyasiYaz(*file, *saved);
}

void BandTemplateDesigner::OpenZDERExecutor() {
    if (const auto file = chooseTemplate("Rapor Çalıştır", false)) OpenZDERByFileName(*file);
}

void BandTemplateDesigner::OpenZDERByFileName(const std::string& file) {
    const auto report = bands::readTemplate(SablonDosyasiOku(file), file);
    // Lives to the end of the method, so the folder object outlasts the preview of the pages laid
    // out with its path.
    const JobFolder pictures;
    const auto pages = SablonuHazirla(report, pictures.path());
    const auto title = report.name.empty() ? std::filesystem::path{file}.stem().string() : report.name;
    PreviewExports exports{pages, GuvenliDosyaAdi(title)};
    // The desk is a pointer to a local object, so the preview must be done with it when
    // previewPages returns.
    windows().previewPages(sessionWindowHost(), {.pages = pages, .desk = &exports});
}

std::vector<SavedReport> SavedReports::entries() {
    std::vector<SavedReport> offered;
    // Nothing is filtered or sorted: a position in the result is the same position in Raporlar.
    for (const auto& report : RaporListesiHazirla().Raporlar)
        offered.push_back({.module = report.ModulNo, .group = report.Grup, .caption = report.Baslik});
    return offered;
}

void SavedReports::run(int index) {
    KayitliRaporCalistir(index);
}

} // namespace talvoren
