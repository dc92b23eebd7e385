#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace talvoren::ui {

/// One column of a grid over records: its title, the text it shows of a record, and whether that text is a number,
/// which stands to the right.
template <typename Record>
struct RecordColumn {
    QString title;
    std::function<QString(const Record&)> text;
    bool number = false;
};

/// A read-only grid's model over the records that the desk gave: the view asks for the texts of the rows in sight,
/// so no row is copied into the widget.
template <typename Record>
class RecordTableModel final : public QAbstractTableModel {
public:
    explicit RecordTableModel(QObject* parent = nullptr) : QAbstractTableModel{parent} {}

    void setColumns(std::vector<RecordColumn<Record>> columns) {
        beginResetModel();
        columns_ = std::move(columns);
        endResetModel();
    }

    void setRecords(std::vector<Record> records) {
        beginResetModel();
        records_ = std::move(records);
        endResetModel();
    }

    /// The rows for which `bold` holds are shown in bold, the others in the plain font.
    void setBold(std::function<bool(const Record&)> bold) {
        beginResetModel();
        bold_ = std::move(bold);
        endResetModel();
    }

    const std::vector<Record>& records() const { return records_; }

    /// The shown text of a cell; empty outside the grid.
    QString text(int row, int column) const { return data(index(row, column), Qt::DisplayRole).toString(); }

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(records_.size());
    }

    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
        const auto& column = columns_[static_cast<std::size_t>(index.column())];
        const auto& record = records_[static_cast<std::size_t>(index.row())];
        if (role == Qt::DisplayRole) return column.text(record);
        if (role == Qt::FontRole && bold_) {
            QFont font;
            font.setBold(bold_(record));
            return font;
        }
        if (role == Qt::TextAlignmentRole && column.number)
            return QVariant::fromValue(Qt::Alignment{Qt::AlignRight | Qt::AlignVCenter});
        return {};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columnCount())
            return columns_[static_cast<std::size_t>(section)].title;
        return QAbstractTableModel::headerData(section, orientation, role);
    }

private:
    std::vector<RecordColumn<Record>> columns_;
    std::vector<Record> records_;
    std::function<bool(const Record&)> bold_;
};

} // namespace talvoren::ui
