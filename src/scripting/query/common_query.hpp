#pragma once

#include "scripting/query/field_objects.hpp"
#include "scripting/query/query_object.hpp"
#include "scripting/string_list.hpp"

namespace talvoren {

template <typename T>
class ClassBuilder;

/// The query object through which scripts read and write the database.
class TKavComQuery : public QueryObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKavComQuery() = default;
    /// Over a dataset that others may share; its settings stay as they are.
    explicit TKavComQuery(std::shared_ptr<TXQuery> query) : QueryObject{std::move(query)} {}
    /// Rolls back an approval whose record was never posted.
    ~TKavComQuery() override;

private:
    using Text = const std::string&;
    using Table = ClassBuilder<TKavComQuery>;
    struct SinkHook;

    // common_query.cpp
    static void addStatement(Table& table);
    static void addRecord(Table& table);
    static void addSettings(Table& table);
    static Ref<TKavStrings> sqlLinesOf(const std::shared_ptr<TXQuery>& query);
    static Ref<TKavStrings> masterFieldsOf(const std::shared_ptr<TXQuery>& query);
    Ref<TKavComField> Fields(int index);
    Ref<TKavComField> FieldByName(Text name);
    Ref<TKavComQuery> Clone() const;
    void SetNotificationSink(Ref<Object> sink);
    void hook();
    void unhook();
    void notify(FetchKind action, bool foundByKey);

    // common_query_connection.cpp
    static void addConnection(Table& table);
    void SetPassWord(Text password);
    void SetServerName(Text name);
    void ConnectToServer(int package, int type, Text server, Text database, Text user, Text password);
    void ConnectWithSessionId(int package, int type, const Variant& unused, Text database, Text user, Text password,
                              int sessionId);

    // common_query_approval.cpp
    static void addApproval(Table& table);
    void Post();
    void CommitPending();
    void commitIfPending();
    void StartApproval(Text description, int ModulNo, int ProgramNo);

    Ref<TKavStrings> SQL = sqlLinesOf(query_);
    Ref<TKavStrings> MasterFields = masterFieldsOf(query_);
    Ref<Object> NotificationSink;
    bool hooked_ = false;
    bool notifying_ = false;
    ConnectionRef approvalConnection_; ///< Where StartApproval began its transaction.
};

/// For a client without a script root: makes query objects of the current session.
class TKavComDispatcher : public ScriptObject {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    TKavComDispatcher();

private:
    TKavrinProgram KavrinProgram;
    bool WorkplaceSystem;
};

} // namespace talvoren
