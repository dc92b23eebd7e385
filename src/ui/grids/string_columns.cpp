/*
 * Holds the settings of the grid's columns and the texts of its cells, and serves both to the Qt
 * view. Changes to a definition's title, width or visibility reach the view through the grid's
 * columnChanged. Cell coordinates count the fixed rows and columns, while model indexes start
 * after them, so the model shifts by FixedRows and FixedCols in both directions. Fixed cells are
 * shown through the headers.
 */
#include "ui/forms/basis_form.hpp"
#include "ui/forms/numeric_display.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"
#include "ui/grids/string_grid_parts.hpp"

namespace talvoren::ui {

// A string grid's column definitions and the model of its cells.

using namespace string_grid;

TStrColumn::TStrColumn(TStrGrid& grid, int index)
    : grid_{grid},
      index_{index},
      title_{"Column" + QString::number(index)},
      width_{grid.defaultColumnWidth()},
      color_{grid.palette().color(QPalette::Base)} {}

// A title such as "#120" stands for message 120 of the host, shown without its '&' marks. If the
// rest is not a number, or the grid is in no form, the title stays as given.
void TStrColumn::setTitle(const QString& title) {
    title_ = title;
    if (title.startsWith('#'))
        if (bool number = false; title.mid(1).toInt(&number), number)
            if (const auto* form = formHolding(grid_))
                title_ = QString::fromStdString(form->host().messageText(title.mid(1).toInt(), -1)).remove('&');
    grid_.columnChanged(*this);
}

void TStrColumn::setNds(int decimalType, std::optional<std::array<std::int16_t, 9>> decimals) {
    ndsDecimalType_ = decimalType;
    ndsDecimals_ = decimals;
}

// A negative width hides the column but keeps the last width: after 80 and then -1,
// setColVisible(true) shows it 80 wide again. A width of zero or more also makes a hidden column
// visible.
void TStrColumn::setWidth(int width) {
    if (width >= 0) width_ = width;
    colVisible_ = width >= 0;
    grid_.columnChanged(*this);
}

void TStrColumn::setColVisible(bool visible) {
    colVisible_ = visible;
    grid_.columnChanged(*this);
}

void TStrColumn::setColEnabled(bool enabled) {
    colEnabled_ = enabled;
    grid_.columnChanged(*this);
}

// The index is not copied, since it ties the definition to its place in this grid. The grid is
// told once, after the last field.
void TStrColumn::Assign(const TStrColumn& other) {
    title_ = other.title_;
    width_ = other.width_;
    editMask_ = other.editMask_;
    alignment_ = other.alignment_;
    color_ = other.color_;
    colMaxWidth_ = other.colMaxWidth_;
    ndsType_ = other.ndsType_;
    ndsDecimalType_ = other.ndsDecimalType_;
    colVisible_ = other.colVisible_;
    drawGradient_ = other.drawGradient_;
    drawOddColor_ = other.drawOddColor_;
    grid_.columnChanged(*this);
}

int TStrColumns::Count() const {
    return grid_.columnDefinitions();
}

TStrColumn& TStrColumns::Items(int index) const {
    return grid_.StrColumns(index);
}

TStrColumn& TStrColumns::Add() {
    return grid_.addColumn();
}

// Cuts surplus definitions, adds those that lack, then copies one by one. Definitions that remain
// are the same objects as before, so references to them stay valid; references to cut ones do not.
void TStrColumns::Assign(const TStrColumns& other) {
    grid_.columns_.resize(std::min(grid_.columns_.size(), std::size_t(other.Count())));
    while (Count() < other.Count()) Add();
    for (int index = 0; index < other.Count(); ++index) Items(index).Assign(other.Items(index));
}

// Counts the rows below the fixed ones: 10 rows with 1 fixed give the view 9. A valid parent gets
// 0 because a table's cells have no children.
int StrGridCells::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, rows_ - grid_.FixedRows());
}

int StrGridCells::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(0, columns_ - grid_.FixedCols());
}

// Cells lie row after row in one vector. A place outside the grid reads as empty, whereas setCell
// throws for it.
QString StrGridCells::cell(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return {};
    return cells_[std::size_t(row) * columns_ + column];
}

void StrGridCells::setCell(int column, int row, const QString& text) {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) throw std::out_of_range{"Grid index out of range"};
    cells_[std::size_t(row) * columns_ + column] = text;
    // The view must be told in its own coordinates. With one fixed row and one fixed column,
    // column 2 of row 3 is model row 2, column 1. A negative result means a fixed cell, which the
    // headers show.
    const int viewRow = row - grid_.FixedRows(), viewColumn = column - grid_.FixedCols();
    if (viewRow < 0) emit headerDataChanged(Qt::Horizontal, viewColumn, viewColumn);
    if (viewColumn < 0) emit headerDataChanged(Qt::Vertical, viewRow, viewRow);
    if (viewRow >= 0 && viewColumn >= 0) emit dataChanged(index(viewRow, viewColumn), index(viewRow, viewColumn));
}

// Texts in the part that both sizes share are kept, the rest are dropped or start empty. The model
// reset makes the view read the counts again and clears its current cell and selection.
void StrGridCells::resize(int columns, int rows) {
    beginResetModel();
    // A separate vector is needed because a cell's place depends on the column count: column 1 of
    // row 1 moves from place 3 to 4 when 2 columns become 3. The members change after the copy, as
    // cell still reads with the old sizes.
    std::vector<QString> resized(std::size_t(columns) * rows);
    for (int row = 0; row < std::min(rows, rows_); ++row)
        for (int column = 0; column < std::min(columns, columns_); ++column)
            resized[std::size_t(row) * columns + column] = cell(column, row);
    cells_ = std::move(resized);
    columns_ = columns;
    rows_ = rows;
    endResetModel();
}

QVariant StrGridCells::data(const QModelIndex& index, int role) const {
    const int column = index.column() + grid_.FixedCols(), row = index.row() + grid_.FixedRows();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return cell(column, row);
    case Qt::BackgroundRole: return grid_.cellBackground(column, row);
    case Qt::ForegroundRole: return grid_.cellForeground(column, row);
    case Qt::TextAlignmentRole: return QVariant::fromValue(grid_.cellAlignment(column) | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        // A text that the column cuts is shown whole.
        const auto text = cell(column, row);
        const int room = grid_.columnWidth(index.column()) - 2 * grid_.gridStyle();
        return grid_.fontMetrics().horizontalAdvance(text) > room ? text : QVariant{};
    }
    default: return {};
    }
}

// Header texts come from row 0 and column 0, even when more rows or columns are fixed.
QVariant StrGridCells::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) return grid_.FixedRows() > 0 ? cell(section + grid_.FixedCols(), 0) : QString{};
    return grid_.FixedCols() > 0 ? cell(0, section + grid_.FixedRows()) : QString{};
}

// A disabled column can be neither selected nor entered, in line with canSelect.
Qt::ItemFlags StrGridCells::flags(const QModelIndex& index) const {
    const int column = index.column() + grid_.FixedCols();
    if (const auto* definition = grid_.columnOf(column); definition != nullptr && !definition->ColEnabled())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

} // namespace talvoren::ui
