#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace talvoren {

/// The cost kind that a letter of the production parameters names: 'A' is 1, 'G' is 7; empty or below 'A', 7.
std::uint8_t MalCinsiKodu(std::string_view Harf);

// The cost run's accumulator of cost codes has this class's name too: the inline namespace keeps the two apart for
// the linker, which would otherwise take one's inline members for the other's.
inline namespace recipes {

/// What the lines of a production run cost. A bought component costs what its card and stock say, by a primary kind
/// and, when that gives nothing, a secondary one; a produced item costs what its components add up to in its group.
class TMaliyetEngine {
public:
    /// `AlisFiyatiKullan` 'E' falls back on the purchase price when neither kind gives a cost.
    TMaliyetEngine(std::uint8_t AnaTur, std::string_view AlisFiyatiKullan, std::uint8_t YedekTur, DateTime Tarih);

    /// An item produced in the run, with nothing collected yet. One that stands keeps what it has.
    void GrupKaydet(const std::string& Urun, const std::string& YapKod, std::int32_t SiraNo);
    /// Adds a line's cost per unit of its parent; -1 has no group.
    void GrubaEkle(const std::string& Urun, const std::string& YapKod, double Tutar, std::int32_t SiraNo);
    double GrupMaliyeti(const std::string& Urun, const std::string& YapKod, std::int32_t SiraNo) const;
    /// Between the rows of one call; the unit costs stay known.
    void Temizle() { Gruplar.clear(); }

    /// The unit cost of a stock item, for issuing `Miktar` of it.
    double BirimMaliyet(const std::string& StokKodu, double Miktar);

private:
    std::map<std::string, double> Gruplar;
    std::map<std::string, double> Onbellek;
    DateTime Tarih;
    std::uint8_t AnaTur, YedekTur;
    bool AlisFiyatiKullan;
};

} // namespace recipes
} // namespace talvoren
