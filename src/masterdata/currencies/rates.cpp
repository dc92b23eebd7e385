/*
 * Looks up exchange rates and uses them to convert amounts into the company's currency and to work
 * out inflation factors. The rate lookups meet in findRate, which picks the row by date, the
 * column by the company's DovizCevrim, and divides by the currency's unit. The functions built on
 * it differ in what a missing rate becomes: an exception in some, an amount of 0 in the
 * conversion.
 */
#include "masterdata/currencies/rates.hpp"

#include "core/localisation/localization_convert.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/date_text.hpp"

#include <fmt/core.h>

namespace talvoren {
namespace {

// A value other than 2, 3 and 4, 0 included, means the buying rate.
SqlText rateColumn() {
    switch (company().DovizCevrim) {
    case 2: return "DOV_SATIS";
    case 3: return "EFF_ALIS";
    case 4: return "EFF_SATIS";
    default: return "DOV_ALIS";
    }
}

int unitOf(int number) {
    TXQuery currency;
    const bool found = currency.OpenSQL(sql("SELECT ISIM,BIRIM FROM KUR WHERE SIRA = {}", number));
    const int unit = found ? currency["BIRIM"].AsSmallInt() : 0;
    // An unknown currency or a unit of 0 counts as 1, which keeps the division in findRate from
    // dividing by zero.
    return unit == 0 ? 1 : unit;
}

// The order decides which row is the first. With rates on 1, 3 and 8 March and 5 March asked for,
// "<=" with " DESC" gives that of 3 March, and ">" in ascending order that of 8 March.
std::optional<double> firstRate(int number, const SqlText& relation, DateTime date, const SqlText& order = {}) {
    // Where it can be said, the server stops at the one row in place of sending the currency's whole history.
    TXQuery rates;
    if (!rates.OpenSQL(sql("SELECT {}{} FROM DOVIZ WHERE (SIRA = {}) AND (TARIH {} {}) ORDER BY TARIH{}",
                           onSqlServer() ? SqlText{"TOP 1 "} : SqlText{}, rateColumn(), number, relation, sqlDate(date),
                           order)))
        return std::nullopt;
    return rates.Fields(0).AsFloat();
}

// Month 2 of 2004 reads the index of 29 February 2004. It must stand on that very day, and an
// index of 0 counts as missing. Being read as a rate, it is subject to the company's rate column
// and the unit too.
double indexAtEndOf(int indexNumber, int month, int year) {
    const auto first = LocalizationConvert::EncodeDateText(std::to_string(year), std::to_string(month), "1");
    const auto last = LocalizationConvert::EndOfMonth(first);
    const double index = findRate(indexNumber, RateDate::exact, last).value_or(0);
    if (index == 0) throw ENoRate{dateToText(last, shownFormats()) + " tarihinde enflasyon endeksi bulunamadı."};
    return index;
}

ENoRate noRate(int number, DateTime date) {
    return ENoRate{
        fmt::format("{} tarihinde {} numaralı dövizin kuru bulunamadı.", dateToText(date, shownFormats()), number)};
}

} // namespace

std::optional<std::string> KurIsmiAl(TXQuery& query, int number) {
    if (!query.OpenSQL(AddNoLockHint(sql("SELECT ISIM FROM KUR WHERE SIRA =  {}", number)))) return std::nullopt;
    return query["ISIM"].AsString();
}

std::optional<double> findRate(int number, RateDate match, DateTime date) {
    auto rate = match == RateDate::exact ? firstRate(number, "=", date) : firstRate(number, "<=", date, " DESC");
    // Later days are tried when no earlier one has a row. A stored rate of 0 is a hit and does not
    // start this second search.
    if (!rate && match == RateDate::nearest) rate = firstRate(number, ">", date);
    if (rate) *rate /= unitOf(number);
    return rate;
}

double KurDegeriBul(int number, RateDate match, DateTime date) {
    if (const auto rate = findRate(number, match, date)) return *rate;
    throw noRate(number, date);
}

double rateToDivideBy(int number, DateTime date) {
    const double rate = KurDegeriAl(number, date);
    if (rate <= 0) throw noRate(number, date);
    return rate;
}

std::optional<CurrencyAmount> inCompanyCurrency(int currency, RateDate match, double localAmount, DateTime date,
                                                double foreignAmount) {
    const int own = company().FirmaDovizTipi;
    // The same currency needs no rate, so the foreign amount passes unchanged even on a day that
    // has none.
    if (currency == own) return CurrencyAmount{own, foreignAmount};
    if (currency < 0) return std::nullopt;

    const auto rateOf = [&](int number) { return findRate(number, match, date).value_or(0); };
    const double ownRate = rateOf(own);
    // 100 foreign at a rate of 1.2 with an own rate of 1.5 gives 120 / 1.5 = 80. For currency 0
    // the local amount is divided directly: 300 / 1.5 = 200.
    const double amount = ownRate == 0 ? 0 : (currency > 0 ? foreignAmount * rateOf(currency) : localAmount) / ownRate;
    // With exact, an amount that is 0 by itself gets type 0 just as one without a rate does.
    return CurrencyAmount{amount == 0 && match == RateDate::exact ? 0 : own, amount};
}

// For a negative currency both fields keep what they hold.
void DovizliTutarAyarla(int currency, const WritableField& typeField, const WritableField& amountField, RateDate match,
                        double localAmount, DateTime date, double foreignAmount) {
    if (const auto converted = inCompanyCurrency(currency, match, localAmount, date, foreignAmount)) {
        typeField = converted->type;
        amountField = converted->amount;
    }
}

double EnflasyonKatsayisi(int indexNumber, int month1, int year1, int month2, int year2) {
    if (month1 == 0 || year1 == 0 || month2 == 0 || year2 == 0) return 1;
    // indexAtEndOf throws for an index of 0, so the division below has a divisor. Indexes of 120
    // and then 150 give 1.25.
    const double first = indexAtEndOf(indexNumber, month1, year1);
    return indexAtEndOf(indexNumber, month2, year2) / first;
}

} // namespace talvoren
