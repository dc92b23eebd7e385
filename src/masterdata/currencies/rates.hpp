#pragma once

#include "core/data/query.hpp"

// The exchange rates of the current company: DovizCevrim chooses which of a day's four. Inflation indexes are kept as
// currencies too.

namespace talvoren {

/// A currency has no rate for the date that was asked for.
class ENoRate : public EConvertError {
public:
    using EConvertError::EConvertError;
};

enum class RateDate {
    nearest, ///< The last day up to the date that has a rate, or else the first one after it.
    exact,
};

/// Nothing for an unknown currency.
std::optional<std::string> KurIsmiAl(TXQuery& query, int number);

/// The price of one unit.
std::optional<double> findRate(int number, RateDate match, DateTime date);
/// ENoRate when there is none.
double KurDegeriBul(int number, RateDate match, DateTime date);
inline double KurDegeriAl(int number, DateTime date) {
    return KurDegeriBul(number, RateDate::nearest, date);
}
/// The same, and ENoRate too for a rate of 0, which no amount can be divided by.
double rateToDivideBy(int number, DateTime date);

struct CurrencyAmount {
    int type = 0;
    double amount = 0;
};

/// A record's amount in the company's currency (FirmaDovizTipi); `currency` is the record's own, 0 the local one.
/// Without the rates the amount is 0, and with RateDate::exact the type too. Nothing for a negative currency.
std::optional<CurrencyAmount> inCompanyCurrency(int currency, RateDate match, double localAmount, DateTime date,
                                                double foreignAmount);
/// The same, into two fields of a dataset.
void DovizliTutarAyarla(int currency, const WritableField& typeField, const WritableField& amountField, RateDate match,
                        double localAmount, DateTime date, double foreignAmount);

/// The index at the end of the second month, divided by that at the end of the first. 1 when any part is 0.
double EnflasyonKatsayisi(int indexNumber, int month1, int year1, int month2, int year2);

} // namespace talvoren
