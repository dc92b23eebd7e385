/*
 * Converts the voucher keys of a database to their new form by a stored procedure, unless the
 * state in DEKONTUPDATERESULT says that this is done. The order of the steps matters: the needed
 * objects are checked before the state is read from one of them, and the user is asked before
 * anything is converted. The guard trigger comes last.
 */
#include "integration/services/voucher_key_upgrade.hpp"

#include "core/data/procedure_call.hpp"
#include "core/data/transaction.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"

namespace talvoren {
namespace {

constexpr std::array requiredObjects{"DEKONTUPDATERESULT", "KVP_DEKONTENREFKEYUPDATE"};
// The column may hold another number, such as 1; the conversion then runs, but the trigger is not
// created.
enum class UpgradeState { notBegun = 0, done = 2 };

void requireObjects(TXQuery& query) {
    constexpr int missingObjectMessage = -4454;
    query.OpenSQL(sql("SELECT OBJECT_ID({}),OBJECT_ID({}){}", requiredObjects[0], requiredObjects[1],
                      onSqlServer() ? SqlText{} : " FROM DUAL "));
    // A missing object reads as 0, and the warning names the first one that is missing.
    for (std::size_t index = 0; index < requiredObjects.size(); ++index)
        if (query.Fields(index).AsLargeInt() == 0)
            RaiseWarning(replaceFirst(MessageText(missingObjectMessage), "%s", requiredObjects[index]));
}

UpgradeState readState(TXQuery& query) {
    if (query.OpenSQL("SELECT UPRESULT FROM DEKONTUPDATERESULT")) return UpgradeState{query.Fields(0).AsInteger()};
    // An empty table gets its starting row before the user is asked, so after a refusal the next
    // call still finds the state 0.
    query.ExecSQL("INSERT INTO DEKONTUPDATERESULT VALUES(0) ");
    return UpgradeState::notBegun;
}

/// Keeps older programs from writing keys of the old form again.
SqlText guardTrigger() {
    constexpr int oldKeyMessage = -4455;
    const auto refusal = MessageText(oldKeyMessage);
    // SQL Server fires the trigger once per statement, so it counts the offending rows among all
    // those inserted; Oracle's version checks row by row. In both, an "é" in the key marks the old
    // form.
    if (onSqlServer())
        return sql("CREATE TRIGGER KTR_DEKOTRA_IU ON TBLDEKOTRA FOR INSERT,UPDATE AS BEGIN DECLARE @IND SMALLINT "
                   "SELECT @IND=COUNT(*) FROM INSERTED WHERE CHARINDEX('é',ENTEGREFKEY)>0 "
                   "IF (@IND>0) BEGIN RAISERROR ({}, 16, 1) ROLLBACK RETURN END END",
                   refusal);
    return sql("CREATE OR REPLACE TRIGGER KTR_DEKOTRA_IU BEFORE INSERT OR UPDATE ON TBLDEKOTRA "
               "REFERENCING NEW AS NEW FOR EACH ROW BEGIN IF (INSTR(:NEW.ENTEGREFKEY,'é')>0) THEN "
               "RAISE_APPLICATION_ERROR(-20000,{}); END IF;End;",
               refusal);
}

} // namespace

void DekontEntRefKeyGuncelle(bool ask) {
    constexpr int announcementMessage = -4456;
    constexpr int questionMessage = -4457;
    TXQuery query;
    requireObjects(query);
    const auto state = readState(query);
    if (state == UpgradeState::done) return;
    // A refusal leaves the function here through the warning, with no key converted; without `ask`
    // the conversion starts unannounced.
    if (ask && !askUser(MessageText(announcementMessage) + MessageText(questionMessage)))
        RaiseWarning("Entegre referans anahtarı güncelleme işlemi iptal edildi.");

    auto transaction = Transaction::unlessOpen(query.attachedConnection());
    TKVPCall{"KVP_DEKONTENREFKEYUPDATE"}.ExecProc();
    // The keys are converted first, since with the trigger in place an update that leaves an "é"
    // in a key would be refused. SQL Server also rejects CREATE TRIGGER for a name that exists,
    // hence the test of the state.
    if (state == UpgradeState::notBegun) query.ExecSQL(guardTrigger());
    transaction.commit();
}

} // namespace talvoren
