/*
 * Exposes a TXQuery dataset to scripts as a query object with a statement, records, settings and
 * notifications. Most entries of the table go straight to the dataset, and the functions here
 * convert between script values and its types. The dataset is held by a shared pointer, so several
 * query objects, line lists and field objects can work on the same one. Moves, posts and closes
 * come back through a single hook on the dataset, which passes them to each query object that has
 * registered a sink. A small dispatcher at the end makes connected queries for clients without a
 * script root.
 */
#include "scripting/query/common_query.hpp"

#include "core/data/transaction.hpp"
#include "core/session/environment.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

using Self = TKavComQuery;

// Runs the stored statement again. It does not go through clientSql here, because the setters of
// this class have already done that.
void Open(Self& self) {
    self.query().OpenSQL(self.query().SQL());
}

bool OpenSQL(Self& self, std::string text) {
    return self.query().OpenSQL(clientSql(std::move(text)));
}

std::string SQLText(Self& self) {
    return self.query().SQL().str();
}

void SetSQLText(Self& self, std::string text) {
    self.query().SetSQL(clientSql(std::move(text)));
}

// Takes any object with a Text property, such as the lines of another query. The text is copied,
// so later changes to that object do not reach this query.
void SetSQL(Self& self, Object& lines) {
    SetSQLText(self, lines.getProperty("Text").toText());
}

std::string MasterFieldsText(Self& self) {
    return join(self.query().MasterFields, crlf);
}

void SetMasterFieldsText(Self& self, const std::string& text) {
    self.query().MasterFields = linesOf(text);
}

void SetMasterFields(Self& self, Object& lines) {
    SetMasterFieldsText(self, lines.getProperty("Text").toText());
}

// Each line gives one key value, in order: its text when its number is 1, and otherwise 0. Lines
// "5" with 1 and "7" with 0 thus search for the values "5" and 0. Too many lines raise a range
// error before the query is touched.
bool FindKey(Self& self, TKavStrings& keys) {
    constexpr std::int32_t isGiven = 1;
    if (keys.lines().size() > TXQuery::mostKeyFields) throw ERangeError{};
    std::vector<db::Value> values;
    for (const auto& key : keys.lines()) values.push_back(key.number == isGiven ? toCell(key.text) : toCell(0));
    return self.query().FindKeyValues(values);
}

// Assigns the first field a copy of its own value, so the content stays the same. Does nothing
// when the query is closed or lacks a table name or key columns.
void RewriteFirstField(Self& self) {
    auto& query = self.query();
    if (isBlank(query.TableName) || query.MasterFields.empty() || !query.Active()) return;
    query.Fields(0) = db::Value{query.Fields(0).value()};
}

// A buffer is a variable of the script and a field is its object, so no number of a script is ever an address.

enum class GetMode : std::int16_t { current, next, prior };
enum class GetResult { ok = 0, error = 3 };

// Moves first, then copies the row, so the buffer keeps its values when the query moves on. A row
// of three fields gives an array of three values. On a closed query the buffer is left as it was.
// The last argument has no effect.
GetResult GetRecord(Self& self, Variant& buffer, GetMode mode, bool) {
    auto& query = self.query();
    if (!query.Active()) return GetResult::error;
    if (mode == GetMode::next) query.MoveNext();
    if (mode == GetMode::prior) query.MovePrior();

    std::vector<Variant> values;
    values.reserve(static_cast<std::size_t>(query.FieldCount()));
    for (int index = 0; index < query.FieldCount(); ++index) values.push_back(query.Fields(index).AsVariant());
    buffer = Variant::list(std::move(values));
    return GetResult::ok;
}

// Refuses a field object that belongs to another dataset, so a call on this query cannot read or
// write a record elsewhere. The reference points into the field object and lasts no longer than it
// does.
const WritableField& ownField(const Self& self, const TKavComField& field) {
    if (!field.belongsTo(self.query())) throw AutomationError{ResultCode::InvalidHandle, "Field"};
    return field.field();
}

// The buffer is filled for NULL too; only the result tells the script that the value was NULL.
bool GetFieldData(Self& self, TKavComField& field, Variant& buffer) {
    buffer = ownField(self, field).AsVariant();
    return !field.field().IsNull();
}

void SetFieldData(Self& self, TKavComField& field, const Variant& buffer) {
    // The const reference is a handle to the field, so this assignment writes to the record and
    // does not replace the handle.
    ownField(self, field) = buffer;
}

void addBuffers(ClassBuilder<Self>& table) {
    table
        .method("GetRecord", GetRecord, "Buffer, Mode, DoCheck",
                "Fills Buffer with an array of the current (0), next (1) or prior (2) row; gives 3 when closed")
        .property("RecordSize", ofQuery(&TXQuery::FieldCount), "The number of values in that array")
        .method(
            "FreeRecordBuffer", [](Self&, Variant& buffer) { buffer = {}; }, "Buffer", "Empties it")
        .method("GetFieldData", GetFieldData, "Field, Buffer", "Fills Buffer with a field's value; false for NULL")
        .method("SetFieldData", SetFieldData, "Field, Buffer", "Sets a field")
        .property("QueryHandle", [](Self& self) { return self.objectHandle(); }, "A number that stands for the query");
}

} // namespace

// The members are registered in groups, some of them from the approval and connection sources.
// Those that name private members are static functions of the class, while addBuffers needs only
// public access and stays a free function.
const Class& TKavComQuery::staticClass() {
    static const Class table = Class::of<Self>("IKavComQuery", "{54C022BB-E022-443C-888F-155E12C78FDE}")
                                   .inherits<QueryObject>()
                                   .with(addStatement)
                                   .with(addRecord)
                                   .with(addBuffers)
                                   .with(addSettings)
                                   .with(addConnection)
                                   .with(addApproval)
                                   .build();
    return table;
}

// SQL reads as the live list of lines, but assigning to it goes through SetSQL, which copies the
// text and leaves the list object in place.
void TKavComQuery::addStatement(Table& table) {
    table.property("SQL", &Self::SQL, SetSQL, "The lines of the statement; changing them closes the query")
        .property("SQLText", SQLText, SetSQLText, "The same as one text")
        .method("Open", Open, "Runs the statement")
        .method("OpenSQL", OpenSQL, "SQL", "Sets and runs it; true when there is a row")
        .property("IsCursorOpen", ofQuery(&TXQuery::Active), "The query is open")
        .property("TableNameFromSQL", ofQuery(&TXQuery::GetTableNameFromSQL), "The table that the statement names")
        .method("Clone", &Self::Clone, "A query with the same settings and no statement")
        .method(
            "DateToSql", [](Self&, DateTime date) { return DateToDbStr(date); }, "Date", "Without quotes")
        .method(
            "FloatToSql", [](Self&, double number) { return FloatToSqlStr(number).str(); }, "Number", "A literal")
        .method("ReservedText", [](Self&, int) { return ""; }, "Number", "Always empty");
}

// The sink is written through SetNotificationSink and not as a plain field, because the first sink
// must also install the hook.
void TKavComQuery::addRecord(Table& table) {
    table.property("Fields(Index)", &Self::Fields, "A field, from 0")
        .method("FieldByName", &Self::FieldByName, "Name", "The field of that name")
        .property(
            "FieldDefs", [](Self& self) { return makeObject<TKavFieldDefs>(self.query_); }, "Describes the fields")
        .method(
            "ProbeFieldDefs", [](Self&, int) {}, "Number", "Does nothing")
        .method("NextEx", ofQuery(&TXQuery::MoveNextEx), "GoLastAtEof", "Goes to the next row")
        .method("PriorEx", ofQuery(&TXQuery::MovePriorEx), "GoFirstAtBof", "Goes to the row before")
        .method("FindKey", FindKey, "Keys", "Goes to the row of that key; a line whose Objects is not 1 counts as 0")
        .property("KeyValue(Index)", ofQuery(&TXQuery::GetKeyValue), "Of the row as it was read; 0 to 20")
        .method("RewriteFirstField", RewriteFirstField, "Marks the first field as changed")
        .property("EditState", ofQuery(&TXQuery::State), "0 closed, 1 browsing, 2 changed, 3 inserting")
        .property("State", ofQuery(&TXQuery::State), "The same")
        .property("NotificationSink", &Self::NotificationSink, &Self::SetNotificationSink,
                  "Its Notify(Kind, FoundByKey), or else its default member, hears of each move, post and close")
        .field("NotificationsOff", ofQuery(&TXQuery::NotificationsOff), "The sink does not hear of moves");
}

// A range applies to the entry registered just before it, so the two must stay together:
// SuppFieldCount takes -32768 to 32767.
void TKavComQuery::addSettings(Table& table) {
    table.field("TableName", ofQuery(&TXQuery::TableName), "The table that Post and Delete write")
        .property("MasterFields", &Self::MasterFields, SetMasterFields, "Its key columns, one to a line")
        .property("MasterFieldsText", MasterFieldsText, SetMasterFieldsText, "The same as one text")
        .field("SuppTableName", ofQuery(&TXQuery::SuppTableName), "A table whose row of the same key goes with it")
        .field("SuppFieldCount", ofQuery(&TXQuery::SuppFieldCount), "How many of its columns")
        .range(INT16_MIN, INT16_MAX)
        .field("ExtraFields", ofQuery(&TXQuery::ExtraFields), "A;B: read as empty fields where the result lacks them")
        .field("LockDateFields", ofQuery(&TXQuery::LockDateFields), "The date that must lie in the user's range")
        .field("AfterOpenOpr", ofQuery(&TXQuery::AfterOpenOpr), "Where a form's query opens: 0 new, 1 first, 2 last")
        .field("AfterInsertOpr", ofQuery(&TXQuery::AfterInsertOpr), "0 new record, 1 first, 2 last, 3 stay")
        .field("AfterUpdateOpr", ofQuery(&TXQuery::AfterUpdateOpr), "0 next, 1 first, 2 stay, 3 last, 4 prior, 5 new")
        .field("AfterDeleteOpr", ofQuery(&TXQuery::AfterDeleteOpr), "0 new, 1 last, 2 first, 3 stay, 4 next, 5 prior")
        .field("DeleteWarning", ofQuery(&TXQuery::DeleteWarning), "Delete asks first")
        .field("RightChecking", ofQuery(&TXQuery::RightChecking), "Post and Delete check the user's rights")
        .field("ReportQuery", ofQuery(&TXQuery::ReportQuery), "The query serves a report")
        .field("PacketSize", ofQuery(&TXQuery::PacketSize), "Rows read at a time from a table with keys")
        .property("Log", ofQuery(&TXQuery::Log), ofQuery(&TXQuery::SetLog), "The change log records its writes");
}

// The hook holds plain pointers, so this object must leave its list before it goes. The rollback
// happens only if this object began the transaction and it is still pending; if another object
// over the same dataset has committed it, InTransaction is already false. Clearing the flag keeps
// the others from trying to commit what was rolled back.
TKavComQuery::~TKavComQuery() {
    if (hooked_) unhook();
    if (approvalConnection_ && std::exchange(query_->InTransaction, false)) RollbackTransaction(approvalConnection_);
}

// The list stores no text of its own: each read asks the dataset and each change sets its
// statement. The functions capture the dataset and not the query object, so a script may keep the
// list after the query object has gone.
Ref<TKavStrings> TKavComQuery::sqlLinesOf(const std::shared_ptr<TXQuery>& query) {
    return makeObject<TKavStrings>(
        SharedText{[query] { return query->SQL().str(); }, [query](Text text) { query->SetSQL(clientSql(text)); }});
}

// Works as sqlLinesOf does, on the key columns: the columns A and B read as two lines, and a
// changed text is split into columns again.
Ref<TKavStrings> TKavComQuery::masterFieldsOf(const std::shared_ptr<TXQuery>& query) {
    return makeObject<TKavStrings>(SharedText{[query] { return join(query->MasterFields, crlf); },
                                              [query](Text text) { query->MasterFields = linesOf(text); }});
}

Ref<TKavComField> TKavComQuery::Fields(int index) {
    return makeObject<TKavComField>(query_, query_->Fields(index));
}

Ref<TKavComField> TKavComQuery::FieldByName(Text name) {
    return makeObject<TKavComField>(query_, query()[name]);
}

// The given password lives in the query object and not in the dataset, so it is copied separately.
// The clone opens on its first row whatever the original's setting, and has neither a sink nor a
// pending approval connection of its own.
Ref<TKavComQuery> TKavComQuery::Clone() const {
    auto clone = makeObject<TKavComQuery>(query_->Clone());
    clone->query_->AfterOpenOpr = aoFirst;
    clone->givenPassword_ = givenPassword_;
    return clone;
}

/// The dataset's one hook, which tells each query object over it that has a sink.
struct TKavComQuery::SinkHook {
    // Held by pointer so that copies of the hook share one list, and so that the const call
    // operator and unhook see the same holders.
    std::shared_ptr<std::vector<TKavComQuery*>> holders = std::make_shared<std::vector<TKavComQuery*>>();

    void operator()(FetchKind action, bool foundByKey) const {
        // Holds those that it tells: a sink may release them, and with the last one this hook.
        const std::vector<Ref<TKavComQuery>> told{holders->begin(), holders->end()};
        for (const auto& holder : told) holder->notify(action, foundByKey);
    }
};

// Null silences the object without unhooking it, since notify returns when there is no sink. Later
// sinks only replace the first, so the object stands in the list once.
void TKavComQuery::SetNotificationSink(Ref<Object> sink) {
    NotificationSink = std::move(sink);
    // A sink may replace itself while it is being called, so the hook stays until the object ends.
    if (NotificationSink && !std::exchange(hooked_, true)) hook();
}

// The first object over a dataset installs the hook, and later ones find it and join its list. The
// list takes a plain pointer because a counted one would keep the object alive, and its
// destructor, which unhooks it, would never run.
void TKavComQuery::hook() {
    if (!query_->GridHook.target<SinkHook>()) query_->GridHook = SinkHook{};
    query_->GridHook.target<SinkHook>()->holders->push_back(this);
}

// Finds nothing to do when the dataset's hook has meanwhile been replaced by one of another kind.
// The last holder to leave removes the hook.
void TKavComQuery::unhook() {
    const auto* shared = query_->GridHook.target<SinkHook>();
    if (!shared) return;
    std::erase(*shared->holders, this);
    if (shared->holders->empty()) query_->GridHook = nullptr;
}

void TKavComQuery::notify(FetchKind action, bool foundByKey) {
    // A local reference keeps the sink alive during the call, even if it assigns another one to
    // the property.
    const auto sink = NotificationSink;
    // A sink that moves the query would cause a new notification; those that arise while it runs
    // are dropped, which prevents endless recursion.
    if (!sink || notifying_) return;
    // The sink may release the last reference to this object. Declared before the flag's guard,
    // this one is let go only after the flag has been restored.
    const Ref self{this};
    const ScopedValue notifying{notifying_, true};
    Argument arguments[]{{toVariant(action)}, {foundByKey}};
    sink->invoke(sink->findMember("Notify").value_or(defaultMemberId), InvokeKind::Get, arguments);
}

const Class& TKavComDispatcher::staticClass() {
    // Testing the connection here makes a failure appear when the query is made and not at its
    // first statement.
    constexpr auto NewQuery = [](TKavComDispatcher&) {
        auto made = makeObject<TKavComQuery>();
        made->query().TestConnection();
        return made;
    };
    static const Class table =
        Class::of<TKavComDispatcher>("IKavComDispatcher", "{476CDBBC-F681-4F3F-BBD3-EA65F6AC5377}")
            .property("KavrinProgram", &TKavComDispatcher::KavrinProgram, "The session's program package")
            .method("NewQuery", NewQuery, "A query object that is connected already")
            .property("WorkplaceSystem", &TKavComDispatcher::WorkplaceSystem, "The company runs the workplace system")
            .build();
    return table;
}

// Both values are copied once, so the dispatcher keeps showing the session as it was when the
// object was made.
TKavComDispatcher::TKavComDispatcher()
    : KavrinProgram{session().GetKavrinProgram()}, WorkplaceSystem{session().WorkPlaceVarmi} {}

} // namespace talvoren
