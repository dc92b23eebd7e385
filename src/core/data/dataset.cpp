/*
 * Keeps the state of a dataset through opening, moving, editing and closing, while derived classes
 * do the actual fetching through virtual calls. Opening runs InternalOpen, then the AfterOpen
 * event, then the positioning, and a failure at any of these closes the dataset again. Field
 * writes go into record_ and are marked in changed_, with the earlier record kept in
 * beforeChange_. Database failures end in DatabaseError, which stores the text and statement
 * before it picks the exception to throw.
 */
#include "core/data/dataset.hpp"

#include "core/ports.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/value_text.hpp"
#include "platform/automation/variant.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

constexpr int validationFailedMessage = -1598;

/// From `start` up to the mark `end`, trimmed.
std::string textFromOffset(std::string_view message, std::size_t start, std::string_view end = {}) {
    message.remove_prefix(std::min(start, message.size()));
    // Without the mark, find gives npos and substr takes the whole rest.
    return trim(end.empty() ? message : message.substr(0, message.find(end)));
}

std::string describeForeignKey(db::Connection* connection, const std::string& message) {
    const bool violation = IsDBErrorKind(message, DBErrorKind::dependentRowsExist) ||
                           IsDBErrorKind(message, DBErrorKind::parentRowMissing);
    auto* library = connection && violation ? findPort<ForeignKeyPort>() : nullptr;
    try {
        // A failure of the lookup yields an empty text, so DatabaseError still reports the
        // database's own error.
        return library ? library->ForeignDescription(*connection, message) : std::string{};
    } catch (const Exception&) {
        return {};
    }
}

} // namespace

TXKavSet::TXKavSet(Owner owner) : DeleteWarning{owner == Owner::form}, owner_{owner}, log_{owner == Owner::form} {}

void TXKavSet::fire(const Event& event) {
    // Calling an empty std::function would throw, and events may be left unset.
    if (event) event();
}

void TXKavSet::SetSQL(SqlText text) {
    CloseIfActive();
    sql_ = std::move(text);
}

void TXKavSet::AddSQL(const SqlText& line) {
    CloseIfActive();
    sql_.addLine(line);
}

void TXKavSet::OpenLocked(const SqlText& lockTable, const SqlText& lockWhere) {
    if (Active()) return;
    fire(BeforeOpen);
    ClearLastError();
    // Undoes a half-finished open on a return or an exception, without firing the close events. It
    // is dismissed once the positioning has succeeded.
    ScopeExit closing{[this] {
        closeQuietly();
        dropFields();
    }};
    if (!InternalOpen({trustedSql(trim(lockTable.str()), lockTable.author()),
                       trustedSql(trim(lockWhere.str()), lockWhere.author())}))
        return;
    // Set before AfterOpen, so its handler meets an open dataset, though one not yet positioned.
    state_ = RecordState::browse;
    fire(AfterOpen);
    positionAfterOpen();
    closing.dismiss();
}

void TXKavSet::Reopen() {
    if (!Active()) return;
    // Makes CloseIfActive keep the fields, so they outlive the close in between. Should Execute
    // fail, the guard in OpenLocked drops them all the same.
    const ScopedValue refreshing{refreshing_, true};
    CloseIfActive();
    Execute();
}

void TXKavSet::CloseIfActive() {
    if (!Active()) return;
    // BeforeClose and DoBeforeClose still see the open dataset and its record; what comes after
    // closeQuietly sees it closed.
    fire(BeforeClose);
    DoBeforeClose();
    closeQuietly();
    if (!refreshing_) dropFields();
    DoAfterClose();
    fire(AfterClose);
}

void TXKavSet::closeQuietly() {
    InternalClose();
    state_ = RecordState::closed;
    found_ = foundAny_ = bof_ = eof_ = false;
    record_.clear();
    beforeChange_.clear();
    changed_.clear();
}

void TXKavSet::dropFields() {
    fields_ = {};
    ++opening_;
}

void TXKavSet::MoveNextEx(bool goLastAtEof) {
    if (!eof_) FetchRecord(FetchKind::next);
    // Running past the end sets no row current, so going to the last row makes one current again
    // if there is any.
    if (goLastAtEof && eof_) MoveLast();
}

void TXKavSet::MovePriorEx(bool goFirstAtBof) {
    if (!bof_) FetchRecord(FetchKind::prior);
    if (goFirstAtBof && bof_) MoveFirst();
}

std::size_t TXKavSet::indexOf(std::string_view name) const {
    if (const auto index = fields_.find(name)) return *index;
    throw EFieldNotFound{name};
}

std::size_t TXKavSet::checkedIndex(std::int64_t index) const {
    // Checked while still signed: -1 cast to size_t would become a huge index.
    if (index < 0 || index >= FieldCount()) throw EListError{index};
    return static_cast<std::size_t>(index);
}

std::optional<TField> TXKavSet::FindField(std::string_view name) const {
    const auto index = fields_.find(name);
    return index ? std::optional{Fields(*index)} : std::nullopt;
}

std::optional<WritableField> TXKavSet::FindField(std::string_view name) {
    const auto index = fields_.find(name);
    return index ? std::optional{Fields(*index)} : std::nullopt;
}

void TXKavSet::SetFieldData(std::size_t index, db::Value value) {
    const bool calculated = StartsWithText("CLC_", fields_.column(index).name, true);
    // Writes to a closed dataset, a CLC_ field or an extra field are dropped without an error.
    if (!Active() || calculated || fields_.isExtra(index)) return;
    if (state_ == RecordState::browse) {
        // The first write in browse starts the edit, and the copy must be taken before put changes
        // the record. An insert is already under way in its own state and takes no copy here.
        beforeChange_ = record_;
        state_ = RecordState::edit;
    }
    // Earlier marks survive the resize, and new places start as false.
    changed_.resize(fields_.size());
    changed_[index] = true;
    record_.put(index, std::move(value));
}

std::string TXKavSet::GetServerName() const {
    return isBlank(settings_.server) ? session().VeriTabaniSunucusu : settings_.server;
}

std::string TXKavSet::GetDBSessionId() const {
    return settings_.sessionId.empty() ? session().GetDBSessionIdText() : settings_.sessionId;
}

void TXKavSet::SetLog(bool on) {
    // A change of the setting closes the dataset, unlike SetLogIfEnabled, which leaves it open.
    if (log_ != on) CloseIfActive();
    log_ = on;
}

bool TXKavSet::SetLogIfEnabled(bool on) {
    const bool enabled = sessionOrNull() && session().LogTutulsun;
    log_ = on && enabled;
    // Tells whether the session logs at all, not whether this dataset now does: with `on` false it
    // can still be true. Without a session it is false.
    return enabled;
}

void TXKavSet::ClearLastError() {
    lastError_.clear();
    lastStatement_.clear();
}

void TXKavSet::DatabaseError(const std::string& message, db::Connection* connection, const SqlText& statement) {
    // Stored first, because raiseIfRefusal searches lastError_ and callers can read both texts
    // after the throw.
    lastError_ = message;
    lastStatement_ = statement.empty() ? sql_.str() : statement.str();
    raiseIfRefusal();

    auto report = Name.empty() ? std::string{} : "DBQuery : " + Name;
    if (!lastStatement_.empty()) report += crlf + ("SQL : " + lastStatement_);
    const auto description = describeForeignKey(connection, message);
    if (description.empty()) throw EKavDataBaseError{report + crlf + message, message};
    throw EForeignKeyError{description + crlf + report, message};
}

// Throws for messages that the database's own rules raise on purpose, so the user sees their text
// without the SQL. It returns when no mark is found, and DatabaseError goes on to the general
// report.
void TXKavSet::raiseIfRefusal() {
    const auto behind = [this](std::string_view mark) -> std::optional<std::size_t> {
        const auto at = lastError_.find(mark);
        return at == std::string::npos ? std::nullopt : std::optional{at + mark.size()};
    };
    if (onOracle()) {
        if (behind("ORA-28115")) throw EAKVDBError{"Satır bazında güvenlik kısıtlamalarına uygun kayıt girmelisiniz."};
        // The mark ends just before a colon, which + 1 skips: "ORA-20000: Stock too low ORA-06512:
        // at" gives "Stock too low".
        if (const auto colon = behind("ORA-20000"))
            throw EAKVDBError{textFromOffset(lastError_, *colon + 1, "ORA-06512:")};
    } else if (const auto start = behind("MSSQLVALIDATION"); start && onSqlServer()) {
        const auto text = textFromOffset(lastError_, *start);
        // LastError gets the general message in front, while the exception carries the rule's text
        // alone.
        lastError_ = MessageText(validationFailedMessage) + crlf + text;
        throw EAKVDBError{text};
    }
}

bool SetSqlDetailLog(TXKavSet& dataset, bool on) {
    // The switch stands in for `on` only; logging still needs a session that has it enabled.
    return dataset.SetLogIfEnabled(on || IsSwitchOn("GENEL", "DETAYLOG"));
}

void SetVariantUnlessBlank(Variant& variant, const std::string& text) {
    // With the switch off, a blank text leaves the variant's earlier value in place.
    if (!isBlank(text) || IsSwitchOn("SONDEGER", "BOSGEC")) variant = text;
}

} // namespace talvoren
