/*
 * Formats a finished wizard report in the workbook and decides when the sheet is saved, printed
 * and closed. When the report ends, RaporBitti() sets the widths and prints the restrictions, then
 * has the output files written and prints or closes where the form calls for it. A close goes
 * through FormCloseQuery(), which asks the worker to stop before KaydetSor() may put the save
 * question. Saving hands RaporSakla() both the definition and the sheet itself, whose
 * ReportSheetSource methods supply widths, headings, the number format and the cells.
 */
#include "reports/wizard/report_sheet.hpp"

#include "core/reporting/report_thread.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/letter_case.hpp"
#include "reports/wizard/report_sql.hpp"

#include <algorithm>

namespace talvoren {

namespace {

enum SheetMessage {
    andJoin = -1216,
    orJoin = -1217,
    held = -1218,
    notHeld = -1219,
    restrictionsHeading = -1264,
    saveQuestion = -1265,
};

} // namespace

TGenelRaporSheet::TGenelRaporSheet() {
    RaporBook.SetPrintGridLines(false);
    RaporBook.SetPrintScaleFitToPage(false);
    RaporBook.SetPrintLeftMargin(0.5);
    // Row 1 holds the headings that ColumnHeading() reads, so it is the row that repeats as the
    // print title.
    RaporBook.SetPrintTitles("A1:IV1");
    RaporBook.SetPrintHeader("");
    RaporBook.SetPrintFooter("");
}

TGenelRaporSheet::~TGenelRaporSheet() {
    // The worker reads the definition: it stops before the members go.
    Kapat();
}

// The closing mark goes up before the worker is asked to stop and comes down again only on a
// refusal. RaporBitti() reads the mark and then makes no close request of its own.
bool TGenelRaporSheet::FormCloseQuery() {
    SetClosing(true);
    try {
        if (auto* worker = runningReportThreads().Find(*this)) worker->Stop();
    } catch (const std::exception&) {
        // Swallowed: the sheet closes whether or not its worker could be asked to stop.
    }
    // A form that closes by itself never reaches the save question.
    const bool allowed = RaporFormKendiKapanir() || KaydetSor();
    if (allowed)
        Kapat();
    else
        SetClosing(false);
    return allowed;
}

bool TGenelRaporSheet::KaydetSor() {
    if (!KaydetDiyalogu) return true;
    // Only a report that has a file and no changes passes without the question; one that was never
    // saved is asked about even when unchanged.
    if (!Tanim.DosyaAdi.empty() && !Tanim.Degisti) return true;
    switch (ShowMessageBox(MessageText(saveQuestion), MessageKind::warningQuestion)) {
    case MessageAnswer::cancel: return false;
    case MessageAnswer::yes: break;
    default: return true;
    }
    // A cancelled dialog keeps the sheet open: closing it now would lose the report.
    return Kaydet();
}

RaporDosyaTuru TGenelRaporSheet::kayitTuru() const {
    // The definition counts save kinds from 0 and the dialog's filter from 1: a stored 2 gives 3,
    // the Excel position, and a stored 9 is held to 4.
    return static_cast<RaporDosyaTuru>(std::clamp(Tanim.KayitTuru + 1, 1, 4));
}

bool TGenelRaporSheet::Kaydet() {
    if (Tanim.DosyaAdi.empty()) return FarkliKaydet();
    return saved(RaporSakla(Tanim.DosyaAdi, Tanim, *this, kayitTuru(), true));
}

bool TGenelRaporSheet::FarkliKaydet() {
    // With no dialog set, the result is that of a cancelled one: nothing is written.
    const auto chosen = KaydetDiyalogu ? KaydetDiyalogu(static_cast<int>(kayitTuru())) : std::nullopt;
    if (!chosen) return false;
    const auto kind = static_cast<RaporDosyaTuru>(std::clamp(chosen->Tur, 1, 4));
    return saved(RaporSakla(chosen->DosyaAdi, Tanim, *this, kind, false));
}

bool TGenelRaporSheet::saved(bool written) {
    // A failed write keeps the former identity. While it is empty, mnOzelOkuClick() and
    // mnTaslakAyarClick() go through the save question first.
    if (written) ReportUniqueID = upperTurkish(Tanim.DosyaAdi);
    return written;
}

void TGenelRaporSheet::mnOzelOkuClick() {
    if (ReportUniqueID.empty() && !KaydetSor()) return;
    OzelOku();
}

void TGenelRaporSheet::mnTaslakAyarClick() {
    if (ReportUniqueID.empty() && !KaydetSor()) return;
    TaslakAyar();
}

// Widths and restrictions come before the output files and the printing, so that both carry them.
// A draft takes its own formatting instead and gets no restrictions page.
void TGenelRaporSheet::RaporBitti() {
    if (Draft) {
        auto draft = draftForm();
        TaslakBicimle(draft, -1, 1, RaporBook.LastCol(), 0);
        ReportCharCount = draft.ReportCharCount;
    } else {
        const int current = RaporBook.Sheet();
        for (int sheet = 1; sheet <= RaporBook.NumSheets(); ++sheet) {
            RaporBook.SetSheet(sheet);
            // A report whose first field has a stored width keeps every stored width.
            if (Tanim.KolonGenislik[0] == 0) {
                if (RaporBook.LastCol() > 0) KolonOtomatikGenislik(-1, 1, true, RaporBook.LastCol(), 0);
                continue;
            }
            for (std::size_t field = 0; field < Tanim.Sahalar.size(); ++field) {
                // Fields count from 0 and workbook columns from 1, so the width of field 2 goes to
                // column 3. A stored 0 leaves its column as it is.
                const int column = static_cast<int>(field) + 1;
                if (Tanim.KolonGenislik[field] > 0) RaporBook.SetColWidth(column, column, Tanim.KolonGenislik[field]);
            }
        }
        // KriterBas() writes to the selected sheet, so the one selected before the loop has to be
        // back first.
        RaporBook.SetSheet(current);
        if (Tanim.KriterBas) KriterBas(KriterSatiri);
    }
    RaporDosyalariniKaydet();
    if (RaporFormKendiKapanir()) Yazdir();
    MenuDurumAyarla(true, true);
    // A close that is already under way must not be requested a second time.
    if (RaporFormKendiKapanir() && !Closing() && !runningReportThreads().ClosingAll()) {
        SetClosing(true);
        if (OnCloseRequest) OnCloseRequest();
    }
}

void TGenelRaporSheet::KriterBas(int row) {
    std::vector<std::size_t> taken;
    // The statement picks its restrictions with the same test, so the page lists exactly those
    // that filtered the rows.
    for (std::size_t entry = 0; entry < Tanim.Kisitlar.size(); ++entry)
        if (KisitAlinir(Tanim, entry)) taken.push_back(entry);
    if (taken.empty()) return;
    RaporBook.AddRowPageBreak(row);
    RaporBook.SetTextRC(row, 1, MessageText(restrictionsHeading));
    SonrakiSatir(row);
    for (const auto entry : taken) {
        const auto kind = Tanim.KisitOperator[entry];
        RaporBook.SetTextRC(row, 1, Tanim.Kisitlar[entry]);
        RaporBook.SetTextRC(row, 2, MessageText(KisitTuruMesaji(kind)));
        RaporBook.SetTextRC(row, 3, Tanim.KisitDeger1[entry]);
        // "Between" puts its second value in column 4, which moves the held or not held word to 5
        // and the join to 6; other kinds use 4 and 5.
        int column = 4;
        if (kind == KisitTuru::arasinda) RaporBook.SetTextRC(row, column++, Tanim.KisitDeger2[entry]);
        // A negated "not equal" runs as "not equal".
        const bool negated = Tanim.KisitDegil[entry] && kind != KisitTuru::esitDegil;
        RaporBook.SetTextRC(row, column++, MessageText(negated ? notHeld : held));
        // The statement joins a restriction to the next one it takes by the join of the entry after it.
        if (entry != taken.back())
            RaporBook.SetTextRC(row, column, MessageText(Tanim.KisitVe[entry + 1] ? andJoin : orJoin));
        SonrakiSatir(row);
    }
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
    // The definition kind also lands here and gets the workbook's own format.
    default: RaporBook.Write(fileName, sheets::SheetFile::Own); break;
    }
}

} // namespace talvoren
