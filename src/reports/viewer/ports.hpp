#pragma once

#include "core/port_bundle.hpp"

#include <string_view>

namespace talvoren {

class TBasisRaporForm;

/// The report extension library: a report's own layouts, its draft settings and its page information. Each entry
/// answers true when it did its work. Nothing stands behind it yet: the commands do nothing and the page count is told
/// by the viewer's own message. Mailing is the report e-mail form's.
class ReportExtensionPort : public Port {
public:
    static constexpr std::string_view library = "Rapor kütüphanesi";

    virtual bool RaporSakla(TBasisRaporForm& form) = 0;
    virtual bool RaporOku(TBasisRaporForm& form) = 0;
    virtual bool TaslakGoster(TBasisRaporForm& form) = 0;
    virtual bool ShowInformation(TBasisRaporForm& form, int pages) = 0;
};

} // namespace talvoren
