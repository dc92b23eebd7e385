/*
 * Moves a document to another number or account and then saves it again, so that its postings are
 * made under the new key. Three states are kept apart: the caller's engine with the old header,
 * target_ with the new one, and moved_, a second engine that reads the moved rows back and saves
 * them. The order is fixed: risk check, moving of rows, line corrections, saving, and last the
 * rows elsewhere that name the old number. All of it works in one transaction, if there is one,
 * and the caller's header is put back when a step raises.
 */
#include "documents/flows/moving/key_change.hpp"

#include "documents/flows/moving/relocation.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/model/keys.hpp"
#include "documents/postings/risk.hpp"
#include "documents/save/instalments.hpp"
#include "documents/save/save.hpp"
#include "documents/save/save_pass.hpp"
#include "documents/storage/accounts.hpp"
#include "documents/storage/collections.hpp"
#include "documents/totals/totals.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

using enum DocumentKind;

constexpr int noTransactionMessage = 1546;
constexpr int movedHeaderReadMessage = 3181;
constexpr int deliveryAccountsChangedMessage = 3229;
constexpr int extraFieldsChangedMessage = 3230;
constexpr int contractsClearedMessage = 3231;
constexpr int columnChangedMessage = 3232;
constexpr int linkedAccountReadMessage = 3234;

/// The columns of production and planning that hold the number of a sales order.
constexpr std::pair<std::string_view, std::string_view> salesOrderReferences[] = {
    {"ISEMRI", "SIPARIS_NO"}, {"ISEMRI", "TEPESIPNO"}, {"BCK_MRPSIP", "TEPESIPNO"}, {"BCK_MRP_DETAIL", "TEPESIPNO"},
    {"MRPPLAN", "SIPNO"},     {"MRPSIP", "SIPNO"},     {"MRP_DETAIL", "TEPESIPNO"}, {"BCK_MRPPLAN", "SIPNO"},
};

class KeyChanger {
public:
    // old_ and target_ are both taken from the header before anything changes. target_ is a copy,
    // so document_.Ust still names the stored rows when they are moved.
    KeyChanger(TGnlFat& document, const KeyChange& change)
        : document_{document},
          prm_{document.Prm},
          change_{change},
          old_{keyOf(document.Ust)},
          target_{document.Ust},
          moved_{document.HataForm, document.kind(), document.Prm, {.Sube = document.Sube}} {}

    void run(TFaturaDocNumber* controller) {
        takeNewKey();
        if (changesAccount() && prm_.MUSTERI_RISK_UYARISI.on()) requireRoomForRisk();
        // A refusal comes back as false and is turned into an exception, so that the guard and the
        // transaction of the caller take effect.
        if (!BelgeTasiKopyala(document_, target_, {.transaction = nested(change_.transaction)})) throw EAbort{};
        adjustLines();
        saveAgain(controller);
        // The relocation writes the number out in full, so one that was given short differs here
        // and the user is told.
        if (target_.FATIRS_NO != change_.number)
            document_.HataForm.warn(change_.number.str() + " -> " + target_.FATIRS_NO.str());
        // After a change of account alone the number is the same, and no reference by number has
        // to follow.
        if (target_.FATIRS_NO != old_.number) haveReferencesFollow();
    }

private:
    DocumentKind kind() const { return target_.Tip; }
    bool changesAccount() const { return change_.what == KeyChange::Of::account; }
    const std::string& newNumber() const { return target_.FATIRS_NO.str(); }

    void takeNewKey() {
        target_.FATIRS_NO = change_.number;
        target_.CARI_KODU = change_.account;
        // The amount tied to contracts belonged to the old account; adjustLines() clears the
        // contract numbers of the lines to match.
        if (changesAccount()) target_.Bag_Tutar = 0;
        // The second account of a transfer is its receiving half's.
        if (prm_.FARKLI_TESLIM_YERI.on() && !isTransfer(kind())) takeDeliveryAccount();
    }

    void takeDeliveryAccount() {
        // The linked account goes first, but only for a trade document that does not already
        // deliver to the new account. Otherwise the delivery account becomes the new account,
        // unless TeslimCariDegismesin protects a different one. Moving from C1 to C2 with delivery
        // to D5 leaves D5 under that switch and gives C2 without it.
        const bool isOwn = target_.TeslimCari.CARI_KOD == change_.account;
        if (!isOwn && change_.BagliCariKodDegissin && isTradeDocument(kind())) {
            // The whole card is read, not just the code, because the header carries the delivery
            // account's details with it.
            requireStep(document_, CariKartOku(change_.BagliCariKod, target_.TeslimCari, document_.Query2),
                        linkedAccountReadMessage);
            target_.CARI_KOD2 = change_.BagliCariKod;
        } else if (isOwn || !change_.TeslimCariDegismesin) {
            target_.TeslimCari.CARI_KOD = change_.account;
            target_.CARI_KOD2 = change_.account;
        }
    }

    /// Before the document is on the new account, where it would count twice.
    void requireRoomForRisk() {
        // The check reads the card in the caller's header, so the new account's card is lent to it
        // and the old one returns at the end of the scope, also when the check raises.
        const ScopedValue card{document_.Ust.Cari, {}};
        CariKartOku(change_.account, document_.Ust.Cari, document_.Query2);
        if (!RiskKontrol(document_, IncludeAmount::yes, change_.account)) throw EAbort{};
    }

    // The rows have been moved already, so they are found under the new key. This must be done
    // before saveAgain(), which reads the lines from the database.
    void adjustLines() {
        const auto table = lineTable(kind());
        const auto rows = movementCondition(keyOf(target_));
        if (prm_.FARKLI_TESLIM_YERI.on() && !change_.TeslimCariDegismesin) {
            const bool toLinked = !prm_.SATIRBAZITESLIMCARI.off() && change_.BagliCariKodDegissin;
            // Only lines that delivered to the old account follow; a line with another delivery
            // account keeps it.
            execute(document_,
                    sql("Update {} Set Sthar_CariKod = {}{} and Sthar_CariKod = {}", table,
                        toLinked ? target_.TeslimCari.CARI_KOD : target_.CARI_KODU, rows, old_.account),
                    documentMessage(deliveryAccountsChangedMessage));
        }
        if (isWarehouseSlip(kind()) && change_.EkAlanDegissin)
            execute(document_, sql("Update Sthar Set Ekalan = {}{}", target_.CARI_KODU, rows),
                    documentMessage(extraFieldsChangedMessage));
        execute(document_, sql("Update {} Set Baglanti_No = 0{}", table, rows),
                documentMessage(contractsClearedMessage));
    }

    /// With the old header as the stored one, the save takes back what was posted under the old key.
    void saveAgain(TFaturaDocNumber* controller) {
        using enum DocumentOption;
        // Reads the rows as moved and corrected, not the lines that the caller's engine holds.
        readStored(moved_, target_, movedHeaderReadMessage);
        moved_.EskiUst = document_.EskiUst;
        // Just these three options are carried over from the caller's engine; its other options do
        // not reach the save.
        moved_.Secenekler =
            moved_.Secenekler | (document_.Secenekler & DocumentOptions{noCashPosting, automated, noNotice});
        ToplamlariHesapla(moved_);
        readPaymentPlan();

        std::vector<TTahsilatRec> collections;
        // Only a closed sales invoice hands stored collections to the save; for the rest the list
        // stays empty.
        if (moved_.KapaliSatisFaturasiMi()) collections = TahsilatlariOku(moved_.Query2, EntRefKeyOlustur(moved_.Ust));
        if (!BelgeKaydet(moved_, controller, std::move(collections))) throw EAbort{};
    }

    /// It takes the place of the due dates that the totals have found, which it would otherwise double.
    void readPaymentPlan() {
        // Without stored rows the method leaves here, and the due dates found by the totals stand.
        if (!anyRow(moved_, AddNoLockHint(sql("Select * From FatuVade Where {} Order By SiraNo",
                                              textOrPlanRows(keyOf(target_))))))
            return;
        auto& plan = moved_.VadeAgaci;
        plan.Clear();
        for (const auto& row : moved_.Query) plan.AddRecord(VadeGrubuAnahtari(plan.Count(), ""), storedInstalment(row));
    }

    // The tests are not exclusive: a sales order passes two of them, for its deliveries and for
    // its plans.
    void haveReferencesFollow() {
        if (isDispatchNote(kind())) renumberBilledParts();
        if (SiparisMi(kind())) renumberDeliveries();
        if (kind() == salesOrder) renumberPlans();
        if (isAnyOf(kind(), issueSlip, purchaseRequest))
            execute(document_,
                    sql("UPDATE BKMSBISSTOKTRA SET BELGENO = {} WHERE BELGENO = {}", newNumber(), old_.number));
    }

    // A billed dispatch note lives on in three places: as Irsaliye_No in the invoice's lines, and
    // as lines and a header stored under the billed kind.
    void renumberBilledParts() {
        const char invoice = codeOf(kind() == salesDispatch ? salesInvoice : purchaseInvoice);
        const char billed = codeOf(billedKindOf(kind()));
        // The column is both the one set and the one compared, so only rows that still carry the
        // old number change.
        const auto renumber = [&](const SqlText& table, const SqlText& column, const SqlText& rows) {
            execute(document_,
                    sql("Update {0} Set {1} = {2} Where {3} And {1} = {4}{5}", table, column, newNumber(), rows,
                        old_.number, andBranch(old_)),
                    documentMessage(rowsUpdatedMessage));
        };
        renumber("Sthar", "Irsaliye_No", sql("Sthar_FtIrSip = {} And Sthar_Aciklama = {}", invoice, target_.CARI_KODU));
        renumber("Sthar", "FisNo", sql("Sthar_FtIrSip = {} And Sthar_Aciklama = {}", billed, target_.CARI_KODU));
        renumber("FatuIrs", "FatIrs_No", sql("FtIrSip = {} And Cari_Kodu = {}", billed, target_.CARI_KODU));
    }

    void change(const SqlText& statement, const std::string& columns) {
        execute(document_, statement, columns + documentMessage(columnChangedMessage));
    }

    /// The database counts the deliveries anew as they follow. A transfer that delivers the order names no account.
    void renumberDeliveries() {
        // Zeroing has to come first. With 4 delivered, the count goes to 0 and back to 4 as the
        // delivery lines change; left alone it would reach 8, and zeroed afterwards it would stay
        // at 0.
        change("Update TblSipatra Set Firma_DovTut = 0,Firma_DovMal = 0" + movementCondition(keyOf(target_)),
               "Firma_DovTut, Firma_DovMal ");
        change(sql("Update TblSthar Set Sthar_SipNum = {} Where Sthar_GCKod = {} And Sthar_SipNum = {}{} "
                   "And (Sthar_aciklama = {} Or Sthar_Ftirsip In ({}))",
                   newNumber(), directionOf(kind()), old_.number, andBranch(old_), old_.account,
                   std::array{codeOf(issueSlip), codeOf(receiptSlip)}),
               "Sthar_SipNum ");
    }

    void renumberPlans() {
        change(sql("Update TblSevktra Set Sipno = {} Where Sipno = {} And Tip=1{}", newNumber(), old_.number,
                   andBranch(old_)),
               "SipNo ");
        // The number is only a part of Anahtar, so these rows are found by a pattern and deleted
        // instead of renumbered.
        execute(document_, sql("Delete From TblKumGenel Where Anahtar like {} And FunctionId=1{}",
                               likeAnywhere(old_.number), andBranch(old_)));
        // sqlName() puts the table and column in as names; the numbers go in as values.
        for (const auto& [table, column] : salesOrderReferences)
            execute(document_, sql("UPDATE {0} SET {1}={2} WHERE {1}={3}", sqlName(table), sqlName(column), newNumber(),
                                   old_.number));
    }

    TGnlFat& document_;
    const TFatuPrm& prm_;
    const KeyChange& change_;
    const MovementKey old_;
    TGnlUst target_;
    TGnlFat moved_;
};

} // namespace

bool KodNumaraDegistir(TGnlFat& document, const KeyChange& change, TFaturaDocNumber* controller) {
    auto transaction = beginFlow(document, change.transaction);
    if (lacksOwn(transaction, change.transaction)) {
        document.HataForm.addError(documentMessage(noTransactionMessage));
        return false;
    }
    // Declared after the transaction, so on an exception the header is restored first and the
    // transaction ends after it. A commit that raises is covered too, as dismiss() comes last.
    ScopeExit asLoaded{[&] { document.Ust = document.EskiUst; }};
    KeyChanger{document, change}.run(controller);
    transaction.commit();
    asLoaded.dismiss();
    return true;
}

} // namespace talvoren
