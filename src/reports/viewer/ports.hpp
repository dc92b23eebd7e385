#pragma once

#include "core/port_bundle.hpp"
#include "platform/sheets/cell_format.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace talvoren {

class TBasisRaporForm;

/// The report extension library: a report's own layouts, its draft settings, its mailing and its page information.
/// Each entry answers true when it did its work. Without it the commands do nothing and the page count is told by the
/// viewer's own message.
class ReportExtensionPort : public Port {
public:
    static constexpr std::string_view library = "Rapor kütüphanesi";

    virtual bool RaporSakla(TBasisRaporForm& form) = 0;
    virtual bool RaporOku(TBasisRaporForm& form) = 0;
    virtual bool TaslakGoster(TBasisRaporForm& form) = 0;
    virtual bool RaporPostala(TBasisRaporForm& form) = 0;
    virtual bool ShowInformation(TBasisRaporForm& form, int pages) = 0;
};

/// The dialogs over a report's sheet, which need the report's window. The window library's stand behind it; where no
/// window can open, each raises and says why.
class ReportSheetWindowPort : public Port {
public:
    static constexpr std::string_view library = "Rapor sayfası penceresi";

    /// "Format Cells" over a format: the format as the person left it, nothing when the dialog was cancelled.
    virtual std::optional<sheets::CellFormat> HucreBicimi(const sheets::CellFormat& format) = 0;
    /// The find dialog and the replace dialog over the form's sheet, until the person closes them.
    virtual void Bul(TBasisRaporForm& form) = 0;
    virtual void Degistir(TBasisRaporForm& form) = 0;
};

/// The lookup library's report designer and executor, which the general report main form and the saved-report menu
/// open. Each works for the calling thread's session; its failures pass to the caller.
class ReportDesignerLibraryPort : public Port {
public:
    static constexpr std::string_view library = "OndraDB.DLL";

    virtual void OpenZDERDesigner() = 0;
    virtual void OpenZDERExecutor() = 0;
    virtual void OpenZDERByFileName(const std::string& file) = 0;
};

} // namespace talvoren
