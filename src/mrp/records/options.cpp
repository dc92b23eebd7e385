/*
 * Builds the fixed option set that an order-detail run starts from, and reads the customer-order
 * switch through IsSwitchOn.
 */
#include "mrp/records/options.hpp"

#include "core/session/environment.hpp"

namespace talvoren {

bool MusSipDetayTakip() {
    return IsSwitchOn("MRP", "MUSSIPDETAYTAKIP");
}

TMRPProcessOptions TMRPProcessOptions::SiparisDetayli() {
    TMRPProcessOptions options;
    options.TalepOptions.PeriyotTipi = PeriodUnit::weekOfYear;
    // Counted in PeriyotTipi's unit, so 1 is a week here, not a day.
    options.TalepOptions.Tolerans = 1;
    options.TalepOptions.HaftaGunu = 2;
    options.Kaynak1IsemriMusSipKont = true;
    options.Kaynak1IsemriAtla = true;
    options.SiparisAtla = true;
    options.TalepAtla = true;
    return options;
}

} // namespace talvoren
