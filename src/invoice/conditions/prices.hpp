#pragma once

#include "documents/model/document.hpp"
#include "invoice/conditions/records.hpp"

namespace talvoren {

struct ConditionPrice {
    double price = 0;
    std::int32_t currency = 0;
};

/// Finds what a detail's list number, price group and price date stand for, per main unit.
class PriceFinder {
public:
    PriceFinder(TXQuery& query, const TGnlUst& header, const TFatuPrm& parameters)
        : query_{query}, header_{header}, parameters_{parameters} {}

    ConditionPrice StokFiyatiBul(const TKosulDetay& detail, const TGnlKalem& line) const;
    /// Of an item that is not the line's.
    double StokFiyatiBul(const TKosulDetay& detail, const std::string& stockCode) const;

private:
    /// Nothing where the item's card gives the price.
    std::optional<ConditionPrice> fromPriceLists(const TKosulDetay& detail, const std::string& stockCode) const;
    ConditionPrice KalemFiyatiAl(int list, const TGnlKalem& line) const;
    double priceOnCard(int list, const std::string& stockCode) const;
    double FiyatBirimCevir(double price, const std::string& stockCode) const;

    TXQuery& query_;
    const TGnlUst& header_;
    const TFatuPrm& parameters_;
};

/// Lowers the price for each day that it is paid before the detail's due days, and raises it for each day after.
void adjustToDueDays(TKosulDetay& detail, int dueDays, const TKosulGenelRec& general);
/// Takes the first three discounts off the price, and leaves the detail none.
void foldDiscountsIntoPrice(TKosulDetay& detail, const DiscountRates& rates);

} // namespace talvoren
