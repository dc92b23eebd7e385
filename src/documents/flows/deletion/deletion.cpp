/*
 * Deletes a stored document together with what hangs on it, and undoes its effects on other
 * documents. BelgeSil first lets Deletion check rights and locks and ask the user, and has the
 * lines read if they are needed later. Inside the transaction it then looks for documents that
 * build on this one and, if there are none, deletes the rows step by step. A refusal returns false
 * with nothing deleted, while a step that fails midway raises. The deletion notice follows only
 * after success.
 */
#include "documents/flows/deletion/deletion.hpp"

#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/flows/deletion/billed_notes.hpp"
#include "documents/flows/deletion/links.hpp"
#include "documents/flows/deletion/reversal.hpp"
#include "documents/flows/open_lines.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/notices/notices.hpp"
#include "documents/save/save_pass.hpp"
#include "documents/save/support.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/lookups.hpp"
#include "platform/base/scope.hpp"
#include "root/workflow/approval.hpp"

namespace talvoren {
namespace {

using enum DocumentKind;

constexpr int headerDeletedMessage = 1481;
constexpr int receivingHeaderDeletedMessage = 1483;
constexpr int linesDeletedMessage = 1485;
constexpr int receivingLinesDeletedMessage = 1487;
constexpr int attachedRowsDeletedMessage = 1489;
constexpr int willBeDeletedMessage = 1776;
constexpr int areYouSureMessage = 1777;
constexpr int orderDeliveredMessage = 1816;
constexpr int orderUndeliveredMessage = 1817;
constexpr int deleteNotesTooMessage = 2082;
constexpr int orderRevisedMessage = 2113;
constexpr int partlyClosedMessage = 3196;
constexpr int noRightToNotesMessage = 3482;
constexpr int priceDifferencesDeletedMessage = 3522;
constexpr int inShipmentPlanMessage = 3666;
constexpr int inNoShipmentPlanMessage = 3667;

// Of the module of requests and offers
constexpr int offerRevisedMessage = 103;
constexpr int requestUnorderedMessage = 105;
constexpr int offerUnorderedMessage = 106;
constexpr int requestOrderedMessage = 107;
constexpr int offerOrderedMessage = 108;
constexpr int requestHasNoOfferMessage = 109;
constexpr int requestHasOfferMessage = 110;

// The numbers from 103 to 110 are valid only together with offerModule; documentMessage would look
// them up elsewhere.
std::string offerMessage(int number) {
    return ModuleMessageText(number, offerModule);
}

// Holds references to the document, its header and the request, so it must not outlive the call
// that made it.
class Deletion {
public:
    Deletion(TGnlFat& document, TFaturaDocNumber* controller, const DeletionRequest& request)
        : document_{document},
          header_{document.Ust},
          collector_{document.HataForm},
          controller_{controller},
          request_{request} {}

    bool isAllowed() {
        if (!MrpSiparisLogKontrol(document_)) return false;
        // A new document has no stored date to check rights against. It gets past isLocked only
        // when the request turns the checks off.
        if (!document_.YeniBelgeMi() && !IslemYetkisiVeTarihDenetle(RightOperation::remove, header_.TARIH, &collector_))
            return false;
        // Without checks, the lock test here and the closed account test below are skipped, but
        // the rights above are still required.
        if (request_.checks && isLocked()) return false;
        if (request_.confirm &&
            !askUser(documentMessage(willBeDeletedMessage) + crlf + documentMessage(areYouSureMessage)))
            return false;
        // Comes after the question, so a user may confirm and still be refused, with the reason in
        // the collector.
        if (!request_.checks || !KapaliHesapVarMi(document_, document_.Query2)) return true;
        collector_.warn(documentMessage(partlyClosedMessage));
        return false;
    }

    // Loads the lines while they still exist, because the mail notice and the cash box types need
    // them after the rows are gone. Lines already in the list are kept and not read again.
    void readLinesIfNeeded() {
        const bool forNotice = session().EPostaVar && faturaSwitch("EPOSTADAKALEMGOSTER");
        const bool forCashBox = header_.TIPI == ft_Kapali || header_.TIPI == ft_Muhtelif;
        if (!document_.Kalemler.Liste.empty() || !(forNotice || forCashBox)) return;
        // Reading adds lines to the list; the handler is taken off for that time and put back at
        // the end of the scope, also when reading raises.
        const ScopedValue unheard{document_.Kalemler.OnKalemEkle, nullptr};
        KalemleriOku(document_);
    }

    bool hasNoSuccessors() {
        // The chain ends at the first check that fails, so the collector gets one reason for
        // refusal, after the messages of the checks that passed. Kinds other than orders and
        // offers pass unchecked.
        return !isOrderOrOffer(kind()) || (isUndrawn() && hasNoOffers() && isInNoShipmentPlan() && isNotRevised());
    }

    void deleteRows() {
        // The header goes first: if it is no longer stored, the step fails before other rows are
        // touched.
        requireStep(document_, UstBilgiSil(document_, header_), headerDeletedMessage);
        // Has to precede deleteLines, since the notes are taken back while the invoice still has
        // its lines.
        undoShipmentAndBilling();
        if (isTransfer(kind())) deleteReceivingHalf();
        releaseReferences(document_);
        deleteLines();
        if (isInvoice(kind())) deletePriceDifferences();
        if (document_.YedekSSiparisMi()) deleteSubAccountPlan();
        reversePostings(document_);
        if (session().WorkPlaceVarmi && header_.OnayNum > 0) OnayKayitlariniSilindiYap({header_.OnayNum});
    }

private:
    DocumentKind kind() const { return header_.Tip; }
    bool isRequest() const { return isAnyOf(kind(), purchaseRequest, salesRequest); }

    bool isLocked() const {
        return document_.YeniBelgeMi() || document_.KapaliSiparisTeklifMi() || document_.OnayliTransferMi() ||
               header_.Cari.locked || TumSubeSiparisiMi(document_);
    }

    bool isUndrawn() {
        // A line that a later document has drawn on would lose its source, so the list must be
        // empty. The collector gets the result with a text for either outcome.
        const bool undrawn = drawnLines(document_, document_.Query2).empty();
        if (SiparisMi(kind()))
            return collector_.SonucMesajiEkle(undrawn, documentMessage(orderUndeliveredMessage),
                                              documentMessage(orderDeliveredMessage));
        return collector_.SonucMesajiEkle(undrawn,
                                          offerMessage(isRequest() ? requestUnorderedMessage : offerUnorderedMessage),
                                          offerMessage(isRequest() ? requestOrderedMessage : offerOrderedMessage));
    }

    bool hasNoOffers() {
        // Only requests are counted: with 0 linked documents the check passes, with 1 or more it
        // fails.
        return !isRequest() ||
               collector_.SonucMesajiEkle(!BagliBelgeSayisi(document_, document_.Query2),
                                          offerMessage(requestHasNoOfferMessage), offerMessage(requestHasOfferMessage));
    }

    bool isInNoShipmentPlan() {
        return kind() != salesOrder || collector_.SonucMesajiEkle(!SevkiyatVarMi(document_.Query2, header_.FATIRS_NO),
                                                                  documentMessage(inNoShipmentPlanMessage),
                                                                  documentMessage(inShipmentPlanMessage));
    }

    bool isNotRevised() {
        // A revision is a document of the same kind that names this one's number in S_Yedek1.
        // Unlike the checks above, this one adds a message only when it fails.
        if (!KaynakBelgeTuruMu(kind()) ||
            !anyRow(document_,
                    AddNoLockHint(sql("Select Fatirs_No From {} Where S_Yedek1 = {} And Ftirsip = {}{}",
                                      headerTable(kind()), header_.FATIRS_NO, codeOf(kind()), SqlWorkplaceMarker()))))
            return true;
        collector_.warn(SiparisMi(kind()) ? documentMessage(orderRevisedMessage) : offerMessage(offerRevisedMessage));
        return false;
    }

    void undoShipmentAndBilling() {
        const bool keepsNotes = document_.Prm.IrsSaklansin.on();
        const bool billsNotes = keepsNotes && isInvoice(kind());
        // Asked once, before any note is changed, because both the shipment plan and the choice of
        // link below depend on it.
        const bool billedWhole = billsNotes && !billedNoteNumbers(document_, BillingLink::byHeader).empty();
        // A sales invoice that billed whole notes is left out, because the shipment belongs to
        // those notes; FaturaIrsaliyeleriniGeriAl resets the flag itself if they are removed and
        // the switch allows it.
        if (kind() == salesDispatch || isTransfer(kind()) || (kind() == salesInvoice && !billedWhole))
            SevkPlaniBayraginiSifirla(document_);
        if (keepsNotes && kind() == salesDispatch && header_.TIPI == ft_Ihracat) ToplananIrsaliyeleriGeriAl(document_);

        // The two links exclude each other here: notes billed in parts are looked for only if none
        // was billed whole.
        if (billedWhole)
            settleNotes(fateOfWholeNotes(), BillingLink::byHeader);
        else if (billsNotes && !billedNoteNumbers(document_, BillingLink::byMovements).empty())
            settleNotes(askedFate(), BillingLink::byMovements);
    }

    // The request's choice comes first, then the switch that keeps notes, and only if neither
    // decides is the user asked.
    BilledNotes fateOfWholeNotes() const {
        if (request_.notes != BilledNotes::ask) return request_.notes;
        return faturaSwitch("IRSFATSAKLA") ? BilledNotes::restore : askedFate();
    }

    static BilledNotes askedFate() {
        return askUser(documentMessage(deleteNotesTooMessage)) ? BilledNotes::remove : BilledNotes::restore;
    }

    void settleNotes(BilledNotes fate, BillingLink link) {
        constexpr ModuleProgram salesNotes{invoiceModule, 3};
        constexpr ModuleProgram purchaseNotes{invoiceModule, 4};
        // Removing notes takes the right to delete in their own program, which the right to delete
        // invoices does not include. Restoring them needs no further right.
        if (fate == BilledNotes::remove &&
            !IslemYetkisiVeTarihDenetle(RightOperation::remove, header_.TARIH, &collector_,
                                        kind() == salesInvoice ? salesNotes : purchaseNotes)) {
            collector_.warn(documentMessage(noRightToNotesMessage));
            // Raised and not returned, because the invoice's header has already been deleted at
            // this point and a normal return would let the deletion carry on.
            throw EAbort{};
        }
        FaturaIrsaliyeleriniGeriAl(document_, controller_, fate, link);
    }

    void deleteReceivingHalf() {
        const auto counterpart = KarsiUstBilgisi(document_);
        // Only the kind transfer has a second header to delete; for the other transfer kinds just
        // the receiving lines go.
        if (kind() == transfer)
            requireStep(document_, UstBilgiSil(document_, counterpart), receivingHeaderDeletedMessage);
        executeReporting(document_, "Delete From " + lineTable(counterpart.Tip) + receivingLines(counterpart),
                         receivingLinesDeletedMessage);
    }

    void deleteLines() {
        const auto key = keyOfLines(document_);
        executeReporting(document_, "Delete From " + lineTable(kind()) + movementCondition(key), linesDeletedMessage);
        if (document_.Prm.linesHaveNotes.on() && !DepoBelgesiMi(kind()))
            executeReporting(document_, sql("Delete From SSATIRAC Where {}{}", lineNoteRows(key), SqlWorkplaceMarker()),
                             attachedRowsDeletedMessage);
    }

    void deletePriceDifferences() {
        // The table is looked for first, as deleting from a missing one would raise and end the
        // whole deletion.
        if (FiyatFarkiTablosuVarMi(document_))
            executeReporting(document_,
                             sql("Delete From FiyFarkMas Where ftirsip = {} And FARKFATNO = {} And Cari_Kodu = {}",
                                 codeOf(purchaseInvoice), header_.FATIRS_NO, header_.CARI_KODU),
                             priceDifferencesDeletedMessage);
    }

    void deleteSubAccountPlan() {
        // The key is a copy, so replacing the account with AltCariKodu selects the sub-account's
        // plan and leaves the header unchanged.
        auto key = keyOf(header_);
        key.account = header_.AltCariKodu;
        executeReporting(document_, "Delete From FatuVade Where " + textOrPlanRows(key), attachedRowsDeletedMessage);
    }

    TGnlFat& document_;
    // Refers to document_.Ust itself, so changes made to the header through the document are seen
    // here too.
    const TGnlUst& header_;
    THataForm& collector_;
    TFaturaDocNumber* controller_;
    const DeletionRequest& request_;
};

} // namespace

bool BelgeSil(TGnlFat& document, TFaturaDocNumber* controller, const DeletionRequest& request) {
    Deletion deletion{document, controller, request};
    // The question to the user and the reading of lines come before runFlow, so a transaction
    // begun there is not held open while the user decides.
    if (!deletion.isAllowed()) return false;
    deletion.readLinesIfNeeded();
    const bool deleted = runFlow(document, request.transaction, [&] {
        // False from here becomes the result of BelgeSil, and no notice is sent.
        if (!deletion.hasNoSuccessors()) return false;
        deletion.deleteRows();
        return true;
    });
    if (deleted && !document.has(DocumentOption::noNotice)) {
        // Told once the caller commits: a rollback brings the document back.
        const SendingsAfterCommit held{document.Query.attachedConnection(), "Belge silindi, bildirimi gönderilemedi: "};
        BildirimGonder(document, nullptr, NoticeOperation::deleted);
    }
    return deleted;
}

// False means that the header was already gone or that the database refused; the caller cannot
// tell which. Exceptions of other types pass through.
bool UstBilgiSil(TGnlFat& document, const TGnlUst& header) {
    const auto key = keyOf(header);
    try {
        if (!isStillStored(document, key)) return false;
        deleteHeaderRows(document, key);
        return true;
    } catch (const EDatabaseError&) {
        return false;
    }
}

} // namespace talvoren
