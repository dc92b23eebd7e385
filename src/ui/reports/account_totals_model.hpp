#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace talvoren::ui {

/// The account card's grid of monthly totals over the months that the desk gave: a row of titles, then each month's
/// debit, credit and balance in amount and in quantity, then their sums in bold. Until it has months its figures are
/// blank.
class AccountTotalsModel final : public QAbstractTableModel {
public:
    /// A month's debit, credit, debit quantity and credit quantity.
    using Months = std::array<std::array<double, 4>, 12>;
    /// The shown text of a figure to so many places.
    using Format = std::function<QString(double value, int places)>;

    static constexpr int rows = 14;
    static constexpr int columns = 7;

    /// The titles of the columns, and the names of the twelve months and of their sum.
    AccountTotalsModel(std::vector<QString> titles, std::vector<QString> monthNames);

    void setMonths(const Months& months, int amountPlaces, int quantityPlaces, Format format);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    /// The six figures of a row below the titles: a month's, or the sums of all of them in the last.
    std::array<double, 6> figures(int row) const;
    QString name(int row) const;

    std::vector<QString> titles_;
    std::vector<QString> monthNames_;
    std::optional<Months> months_;
    int amountPlaces_ = 2;
    int quantityPlaces_ = 2;
    Format format_;
};

} // namespace talvoren::ui
