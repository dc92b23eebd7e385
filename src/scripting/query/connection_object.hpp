#pragma once

#include "core/data/transaction.hpp"
#include "scripting/script_object.hpp"

namespace talvoren {

class TXQuery;

/// The connection of a query, on which a client holds a transaction around the queries that share it.
/// One that is still open when the object ends is rolled back.
class QueryConnection : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    explicit QueryConnection(TXQuery& query);

private:
    void BeginTrans();
    void CommitTrans();
    void RollbackTrans();
    std::int32_t Execute(const std::string& statement);

    ConnectionRef connection_;
    std::string DefaultDatabase;
    std::unique_ptr<Transaction> transaction_;
};

} // namespace talvoren
