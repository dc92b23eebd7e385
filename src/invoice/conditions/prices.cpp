/*
 * Finds the gross price that a condition's terms lead to and adjusts it. PriceFinder asks the
 * price lists first and falls back to the stock card, converting the price by a unit factor on the
 * way. The free functions then work on the price in the detail: adjustToDueDays adds or takes off
 * interest, and foldDiscountsIntoPrice takes off the discounts. Both overwrite KalemBrutFiyat, so
 * a second call would adjust it twice.
 */
#include "invoice/conditions/prices.hpp"

#include "core/parameters/company.hpp"
#include "documents/storage/stock_card.hpp"
#include "invoice/conditions/merging.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/numbers.hpp"
#include "stock/prices/price_list.hpp"

#include <algorithm>

namespace talvoren {
namespace {

// The prices of a card: four of each side, then three in its currency.
constexpr int localPrices = 4;
constexpr int currencyPurchasePrice = 5;
constexpr int currencySalesPrice = 6;
constexpr int currencyCost = 7;

// A list number of 0 means list 1, which also keeps the callers' index from falling below the
// first price.
int listOf(const TKosulDetay& detail) {
    return std::max<int>(detail.ListeFiyati, 1);
}

/// Empty for a number that names no price.
std::string priceColumn(int list, bool sales) {
    if (list <= localPrices) return (sales ? "Satis_Fiat" : "Alis_Fiat") + std::to_string(list);
    if (list == currencyPurchasePrice) return "DOV_ALIS_FIAT";
    if (list == currencySalesPrice) return "DOV_SATIS_FIAT";
    return list == currencyCost ? "DOV_MAL_FIAT" : "";
}

double priceUnitFactor(const TXKavSet& card) {
    const auto units = cardUnitsOf(card);
    // A price unit without a known factor leaves the price as it is.
    return units.factorOf(units.priceUnit()).value_or(1);
}

/// A line holds these two prices of its card per main unit already.
bool isConverted(const TGnlKalem& line, int list) {
    return (list == currencyPurchasePrice || list == currencySalesPrice) &&
           (line.card->Fiat_Birimi == 2 || line.card->Fiat_Birimi == 3);
}

double roundedPrice(double price, const TKosulDetay& detail) {
    // Prices in a foreign currency are not rounded. The same setting is both the switch and the
    // number of decimals.
    if (detail.KalemDovTip != 0 || !faturaSwitch("KOSULFIYATYUVARLA")) return price;
    return RoundDecimal(narrow<std::uint8_t>(parseInteger(faturaSetting("KOSULFIYATYUVARLA"))), price);
}

double withCompoundInterest(const TKosulDetay& detail, int dueDays) {
    double price = detail.KalemBrutFiyat;
    // Only full periods count, and each step builds on the rounded price of the one before. With a
    // period of 30, 75 due days and a rate of 2, a price of 100 goes to 102 and then 104.04. A
    // setting of 0 or one that is no number leaves the price alone.
    const auto period = tryParseInteger(faturaSetting("KOSULBILESIKFAIZ")).value_or(0);
    for (auto periods = period > 0 ? dueDays / period : 0; periods > 0; --periods)
        price = roundedPrice((detail.GecikmeKatSayisi / 100 + 1) * price, detail);
    return requireFinite(price);
}

double withSimpleInterest(const TKosulDetay& detail, int dueDays, const TKosulGenelRec& general) {
    const auto ownOr = [](double own, double other) { return own != 0 ? own : other; };
    const double daysLate = static_cast<double>(dueDays) - detail.Vade;
    // The line's own rate comes before the general one. For a price of 200 and a Vade of 30, 45
    // due days at 0.1 give 200 + 15 * 0.1 * 200 / 100 = 203. With fewer due days than Vade,
    // daysLate is negative and the price falls.
    const double rate = daysLate < 0 ? ownOr(detail.PesinIskOran, general.PESISKORAN)
                                     : ownOr(detail.GecikmeKatSayisi, general.GECIKMEKATSAYI);
    return detail.KalemBrutFiyat + daysLate * rate * detail.KalemBrutFiyat / 100;
}

} // namespace

ConditionPrice PriceFinder::StokFiyatiBul(const TKosulDetay& detail, const TGnlKalem& line) const {
    auto listed = fromPriceLists(detail, line.rest->Stok_Kodu);
    // Returns at once because KalemFiyatiAl applies the unit factor itself; only a listed price
    // still needs it below.
    if (!listed) return KalemFiyatiAl(listOf(detail), line);
    listed->price *= line.factorOfUnit(line.card->Fiat_Birimi);
    return *listed;
}

double PriceFinder::StokFiyatiBul(const TKosulDetay& detail, const std::string& stockCode) const {
    const auto listed = fromPriceLists(detail, stockCode);
    // priceOnCard has read its value before FiyatBirimCevir opens query_ again, so the two can
    // share it.
    return FiyatBirimCevir(listed ? listed->price : priceOnCard(listOf(detail), stockCode), stockCode);
}

std::optional<ConditionPrice> PriceFinder::fromPriceLists(const TKosulDetay& detail,
                                                          const std::string& stockCode) const {
    if (!company().FiatSistemi) return std::nullopt;
    // An ft_Iade document reverses the direction: an outgoing one takes purchase prices, an
    // incoming one sale prices.
    const bool sells = (directionOf(header_.Tip) == outgoing) != (header_.TIPI == ft_Iade);
    const bool byGroup = !detail.FIYATGRUBU.empty();
    const auto listed = StokFiyatGetir({.Side = sells ? PriceSide::sale : PriceSide::purchase,
                                        .StockCode = stockCode,
                                        .CustomerCode = byGroup ? std::string{} : header_.CARI_KODU.str(),
                                        .Date = detail.FIYATTARIHI,
                                        .ListNo = listOf(detail),
                                        .PriceGroup = detail.FIYATGRUBU,
                                        .UseGroup = byGroup});
    // Unless the parameter lets zero count, a listed price of 0 is taken as not found and the card
    // is asked.
    if (listed.price == 0 && parameters_.zeroListPricesCount.off()) return std::nullopt;
    return ConditionPrice{listed.price, listed.CurrencyType.value_or(0)};
}

ConditionPrice PriceFinder::KalemFiyatiAl(int list, const TGnlKalem& line) const {
    const auto currency = parameters_.DOVIZ_TAKIP.on() ? line.card->DOVTIP : 0;
    // A card in a foreign currency overrides the requested list with its currency price, unless
    // satisfiat_dovfiat is on. The range check has to follow, as the number may change here.
    if (currency >= 1 && !parameters_.satisfiat_dovfiat.on())
        list = SatisBelgesiMi(header_.Tip) ? currencySalesPrice : currencyPurchasePrice;
    if (list > line.card->Fiyatlar.size()) throw ERangeError{};
    return {line.card->Fiyatlar[list] * (isConverted(line, list) ? 1 : line.factorOfUnit(line.card->Fiat_Birimi)),
            currency};
}

double PriceFinder::priceOnCard(int list, const std::string& stockCode) const {
    const auto column = priceColumn(list, SatisBelgesiMi(header_.Tip));
    // No column or no card gives a price of 0, not an error.
    if (column.empty() || !query_.OpenSQL(sql("SELECT * FROM STSABIT WHERE STOK_KODU = {}", stockCode))) return 0;
    return query_[column].AsFloat();
}

double PriceFinder::FiyatBirimCevir(double price, const std::string& stockCode) const {
    if (!query_.OpenSQL(sql("SELECT * FROM FATURASTSABIT WHERE STOK_KODU = {}", stockCode))) return price;
    return price * priceUnitFactor(query_);
}

void adjustToDueDays(TKosulDetay& detail, int dueDays, const TKosulGenelRec& general) {
    const double price = faturaSwitch("KOSULBILESIKFAIZ") ? withCompoundInterest(detail, dueDays)
                                                          : withSimpleInterest(detail, dueDays, general);
    detail.KalemBrutFiyat = roundedPrice(price, detail);
}

void foldDiscountsIntoPrice(TKosulDetay& detail, const DiscountRates& rates) {
    auto& price = detail.KalemBrutFiyat;
    // Rates cascade: 10, 5 and 0 make 14.5 percent, so 200 becomes 171.
    price -= detail.TutarMi ? rates[1] + rates[2] + rates[3]
                            : price * KademeliEkle(rates[3], KademeliEkle(rates[2], rates[1])) / 100;
    // Cleared so that the discounts now inside the price are not taken off again. This must come
    // after the subtraction, as `rates` may refer to the detail's own IskOranlari.
    detail.DetayRangeIskonto = detail.EkKosulDetayRangeIsk = {};
    detail.IskOranlari = {};
}

} // namespace talvoren
