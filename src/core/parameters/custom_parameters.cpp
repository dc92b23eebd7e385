#include "core/parameters/custom_parameters.hpp"

#include "core/data/query.hpp"
#include "core/session/environment.hpp"
#include "core/sql/dialect.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/numbers.hpp"

#include <algorithm>

namespace talvoren {
namespace {

std::string AgacAnahtari(std::string_view group, std::string_view key) {
    constexpr char escape = 27;
    return std::string{group}.append(1, escape).append(key);
}

} // namespace

void TCustomPrm::Reload() {
    *this = {};
    TXQuery query;
    try {
        query.OpenSQL(sql("SELECT  GRUPKOD, ANAHTAR, DEGER FROM {} WHERE PAKETNO = {}",
                          QualifiedTableName("KAVRIN", "PRGOZELPRM"), session().GetKavrinProgram()));
    } catch (const Exception&) {
        return;
    }
    for (const auto& row : query) Add(row["GRUPKOD"].AsString(), row["ANAHTAR"].AsString(), row["DEGER"].AsString());
}

bool TCustomPrm::Exists(std::string_view group, std::string_view key) const {
    return positions_.contains(AgacAnahtari(group, key));
}

void TCustomPrm::Add(std::string_view group, std::string_view key, std::string_view value) {
    Record record{group, key, value};
    if (positions_.try_emplace(AgacAnahtari(record.group, record.key), records_.size()).second)
        records_.push_back(std::move(record));
}

std::string TCustomPrm::ReadString(std::string_view group, std::string_view key) const {
    return ReadRaw(AgacAnahtari(group, key));
}

int TCustomPrm::ReadInteger(std::string_view group, std::string_view key) const {
    return parseInteger(ReadString(group, key));
}

double TCustomPrm::ReadFloat(std::string_view group, std::string_view key) const {
    const auto& formats = session().formats;
    auto text = ReadString(group, key);
    std::ranges::replace(text, formats.thousandSeparator, formats.decimalSeparator);
    return parseFloat(text, formats);
}

DateTime TCustomPrm::ReadDate(std::string_view group, std::string_view key) const {
    return parseDateTime(ReadString(group, key), session().formats);
}

std::string TCustomPrm::ReadRaw(std::string_view treeKey) const {
    const auto found = positions_.find(treeKey);
    return found == positions_.end() ? "" : records_[found->second].value.str();
}

void TCustomPrm::WriteRaw(std::string_view treeKey, std::string_view value) {
    const auto [position, added] = positions_.try_emplace(std::string{treeKey}, records_.size());
    if (added) records_.emplace_back();
    records_[position->second].value = value;
}

const std::string& TCustomPrm::GroupOf(int index) const {
    return itemAt(records_, index).group;
}

const std::string& TCustomPrm::KeyOf(int index) const {
    return itemAt(records_, index).key;
}

const std::string& TCustomPrm::ValueOf(int index) const {
    return itemAt(records_, index).value;
}

void TCustomPrm::NesneKaydet(std::string_view name, std::unique_ptr<NamedObject> object) {
    objects_.try_emplace(std::string{name}, std::move(object));
}

} // namespace talvoren
