#pragma once

#include "core/data/query.hpp"
#include "stock/serials/serial_movements.hpp"

#include <vector>

namespace talvoren {

/// Numbers what a production slip brings in, and ties the numbers to its movement: from the automatic numbering of the
/// item when it has one, else from the serial parameters, a counter per beginning. No two callers get one number.
class TSerialManager {
public:
    TSerialManager();

    void StokKoduAta(const std::string& Kod);
    DateTime Tarih;
    std::int32_t HareketAnahtari = 0; ///< Of the movement in STHAR that the numbers belong to.

    void SeriUretVeEsle(double Miktar);
    /// One number for each unit where the item counts its pieces (a part unit too), else one for the whole quantity.
    std::vector<SerialItem> SeriListesiOlustur(double Miktar);
    std::string SeriNumarasiUret(const std::string& Baslangic);

private:
    bool ayar(std::string_view column) const;
    std::string tarihParcalari() const;
    std::int64_t SayacAl(const std::string& Taban);

    std::string StokKodu;
    TXQuery StokSorgu, NumaraSorgu, Ayarlar, SayacSorgu;
};

} // namespace talvoren
