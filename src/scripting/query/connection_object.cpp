/*
 * Lets scripts hold a transaction on the connection that a query is attached to, and run
 * statements on it. The work of beginning is done by a Transaction guard, while commit and
 * rollback go to the connection itself and then release the guard. As transaction_ is the last
 * member, it is destroyed first, while connection_ still exists.
 */
#include "scripting/query/connection_object.hpp"

#include "core/data/connection/statements.hpp"
#include "core/data/query.hpp"
#include "platform/automation/binding.hpp"

namespace talvoren {

const Class& QueryConnection::staticClass() {
    using Self = QueryConnection;
    static const Class table = Class::of<Self>("IQueryConnection", "{8C1E6B52-7F0D-4A39-B6E4-52D9A7C30F18}")
                                   .method("BeginTrans", &Self::BeginTrans, "Begins a transaction; they do not nest")
                                   .method("CommitTrans", &Self::CommitTrans, "Commits it")
                                   .method("RollbackTrans", &Self::RollbackTrans, "Undoes it")
                                   .method("Execute", &Self::Execute, "CommandText, RecordsAffected",
                                           "Runs a statement as it stands, and gives the number of rows that it wrote")
                                   .property("DefaultDatabase", &Self::DefaultDatabase, "The name of the database")
                                   .build();
    return table;
}

// The database name is copied here, so it stays the same if the query later opens another one.
QueryConnection::QueryConnection(TXQuery& query)
    : connection_{query.attachedConnection()}, DefaultDatabase{query.DataBaseName()} {}

void QueryConnection::BeginTrans() {
    // Somebody else may have ended the last one, and its guard must not undo the new one.
    if (transaction_ && !connection_->inTransaction()) transaction_.reset();
    // The new guard is built before the assignment drops the old one; if its constructor throws,
    // transaction_ is unchanged.
    transaction_ = std::make_unique<Transaction>(connection_);
}

void QueryConnection::CommitTrans() {
    // The commit must come before the guard goes, since a guard that ends with its transaction
    // open undoes the work. If the commit throws, the guard stays and RollbackTrans can still be
    // called.
    connection_->commit();
    transaction_.reset();
}

void QueryConnection::RollbackTrans() {
    connection_->rollback();
    transaction_.reset();
}

std::int32_t QueryConnection::Execute(const std::string& statement) {
    // The statement does not pass through clientSql, unlike that of the query object's ExecSQL.
    return narrow<std::int32_t>(ExecCommandTimed(*connection_, statement, {}, SqlAuthor::user).affectedRows);
}

} // namespace talvoren
