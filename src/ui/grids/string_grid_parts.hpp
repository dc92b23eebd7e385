/*
 * Holds the grid's defaults and message numbers, and the delegate that paints its cells. The
 * delegate fills a style option from the model, lets OnChangeCanvas handlers alter it, blanks the
 * text of a hidden column, and draws through the style. Text with a line break goes to the grid's
 * WriteCellText instead. OnChangeCanvasRect follows on both paths, so its handlers draw over the
 * finished cell.
 */
#pragma once

#include "ui/forms/basis_form.hpp"
#include "ui/forms/numeric_display.hpp"
#include "ui/forms/warning.hpp"
#include "ui/grids/string_grid.hpp"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyledItemDelegate>

// What the string grid's files share: its defaults and messages.

namespace talvoren::ui::string_grid {

constexpr int defaultRows = 5;
constexpr int defaultColumns = 5;
constexpr int defaultRowHeight = 18;
constexpr double widestShare = 0.85;
constexpr int fitPadding = 4;

constexpr int sendToMessage = -1466;
constexpr int chartMessage = -2494;
constexpr int chartTag = 5;

// The bits combine: 3 is shown and enterable, 2 is shown but not enterable.
enum SecurityBits : std::int32_t { enabledBit = 1, visibleBit = 2 };

/// Paints a cell as the model's colours say, and lets the grid's handlers change them first.
class CellPainter final : public QStyledItemDelegate {
public:
    explicit CellPainter(TStrGrid& grid) : QStyledItemDelegate{&grid}, grid_{grid} {}

    void paint(QPainter* painter, const QStyleOptionViewItem& given, const QModelIndex& index) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, index);
        // The model counts from the first cell after the fixed ones, handlers and columnOf from
        // the top left fixed cell: with one fixed column, model column 0 is grid column 1.
        const int column = index.column() + grid_.FixedCols(), row = index.row() + grid_.FixedRows();
        emit grid_.OnChangeCanvas(&option, column, row);
        // This comes after the handlers, so text they put into a hidden column is cleared too.
        if (const auto* definition = grid_.columnOf(column); definition != nullptr && !definition->ColVisible())
            option.text.clear();
        if (!option.text.contains('\n')) {
            grid_.style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, &grid_);
            emit grid_.OnChangeCanvasRect(painter, option.rect, column, row);
            return;
        }
        // Two lines are written by the grid itself, one in each half of the cell.
        const auto text = std::exchange(option.text, {});
        // The text was taken out of the option, so the style draws the rest of the cell and the
        // text is not painted twice.
        grid_.style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, &grid_);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        if (const auto foreground = index.data(Qt::ForegroundRole); foreground.canConvert<QColor>())
            painter->setPen(foreground.value<QColor>());
        grid_.WriteCellText(*painter, option.rect, text, option.displayAlignment);
        painter->restore();
        emit grid_.OnChangeCanvasRect(painter, option.rect, column, row);
    }

private:
    TStrGrid& grid_;
};

} // namespace talvoren::ui::string_grid
