#pragma once

#include "platform/windows/print_windows.hpp"
#include "printing/engine/job_folder.hpp"
#include "printing/mail/report_mail.hpp"
#include "printing/page/page_model.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvoren {

/// With the switch ("DIZAYN", "GRSDZNHTMLTODOC") on, an HTML export goes under the same name with the extension
/// ".DOC", which a word processor opens; otherwise the name stands.
std::filesystem::path HtmlDocUzantisi(const std::filesystem::path& file);

/// The server's side of a graphic print's preview: the formats of its save menu that need no toolkit, and its mail.
/// It lives as long as the window over the pages, which it does not own.
class PreviewExports final : public PrintPreviewDesk {
public:
    enum class Format : int { rtf, dotMatrix, html, excel, xml, text, csv, openDocument };

    /// `name` names the mailed PDF, without separators or "..".
    PreviewExports(const page::Document& pages, std::string_view name);

    std::vector<PreviewExportFormat> exportFormats() const override;
    std::string exportPages(int index, const std::string& file) override;
    void mailPages() override;

    /// What the e-mail form opens with: the pages as "NAME.pdf" in the job's own folder, and no subject.
    RaporEPostaIstegi EPostaIstegi();

private:
    const page::Document& pages_;
    std::string name_;
    std::optional<JobFolder> folder_; ///< Of the mailed PDF, until the window goes.
};

} // namespace talvoren
