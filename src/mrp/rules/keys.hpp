#pragma once

#include "platform/base/date_time.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// The text keys under which a planning run keeps its rows and caches. Codes are upper-cased by ASCII alone and padded
// with blanks to their width; dates are eight digits; years four and period numbers ten, padded with '0'. So keys
// compare as plain text, and the keys of one item follow each other in date order.

namespace talvoren {

inline constexpr int stockCodeWidth = 35;
inline constexpr int variantCodeWidth = 15;
inline constexpr int supplierCodeWidth = 15;
inline constexpr int orderNumberWidth = 15;

/// Upper-cased and padded; a longer code stays whole.
std::string paddedKeyCode(std::string_view code, int width);
/// Upper-cased, and padded or cut to exactly the width.
std::string fittedKeyCode(std::string_view code, int width);
/// The number padded with '0' to the width.
std::string zeroPaddedNumber(std::int64_t number, int width);

/// A row of MRP.
std::string MRPAnahtari(std::string_view StokKodu, std::string_view YapKod, DateTime Tarih);

/// Where a row of MRP_DETAIL comes from: the item required, its parent and the master plan's product above both.
struct DetailPath {
    std::string_view HamKod;
    DateTime HamTar;
    std::string_view MamKod;
    DateTime MamTar;
    std::string_view TepeMam;
    DateTime TepeTar;
    std::string_view TepeSipNo;
    std::int32_t TepeSipKont = 0;
    std::string_view HamYapKod, MamYapKod, TepeYapKod;
};
/// A row of MRP_DETAIL.
std::string DetayAnahtari(const DetailPath& path);

/// The documents of an item in a document list.
std::string BelgeListesiAnahtari(std::string_view StokKodu, std::string_view YapKod);
/// The planning record of an item: the configuration code follows unpadded.
std::string StokKaydiAnahtari(std::string_view StokKodu, std::string_view YapKod);
/// What is on order for an item from a day up to a day.
std::string AcikMiktarAnahtari(std::string_view StokKodu, std::string_view YapKod, DateTime Baslangic, DateTime Tarih);
/// What a supplier has of an item in a period of a year.
std::string SaticiDonemAnahtari(std::string_view CariKodu, std::string_view StokKodu, std::string_view YapKod, int Yil,
                                int Donem);

} // namespace talvoren
