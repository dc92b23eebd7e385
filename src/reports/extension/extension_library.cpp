/*
 * Carries out the viewer's report commands by joining the layout store, the layout readers, the
 * dialogs and draft printing. The sheet layout is kept in the VERI field and the draft layout in
 * TASLAK, both under the form's ReportUniqueID. Printing and counting each build the draft layout
 * anew through TaslakDuzeni, so settings kept by the dialog count from the next call on.
 */
#include "reports/extension/extension_library.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "platform/base/errors.hpp"
#include "platform/windows/window_library.hpp"
#include "printing/mail/report_mail.hpp"
#include "reports/extension/draft_layout.hpp"
#include "reports/extension/layout_store.hpp"
#include "reports/extension/sheet_layout.hpp"
#include "reports/viewer/report_form.hpp"

namespace talvoren {
namespace {

constexpr int reportMessages = 10;
constexpr int pagesPrinted = 1140;

std::string storedName(const TBasisRaporForm& form) {
    return "RAPFORDATA " + form.ReportUniqueID;
}

} // namespace

bool ReportExtensions::RaporSakla(TBasisRaporForm& form) {
    RaporDuzeniYaz(form.ReportUniqueID, RaporDuzeniAlani::VERI, SayfaDuzeni(form.RaporBook));
    return true;
}

bool ReportExtensions::RaporOku(TBasisRaporForm& form) {
    const auto layout = RaporDuzeniOku(form.ReportUniqueID, RaporDuzeniAlani::VERI);
    // Without a stored layout the book is not touched.
    if (!layout) return false;
    SayfaDuzeniniUygula(form.RaporBook, *layout, storedName(form));
    return true;
}

bool ReportExtensions::TaslakGoster(TBasisRaporForm& form) {
    auto layout = TaslakDuzeni(form);
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (!windows) throw EKavrinWarning{"Taslak ayarları penceresi açılamıyor: " + whyNot};
    const auto edited = windows->editDraftLayout(sessionWindowHost(), layout);
    if (!edited) return false;
    // The check comes before the write: a refused layout raises here, and the one stored earlier
    // stays.
    TaslakDuzeniDenetle(*edited);
    RaporDuzeniYaz(form.ReportUniqueID, RaporDuzeniAlani::TASLAK, TaslakDuzeniMetni(*edited));
    return true;
}

bool ReportExtensions::RaporPostala(TBasisRaporForm& form) {
    RaporEPostaFormu({.EkDosya = {}, .RaporForm = &form, .Baslik = form.Caption, .Konu = form.Caption, .Acik = {}});
    return true;
}

bool ReportExtensions::ShowInformation(TBasisRaporForm&, int pages) {
    ShowMessageBox(ModuleMessageText(pagesPrinted, reportMessages) + " " + std::to_string(pages),
                   MessageKind::information);
    return true;
}

void ReportExtensions::PrintDraftReport(TBasisRaporForm* form) {
    // A form that is to show its page count is left to NumberOfPage, which makes the same call
    // with count set.
    if (!form || form->SayfaSayisiGosterilecek()) return;
    TaslakDuzeniyleYazdir(*form, TaslakDuzeni(*form), false);
}

std::optional<int> ReportExtensions::NumberOfPage(TBasisRaporForm* form) {
    // No form gives a count of 0, not an empty optional.
    if (!form) return 0;
    return TaslakDuzeniyleYazdir(*form, TaslakDuzeni(*form), true);
}

} // namespace talvoren
