/*
 * Gives a stored document a new key by updating its rows in place. RowMove takes the old key from
 * the source's header and the new one from the target, then lets each wanted part find its rows by
 * the old key and write the new. The source's header must therefore keep its old values until the
 * run is over. Rows of other documents that name this one, such as billed dispatch notes and the
 * receiving half of a transfer, are taken along.
 */
#include "documents/flows/moving/row_move.hpp"

#include "core/parameters/company.hpp"
#include "documents/flows/stored_rows.hpp"
#include "documents/model/keys.hpp"
#include "documents/storage/collections.hpp"
#include "documents/storage/header_rows.hpp"
#include "documents/storage/loading.hpp"

namespace talvoren {
namespace {

using enum DocumentKind;

constexpr int oldMovementsDeletedMessage = 1549;
constexpr int headerMissingMessage = 3199;

/// A price-only line, and a closed one of an order or offer, keeps its type.
SqlText movementTypeOf(const TGnlUst& target) {
    // One Update covers all lines, so the exception is decided row by row in the database. On an
    // invoice, a row with priceOnlyMovement keeps it while its neighbours get the invoice's type;
    // on an order, closedMovement is the one that stays. Kinds that are not trade documents get
    // the plain letter.
    const auto kind = target.Tip;
    const char type =
        isInvoice(kind) ? propertiesOf(kind).movementType : HareketTuru(kind, target.TIPI, target.AMBHARTUR);
    if (!isTradeDocument(kind)) return toSql(type);
    return sql("(CASE WHEN STHAR_HTUR = {} THEN STHAR_HTUR ELSE {} END )",
               isOrderOrOffer(kind) ? closedMovement : priceOnlyMovement, type);
}

class RowMove {
public:
    // from_ is built from old_, and members are initialised in the order of their declaration, so
    // old_ must stay declared before it.
    RowMove(TGnlFat& source, TGnlUst& target)
        : source_{source}, old_{source.Ust}, target_{target}, from_{keyOf(old_)}, to_{keyOf(target)} {}

    void run(DocumentParts parts) {
        if (parts.has(DocumentPart::header)) moveHeader();
        if (parts.has(DocumentPart::extraTexts) && source_.YonParametresiAcikMi()) rewriteExtraTexts();
        if (parts.has(DocumentPart::paymentPlan)) movePaymentPlan(source_, from_, to_);
        // Ahead of the lines: the serials are found through lines that still have the old key.
        // After moveLines a changed number would leave nothing to find.
        if (parts.has(DocumentPart::serials) && company().tracksSerials && !isOrderOrOffer(old_.Tip)) moveSerials();
        if (parts.has(DocumentPart::lines)) moveLines();
        if (parts.has(DocumentPart::lineNotes)) moveLineNotes(source_, from_, to_);
        if (isTransfer(old_.Tip)) moveReceivingHalf(parts);
    }

private:
    bool keepsKind() const { return old_.Tip == target_.Tip; }

    /// False when there is no such row.
    bool rewriteRow(const SqlText& table, std::vector<std::string> keys, const SqlText& condition,
                    const SqlText& lockTable, const std::function<void(TXQuery&)>& fill) {
        // The row is opened and posted as a record, so that the functions that fill a header or
        // its extra texts field by field can be used on it. A missing row is reported by the
        // result, and the callers differ: moveHeader gives up, rewriteExtraTexts carries on.
        TXQuery row;
        row.RightChecking = false;
        row.SetLogIfEnabled(true);
        row.TableName = table.str();
        row.MasterFields = std::move(keys);
        row.AfterUpdateOpr = auNone;
        return reportingFailure(source_.HataForm, row, [&] {
            const auto where = " Where " + condition;
            if (!row.OpenSQL(sql("Select * From {}{}{}", table, where, SqlWorkplaceMarker()), lockTable, where))
                return false;
            fill(row);
            row.Post();
            return true;
        });
    }

    /// Postings are keyed without the branch, so two branches' documents of one key would undo each other's.
    void requireKeyFreeElsewhere() {
        // With an unchanged key the document already holds it, and there is nothing to check.
        // Otherwise, moving to number 200 in branch 1 is refused if branch 2 has a 200 of the same
        // kind and account.
        if (EntRefKeyOlustur(target_) == EntRefKeyOlustur(old_)) return;
        if (!anyRow(source_,
                    sql("Select FatIrs_No From {} Where FtIrSip = {} And FatIrs_No = {} And {} And Sube_Kodu <> {}",
                        headerTable(to_.kind, TableAccess::direct), codeOf(to_.kind), to_.number,
                        accountIs("Cari_Kodu", to_.account), target_.Sube_Kodu)))
            return;
        source_.HataForm.addError("Bu numara başka bir şubede aynı cari hesap için kullanılmış.");
        throw EAbort{};
    }

    void moveHeader() {
        requireKeyFreeElsewhere();
        // The old key is looked up in the table of the new kind, so both kinds have to share a
        // header table; if they do not, the row is not found and the move ends here.
        if (!rewriteRow(headerTable(target_.Tip), {"FtIrSip", "FatIrs_No", "Cari_Kodu", "Sube_Kodu", "Yedek"},
                        headerRow(from_), headerTable(target_.Tip, TableAccess::direct), [&](TXQuery& row) {
                            UstBilgileriniYaz(row, target_, PaymentDate::stored, source_.Kalemler);
                        })) {
            source_.HataForm.addError(documentMessage(headerMissingMessage));
            throw EAbort{};
        }
        source_.HataForm.inform("Üst bilgiler düzeltildi");

        // Account movements of a dispatch note that turns into another kind belong to its old
        // header and are deleted, except for a closed one.
        if (isDispatchNote(old_.Tip) && !keepsKind() && source_.Prm.IRS_CARI.on() && old_.TIPI != ft_Kapali)
            deleteAccountMovements(source_, old_, oldMovementsDeletedMessage);
        if (keepsKind() && isInvoice(old_.Tip)) haveDispatchNotesFollow();
        moveFiles(source_, from_, to_);
        moveCollections();
    }

    void haveDispatchNotesFollow() {
        // These notes still have the plain dispatch kind and merely name the invoice in S_Yedek1,
        // so the number is all that changes. With a new account they are left alone.
        if (old_.Tip == salesInvoice && source_.Prm.notesKeepTheirInvoice.on() && from_.account == to_.account)
            execute(source_,
                    sql("Update FatuIrs Set S_Yedek1 = {} Where {}", to_.number, notesOfInvoice(salesDispatch)));
        if (!source_.Prm.IrsSaklansin.on()) return;
        // Both, since IrsaliyeParcalama may have been another when they were billed.
        haveBilledNotesFollow(billedKindOf(old_.Tip));
        haveBilledNotesFollow(partBilledKindOf(old_.Tip));
    }

    // A dispatch note is tied to its invoice by the account and by S_Yedek1, which holds the
    // invoice's number. Both are taken from the old key.
    SqlText notesOfInvoice(DocumentKind kind) const {
        return sql("FtIrSip = {} And Cari_Kodu = {} And S_Yedek1 = {}{}", codeOf(kind), from_.account, from_.number,
                   andBranch(from_));
    }

    // For an invoice going from 100 of account A to 200 of account B, a note numbered 55 stays 55,
    // but its account becomes B and its S_Yedek1 200; its lines follow in Sthar_Aciklama and
    // Irsaliye_No. The note numbers have to be read before the update, which changes the very
    // columns they are found by.
    void haveBilledNotesFollow(DocumentKind kind) {
        if (from_.account != to_.account)
            for (const auto& number :
                 firstColumn(source_, "Select FatIrs_No From FatuIrs Where " + notesOfInvoice(kind))) {
                const MovementKey note{kind, number, from_.account, spareLetter::none, from_.branch};
                auto moved = note;
                // Attachments and line notes are keyed by the note's own number and account, so
                // they need moving just when the account changes.
                moved.account = to_.account;
                moveHeaderAttachments(source_, note, moved);
                moveLineNotes(source_, note, moved);
            }
        execute(source_, sql("Update FatuIrs Set S_Yedek1 = {}, Cari_kodu = {} Where {}", to_.number, to_.account,
                             notesOfInvoice(kind)));
        execute(source_, sql("Update Sthar Set Irsaliye_No = {}, Sthar_Aciklama = {} Where sthar_FtIrSip = {} "
                             "And Sthar_Aciklama = {} And Irsaliye_No = {}{}",
                             to_.number, to_.account, codeOf(kind), from_.account, from_.number, andBranch(from_)));
    }

    /// The rows go along; what was posted for them under the old key is deleted, and the save posts it anew.
    void moveCollections() {
        execute(source_, sql("UPDATE TAHSILAT SET ENTEGREFKEY = {} WHERE ENTEGREFKEY = {}", EntRefKeyOlustur(target_),
                             EntRefKeyOlustur(old_)));
        if (!source_.KapaliSatisFaturasiMi()) return;
        std::string failure;
        // A deletion that fails ends the move, since the old postings would otherwise remain
        // beside the new ones.
        const bool deleted = KapaliFaturaTahsilatSil(source_, failure, true);
        if (!source_.HataForm.SonucMesajiEkle(deleted, "Eski tahsilat bilgileri silindi", failure)) throw EAbort{};
    }

    void rewriteExtraTexts() {
        // A document may have no extra texts, so a missing row is passed over without a message.
        if (rewriteRow("FatuEk", {"FKod", "FatIrsNo", "CKod", "Sube_Kodu"}, textOrPlanRows(from_), {},
                       [&](TXQuery& row) { FatuEkYaz(row, source_.FatuEk, target_); }))
            source_.HataForm.inform("Üst ek bilgiler düzeltildi");
    }

    // The target supplies the new values and the old key picks the rows, all in one statement, so
    // no line can be found half changed.
    void moveLines() {
        const auto& kind = propertiesOf(target_.Tip);
        auto assignments =
            sql("FISNO = {}, STHAR_TARIH = {}, {}, {}, STHAR_FTIRSIP = {}, StHar_Aciklama = {}, STHAR_HTUR = {}, "
                "STHAR_BGTIP = {}",
                to_.number, sqlDate(target_.TARIH), KarakterKosulu("StHar_Kod1", target_.KOD1),
                KarakterKosulu("StHar_Kod2", target_.KOD2), kind.code, to_.account, movementTypeOf(target_),
                kind.lineClass);
        // The lines of a dispatch note repeat its date here, so it has to follow when the
        // document's date changes.
        if (keepsKind() && isDispatchNote(old_.Tip))
            assignments += sql(", IRSALIYE_TARIH = {}", sqlDate(target_.TARIH));
        // Without a letter on the target the lines keep theirs. So do the lines of orders, where
        // AcikKalemleriGetir uses this column to tell planned ones apart.
        if (spareLetter::isSet(target_.Yedek) && !SiparisMi(target_.Tip))
            assignments += sql(", C_Yedek6 = {}", target_.Yedek);
        execute(source_, sql("Update {} Set {}{}", lineTable(target_.Tip), assignments, movementCondition(from_)),
                "Hareketler düzeltildi", "Hareketler düzeltilemedi");
    }

    /// By their lines: a dispatch note and an invoice of one account may have the same number.
    void moveSerials() {
        execute(source_, sql("Update Seritra Set BelgeNo = {}, HarAcik = {}, BelgeTip = {} "
                             "Where Stra_Inc In (Select IncKeyNo From TblSthar{})",
                             to_.number, to_.account, HareketTuru(target_.Tip, target_.TIPI, target_.AMBHARTUR),
                             movementCondition(from_)));
    }

    /// It has the number of its issuing half, and names that one's account as its second.
    void moveReceivingHalf(DocumentParts parts) {
        // The condition for the receiving lines is fixed as text before anything is updated. The
        // serials again go before the lines they are found through.
        const auto counterpart = KarsiUstBilgisi(source_);
        const auto lines = receivingLines(counterpart);
        if (parts.has(DocumentPart::serials) && company().tracksSerials)
            execute(source_,
                    sql("Update TblSeritra Set BelgeNo = {} Where Stra_Inc In (Select IncKeyNo From TblSthar{})",
                        to_.number, lines));
        if (parts.has(DocumentPart::lines))
            execute(source_, sql("Update TblSthar Set FISNO = {}{}", to_.number, lines));
        // A local transfer has no header row for its receiving half, so just its lines and serials
        // move.
        if (!parts.has(DocumentPart::header) || old_.Tip != transfer) return;

        const auto received = keyOf(counterpart);
        // Only the number differs; the receiving half keeps its own account and branch.
        auto moved = received;
        moved.number = to_.number;
        execute(source_, sql("Update TblFatuIrs Set FatIrs_No = {}, Cari_Kod2 = {} Where {}", to_.number, to_.account,
                             headerRow(received)));
        moveHeaderAttachments(source_, received, moved);
    }

    TGnlFat& source_;
    const TGnlUst& old_;
    TGnlUst& target_;
    const MovementKey from_;
    const MovementKey to_;
};

} // namespace

void moveRows(TGnlFat& source, TGnlUst& target, DocumentParts parts) {
    RowMove{source, target}.run(parts);
}

} // namespace talvoren
