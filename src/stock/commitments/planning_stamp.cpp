#include "stock/commitments/planning_stamp.hpp"

#include <fmt/core.h>

namespace talvoren {

std::string IsletmeZamanDamgasiOlustur(TXQuery& query) {
    if (!query.OpenSQL("SELECT ISLETME_KODU,CALISMAZAMANI FROM MGPMAS")) return {};
    const auto run = query["CALISMAZAMANI"].AsDateTime();
    const auto day = run.civil();
    const auto time = run.timeOfDay();
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:02}{}", day.year, day.month, day.day, time.hour, time.minute,
                       time.second, time.millisecond, query["ISLETME_KODU"].AsInteger());
}

} // namespace talvoren
