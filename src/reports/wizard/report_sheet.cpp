#include "reports/wizard/report_sheet.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"

namespace talvoren {

namespace {

constexpr int saveQuestion = -1265;

} // namespace

TGenelRaporSheet::TGenelRaporSheet() {
    RaporBook.SetPrintGridLines(false);
    RaporBook.SetPrintScaleFitToPage(false);
    RaporBook.SetPrintLeftMargin(0.5);
    RaporBook.SetPrintTitles("A1:IV1");
    RaporBook.SetPrintHeader("");
    RaporBook.SetPrintFooter("");
}

TGenelRaporSheet::~TGenelRaporSheet() {
    // The worker reads the definition: it stops before the members go.
    Kapat();
}

bool TGenelRaporSheet::FormCloseQuery() {
    SetClosing(true);
    try {
        if (auto* worker = runningReportThreads().Find(*this)) worker->Stop();
    } catch (const std::exception&) {
        // The sheet closes whether or not its worker could be asked to stop.
    }
    const bool allowed = RaporFormKendiKapanir() || KaydetSor();
    if (allowed)
        Kapat();
    else
        SetClosing(false);
    return allowed;
}

bool TGenelRaporSheet::KaydetSor() {
    if (!KaydetDiyalogu) return true;
    if (!Tanim.DosyaAdi.empty() && !Tanim.Degisti) return true;
    switch (ShowMessageBox(MessageText(saveQuestion), MessageKind::warningQuestion)) {
    case MessageAnswer::cancel: return false;
    case MessageAnswer::yes: break;
    default: return true;
    }
    const int filter = Tanim.KayitTuru + 1;
    if (!Tanim.DosyaAdi.empty())
        return RaporSakla(Tanim.DosyaAdi, Tanim, *this, static_cast<RaporDosyaTuru>(filter), true);
    const auto chosen = KaydetDiyalogu(filter);
    // A cancelled dialog keeps the sheet open: closing it now would lose the report.
    if (!chosen) return false;
    return RaporSakla(chosen->DosyaAdi, Tanim, *this, static_cast<RaporDosyaTuru>(chosen->Tur), false);
}

void TGenelRaporSheet::mnOzelOkuClick() {
    if (ReportUniqueID.empty() && !KaydetSor()) return;
    OzelOku();
}

void TGenelRaporSheet::mnTaslakAyarClick() {
    if (ReportUniqueID.empty() && !KaydetSor()) return;
    TaslakAyar();
}

std::int32_t TGenelRaporSheet::ColumnWidth(int column) const {
    return RaporBook.ColWidth(column);
}

std::string TGenelRaporSheet::ColumnHeading(int column) const {
    return RaporBook.TextRC(1, column);
}

std::string TGenelRaporSheet::NumberFormat() const {
    return Tanim.SayiBicimi;
}

void TGenelRaporSheet::WriteSheetFile(const std::string& fileName, RaporDosyaTuru kind) {
    switch (kind) {
    case RaporDosyaTuru::metin: RaporBook.Write(fileName, sheets::SheetFile::TabText); break;
    case RaporDosyaTuru::excel: RaporBook.Write(fileName, sheets::SheetFile::Excel); break;
    default: RaporBook.Write(fileName, sheets::SheetFile::Own); break;
    }
}

} // namespace talvoren
