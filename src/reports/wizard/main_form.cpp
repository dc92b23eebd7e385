/*
 * Holds the sheets of one report main form and carries out its commands on them. Dialogs, the
 * wizard and the relational grid are reached through callbacks, and an empty one is tested for
 * before use. YeniSayfa ties each sheet to the form by two callbacks that point back at it, so the
 * destructor has to cut them. A sheet leaves the list through Kapat, when its window closes, or
 * when its file cannot be read. Commands take a sheet pointer that may be null and then do
 * nothing.
 */
#include "reports/wizard/main_form.hpp"

#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "reports/extension/layout_store.hpp"
#include "reports/wizard/definition_file.hpp"

#include <algorithm>
#include <filesystem>

namespace talvoren {

namespace {

/// The file types of the sheet's control by the open dialog's filter position 2, 3 and 4.
sheets::SheetFile fileTypeOf(BelgeTuru Belge) {
    switch (Belge) {
    case BelgeTuru::metin: return sheets::SheetFile::TabText;
    case BelgeTuru::excel: return sheets::SheetFile::Excel;
    default: return sheets::SheetFile::Own;
    }
}

} // namespace

// A window can share a sheet and outlive the form. Both callbacks capture the form's address, so
// one called after this point would reach a destroyed object.
TGRapMForm::~TGRapMForm() {
    for (const auto& sheet : sheets_) {
        sheet->OnPencereKapandi = nullptr;
        sheet->KaydetDiyalogu = nullptr;
    }
}

// The returned reference stays good while the list grows, because the vector moves shared pointers
// and not the sheets. It ends when the last holder lets the sheet go.
TGenelRaporSheet& TGRapMForm::YeniSayfa(BelgeTuru Belge) {
    auto& sheet = *sheets_.emplace_back(std::make_shared<TGenelRaporSheet>());
    sheet.Belge = Belge;
    sheet.ReportPrinterIndex = printer_;
    // The form's dialog is looked up at each call, so one bound after the sheet was made still
    // serves it. An empty one answers like a cancelled dialog.
    sheet.KaydetDiyalogu = [this](int filter) { return KaydetDiyalogu ? KaydetDiyalogu(filter) : std::nullopt; };
    // A sheet closed in its window leaves the form; the window still holds it until it is gone.
    sheet.OnPencereKapandi = [this, &sheet] {
        // The sheet is captured by reference: a shared pointer stored inside its own callback
        // would keep the sheet alive for good.
        std::erase_if(sheets_, [&](const auto& own) { return own.get() == &sheet; });
    };
    return sheet;
}

TGenelRaporSheet* TGRapMForm::PenceredekiSayfa(std::uint32_t window) const {
    // Zero means no window and must not reach the search, where it would match a sheet whose
    // Pencere is zero.
    if (window == 0) return nullptr;
    const auto found = std::ranges::find_if(sheets_, [&](const auto& sheet) { return sheet->Pencere == window; });
    return found == sheets_.end() ? nullptr : found->get();
}

bool TGRapMForm::Kapat(TGenelRaporSheet& sheet) {
    if (!sheet.FormCloseQuery()) return false;
    // Unless a window or another holder shares the sheet, it is destroyed here, so the caller must
    // not use its reference after true.
    std::erase_if(sheets_, [&](const auto& own) { return own.get() == &sheet; });
    return true;
}

void TGRapMForm::Ac() {
    const auto chosen = AcDiyalogu ? AcDiyalogu() : std::nullopt;
    if (!chosen) return;
    // The filter position decides the route: 1 goes to the wizard as a definition, 3 becomes an
    // Excel sheet. The cast below relies on BelgeTuru having the same numbers as the positions.
    if (chosen->Tur < 2 || chosen->Tur > 4) {
        RaporDosyasiAc(chosen->DosyaAdi);
        return;
    }
    const auto Belge = static_cast<BelgeTuru>(chosen->Tur);
    auto& sheet = YeniSayfa(Belge);
    sheet.Tanim.DosyaAdi = chosen->DosyaAdi;
    try {
        sheet.RaporBook.Read(chosen->DosyaAdi, fileTypeOf(Belge));
    } catch (...) {
        // YeniSayfa put the new sheet last, so this removes that one. A file that fails to load
        // leaves no empty sheet behind, and the error still reaches the caller.
        sheets_.pop_back();
        throw;
    }
}

void TGRapMForm::DosyaMesaji(const std::string& DosyaAdi) {
    // The extension is compared in capitals, so "list.qlr" and "LIST.QLR" take the same way.
    if (upperAscii(std::filesystem::path{DosyaAdi}.extension().string()) != ".QLR") return RaporDosyasiAc(DosyaAdi);
    if (!IliskiselRaporAc) throw Exception{"Relational reports cannot be opened here: " + DosyaAdi};
    IliskiselRaporAc(DosyaAdi);
}

void TGRapMForm::RaporDosyasiAc(const std::string& DosyaAdi) {
    TSihirbaz wizard;
    wizard.MevcutSayfa = false;
    // Loading comes before showing, so an error in the file leaves this method with no wizard on
    // the screen.
    wizard.DosyaYukle(DosyaAdi);
    if (SihirbazGoster) SihirbazGoster(wizard);
}

bool TGRapMForm::Sakla(TGenelRaporSheet* sheet) {
    return sheet && sheet->Kaydet();
}

bool TGRapMForm::BaskaIsimleSakla(TGenelRaporSheet* sheet) {
    if (!sheet) return false;
    // A copy of the name, taken before FarkliKaydet can change it.
    const auto EskiAd = sheet->ReportUniqueID;
    if (!sheet->FarkliKaydet()) return false;
    // Equal names must not get through: RaporFormatKopyala first deletes the new name's layout and
    // would then find nothing left to copy. The copy runs after the save, so a refused save leaves
    // the stored layouts alone.
    if (sheet->ReportUniqueID != EskiAd) RaporFormatKopyala(EskiAd, sheet->ReportUniqueID);
    return true;
}

void TGRapMForm::YaziciSec(std::int32_t index) {
    printer_ = index;
    for (const auto& sheet : sheets_) sheet->ReportPrinterIndex = index;
}

void TGRapMForm::Sihirbaz(TGenelRaporSheet* sheet) {
    if (!sheet || sheet->Belge != BelgeTuru::rapor) return;
    TSihirbaz wizard;
    wizard.MevcutSayfa = true;
    wizard.SayfadanSihirbazaAktar(sheet->Tanim);
    edited_ = sheet;
    // Clears the pointer when showing the wizard throws as well, so DuzenlenenSayfa cannot hand
    // out a sheet that may since have been closed.
    const ScopeExit forget{[this] { edited_ = nullptr; }};
    if (SihirbazGoster) SihirbazGoster(wizard);
}

bool TGRapMForm::PanelleriDondur(TGenelRaporSheet* sheet) {
    if (!sheet) return false;
    auto& book = sheet->RaporBook;
    // Frozen rows or frozen columns alone are enough to make this call a thaw.
    if (book.FrozenRows() > 0 || book.FrozenCols() > 0) {
        book.SetFrozenPanes(0, 0);
        return false;
    }
    // With the current cell at row 5, column 3, four rows and two columns are frozen.
    book.SetFrozenPanes(book.Row() - 1, book.Col() - 1);
    return true;
}

void TGRapMForm::Calistir(TGenelRaporSheet* sheet, Komut komut) {
    if (!sheet) return;
    auto& book = sheet->RaporBook;
    // Row and column commands work on the whole selected range, page breaks on the current cell.
    // Alignments are given no range here.
    const int row1 = book.SelStartRow();
    const int col1 = book.SelStartCol();
    const int row2 = book.SelEndRow();
    const int col2 = book.SelEndCol();
    using enum Komut;
    switch (komut) {
    case kes: book.EditCut(); break;
    case kopyala: book.EditCopy(); break;
    case yapistir: book.EditPaste(); break;
    case hepsiniTemizle: book.EditClear(sheets::ClearKind::All); break;
    case bicimleriTemizle: book.EditClear(sheets::ClearKind::Formats); break;
    case icerikleriTemizle: book.EditClear(sheets::ClearKind::Contents); break;
    case panoyuTemizle: book.ClearClipboard(); break;
    case satirKesmesiEkle:
        // Without a current row there is no place for a break, and the command does nothing; the
        // three cases below test likewise.
        if (book.Row() > 0) book.AddRowPageBreak(book.Row());
        break;
    case sutunKesmesiEkle:
        if (book.Col() > 0) book.AddColPageBreak(book.Col());
        break;
    case satirKesmesiKaldir:
        if (book.Row() > 0) book.RemoveRowPageBreak(book.Row());
        break;
    case sutunKesmesiKaldir:
        if (book.Col() > 0) book.RemoveColPageBreak(book.Col());
        break;
    case satirEkle: book.InsertRange(row1, col1, row2, col2, sheets::ShiftKind::Rows); break;
    case sutunEkle: book.InsertRange(row1, col1, row2, col2, sheets::ShiftKind::Cols); break;
    case satirSil: book.DeleteRange(row1, col1, row2, col2, sheets::ShiftKind::Rows); break;
    case sutunSil: book.DeleteRange(row1, col1, row2, col2, sheets::ShiftKind::Cols); break;
    // Hidden rows are reached by a selection around them: rows 2 to 5 selected show 3 and 4 again.
    case satirGoster: book.SetRowHidden(row1, row2, false); break;
    case satirSakla: book.SetRowHidden(row1, row2, true); break;
    case sutunGoster: book.SetColHidden(col1, col2, false); break;
    case sutunSakla: book.SetColHidden(col1, col2, true); break;
    case satirEnUygun: book.SetRowHeightAuto(row1, row2); break;
    case sutunEnUygun: book.SetColWidthAuto(row1, col1, row2, col2, false); break;
    case solaYasla: book.SetHAlignment(sheets::HAlign::Left); break;
    case ortala: book.SetHAlignment(sheets::HAlign::Center); break;
    case sagaYasla: book.SetHAlignment(sheets::HAlign::Right); break;
    case usteYasla: book.SetVAlignment(sheets::VAlign::Top); break;
    case ortayaYasla: book.SetVAlignment(sheets::VAlign::Center); break;
    case altaYasla: book.SetVAlignment(sheets::VAlign::Bottom); break;
    }
}

void TGRapMForm::Renk(TGenelRaporSheet* sheet, std::int64_t SeciliRenk) {
    if (!sheet || SeciliRenk < 0) return;
    // Bits above the three colour bytes are dropped, which also leaves just the blue byte after
    // the shift by 16 below.
    const auto colour = static_cast<std::uint32_t>(SeciliRenk & 0xFFFFFF);
    // Swaps red and blue and keeps green in the middle: 0x336699 becomes 0x996633.
    const auto rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | (colour >> 16);
    constexpr int solid = 3;
    sheet->RaporBook.SetPattern(solid, rgb, rgb);
}

void TGRapMForm::Yakinlastir(TGenelRaporSheet* sheet, int scale) {
    if (sheet) sheet->RaporBook.SetViewScale(scale);
}

void RaporFormatKopyala(std::string_view EskiAd, std::string_view YeniAd) {
    const auto table = QualifiedTableName("KAVRIN", "RAPFORDATA");
    TXQuery query;
    // Opened on the query's own connection, so that the delete and the insert below belong to one
    // transaction.
    Transaction transaction{query.attachedConnection()};
    // The delete runs even when the old name has no layout; the new name then ends with none
    // either.
    query.ExecSQL(sql("DELETE FROM {} WHERE {}", table, RaporDuzeniAnahtari(YeniAd)));
    // The row is fetched for its column names and its SIRANO. The values are copied inside the
    // database, so a column added to the table goes along without a change here.
    if (query.OpenSQL(sql("SELECT * FROM {}{}WHERE {}", table, NoLockHint(), RaporDuzeniAnahtari(EskiAd)))) {
        SqlText columns;
        SqlText values;
        for (int field = 0; field < query.FieldCount(); ++field) {
            const auto name = query.Fields(field).FieldName();
            // SIRANO is left out of both lists, so the copy does not repeat the source row's
            // number.
            if (sameText(name, "SIRANO")) continue;
            columns.add(", ", sqlName(name));
            // Both lists grow together and must keep the same order. Columns SIRANO, RAPNO and X
            // give "(RAPNO, X) SELECT 'new name', X".
            values.add(", ", sameText(name, "RAPNO") ? SqlQuote(YeniAd) : sqlName(name));
        }
        // Read before the same query object is used again for the insert.
        const auto row = query["SIRANO"].AsInteger();
        query.ExecSQL(
            sql("INSERT INTO {} ({}) SELECT {} FROM {} WHERE SIRANO = {}", table, columns, values, table, row));
    }
    transaction.commit();
}

} // namespace talvoren
