#include "printing/documents/invoice_print.hpp"

#include "core/data/query.hpp"
#include "documents/model/document.hpp"
#include "platform/base/errors.hpp"
#include "printing/documents/document_printer.hpp"
#include "printing/documents/invoice_mail_body.hpp"
#include "services/messaging/document_mail.hpp"

#include <fmt/core.h>

#include <array>

namespace talvoren {
namespace {

/// By document kind; kinds beyond the table print as sales invoices.
constexpr std::array<int, 18> layoutTypes{1, 2, 3, 4, 7, 7, 6, 5, 8, 8, 3, 4, 26, 28, 25, 27, 3, 4};
constexpr int invoiceLayout = 1;
constexpr int purchaseLayout = 2;

/// The layout of that type with the lowest number, or -1 for none.
int firstLayoutOf(int type) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT MIN(DIZAYNNO) AS DIZAYNNO FROM DizaynSabitEkr WHERE DIZAYNTIPI = {}", type)) ||
        query["DIZAYNNO"].IsNull())
        return -1;
    return query["DIZAYNNO"].AsInteger();
}

} // namespace

int FaturaDizaynTipi(const TGnlFat& document) {
    const auto kind = static_cast<std::size_t>(document.Ust.Tip);
    if (document.has(DocumentOption::convertingDispatchNote))
        return kind == 0 || kind == 2 ? invoiceLayout : purchaseLayout;
    return kind < layoutTypes.size() ? layoutTypes[kind] : invoiceLayout;
}

TFaturaBasimObj::TFaturaBasimObj(TGnlFat& document, const PrintJob& job)
    : TDizaynBasimObj{document, Mode::print, static_cast<std::uint8_t>(NoticeOperation::saved)}, job_{job} {}

int TFaturaBasimObj::DizaynTuru() {
    return FaturaDizaynTipi(Fat);
}

void TFaturaBasimObj::DizaynAyarla() {
    layout_ = job_.design;
    // The owner's printer counts only for a document that an object drives.
    if (job_.printer != PrintJob::noPrinter && Fat.has(DocumentOption::automated)) printer_ = job_.printer;
}

void TFaturaBasimObj::BelgeyiBas() {
    const int type = DizaynTuru();
    const int layout = layout_ == -1 ? firstLayoutOf(type) : layout_;
    if (layout == -1) throw Exception{fmt::format("{} tipinde basım dizaynı bulunamadı.", type)};
    const bool stream = job_.mode == PrintMode::stream;
    TFatDizaynBas printer{layout, Fat, printer_, stream};
    if (!printer.DizaynOku()) throw Exception{fmt::format("{} numaralı basım dizaynı okunamadı.", layout)};
    result_.printed = printer.Bas(type, true, false, TekrarModu::none);
    if (stream) result_.output = printer.output;
}

PrintResult DocumentPrinter::BasimYap(TGnlFat& document, const PrintJob& job) {
    if (job.mode == PrintMode::mailBody) return {.printed = true, .output = FaturaHTMLOlustur(document, job.text)};
    TFaturaBasimObj print{document, job};
    print.Bas();
    return print.result();
}

void DocumentPrinter::Bas(TGnlFat& document, NoticeOperation operation, const TGnlKalem*, const MailList* list) {
    DocumentMail{document, operation, list}.Bas();
}

} // namespace talvoren
