/*
 * Stores what lines keep in tables of their own: notes in TBLSSATIRAC and customs details in
 * KALEMDETAY. Notes are deleted for a whole document by its header, details line by line through
 * INCKEYNO; both are added by appendRow, which is told the table as a pair of functions. New rows
 * carry the line's INCKEYNO, so the line needs its final key before they are written.
 */
#include "documents/save/line_attachments.hpp"

#include "documents/save/line_fields.hpp"
#include "documents/storage/line_rows.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

constexpr int rowsDeletedMessage = 1489;
constexpr int rowsNotDeletedMessage = 1490;

void deleteRows(TGnlFat& document, const SqlText& statement) {
    try {
        TXQuery{}.ExecSQL(statement);
    } catch (const Exception&) {
        document.HataForm.inform(documentMessage(rowsNotDeletedMessage));
        throw;
    }
    // Reached when the statement ran, even if it matched no row.
    document.HataForm.inform(documentMessage(rowsDeletedMessage));
    document.Secenekler.add(DocumentOption::fetchLineKeys);
}

struct AttachmentTable {
    void (*open)(TXQuery&);
    void (*fill)(TXKavSet&, const TGnlKalem&);
};

/// The query stays ready for the next row.
void appendRow(TGnlFat& document, TXQuery& query, AttachmentTable table, const TGnlKalem& line, bool noLog) {
    // The query belongs to the document and serves later lines, so its settings are put back on
    // leaving, also when Post throws.
    const ScopedValue stay{query.AfterInsertOpr, aiNone};
    const ScopedValue branch{query.DefaultValues, {{"Sube_Kodu", std::to_string(line.Sube_Kodu)}}};
    const ScopeExit logAgain{[&] { query.SetLogIfEnabled(true); }};
    if (query.State() != RecordState::insert) table.open(query);
    query.InsertRecord();
    query.ClearChangeFlags();
    table.fill(query, line);
    if (noLog) SetSqlDetailLog(query, false);
    reportingFailure(document.HataForm, query, [&] { query.Post(); });
}

enum class DeliveryTerms { other, freeOnBoard, costInsuranceFreight };

// For example 4 and 15 give free on board, 9 and 19 the insured terms, and 5, 8 or 20 neither.
DeliveryTerms termsOf(int exportType) {
    switch (exportType) {
    case 1:
    case 4:
    case 7: return DeliveryTerms::freeOnBoard;
    case 2:
    case 3:
    case 6:
    case 9:
    case 10:
    case 19: return DeliveryTerms::costInsuranceFreight;
    default: return exportType >= 11 && exportType <= 18 ? DeliveryTerms::freeOnBoard : DeliveryTerms::other;
    }
}

} // namespace

void SatirAciklamalariniSil(TGnlFat& document, const TGnlUst& header) {
    // The lines of an order of all branches keep their notes each in its own.
    const auto branch = isOrderOfAllBranches(header) ? SqlText{} : document.SubeFiltresi();
    deleteRows(document, sql("Delete From TBLSSATIRAC\r\n Where BGTip = {}\r\n And FatNo = {}\r\n And CKod = {}\r\n{}",
                             codeOf(header.Tip), header.FATIRS_NO, header.CARI_KODU, branch));
}

void KalemDetaylariniSil(TGnlFat& document, const TGnlKalem& line) {
    const auto branch = isOrderOfAllBranches(document.Ust) ? SqlText{} : document.SubeFiltresi();
    deleteRows(document, sql("Delete From KALEMDETAY\r\n Where TabloTipi = {}\r\n And RefIncKeyNo = {}\r\n{}",
                             KalemDetayTabloTipi(line.rest->StHar_FtIrSip), line.INCKEYNO, branch));
}

void SatirAciklamasiYaz(TGnlFat& document, const TGnlKalem& line, bool noLog) {
    appendRow(document, document.AciklamaQuery, {openLineNotes, SatirAciklamaSatiriYaz}, line, noLog);
}

// The prices are set first because the new row is filled from the line. Deleting before adding
// lets a line be saved again without a second row of details.
void KalemDetayiYaz(TGnlFat& document, TGnlKalem& line, bool noLog, bool setExportPrices) {
    if (!isExport(document.Ust.TIPI)) return;
    if (setExportPrices) IhracatFiyatlariniAyarla(document, line);
    KalemDetaylariniSil(document, line);
    appendRow(document, document.DetayQuery, {openLineDetails, KalemDetaySatiriYaz}, line, noLog);
}

void IhracatFiyatlariniAyarla(const TGnlFat& document, TGnlKalem& line) {
    const auto terms = termsOf(document.Ust.EXPORTTYPE);
    if (!isExport(document.Ust.TIPI) || terms == DeliveryTerms::other) return;
    auto& details = line.details.edit();
    // The price that does not apply is cleared: with EXPORTTYPE 2 and a StHar_DovFiat of 12.5,
    // STHAR_CIF becomes 12.5 and STHAR_FOB 0.
    details.STHAR_FOB = terms == DeliveryTerms::freeOnBoard ? line.StHar_DovFiat : 0;
    details.STHAR_CIF = terms == DeliveryTerms::costInsuranceFreight ? line.StHar_DovFiat : 0;
}

} // namespace talvoren
