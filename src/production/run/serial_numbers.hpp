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

    /// What a number that the serial parameters (SERIPARAM) build is made of, each part on at 'E'.
    struct Parts {
        bool code = false;      ///< STOKKOD_BASLANGIC: the item's code.
        bool year = false;      ///< SERIYIL
        bool month = false;     ///< SERIAY: two digits.
        bool day = false;       ///< SERIGUN: two digits.
        bool time = false;      ///< C_YEDEK1: the hour and minute of the numbering, two digits each.
        std::int32_t width = 0; ///< SERIUZ: the counter is padded to make the number this long; 0 leaves it.
    };

private:
    std::string tarihParcalari() const;
    std::int64_t SayacAl(const std::string& Taban);

    std::string StokKodu;
    /// How the item is numbered, from its card.
    struct Item {
        bool byPiece = false;  ///< SERI_MIK 'E': a number for each piece.
        std::string Baslangic; ///< SERI_BASLANGIC: what its numbers begin with.
    };

    Parts Ayarlar; ///< Read when the manager is made; all off without a row.
    Item Stok;     ///< Of StokKodu; nothing without a card.
    TXQuery NumaraSorgu, SayacSorgu;
};

} // namespace talvoren
