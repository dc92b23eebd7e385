/*
 * Inserts rows into the staging table and takes live ones out of use by changing their kind
 * instead of deleting them. lockLiveRows and retireLiveRows build their filter in the same way, so
 * a caller that passes both the same table and condition within one transaction retires the rows
 * that it locked.
 */
#include "integration/records/staging_table.hpp"

#include "core/data/procedure_call.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"

namespace talvoren {
namespace {

// These numbers are added, replacing and notice of RecordKind, and must follow that enum. The
// condition stands without brackets, so one with an Or at its top level has to bring its own.
SqlText whereLive(const SqlText& condition) {
    return sql("Where {} And (KayitTipi In(1,2,5))", condition);
}

} // namespace

// The record is a copy, so normalising it leaves the caller's unchanged.
void StagingRowWrite(TKVPCall& call, TMuhKayit record, int branch, DateTime createdAt) {
    Normalize(record);
    // The values go by position: the constants between them keep the later ones in their places.
    call.start("KVP_MUHAGEC_DBOP")
        .add(branch, record.OperationCode, record.CashCode, sqlDate(record.Date), record.Code, record.Description)
        .add(record.Quantity, record.Amount, record.UserId, sqlDate(record.DocumentDate), record.AccountReferenceCode)
        .add(record.ReferenceCode, record.IntegrationReferenceKey, record.RecordType, record.FXType, record.FXAmount)
        .add(record.UpdateCode, record.ModulChoice, record.Method, 0, record.Reserved, record.Reserved1, 0, 0)
        .add(record.Reserved5, " ", 0, record.DueDays, record.Reserved9, "", record.ProjectCode)
        .add(userStamp(), createdAt, "", std::nullopt)
        .add(record.ApprovalType ? record.ApprovalType : approvedType, record.ApprovalNumber)
        .add(record.EntryForm, record.TransferGuid, record.TransferSequence, "I")
        .ExecProc();
}

// Key, account and amounts stay as they were.
void turnIntoNotice(TMuhKayit& record, std::string_view text) {
    record.RecordType = RecordKind::notice;
    record.Description = text;
    record.OperationCode = operation::journal;
    record.CashCode = noCashBox;
    record.Method = 'E';
    record.Date = today();
}

bool lockLiveRows(TXQuery& query, const SqlText& table, const SqlText& condition) {
    const auto where = whereLive(condition);
    return query.OpenSQL(sql("select entegrefkey from {} {}", table, where), "tblmuhagec", where);
}

void retireLiveRows(TXQuery& query, const SqlText& table, const SqlText& condition) {
    query.ExecSQL(sql("update {} Set KayitTipi = {}, DUZELTMETARIHI = {} ,DUZELTMEYAPANKUL = {} {}", table,
                      RecordKind::retired, sqlDate(today()), userStamp(), whereLive(condition)));
}

} // namespace talvoren
