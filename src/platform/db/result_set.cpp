/*
 * Resolves column names to positions, and positions to cells. Columns builds its indexes once, in
 * the constructor, and find() and findUnique() only read them. ResultSet keeps its rows in one
 * flat vector, cut by the column count.
 */
#include "platform/db/result_set.hpp"

#include "platform/base/errors.hpp"

#include <algorithm>

namespace talvoren::db {

namespace {

bool isUnnamed(const Column& column) {
    // A name that starts with a parenthesis counts as unnamed too.
    return column.name.empty() || column.name.starts_with('(');
}

std::optional<std::size_t> indexIn(const auto& names, std::string_view name) {
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional{found->second};
}

} // namespace

Columns::Columns(std::vector<Column> columns) : columns_{std::move(columns)}, earlierUses_(columns_.size()) {
    std::vector<std::uint32_t> uses(columns_.size());
    for (std::size_t index = 0; index < columns_.size(); ++index) {
        // A repeated name yields its first column's index, which also picks the counter: ID, id,
        // ID count 0, 1, 2 and become ID, ID_1, ID_2.
        const auto [first, isFirst] = indexes_.emplace(columns_[index].name, index);
        earlierUses_[index] = uses[first->second]++;
        // uniqueName() reads earlierUses_, so the count must be set by now.
        if (isUnnamed(columns_[index]) || !isFirst) madeUpNames_.emplace(uniqueName(index), index);
    }
}

std::optional<std::size_t> Columns::find(std::string_view name) const {
    return indexIn(indexes_, name);
}

std::string Columns::uniqueName(std::size_t index) const {
    const auto& column = columns_[index];
    if (isUnnamed(column)) return "COLUMN" + std::to_string(index + 1);
    if (earlierUses_[index] == 0) return upperAscii(column.name);
    return upperAscii(column.name) + "_" + std::to_string(earlierUses_[index]);
}

std::optional<std::size_t> Columns::findUnique(std::string_view name) const {
    auto own = find(name);
    if (own && isUnnamed(columns_[*own])) own.reset();
    const auto madeUp = indexIn(madeUpNames_, name);
    // With columns ID, ID and ID_1, the name ID_1 is made up for the second and the third's own;
    // the earlier one wins.
    if (own && madeUp) return std::min(*own, *madeUp);
    return own ? own : madeUp;
}

ResultSet::ResultSet(std::shared_ptr<const Columns> columns, std::vector<Value> cells, std::vector<ExactDecimal> exact)
    : columns_{std::move(columns)}, cells_{std::move(cells)}, exact_{std::move(exact)} {}

std::span<const Value> ResultSet::row(std::size_t index) const {
    if (index >= rowCount()) throw EListError{static_cast<std::int64_t>(index)};
    return std::span{cells_}.subspan(index * columns_->size(), columns_->size());
}

std::optional<std::string_view> ResultSet::exactDecimal(std::size_t row, std::size_t column) const {
    if (row >= rowCount() || column >= columns_->size()) return {};
    // With three columns, row 2 and column 1 give cell 7.
    const auto cell = row * columns_->size() + column;
    // The search, which needs exact_ sorted by cell, may stop at a later cell, hence the
    // comparison after it.
    const auto found = std::ranges::lower_bound(exact_, cell, {}, &ExactDecimal::cell);
    if (found == exact_.end() || found->cell != cell) return {};
    return found->digits;
}

} // namespace talvoren::db
