/*
 * Keeps a sheet's values by row, each row a list sorted by column, and its formats apart from them
 * as a list of ranges laid over one another in order. Inserting and deleting rows or columns both
 * run through one index shift, applied alike to cells, sizes, hidden lines, breaks and format
 * ranges. FormatLookup works out the same formats as formatAt but shares one result among all
 * cells under the same ranges. It prepares its tables from the sheet's formats when constructed,
 * so these must not change while it is in use.
 */
#include "platform/sheets/sheet.hpp"

#include <algorithm>

namespace talvoren::sheets {
namespace {

/// Where an index goes when rows (or columns) are inserted or deleted; nullopt when it goes away.
struct Shift {
    // The first index that moves or goes away.
    int at;
    int count; // negative: deleted
    int last;

    // Deleting three from 5 on (at 5, count -3) leaves 4 alone, drops 5 to 7 and turns 8 into 5.
    // An insert drops what it would push past the last index.
    std::optional<int> index(int i) const {
        if (count >= 0) {
            if (i < at) return i;
            return i + count <= last ? std::optional{i + count} : std::nullopt;
        }
        if (i < at) return i;
        if (i < at - count) return std::nullopt;
        return i + count;
    }

    /// A range keeps what survives of it; one that reaches the last index (a whole column's format) still does.
    std::optional<std::pair<int, int>> span(int low, int high) const {
        // Must be noted before high changes below.
        const bool toTheEnd = high == last;
        if (count >= 0) {
            // An insert inside a range widens it: two rows at 5 turn 3 to 6 into 3 to 8. One at or
            // before its start moves it as a whole.
            if (low >= at) low += count;
            if (high >= at) high = std::min(last, high + count);
        } else {
            const int end = at - count; // first index after the deleted ones
            // An end inside the deleted part moves to that part's edge. With 5 to 7 deleted, 3 to
            // 6 becomes 3 to 4, and 6 to 10 becomes 5 to 7. A range of just 5 to 7 becomes 5 to 4,
            // which the test below takes as gone.
            low = low < at ? low : (low >= end ? low + count : at);
            high = high < at ? high : (high >= end ? high + count : at - 1);
        }
        if (toTheEnd) high = last;
        if (low > std::min(high, last)) return std::nullopt;
        return std::pair{low, high};
    }
};

// Two surviving indexes never land on the same place, so emplace loses no value.
template <typename Value>
std::map<int, Value> shifted(std::map<int, Value>&& from, const Shift& shift) {
    std::map<int, Value> to;
    for (auto& [index, value] : from)
        if (const auto moved = shift.index(index)) to.emplace(*moved, std::move(value));
    return to;
}

template <typename Value>
std::vector<std::pair<int, Value>> shifted(std::vector<std::pair<int, Value>>&& from, const Shift& shift) {
    // A shift keeps the order of what it keeps.
    std::vector<std::pair<int, Value>> to;
    for (auto& [index, value] : from)
        if (const auto moved = shift.index(index)) to.emplace_back(*moved, std::move(value));
    return to;
}

/// The first cell of a row at or after the column.
template <typename Cells>
auto atOrAfter(Cells& cells, int col) {
    // Relies on the cells being sorted by column. The result may be the end or a later column, so
    // a caller that wants this very cell must compare.
    return std::ranges::lower_bound(cells, col, {}, [](const auto& cell) { return cell.first; });
}

std::set<int> shifted(const std::set<int>& from, const Shift& shift) {
    std::set<int> to;
    for (const int index : from)
        if (const auto moved = shift.index(index)) to.insert(*moved);
    return to;
}

/// The formats keep what survives of their ranges along one axis.
void shiftFormats(std::vector<FormatRange>& formats, const Shift& shift, int CellRange::* low, int CellRange::* high) {
    // Survivors keep their order, since it decides which format lies on top. The member pointers
    // choose the axis, so rows and columns share this code.
    std::vector<FormatRange> kept;
    for (auto entry : formats)
        if (const auto span = shift.span(entry.range.*low, entry.range.*high)) {
            std::tie(entry.range.*low, entry.range.*high) = *span;
            kept.push_back(std::move(entry));
        }
    formats = std::move(kept);
}

} // namespace

// A missing cell answers with one shared empty value, so the reference is valid either way. A
// reference to a stored cell lasts only until its row changes.
const CellValue& Sheet::value(int row, int col) const {
    static const CellValue empty;
    const auto found = rows_.find(row);
    if (found == rows_.end()) return empty;
    const auto cell = atOrAfter(found->second, col);
    return cell == found->second.end() || cell->first != col ? empty : cell->second;
}

// Keeps two rules the rest depends on: cells in a row are sorted with one per column, and no row
// is without cells. Setting an empty value therefore removes the cell, and the row along with its
// last cell.
void Sheet::setValue(int row, int col, CellValue value) {
    if (std::holds_alternative<std::monostate>(value)) {
        const auto found = rows_.find(row);
        if (found == rows_.end()) return;
        auto& cells = found->second;
        if (const auto cell = atOrAfter(cells, col); cell != cells.end() && cell->first == col) cells.erase(cell);
        if (cells.empty()) rows_.erase(found);
        return;
    }
    // Reports write row after row and cell after cell: those go at the end without a search, and a new last row
    // makes room for as many cells as the row before it.
    auto found = rows_.end();
    if (rows_.empty() || rows_.rbegin()->first < row) {
        // Capped at 32, so a single wide row does not make every row after it reserve as much.
        const auto width = rows_.empty() ? std::size_t{1} : std::min(rows_.rbegin()->second.size(), std::size_t{32});
        found = rows_.emplace_hint(rows_.end(), row, Cells{});
        found->second.reserve(width);
    } else if (rows_.rbegin()->first == row) {
        found = std::prev(rows_.end());
    } else {
        found = rows_.try_emplace(row).first;
    }
    auto& cells = found->second;
    if (cells.empty() || cells.back().first < col) {
        cells.emplace_back(col, std::move(value));
        return;
    }
    // Points at the cell itself or at the first one further right, and inserting before that one
    // keeps the order.
    const auto cell = atOrAfter(cells, col);
    if (cell != cells.end() && cell->first == col)
        cell->second = std::move(value);
    else
        cells.emplace(cell, col, std::move(value));
}

int Sheet::lastRow() const {
    return rows_.empty() ? 0 : rows_.rbegin()->first;
}

// The last cell of a row is its rightmost. Reading it without a check is possible only because
// empty rows are never kept.
int Sheet::lastCol() const {
    int last = 0;
    for (const auto& [row, cells] : rows_) last = std::max(last, cells.rbegin()->first);
    return last;
}

std::size_t Sheet::cellCount() const {
    std::size_t count = 0;
    for (const auto& [row, cells] : rows_) count += cells.size();
    return count;
}

void Sheet::clearValues(const CellRange& range) {
    for (auto row = rows_.lower_bound(range.row1); row != rows_.end() && row->first <= range.row2;) {
        auto& cells = row->second;
        // The second bound is the first cell that stays, hence the column after the range.
        cells.erase(atOrAfter(cells, range.col1), atOrAfter(cells, range.col2 + 1));
        row = cells.empty() ? rows_.erase(row) : std::next(row);
    }
}

// Later entries go over earlier ones, and a reset first drops all that lies below it. Bold, then a
// reset, then italic gives the base with italic only.
CellFormat Sheet::formatAt(int row, int col, const CellFormat& base) const {
    CellFormat format = base;
    for (const auto& entry : formats_)
        if (entry.range.contains(row, col)) {
            if (entry.reset) format = base;
            entry.patch.applyTo(format);
        }
    return format;
}

// Gives each format one bit of a 64-bit mask, which is why the tables stay empty above 64 formats.
// If formats 0 and 2 cover column 3, its mask is 1 + 4 = 5.
FormatLookup::FormatLookup(const Sheet& sheet, CellFormat base) : sheet_{sheet}, base_{std::move(base)} {
    const auto& formats = sheet_.formats();
    if (formats.size() > 64) return;
    colMasks_.assign(MaxSheetCols + 1, 0);
    byCol_.assign(MaxSheetCols + 1, nullptr);
    for (std::size_t index = 0; index < formats.size(); ++index)
        for (int col = std::max(formats[index].range.col1, 1); col <= std::min(formats[index].range.col2, MaxSheetCols);
             ++col)
            colMasks_[col] |= std::uint64_t{1} << index;
}

// A range holds a cell when it spans both its row and its column, so the row's mask and the
// column's mask combined by AND name exactly the formats over it. Row mask 6 and column mask 5
// leave 4: only format 2.
FormatLookup::Found FormatLookup::byMask(int row, int col) {
    const auto& formats = sheet_.formats();
    if (last_ == nullptr || row != maskedRow_) {
        std::uint64_t rowMask = 0;
        for (std::size_t index = 0; index < formats.size(); ++index)
            if (row >= formats[index].range.row1 && row <= formats[index].range.row2)
                rowMask |= std::uint64_t{1} << index;
        // Rows under the same ranges have the same formats column by column.
        if (last_ == nullptr || rowMask != rowMask_) {
            // byCol_ holds answers for the current row mask. Only the columns filled since the
            // last change are emptied, not the full width of the sheet.
            for (const int column : colsFound_) byCol_[column] = nullptr;
            colsFound_.clear();
        }
        rowMask_ = rowMask;
        maskedRow_ = row;
    }
    if (const auto* known = byCol_[col]) return found(*known);
    const auto mask = rowMask_ & colMasks_[col];
    // Cells side by side are mostly under the same ranges.
    if (last_ == nullptr || mask != lastMask_) {
        auto known = byMask_.find(mask);
        if (known == byMask_.end()) {
            holding_.clear();
            for (std::uint32_t index = 0; index < formats.size(); ++index)
                if ((mask >> index) & 1) holding_.push_back(index);
            known = byMask_.emplace(mask, Entry{formatOf(holding_), count_++}).first;
        }
        lastMask_ = mask;
        // last_ and byCol_ point into byMask_, so its entries must stay where they are while it
        // grows.
        last_ = &known->second;
    }
    byCol_[col] = last_;
    colsFound_.push_back(col);
    return found(*last_);
}

// Does the same without masks: the ascending list of covering formats is itself the key. It walks
// all formats for each cell.
FormatLookup::Found FormatLookup::byList(int row, int col) {
    holding_.clear();
    const auto& formats = sheet_.formats();
    for (std::size_t index = 0; index < formats.size(); ++index)
        if (formats[index].range.contains(row, col)) holding_.push_back(static_cast<std::uint32_t>(index));
    if (last_ == nullptr || lastHolding_ != holding_) {
        auto known = byList_.find(holding_);
        if (known == byList_.end()) known = byList_.emplace(holding_, Entry{formatOf(holding_), count_++}).first;
        last_ = &known->second;
        lastHolding_ = holding_;
    }
    return found(*last_);
}

// Expects the indexes in ascending order, as the formats are laid in that order just as in
// formatAt.
CellFormat FormatLookup::formatOf(const std::vector<std::uint32_t>& holding) const {
    const auto& formats = sheet_.formats();
    CellFormat format = base_;
    for (const auto index : holding) {
        if (formats[index].reset) format = base_;
        formats[index].patch.applyTo(format);
    }
    return format;
}

void Sheet::applyFormat(const CellRange& range, const FormatPatch& patch) {
    if (patch.empty()) return;
    // What the new range hides for good need not be kept: a report that formats each row leaves no trail.
    for (auto& entry : formats_)
        if (range.covers(entry.range)) entry.patch.forget(patch);
    // A reset entry stays even with an empty patch, because it still hides the formats below it.
    std::erase_if(formats_, [](const FormatRange& entry) { return entry.patch.empty() && !entry.reset; });
    // Only the topmost entry may be widened. Widening a lower one would put the new cells' format
    // under the entries above it.
    if (!formats_.empty() && formats_.back().patch == patch && !formats_.back().reset) {
        auto& last = formats_.back().range;
        // A row written right below the last one, with the same format, widens it.
        if (last.col1 == range.col1 && last.col2 == range.col2 && last.row2 + 1 == range.row1) {
            last.row2 = range.row2;
            return;
        }
    }
    formats_.push_back({range, patch});
}

// Formats wholly inside the range are simply removed.
void Sheet::clearFormats(const CellRange& range) {
    std::erase_if(formats_, [&](const FormatRange& entry) { return range.covers(entry.range); });
    // A range reaching over the cleared one keeps its other cells: the cleared cells get the defaults back on top.
    bool overlaps = false;
    for (const auto& entry : formats_)
        overlaps = overlaps || !(entry.range.row2 < range.row1 || entry.range.row1 > range.row2 ||
                                 entry.range.col2 < range.col1 || entry.range.col1 > range.col2);
    // Nothing else reaches into the range when there is no overlap, so a reset entry would have no
    // effect then.
    if (overlaps) formats_.push_back({.range = range, .patch = {}, .reset = true});
}

// A negative count deletes, which is how deleteRows uses it.
void Sheet::insertRows(int at, int count) {
    const Shift shift{at, count, MaxSheetRows};
    rows_ = shifted(std::move(rows_), shift);
    rowHeights = shifted(std::move(rowHeights), shift);
    hiddenRows = shifted(hiddenRows, shift);
    rowBreaks = shifted(rowBreaks, shift);
    shiftFormats(formats_, shift, &CellRange::row1, &CellRange::row2);
}

void Sheet::deleteRows(int from, int count) {
    insertRows(from, -count);
}

void Sheet::insertCols(int at, int count) {
    const Shift shift{at, count, MaxSheetCols};
    for (auto& [row, cells] : rows_) cells = shifted(std::move(cells), shift);
    // A deletion can take a row's last cells, and rows without cells must not stay.
    std::erase_if(rows_, [](const auto& row) { return row.second.empty(); });
    colWidths = shifted(std::move(colWidths), shift);
    hiddenCols = shifted(hiddenCols, shift);
    colBreaks = shifted(colBreaks, shift);
    shiftFormats(formats_, shift, &CellRange::col1, &CellRange::col2);
}

void Sheet::deleteCols(int from, int count) {
    insertCols(from, -count);
}

void Sheet::moveRange(const CellRange& range, int rowOffset, int colOffset) {
    // Beyond the sheet's size every offset moves the range off it alike; held there, no place overflows.
    rowOffset = std::clamp(rowOffset, -MaxSheetRows, MaxSheetRows);
    colOffset = std::clamp(colOffset, -MaxSheetCols, MaxSheetCols);
    // All values are lifted out before anything is written, because source and target may overlap:
    // moving rows 1 to 3 down by one directly would overwrite row 2 before it was read.
    std::vector<std::tuple<int, int, CellValue>> moving;
    for (auto row = rows_.lower_bound(range.row1); row != rows_.end() && row->first <= range.row2; ++row)
        for (auto cell = atOrAfter(row->second, range.col1); cell != row->second.end() && cell->first <= range.col2;
             ++cell)
            moving.emplace_back(row->first, cell->first, std::move(cell->second));
    clearValues(range);
    const CellRange target{range.row1 + rowOffset, range.col1 + colOffset, range.row2 + rowOffset,
                           range.col2 + colOffset};
    // Clears the target's old values even where the moved range has empty cells. This must come
    // before the values are set, or it would wipe them.
    clearValues(target);
    for (auto& [row, col, value] : moving) {
        const int toRow = row + rowOffset;
        const int toCol = col + colOffset;
        if (toRow >= 1 && toRow <= MaxSheetRows && toCol >= 1 && toCol <= MaxSheetCols)
            setValue(toRow, toCol, std::move(value));
    }
    // Only formats wholly inside the range move with it; one that reaches beyond it stays in
    // place.
    for (auto& entry : formats_)
        if (range.covers(entry.range)) {
            auto& r = entry.range;
            r = {std::clamp(r.row1 + rowOffset, 1, MaxSheetRows), std::clamp(r.col1 + colOffset, 1, MaxSheetCols),
                 std::clamp(r.row2 + rowOffset, 1, MaxSheetRows), std::clamp(r.col2 + colOffset, 1, MaxSheetCols)};
        }
}

} // namespace talvoren::sheets
