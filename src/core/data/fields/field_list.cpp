/*
 * Maps field indexes to columns and names over three ranges laid end to end: main columns,
 * supplementary columns and extra fields. The first two are shared through pointers, and only the
 * extras are owned. find leads back from a name to an index, trying the columns' own names before
 * the made-up ones. Supplementary columns belong in the list before the extras, because adding
 * them later would shift the extras' indexes.
 */
#include "core/data/fields/field_list.hpp"

#include "core/data/errors.hpp"
#include "core/sql/value_text.hpp"

#include <algorithm>

namespace talvoren {
namespace {

constexpr int longestStringField = 255;

TFieldType decimalFieldType(const db::Column& column) {
    if (column.scale != 0) return TFieldType::ftFloat;
    // The sizes are compared for equality and are no upper bound: 5 digits give ftSmallint, 4 give
    // ftInteger.
    return column.size == 3 || column.size == 5 ? TFieldType::ftSmallint : TFieldType::ftInteger;
}

} // namespace

TFieldType fieldTypeOf(const db::Column& column) {
    using enum db::ColumnType;
    switch (column.type) {
    case bit: return TFieldType::ftBoolean;
    case tinyInt: return TFieldType::ftWord;
    case smallInt: return TFieldType::ftSmallint;
    case integer: return column.identity ? TFieldType::ftAutoInc : TFieldType::ftInteger;
    case bigInt: return TFieldType::ftLargeint;
    case floating: return TFieldType::ftFloat;
    case decimal: return decimalFieldType(column);
    case dateTime: return TFieldType::ftDateTime;
    // A text of size 255 is still a string field; from 256 on it is a blob.
    case text: return column.size > longestStringField ? TFieldType::ftBlob : TFieldType::ftString;
    case binary: return TFieldType::ftVarBytes;
    case memo:
    case blob: return TFieldType::ftBlob;
    }
    return TFieldType::ftUnknown;
}

FieldList::FieldList(std::shared_ptr<const db::Columns> columns)
    : main_{std::move(columns)}, mainCount_{main_->size()} {}

void FieldList::addSupplement(std::shared_ptr<const db::Columns> columns, std::size_t count, std::string_view mainTable,
                              std::string_view table) {
    // Checked before anything is changed, so a refused call leaves the list as it was.
    if (count > columns->size()) throw EListError{static_cast<std::int64_t>(columns->size())};
    supplement_ = std::move(columns);
    supplementCount_ = count;
    mainPrefix_ = upperAscii(trim(mainTable)) + ".";
    supplementPrefix_ = upperAscii(trim(table)) + ".";
}

void FieldList::addExtra(std::string_view name) {
    if (!find(name)) extras_.push_back({.name = upperAscii(name), .size = 1});
}

const db::Column& FieldList::column(std::size_t index) const {
    if (index < mainCount_) return (*main_)[index];
    // Each range counts from its own start: with 5 main and 2 supplementary columns, index 6 is
    // the second supplementary column and index 7 the first extra.
    return isExtra(index) ? extras_[index - storedCount()] : (*supplement_)[index - mainCount_];
}

TFieldType FieldList::type(std::size_t index) const {
    return fieldTypeOf(column(index));
}

std::string FieldList::name(std::size_t index) const {
    // The prefix is empty until addSupplement sets it, so with a single table this is the plain
    // column name.
    if (index < mainCount_) return mainPrefix_ + main_->uniqueName(index);
    return isExtra(index) ? column(index).name : supplementPrefix_ + supplement_->uniqueName(index - mainCount_);
}

std::optional<std::size_t> FieldList::find(std::string_view name) const {
    // A default-constructed list has no columns to ask, and findMadeUpName relies on both tests
    // when it uses main_ and the name's last character.
    if (!main_ || name.empty()) return std::nullopt;
    // When both tables have a column of this name the main one wins; the other is reached by its
    // table name in front.
    if (const auto index = main_->find(name)) return index;
    for (auto index = mainCount_; index < size(); ++index)
        if (sameText(column(index).name, name)) return index;
    return findMadeUpName(name);
}

std::optional<std::size_t> FieldList::findMadeUpName(std::string_view name) const {
    // Made-up names in a single table end in a digit, as in COLUMN2 or NAME_1, so other names can
    // skip the second search.
    if (!supplement_) return isDigit(name.back()) ? main_->findUnique(name) : std::nullopt;
    // With a second table every field's name has its table before it.
    if (StartsWithText(mainPrefix_, name, true))
        if (const auto index = main_->findUnique(name.substr(mainPrefix_.size())); index && *index < mainCount_)
            return index;
    // Reached also when the main prefix matched but no column did. The shared columns may number
    // more than were taken over, so a match at or beyond supplementCount_ is no field of this
    // list.
    if (StartsWithText(supplementPrefix_, name, true))
        if (const auto index = supplement_->findUnique(name.substr(supplementPrefix_.size()));
            index && *index < supplementCount_)
            return mainCount_ + *index;
    return std::nullopt;
}

} // namespace talvoren
