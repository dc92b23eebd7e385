/*
 * Takes back the billing of dispatch notes when their invoice is deleted, or deletes the notes
 * along with it. billedNoteNumbers finds the notes by the given link, and a fresh BilledNote then
 * restores or removes each one. While billed, a note's rows are stored under a billed kind;
 * restoring moves them to the live dispatch kind, then returns serials and posts to the account
 * where needed. A note billed in parts can have lines that are still open or belong to other
 * invoices, so its header is moved, copied, deleted or left alone accordingly.
 */
#include "documents/flows/deletion/billed_notes.hpp"

#include "core/parameters/company.hpp"
#include "documents/flows/deletion/links.hpp"
#include "documents/flows/parked_quantities.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/save/money_steps.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/lookups.hpp"
#include "documents/totals/totals.hpp"
#include "platform/base/numbers.hpp"

namespace talvoren {
namespace {

constexpr int linesDeletedMessage = 1485;
constexpr int attachedRowsDeletedMessage = 1489;
constexpr int oldMovementsDeletedMessage = 1549;
constexpr int noteDeletedMessage = 3201;

// The link decides under which kind the rows are looked for, so a wrong link finds no notes of the
// invoice rather than the wrong ones.
DocumentKind billedKind(const TGnlFat& invoice, BillingLink link) {
    return link == BillingLink::byHeader ? billedKindOf(invoice.kind()) : partBilledKindOf(invoice.kind());
}

DocumentKind noteKind(const TGnlFat& invoice) {
    return directionOf(invoice.kind()) == incoming ? DocumentKind::purchaseDispatch : DocumentKind::salesDispatch;
}

/// One dispatch note of the invoice.
class BilledNote {
public:
    // The members are built in the order of their declaration, and this relies on it: billed_
    // takes its branch from note_, and live_ is made from billed_.
    BilledNote(TGnlFat& invoice, BillingLink link, const std::string& number)
        : invoice_{invoice},
          inParts_{link == BillingLink::byMovements},
          note_{invoice.HataForm, noteKind(invoice), invoice.Prm, {.Sube = branchOf(invoice, link, number)}},
          billed_{billedKind(invoice, link), number, invoice.Ust.CARI_KODU, spareLetter::none, note_.Sube},
          live_{withKind(billed_, noteKind(invoice))} {}

    void restore(TFaturaDocNumber* controller) {
        // Both answers are taken before anything is changed. IrsaliyeBasliginiGeriAl itself
        // creates the row that IrsaliyeVarMi looks for, so a later query would report a note as
        // partly open that was not.
        const bool shared = BaskaFaturaliIrsaliyeMi();
        const bool partlyOpen = IrsaliyeVarMi();
        moveLineNotes(invoice_, billed_, live_);
        restoreLines();
        // Of the four cases, an open header makes the billed one superfluous unless another
        // invoice needs it; with no open header, the billed one is turned back, or copied if it is
        // shared. When the note is both partly open and shared, both headers stay as they are.
        if (partlyOpen && !shared) deleteHeaderRows(invoice_, billed_);
        if (!partlyOpen && !shared) IrsaliyeBasliginiGeriAl();
        if (!partlyOpen && shared) writeOwnHeader(controller);

        // What remained of a note that was billed in parts has stayed on the account.
        const bool wasLeftStanding = partlyOpen && inParts_;
        const bool serials = company().tracksSerials && (!wasLeftStanding || faturaSwitch("IRSSERIBAGLANTI"));
        const bool posts = invoice_.Prm.IRS_CARI.on() && !wasLeftStanding;
        // By now a live header exists in each case, as does at least the restored part of the
        // lines, so the note can be read under its live kind. Both steps below use the header read
        // here.
        if (serials || posts) load(live_.kind);
        if (serials) returnSerials();
        if (posts) postToAccount();
    }

    void remove() {
        if (invoice_.Prm.IRS_CARI.on()) {
            // A copy of the invoice's header is given the note's kind and number, so that the
            // movements of the note are deleted and invoice_.Ust stays unchanged.
            auto posted = invoice_.Ust;
            posted.Tip = live_.kind;
            posted.FATIRS_NO = live_.number;
            deleteAccountMovements(invoice_, posted, oldMovementsDeletedMessage);
        }
        // If two lines of a note carry this invoice's number and a third carries another's, the
        // header has to stay for the third.
        if (!BaskaFaturaliIrsaliyeMi()) {
            deleteHeaderRows(invoice_, billed_);
            invoice_.HataForm.inform(documentMessage(noteDeletedMessage));
        }
        if (invoice_.Prm.linesHaveNotes.on())
            executeReporting(invoice_, "Delete From SSatirac Where " + lineNoteRows(billed_),
                             attachedRowsDeletedMessage);
        executeReporting(invoice_, "Delete From Sthar Where " + ownLines(), linesDeletedMessage);
    }

private:
    /// An invoice of several branches has billed the notes of each.
    static int branchOf(TGnlFat& invoice, BillingLink link, const std::string& number) {
        // Runs while note_ is still being built, hence static. The branch is read from the row
        // that anyRow has left in invoice.Query; without such a row the invoice's own branch
        // applies.
        const bool found = invoice.YedekXBelgesiMi() &&
                           anyRow(invoice, sql("Select Sube_Kodu From Sthar Where Sthar_Ftirsip = {} And FisNo = {} "
                                               "And Sthar_Aciklama = {} And Irsaliye_No = {}",
                                               codeOf(billedKind(invoice, link)), number, invoice.Ust.CARI_KODU,
                                               invoice.Ust.FATIRS_NO));
        return found ? invoice.Query.Fields(0).AsInteger() : invoice.Sube;
    }

    SqlText linesOf(const MovementKey& key) const {
        return sql("Sthar_Ftirsip = {} And FisNo = {} And Sthar_Aciklama = {}{}", codeOf(key.kind), key.number,
                   key.account, andBranch(key));
    }

    // A note billed whole gives all its billed lines; one billed in parts gives only those with
    // this invoice's number, which keeps the lines of other invoices out of every update and
    // delete built on this.
    SqlText ownLines() const {
        return linesOf(billed_) + (inParts_ ? sql(" And Irsaliye_No = {}", invoice_.Ust.FATIRS_NO) : SqlText{});
    }

    // A header under the live kind means that part of the note was never billed.
    bool IrsaliyeVarMi() { return anyRow(invoice_, "Select FatIrs_No From FatuIrs Where " + headerRow(live_)); }

    bool BaskaFaturaliIrsaliyeMi() {
        // A note billed whole belongs to one invoice, so the query is skipped for it.
        return inParts_ && anyRow(invoice_, sql("Select Distinct FisNo From Sthar Where {} And Irsaliye_No <> {}",
                                                linesOf(billed_), invoice_.Ust.FATIRS_NO));
    }

    char movementType() const { return HareketTuru(live_.kind, invoice_.Ust.TIPI, invoice_.Ust.AMBHARTUR); }

    /// A part joins the lines that are still open under a link key of its own.
    void restoreLines() {
        const auto update = "Update Sthar Set " + unparkingAssignments(live_.kind, movementType());
        if (!inParts_) return execute(invoice_, sql("{} Where {}", update, ownLines()));
        // RowNum counts the updated rows from 1, so with a base of 500 three lines get the keys
        // 501, 502 and 503.
        if (onOracle())
            return execute(invoice_, sql("{}, Stra_IrsKont = {} + RowNum Where {}", update,
                                         IrsaliyeBaglantiNoGetir(invoice_.Query2, invoice_.Ust), ownLines()));
        // In one statement the function would give every line the same key.
        for (const auto& line :
             firstColumn(invoice_, sql("Select IncKeyNo From Sthar Where {} Order By Sira", ownLines())))
            execute(invoice_,
                    sql("{}, Stra_IrsKont = {}IrskontBul(Sube_Kodu,{},fisno,sthar_aciklama) Where IncKeyNo = {}",
                        update, SqlDboPrefix(), codeOf(live_.kind), parseInteger(line)));
    }

    void IrsaliyeBasliginiGeriAl() {
        // The header row is kept and only changes its kind, so the note keeps its number. Its
        // attachments are stored by key and have to follow.
        execute(invoice_,
                sql("Update FatuIrs Set S_Yedek1 = '', Ftirsip = {} Where {}", codeOf(live_.kind), headerRow(billed_)));
        IrsaliyeEkleriniGeriAl();
    }

    void IrsaliyeEkleriniGeriAl() { moveHeaderAttachments(invoice_, billed_, live_); }

    /// The header under that kind, with the lines that are open.
    void load(DocumentKind headerKind) {
        if (UstBilgiOku(note_, headerKind, live_.number, live_.account)) {
            // The kind is set before the lines are read: the header may have come from the billed
            // kind, but the lines wanted are those under the live one.
            note_.Ust.Tip = live_.kind;
            if (KalemleriOku(note_)) return ToplamlariHesapla(note_);
        }
        throw EKavrinWarning{live_.number + " numaralı irsaliye okunamadı."};
    }

    /// The billed header stays with the other invoice.
    void writeOwnHeader(TFaturaDocNumber* controller) {
        // There is no live header to read here, so the other invoice's serves as the pattern. load
        // totals the open lines alone, and the copy therefore carries their sums and not those of
        // the whole note.
        load(billed_.kind);
        note_.Ust.linkedNumber = "";
        addHeaderCopy(note_, controller);
    }

    /// YEDEK4 tells whose they were.
    void returnSerials() {
        // The assignments all see the old values, so a Yedek4 of 812 ends up in Stra_Inc although
        // the same statement sets Yedek4 to 0. The rows are found through the live lines, so
        // restoreLines must have run.
        execute(invoice_,
                sql("Update SeriTra Set Tarih = {}, BelgeTip = {}, BelgeNo = {}, HarAcik = {}, Stra_Inc = Yedek4, "
                    "Yedek4 = 0 where BelgeNo = {} And Kayit_Tipi = 'A' And GcKod = {} "
                    "And Yedek4 In (Select IncKeyNo From Sthar Where {})",
                    sqlDate(note_.Ust.TARIH), movementType(), live_.number, live_.account, invoice_.Ust.FATIRS_NO,
                    directionOf(live_.kind), linesOf(live_)),
                documentMessage(rowsUpdatedMessage));
    }

    void postToAccount() {
        // Earlier movements of the note go first, so that its amount is on the account once.
        deleteAccountMovements(note_, note_.Ust, oldMovementsDeletedMessage);
        MoneySteps{note_}.postToAccount({.header = note_.Ust});
    }

    TGnlFat& invoice_;
    const bool inParts_;
    TGnlFat note_;
    // Two keys for the same note, equal but for the kind: where its rows are while billed, and
    // where they belong once restored.
    const MovementKey billed_;
    const MovementKey live_;
};

} // namespace

std::vector<std::string> billedNoteNumbers(TGnlFat& invoice, BillingLink link) {
    const auto& header = invoice.Ust;
    const char code = codeOf(billedKind(invoice, link));
    if (link == BillingLink::byHeader)
        return firstColumn(invoice, sql("Select FatIrs_No From FatuIrs Where S_Yedek1 = {} And Cari_Kodu = {} "
                                        "And FtIrSip = {} {}",
                                        header.FATIRS_NO, header.CARI_KODU, code, invoice.SubeFiltresi()));
    // Each line of a note carries the invoice's number, so without Distinct a note of three lines
    // would be handled three times.
    return firstColumn(invoice, sql("Select Distinct Fisno From Sthar Where Irsaliye_No = {} And Sthar_Aciklama = {} "
                                    "And Sthar_Ftirsip = {} {}",
                                    header.FATIRS_NO, header.CARI_KODU, code, invoice.SubeFiltresi()));
}

void FaturaIrsaliyeleriniGeriAl(TGnlFat& invoice, TFaturaDocNumber* controller, BilledNotes fate, BillingLink link) {
    const bool removes = fate == BilledNotes::remove;
    // The numbers are all read before the first note is changed, so the changes cannot disturb the
    // search.
    for (const auto& number : billedNoteNumbers(invoice, link)) {
        BilledNote note{invoice, link, number};
        removes ? note.remove() : note.restore(controller);
    }
    if (removes && link == BillingLink::byHeader && invoice.YonParametresiAcikMi() &&
        IsSwitchOn("SEVKYUKLEME", "YUKTEKRARKULLAN"))
        SevkPlaniBayraginiSifirla(invoice);
}

} // namespace talvoren
