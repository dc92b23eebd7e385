#pragma once

#include "stock/costs/cost_source.hpp"

namespace talvoren {

/// The movements that a cost is asked of.
struct CostScope {
    std::string StokKodu;
    DateTime start;
    DateTime end;
    int Depo = 0; ///< 0 is all.
    CostSource source = CostSource::undecided;
};

/// While a stock costing run of a whole period goes on, on this thread, the database's cost routines read from the
/// start of a scope, not only the month of its end.
class [[nodiscard]] CumulativeCostRange {
public:
    explicit CumulativeCostRange(bool on);
    ~CumulativeCostRange();
    CumulativeCostRange(const CumulativeCostRange&) = delete;
    CumulativeCostRange& operator=(const CumulativeCostRange&) = delete;

    static bool on();

private:
    bool outer_;
};

/// The condition on the item and the dates.
SqlText movementsOf(const CostScope& scope);
/// What follows it for the session's branch: the warehouse, or all but the transfers between warehouses.
SqlText ofBranchOrWarehouse(const CostScope& scope);

constexpr bool isReturnMovement(char movementType) {
    return movementType == 'L' || movementType == 'M';
}

/// The prices of a movement of STHAR, of the columns that a statement selects.
struct PricedMovement {
    char direction = 0; ///< STHAR_GCKOD
    char type = 0;      ///< STHAR_HTUR
    double quantity = 0;
    double netPrice = 0;
    double grossPrice = 0;
    double costPrice = 0; ///< STHAR_IAF: the cost that a sale went out at, and that a return comes back at.
};
PricedMovement readPricedMovement(const TXKavSet& row);

/// Never rounded.
struct StockCost {
    double unitCost = 0;
    double quantity = 0; ///< What came in, less what went out.
    double currencyUnitCost = 0;
};

/// The price of the latest entry, net or gross.
enum class EntryPrice { net = 5, gross = 6 };
double StokHareketFiyatlari(EntryPrice kind, const CostScope& scope);
/// In a company with special costing, a sale and its return count at their cost price.
double HareketTutariSec(char direction, char movementType, double costPrice, double netPrice);
double SonAlisFiyati(std::string_view stockCode);

DateTime AyBasiTarihi(DateTime date);
/// The first day that the database's cost routines are given.
inline DateTime databaseStart(const CostScope& scope) {
    return CumulativeCostRange::on() ? scope.start : AyBasiTarihi(scope.end);
}
/// The day on which the cost run dates the rows of a month.
DateTime costPeriodKeyDate(DateTime date);

} // namespace talvoren
