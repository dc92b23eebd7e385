/*
 * Turns a document's header into a MovementKey, and the key into the conditions and statements
 * that lock, move or delete its rows. Statements run on the document's one Query through execute
 * and anyRow, which tell a failure to HataForm and let the exception go on. runFlow wraps such
 * steps in a transaction and turns an exception into false, so a step can stop its flow by
 * throwing. Moves need the old key and the new one, so the old key has to be built before the
 * header is changed.
 */
#include "documents/flows/stored_rows.hpp"

#include "core/data/failure_reason.hpp"
#include "documents/checks/operation_checks.hpp"
#include "documents/model/keys.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/save_pass.hpp"
#include "documents/save/side_database.hpp"
#include "documents/storage/accounts.hpp"
#include "documents/storage/loading.hpp"

namespace talvoren {
namespace {

/// A slip shares its code with transfers, and a transfer has no letter of its own.
SqlText andSpareLetter(const MovementKey& key) {
    if (spareLetter::isSet(key.spare)) return sql(" And Yedek = {}", key.spare);
    // The Is Null half is needed because in SQL a null Yedek compared with <> gives unknown, which
    // would drop the transfers stored without a letter.
    return DepoBelgesiMi(key.kind) ? sql(" And (Yedek <> {} Or Yedek Is Null)", spareLetter::slip) : SqlText{};
}

// FatuEK and FatuVade share these key columns, so textOrPlanRows finds the old rows in either and
// one Update serves both.
void moveTextOrPlanRows(TGnlFat& document, const SqlText& table, const MovementKey& from, const MovementKey& to) {
    execute(document, sql("Update {} Set FKod = {}, FatIrsNo = {}, CKod = {} Where {}", table, codeOf(to.kind),
                          to.number, SQLDegerVeyaNull(to.account), textOrPlanRows(from)));
}

} // namespace

MovementKey keyOf(const TGnlUst& header) {
    // Without a branch in the key, andBranch adds no condition and rows of any branch match.
    // headerRow turns the absence back into -1, the value the header itself is stored with.
    return MovementKey::of(header,
                           header.Sube_Kodu == everyBranch ? std::nullopt : std::optional<int>{header.Sube_Kodu});
}

MovementKey keyOfLines(const TGnlFat& document) {
    auto key = keyOf(document.Ust);
    // The lines may lie under several branches, so a branch condition would miss some. Use keyOf
    // for the header row, since headerRow would look for Sube_Kodu = -1 with this key.
    if (document.YedekXBelgesiMi()) key.branch.reset();
    return key;
}

// Works on a copy, so the caller's key can still name the old rows of a move.
MovementKey withKind(MovementKey key, DocumentKind kind) {
    key.kind = kind;
    return key;
}

SqlText headerRow(const MovementKey& key) {
    return sql("FtIrSip = {} And FatIrs_No = {} And {}{} And Sube_Kodu = {}", codeOf(key.kind), key.number,
               accountIs("Cari_Kodu", key.account), andSpareLetter(key), key.branch.value_or(everyBranch));
}

SqlText textOrPlanRows(const MovementKey& key) {
    return sql("FKod = {} And FatIrsNo = {} And {}{}", codeOf(key.kind), key.number, accountIs("CKod", key.account),
               andBranch(key));
}

SqlText lineNoteRows(const MovementKey& key) {
    return sql("BgTip = {} And FatNo = {} And CKod = {}{}", codeOf(key.kind), key.number, key.account, andBranch(key));
}

SqlText fileRows(const MovementKey& key) {
    return sql("Kod = {} AND TABLOTIPI = {}", fileCode(key), fileTableType(key.kind));
}

SqlText andBranch(const MovementKey& key) {
    return key.branch ? sql(" And Sube_Kodu = {}", *key.branch) : SqlText{};
}

SqlText receivingLines(const TGnlUst& counterpart) {
    auto key = keyOf(counterpart);
    // A local transfer is found by its own letter. Otherwise the transfer letter is put in, and
    // the lines must also name the counterpart's account in Sthar_Aciklama, which keeps apart
    // senders that used the same number.
    if (key.spare == spareLetter::localTransfer) return movementCondition(key);
    key.spare = spareLetter::transfer;
    return movementCondition(key) + " And " + accountIs("Sthar_Aciklama", counterpart.CARI_KODU);
}

std::string fileCode(const MovementKey& key) {
    // Joined without a separator. moveFiles writes this text and fileRows searches for it, so
    // another layout would no longer find the files already stored.
    return codeOf(key.kind) + key.number + key.account;
}

int fileTableType(DocumentKind kind) {
    constexpr int ofMovements = 11;
    constexpr int ofOrders = 12;
    constexpr int ofOffers = 13;
    return SiparisMi(kind) ? ofOrders : TeklifMi(kind) ? ofOffers : ofMovements;
}

Transaction beginFlow(TGnlFat& document, FlowTransaction mode) {
    switch (mode) {
    case FlowTransaction::own: return IslemBaslat(document.Query);
    case FlowTransaction::joinOrBegin: return Transaction::unlessOpen(document.Query.attachedConnection());
    case FlowTransaction::none: break;
    }
    return Transaction{nullptr, false};
}

bool lacksOwn(const Transaction& transaction, FlowTransaction mode) {
    // An inactive guard is a failure for an own transaction alone; in the other modes the work
    // goes ahead without one.
    return mode == FlowTransaction::own && !transaction.active();
}

bool runFlow(TGnlFat& document, FlowTransaction mode, const std::function<bool()>& work) {
    try {
        auto transaction = beginFlow(document, mode);
        // Both cases return before the commit, so the guard goes out of scope uncommitted. The
        // work is not started when an own transaction could not be begun.
        if (lacksOwn(transaction, mode) || !work()) return false;
        transaction.commit();
        return true;
    } catch (const EAbort&) {
        // Swallowed: the collector has been told.
    } catch (const EKavDataBaseError& error) {
        document.HataForm.addError(error.cause());
    } catch (const Exception& error) {
        document.HataForm.addError(reasonOf(error));
    }
    return false;
}

void execute(TGnlFat& document, const SqlText& statement) {
    reportingFailure(document.HataForm, document.Query, [&] { document.Query.ExecSQL(statement); });
}

void execute(TGnlFat& document, const SqlText& statement, std::string_view successText, std::string_view failureText) {
    try {
        execute(document, statement);
    } catch (const Exception&) {
        // The inner execute has already told the reason; this adds the caller's wording after it,
        // and the rethrow stops the flow.
        if (!failureText.empty()) document.HataForm.addError(failureText);
        throw;
    }
    document.HataForm.inform(successText);
}

bool anyRow(TGnlFat& document, const SqlText& query) {
    return reportingFailure(document.HataForm, document.Query, [&] { return document.Query.OpenSQL(query); });
}

std::vector<std::string> firstColumn(TGnlFat& document, const SqlText& query) {
    std::vector<std::string> texts;
    // The column is copied out first, so callers can run further statements on the same Query
    // while they walk the list.
    if (anyRow(document, query))
        for (const auto& row : document.Query) texts.push_back(row.Fields(0).AsString());
    return texts;
}

// False means that no header matches the key any more. Call it inside the flow's transaction and
// before the first change, since a lock does not outlast its transaction.
bool isStillStored(TGnlFat& document, const MovementKey& key) {
    const auto table = headerTable(key.kind, TableAccess::direct);
    const auto row = headerRow(key);
    return reportingFailure(document.HataForm, document.Query, [&] {
        return document.Query.OpenSQL(sql("Select FatIrs_No From {} Where {}{}", table, row, SqlWorkplaceMarker()),
                                      table, " Where " + row);
    });
}

void readStored(TGnlFat& engine, const TGnlUst& header, int headerReadMessage) {
    // Each step has a pair of messages: given 100, the header is told by 100 or 101 and the lines
    // by 102 or 103.
    const int linesReadMessage = headerReadMessage + 2;
    requireStep(engine, UstBilgiOku(engine, header.Tip, header.FATIRS_NO, header.CARI_KODU, {.bySpareLetter = true}),
                headerReadMessage);
    // The argument is worked out from the header just read into engine.Ust, so the lines cannot be
    // read first.
    requireStep(engine, KalemleriOku(engine, isOrderOfAllBranches(engine.Ust)), linesReadMessage);
}

void executeReporting(TGnlFat& document, const SqlText& statement, int successMessage) {
    // Given 1478, success is told by 1478 and failure by 1479, so the two texts must stay
    // neighbours.
    execute(document, statement, documentMessage(successMessage), documentMessage(successMessage + 1));
}

void deleteAccountMovements(TGnlFat& document, const TGnlUst& posted, int successMessage) {
    const SideDatabaseScope database{posted};
    TKVPCall call;
    const auto remove = [&](const std::string& key, const std::string& account) {
        // The outcome has gone to the collector by now, so EAbort needs no text; runFlow swallows
        // it and answers false.
        if (!document.HataForm.SorguHatasiEkle(CaharDbOpCagir(call, key, account), call,
                                               documentMessage(successMessage), documentMessage(successMessage + 1)))
            throw EAbort{};
    };
    const bool toCarrier = IrsaliyeParametresiAcikMi(document.Prm, posted.Tip) && !posted.CARI_KOD2.empty();
    remove(EntRefKeyOlustur(posted), toCarrier ? posted.CARI_KOD2.str() : posted.CARI_KODU.str());
    // A memo order has a second movement under a key and account of its own, so it takes a second
    // removal.
    if (SiparisMi(posted.Tip) && posted.Yedek == spareLetter::memoOrder)
        remove(memoOrderKey(posted), posted.AltCariKodu);
}

void moveExtraTexts(TGnlFat& document, const MovementKey& from, const MovementKey& to) {
    if (document.YonParametresiAcikMi()) moveTextOrPlanRows(document, "FatuEK", from, to);
}

void movePaymentPlan(TGnlFat& document, const MovementKey& from, const MovementKey& to) {
    moveTextOrPlanRows(document, "FatuVade", from, to);
}

void moveFiles(TGnlFat& document, const MovementKey& from, const MovementKey& to) {
    execute(document, sql("Update Evrak Set Kod = {} Where {}", fileCode(to), fileRows(from)));
}

// Not part of moveHeaderAttachments, so a flow that moves lines has to call this as well.
void moveLineNotes(TGnlFat& document, const MovementKey& from, const MovementKey& to) {
    if (document.Prm.linesHaveNotes.on())
        execute(document, sql("Update SSatirAc Set BgTip = {}, FatNo = {}, CKod = {} Where {}", codeOf(to.kind),
                              to.number, to.account, lineNoteRows(from)));
}

void moveHeaderAttachments(TGnlFat& document, const MovementKey& from, const MovementKey& to) {
    moveExtraTexts(document, from, to);
    movePaymentPlan(document, from, to);
    moveFiles(document, from, to);
}

void deleteHeaderRows(TGnlFat& document, const MovementKey& key) {
    // The conditions come from the key and not from the stored header, so the attached rows can
    // still be found once the header is gone.
    execute(document, sql("Delete From {} Where {}{}", headerTable(key.kind), headerRow(key), SqlWorkplaceMarker()));
    if (document.YonParametresiAcikMi()) execute(document, "Delete From TBLFatuEk Where " + textOrPlanRows(key));
    execute(document, "Delete From Evrak Where " + fileRows(key));
    execute(document, "Delete From FatuVade Where " + textOrPlanRows(key));
}

void addHeaderCopy(TGnlFat& document, TFaturaDocNumber* controller) {
    // Remembered because writing the header may give it another number. A difference afterwards
    // shows that the old number was taken, and the flow is stopped.
    const auto number = document.Ust.FATIRS_NO.str();
    document.work.keepLastNumber = true;
    if (!YeniUstBilgiYaz(document, document.Ust, controller)) throw EAbort{};
    if (document.Ust.FATIRS_NO != number)
        throw EKavrinWarning{number + " irsaliye numarası başka bir belgede kullanılmış."};
}

} // namespace talvoren
