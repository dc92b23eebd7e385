#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>

// The date rules of planning that need no database: lead times through the working calendar or a supplier's, and the
// shipping day of a supplier.

namespace talvoren {

/// The lead time of a quantity. A lead time given for a batch (batch above 0) counts once for each batch begun.
double PartiSuresi(double Miktar, double PartiMiktari, double Sure);

/// The working calendar: the days it names with no shift are off, every other day is worked.
class TGenelTakvim {
public:
    /// Only the first entry of a day counts.
    void Ekle(DateTime Gun, std::uint8_t VardiyaSayisi);
    void Clear() { days_.clear(); }
    bool Bos() const { return days_.empty(); }

    /// The nearest working day from the day on, forwards or backwards; none when the search leaves the bounds.
    std::optional<DateTime> CalismaGunu(DateTime Gun, bool Ileri, DateTime AltSinir, DateTime UstSinir) const;

private:
    std::map<std::int32_t, std::uint8_t> days_;
};

/// How far a production lead time may look for working days: a year either side of the horizon.
struct TakvimSinirlari {
    DateTime BasTar, BitTar;
    DateTime Alt() const { return BasTar.plusMonths(-12); }
    DateTime Ust() const { return BitTar.plusMonths(12); }
};

/// The date moved by a production lead time, backwards or forwards. Through a calendar, each day of the lead time is a
/// working day, and the date itself lands on one; without a calendar, or when the calendar runs out, plain days.
DateTime UretimSuresiUygula(const TGenelTakvim* Takvim, TakvimSinirlari Sinirlar, bool Ileri, double Miktar,
                            double PartiMiktari, double Sure, DateTime Tarih);

/// A supplier's working day on or beyond a date, in the direction asked.
using SaticiCalismaGunu = std::function<DateTime(DateTime Tarih, bool Geri)>;

/// The date moved by a purchase lead time through the supplier's working days; a lead time of 0 only aligns the date.
DateTime SaticiSuresiUygula(const SaticiCalismaGunu& CalismaGunu, bool Geri, double Miktar, double PartiMiktari,
                            double Sure, DateTime Tarih);

/// The latest shipping day of a supplier from which goods arrive by the date, after the days of transport. Types:
/// 'A' a day of each month, 'H' a weekday (1 Sunday to 7 Saturday), 'C' the weekdays of the XML calendar (0 Sunday),
/// 'X' the days of the month it lists; any other ships every day. EConvertError for a calendar that cannot be read.
DateTime SevkTarihiBul(int NakliyeSuresi, char TakvimTipi, std::string_view Takvim, int Gun, DateTime Tarih);

} // namespace talvoren
