#include "core/data/connection/statements.hpp"
#include "core/data/cursors/table_cursor.hpp"
#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/session/modules.hpp"
#include "core/sql/value_text.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"

namespace talvoren {
namespace {

constexpr std::string_view messageMark = "__@@##__";
/// Stored references name the general module by its position in the module table.
constexpr int generalModulePosition = 23;

const std::string* messageReference(const db::Value& cell) {
    const auto* text = std::get_if<std::string>(&cell);
    return text && text->starts_with(messageMark) ? text : nullptr;
}

/// "MODULE,NUMBER", or a number of the session's module.
std::string referencedMessage(std::string_view reference) {
    const auto comma = reference.find(',');
    if (comma == std::string_view::npos) return MessageText(parseInteger(reference));
    const int named = parseInteger(reference.substr(0, comma));
    const int module = named == generalModulePosition ? generalModule : named;
    ModulIndeksi(module); // Raises for a module that does not exist.
    return ModuleMessageText(parseInteger(reference.substr(comma + 1)), module);
}

std::string translated(const std::string& stored) {
    try {
        return RemoveText("&", referencedMessage(std::string_view{stored}.substr(messageMark.size())));
    } catch (const Exception& error) {
        throw Exception{"Kavrin veri tabanı - dil çevrim hatası \r\nResource id " + stored + crlf + "Convert error " +
                        error.what()};
    }
}

} // namespace

void TXQuery::FetchRecord(FetchKind kind) {
    const bool stepping = kind == FetchKind::next || kind == FetchKind::prior;
    if (!Active() || (stepping && state_ == RecordState::insert)) return;
    if (kind == FetchKind::next && bof_) kind = FetchKind::first;
    if (kind == FetchKind::prior && eof_) kind = FetchKind::last;

    bool found = false;
    reportingFailure({}, [&] { found = cursor_->Fetch(kind); });
    arrive(kind, found, false);
}

void TXQuery::arrive(FetchKind kind, bool found, bool byKey) {
    found_ = found;
    if (found) {
        foundAny_ = true;
        bof_ = eof_ = false;
        loadRow();
    } else if (kind == FetchKind::first || kind == FetchKind::next) {
        eof_ = true;
    } else if (kind != FetchKind::current) {
        bof_ = true;
    }
    changed_.clear();
    state_ = RecordState::browse;
    if (!NotificationsOff) tellGrid(kind, byKey);
}

void TXQuery::loadRow() {
    auto row = cursor_->row();
    const auto cells = row.cells;
    record_.show(std::move(row));
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (const auto* reference = messageReference(cells[index])) {
            record_.put(index, translated(*reference));
        } else if (OnFieldExpression) {
            auto value = cells[index];
            OnFieldExpression(Fields(index), value, true);
            record_.put(index, std::move(value));
        }
    }
    if (keys_.empty() || TableName.empty()) return;
    SaveKeyValues();
    if (hasSupplement()) loadSupplementRow();
}

void TXQuery::loadSupplementRow() {
    const auto statement = sql("Select * From {} Where {} = :Param0", sqlName(SuppTableName), sqlName(supplementKey_));
    const db::Parameter key[]{{"Param0", savedKeys_.front()}};
    reportingFailure(statement, [&] {
        const auto result = target().OpenADOQuery(statement, key);
        if (!result || result->rowCount() == 0) return;
        const auto cells = result->row(0);
        for (auto index = fields_.mainCount(); index < fields_.storedCount(); ++index)
            record_.put(index, itemAt(cells, index - fields_.mainCount()));
    });
}

void TXQuery::SaveKeyValues() {
    savedKeys_.clear();
    for (const auto& key : keys_) savedKeys_.push_back(record_[indexOf(key.column())]);
}

std::string TXQuery::GetKeyValue(int index) const {
    if (index < 0 || std::cmp_greater_equal(index, mostKeyFields)) throw ERangeError{};
    return index < std::ssize(savedKeys_) ? cellText(itemAt(savedKeys_, index)) : std::string{};
}

bool TXQuery::FindKeyValues(std::span<const db::Value> values) {
    if (!tableCursor_) return false;
    reportingFailure({}, [&] { found_ = tableCursor_->FindKey(values); });
    if (found_) arrive(FetchKind::current, true, true);
    return found_;
}

int TXQuery::MoveBy(int distance) {
    if (!Active() || distance == 0 || (distance > 0 ? eof_ : bof_)) return 0;
    const auto kind = distance > 0 ? FetchKind::next : FetchKind::prior;
    const int step = distance > 0 ? 1 : -1;
    int moved = 0;
    while (moved != distance && state_ != RecordState::insert) {
        FetchRecord(kind);
        if (!found_) break;
        moved += step;
    }
    return moved;
}

void TXQuery::tellGrid(FetchKind action, bool foundByKey) const {
    if (GridHook) GridHook(action, foundByKey);
}

void TXQuery::reopenAfter(OpenReason reason) {
    const ScopedValue why{reason_, reason};
    Reopen();
}

void TXQuery::positionAfterOpen() {
    // An open is told once, as the move it ended on.
    FetchKind arrived{};
    {
        const ScopedValue quiet{NotificationsOff, true};
        arrived = position();
    }
    tellGrid(arrived);
}

/// The answer is the move to tell the grid of.
FetchKind TXQuery::position() {
    using enum FetchKind;
    switch (reason_) {
    case OpenReason::plain:
        if (owner_ == Owner::none) {
            MoveFirst();
            return first;
        }
        if (AfterOpenOpr != aoInsert) return moveOrInsert(AfterOpenOpr == aoFirst ? first : last);
        break;
    case OpenReason::inserted:
        if (AfterInsertOpr != aiInsert) return moveOrInsert(AfterInsertOpr == aiFirst ? first : last);
        break;
    case OpenReason::updated:
        if (AfterUpdateOpr == auNext || AfterUpdateOpr == auPrior)
            return resumeAtUpdatedRow(AfterUpdateOpr == auNext ? next : prior);
        if (AfterUpdateOpr != auInsert) return moveOrInsert(AfterUpdateOpr == auFirst ? first : last);
        break;
    case OpenReason::deleted:
        if (AfterDeleteOpr == adNext || AfterDeleteOpr == adPrior)
            return resumeBesideDeletedRow(AfterDeleteOpr == adNext ? next : prior);
        if (AfterDeleteOpr != adInsert) return moveOrInsert(AfterDeleteOpr == adFirst ? first : last);
        break;
    }
    InsertRecord();
    return first;
}

FetchKind TXQuery::moveOrInsert(FetchKind kind) {
    FetchRecord(kind);
    if (found_) return kind;
    InsertRecord();
    return FetchKind::first;
}

FetchKind TXQuery::resumeAtUpdatedRow(FetchKind direction) {
    // The update may have moved the row away, or out of the filter; the walk goes on from where it was.
    auto keys = savedKeys_;
    if (!FindKeyValues(keys) && tableCursor_) tableCursor_->resumeFrom(std::move(keys));
    FetchRecord(direction);
    return direction;
}

FetchKind TXQuery::resumeBesideDeletedRow(FetchKind direction) {
    if (FindKeyValues(std::vector{savedKeys_})) return direction;
    InsertRecord();
    return FetchKind::first;
}

void TXQuery::InsertRecord() {
    if (!Active()) throw EDatabaseError{"Cannot perform this operation on a closed dataset"};
    if (state_ == RecordState::insert) return;
    fire(BeforeInsert);
    if (state_ == RecordState::browse) beforeChange_ = record_;
    state_ = RecordState::insert;
    ClearChangeFlags();
    fire(AfterInsert);
}

void TXQuery::Cancel() {
    if (!Active()) return;
    fire(BeforeCancel);
    if (state_ == RecordState::insert && !found_) {
        ClearChangeFlags();
    } else if (state_ != RecordState::browse) {
        record_ = beforeChange_;
        changed_.clear();
        state_ = RecordState::browse;
    }
    fire(AfterCancel);
}

void TXQuery::ClearChangeFlags() {
    changed_.clear();
    record_.clear();
}

} // namespace talvoren
