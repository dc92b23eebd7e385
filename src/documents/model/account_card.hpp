#pragma once

#include "core/parameters/numbered.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/short_text.hpp"

#include <cstdint>

namespace talvoren {

/// The account of sundry customers, which has no card.
inline constexpr const char* sundryAccount = "000000000000000";

/// A current account as CariKartOku found it in CASABIT and CASABITEK.
struct AccountCard {
    std::int32_t SUBE_KODU = 0;
    std::int32_t ISLETME_KODU = 0;
    ShortText<15> CARI_KOD;
    ShortText<100> CARI_ISIM;
    char Cari_Tip = 0;
    ShortText<8> GRUP_KODU;
    Numbered<ShortText<8>, 5> RAPOR_KODU;
    Numbered<ShortText<50>, 3> ACIK;

    // Where to find it
    ShortText<100> CARI_ADRES;
    ShortText<15> CARI_ILCE;
    ShortText<15> CARI_IL;
    ShortText<8> POSTAKODU;
    ShortText<4> ULKE_KODU;
    ShortText<20> CARI_TEL;
    ShortText<20> FAX;
    ShortText<50> VERGI_DAIRESI;
    ShortText<15> VERGI_NUMARASI;
    ShortText<15> TCKIMLIKNO;

    // Risk and balance
    double RISK_SINIRI = 0;
    double TEMINATI = 0;
    double CARISK = 0;
    double CCRISK = 0;
    double SARISK = 0;
    double SCRISK = 0;
    double CM_BORCT = 0;
    double CM_ALACT = 0;
    DateTime CM_RAP_TARIH;

    // Terms
    ShortText<8> KosulKodu;
    ShortText<8> OdeKod;
    ShortText<8> PLASIYER_KODU;
    ShortText<30> FIYATGRUBU;
    std::uint8_t LISTE_FIATI = 0;
    std::int32_t VADE_GUNU = 0;
    double ISKONTO_ORANI = 0;
    double AGIRLIK_ISK = 0;
    double NAKLIYE_KATSAYISI = 0;
    double SALES_VOLUME = 0;
    double PRIM = 0;
    std::int32_t LOKALDEPO = 0;
    char musteribaziKdv = 0; ///< 'E': VAT rates agreed item by item. 'T': sales take the sales rate on either side.

    // Bookkeeping
    ShortText<35> M_KOD;
    std::int32_t DETAY_KODU = 0;
    char HESAPTUTMASEKLI = 0; ///< 'K': movements are closed against each other.
    char DOVIZLIMI = 0;
    std::uint8_t DOVIZ_TIPI = 0;
    std::uint8_t DOVIZ_TURU = 0;
    ShortText<35> KURFARKIBORC;
    ShortText<35> KURFARKIALAC;

    char UPDATE_KODU = 0;
    DateTime KAYITTARIHI;
    ShortText<12> KAYITYAPANKUL;
    DateTime DUZELTMETARIHI;
    ShortText<12> DUZELTMEYAPANKUL;

    Numbered<double, 6> KULLN;
    Numbered<ShortText<35>, 8> KULLS;
    std::int32_t trackingCurrency = 0; ///< I_YEDEK1: the currency that the account is kept in; 0 for none.

    bool locked = false;             ///< C_YEDEK1 is 'B' or 'C'.
    bool movementsByProject = false; ///< C_YEDEK2 'H' or empty: its movements are split by project.
    bool tobacconist = false;
    bool pharmacist = false;

    bool operator==(const AccountCard&) const = default;
};

} // namespace talvoren
