#pragma once

#include "platform/windows/mail_windows.hpp"
#include "printing/engine/job_folder.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace talvoren {

/// A report window's sheet, which the e-mail form writes as a file.
class RaporSayfasi {
public:
    /// The spreadsheet control's file types.
    enum class DosyaTipi : std::uint8_t { text = 3, excel = 4, html = 9 };

    virtual ~RaporSayfasi() = default;
    /// Raises when the file cannot be written.
    virtual void DosyayaYaz(const std::filesystem::path& file, DosyaTipi kind) = 0;
};

/// What the caller gives the e-mail form: a file that it made, or a report whose sheet goes; a title and the texts.
struct RaporEPostaIstegi {
    std::string EkDosya;
    RaporSayfasi* RaporForm = nullptr;
    std::string Baslik;
    std::string Konu;
    std::string Acik;
};

/// The rules of the report e-mail form `TfrmEPosta`: it mails one file, the caller's or the report's sheet in the
/// format chosen, signed first when the person asks. A send that fails tells why and leaves the form open.
class TRaporEPosta final : public ReportMailDesk {
public:
    static constexpr std::string_view signedExtension = ".NED";

    explicit TRaporEPosta(RaporEPostaIstegi request);

    ReportMailSheet sheet() const;
    /// The file to send: made on first need, and kept until another format is chosen.
    const std::string& EkDosya();

    void chooseFormat(int index) override;
    void browse() override;
    std::string addressOf(const std::string& lookupResult) override;
    ReportMailOutcome send(const ReportMailEntry& entry) override;

private:
    /// Signs the file beside it, under its name followed by ".NED"; a failure raises the warning that names it.
    std::string signedFile(const std::string& file);

    RaporEPostaIstegi request_;
    int format_;
    std::optional<JobFolder> folder_; ///< Of the report's file.
};

/// Of a lookup's result, everything up to and including the fourth ";" counted from its end, trimmed; empty when it
/// has fewer.
std::string RehberSonucuKes(std::string_view result);

/// Shows the form until it has sent its mail or the person closes it; raises with the reason where no window may open.
void RaporEPostaFormu(RaporEPostaIstegi request);

} // namespace talvoren
