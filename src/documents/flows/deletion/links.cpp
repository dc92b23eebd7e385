/*
 * Runs the SQL that undoes the marks a document has left on rows of other documents, of planning
 * and of weighing. The public functions do not call one another; each takes what it needs from the
 * loaded document and leaves at once, or skips the statement, when the kind or a field shows that
 * nothing is linked. No transaction is begun or committed here, so the writes belong to the
 * caller's. Two of the functions write nothing: one puts a question to the user, the other looks
 * for a table.
 */
#include "documents/flows/deletion/links.hpp"

#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "documents/flows/parked_quantities.hpp"
#include "documents/flows/stored_rows.hpp"
#include "stock/commitments/planning_stamp.hpp"

#include <set>

namespace talvoren {
namespace {

using enum DocumentKind;

constexpr int goOnMessage = 3044;
constexpr int loadingReopenedMessage = 3067;
constexpr int countedOnByPlanningMessage = 3369;

// The two keys differ only in kind, so texts and line notes move from the gathered note to the
// sales dispatch note of the same number and account.
void restoreGatheredAttachments(TGnlFat& document, const MovementKey& gathered) {
    const auto restored = withKind(gathered, salesDispatch);
    auto& collector = document.HataForm;
    moveHeaderAttachments(document, gathered, restored);
    if (document.YonParametresiAcikMi()) collector.inform("Fatuek");
    collector.inform("Fatuvade");
    collector.inform("Evrak");
    moveLineNotes(document, gathered, restored);
    if (document.Prm.linesHaveNotes.on()) collector.inform("SSatirac");
}

/// Those that remember no earlier movement are the export note's own.
void returnSerialsAndCells(TGnlFat& document) {
    const auto lines = "Select IncKeyNo From Sthar" + movementCondition(keyOfLines(document));
    // SQL evaluates the right-hand sides on the row as it was, so BELGENO still finds its line
    // through Yedek4 although the same statement sets that to 0.
    if (company().tracksSerials)
        execute(
            document,
            sql("Update SeriTra Set Stra_Inc = Yedek4, Yedek4 = 0, BELGETIP = {}, "
                "BELGENO = (Select FisNo From TblSthar Where IncKeyNo = Yedek4) where Yedek4 > 0 And Stra_Inc In ({})",
                codeOf(salesDispatch), lines),
            "Seritra");
    execute(document,
            sql("Update dephar Set STHARINC = F_YEDEK7, F_YEDEK7 = 0 where F_YEDEK7 > 0 And STHARINC In ({})", lines),
            "dephar");
}

/// The 17th character of a sales order line's EKALAN marks it as ordered from a supplier.
void unmarkSalesOrders(TGnlFat& document) {
    // Several lines can come from one order; the set leaves one update for each order, and lines
    // without an order number add none.
    std::set<std::string> orders;
    for (const auto& line : document.Kalemler.Liste)
        if (!line.rest->StHar_SipNum.empty()) orders.insert(line.rest->StHar_SipNum);
    for (const auto& order : orders)
        execute(document, sql("Update Sipatra SET EKALAN = {}{}{} Where FISNO = {} And Sube_Kodu = {} And "
                              "STHAR_FTIRSIP = {}",
                              SqlSubString("EKALAN", 1, 16), SqlConcatOperator(), SqlSubString("EKALAN", 18, 16), order,
                              document.Sube, codeOf(salesOrder)));
}

} // namespace

void SevkPlaniBayraginiSifirla(TGnlFat& document) {
    const auto& loading = document.FatuEk.Acik[8];
    if (loading.empty()) return;
    // ACIKLAMA10 of a line note holds the position in the loading. With notes that name 2 and 4,
    // only the rows with SIRA 2 and 4 are reopened and the rest of the loading stays as it is.
    execute(document,
            sql("UPDATE SEVKTRA SET IRSFLAG = 0 WHERE TIP = 3 AND BELGENO = {} "
                "AND SIRA IN (SELECT ACIKLAMA10 FROM SSATIRAC WHERE {})",
                loading, lineNoteRows(keyOf(document.Ust))),
            documentMessage(loadingReopenedMessage));
}

void ToplananIrsaliyeleriGeriAl(TGnlFat& document) {
    // The key still has the export note's own number here. The gathered headers carry it in
    // S_Yedek1 and their lines in Irsaliye_No.
    auto gathered = withKind(keyOf(document.Ust), closedExportDispatch);
    const auto headers = sql("FtIrSip = {} And Cari_Kodu = {} And S_Yedek1 = {}{}", codeOf(gathered.kind),
                             gathered.account, gathered.number, andBranch(gathered));
    // The numbers are read before the update below, which changes the kind and clears S_yedek1.
    // Both are part of this condition, so afterwards it would no longer find the notes.
    const auto numbers = firstColumn(document, "Select Fatirs_No From Fatuirs Where " + headers);
    if (numbers.empty()) return;

    execute(document, sql("Update FatuIrs Set Ftirsip = {}, S_yedek1 = NULL Where {}", codeOf(salesDispatch), headers),
            "Fatuirs");
    // This has to run before the loop, which overwrites gathered.number with the number of each
    // note.
    execute(document,
            sql("Update Sthar Set {} Where Sthar_Ftirsip = {} And Irsaliye_No = {} And Sthar_Aciklama = {}{}",
                unparkingAssignments(salesDispatch, propertiesOf(salesDispatch).movementType), codeOf(gathered.kind),
                gathered.number, gathered.account, andBranch(gathered)),
            "Sthar");
    for (const auto& number : numbers) {
        gathered.number = number;
        restoreGatheredAttachments(document, gathered);
    }
    // Once is enough, as it goes by the lines of the export note and not by note. Those lines must
    // still be stored.
    returnSerialsAndCells(document);
}

bool MrpSiparisLogKontrol(TGnlFat& document) {
    auto& query = document.Query2;
    // Short-circuiting matters: the field is read only when the query could be opened. Every way
    // out without a question returns true, so the deletion goes on.
    if (document.kind() != purchaseOrder || !query.OpenSQL("SELECT SAT_SIP_DENGELE FROM MRP2PARAM") ||
        query.Fields(0).AsChar() != 'E')
        return true;
    const auto run = IsletmeZamanDamgasiOlustur(query);
    if (run.empty()) return true;

    query.OpenSQL(sql("SELECT COUNT(*) FROM TBLMRPSIPBELGELOG WHERE MGPMAS_ID = {} AND SAT_SIP_SUBE_KODU = {} "
                      "AND BELGENO = {} AND (ONERI = 'I' OR ONERI = 'U' OR ONERI = 'N')",
                      run, document.Ust.Sube_Kodu, document.Ust.FATIRS_NO));
    return query.Fields(0).AsInteger() == 0 ||
           askUser(documentMessage(countedOnByPlanningMessage) + crlf + documentMessage(goOnMessage),
                   MessageKind::confirmation);
}

bool FiyatFarkiTablosuVarMi(TGnlFat& document) {
    auto& query = document.Query2;
    // OBJECT_ID yields NULL for an unknown name, which may be read as an empty text or as 0; both
    // count as no table.
    query.OpenSQL(sql("SELECT OBJECT_ID('FIYFARKMAS'){}", onSqlServer() ? SqlText{} : SqlText{" FROM DUAL "}));
    const auto id = query.Fields(0).AsString();
    return !id.empty() && id != "0";
}

void releaseReferences(TGnlFat& document) {
    const auto& header = document.Ust;
    if (header.Tip == salesInvoice && document.Prm.notesKeepTheirInvoice.on())
        execute(document,
                sql("Update FatuIrs Set S_Yedek1 = '' Where FtIrSip = {} And Cari_Kodu = {} And S_Yedek1 = {} "
                    "And Sube_kodu = {}{}",
                    codeOf(salesDispatch), header.CARI_KODU, header.FATIRS_NO, document.Sube, SqlWorkplaceMarker()));
    if (header.Tip == purchaseOrder) unmarkSalesOrders(document);
    if (isAnyOf(header.Tip, issueSlip, purchaseRequest))
        execute(document, sql("UPDATE BKMSBISSTOKTRA SET BELGENO = '', DURUMU = 0, HAREKET_ID = 0 WHERE BELGENO = {}",
                              header.FATIRS_NO));
    if (isDispatchNote(header.Tip))
        execute(document, sql("Update TARTIMBLG Set IRSALIYE_KESILDI = 'H' Where IRSALIYE_NO = {}", header.FATIRS_NO));
}

} // namespace talvoren
