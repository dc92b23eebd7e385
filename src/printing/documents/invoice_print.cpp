/*
 * Chooses the layout of a commercial document and prints or mails the document with it.
 * DocumentPrinter is the way in: it answers a request for a mail body directly with HTML and
 * otherwise makes a TFaturaBasimObj, whose base class drives the overridden steps. A normal print
 * and the PDF for a mail both pass through printLayout. DizaynAyarla has to run before it, as it
 * sets the layout and printer that printLayout uses, and EPostaHazirla before the mail bodies, as
 * it sets their subject.
 */
#include "printing/documents/invoice_print.hpp"

#include "core/data/query.hpp"
#include "documents/model/document.hpp"
#include "documents/notices/notices.hpp"
#include "platform/base/errors.hpp"
#include "printing/documents/document_printer.hpp"
#include "printing/documents/invoice_mail_body.hpp"
#include "printing/mail/invoice_mail.hpp"
#include "printing/page/painter.hpp"

#include <fmt/core.h>

#include <array>

namespace talvoren {
namespace {

/// By document kind; kinds beyond the table print as sales invoices.
constexpr std::array<int, 18> layoutTypes{1, 2, 3, 4, 7, 7, 6, 5, 8, 8, 3, 4, 26, 28, 25, 27, 3, 4};
// These two carry the same numbers as the table's entries for kinds 0 and 1.
constexpr int invoiceLayout = 1;
constexpr int purchaseLayout = 2;

} // namespace

int firstLayoutOf(int type) {
    TXQuery query;
    // MIN over no rows still returns one row, holding NULL, so it is the null test that notices a
    // type without layouts.
    if (!query.OpenSQL(sql("SELECT MIN(DIZAYNNO) AS DIZAYNNO FROM DizaynSabitEkr WHERE DIZAYNTIPI = {}", type)) ||
        query["DIZAYNNO"].IsNull())
        return -1;
    return query["DIZAYNNO"].AsInteger();
}

namespace {

/// The document's kind and number, without the characters that cannot stand in a file name.
std::string pdfName(const TGnlFat& document) {
    // An empty kind name adds no blank, so the file name then starts with the number itself.
    auto name = documentName(document.Ust.Tip);
    name += (name.empty() ? "" : " ") + document.Ust.FATIRS_NO.str();
    // "A/12" becomes "A_12". The cast to unsigned matters: bytes of letters beyond ASCII can be
    // negative as char and would otherwise count as control characters below 32.
    for (auto& c : name)
        if (std::string_view{"\\/:*?\"<>|"}.find(c) != std::string_view::npos || static_cast<unsigned char>(c) < 32)
            c = '_';
    return name + ".pdf";
}

} // namespace

// The conversion of a dispatch note goes before the table. Kind 2, for example, normally gives
// type 3 but gives 1 while converting, and kind 3 gives 2 instead of 4.
int FaturaDizaynTipi(const TGnlFat& document) {
    const auto kind = static_cast<std::size_t>(document.Ust.Tip);
    if (document.has(DocumentOption::convertingDispatchNote))
        return kind == 0 || kind == 2 ? invoiceLayout : purchaseLayout;
    return kind < layoutTypes.size() ? layoutTypes[kind] : invoiceLayout;
}

TFaturaBasimObj::TFaturaBasimObj(TGnlFat& document, const PrintJob& job)
    : TDizaynBasimObj{document, Mode::print, static_cast<std::uint8_t>(NoticeOperation::saved)}, job_{job} {}

// Names no layout, so printLayout looks up the first of the document's type. The line is kept as a
// pointer and must live as long as this object.
TFaturaBasimObj::TFaturaBasimObj(TGnlFat& document, NoticeOperation notice, const TGnlKalem* line)
    : TDizaynBasimObj{document, Mode::mail, static_cast<std::uint8_t>(notice)},
      job_{.design = -1},
      notice_{notice},
      line_{line} {}

int TFaturaBasimObj::DizaynTuru() {
    return FaturaDizaynTipi(Fat);
}

// Fills the base class's mail fields. The subject set here is also the heading of the HTML body,
// so this has to come before either body is built.
void TFaturaBasimObj::EPostaHazirla() {
    auto recipients = FaturaMailAlicilariOku(Fat, notice_, line_);
    BildirimTuru = recipients.BildirimTuru;
    MailListe = std::move(recipients.MailListe);
    MailListesi = std::move(recipients.MailListesi);
    Konu = FaturaMailKonusu(Fat, notice_);
}

void TFaturaBasimObj::DizaynAyarla() {
    layout_ = job_.design;
    // The owner's printer counts only for a document that an object drives.
    if (job_.printer != PrintJob::noPrinter && Fat.has(DocumentOption::automated)) printer_ = job_.printer;
}

void TFaturaBasimObj::DuzMetinHazirla() {
    Govde = FaturaHTMLOlustur(Fat, Konu, line_);
}

void TFaturaBasimObj::EPostaGovdesiOlustur() {
    // The design goes as its print, a PDF of its pages; the body shows the document as without one.
    page::Document pages;
    // A print that fails stops the mail with an exception, so that no notice goes out without its
    // attachment.
    if (!printLayout(PrintChannel::graphic, &pages).printed)
        throw Exception{fmt::format("{} basılamadı; e-posta gönderilmedi.", pdfName(Fat))};
    if (!folder_) folder_.emplace();
    const auto file = folder_->path() / pdfName(Fat);
    WritePdf(pages, file);
    Ekler = file.string();
    Govde = FaturaHTMLOlustur(Fat, Konu, line_);
}

// Without a stream request the channel stays empty, and the layout's own channel decides where the
// print goes.
void TFaturaBasimObj::BelgeyiBas() {
    const bool stream = job_.mode == PrintMode::stream;
    result_ = printLayout(stream ? std::optional{PrintChannel::stream} : std::nullopt, nullptr);
}

PrintResult TFaturaBasimObj::printLayout(std::optional<PrintChannel> channel, page::Document* pages) {
    const int type = DizaynTuru();
    // -1 means that the job named no layout. If the type has none either, the value is still -1
    // and the print ends with an exception.
    const int layout = layout_ == -1 ? firstLayoutOf(type) : layout_;
    if (layout == -1) throw Exception{fmt::format("{} tipinde basım dizaynı bulunamadı.", type)};
    const bool stream = channel == PrintChannel::stream;
    TFatDizaynBas printer{layout, Fat, printer_, stream};
    // A stream is already settled by the constructor's argument, so only another channel is forced
    // here. It must happen before Bas.
    if (channel && !stream) printer.KanalZorla(*channel);
    if (!printer.DizaynOku()) throw Exception{fmt::format("{} numaralı basım dizaynı okunamadı.", layout)};
    PrintResult printed;
    // The print is logged, but TekrarModu::none skips the question about an earlier print.
    printed.printed = printer.Bas(type, true, false, TekrarModu::none);
    if (stream) printed.output = printer.output;
    // Copied out because the printer, which owns the pages, ends with this function.
    if (pages) *pages = printer.pages();
    return printed;
}

PrintResult DocumentPrinter::BasimYap(TGnlFat& document, const PrintJob& job) {
    // Returns before any layout is looked up, so a mail body can be had for a document type
    // without layouts.
    if (job.mode == PrintMode::mailBody) return {.printed = true, .output = FaturaHTMLOlustur(document, job.text)};
    TFaturaBasimObj print{document, job};
    print.Bas();
    return print.result();
}

void DocumentPrinter::Bas(TGnlFat& document, NoticeOperation operation, const TGnlKalem* line, const MailList*) {
    // The object finds the recipients itself; for a line, those of its receiving warehouse, as the caller does.
    TFaturaBasimObj{document, operation, line}.Bas();
}

} // namespace talvoren
