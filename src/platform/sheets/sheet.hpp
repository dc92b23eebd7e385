#pragma once

#include "platform/sheets/cell_format.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace talvoren::sheets {

/// Empty, a number or a text; sheets hold no formulas.
using CellValue = std::variant<std::monostate, double, std::string>;

/// How one page of the book is printed. Margins are inches, as the control takes them.
struct PrintSetup {
    std::string header;
    std::string footer;
    /// The rows repeated on every page, as a range such as "A1:IV1"; empty for none.
    std::string titles;
    bool gridLines = false;
    bool landscape = false;
    bool hCenter = false;
    bool vCenter = false;
    bool noColor = false;
    bool rowHeadings = false;
    bool colHeadings = false;
    /// Pages across, then down; else down, then across.
    bool leftToRight = false;
    bool fitToPage = false;
    int fitHPages = 1;
    int fitVPages = 1;
    /// Percent, used when not fitting to pages.
    int scale = 100;
    double leftMargin = 0.75;
    double rightMargin = 0.75;
    double topMargin = 1;
    double bottomMargin = 1;
    double headerMargin = 0.5;
    double footerMargin = 0.5;

    bool operator==(const PrintSetup&) const = default;
};

/// One format range, in the order it was set: a later range wins where they meet.
struct FormatRange {
    CellRange range;
    FormatPatch patch;
    /// Puts the book's defaults back over the range (formats cleared from part of a wider range).
    bool reset = false;
    bool operator==(const FormatRange&) const = default;
};

/// One page of a workbook: its cells, formats, sizes and print set-up. Sparse: an empty sheet of 16,384 by 256 holds
/// nothing, and a format over whole columns is one range.
class Sheet {
public:
    std::string name;
    PrintSetup print;
    std::map<int, int> colWidths;  // 1/256 character, where not the default
    std::map<int, int> rowHeights; // twips, where not the default
    std::set<int> hiddenRows;
    std::set<int> hiddenCols;
    std::set<int> rowBreaks; // a page begins at each of these rows
    std::set<int> colBreaks;
    int frozenRows = 0;
    int frozenCols = 0;
    int topRow = 1;
    int leftCol = 1;
    int viewScale = 100;

    const CellValue& value(int row, int col) const;
    /// An empty value removes the cell.
    void setValue(int row, int col, CellValue value);
    /// 0 when the sheet has no cells.
    int lastRow() const;
    int lastCol() const;
    std::size_t cellCount() const;
    /// Calls `visit(row, col, value)` for every cell, row by row.
    template <typename Visit>
    void forEachCell(Visit&& visit) const {
        for (const auto& [row, cells] : rows_)
            for (const auto& [col, value] : cells) visit(row, col, value);
    }
    void clearValues(const CellRange& range);

    CellFormat formatAt(int row, int col, const CellFormat& base) const;
    void applyFormat(const CellRange& range, const FormatPatch& patch);
    void clearFormats(const CellRange& range);
    const std::vector<FormatRange>& formats() const { return formats_; }
    /// As a file holds it, after those before it.
    void restoreFormat(FormatRange entry) { formats_.push_back(std::move(entry)); }

    /// `count` rows before `at`; what is pushed past the last row is lost. Columns alike.
    void insertRows(int at, int count);
    void deleteRows(int from, int count);
    void insertCols(int at, int count);
    void deleteCols(int from, int count);
    /// Moves the cells of a range, and the formats that lie wholly inside it, by an offset; the cells it lands on are
    /// replaced and what falls off the sheet is lost.
    void moveRange(const CellRange& range, int rowOffset, int colOffset);

    bool operator==(const Sheet&) const = default;

private:
    /// A row's cells in the order of their columns, as reports write them.
    using Cells = std::vector<std::pair<int, CellValue>>;
    std::map<int, Cells> rows_;
    std::vector<FormatRange> formats_;
};

/// The formats of cell after cell of one sheet, each built once for the ranges that hold it: a hundred thousand rows
/// under a dozen ranges take a dozen formats. The sheet's formats must not change while it is used.
class FormatLookup {
public:
    FormatLookup(const Sheet& sheet, CellFormat base);

    struct Found {
        const CellFormat& format;
        /// The formats found so far are numbered from 0, in the order they were first met.
        std::size_t id;
    };
    /// What `Sheet::formatAt` gives.
    Found at(int row, int col) {
        // The next cell of the same row, whose column was found before: most cells of a report.
        if (row == maskedRow_ && last_ != nullptr && col >= 1 && col < static_cast<int>(byCol_.size()))
            if (const auto* known = byCol_[col]) return found(*known);
        return colMasks_.empty() || col < 1 || col > MaxSheetCols ? byList(row, col) : byMask(row, col);
    }

private:
    using Entry = std::pair<CellFormat, std::size_t>;

    Found found(const Entry& entry) const { return {entry.first, entry.second}; }
    /// Up to 64 ranges, the ranges over a cell are the bits of its row's mask and its column's.
    Found byMask(int row, int col);
    Found byList(int row, int col);
    CellFormat formatOf(const std::vector<std::uint32_t>& holding) const;

    const Sheet& sheet_;
    CellFormat base_;
    std::size_t count_ = 0;
    std::vector<std::uint64_t> colMasks_; // empty with more than 64 ranges
    int maskedRow_ = 0;
    std::uint64_t rowMask_ = 0;
    std::uint64_t lastMask_ = 0;
    const Entry* last_ = nullptr;
    /// Under the current row's mask, what each column found; the columns found so far, to forget them.
    std::vector<const Entry*> byCol_;
    std::vector<int> colsFound_;
    std::map<std::uint64_t, Entry> byMask_;
    std::vector<std::uint32_t> holding_;
    std::vector<std::uint32_t> lastHolding_;
    std::map<std::vector<std::uint32_t>, Entry> byList_;
};

} // namespace talvoren::sheets
