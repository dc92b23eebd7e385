#pragma once

#include "core/port_bundle.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace talvoren {

class TBasisRaporForm;

/// The report extension library: a report's own layouts, its draft settings, its mailing and its page information.
/// Each entry answers true when it did its work. With nothing plugged in, the commands do nothing and the page count
/// is told by the viewer's own message.
class ReportExtensionPort : public Port {
public:
    static constexpr std::string_view library = "Rapor kütüphanesi";

    virtual bool RaporSakla(TBasisRaporForm& form) = 0;
    virtual bool RaporOku(TBasisRaporForm& form) = 0;
    virtual bool TaslakGoster(TBasisRaporForm& form) = 0;
    virtual bool RaporPostala(TBasisRaporForm& form) = 0;
    virtual bool ShowInformation(TBasisRaporForm& form, int pages) = 0;
};

/// Draft (text-mode) printing of a report sheet.
class DraftReportPort : public Port {
public:
    static constexpr std::string_view library = "Taslak rapor basımı";

    /// Fits the columns to the draft printer's characters.
    virtual void TaslakBicimle(TBasisRaporForm& form) = 0;
    /// Prints one copy; the number of pages printed.
    virtual int TaslakYazdir(TBasisRaporForm& form) = 0;
};

/// Signs files with the user's electronic signature.
class FileSignerPort : public Port {
public:
    static constexpr std::string_view library = "E-imza";

    /// Raises, naming the file, when it cannot be signed.
    virtual void Sign(const std::filesystem::path& file, const std::string& description) = 0;
};

} // namespace talvoren
