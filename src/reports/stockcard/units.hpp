#pragma once

#include "platform/windows/stock_card_page_windows.hpp"

// An item's units of measure and its special consumption tax, in the current session. The card keeps three units on its
// own row; further ones are rows of StBirim (Tip "S", Kod the stock code, one row for each unit), two of which the card
// names as its selection units 4 and 5 by their IncKeyNo.

namespace talvoren {

/// The further units of items, for the units page and the card's save.
class StockUnits final : public StockUnitsDesk {
public:
    std::vector<StockUnitRow> rows(const std::string& code) override;
    std::optional<std::string> storeRow(const std::string& code, StockUnitRow& row) override;
    void removeRow(const std::string& code, const std::string& unit) override;
    int updateFromFixedUnits(const std::string& code, const StockUnitFields& fields) override;
    SelectionUnit selectionUnit(const std::string& code, const std::string& unit) override;
    SelectionUnit selectionUnitByNumber(std::int32_t number) override;
    std::vector<std::string> knownUnits(int unit) override;
};

/// A card copied from another: the source's further units become the target's, those that the target has of the same
/// unit kept as they are, and the fields' selection units then name the target's rows of the same units (0 where the
/// target has none). Part of the caller's transaction when one is open, else one of its own; the number of rows added.
/// A failure is raised with nothing added.
int copyStockUnits(const std::string& source, const std::string& target, StockUnitFields& fields);

/// Removes an item's further units, as a card that is deleted or never saved leaves none.
void removeStockUnits(const std::string& code);

/// What the special consumption tax's value (STSABITEK.F_YEDEK1) means. A rate and an amount share the one column:
/// companies up to 2004 keep the value as typed and read 100 or more as an amount; later ones, with ("STOK", "OTV"),
/// keep a rate r as -r; otherwise they keep r divided by the multiplier (10000 with ("STOK", "OTVORANONDALIK"), else
/// 100000), below 0.01, and an amount as it is.
class SpecialTaxEncoding {
public:
    enum class Input { rate = 0, amount = 1 };
    struct Shown {
        Input input = Input::amount;
        double value = 0;
    };

    /// The session's company and switches.
    static SpecialTaxEncoding ofSession();
    SpecialTaxEncoding(bool laterCompany, double multiplier) : later_{laterCompany}, multiplier_{multiplier} {}

    /// -1, 10000 or 100000.
    double multiplier() const { return multiplier_; }
    /// The stored value of a tax of that kind (0 none, 1 sales, 2 purchase) as the card shows it.
    Shown show(int kind, double stored) const;
    /// The value to store for what was typed; 0 for kind 0. Nothing, when the stored value would be read back as the
    /// other input kind: a rate of 100 or more at the multiplier 10000 (1000 at 100000), an amount below 0.01, or a
    /// negative amount with ("STOK", "OTV"). Zero is always taken.
    std::optional<double> store(int kind, Input input, double typed) const;

private:
    Input inputOf(double stored) const;

    bool later_;
    double multiplier_;
};

/// The units page's captions, from the stock module's messages.
StockUnitsSheet stockUnitsSheet();

} // namespace talvoren
