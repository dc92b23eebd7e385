/*
 * Settles which database a query talks to and supplies the connection for it. Settings come from
 * the session while DefaultDataBase holds, or from one of the ConnectTo calls, which turn that
 * flag off. descriptor() gathers them, AttachConnection() keeps or finds a connection that
 * matches, and target() wraps it for running statements. A query can hold two connections at once,
 * to its own database and to the system database; routed_, set when a query is opened, says which
 * of them the present statement uses.
 */
#include "core/data/connection/slots.hpp"
#include "core/data/connection/statements.hpp"
#include "core/data/cursors/table_cursor.hpp"
#include "core/data/query.hpp"
#include "core/session/environment.hpp"

#include <algorithm>

namespace talvoren {

TXQuery::TXQuery(Owner owner) : TXKavSet{owner} {}

TXQuery::~TXQuery() = default;

// Settings are carried over by name, so a new public setting reaches clones only once it is added
// here. SQL text, parameters, callbacks and connections stay behind, and the clone attaches for
// itself.
std::unique_ptr<TXQuery> TXQuery::Clone() const {
    auto clone = std::make_unique<TXQuery>();
    clone->SetDataBaseType(DataBaseType());
    clone->SetDataBaseName(DataBaseName());
    clone->SetUserName(UserName());
    clone->SetPassWord(PassWord());
    clone->SetKavrinProgram(KavrinProgram());
    clone->SetLog(Log());
    const auto copy = [&](auto... members) { ((clone.get()->*members = this->*members), ...); };
    copy(&TXQuery::DefaultDataBase, &TXQuery::TableName, &TXQuery::WriteTableName, &TXQuery::MasterFields,
         &TXQuery::SuppTableName, &TXQuery::SuppFieldCount, &TXQuery::SequenceName, &TXQuery::DefaultValues,
         &TXQuery::NoDefaultFields, &TXQuery::InTransaction, &TXQuery::workplace_, &TXQuery::RightChecking,
         &TXQuery::ReportQuery, &TXQuery::DeleteWarning, &TXQuery::NoQueryInfo);
    return clone;
}

void TXQuery::ConnectTo(TKavrinProgram package, TDataBaseType type, const std::string& database,
                        const std::string& user, const SecretText& password) {
    ConnectToServer(package, type, session().VeriTabaniSunucusu, database, user, password);
}

void TXQuery::ConnectToServer(TKavrinProgram package, TDataBaseType type, const std::string& server,
                              const std::string& database, const std::string& user, const SecretText& password) {
    // The query is closed first because its cursor belongs to the old connection's data. Clearing
    // DefaultDataBase keeps takeSessionSettings() from overwriting what is set here at the next
    // open.
    CloseIfActive();
    DefaultDataBase = false;
    SetDataBaseType(type);
    SetKavrinProgram(package);
    SetServerName(server);
    SetDataBaseName(database);
    SetUserName(user);
    SetPassWord(password);
    SetDBSessionId({});
}

void TXQuery::ConnectToWithSessionId(TKavrinProgram package, TDataBaseType type, const std::string& database,
                                     const std::string& user, const SecretText& password,
                                     const std::string& sessionId) {
    ConnectTo(package, type, database, user, password);
    // Must follow ConnectTo(), which blanks the session id.
    SetDBSessionId(sessionId);
}

void TXQuery::SetDatabase(const std::string& name) {
    CloseIfActive();
    const auto& current = session();
    const auto package = current.GetKavrinProgram();
    // On Oracle the name is compared with the session's user and then passed as the login, while
    // the database stays the session's. On SQL Server the name replaces the database and the login
    // stays. Going back to the session's own only sets the flag; the settings themselves are
    // copied at the next open.
    if (isBlank(name) || sameText(name, onOracle() ? current.VeriTabaniKullanicisi : current.VeriTabaniAdi))
        DefaultDataBase = true;
    else if (onOracle())
        ConnectTo(package, current.VeriTabaniTipi, current.VeriTabaniAdi, name, name);
    else
        ConnectTo(package, current.VeriTabaniTipi, name, current.VeriTabaniKullanicisi, current.VeriTabaniSifresi);
}

bool TXQuery::SetWorkplaceSystem(bool on) {
    workplace_ = on && session().WorkPlaceVarmi;
    return session().WorkPlaceVarmi;
}

void TXQuery::takeSessionSettings() {
    if (!DefaultDataBase) return;
    const auto& current = session();
    SetDataBaseName(current.VeriTabaniAdi);
    SetDataBaseType(current.VeriTabaniTipi);
    SetUserName(current.VeriTabaniKullanicisi);
    SetPassWord(current.VeriTabaniSifresi);
    SetKavrinProgram(current.GetKavrinProgram());
    SetServerName(current.VeriTabaniSunucusu);
}

bool TXQuery::belongsToSystemDatabase(const SqlOutline& outline) const {
    // On Oracle no statement is routed to the system database.
    if (onOracle()) return false;
    const auto table = outline.tableText(executing_);
    return std::ranges::any_of(session().SistemTablolari, [&](const auto& name) { return sameText(name, table); });
}

TConnectionDescriptor TXQuery::descriptor(bool ofSystemDatabase) const {
    return {.type = DataBaseType(),
            .database = ofSystemDatabase ? systemDatabase : DataBaseName(),
            .server = GetServerName(),
            .user = UserName(),
            .password = session().SifreTuret(KavrinProgram(), UserName(), PassWord()),
            .sessionId = GetDBSessionId()};
}

// The result refers to the member itself, so ReleaseConnection() empties it under a caller that
// still holds the reference.
const ConnectionRef& TXQuery::AttachConnection(bool toSystemDatabase) {
    auto& connection = toSystemDatabase ? systemConnection_ : ownConnection_;
    if (connection && servesCurrentSession(connection)) return connection;

    // Dropped before the search, so that a failure below leaves the member empty instead of
    // holding a connection that serves another session.
    connection.reset();
    const auto wanted = descriptor(toSystemDatabase);
    const auto sharing = UsePrivateConnection() ? Sharing::exclusive : Sharing::shared;
    if (sharing == Sharing::shared) connection = FindConnectionSlot(wanted);
    if (!connection) connection = AllocateConnectionSlot(wanted, sharing);
    if (!connection) DatabaseError(noFreeSlotText);
    return connection;
}

ConnectionRef TXQuery::attachedConnection() {
    // An open query keeps the settings it was opened with, even if the session's have changed
    // since.
    if (!Active()) takeSessionSettings();
    return AttachConnection(false);
}

ConnectionRef TXQuery::Connection() const {
    // With routed_ set, the system connection is the answer, unless the own one is in a
    // transaction: then a caller that commits or rolls back through this gets the connection that
    // holds its work.
    const bool ownIsBusy = ownConnection_ && ownConnection_->inTransaction();
    return routed_ && !ownIsBusy ? systemConnection_ : ownConnection_;
}

void TXQuery::ReleaseConnection() {
    ownConnection_.reset();
    systemConnection_.reset();
}

std::unique_ptr<db::Connection> TXQuery::CreateOwnConnection(bool test) {
    // The test runs through this query, so it closes what was open and replaces the SQL text.
    if (test) TestConnection();
    if (!Active()) takeSessionSettings();
    return CreateADOConnection(true, descriptor(false));
}

StatementTarget TXQuery::target() {
    return {*AttachConnection(routed_), DataBaseType(), workplace_, SQL().author()};
}

// Only database exceptions are reported anew with the statement and connection; others pass
// through unchanged.
void TXQuery::reportingFailure(const SqlText& statement, const std::function<void()>& work) {
    try {
        work();
    } catch (const EKavrinDataBaseException& error) {
        DatabaseError(error.what(), Connection().get(), statement);
    }
}

} // namespace talvoren
