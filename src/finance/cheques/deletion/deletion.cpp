/*
 * Deletes a slip inside one transaction and then announces it. deleteSlip picks the routine for
 * the direction; both routines first copy the papers into memory and check them, then undo account
 * movements, ledger lines and approvals, and only after that change the paper rows and the slip's
 * own records. The later steps take number, party and keys from that copy, so none may run before
 * it is filled. They also share one query object, so opening a statement replaces the previous
 * result.
 */
#include "finance/cheques/deletion/deletion.hpp"

#include "core/data/internal_log.hpp"
#include "core/data/transaction.hpp"
#include "core/parameters/company.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "finance/cheques/deletion/messages.hpp"
#include "finance/cheques/deletion/notices.hpp"
#include "finance/cheques/postings/exchange_differences.hpp"
#include "integration/postings/current_account.hpp"
#include "integration/providers/factory.hpp"
#include "integration/services/posting_rules.hpp"
#include "platform/base/clock.hpp"
#include "root/workflow/approval.hpp"

#include <algorithm>

namespace talvoren {
namespace {

using namespace slipMessage;

/// Raises any failure of the work as the message, followed by the cause.
void failingAs(Message message, const std::function<void()>& work) {
    try {
        work();
    } catch (const Exception& failure) {
        RaiseWarning(message.text() + crlf + failure.what());
    }
}

class SlipDeletion {
public:
    explicit SlipDeletion(const SlipIdentity& slip) : slip_{slip} { query_.SetLog(true); }

    void AlindiBordrosuSil();
    void VerildiBordrosuSil();
    const std::vector<Paper>& papers() const { return papers_; }

private:
    // Read from the first paper, so papers_ must be filled; lockAndCheck refuses an empty one. The
    // copy still answers once the rows are deleted.
    const std::string& number() const { return papers_.front().*slip_.side.number; }
    const std::string& party() const { return papers_.front().*slip_.side.party; }
    EntegRefKey key() const { return slipKey(slip_.side, number(), party()); }
    void run(Message failure, const SqlText& statement);

    void lockAndCheck(Message movedOn);
    bool hasMovedOn(const Paper& paper) const;
    void removeAccountMovements();
    void removeBankMovements();
    void undoLedger();
    void tellAccountants(TBaseARProvider& provider);
    void retireStagedRows(const Paper& paper);
    void cancelApprovals() const;
    void returnToPortfolio();
    void removeRowsOf(const SqlText& table);
    void BordroMasSil();

    const SlipIdentity& slip_;
    TXQuery query_;
    std::vector<Paper> papers_;
};

void SlipDeletion::AlindiBordrosuSil() {
    query_.SetWorkplaceSystem(true);
    lockAndCheck(receivedPapersMoved);
    removeAccountMovements();
    // Has to come before the papers are deleted: when the ledger needs a notice, tellAccountants
    // selects them once more.
    undoLedger();
    cancelApprovals();
    run(papersNotDeleted, sql("delete from {}{}", slip_.kind.table, slip_.condition()));
    removeRowsOf(slip_.kind.table + "PARCA");
    if (slip_.kind.note && !slip_.kind.own) removeRowsOf("KEFILTRA");
    BordroMasSil();
    WriteInternalLog(slip_.kind.table.str(), SqlQuote(number()).str() + " " + receivingSlipDeleted.text());
}

void SlipDeletion::VerildiBordrosuSil() {
    lockAndCheck(givenPapersMoved);
    removeAccountMovements();
    removeBankMovements();
    // Has to precede returnToPortfolio, which clears sc_verb_no: after that the slip's selection
    // would find no paper.
    undoLedger();
    cancelApprovals();
    if (slip_.kind.own)
        run(papersNotReturned, sql("delete from {}{}", slip_.kind.table, slip_.condition()));
    else
        returnToPortfolio();
    removeRowsOf(slip_.kind.table + "PARCA");
    BordroMasSil();
    WriteInternalLog(slip_.kind.table.str(), number() + " " + givingSlipDeleted.text());
}

void SlipDeletion::run(Message failure, const SqlText& statement) {
    failingAs(failure, [&] { query_.ExecSQL(statement); });
}

void SlipDeletion::lockAndCheck(Message movedOn) {
    query_.OpenSQL(slip_.selection(), "tbl" + slip_.kind.table, slip_.condition());
    for (const auto& row : query_) papers_.push_back(EvrakSatiriYukle(row));
    // None is left when somebody else has just deleted the slip.
    if (papers_.empty()) RaiseWarning(deletionFailed.text());
    // One paper that has moved on blocks the whole slip. Nothing has been written at this point.
    if (std::ranges::any_of(papers_, [this](const Paper& paper) { return hasMovedOn(paper); }))
        RaiseWarning(movedOn.text());

    // The first paper's date stands for the slip when the user's right to delete is checked.
    const auto date = (papers_.front().*slip_.side.date).dateOnly();
    if (!KullaniciTarihKontrol(currentModule, -1, RightOperation::remove, date, ShowMessage::yes)) abortAfterPrompt();
}

// A receiving slip needs its papers in the portfolio; for a giving slip the place is not looked
// at. A customer's cheque at collection (T) that still waits (B) therefore blocks its receiving
// slip but not its giving slip. A returned paper (I) passes only with the DURUMIADE switch on, a
// paid one (O) never.
bool SlipDeletion::hasMovedOn(const Paper& paper) const {
    // A note that was collected in part still waits in the portfolio, but the cash box has rows for it.
    const bool collectedInPart = slip_.kind.note && paper.partialState == "E" && paper.lastCollected > 0;
    if (slip_.side.receiving() && (paper.SC_YERI != paperPlace::portfolio || collectedInPart)) return true;
    if (paper.SC_SONDUR == paperState::returned) return !IsSwitchOn("CEKSENET", "DURUMIADE");
    return paper.SC_SONDUR != paperState::waiting;
}

void SlipDeletion::removeAccountMovements() {
    TCariHareketKaydi removal;
    removal.CARI_KOD = party();
    removal.ENT_REF_KEY = key();
    removal.operation = MovementOperation::remove;
    MovementResult result;
    failingAs(movementsNotDeleted, [&] { result = CariHareketYaz(removal); });
    // A locked account comes back as a result, not as an exception, so it is raised outside
    // failingAs and names the account.
    if (!result) RaiseWarning(result.lockedAccount + " " + accountLocked.text());
}

void SlipDeletion::removeBankMovements() {
    if (!company().banksIntegrated || (slip_.kind.own && slip_.kind.note)) return;
    // For papers at any other place the test stops before the query, and a lock does not matter.
    if (isAtBank(papers_.front().SC_YERI) &&
        query_.OpenSQL(AddNoLockHint(sql("Select * From BnkHesSabit Where KavHesKodu={}", party()))) &&
        query_["KILIT"].AsChar() == 'E')
        RaiseWarning(party() + bankAccountLocked.text());
    // Bank rows carry the number padded with spaces, so key(), which pads with zeros, would miss
    // them.
    query_.ExecSQL(sql("Delete From BnkHesTra Where Entegrefkey={}", slipBankKey(number(), party())));
}

void SlipDeletion::undoLedger() {
    failingAs(ledgerNotWritten, [&] {
        const auto provider = TDurvekProviderFactory::CreateProvider(
            {.InTransaction = true, .ExactSearchForIntegrationReferenceKey = true, .WithLog = true});
        provider->ProcessOldRecord(key());
        // Asked right after the slip's own key, before the loop gives the provider the papers'
        // keys.
        if (!provider->IsOldRecordFound()) tellAccountants(*provider);
        for (const auto& paper : papers_) {
            // For a receiving slip the test stops before takeBackExchangeDifferences. Where a
            // giving slip had differences to take back, the lines under the paper's own key are
            // processed too.
            if (!slip_.side.receiving() && takeBackExchangeDifferences(slip_.kind, paper))
                provider->ProcessOldRecord(paperKey(paper.SC_NO, party()));
            retireStagedRows(paper);
        }
        provider->ProcessNewRecord(session().GetSubeKoduMetni());
    });
}

/// The slip's staging rows have gone to the ledger, where only they can correct them.
void SlipDeletion::tellAccountants(TBaseARProvider& provider) {
    enum DescriptionKind { ofReceivingSlip = 86, ofGivingSlip = 87 };
    const bool receiving = slip_.side.receiving();
    const auto& kind = slip_.kind;
    // The mark tells the kinds apart: BS our own notes, BÇ our own cheques, MS customers' notes,
    // MÇ customers' cheques.
    const auto* mark = kind.own ? (kind.note ? " BS" : " BÇ") : (kind.note ? " MS" : " MÇ");
    const ShortText<50> text = BelgeNoDuzenle(number()) +
                               (receiving ? " nolu alındı bordrosu silindi." : " nolu verildi bordrosu silindi.") +
                               mark;
    // The description is made from this query, so the papers must still be stored under the slip's
    // number.
    query_.OpenSQL(slip_.selection());

    TMuhKayit notice;
    MuhKayitHazirla(notice);
    notice.IntegrationReferenceKey = key();
    notice.Description = CariMuhAciklamaAl(receiving ? ofReceivingSlip : ofGivingSlip, query_, text);
    provider.AddRecord(notice);
    provider.ProcessNoticeRecord(session().GetSubeKoduMetni(), notice.Description);
}

/// Other programs of the suite stage a paper's revaluations under its number as it stands.
void SlipDeletion::retireStagedRows(const Paper& paper) {
    using enum RecordKind;
    // Nothing is padded, unlike in paperKey: number 123 gives K123 here and K000000000000123
    // there. The party is this paper's own, not the first paper's.
    const EntegRefKey key = ModulNoMetni() + "K" + paper.SC_NO + paper.*slip_.side.party;
    // The rows stay and are only marked, with day and user. Rows already retired do not match, so
    // they keep their first mark.
    query_.ExecSQL(sql("update muhagec Set KayitTipi = {}, DUZELTMETARIHI = {} ,DUZELTMEYAPANKUL = {} "
                       "Where EntegRefKey = {} And (KayitTipi In({}) )",
                       retired, today(), userStamp(), key, std::array{added, replacing, notice}));
}

void SlipDeletion::cancelApprovals() const {
    if (!session().WorkPlaceVarmi) return;
    std::vector<std::int32_t> approvals;
    for (const auto& paper : papers_)
        if (const auto approval = paper.*slip_.side.approval; approval > 0) approvals.push_back(approval);
    OnayKayitlariniSilindiYap(approvals);
}

void SlipDeletion::returnToPortfolio() {
    // Brings its own leading comma, so the list of assignments stays valid with or without it.
    const auto approval = session().WorkPlaceVarmi ? sql(",VOnayTipi = {} ,VOnayNum=0", approvedType) : SqlText{};
    // The condition tests sc_verb_no while the same statement clears it; SQL evaluates it on the
    // old values.
    run(papersNotReturned, sql("update {} set sc_verb_no = Null, sc_verilenk = NULL, sc_yeri = {}, sc_ciktrh = NULL{}, "
                               "sc_verycm = NULL ,CIKIS_BORDRO = NULL{}",
                               slip_.kind.table, paperPlace::portfolio, approval, slip_.condition()));
}

void SlipDeletion::removeRowsOf(const SqlText& table) {
    run(partsNotDeleted, sql("delete from {} where bordro_no = {} and {}", table, number(), session().KapsamKosulu()));
}

void SlipDeletion::BordroMasSil() {
    // The number alone does not single out a row, so direction and module are matched too: 2 and 9
    // for a receiving slip of customers' cheques.
    query_.ExecSQL(sql("Delete From TBLBordroMas Where BordroTip={} and bordrono={} and modulno={} and {}",
                       slip_.side.direction, number(), slip_.kind.program.ModulNo, session().KapsamKosulu()));
}

} // namespace

// Shared by the statements that read, delete and return the papers, so that they act on the same
// rows.
SqlText SlipIdentity::condition() const {
    return sql(" where {} = {} and {}", side.numberColumn, number, session().KapsamKosulu());
}

SqlText SlipIdentity::selection() const {
    // The order fixes which paper comes first, the one whose date and party stand for the slip.
    return sql("select * from {}{} order by sc_no", kind.table, condition()).addLine(SqlWorkplaceMarker());
}

void deleteSlip(const SlipIdentity& slip, bool ownTransaction) {
    // Declared outside the try block because the announcement needs its copy of the papers after
    // the commit.
    SlipDeletion deletion{slip};
    try {
        Transaction transaction{sessionConnection(), ownTransaction};
        slip.side.receiving() ? deletion.AlindiBordrosuSil() : deletion.VerildiBordrosuSil();
        transaction.commit();
    } catch (const EDatabaseError& failure) {
        RaiseWarning(deletionFailed.text() + crlf + failure.what());
    }
    // Told once a caller's transaction commits: its rollback brings the slip back.
    const SendingsAfterCommit held{sessionConnection(), "Bordro silindi, bildirimi gönderilemedi: "};
    announceDeletion(slip, deletion.papers());
}

} // namespace talvoren
