/*
 * Saves a document in four stages: prepare checks and completes it, write stores it, the risk
 * check can still refuse it, and announce sends the notice. Within write, a SavePass carries a
 * copy of the header through writePass, which writes header, lines, account, ledger and cash in
 * that order. A transfer goes through writePass twice, the second time with the same SavePass
 * turned to the receiving half. The document's own header stays the reference for kind() in both
 * passes.
 */
#include "documents/save/save.hpp"

#include "core/data/failure_reason.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/checks/validation.hpp"
#include "documents/notices/notices.hpp"
#include "documents/postings/risk.hpp"
#include "documents/postings/sales_activity.hpp"
#include "documents/save/approval.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/ledger_step.hpp"
#include "documents/save/line_save.hpp"
#include "documents/save/money_steps.hpp"
#include "documents/save/support.hpp"
#include "documents/storage/collections.hpp"
#include "documents/storage/loading.hpp"
#include "platform/base/scope.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using enum DocumentKind;

// The codes for totalled lines, written header and present lines are success messages whose
// failure text is the next code, such as 1544 for 1543. The other two are used as they stand.
constexpr int saveFailedMessage = 1470;
constexpr int linesTotalledMessage = 1543;
constexpr int headerWrittenMessage = 1547;
constexpr int noReceivingWarehouseMessage = 1900;
constexpr int hasLinesMessage = 2051;
constexpr std::string_view noticeFailedText = "Belge kaydedildi, bildirimi gönderilemedi: ";

/// SIRALAMA_TURU of lines that stay as they were entered.
constexpr char unsorted = 'G';

class DocumentSave {
public:
    DocumentSave(TGnlFat& document, TFaturaDocNumber* controller)
        : document_{document}, header_{document.Ust}, prm_{document.Prm}, controller_{controller}, money_{document} {}

    // Nothing is written to document rows yet, so a refusal here costs the caller no stored work.
    // The checks also guarantee what later steps rely on: at least one line, and as many snapshot
    // lines as entered ones.
    bool prepare() {
        document_.work.statusCode = 0;
        if (document_.CariListesi) document_.CariListesi->clear();
        if (!isAllowed() || !hasReceivingWarehouses()) return false;
        if (prm_.code2Points.on() && spareLetter::isSet(header_.KOD2))
            document_.work.paidInPoints = Ozelkod2PuanMi(document_.Query2, header_.KOD2);

        const auto& lines = document_.Kalemler;
        if (!check(!lines.Liste.empty(), hasLinesMessage) ||
            !check(lines.Liste.size() == lines.EskiListe.size(), linesTotalledMessage))
            return false;
        if (document_.YedekSSiparisMi() && header_.AltCariKodu.empty()) readMemoAccount(header_, document_.Query2);
        header_.FATIRS_NO = paddedNumber(header_.FATIRS_NO);
        return true;
    }

    void write(std::vector<TTahsilatRec> collections) {
        if (session().WorkPlaceVarmi) OnayAkisiKaydet(document_, header_, document_.YeniBelgeMi());
        // The collections are moved into the step, so they are gone afterwards. A refusal ends the
        // save before any header or line is written.
        if (!document_.KasayaIslenmesinMi())
            requireConsent(document_, [&](std::string& refusal) {
                return KapaliFaturaTahsilatHazirla(document_, refusal, std::move(collections));
            });
        sortLines();

        const bool consignment = faturaSwitch("DARVESKOMBUL") && header_.KOD2 == 'K';
        // Must stand before the passes: both postsToAccount and storedMayHavePosted read this
        // parameter, so a consignment posts and is taken back like a transfer with
        // DEP_TRANS_CARIYE on.
        const ScopedValue toAccount{prm_.DEP_TRANS_CARIYE, consignment ? YesNo{'E'} : prm_.DEP_TRANS_CARIYE};
        // turnToReceivingHalf sets a default Sube_Kodu on this query. It is cleared on leaving,
        // also by an exception, or later statements would inherit the receiving branch.
        const ScopeExit sessionBranchAgain{[&] { document_.Query.DefaultValues.clear(); }};
        document_.Query.DefaultValues.clear();

        auto pass = firstPass();
        writePass(pass);
        if (!isTransfer(kind())) return;
        turnToReceivingHalf(pass);
        writePass(pass);
    }

    void announce() {
        // An OnayTipi of 0 does not count as waiting, so such a document is announced at once.
        const bool awaitsApproval = session().WorkPlaceVarmi && header_.OnayTipi && header_.OnayTipi != approved;
        if (!document_.BildirimEngelliMi() && !has(DocumentOption::noNotice) && !awaitsApproval)
            KaydetBildirimGonder(document_);
    }

private:
    DocumentKind kind() const { return header_.Tip; }
    bool has(DocumentOption option) const { return document_.has(option); }

    bool check(bool passed, int successMessage) {
        return document_.HataForm.SonucMesajiEkle(passed, documentMessage(successMessage),
                                                  documentMessage(successMessage + 1));
    }

    bool isAllowed() {
        // Transfers and orders made from an order skip the check of rights and date.
        if (has(DocumentOption::madeFromOrder) && (isTransfer(kind()) || SiparisMi(kind()))) return true;
        return IslemYetkisiVeTarihDenetle(document_.KayitliBelgeMi() ? RightOperation::update : RightOperation::insert,
                                          header_.TARIH, &document_.HataForm);
    }

    bool hasReceivingWarehouses() {
        // The tests in memory come before the query, which then runs for few documents. Receiving
        // warehouses 5, 0 and 7 on the lines give a count of 1, and the save is refused; without a
        // 0 it goes on.
        if (kind() != transfer || !has(DocumentOption::madeFromOrder) || has(DocumentOption::enteredByClient) ||
            !LocalDepoMu(document_.Query2, header_.GelSube_Kodu) ||
            std::ranges::count(document_.Kalemler.Liste, 0,
                               [](const TGnlKalem& line) { return line.rest->receivingWarehouse; }) == 0)
            return true;
        document_.HataForm.warn(documentMessage(noReceivingWarehouseMessage));
        return false;
    }

    /// The components of a mixed parcel must stay behind their head.
    void sortLines() {
        if (prm_.SIRALAMA_TURU == unsorted || KarmaKoliKullanilirMi()) return;
        TGnlKalemler::Sirala(document_.Kalemler.EskiListe,
                             {.letter = prm_.SIRALAMA_TURU,
                              .renumber = true,
                              .copyOrderKey = document_.YeniBelgeMi() && isOrderOrOffer(kind())});
    }

    SavePass firstPass() const {
        SavePass pass{.header = header_,
                      .branch = header_.Sube_Kodu,
                      .direction = directionOf(kind()),
                      .overStoredRows = !has(DocumentOption::bulkInvoice) && !has(DocumentOption::enteredByClient)};
        // An alias of the pass's copy: the changes below reach the stored header and the postings,
        // but not the document's own header.
        auto& written = pass.header;

        const bool staysPending = kind() == transfer && has(DocumentOption::enteredByClient) &&
                                  !prm_.DEP_TRANS_CARIYE.on() && !has(DocumentOption::automated);
        // forgetCancellation later tests this cleared value, so a document that stays pending
        // keeps its cancellation record.
        if (written.Update_Kodu == pendingUpdateCode && !staysPending) written.Update_Kodu = 0;
        if (prm_.ISKONTO5_HESAPLANSI.on() && isAnyOf(kind(), salesInvoice, salesDispatch, purchaseDispatch, salesOrder,
                                                     billedSalesDispatch, billedPurchaseDispatch))
            written.GenIskOran[3] = header_.BOLGE_FARKI_ISK;
        if (DepoBelgesiMi(kind())) written.TIPI = ft_Bos;
        written.Yedek = UstDurumHarfi(document_);
        written.DovizTip = document_.Kalemler.IlkKalem().rest->StHar_DovTip;
        // Moves the VAT into the gross: 1000 with KDV 200 becomes 1200 with KDV 0. The money steps
        // get this header and therefore see no separate VAT.
        if (prm_.KDVEKLENSIN.on() && isInvoice(kind())) written.BRUTTUTAR += std::exchange(written.KDV, 0);
        return pass;
    }

    void turnToReceivingHalf(SavePass& pass) {
        auto& written = pass.header;
        if (kind() == transfer) {
            pass.interBranch = true;
            // Has to come before the swap below, which puts another branch into GelSube_Kodu. With
            // GelSube_Kodu 4 and GitSube_Kodu 1, the half is written for branch 4 and ends with
            // GelSube_Kodu 1 and GitSube_Kodu 4.
            pass.branch = written.Sube_Kodu = written.GelSube_Kodu;
            // Exchanges the two accounts, so the receiving half is written for the other one.
            written.CARI_KOD2 = std::exchange(written.CARI_KODU, written.CARI_KOD2);
        }
        pass.half = TransferPass::receiving;
        pass.direction = incoming;
        // Changes the copy alone; kind() still answers with the transfer's kind.
        written.Tip = receiptSlip;
        std::swap(written.GitSube_Kodu, written.GelSube_Kodu);
        document_.Query.SetDefaultValue("Sube_Kodu", std::to_string(pass.branch));
    }

    void writePass(SavePass& pass) {
        // A local transfer has one header for both halves.
        if (pass.isFirst() || pass.interBranch) writeHeader(pass);
        saveLines(document_, pass);
        forgetCancellation(pass);
        if (header_.Bag_Tutar > 0 && !isReturn(header_.TIPI)) BaglantiBakiyesiDenetle(document_);
        // Follows saveLines, so that the first pass writes the lines before their StHar_BF is
        // overwritten.
        if (has(DocumentOption::pricedFromCurrencySummary))
            for (auto& copy : document_.Kalemler.EskiListe) copy.StHar_BF = copy.StHar_NF;

        // Removal goes by key, and a document saved again may have the same key. After the posting
        // it would delete the new movements too.
        money_.undoStored(pass);
        money_.postToAccount(pass);
        money_.writePaymentPlan(pass);
        postToLedger(document_, pass);
        money_.postToCash(pass);
        recordSalesActivity();
    }

    void writeHeader(SavePass& pass) {
        const auto row = pass.overStoredRows ? HeaderRow::stored : HeaderRow::added;
        requireStep(document_, UstBilgiYaz(document_, pass.header, controller_, row), headerWrittenMessage);
    }

    void forgetCancellation(const SavePass& pass) {
        // Tests the pass's Update_Kodu, which firstPass may have cleared, and not the document's.
        if (!isInvoice(kind()) || !pass.overStoredRows || spareLetter::isSet(pass.header.Update_Kodu)) return;
        reportingFailure(document_.HataForm, document_.Query2, [&] {
            document_.Query2.ExecSQL(
                sql("DELETE FROM GECERSIZBELGE WHERE FTIRSIP={}\r\nAND CARI_KODU={}\r\nAND FATIRS_NO={}",
                    codeOf(kind()), header_.CARI_KODU, header_.FATIRS_NO));
        });
    }

    void recordSalesActivity() {
        const bool wanted =
            (kind() == salesOrder && prm_.SIPSATAKTOLUS.on()) || (kind() == salesOffer && prm_.TEKSATAKTOLUS.on());
        // Restricted to new documents, so saving an order or offer again does not record a second
        // activity.
        if (wanted && document_.YeniBelgeMi() && session().GetModulNo() != crmModule)
            requireConsent(document_, [&](std::string& refusal) { return SatisAktivitesiYaz(document_, refusal); });
    }

    TGnlFat& document_;
    TGnlUst& header_;
    TFatuPrm& prm_;
    TFaturaDocNumber* controller_;
    // One object serves both passes, since the keep flags have to last from undoStored to the
    // posting steps.
    MoneySteps money_;
};

} // namespace

bool BelgeKaydet(TGnlFat& document, TFaturaDocNumber* controller, std::vector<TTahsilatRec> collections) {
    DocumentSave save{document, controller};
    // Stands outside the try block, so an exception from prepare reaches the caller instead of
    // becoming a false.
    if (!save.prepare()) return false;
    try {
        save.write(std::move(collections));
    } catch (const Exception& error) {
        document.HataForm.addError(documentMessage(saveFailedMessage) + reasonOf(error));
        return false;
    }
    // Runs after the rows are written, so a refusal here leaves them for the caller to roll back.
    if (!DinamikRiskKontrol(document)) return false;
    // The document is saved: a notice that cannot go out is told, never a failed save that a caller would repeat. It
    // goes once the caller commits, for a rollback would leave its reader looking for a document that is not there.
    try {
        // Needs a name: a temporary would end before announce runs.
        const SendingsAfterCommit held{document.Query.attachedConnection(), std::string{noticeFailedText}};
        save.announce();
    } catch (const Exception& error) {
        document.HataForm.warn(std::string{noticeFailedText} + reasonOf(error));
    }
    return true;
}

} // namespace talvoren
