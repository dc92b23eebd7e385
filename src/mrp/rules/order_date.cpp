/*
 * Works out when a planned order is loaded and when it must be placed. SiparisTarihiBul first gets
 * the loading day through TedarikciSevkTarihi, then goes back from it by the lead time, either
 * over the supplier's working days or in plain days. Production lines skip both steps and keep the
 * requirement's date.
 */
#include "mrp/rules/order_date.hpp"

#include "mrp/records/item_planning.hpp"

#include <cmath>

namespace talvoren {
namespace {

DateTime firstOfMonth(DateTime date) {
    return DateTime::of(date.year(), date.month(), 1);
}

/// Back to the Monday of the date's week, Sunday closing the week.
DateTime mondayOf(DateTime date) {
    // Sunday is 1, so (1 + 5) % 7 takes it back six days, while Monday, 2, stays.
    return date - ((date.dayOfWeek() + 5) % 7);
}

DateTime throughSupplierDays(const TTedarikciPlanRec& line, double quantity, DateTime date,
                             const SaticiCalismaGunu& workingDay) {
    const auto back = [&](double days) {
        return SaticiSuresiUygula(workingDay, true, quantity, line.TedarikMiktari, days, date);
    };
    // With no batch and no lead time this only moves forward to a working day, so an order due on
    // a closed first or Monday is placed after it.
    const auto align = [&](DateTime day) { return SaticiSuresiUygula(workingDay, false, quantity, 0, 0, day); };
    switch (line.HaberPeriyotTipi) {
    // Months count as 30 working days here and weeks as 7, not as calendar spans.
    case 'A': return align(firstOfMonth(back(line.TedarikSuresi * 30)));
    case 'H': return align(mondayOf(back(line.TedarikSuresi * 7)));
    default: return back(line.TedarikSuresi);
    }
}

DateTime inPlainDays(const TTedarikciPlanRec& line, double quantity, DateTime date) {
    const double lead = PartiSuresi(quantity, line.TedarikMiktari, line.TedarikSuresi);
    switch (line.HaberPeriyotTipi) {
    // Batches are multiplied in before the cut to whole months: three batches of half a month make
    // 1.5, so one month back.
    case 'A': return firstOfMonth(date.plusMonths(-static_cast<int>(std::trunc(lead))));
    case 'H': return mondayOf(date - 7 * lead);
    default: return date - lead;
    }
}

} // namespace

DateTime TedarikciSevkTarihi(const TTedarikciPlanRec& Satir, DateTime Tarih) {
    if (Satir.Uretim) return Tarih;
    return SevkTarihiBul(Satir.NakliyeSuresi, Satir.YuklemePeriyotTipi, Satir.EkBilgi, Satir.YuklemeGunu, Tarih);
}

SiparisTarihleri SiparisTarihiBul(const TTedarikciPlanRec& Satir, double Miktar, DateTime Tarih, bool TakvimKontrol,
                                  const SaticiCalismaGunu& CalismaGunu) {
    const int transport = Satir.Uretim ? 0 : Satir.NakliyeSuresi;
    const auto loading = TedarikciSevkTarihi(Satir, Tarih) - transport;
    if (Satir.Uretim) return {loading, loading};
    return {loading, TakvimKontrol ? throughSupplierDays(Satir, Miktar, loading, CalismaGunu)
                                   : inPlainDays(Satir, Miktar, loading)};
}

} // namespace talvoren
