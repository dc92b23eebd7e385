#pragma once

#include "mrp/rules/lead_times.hpp"

namespace talvoren {

struct TTedarikciPlanRec;

/// The day from which a source line's goods arrive by the date: the supplier's shipping day, or the date itself for
/// production here.
DateTime TedarikciSevkTarihi(const TTedarikciPlanRec& Satir, DateTime Tarih);

/// The two dates of a planned order.
struct SiparisTarihleri {
    DateTime Yukleme; ///< The shipping day.
    DateTime Haber;   ///< When the order must be placed.
};

/// The order-date rule for a supplier line: the lead time in months ('A'), weeks ('H') or days before the shipping
/// day, through the supplier's working days when the order calendar is checked; monthly orders are placed on the
/// first of the month and weekly ones on a Monday. A production line is placed on its shipping day.
SiparisTarihleri SiparisTarihiBul(const TTedarikciPlanRec& Satir, double Miktar, DateTime Tarih, bool TakvimKontrol,
                                  const SaticiCalismaGunu& CalismaGunu);

} // namespace talvoren
