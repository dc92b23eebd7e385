/*
 * Ties a record's changes to the approval workflow. StartApproval writes a request and marks the
 * record inside a transaction that it leaves open, and Post then writes the record and commits
 * both together. Until then the dataset's InTransaction flag and approvalConnection_ hold the
 * pending state, which the destructor of the query object rolls back. Separate calls add and
 * remove a policy on a table.
 */
#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "platform/db/connection.hpp"
#include "root/workflow/approval.hpp"
#include "root/workflow/paths.hpp"
#include "scripting/query/common_query.hpp"

namespace talvoren {
namespace {

// Adding and dropping must use the same prefix, or a drop would not match what was added.
constexpr const char* policyPrefix = "ZRBWFPLC_";

/// A record's OnayTipi.
enum class ApprovalMark : char { approved = 'A', inserted = 'I', updated = 'U' };

bool needsApproval(const TXQuery& query) {
    if (query.State() == RecordState::insert) return true;
    if (query.State() != RecordState::edit) return false;
    const auto mark = query["OnayTipi"].AsString();
    return mark.empty() || mark.front() == static_cast<char>(ApprovalMark::approved);
}

// An edited record with number 42 passes 42 on and keeps it. An insert passes 0 even if the field
// holds a number, and so does an edit without a positive one; both then take the key of the new
// request.
void requestApproval(TXQuery& query, const std::string& path, ModuleProgram program, const std::string& description) {
    const bool inserting = query.State() == RecordState::insert;
    const auto number = query["OnayNum"];
    const auto mark = query["OnayTipi"];
    const bool hasNumber = !inserting && number.AsInteger() > 0;

    TWorkFlowTra approval;
    approval.WFPROCESSTYPE = TIsAkisIslemType::wfproInsert;
    approval.PATHKODU = path;
    approval.ONAYNUMARASI = hasNumber ? number.AsInteger() : 0;
    approval.MODULNO = program.ModulNo;
    approval.PROGRAMNO = program.ProgramNo;
    approval.DURUMU = TIsAkisDurum::wfdBeklemede;
    approval.DBOPTYPE = inserting ? TIsAkisDBOpType::wfopInsert : TIsAkisDBOpType::wfopUpdate;
    approval.ACIKLAMA = description;
    approval.WFONTABLES = query.TableName;
    approval.Isle();

    // The key is read only after Isle has processed the request. The two assignments change the
    // record in memory, and it is Post that writes them.
    if (!hasNumber) number = approval.IncKeyNo;
    mark = inserting ? ApprovalMark::inserted : ApprovalMark::updated;
}

void DropApprovalPolicy(TKavComQuery&, const std::string& table) {
    WFPolicyKaldir(table, policyPrefix);
}

// Dropping first lets a script call this repeatedly for one table without adding a second policy.
void SetApprovalPolicy(TKavComQuery& self, const std::string& table) {
    DropApprovalPolicy(self, table);
    WFPolicyEkle(table, policyPrefix);
}

} // namespace

void TKavComQuery::addApproval(Table& table) {
    table.method("Post", &TKavComQuery::Post, "Writes the new or changed record, and commits a pending transaction")
        .method("StartApproval", &TKavComQuery::StartApproval, "Description, ModulNo, ProgramNo",
                "Asks for the approval of the record, where it needs one, in a transaction that Post commits")
        .field("TransactionPending", ofQuery(&TXQuery::InTransaction), "A transaction waits for the next Post")
        .method("CommitPending", &TKavComQuery::CommitPending, "Commits it now, under the workplace system")
        .method("SetApprovalPolicy", SetApprovalPolicy, "TableName", "On Oracle, hides rows until they are approved")
        .method("DropApprovalPolicy", DropApprovalPolicy, "TableName", "Shows them again");
}

// If writing the record throws, the commit is not reached and the transaction stays pending for
// another Post or for the destructor.
void TKavComQuery::Post() {
    query_->Post();
    commitIfPending();
}

void TKavComQuery::CommitPending() {
    if (session().WorkPlaceVarmi) commitIfPending();
}

void TKavComQuery::commitIfPending() {
    if (!query_->InTransaction) return;
    // The connection that StartApproval remembered comes first, since that is where the
    // transaction began. Without one, as when a script set TransactionPending itself, the query's
    // current connection is used.
    const auto connection = approvalConnection_ ? approvalConnection_ : query_->attachedConnection();
    // A transaction that has already ended is not committed again, and only the pending state is
    // cleared. If the commit throws, that state remains.
    if (connection->inTransaction()) CommitTransaction(connection);
    query_->InTransaction = false;
    approvalConnection_.reset();
}

// Returns without a transaction when the workplace system is off, the record needs no approval or
// no workflow path applies; Post then works as usual.
void TKavComQuery::StartApproval(Text description, int ModulNo, int ProgramNo) {
    if (!session().WorkPlaceVarmi || !needsApproval(*query_)) return;
    const ModuleProgram program{ModulNo, ProgramNo};
    const auto path = WorkflowPathGoster({session().KullaniciNo, program, query_->State(), *query_, query_->TableName});
    if (path.empty()) return;

    const auto connection = query_->attachedConnection();
    Transaction transaction{connection};
    requestApproval(*query_, path, program, description);
    // Comes after the request has succeeded. If requestApproval throws, the transaction is not
    // left open and the query is not marked as pending.
    transaction.leaveOpen();
    query_->InTransaction = true;
    approvalConnection_ = connection;
}

} // namespace talvoren
