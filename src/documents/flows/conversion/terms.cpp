/*
 * Applies the conditions of a date to a document's prices, discounts and due dates. conditionsOf
 * gives a prepared DocumentConditions or null, termsOfLine asks it for the terms of one line, and
 * the take and set functions write those terms to the line or header they are given.
 */
#include "documents/flows/conversion/terms.hpp"

#include "masterdata/currencies/rates.hpp"
#include "platform/base/checked.hpp"

#include <algorithm>

namespace talvoren {

std::unique_ptr<DocumentConditions> conditionsOf(TGnlFat& document) {
    if (!document.Prm.usesConditions.on()) return nullptr;
    auto conditions = port<ConditionsPort>().create(document);
    conditions->KosullariHazirla(document.Ust.KOSULKODU);
    return conditions;
}

int priceListOf(const TGnlUst& header) {
    return std::max<int>(header.Cari.LISTE_FIATI, 1);
}

LineTerms termsOfLine(DocumentConditions& conditions, const TGnlUst& header, const TGnlKalem& line) {
    return conditions.KalemKosullariniBul(line, header.ODEMEGUNU, header.KOSULTARIHI, header.FIYATTARIHI,
                                          priceListOf(header));
}

void setPrice(TGnlKalem& line, double price) {
    line.StHar_BF = line.Yed_Bf = price;
}

// The local price is the rate times the currency price: at a rate of 30, a price of 12.5 stays in
// StHar_DovFiat and 375 goes to both fields that setPrice writes.
void setCurrencyPrice(TGnlKalem& line, std::int32_t currency, double price, DateTime rateDate) {
    line.rest.edit().StHar_DovTip = currency;
    line.StHar_DovFiat = price;
    setPrice(line, KurDegeriAl(currency, rateDate) * price);
}

void takePrice(TGnlKalem& line, const LineTerms& terms, DateTime rateDate) {
    // Terms with a price of zero or less leave the line's price and currency as they were.
    if (terms.price <= 0) return;
    if (line.rest->StHar_DovTip != 0 && terms.currency != 0)
        setCurrencyPrice(line, terms.currency, terms.price, rateDate);
    else
        setPrice(line, terms.price);
}

void takeLineDiscounts(TGnlKalem& line, const LineTerms& terms, const TFatuPrm& parameters, std::optional<int> count) {
    constexpr int mostDiscounts = 6;
    if (!parameters.MAL_BAZI_ISKONTOSU.on()) return;
    // With KADEMELI at 3 and no count, steps 1 to 3 are overwritten and later ones keep what the
    // line had; a count of 9 ends at step 6.
    for (int step = 1; step <= std::min(count.value_or(parameters.KADEMELI), mostDiscounts); ++step) {
        line.SatIsk[step] = terms.discounts[step];
        line.rest.edit().SatIskTipi[step] = terms.discountTypes[step];
        line.rest.edit().Isk_Flag = terms.firstDiscountIsAmount;
    }
}

void takeGeneralDiscounts(TGnlUst& header, DocumentConditions& conditions, const TFatuPrm& parameters) {
    const auto rates = conditions.BaslikKosullariniUygula();
    const auto types = conditions.generalTerms().discountTypes;
    const auto take = [&](int discount) {
        header.GenIskOran[discount] = rates[discount];
        header.GenIskTip[discount] = types[discount];
    };
    // A discount that is not taken keeps the rate and type already in the header.
    if (parameters.ISKONTO3.on()) take(1);
    if (parameters.ISKONTO4.on()) take(2);
    if (parameters.ISKONTO5.on() && parameters.ISKONTO5_HESAPLANSI.off()) take(3);
}

std::int16_t daysBetween(DateTime from, DateTime to) {
    return narrow<std::int16_t>(roundedToEven(to - from));
}

void setDueDate(TGnlKalem& line, DateTime documentDate, DateTime due) {
    line.rest.edit().VADE_TARIHI = due;
    line.StHar_OdeGun = daysBetween(documentDate, due);
}

std::int16_t dueDaysOf(const LineTerms& terms, const TGnlUst& header) {
    // Zero days count as not set: 0 in the terms and 30 on the account give 30.
    return narrow<std::int16_t>(terms.dueDays != 0 ? terms.dueDays : header.Cari.VADE_GUNU);
}

} // namespace talvoren
