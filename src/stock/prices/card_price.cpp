/*
 * Picks the price or cost that a PriceKind asks for. The dispatch sends the averages, layer costs,
 * last entries and last purchase to the costing functions, and reads the other prices through a
 * short-lived CardPrices. That helper works out the column prefix once and then decides for each
 * price whether the price list or the card supplies it. ListeFiyati at the end is the bridge from
 * there to the price list query.
 */
#include "stock/prices/card_price.hpp"

#include "core/parameters/company.hpp"
#include "stock/costs/averages.hpp"

namespace talvoren {
namespace {

class CardPrices {
public:
    CardPrices(const TXKavSet& card, const CardPriceRequest& request) : card_{card}, request_{request} {
        // The first field stands for them all: if it is named T.KOD, the prefix becomes "T." and
        // KDV_ORANI is read as T.KDV_ORANI. Without a dot the prefix stays empty.
        const auto first = card.Fields(0).FieldName();
        if (const auto dot = first.find('.'); dot != std::string::npos) prefix_ = first.substr(0, dot + 1);
    }

    TField column(const std::string& name) const { return card_[prefix_ + name]; }

    double purchasePrice() const { return listed(PriceSide::purchase, 1, "ALIS_FIAT"); }
    /// For the first unit.
    double salesPrice(int number) const { return listed(PriceSide::sale, number, "SATIS_FIAT") * unitFactor(); }
    double salesPriceWithVat(int number) const {
        const int rate = column("KDV_ORANI").AsInteger();
        // Dividing by 100.0 keeps the fraction of the integer rate: 18 gives a factor of 1.18. A
        // rate below 1 gives 0, not the price without VAT.
        return rate >= 1 ? salesPrice(number) * (rate / 100.0 + 1) : 0;
    }

    LayerRequest layers() const {
        return {.scope = request_.scope,
                .totalIn = column("TOP_GIRIS_MIK").AsFloat(),
                .totalOut = column("TOP_CIKIS_MIK").AsFloat()};
    }

private:
    double listed(PriceSide side, int number, const std::string& cardColumn) const {
        // A list price is final: when the list yields 0, the card is not asked instead.
        if (company().FiatSistemi && request_.document)
            return ListeFiyati(request_.scope.StokKodu, number, side, *request_.document);
        return column(cardColumn + std::to_string(number)).AsFloat();
    }

    double unitFactor() const {
        // The factor also applies to list prices, but not to the purchase price. With PAY_1 = 1
        // and PAYDA_1 = 12, a price of 24 becomes 2. An unknown code makes the sales price 0.
        switch (column("FIAT_BIRIMI").AsChar('1')) {
        case '1': return 1;
        case '2': return ratio("PAY_1", "PAYDA_1");
        case '3': return ratio("PAY2", "PAYDA2");
        default: return 0;
        }
    }

    double ratio(const std::string& numerator, const std::string& denominator) const {
        const double below = column(denominator).AsFloat();
        return below == 0 ? 0 : column(numerator).AsFloat() / below;
    }

    // Both references must outlive the object, which therefore stays local to one call.
    const TXKavSet& card_;
    const CardPriceRequest& request_;
    std::string prefix_;
};

// Relies on the kinds of a group being declared in sequence: salesPrice3 is 10 and salesPrice1 is
// 8, so the number is 3.
int numberFrom(PriceKind first, PriceKind kind) {
    return static_cast<int>(kind) - static_cast<int>(first) + 1;
}

} // namespace

StockCost StokKartiFiyatBilgisi(const TXKavSet& card, const CardPriceRequest& request) {
    using enum PriceKind;
    const CardPrices prices{card, request};
    const auto& scope = request.scope;
    switch (request.kind) {
    case periodAverage: return StokDonemOrtalamaMaliyet(scope);
    case runningAverage: return StokHareketMaliyetListesi(scope);
    case weightedAverage: return StokAgirlikliOrtalamaMaliyet(scope);
    case fifo: return {StokMaliyetiGirisBazli(prices.layers(), request.quantity)};
    case lifo: return {StokMaliyetiCikisBazli(prices.layers(), request.quantity)};
    case lastEntryNet: return {StokHareketFiyatlari(EntryPrice::net, scope)};
    case lastEntryGross: return {StokHareketFiyatlari(EntryPrice::gross, scope)};
    case lastPurchase: return {SonAlisFiyati(scope.StokKodu)};
    case purchasePrice: return {prices.purchasePrice()};
    case salesPrice1:
    case salesPrice2:
    case salesPrice3:
    case salesPrice4: return {prices.salesPrice(numberFrom(salesPrice1, request.kind))};
    case salesPrice1WithVat:
    case salesPrice2WithVat:
    case salesPrice3WithVat:
    case salesPrice4WithVat: return {prices.salesPriceWithVat(numberFrom(salesPrice1WithVat, request.kind))};
    case currencyPurchasePrice: return {prices.column("DOV_ALIS_FIAT").AsFloat()};
    case currencySalesPrice: return {prices.column("DOV_SATIS_FIAT").AsFloat()};
    case none: break;
    }
    // Reached by none and by values without a case, such as the gap at 18.
    return {};
}

// Passes neither a price group nor UseGroup, so the list follows from the document's account.
double ListeFiyati(const std::string& stockCode, int priceNumber, PriceSide side, const PricedDocument& document) {
    return StokFiyatGetir({side, stockCode, document.account, document.date, priceNumber}).price;
}

} // namespace talvoren
