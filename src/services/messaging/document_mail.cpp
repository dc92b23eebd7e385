/*
 * Supplies the hooks of TDizaynBasimObj for mailing a document's notice. DocumentPrinting::Bas
 * makes a DocumentMail for one call; the base's run then gets the subject and recipients from
 * EPostaHazirla, and a body for each recipient from either DuzMetinHazirla or
 * EPostaGovdesiOlustur. What would need a print design raises EMissingLibrary.
 */
#include "services/messaging/document_mail.hpp"

#include "core/parameters/company.hpp"
#include "core/session/shown_formats.hpp"
#include "documents/model/document.hpp"
#include "documents/notices/notices.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "services/messaging/html_mail.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

std::string amount(double value) {
    return formatFloat("#,##0.00", value, shownFormats());
}

// Escapes the values itself, so callers pass plain text; the tag is written as given.
std::string cells(std::string_view tag, std::initializer_list<std::string> values) {
    std::string row = "<TR>";
    for (const auto& value : values) row += fmt::format("<{0}>{1}</{0}>", tag, htmlEscaped(value));
    return row + "</TR>";
}

} // namespace

// The mode is fixed to mail, so Bas does not reach BelgeyiBas, and document kind 0 keeps send from
// adding the "for information" text to the subject.
DocumentMail::DocumentMail(TGnlFat& document, NoticeOperation operation, const MailList* list)
    : TDizaynBasimObj{document, Mode::mail, 0}, operation_{operation}, list_{list} {}

int DocumentMail::DizaynTuru() {
    return static_cast<int>(Fat.Ust.Tip);
}

// The first source that applies wins: the caller's list, then the user's recipients for an
// operation other than saved, then the account's list for the document's type.
void DocumentMail::EPostaHazirla() {
    const auto& header = Fat.Ust;
    Konu = fmt::format("{} {}", documentName(header.Tip), header.FATIRS_NO.str());
    if (list_) {
        MailListe = {.EMail = list_->recipients,
                     .CCMail = list_->copyRecipients,
                     .CepTel = list_->mobileNumbers,
                     .YetkiliKisi = list_->contact,
                     .IsimSoyad = {},
                     .DizaynBilgileri = {}};
        return;
    }
    if (operation_ != NoticeOperation::saved) {
        MailListe = KulEMailOku(userNoticeKind(header.Tip, operation_));
        return;
    }
    const auto kind = accountNoticeKind(header.Tip);
    // MailListe then stays as Sifirla left it, and send passes over a recipient with no address.
    if (!kind) return;
    // mailTo looks up the design entry by this kind, so it must replace the reset value before the
    // recipients are handled.
    BildirimTuru = *kind;
    MailListesi = CariEmailListesi(header.CARI_KODU, *kind, "IslemTipi").value_or(std::vector<TMailList>{});
}

void DocumentMail::DuzMetinHazirla() {
    Govde = BildirimMetni(Fat, operation_);
}

// Needs the Konu set by EPostaHazirla. THTML takes HTML, so each text from the document is escaped
// before it is added. A line's last cell is quantity times price: 3 at 12.5 gives 37.5, shown with
// two decimals.
void DocumentMail::EPostaGovdesiOlustur() {
    const auto& header = Fat.Ust;
    THTML page;
    page.AddHeader(htmlEscaped(Konu));
    page.AddText(htmlEscaped(fmt::format("{} {} / {}", header.CARI_KODU.str(), header.Cari.CARI_ISIM.str(),
                                         dateToText(header.TARIH, shownFormats()))),
                 false);
    page.AddTag(HtmlTag::TABLE, false, R"(Width="100%")");
    page.AddText(cells("TH", {"Stok Kodu", "Miktar", "Fiyat", "Tutar"}), false);
    for (const auto& line : Fat.Kalemler.Liste)
        page.AddText(cells("TD", {line.rest->Stok_Kodu.str(), amount(line.rest->StHar_GCMik), amount(line.StHar_BF),
                                  amount(line.rest->StHar_GCMik * line.StHar_BF)}),
                     false);
    page.AddTag(HtmlTag::TABLE, true);
    page.AddText(htmlEscaped(BildirimMetni(Fat, operation_)), false);
    page.AddFooter();
    Govde = page.GetText();
}

void DocumentMail::BelgeyiBas() {
    throw EMissingLibrary{DocumentPrintingPort::library};
}

PrintResult DocumentPrinting::BasimYap(TGnlFat&, const PrintJob&) {
    throw EMissingLibrary{library};
}

// The mail object keeps a reference to the document and the list's pointer, but lives only until
// Bas returns, so neither has to outlast this call.
void DocumentPrinting::Bas(TGnlFat& document, NoticeOperation operation, const TGnlKalem*, const MailList* list) {
    DocumentMail{document, operation, list}.Bas();
}

} // namespace talvoren
