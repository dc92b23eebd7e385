#pragma once

#include "platform/base/short_text.hpp"

#include <cstdint>
#include <memory>
#include <vector>

// What planning knows of an item: its planning record and the lines it can come from.

namespace talvoren {

/// One source of an item: a supplier, or production here. Where a value has columns of the supplier's line for the
/// item (A), of the supplier (B) and of the item (C), the item engine has chosen one.
struct TTedarikciPlanRec {
    double DagitimOrani = 0; ///< Percent of the requirement.
    ShortText<15> CariKodu;
    double MinSiparisMiktari = 0;
    char SiparisPolitikasi = 0; ///< 'S' multiples of the lot; otherwise the lot is fixed.
    double LotMiktari = 0;
    bool Uretim = false; ///< Production here, not a supplier.
    std::uint8_t NakliyeSuresi = 0;
    char YuklemePeriyotTipi = 0; ///< The shipping calendar's type.
    std::uint8_t YuklemeGunu = 0;
    std::string EkBilgi; ///< A custom shipping calendar, as XML.
    char HaberPeriyotTipi = 0;
    double TedarikSuresi = 0; ///< Whole days.
    double TedarikMiktari = 0;
    char KapasitePeriyotTipi = 0;
    double Kapasite = 0;
    double Ayrilan = 0;    ///< On the copies that a supplier selection makes: what it allocated to the line.
    double Karsilanan = 0; ///< The part of Ayrilan that covers the requirement.
    bool Fason = false;    ///< Subcontracting.
};

/// How an item's documents are planned: 2 for 'K', 1 for 'S', 0 for any other letter.
constexpr std::uint8_t YontemKodu(char letter) {
    return letter == 'K' ? 2 : letter == 'S' ? 1 : 0;
}

/// Not yet computed, for StokMiktari.
inline constexpr double stockNotComputed = -99999999;

/// The planning record of an item and configuration. Its source lines keep their addresses for its life, since links
/// and allocations point at them.
struct TStokMas {
    char Mamul = 'H'; ///< 'E': produced here.
    char Planlanacak = 'E';
    double StokMiktari = stockNotComputed;
    double FormulToplami = 1; ///< Output of one batch.
    double AsgariStok = 0;
    double AzamiStok = 0;
    std::vector<std::unique_ptr<TTedarikciPlanRec>> TedarikSatirlari;
    double TedarikSuresi = 0;
    double TedarikMiktari = 0;
    ShortText<15> YapKod;
    bool AciklamaYazildi = false; ///< The run has written the item's new-revision remark.
    bool OtoRec = false;          ///< An automatic recipe.
    std::uint8_t IsemriYontemi = 0;
    std::uint8_t SatSipYontemi = 0;
    std::uint8_t NakliyeSuresi = 0;
    char YuklemePeriyotTipi = 'G';
    std::uint8_t YuklemeGunu = 0;
    std::string EkBilgi;
};

} // namespace talvoren
