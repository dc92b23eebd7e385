#pragma once

#include "core/parameters/numbered.hpp"
#include "platform/base/date_time.hpp"
#include "platform/base/short_text.hpp"

#include <cstdint>

namespace talvoren {

/// How an additional condition meets the terms found so far. Clients have names for the first four.
enum class TFatKosIlaveSekli : std::uint8_t {
    fkisSifirDahil, ///< It replaces them, as does the next.
    fkisSifirHaric,
    fkisEksiSifirla, ///< It adds, but a negative value gives 0.
    fkisNormalTopla,
    additionalDominates,
    currentDominates,
};
enum class TFatIskToplamSekli : std::uint8_t { fitsKademeli, fitsNormal };

constexpr bool replacesTerms(TFatKosIlaveSekli mode) {
    return mode <= TFatKosIlaveSekli::fkisSifirHaric;
}

/// What the RAPORKODU of a condition's detail rows names. Any other number counts as the group.
enum class ReportCodeMode : std::uint8_t {
    group = 1,
    code1,
    code2,
    priceCode,
    code3,
    code4,
    code5,
    itemFilter, ///< Nothing: the row's STOKILISKI selects the items.
    priceGroup,
};

using DiscountRates = Numbered<double, 6>;
constexpr bool isDiscountSlot(int number) {
    return number >= 1 && number <= DiscountRates::size();
}

/// False for a detail row whose range discount and free goods are meant for a group of lines.
constexpr bool IslemTipiUygunMu(std::string_view ISLEMTIPI) {
    return ISLEMTIPI != "G";
}

/// A row of KOSULMAS.
struct TKosulMasRec {
    ShortText<8> KOSUL_KOD; ///< Empty for a document without a condition.
    ShortText<255> Aciklama;
    bool URUNKISITLA = false;           ///< An item without a detail row is refused.
    bool EKKOSULUSTEYAZ = false;        ///< Additional conditions may replace its terms,
    bool EKKOSULTOPLA = false;          ///< or add to them.
    char VADEISKVEYAFAIZ = 0;           ///< 'E': paying early or late changes the terms:
    bool FIYATTANDUSULSUN = false;      ///< the prices, or else a general discount.
    std::uint8_t PESISKHANGIISK = 0;    ///< That general discount.
    std::uint8_t PESISKHANGISATISK = 0; ///< A line discount that is left empty.
    bool VADEBAZLISTEFIATI = false;
    bool CAHESVADEBOLAT = false;
    bool CARIYEKDVAYRIAT = false;
    bool SIPDFIATFATTLCEV = false;
    bool SIPFYENGECTARGUN = false;
    ReportCodeMode KOSRAPORKODU{};
    bool KOSTABFIATNETLES = false; ///< Line discounts are folded into the price.
    bool KOSTABGIRDEGFIAT = false; ///< The amount of a detail row is the price.
    bool IRSFYENGECTARGUN = false;
    bool CirodaKullan = false; ///< It is a turnover condition.
    double CiroMaxIskOran = 0;
    ShortText<15> KOSTIPKODU;
    ShortText<100> typeName;
    std::int16_t ONCELIK = 0;
    bool KOSULPOLITIKA = false;        ///< The script takes the place of the merge of additional details,
    bool KOSULPOLITIKAEKKOSUL = false; ///< and runs even where there are none.
};

/// A discount that grows by thresholds.
struct TKosulRangeIsk {
    bool VarMi = false;
    char MiktarMiTutarMi = 0; ///< 'M': the thresholds are quantities, by weight. Otherwise they are amounts.
    Numbered<double, 3> Degerler;
    DiscountRates Iskler;
    std::uint8_t HangiIsk = 0; ///< The discount that it fills.
};

/// A row of KOSGENEL, with the additional conditions merged in.
struct TKosulGenelRec {
    ShortText<8> KOSUL_KOD; ///< Empty when there are no general terms.
    ShortText<100> ACIKLAMA;
    DateTime BASLANGICTAR;
    DateTime BITISTAR;
    DateTime FIATTAR;
    DateTime KOSULTAR;
    Numbered<double, 3> ISKORANI;
    std::uint8_t LISTEFIATI = 0;
    std::int16_t VADEGUNU = 0;
    double PESISKORAN = 0;     ///< For early payment: percent for 30 days of a header, or for a day of a line.
    double GECIKMEKATSAYI = 0; ///< Percent for each day late.
    Numbered<std::int16_t, 4> VADEGUNLERI;
    Numbered<std::uint8_t, 4> VADELISTEFIATI;
    Numbered<std::int32_t, 3> GENELISKTIP;
    Numbered<std::int32_t, 6> SATIRISKTIP;
    TKosulRangeIsk range;
    // These three are of the additional condition that was merged last.
    TKosulRangeIsk additionalRange;
    TFatKosIlaveSekli IlaveSekli{};
    TFatIskToplamSekli IskToplamSekli{};
    DateTime VadeTarihi;
    double FAIZORANI = 0;
    std::int32_t RISKSIZICINVADE = 0;
    ShortText<8> OdeKod;
};

/// So many free goods for each so many ordered, in two steps.
struct TKosulMalFazlasi {
    ShortText<35> StokKodu; ///< Empty for the line's own item.
    Numbered<double, 2> Miktarlar;
    Numbered<double, 2> Fazlalar;
};

/// A row of KOSDETAY, and the price that was worked out for a line.
struct TKosulDetay {
    ShortText<8> KOSULKODU; ///< Empty when no row applies.
    DateTime BaslangicTarihi;
    DateTime BitisTarihi;
    ShortText<35> StokKodu;
    ShortText<50> RaporKodu;
    std::int32_t Vade = 0;
    bool TutarMi = false; ///< The first discount is an amount.
    DiscountRates IskOranlari;
    DateTime FIYATTARIHI;
    std::uint8_t ListeFiyati = 0;
    TKosulMalFazlasi MalFazlasi;
    TKosulRangeIsk DetayRangeIskonto;
    TKosulRangeIsk EkKosulDetayRangeIsk;
    std::int32_t KalemDovTip = 0;
    double KalemBrutFiyat = 0;
    double KalemMFBrutFiyat = 0; ///< Of free goods that are another item.
    TFatKosIlaveSekli IlaveSekli{};
    TFatIskToplamSekli IskToplamSekli{};
    DateTime SabitVadeTar;
    bool CMHesapDahil = false;
    bool CiroIskDahil = false;
    double PesinIskOran = 0;
    double GecikmeKatSayisi = 0;
    ShortText<8> VadeKodu;
    std::uint8_t VadeHangiIsk = 0;
    std::int16_t VadeIskontoTipi = 0;
    std::int32_t Olcubr = 0;
    std::string MalFiskIliski;
    bool MalFiskGrupMu = false;
    std::string StokIliski;
    std::uint8_t FireHangiIsk = 0;
    std::int16_t FireIskontoTipi = 0;
    ShortText<30> FIYATGRUBU;
    Numbered<double, 3> MIKTAR;
    std::string ISLEMTIPI;
    bool BASKIN_KOSUL = false;
    double INCKEYNO = 0;
    char freeGoodsMeasure = 0;
};

/// One half of a row of KOSULEK: it brings either the general terms or the details of another condition.
struct TKosulIlaveRec {
    enum class Terms : std::uint8_t { general, detail };

    std::uint8_t KODTURU = 0;
    ShortText<100> KOD;
    DateTime BASLANGICTAR;
    DateTime BITISTAR;
    ShortText<100> ACIKLAMA;
    ShortText<8> KOSUL_KOD;
    Terms terms{};
    /// A line's merge may leave a dominance here, which the next line's result takes before its own merge.
    TFatKosIlaveSekli mode{};
    TFatIskToplamSekli summing{};
    std::int16_t KOSONCELIK = 0;
    TFatKosIlaveSekli modeAsRead{};
};

} // namespace talvoren
