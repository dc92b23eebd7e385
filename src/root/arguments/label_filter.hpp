/*
 * Holds the filter and print choices for labels, with defaults that apply until a caller sets a
 * field.
 */
#pragma once

#include "platform/automation/object.hpp"

namespace talvoren {

// The values are 0, 1 and 2 in this order, and the first is what an untouched field holds.
enum class TFiyatListesi { flAlis, flSatis, flYok };
enum class TUpdateKodu { ukHepsi, ukDegisenler };

/// Which labels to print, and how.
class TBarkodBilgi : public Object {
public:
    static const Class& staticClass();
    const Class& objectClass() const override { return staticClass(); }

    std::string StokKodu;
    std::string GrupKodu;
    std::string KOD1;
    std::string KOD2;
    std::string Kod3;
    std::string Kod4;
    std::string Kod5;
    int DepoKoduAlt = 0;
    int DepoKoduUst = 0;
    std::string DizaynKodu;
    // Empty braces give 0, which is flAlis. A caller who wants no prices must set flYok.
    TFiyatListesi FiyatListesi{};
    std::string SqlKisit;
    std::string SiralamaKisit;
    std::string YapKod;
    int Adet = 0;
    // Starts as ukHepsi, so the changed items alone must be asked for.
    TUpdateKodu UpdateKodu{};
    bool BakiyeMiktarBas = false;
    bool UpdateKoduSifirlansin = false;
    std::string FIYATGRUBU;
    DateTime Tarih;
};

} // namespace talvoren
