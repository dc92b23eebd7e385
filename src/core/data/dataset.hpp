#pragma once

#include "core/data/connection/descriptor.hpp"
#include "core/data/cursors/fetch_kind.hpp"
#include "core/data/errors.hpp"
#include "core/data/fields/field.hpp"
#include "core/data/fields/field_list.hpp"
#include "core/data/fields/record_buffer.hpp"
#include "core/sql/outline.hpp"

#include <functional>

namespace talvoren {

// Where a dataset stands after each operation. Clients see these numbers.
enum class TAfterOpenOpr : std::uint8_t { aoInsert, aoFirst, aoLast };
enum class TAfterInsertOpr : std::uint8_t { aiInsert, aiFirst, aiLast, aiNone };
enum class TAfterUpdateOpr : std::uint8_t { auNext, auFirst, auNone, auLast, auPrior, auInsert };
enum class TAfterDeleteOpr : std::uint8_t { adInsert, adLast, adFirst, adNone, adNext, adPrior };
using enum TAfterOpenOpr;
using enum TAfterInsertOpr;
using enum TAfterUpdateOpr;
using enum TAfterDeleteOpr;

enum class RecordState { closed = 0, browse = 1, edit = 2, insert = 3 };

/// A form's dataset logs, asks before it deletes and follows AfterOpenOpr; any other opens on its first row.
enum class Owner { none, form };

/// The part of a dataset that does not depend on how rows are fetched: its settings, its SQL text, the current record
/// and the reporting of failures. It belongs to one thread at a time, and works for that thread's current session.
class TXKavSet {
public:
    virtual ~TXKavSet() = default;
    TXKavSet(const TXKavSet&) = delete;
    TXKavSet& operator=(const TXKavSet&) = delete;

    // The statement. Changing it closes the dataset.
    const SqlText& SQL() const { return sql_; }
    void SetSQL(SqlText text);
    void AddSQL(const SqlText& line);
    bool HasOption(QueryOption option) const { return SqlOutline{sql_.str()}.hasOption(option); }

    /// Runs the statement, unless the dataset is open. One that returns no result leaves it closed.
    void Execute() { OpenLocked({}, {}); }
    /// The same, after locking a table's rows until the transaction ends.
    void OpenLocked(const SqlText& lockTable, const SqlText& lockWhere);
    /// Runs the statement of an open dataset again. Its fields stay valid.
    void Reopen();
    void CloseIfActive();
    bool Active() const { return state_ != RecordState::closed; }
    RecordState State() const { return state_; }

    /// The last open, move or search made a row current. After one that did not, the fields keep their values.
    bool Found() const { return found_; }
    /// It is closed, or has found no row since it was opened and holds no new one.
    bool IsEmpty() const { return !foundAny_ && state_ != RecordState::insert; }
    // Both are false for a closed dataset.
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    void MoveFirst() { FetchRecord(FetchKind::first); }
    void MoveLast() { FetchRecord(FetchKind::last); }
    void MoveNext() { MoveNextEx(false); }
    void MovePrior() { MovePriorEx(false); }
    void MoveNextEx(bool goLastAtEof);
    void MovePriorEx(bool goFirstAtBof);

    // Fields by name, in any case (EFieldNotFound for an unknown one), or by position from 0 (EListError).
    TField operator[](std::string_view name) const { return {*this, indexOf(name)}; }
    WritableField operator[](std::string_view name) { return {*this, indexOf(name)}; }
    TField Fields(std::integral auto index) const { return {*this, checkedIndex(static_cast<std::int64_t>(index))}; }
    WritableField Fields(std::integral auto index) { return {*this, checkedIndex(static_cast<std::int64_t>(index))}; }
    std::optional<TField> FindField(std::string_view name) const;
    std::optional<WritableField> FindField(std::string_view name);
    /// With the extra fields.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    /// The field stands in for a column that the result lacks.
    bool IsExtraField(std::string_view name) const { return fields_.isExtra(indexOf(name)); }
    const FieldList& fieldList() const { return fields_; }

    /// Walks from the current row to the last; each row is the dataset itself.
    class RowIterator {
    public:
        explicit RowIterator(TXKavSet& dataset) : dataset_{&dataset} {}
        TXKavSet& operator*() const { return *dataset_; }
        void operator++() { dataset_->MoveNext(); }
        bool operator==(std::default_sentinel_t) const {
            return !dataset_->Found() || dataset_->State() == RecordState::insert;
        }

    private:
        TXKavSet* dataset_;
    };
    RowIterator begin() { return RowIterator{*this}; }
    std::default_sentinel_t end() const { return {}; }

    // The connection's settings. Changing one closes the dataset and gives up its connection.
    const std::string& DataBaseName() const { return settings_.database; }
    TDataBaseType DataBaseType() const { return settings_.type; }
    const std::string& UserName() const { return settings_.user; }
    const SecretText& PassWord() const { return settings_.password; }
    TKavrinProgram KavrinProgram() const { return package_; }
    /// The dataset's own, else the session's.
    std::string GetServerName() const;
    std::string GetDBSessionId() const;
    void SetDataBaseName(const std::string& name) { changeSetting(settings_.database, name); }
    void SetDataBaseType(TDataBaseType type) { changeSetting(settings_.type, type); }
    void SetUserName(const std::string& name) { changeSetting(settings_.user, name); }
    void SetPassWord(const SecretText& password) { changeSetting(settings_.password, password); }
    void SetKavrinProgram(TKavrinProgram package) { changeSetting(package_, package); }
    void SetServerName(const std::string& name) { changeSetting(settings_.server, name); }
    /// A name such as "NC" gives the dataset a side connection.
    void SetDBSessionId(const std::string& id) { changeSetting(settings_.sessionId, id); }

    /// Whether the database's change log is asked to record this dataset's writes.
    bool Log() const { return log_; }
    void SetLog(bool on);
    /// On only where the company logs changes, which is the answer. The dataset stays open.
    bool SetLogIfEnabled(bool on);

    // Of the failure since the last open; empty when there was none.
    const std::string& LastError() const { return lastError_; }
    const std::string& LastStatement() const { return lastStatement_; }
    void ClearLastError();
    /// Raises EKavDataBaseError or one of its kinds. An empty statement stands for the SQL text.
    [[noreturn]] void DatabaseError(const std::string& message, db::Connection* connection = nullptr,
                                    const SqlText& statement = {});

    std::string Name; ///< Shown in reports of failures.
    bool DeleteWarning;
    TAfterOpenOpr AfterOpenOpr = aoInsert;
    TAfterInsertOpr AfterInsertOpr = aiInsert;
    TAfterUpdateOpr AfterUpdateOpr = auNext;
    TAfterDeleteOpr AfterDeleteOpr = adInsert;

    using Event = std::function<void()>;
    Event BeforeOpen, AfterOpen, BeforeClose, AfterClose, BeforeInsert, AfterInsert, BeforePost, AfterPost,
        BeforeCancel, AfterCancel, BeforeDelete, AfterDelete;

protected:
    explicit TXKavSet(Owner owner);

    struct RowLock {
        SqlText table;
        SqlText condition;
    };

    virtual void ConnectionChanged() = 0;
    /// Runs the statement and sets the fields up; false when it gave no result.
    virtual bool InternalOpen(const RowLock& lock) = 0;
    virtual void positionAfterOpen() = 0;
    virtual void DoBeforeClose() = 0;
    /// Once the dataset is closed, so that what follows it sees it closed.
    virtual void DoAfterClose() {}
    virtual void InternalClose() noexcept = 0;
    virtual void FetchRecord(FetchKind kind) = 0;

    static void fire(const Event& event);
    /// Stores a value, and marks the field for the next post.
    void SetFieldData(std::size_t index, db::Value value);
    bool isChanged(std::size_t index) const { return index < changed_.size() && changed_[index]; }
    std::size_t indexOf(std::string_view name) const;

    const Owner owner_;
    RecordState state_ = RecordState::closed;
    bool found_ = false;
    bool foundAny_ = false;
    bool bof_ = false;
    bool eof_ = false;
    bool refreshing_ = false;
    FieldList fields_;
    RecordBuffer record_;
    RecordBuffer beforeChange_; ///< The record as it was when the edit or insert began.
    std::vector<bool> changed_; ///< Empty while no field is.

private:
    friend class TField;
    friend class WritableField;

    template <typename T>
    void changeSetting(T& setting, const T& value) {
        if (setting == value) return;
        CloseIfActive();
        setting = value;
        ConnectionChanged();
    }
    std::size_t checkedIndex(std::int64_t index) const;
    void closeQuietly();
    void dropFields();
    void raiseIfRefusal();

    SqlText sql_;
    TConnectionDescriptor settings_; ///< As they were set: the server and the session id may be empty.
    TKavrinProgram package_ = npVesk;
    bool log_;
    std::uint32_t opening_ = 0; ///< Changes whenever the fields are dropped.
    std::string lastError_;
    std::string lastStatement_;
};

inline TField XFieldByName(const TXKavSet& dataset, std::string_view name) {
    return dataset[name];
}
inline WritableField XFieldByName(TXKavSet& dataset, std::string_view name) {
    return dataset[name];
}

/// As SetLogIfEnabled, but always on under the switch GENEL/DETAYLOG.
bool SetSqlDetailLog(TXKavSet& dataset, bool on);
/// Assigns the text unless it is blank; under the switch SONDEGER/BOSGEC a blank one too.
void SetVariantUnlessBlank(Variant& variant, const std::string& text);

} // namespace talvoren
