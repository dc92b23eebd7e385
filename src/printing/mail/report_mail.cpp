/*
 * Carries out the report e-mail form: it supplies what the window shows, makes the attachment,
 * checks the entry and sends the mail. RaporEPostaFormu builds a TRaporEPosta and hands it to the
 * window, which calls back into it. Browsing and sending both get the attachment from EkDosya,
 * which writes the report's sheet when no path is held yet and then keeps that path in the
 * request. Choosing another format clears the path, so the next use writes a new file.
 */
#include "printing/mail/report_mail.hpp"

#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/services/window_host.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "printing/mail/e_signature.hpp"
#include "services/messaging/senders.hpp"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace talvoren {
namespace {

struct Bicim {
    const char* item;
    const char* file;
    RaporSayfasi::DosyaTipi kind;
};
// The order matters: the form's format index selects an entry here, and sheet() lists the items in
// the same order.
constexpr std::array<Bicim, 3> reportFormats{{{"Text", "KavRapor.Txt", RaporSayfasi::DosyaTipi::text},
                                              {"Excel", "KavRapor.Xls", RaporSayfasi::DosyaTipi::excel},
                                              {"HTML", "KavRapor.Htm", RaporSayfasi::DosyaTipi::html}}};
constexpr int firstFormat = 1;
// The place that "PDF" takes in the list when sheet() adds it after the three report formats.
constexpr int pdfFormat = 3;
constexpr int addressSeparators = 4;
constexpr std::string_view signingTitle = "Rapor dosyası";
constexpr std::string_view notSent = "E-posta gönderilemedi: şirketin e-posta gönderimi kapalı.";

using Field = ReportMailOutcome::Field;

ReportMailOutcome refused(Field field) {
    return {.sent = false, .focus = field, .message = {}};
}

bool entryClosed() {
    return IsSwitchOn("RAPOR", "RAPOREPOSTAGONDERME");
}

} // namespace

TRaporEPosta::TRaporEPosta(RaporEPostaIstegi request)
    : request_{std::move(request)}, format_{request_.RaporForm ? firstFormat : pdfFormat} {}

ReportMailSheet TRaporEPosta::sheet() const {
    ReportMailSheet shown{.title = request_.Baslik,
                          .subject = request_.Konu,
                          .body = request_.Acik,
                          .formats = {},
                          .format = format_,
                          .formatChosen = request_.RaporForm != nullptr,
                          .entry = !entryClosed(),
                          .addressLookup = session().GetKavrinProgram() == npVesk};
    for (const auto& each : reportFormats) shown.formats.emplace_back(each.item);
    // The caller's own file is a PDF, which the format shows and cannot change.
    if (!request_.RaporForm) shown.formats.emplace_back("PDF");
    return shown;
}

const std::string& TRaporEPosta::EkDosya() {
    // A path already held wins, be it the caller's or one written earlier. With neither a path nor
    // a report the result is an empty string.
    if (!request_.EkDosya.empty() || !request_.RaporForm) return request_.EkDosya;
    const auto& format = reportFormats[static_cast<std::size_t>(std::clamp(format_, 0, 2))];
    if (!folder_) folder_.emplace();
    const auto file = folder_->path() / format.file;
    // The path is stored after the write, so if writing raises, none is kept and the next call
    // tries again.
    request_.RaporForm->DosyayaYaz(file, format.kind);
    request_.EkDosya = file.string();
    return request_.EkDosya;
}

void TRaporEPosta::chooseFormat(int index) {
    // Without a report the call is ignored, which keeps the index on PDF for the caller's own
    // file.
    if (!request_.RaporForm || index < 0 || index >= std::ssize(reportFormats)) return;
    format_ = index;
    // This also empties the string that EkDosya returned by reference, so a caller that needs the
    // old path must have copied it.
    request_.EkDosya.clear();
}

void TRaporEPosta::browse() {
    const auto& file = EkDosya();
    if (file.empty()) return;
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (!windows) throw EKavrinWarning{file + " açılamıyor: " + whyNot};
    windows->openDocument(file);
}

std::string TRaporEPosta::addressOf(const std::string& lookupResult) {
    // The lookup answers the address alone; the cut is made of its whole row, as the lookup's result holds it.
    if (lookupResult.find(';') != std::string::npos || isBlank(lookupResult)) return RehberSonucuKes(lookupResult);
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT EMAIL, Unvan, YETKILIKISI, CARI_KODU, CARI_ADI FROM CARIEMAILOTR WHERE EMAIL = {}",
                           lookupResult)))
        return {};
    std::vector<std::string> row;
    // The address comes first and four columns follow it, so the joined row has the four
    // separators that RehberSonucuKes counts.
    for (const auto* column : {"EMAIL", "Unvan", "YETKILIKISI", "CARI_KODU", "CARI_ADI"})
        row.push_back(query[column].AsString());
    return RehberSonucuKes(join(row, ";"));
}

ReportMailOutcome TRaporEPosta::send(const ReportMailEntry& entry) {
    // The switch is tested again here, apart from the entry flag that sheet() gave the window.
    if (entryClosed()) return refused(Field::none);
    const auto to = trim(entry.to);
    // The checks run in the order to, copy, subject, and the first that fails names the field to
    // focus. An empty copy is allowed, an empty subject is not.
    if (to.empty() || to.find('@') == std::string::npos) return refused(Field::to);
    const auto copy = trim(entry.copy);
    if (!copy.empty() && copy.find('@') == std::string::npos) return refused(Field::copy);
    if (trim(entry.subject).empty()) return refused(Field::subject);
    // A copy of the path, so that adding the signature's name does not change the one kept in the
    // request.
    auto files = EkDosya();
    // A detached signature cannot be read without its file, so both go.
    if (entry.sign && !files.empty()) files += ";" + signedFile(files);
    if (!EPostaGonder(entry.to, entry.copy, entry.subject, files, entry.body, false, false, -1))
        return {.sent = false, .focus = Field::none, .message = std::string{notSent}};
    return {.sent = true, .focus = Field::none, .message = {}};
}

std::string TRaporEPosta::signedFile(const std::string& file) {
    const auto target = file + std::string{signedExtension};
    try {
        std::unique_ptr<TKavImza> signer;
        EImzaNesnesiOlustur(false, signer);
        EImzaDosyaImzala(signer.get(), std::string{signingTitle}, file, target, {});
    } catch (const Exception& failure) {
        // The warning leaves this method as an exception, so send stops before anything is mailed.
        RaiseWarning(file + " dosyası imzalanamadı\r\n" + failure.what());
    }
    return target;
}

std::string RehberSonucuKes(std::string_view result) {
    int found = 0;
    // Walks back from the end with position one past the character tested, so the cut keeps the
    // ";" itself. For "a@x;B;C;D;E" the fourth ";" from the end is at index 3, position is 4 and
    // the result is "a@x;".
    for (auto position = result.size(); position > 0; --position) {
        if (result[position - 1] != ';' || ++found < addressSeparators) continue;
        return trim(result.substr(0, position));
    }
    return {};
}

void RaporEPostaFormu(RaporEPostaIstegi request) {
    std::string whyNot;
    auto* windows = sessionWindows(&whyNot);
    if (!windows) throw EKavrinWarning{"Kavrin E-Posta penceresi açılamıyor: " + whyNot};
    // The window works on this local object by reference, so it may use it only until mailReport
    // returns.
    TRaporEPosta desk{std::move(request)};
    windows->mailReport(sessionWindowHost(), desk.sheet(), desk);
}

} // namespace talvoren
