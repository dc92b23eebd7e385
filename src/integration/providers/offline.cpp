/*
 * Puts records into the staging table MUHAGEC in two stages that share pending_. The calls for old
 * keys and for notices look up what exists and queue conditions, extra records and texts;
 * WriteRecords then takes the queue and does all the writing in one runWhole. Lookups and writes
 * use the same query_, so whatever is needed from an open result must be read before the next
 * statement. Retired rows, reversals and new lines are tied together by GUID and sequence, which
 * joinTransfer reads back from MUHAGEC.
 */
#include "integration/providers/offline.hpp"

#include "core/data/record_table.hpp"
#include "core/session/environment.hpp"
#include "integration/providers/preparation.hpp"
#include "integration/records/staging_table.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

/// What a reversal takes over from the line of MUHFIS it undoes.
const RecordTable<TMuhKayit>& reversedColumns() {
    using R = TMuhKayit;
    // A column left out here keeps the value that MuhKayitHazirla gave it. OperationCode and
    // TransferSequence have to stay, because reversalOf computes the amount and the next sequence
    // from them.
    static const RecordTable<R> table{
        {"MGECDK", &R::OperationCode},
        {"GUID", &R::TransferGuid},
        {"ISLEMSIRANO", &R::TransferSequence},
        {"TARIH", &R::Date},
        {"HES_KOD", &R::Code},
        {"ACIKLAMA", &R::Description},
        {"MIKTAR", &R::Quantity},
        {"EVRAKTARIHI", &R::DocumentDate},
        {"DOVIZTIP", &R::FXType},
        {"DOVIZTUT", &R::FXAmount},
        {"UPDATEKODU", &R::UpdateCode},
        {"YONTEM", &R::Method},
        {"PROJE_KODU", &R::ProjectCode},
    };
    return table;
}

double reversingAmount(const TXKavSet& line, std::string_view kind) {
    using namespace operation;
    // The line's amount with a sign: TUTAR 100 is 100 when BA is '1', and -100 otherwise.
    const double debit = line["BA"].AsChar() == '1' ? line["TUTAR"].AsFloat() : -line["TUTAR"].AsFloat();
    // Which sign undoes the line depends on the kind. For a BA '1' line of 100, customerDebit
    // gives 100 and journal gives -100; a kind in neither list gives 0.
    if (kind == cashCredit || kind == customerDebit || kind == supplierDebit) return debit;
    if (kind == cashDebit || kind == customerCredit || kind == supplierCredit || kind == journal) return -debit;
    return 0;
}

TMuhKayit reversalOf(const TXKavSet& line, const EntegRefKey& key) {
    TMuhKayit record;
    // Defaults come first, then the ledger's columns over them, then the fields that make it a
    // reversal. In another order the defaults would wipe out loaded values.
    MuhKayitHazirla(record);
    reversedColumns().load(line, record);
    // A letter that loads as a zero character becomes a space, so that no zero character is passed
    // on to StagingRowWrite.
    for (char* letter : {&record.UpdateCode, &record.Method})
        if (*letter == '\0') *letter = ' ';
    record.EntryForm = LineForm::reversing;
    // A reversal opens the next round of its transfer: a line of sequence 3 is undone by one of
    // sequence 4.
    ++record.TransferSequence;
    record.Amount = reversingAmount(line, record.OperationCode.str());
    record.IntegrationReferenceKey = key;
    record.RecordType = RecordKind::replacing;
    return record;
}

TMuhKayit noticeAbout(const TXKavSet& line) {
    TMuhKayit record;
    MuhKayitHazirla(record);
    record.RecordType = RecordKind::notice;
    record.OperationCode = operation::journal;
    // The notice is dated today, not on the voucher's day; the voucher is named only in the
    // description, as FISNO / ACIKLAMA.
    record.Date = record.DocumentDate = today();
    record.Description = line["FISNO"].AsString() + " / " + line["ACIKLAMA"].AsString();
    record.IntegrationReferenceKey = line["ENTEGREFKEY"].AsString();
    return record;
}

} // namespace

TOfflineARProvider::TOfflineARProvider(TARProviderBasligi header, ProviderSwitches switches,
                                       std::optional<TMuhBaglanti> connection)
    : TVelnokeARProvider{std::move(header), switches, std::move(connection)} {
    query_.SetWorkplaceSystem(true);
}

bool TOfflineARProvider::findStagedRows(const EntegRefKey& key) {
    auto condition = ownKeyCondition(key, switches_.keyMatch());
    // The rows are locked now but retired only in WriteRecords, so the condition is kept and used
    // again there.
    if (!lockLiveRows(query_, "MUHAGEC", condition)) return false;
    if (!KeepOldStagingRows) pending_.rowsToRetire.push_back(std::move(condition));
    return true;
}

void TOfflineARProvider::noteFound(bool found) {
    // Two scopes: oldRecordFound_ answers for the last key alone, while foundOldRecords stays true
    // once one key of the run has had old records.
    oldRecordFound_ = found;
    pending_.foundOldRecords |= found;
}

void TOfflineARProvider::DeleteOldRecords(const EntegRefKey& key) {
    pending_.reversing = false;
    // Staged rows settle the matter. The ledger is consulted only when the key has none, and so a
    // notice about posted lines is queued only then.
    if (findStagedRows(key)) return noteFound(true);

    const auto lines = keyCondition(key, switches_.keyMatch());
    noteFound(query_.OpenSQL(sql("Select fisno,aciklama,entegrefkey from muhfis Where {}", lines)));
    if (!oldRecordFound_) return;
    // The notice is built from the first row of the open result. It must come before
    // FindTransferGuid, which runs its own statements on query_.
    pending_.extraRecords.push_back(noticeAbout(query_));
    pending_.guid = FindTransferGuid(key, "MUHFIS");
}

void TOfflineARProvider::ReverseOldRecords(const EntegRefKey& key) {
    pending_.reversing = true;
    // Unlike deleting, reversing looks in both tables. The staging lookup goes first because the
    // ledger lines must still be open in query_ for the loop below.
    const bool staged = findStagedRows(key);
    // Only direct lines of the key's highest sequence are taken. The maximum also counts reversing
    // lines, so a key whose last round holds nothing but reversals yields no row and is not
    // reversed again.
    const bool posted = query_.OpenSQL(sql("Select * from muhfis Where {0} and kayitsekli='D' and "
                                           "islemsirano=(select max(islemsirano) from muhfis Where {0})",
                                           keyCondition(key, switches_.keyMatch())));
    noteFound(staged || posted);
    if (KeepOldStagingRows) return;
    for (const auto& line : query_) pending_.extraRecords.push_back(reversalOf(line, key));
}

void TOfflineARProvider::DoProcessNoticeRecord(std::string_view branch, std::string_view text) {
    if (!text.empty()) pending_.notices.push_back({std::string{branch}, std::string{text}});
}

void TOfflineARProvider::WriteRecords(std::string_view branch) {
    // Taken out before the work starts, so that the next run begins with an empty queue even when
    // this one fails.
    const auto run = std::exchange(pending_, {});
    runWhole([&] {
        const int given = branchNumber(branch);
        // The given branch is written only on a connection of its own; on the session's database
        // the rows get the session's branch. Notices keep the branch they were queued with.
        const int rowBranch = connection_ ? given : session().GetSubeKodu();
        for (const auto& notice : run.notices) writeNotice(notice);
        for (const auto& condition : run.rowsToRetire) retireLiveRows(query_, "MUHAGEC", condition);
        // Reversals must be in the table before the listed records, since joinTransfer takes the
        // highest sequence from there. With reversals of sequence 4 and nothing higher under the
        // GUID, the new lines get 4 as well.
        for (const auto& record : run.extraRecords) StagingRowWrite(call_, record, rowBranch, today());
        writeListedRecords(run, rowBranch);
    });
}

void TOfflineARProvider::writeNotice(const Notice& notice) {
    // The row has an empty ENTEGREFKEY, which keyCondition matches for no key, so a later run that
    // looks up a key does not find it.
    query_.ExecSQL(sql("INSERT INTO MUHAGEC (sube_kodu, MGECDK, KS_KOD, TARIH, ACIKLAMA, KULL_ID, EVRAKTARIHI, "
                       "ENTEGREFKEY, KAYITTIPI, MODULCHOICE, YONTEM, KAYITTARIHI,KAYITYAPANKUL,ONAYTIPI,ONAYNUM) "
                       "VALUES ({0},'DD','00',{1},{2},{3},{1},'',{4},{5},'E',{1},{6},'',0)",
                       branchNumber(notice.branch), sqlDate(today()), ShortText<50>{notice.text}, session().KullaniciNo,
                       RecordKind::notice, ShortText<30>{session().FormBasligi}, userStamp()));
}

void TOfflineARProvider::writeListedRecords(const Run& run, int branch) {
    auto records = listedRecords();
    if (records.empty()) return;
    // The whole list joins one transfer, found by the key of its first record, even if later
    // records have other keys.
    const auto transfer = joinTransfer(run, records.front().IntegrationReferenceKey);
    const RecordPreparation preparation{query_, RecordPreparation::Stamping::all};

    for (auto& record : records) {
        // Notices are written as they are, without GUID or preparation; records that say nothing
        // are not written at all.
        if (!record.isNotice() && !record.saysNothing()) {
            preparation.apply(record);
            record.TransferGuid = transfer.guid;
            record.TransferSequence = transfer.sequence;
            record.EntryForm = LineForm::direct;
            // kindOf still reads the RecordType that the caller set, which this assignment then
            // replaces.
            record.RecordType = kindOf(record, run, transfer);
        }
        if (!record.saysNothing()) StagingRowWrite(call_, record, branch, today());
    }
}

TOfflineARProvider::Transfer TOfflineARProvider::joinTransfer(const Run& run, const EntegRefKey& key) {
    // run.guid is filled only by DeleteOldRecords from ledger lines. Otherwise the key's rows in
    // MUHAGEC, reversals just written included, supply the GUID.
    const auto guid = run.guid.empty() ? FindTransferGuid(key, "MUHAGEC") : run.guid;
    // A new transfer starts at sequence 0, neither known nor staged.
    if (guid.empty()) return {.guid = NewTransferGuid()};

    query_.OpenSQL(sql("SELECT MAX(ISLEMSIRANO),COUNT(*) FROM MUHAGEC WHERE GUID={}", guid));
    // With DailyTransfer the GUID is still joined but not marked as known, which makes kindOf
    // search the ledger by each record's own key.
    return {.guid = guid,
            .known = !DailyTransfer,
            .staged = query_.Fields(1).AsInteger() > 0,
            .sequence = query_.Fields(0).AsInteger()};
}

RecordKind TOfflineARProvider::kindOf(const TMuhKayit& record, const Run& run, const Transfer& transfer) {
    using enum RecordKind;
    const auto lines = transfer.known ? sql("GUID={}", transfer.guid)
                                      : keyCondition(record.IntegrationReferenceKey, switches_.keyMatch());
    // Lines already in the ledger decide first: the record replaces them if the run reverses, and
    // is otherwise only for the record.
    if (query_.OpenSQL(sql("Select Guid From MuhFis Where {}", lines))) return run.reversing ? replacing : forTheRecord;
    if (!run.foundOldRecords) return added;
    // Nothing is posted, but the run found old records. The record replaces them if MUHAGEC still
    // has rows of the GUID; when the old rows had no GUID and the run does not reverse, it ends as
    // forTheRecord unless the caller had marked it as replacing.
    return run.reversing || transfer.staged || record.RecordType == replacing ? replacing : forTheRecord;
}

} // namespace talvoren
