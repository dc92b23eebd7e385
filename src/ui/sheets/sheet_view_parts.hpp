#pragma once

#include "ui/forms/basis_form.hpp"
#include "ui/forms/shown_text.hpp"
#include "ui/sheets/sheet_view.hpp"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

// What the spreadsheet view's files share.

namespace talvoren::ui::sheet_view {

constexpr int wrapRole = Qt::UserRole + 1;
/// Sizes are kept in twips; the screen shows 96 pixels to the inch at a scale of 100.
constexpr double twipsPerPixel = 15;

/// Wraps the text of the cells whose format says so; the others run on in one line, as in a spreadsheet.
class CellDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        if (index.data(wrapRole).toBool())
            option->features |= QStyleOptionViewItem::WrapText;
        else
            option->features &= ~QStyleOptionViewItem::WrapText;
    }
};

} // namespace talvoren::ui::sheet_view
