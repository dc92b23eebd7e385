#include "core/data/connection/statements.hpp"
#include "core/data/cursors/table_select.hpp"
#include "core/data/query.hpp"
#include "core/data/transaction.hpp"
#include "core/data/write_statements.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/batch.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

constexpr int dateLockedMessage = -303;
constexpr int allowedDatesMessage = -819;
constexpr int noInsertRightMessage = -1343;
constexpr int noUpdateRightMessage = -1344;
constexpr int noDeleteRightMessage = -1345;
constexpr int confirmDeleteMessage = -1398;

int missingRightMessage(RightOperation operation) {
    if (operation == RightOperation::insert) return noInsertRightMessage;
    return operation == RightOperation::update ? noUpdateRightMessage : noDeleteRightMessage;
}

auto isOfColumn(std::string_view column) {
    return [column](const DefaultValue& entry) { return sameText(trim(entry.column), column); };
}

} // namespace

void TXQuery::Post() {
    const auto write = state_ == RecordState::insert ? RightOperation::insert : RightOperation::update;
    checkRight(write);
    const bool mainChanged = anyChanged(0, fields_.mainCount());
    const bool supplementChanged = anyChanged(fields_.mainCount(), fields_.storedCount());
    if (!mainChanged && !supplementChanged) return;

    if (mainChanged) stampAuditColumns(write);
    if (mainChanged && write == RightOperation::insert) {
        applyDefaults(session().VarsayilanAlanDegerleri);
        applyDefaults(DefaultValues);
    }
    fire(BeforePost);

    const auto& connection = AttachConnection(routed_);
    Transaction bothRows{connection, mainChanged && supplementChanged && !connection->inTransaction()};
    if (mainChanged) ExecuteWrite(mainStatement(write));
    if (write == RightOperation::insert) FetchIdentity();
    if (supplementChanged) ExecuteWrite(supplementStatement(write));
    bothRows.commit();
    finishPost(write);
}

void TXQuery::finishPost(RightOperation write) {
    const bool inserted = write == RightOperation::insert;
    const bool stays = inserted ? AfterInsertOpr == aiNone : AfterUpdateOpr == auNone;
    if (!stays) state_ = RecordState::browse;
    fire(AfterPost);
    if (stays) return tellGrid(FetchKind::first);
    reopenAfter(inserted ? OpenReason::inserted : OpenReason::updated);
}

void TXQuery::DeleteRecord() {
    if (state_ != RecordState::browse && !HasOption(QueryOption::externalDeleteSupport)) return;
    checkRight(RightOperation::remove);
    if (DeleteWarning && !askUser(MessageText(confirmDeleteMessage))) abortAfterPrompt();
    fire(BeforeDelete);
    ExecuteWrite(deleteStatement(writtenTable(), keysToDelete()));
    fire(AfterDelete);

    if (AfterDeleteOpr == adNone) return tellGrid(FetchKind::first);
    if (AfterDeleteOpr == adNext) FetchRecord(FetchKind::next);
    if (AfterDeleteOpr == adPrior) FetchRecord(FetchKind::prior);
    reopenAfter(OpenReason::deleted);
}

void TXQuery::checkRight(RightOperation write) {
    if (!RightChecking) return;
    const auto* current = sessionOrNull();
    const int module = current ? current->GetModulNo() : 0;
    const int program = current ? current->GetProgramNo() : 0;
    if (!current || !KullaniciHaklari(module, program).allows(write))
        DatabaseError(fmt::format("{} {}:{}", MessageText(missingRightMessage(write)), module, program));

    if (LockDateFields.empty() || current->AdminMi) return;
    if (write == RightOperation::update && state_ == RecordState::edit) CheckLockDate(beforeChange_);
    CheckLockDate(record_);
}

DateTime TXQuery::lockDateOf(const RecordBuffer& record) const {
    if (!contains(LockDateFields, ";")) return cellDate(record[indexOf(trim(LockDateFields))]);
    auto names = split(LockDateFields, ";");
    std::erase_if(names, isBlank);
    const auto takeLast = [&] {
        if (names.empty()) return 1;
        const auto part = narrow<int>(cellInteger(record[indexOf(trim(names.back()))]));
        names.pop_back();
        return part;
    };
    const int year = takeLast();
    const int month = takeLast();
    return DateTime::of(year, month, takeLast());
}

void TXQuery::CheckLockDate(const RecordBuffer& record) const {
    const auto range = allowedDates(KullaniciTarihAraligi(session().GetModulNo(), session().GetProgramNo()));
    if (range.contains(lockDateOf(record))) return;
    throw EDatabaseError{fmt::format("{}\r\n{} {} {}", MessageText(dateLockedMessage), MessageText(allowedDatesMessage),
                                     dateToText(range.start, shownFormats()), dateToText(range.end, shownFormats()))};
}

bool TXQuery::anyChanged(std::size_t first, std::size_t end) const {
    for (auto index = first; index < end; ++index)
        if (isChanged(index)) return true;
    return false;
}

void TXQuery::stampAuditColumns(RightOperation write) {
    const bool inserting = write == RightOperation::insert;
    if (const auto user = findMainField(inserting ? "KAYITYAPANKUL" : "DUZELTMEYAPANKUL"))
        *user = session().KullaniciAdi;
    if (const auto time = findMainField(inserting ? "KAYITTARIHI" : "DUZELTMETARIHI")) *time = now();
}

void TXQuery::applyDefaults(std::span<const DefaultValue> defaults) {
    for (const auto& [column, value] : defaults) {
        const auto name = trim(column);
        const auto field = findMainField(name);
        if (field && findText(NoDefaultFields, name) == std::string_view::npos) *field = value;
    }
}

std::optional<WritableField> TXQuery::findMainField(std::string_view name) {
    const auto field = FindField(name);
    return field && field->Index() < fields_.mainCount() ? field : std::nullopt;
}

void TXQuery::SetDefaultValue(const std::string& column, const std::string& value) {
    RemoveDefaultValue(column);
    DefaultValues.push_back({column, value});
}

void TXQuery::RemoveDefaultValue(std::string_view column) {
    std::erase_if(DefaultValues, isOfColumn(column));
}

SqlText TXQuery::KapsamKosulu() const {
    const auto column = session().GetKapsamAlani();
    const auto own = std::ranges::find_if(DefaultValues, isOfColumn(column));
    if (own == DefaultValues.end() || isBlank(own->value)) return session().KapsamKosulu();
    const auto number = tryParseInteger(own->value);
    return sql("({} = {})", sqlName(column), number ? toSql(*number) : SqlQuote(own->value));
}

db::Value TXQuery::valueToWrite(std::size_t index, NullCheck mode) const {
    const auto field = Fields(index);
    bool isNull = field.IsNull();
    if (OnCheckingNullField) OnCheckingNullField(field, mode, isNull);
    if (isNull) return {};
    auto value = field.IsNull() ? convertedFor(field.column(), {}) : field.value();
    if (OnFieldExpression) OnFieldExpression(field, value, false);
    return value;
}

std::vector<db::Parameter> TXQuery::changedValues(std::size_t first, std::size_t end) const {
    std::vector<db::Parameter> values;
    for (auto index = first; index < end; ++index)
        if (isChanged(index))
            values.push_back({fields_.column(index).name, valueToWrite(index, NullCheck::writtenValue)});
    return values;
}

SqlText TXQuery::writtenTable() const {
    return sqlName(upperAscii(isBlank(WriteTableName) ? TableName : WriteTableName));
}

void TXQuery::requireKeys() {
    if (keys_.empty()) DatabaseError("Index field names must be set");
}

std::vector<db::Parameter> TXQuery::keysToUpdate() {
    requireKeys();
    if (savedKeys_.size() != keys_.size()) DatabaseError("No current record to update");
    std::vector<db::Parameter> keys;
    for (std::size_t index = 0; index < keys_.size(); ++index) {
        auto& key = keys.emplace_back(db::Parameter{std::string{keys_[index].column()}, savedKeys_[index]});
        if (OnFieldExpression && !db::isNull(key.value)) OnFieldExpression((*this)[key.name], key.value, false);
    }
    return keys;
}

std::vector<db::Parameter> TXQuery::keysToDelete() {
    requireKeys();
    std::vector<db::Parameter> keys;
    keys.reserve(keys_.size());
    for (const auto& key : keys_)
        keys.push_back({std::string{key.column()}, valueToWrite(indexOf(key.column()), NullCheck::deleteKey)});
    return keys;
}

WriteStatement TXQuery::mainStatement(RightOperation write) {
    auto values = changedValues(0, fields_.mainCount());
    if (write == RightOperation::insert) return insertStatement(writtenTable(), std::move(values));
    return updateStatement(writtenTable(), std::move(values), keysToUpdate());
}

WriteStatement TXQuery::supplementStatement(RightOperation write) {
    const auto table = sqlName(upperAscii(SuppTableName));
    auto values = changedValues(fields_.mainCount(), fields_.storedCount());
    if (write == RightOperation::insert) return insertStatement(table, std::move(values));
    return supplementUpdateStatement(table, std::move(values), {supplementKey_, keysToUpdate().front().value});
}

void TXQuery::ExecuteWrite(const WriteStatement& statement) {
    ScopeExit undoing{[this] {
        if (std::exchange(InTransaction, false)) RollbackTransaction(Connection());
    }};
    auto text = statement.text;
    if (sendsQueryInfo()) text = statement.parameters.empty() ? QueryInfoCall(text, false, Log()) : withQueryInfo(text);
    reportingFailure(statement.text, [&] { target().ExecADOQuery(text, statement.parameters); });
    undoing.dismiss();
}

bool TXQuery::sendsQueryInfo() const {
    if (!session().LogTutulsun || NoQueryInfo || routed_) return false;
    return !sameText(DataBaseType() == dtMsSQL ? DataBaseName() : UserName(), systemDatabase);
}

SqlText TXQuery::withQueryInfo(const SqlText& statement) const {
    return BatchBlock(std::array{QueryInfoCall({}, true, Log()), statement}, DataBaseType());
}

void TXQuery::FetchIdentity() {
    if (!GetIdentity || isBlank(SequenceName)) return;
    const auto statement =
        DataBaseType() == dtMsSQL ? "SELECT @@identity" : sql("SELECT {}.CURRVAL FROM DUAL", sqlName(SequenceName));
    reportingFailure(statement, [&] {
        const auto result = target().OpenADOQuery(statement);
        if (!result || result->rowCount() == 0) throw EKavrinDataBaseException{"The new row's number was not returned"};
        IdentityValue = narrow<std::int32_t>(cellInteger(result->row(0).front()));
    });
}

} // namespace talvoren
