/*
 * Serves the monthly totals to a table view, working out balances and sums whenever a cell is
 * asked for, so nothing derived is stored that could go stale. setMonths replaces the months,
 * decimal places and format together and resets the view, which then calls data; data takes a
 * figure from figures and turns it into text with format_. Row 0 holds titles, rows 1 to 12 the
 * months and row 13 the sums.
 */
#include "ui/reports/account_totals_model.hpp"

#include <QFont>
#include <utility>

namespace talvoren::ui {
namespace {

constexpr int sumRow = AccountTotalsModel::rows - 1;

} // namespace

AccountTotalsModel::AccountTotalsModel(std::vector<QString> titles, std::vector<QString> monthNames)
    : titles_{std::move(titles)}, monthNames_{std::move(monthNames)} {}

void AccountTotalsModel::setMonths(const Months& months, int amountPlaces, int quantityPlaces, Format format) {
    beginResetModel();
    months_ = months;
    amountPlaces_ = amountPlaces;
    quantityPlaces_ = quantityPlaces;
    format_ = std::move(format);
    endResetModel();
}

int AccountTotalsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : rows;
}

int AccountTotalsModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns;
}

// Needs months_ to be set and a row from 1 to 13, both of which data checks first. Row 1 reads
// month 0; a debit of 500 and a credit of 320 give a balance of 180.
std::array<double, 6> AccountTotalsModel::figures(int row) const {
    const auto month = [this](int at) {
        const auto& [debit, credit, debitQuantity, creditQuantity] = (*months_)[static_cast<std::size_t>(at)];
        return std::array<double, 6>{debit,         credit,         debit - credit,
                                     debitQuantity, creditQuantity, debitQuantity - creditQuantity};
    };
    if (row < sumRow) return month(row - 1);
    std::array<double, 6> sums{};
    for (int at = 0; at < 12; ++at)
        for (std::size_t column = 0; const double value : month(at)) sums[column++] += value;
    return sums;
}

QString AccountTotalsModel::name(int row) const {
    // The names stand only where all thirteen are known.
    return monthNames_.size() > 12 ? monthNames_[static_cast<std::size_t>(row - 1)] : QString{};
}

QVariant AccountTotalsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows || index.column() >= columns) return {};
    const int row = index.row();
    const int column = index.column();
    if (row == 0) {
        if (role == Qt::DisplayRole && column < static_cast<int>(titles_.size()))
            return titles_[static_cast<std::size_t>(column)];
        return {};
    }
    // Stands after the title row, so the titles show even before any months arrive.
    if (!months_) return {};
    if (column == 0) return role == Qt::DisplayRole ? QVariant{name(row)} : QVariant{};
    // Columns 1 to 3 are amounts and 4 to 6 quantities. Column 5 takes figure 4, the credit
    // quantity.
    if (role == Qt::DisplayRole)
        return format_(figures(row)[static_cast<std::size_t>(column - 1)],
                       column < 4 ? amountPlaces_ : quantityPlaces_);
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Qt::Alignment{Qt::AlignRight | Qt::AlignVCenter});
    if (role == Qt::FontRole) {
        QFont font;
        font.setBold(row == sumRow);
        return font;
    }
    return {};
}

} // namespace talvoren::ui
