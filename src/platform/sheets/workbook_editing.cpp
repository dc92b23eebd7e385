// A workbook's editing: inserting, deleting, moving and clearing ranges, the clipboard, and find and replace.

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/number_format.hpp"
#include "platform/sheets/workbook.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren::sheets {

// Editing.

void Workbook::InsertRange(int row1, int col1, int row2, int col2, ShiftKind kind) {
    // The bounds across the shift play no part: with ShiftKind::Rows the columns are ignored. Both
    // ends count, so rows 3 to 5 ask for 3 rows at row 3.
    const auto range = clamped(row1, col1, row2, col2);
    if (kind == ShiftKind::Rows)
        sheet().insertRows(range.row1, range.row2 - range.row1 + 1);
    else
        sheet().insertCols(range.col1, range.col2 - range.col1 + 1);
}

void Workbook::DeleteRange(int row1, int col1, int row2, int col2, ShiftKind kind) {
    const auto range = clamped(row1, col1, row2, col2);
    if (kind == ShiftKind::Rows)
        sheet().deleteRows(range.row1, range.row2 - range.row1 + 1);
    else
        sheet().deleteCols(range.col1, range.col2 - range.col1 + 1);
}

void Workbook::MoveRange(int row1, int col1, int row2, int col2, int rowOffset, int colOffset) {
    sheet().moveRange(clamped(row1, col1, row2, col2), rowOffset, colOffset);
}

// The tests are negative so that ClearKind::All passes both, while Contents skips the formats and
// Formats skips the values.
void Workbook::ClearRange(int row1, int col1, int row2, int col2, ClearKind kind) {
    const auto range = clamped(row1, col1, row2, col2);
    if (kind != ClearKind::Contents) sheet().clearFormats(range);
    if (kind != ClearKind::Formats) sheet().clearValues(range);
}

void Workbook::EditClear(ClearKind kind) {
    ClearRange(selection_.row1, selection_.col1, selection_.row2, selection_.col2, kind);
}

// Cells are kept by their offset from the selection's top left corner, so they can be pasted
// anywhere. With rows 2 to 4 and columns 2 to 3 selected, the size is 3 by 2 and the cell at row
// 4, column 2 is stored as (2, 0).
void Workbook::EditCopy() {
    clip_ = {.rows = selection_.row2 - selection_.row1 + 1, .cols = selection_.col2 - selection_.col1 + 1};
    sheet().forEachCell([&](int row, int col, const CellValue& value) {
        if (selection_.contains(row, col))
            clip_.cells.emplace_back(row - selection_.row1, col - selection_.col1, value,
                                     sheet().formatAt(row, col, defaultFormat()));
    });
}

// The copy must come first, since the clear wipes the cells that it reads. The source is emptied
// at once, not at the paste.
void Workbook::EditCut() {
    EditCopy();
    EditClear(ClearKind::All);
}

void Workbook::EditPaste() {
    if (clip_.rows == 0) return;
    const int lastRow = std::min(MaxSheetRows, activeRow_ + clip_.rows - 1);
    const int lastCol = std::min(MaxSheetCols, activeCol_ + clip_.cols - 1);
    // The clipboard holds just the cells that the walk met, so the whole target is emptied first;
    // otherwise old values would show through where the source was blank. Formats there are left
    // alone.
    sheet().clearValues({activeRow_, activeCol_, lastRow, lastCol});
    for (const auto& [rowOffset, colOffset, value, format] : clip_.cells) {
        const int row = activeRow_ + rowOffset;
        const int col = activeCol_ + colOffset;
        if (row > MaxSheetRows || col > MaxSheetCols) continue;
        sheet().setValue(row, col, value);
        sheet().applyFormat({row, col, row, col}, FormatPatch::of(format));
    }
}

void Workbook::ClearClipboard() {
    clip_ = {};
}

// Find and replace.

bool Workbook::matches(const std::string& text, std::string_view what, const FindOptions& options) const {
    if (options.wholeCell) return options.matchCase ? text == what : lowerTurkish(text) == lowerTurkish(what);
    return options.matchCase ? text.find(what) != std::string::npos
                             : lowerTurkish(text).find(lowerTurkish(what)) != std::string::npos;
}

// The active cell itself fails the strict comparison, so repeated calls move on. From (2, 3), with
// matches at (1, 1) and (2, 5), first is (1, 1) and next is (2, 5), which wins. This counts on
// forEachCell going row by row.
bool Workbook::Find(std::string_view what, FindOptions options) {
    if (what.empty()) return false;
    std::optional<std::pair<int, int>> first;
    std::optional<std::pair<int, int>> next;
    sheet().forEachCell([&](int row, int col, const CellValue&) {
        if (next || !matches(formattedText(sheet(), row, col), what, options)) return;
        if (!first) first = std::pair{row, col};
        if (row > activeRow_ || (row == activeRow_ && col > activeCol_)) next = std::pair{row, col};
    });
    // From the end it goes round to the top.
    const auto found = next ? next : first;
    if (!found) return false;
    SetActiveCell(found->first, found->second);
    return true;
}

int Workbook::Replace(std::string_view what, std::string_view with, bool all, FindOptions options) {
    // An empty search text would keep the case-blind loop below from ever advancing.
    if (what.empty()) return 0;
    int changed = 0;
    const auto replaceIn = [&](int row, int col) {
        // This points into the sheet's own cell, so the result is built apart and the text is not
        // read again after setValue().
        const auto* text = std::get_if<std::string>(&sheet().value(row, col));
        if (!text || !matches(*text, what, options)) return false;
        std::string result;
        if (options.wholeCell) {
            result = with;
        } else if (options.matchCase) {
            result = replaceAll(*text, what, with);
        } else {
            // Case-blind: find in the folded text, replace in the original by character positions.
            const auto foldedWhat = textLength(what);
            // Positions count from 1. Looking for "ab" in "xABy" copies "x", puts the replacement
            // for "AB" and goes on at position 4. The replacement is not searched again, so it may
            // contain the search text.
            int position = 1;
            const int length = textLength(*text);
            while (position <= length) {
                if (lowerTurkish(midText(*text, position, foldedWhat)) == lowerTurkish(what)) {
                    result += with;
                    position += foldedWhat;
                } else {
                    result += midText(*text, position, 1);
                    ++position;
                }
            }
        }
        sheet().setValue(row, col, result.empty() ? CellValue{} : CellValue{result});
        // Counts cells, not occurrences within them.
        ++changed;
        return true;
    };
    if (!all) {
        // Find() makes the match the active cell, which is why the next line can use activeRow_
        // and activeCol_.
        if (!Find(what, options)) return 0;
        replaceIn(activeRow_, activeCol_);
        return changed;
    }
    // The cells are listed first because replaceIn writes to the sheet, which must not happen
    // while forEachCell walks it.
    std::vector<std::pair<int, int>> cells;
    sheet().forEachCell([&](int row, int col, const CellValue& value) {
        if (std::holds_alternative<std::string>(value)) cells.emplace_back(row, col);
    });
    for (const auto& [row, col] : cells) replaceIn(row, col);
    return changed;
}

} // namespace talvoren::sheets
