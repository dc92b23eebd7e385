#include "root/workflow/approval.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/data/transaction.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/modules.hpp"
#include "platform/base/clock.hpp"
#include "root/workflow/approval_path.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

using enum TIsAkisIslemType;

char letterAmong(std::string_view letters, auto value) {
    const auto index = static_cast<std::size_t>(value);
    if (index >= letters.size()) throw ERangeError{};
    return letters[index];
}

/// The status that a decision leaves on the rows it closes; 0 for what is no decision.
char decisionLetter(TIsAkisIslemType type) {
    switch (type) {
    case wfproOnay: return 'O';
    case wfproRed: return 'R';
    case approveLate: return 'G';
    case stepBack: return 'M';
    default: return 0;
    }
}

bool holdsChequesOrNotes(std::string_view table) {
    constexpr std::array tables{"TblMCek", "TblBCek", "TblMSen", "TblBSen"};
    return std::ranges::any_of(tables, [&](const char* each) { return sameText(each, table); });
}

const RecordTable<TWorkFlowTra>& plainColumns() {
    static const RecordTable<TWorkFlowTra> table{
        {"PATHKODU", &TWorkFlowTra::PATHKODU},       {"ONAYNUMARASI", &TWorkFlowTra::ONAYNUMARASI},
        {"MODULNO", &TWorkFlowTra::MODULNO},         {"PROGRAMNO", &TWorkFlowTra::PROGRAMNO},
        {"GIRISZAMANI", &TWorkFlowTra::GIRISZAMANI}, {"CIKISZAMANI", &TWorkFlowTra::CIKISZAMANI},
        {"ACIKLAMA", &TWorkFlowTra::ACIKLAMA},       {"ILKACIKLAMA", &TWorkFlowTra::ILKACIKLAMA},
        {"KULLANICINO", &TWorkFlowTra::KULLANICINO}, {"ONCEKIINCKEYNO", &TWorkFlowTra::ONCEKIINCKEYNO},
        {"WFONTABLES", &TWorkFlowTra::WFONTABLES},
    };
    return table;
}

} // namespace

char letterOf(TIsAkisDurum status) {
    return letterAmong("BORGSNIM", status);
}

char letterOf(TIsAkisDBOpType operation) {
    return letterAmong("IUN", operation);
}

TWorkFlowTra::TWorkFlowTra() : GIRISZAMANI{now()}, KULLANICINO{session().KullaniciNo} {}

bool TWorkFlowTra::Isle() {
    const NPSScope program{MODULNO, PROGRAMNO};
    if (decisionLetter(WFPROCESSTYPE)) return SonrakiAdim();
    if (WFPROCESSTYPE == wfproInsert) {
        auto transaction = Transaction::unlessOpen();
        KayitEkle();
        transaction.commit();
    }
    return false;
}

void TWorkFlowTra::KayitEkle() {
    const NPSScope program{workflowProgram.ModulNo, workflowProgram.ProgramNo};
    const bool isFirstRow = ONAYNUMARASI < 1;
    TXQuery query;
    query.TableName = "TblWorkFlowTra";
    query.MasterFields = {"IncKeyNo"};
    query.GetIdentity = isFirstRow;
    query.SequenceName = isFirstRow ? "TBLWORKFLOWTRA_SEQ" : "";
    query.OpenSQL("select * From TblWorkFlowTra Where 1=2");

    query.InsertRecord();
    plainColumns().store(*this, query);
    query["DURUMU"] = letterOf(DURUMU);
    query["DBOPTYPE"] = letterOf(DBOPTYPE);
    if (KAPKULLANICINO > 0) query["KAPKULLANICINO"] = KAPKULLANICINO;
    query.Post();

    if (!isFirstRow) return;
    IncKeyNo = query.IdentityValue;
    TXQuery{}.ExecSQL(sql("Update TblWorkFlowTra Set ONAYNUMARASI = {0} Where IncKeyNo = {0}", IncKeyNo));
}

bool TWorkFlowTra::SonrakiAdim() {
    auto transaction = Transaction::unlessOpen();
    const auto approvers = nextApprovers(*this);
    if (approvers.empty() && !isOnPath(*this))
        RaiseWarning(fmt::format("{} numaralı kullanıcı {} onay yolunda tanımlı değil.", KULLANICINO, PATHKODU));
    const bool finallyApproved = approvers.empty() && WFPROCESSTYPE != wfproRed;

    if (finallyApproved) OnayTipleriniGuncelle();
    closePendingRows();
    for (const int user : approvers) askApprover(user);
    transaction.commit();

    if (approvers.empty() && !finallyApproved) {
        constexpr int rejectedAtFirstStep = 185;
        ShowMessageBox(ModuleMessageText(rejectedAtFirstStep, workflowProgram.ModulNo));
        abortAfterPrompt();
    }
    return finallyApproved;
}

void TWorkFlowTra::closePendingRows() {
    CIKISZAMANI = now();
    TXQuery{}.ExecSQL(sql("Update TblWorkFlowTra Set CIKISZAMANI={}, Durumu = {}, KapKullaniciNo   = {}"
                          " Where {} And OnayNumarasi = {} And Durumu = 'B'",
                          DateTimeToSqlStr(true, CIKISZAMANI), decisionLetter(WFPROCESSTYPE), KULLANICINO,
                          session().KapsamKosulu(), ONAYNUMARASI));
}

void TWorkFlowTra::askApprover(int user) const {
    auto pending = *this;
    pending.DURUMU = TIsAkisDurum::wfdBeklemede;
    pending.GIRISZAMANI = now();
    pending.CIKISZAMANI = {};
    pending.KULLANICINO = user;
    pending.KAPKULLANICINO = 0;
    pending.ONCEKIINCKEYNO = IncKeyNo;
    pending.KayitEkle();
}

void TWorkFlowTra::OnayTipleriniGuncelle() const {
    std::vector<SqlText> tables;
    for (const auto& name : split(WFONTABLES, ","))
        if (!isBlank(name)) tables.push_back(sqlName(name));

    TXQuery query;
    for (const auto& table : tables) {
        if (holdsChequesOrNotes(table.str()))
            query.ExecSQL(sql("Update {} Set VOnayTipi = 'A' Where VOnayNum = {}", table, ONAYNUMARASI));
        query.ExecSQL(sql("Update {} Set OnayTipi = 'A' Where OnayNum = {}", table, ONAYNUMARASI));
    }
}

std::string TWorkFlowTra::GetUpdInsValue() const {
    constexpr int newRecord = 2714;
    constexpr int correction = 541;
    if (DBOPTYPE != TIsAkisDBOpType::wfopInsert && DBOPTYPE != TIsAkisDBOpType::wfopUpdate) return {};
    return "[" + ModuleMessageText(DBOPTYPE == TIsAkisDBOpType::wfopInsert ? newRecord : correction, generalModule) +
           "] ";
}

void OnayKayitlariniSilindiYap(const std::vector<std::int32_t>& approvals) {
    TXQuery{}.ExecSQL(
        sql(" UPDATE TBLWORKFLOWTRA  SET DURUMU ='S',ACIKLAMA={} WHERE  ONAYNUMARASI IN ({}) AND {} AND DURUMU = 'B'",
            fmt::format(R"(Kayıt "{}" isimli kullanıcı tarafından silindi.)", session().KullaniciAdi), approvals,
            session().KapsamKosulu()));
}

void WFPolicyEkle(const std::string& table, const std::string& prefix) {
    TXQuery{}.ExecSQL(sql(" BEGIN    DBMS_RLS.ADD_POLICY (\r\n"
                          "               SYS_CONTEXT ('USERENV', 'SESSION_USER'),\r\n"
                          "               {},\r\n"
                          "               {},\r\n"
                          "               SYS_CONTEXT ('USERENV', 'SESSION_USER'),\r\n"
                          "               'WFPOLICY',\r\n"
                          "               'SELECT'); END; ",
                          table, prefix + table));
}

void WFPolicyKaldir(const std::string& table, const std::string& prefix) {
    TXQuery query;
    if (query.OpenSQL(sql("SELECT POLICY_NAME FROM USER_POLICIES WHERE  POLICY_NAME={}", prefix + table)))
        query.ExecSQL(sql("BEGIN   DBMS_RLS.DROP_POLICY(SYS_CONTEXT ('USERENV', 'SESSION_USER'),{},{}); END;", table,
                          prefix + table));
}

} // namespace talvoren
