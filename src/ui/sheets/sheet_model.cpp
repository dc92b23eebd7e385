/*
 * Presents a sheet book to Qt's table views as a table model. Qt counts rows and columns from 0
 * and the book from 1, so indexes are shifted on the way in. Reads go through a cache of one cell,
 * which edits and reloads must drop; edits go to the book, and a failure is shown by the form
 * around the view.
 */
#include "ui/forms/basis_form.hpp"
#include "ui/sheets/sheet_view.hpp"
#include "ui/sheets/sheet_view_parts.hpp"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>
#include <utility>

namespace talvoren::ui {

// The cells of the book as the view's tables read them.

using namespace sheet_view;

// The model.

SheetModel::SheetModel(SheetBook& book, QObject* parent) : QAbstractTableModel{parent}, book_{book} {}

int SheetModel::rowCount(const QModelIndex& parent) const {
    // A table has no child rows, so a valid parent has none.
    return parent.isValid() ? 0 : book_.maxRow();
}

int SheetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : book_.maxCol();
}

// A view asks for text, font, alignment and fill of the same cell in turn, so the last cell is
// kept. The reference holds until another cell is looked up.
const SheetCellLook& SheetModel::look(int row, int col) const {
    if (row != cachedRow_ || col != cachedCol_) {
        cached_ = book_.cell(row, col);
        cachedRow_ = row;
        cachedCol_ = col;
    }
    return cached_;
}

QVariant SheetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole: return qt(look(row, col).text);
    // The editor starts from the book's edit text, which is fetched apart from the displayed text.
    case Qt::EditRole: return qt(book_.editText(row, col));
    case Qt::FontRole: {
        const auto& font = look(row, col).font;
        QFont shown{qt(font.name)};
        // Points follow the view scale: 10 points at 75 percent give 7.5. The floor of 1 keeps the
        // size positive, as Qt requires.
        shown.setPointSizeF(std::max(1.0, font.points * scale_ / 100));
        shown.setBold(font.bold);
        shown.setItalic(font.italic);
        shown.setUnderline(font.underline);
        return shown;
    }
    case Qt::TextAlignmentRole: {
        const auto& cell = look(row, col);
        const Qt::Alignment across = cell.align == SheetAlign::right    ? Qt::AlignRight
                                     : cell.align == SheetAlign::center ? Qt::AlignHCenter
                                                                        : Qt::AlignLeft;
        const Qt::Alignment down = cell.vAlign == SheetVAlign::top      ? Qt::AlignTop
                                   : cell.vAlign == SheetVAlign::center ? Qt::AlignVCenter
                                                                        : Qt::AlignBottom;
        return QVariant::fromValue(across | down);
    }
    case Qt::BackgroundRole:
        if (const auto fill = look(row, col).fill) return QBrush{QColor::fromRgb(static_cast<QRgb>(*fill))};
        return {};
    case wrapRole: return look(row, col).wrap;
    default: return {};
    }
}

bool SheetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !book_.permissions().inCellEditing) return false;
    // Book rows start at 1, so row 0 matches no cell and forces the next look() to read afresh.
    cachedRow_ = 0;
    try {
        book_.type(index.row() + 1, index.column() + 1, value.toString().toStdString());
    } catch (const std::exception& failure) {
        // The model's parent is the view that setBook() passed in; from it the enclosing form is
        // found. Returning false tells Qt that nothing was stored.
        if (auto* view = qobject_cast<QWidget*>(QObject::parent()))
            if (auto* form = formHolding(*view)) form->showFailure(failure);
        return false;
    }
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags SheetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    auto flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (book_.permissions().inCellEditing) flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment{Qt::AlignCenter});
    if (role != Qt::DisplayRole) return {};
    return orientation == Qt::Horizontal ? columnName(section + 1) : QString::number(section + 1);
}

// For changes made directly in the book: the reset makes attached views read counts and cells
// again.
void SheetModel::reload() {
    beginResetModel();
    cachedRow_ = 0;
    endResetModel();
}

QString SheetModel::columnName(int col) {
    QString name;
    // Letters have no zero digit, hence the col - 1. Column 28 gives B, then 27 / 26 = 1 gives A,
    // so the name is AB.
    for (; col > 0; col = (col - 1) / 26) name.prepend(QChar(u'A' + (col - 1) % 26));
    return name;
}

} // namespace talvoren::ui
