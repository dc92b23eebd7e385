#pragma once

#include "core/data/dataset.hpp"
#include "core/sql/dialect.hpp"

namespace talvoren {

namespace db {
struct Parameter;
}
enum class RightOperation;
class IXQuerySubCompInt;
class TIntSQLQuery;
struct IndexField;
struct StatementTarget;
struct WriteStatement;

/// The dataset through which business code runs SQL, on the shared connection of the current session.
///
///     TXQuery query;
///     for (const auto& row : query.rows(sql("SELECT * FROM STHAR WHERE FISNO = {}", number)))
///         total += row["STHAR_GCMIK"].AsFloat();
///
/// With a TableName it writes its own INSERT, and with MasterFields too its own UPDATE and DELETE. Given both, it reads
/// in table mode: all of the table that the SQL text's WHERE lets through, in key order, a packet at a time.
///
///     query.TableName = "PROJE";
///     query.MasterFields = {"PROJE_KODU"};
///     query.OpenSQL("SELECT * FROM PROJE WHERE 1=2");
///     query.InsertRecord();
///     query["PROJE_KODU"] = code;
///     query.Post();
class TXQuery : public TXKavSet {
public:
    static constexpr int parameterCount = 66;
    static constexpr std::size_t mostKeyFields = 21;

    explicit TXQuery(Owner owner = Owner::none);
    ~TXQuery() override;
    /// With the same settings, closed and without SQL.
    std::unique_ptr<TXQuery> Clone() const;

    /// Whether a row is current. A statement that is no query is executed.
    bool OpenSQL(SqlText text, const SqlText& lockTable = {}, const SqlText& lockWhere = {});
    /// Opens the query, for a range-for.
    TXQuery& rows(SqlText text) &;
    /// Runs a statement, or else the current text, and expects no rows.
    void ExecSQL(SqlText text = {});
    /// Opens the current text again, with the values as its first parameters.
    bool OpenWithParams(const std::vector<std::string>& values, const SqlText& lockTable = {},
                        const SqlText& lockWhere = {});
    /// "$n" in the text is the parameter in quotes. "#n" is the parameter as SQL: never give that outside text.
    void SetParam(int index, std::string value);
    std::string GetParam(int index) const;
    void TestConnection();
    /// The table that the statement reads or writes.
    std::string GetTableNameFromSQL() const;

    /// The number of rows moved, negative backwards.
    int MoveBy(int distance);
    /// In table mode, makes the first row whose leading key fields have these values current.
    bool FindKeyValues(std::span<const db::Value> values);
    bool FindKey(const auto&... values) { return FindKeyValues(std::array{toCell(values)...}); }
    /// The result's and the supplementary table's fields, without the extra ones.
    int InternalFieldCount() const { return static_cast<int>(fields_.storedCount()); }

    /// Starts a new record. An edit starts by itself when a field is set.
    void InsertRecord();
    /// Writes the fields that were set, with the audit columns and a new row's default values.
    void Post();
    void Cancel();
    void DeleteRecord();
    /// Takes the key fields' present values as those by which an update finds its row.
    void SaveKeyValues();
    std::string GetKeyValue(int index) const;
    /// Also empties the record.
    void ClearChangeFlags();

    /// Replaces the column's entry in DefaultValues.
    void SetDefaultValue(const std::string& column, const std::string& value);
    void RemoveDefaultValue(std::string_view column);
    /// The session's branch condition, or that of the branch in DefaultValues.
    SqlText KapsamKosulu() const;

    /// That of the last statement, unless the one to the query's own database is in a transaction; null at first.
    ConnectionRef Connection() const;
    /// The one to the query's own database, attached first if need be.
    ConnectionRef attachedConnection();
    /// Whether its statements tell the change log who writes, which only a statement sent through it can.
    bool sendsQueryInfo() const;
    void ReleaseConnection();
    /// A connection that no other dataset shares.
    std::unique_ptr<db::Connection> CreateOwnConnection(bool test);
    void ConnectTo(TKavrinProgram package, TDataBaseType type, const std::string& database, const std::string& user,
                   const SecretText& password);
    void ConnectToServer(TKavrinProgram package, TDataBaseType type, const std::string& server,
                         const std::string& database, const std::string& user, const SecretText& password);
    void ConnectToWithSessionId(TKavrinProgram package, TDataBaseType type, const std::string& database,
                                const std::string& user, const SecretText& password, const std::string& sessionId);
    /// Another database of the session's server; blank for the session's own.
    void SetDatabase(const std::string& name);
    /// On only in a company that runs the workplace system, which is the answer.
    bool SetWorkplaceSystem(bool on);
    bool WorkplaceSystem() const { return workplace_; }

    std::string TableName;
    std::string WriteTableName; ///< Written in place of TableName.
    /// Each may end in " DESC" or " ASC". One that begins with "*" is the key column of the supplementary table.
    std::vector<std::string> MasterFields;
    std::string SuppTableName; ///< Its row of the same key is read and written with the main table's.
    int SuppFieldCount = 0;
    std::string ExtraFields;    ///< "A;B": read as empty fields where the result lacks them.
    std::string LockDateFields; ///< A date field, or "DAY;MONTH;YEAR", that must lie in the user's date range.
    std::vector<DefaultValue> DefaultValues; ///< For new rows, after the session's; both win over what was set.
    std::string NoDefaultFields;             ///< A column whose name occurs in it gets no default value.
    int PacketSize = -1;                     ///< Rows per packet in table mode, or when reading forwards; -1 is 250.
    /// Reads a query forwards once, its rows a packet at a time as they are reached, so that a result of any size
    /// holds one packet; a move back behind it runs the query again. Set it only where nothing writes the tables that
    /// the query reads before its last row, whose packet might then show the change.
    bool ForwardOnly = false;
    bool DefaultDataBase = true; ///< Takes the connection's settings from the session at each open.
    bool RightChecking = true;
    bool ReportQuery = false;
    bool NoQueryInfo = false; ///< Does not tell the change log who writes.
    /// Set by a caller that holds a transaction: a failing post or delete then rolls it back and clears this.
    bool InTransaction = false;

    /// With a SequenceName (on SQL Server any), fetches the new row's number after each insert and statement.
    bool GetIdentity = false;
    std::string SequenceName;
    std::int32_t IdentityValue = -1;

    enum class NullCheck { deleteKey = 0, writtenValue = 1 };
    std::function<void(const TField& field, NullCheck mode, bool& isNull)> OnCheckingNullField;
    /// May change each value on its way from (`loading`) or to the database.
    std::function<void(const TField& field, db::Value& value, bool loading)> OnFieldExpression;
    /// Tells the grid that shows the query where it has moved.
    std::function<void(FetchKind action, bool foundByKey)> GridHook;
    bool NotificationsOff = false; ///< Moves are not told; opens, posts and closes still are.

protected:
    /// True for a query that must not share its connection.
    virtual bool UsePrivateConnection() const { return false; }

private:
    enum class OpenReason { plain, inserted, updated, deleted };

    // query_connection.cpp
    void ConnectionChanged() override { ReleaseConnection(); }
    void takeSessionSettings();
    bool belongsToSystemDatabase(const SqlOutline& outline) const;
    TConnectionDescriptor descriptor(bool ofSystemDatabase) const;
    const ConnectionRef& AttachConnection(bool toSystemDatabase);
    StatementTarget target();
    /// Runs the work, and reports its failure with the statement.
    void reportingFailure(const SqlText& statement, const std::function<void()>& work);

    // query_open.cpp
    bool InternalOpen(const RowLock& lock) override;
    void DoBeforeClose() override {}
    void DoAfterClose() override { tellGrid(FetchKind::first); }
    void InternalClose() noexcept override;
    void prepareOpen(const SqlOutline& outline);
    void readKeyFields();
    void takeLock(const RowLock& lock);
    void executeStatement(const SqlText& text, const SqlOutline& outline);
    void openDirectCursor(const SqlText& text, const SqlOutline& outline);
    bool openStreamedCursor(const SqlText& query);
    void openTableCursor(const SqlOutline& outline);
    SqlText GetWhereClause(const SqlOutline& outline) const;
    bool renamesCurrencyTable() const;
    void setUpFields();
    bool hasSupplement() const { return !SuppTableName.empty() && SuppFieldCount > 0; }

    // query_rows.cpp
    void FetchRecord(FetchKind kind) override;
    void positionAfterOpen() override;
    FetchKind position();
    FetchKind moveOrInsert(FetchKind kind);
    FetchKind resumeAtUpdatedRow(FetchKind direction);
    FetchKind resumeBesideDeletedRow(FetchKind direction);
    void arrive(FetchKind kind, bool found, bool byKey);
    void loadRow();
    void loadSupplementRow();
    void tellGrid(FetchKind action, bool foundByKey = false) const;
    void reopenAfter(OpenReason reason);

    // query_write.cpp
    void checkRight(RightOperation write);
    DateTime lockDateOf(const RecordBuffer& record) const;
    void CheckLockDate(const RecordBuffer& record) const;
    bool anyChanged(std::size_t first, std::size_t end) const;
    void stampAuditColumns(RightOperation write);
    void applyDefaults(std::span<const DefaultValue> defaults);
    std::optional<WritableField> findMainField(std::string_view name);
    db::Value valueToWrite(std::size_t index, NullCheck mode) const;
    std::vector<db::Parameter> changedValues(std::size_t first, std::size_t end) const;
    SqlText writtenTable() const;
    void requireKeys();
    std::vector<db::Parameter> keysToUpdate();
    std::vector<db::Parameter> keysToDelete();
    WriteStatement mainStatement(RightOperation write);
    WriteStatement supplementStatement(RightOperation write);
    void ExecuteWrite(const WriteStatement& statement);
    void finishPost(RightOperation write);
    SqlText withQueryInfo(const SqlText& statement) const;
    void FetchIdentity();

    std::vector<std::string> parameters_;
    std::vector<IndexField> keys_;
    std::vector<db::Value> savedKeys_;
    std::string supplementKey_;

    // The query keeps its own database's connection, and so its transaction, while it visits the system database.
    ConnectionRef ownConnection_;
    ConnectionRef systemConnection_;
    bool routed_ = false;

    std::unique_ptr<IXQuerySubCompInt> cursor_;
    TIntSQLQuery* tableCursor_ = nullptr; ///< The same in table mode.
    bool executing_ = false;
    bool workplace_ = false;
    OpenReason reason_ = OpenReason::plain;
};

} // namespace talvoren
