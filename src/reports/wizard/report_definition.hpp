#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The general report wizard's report: what it reads, shows, totals, sorts and restricts, and where it goes. Every list
// names a field by its caption, which the column catalogue maps to a column.

namespace talvoren {

/// Captions of a source's columns, and the columns' headings, widths and totals: a source has at most 180 columns and
/// a report at most 50 fields, totals or restrictions, and 3 sort levels.
inline constexpr int reportColumns = 180;
inline constexpr int reportEntries = 50;
inline constexpr int reportLevels = 3;
/// TopBolunen and TopBolen that name no field.
inline constexpr std::int16_t noReportField = 255;

/// KisitOperator.
enum class KisitTuru : std::uint8_t {
    esit,
    kucuk,
    kucukEsit,
    buyuk,
    buyukEsit,
    arasinda,
    benzer,
    bos,
    esitDegil,
};
inline constexpr int kisitTurleri = 9;

/// The message that names an operator, as the wizard lists them and the restrictions print-out shows them.
constexpr int KisitTuruMesaji(KisitTuru kind) {
    switch (kind) {
    case KisitTuru::bos: return -1364;
    case KisitTuru::esitDegil: return -4214;
    default: return -1230 - static_cast<int>(kind);
    }
}

template <typename T>
using PerEntry = std::array<T, reportEntries>;

struct RaporTanimi {
    RaporTanimi();

    std::string KaynakTablo;
    /// Captions are messages from this number on; -1 for the column names.
    std::int16_t RaporKodu = 0;
    /// "007=1234;": the caption of column 7 is message 1234.
    std::string AlanBaslikEslemesi;
    std::string Baslik;

    std::vector<std::string> Sahalar;
    PerEntry<std::int32_t> KolonGenislik{};
    PerEntry<std::string> KolonBaslik;
    PerEntry<std::uint8_t> Ondalik{};
    PerEntry<bool> OndalikSifirGoster;

    std::vector<std::string> Toplamlar;
    PerEntry<bool> TopOrtalama{};
    PerEntry<bool> TopOrtalamaYeniSatir;
    PerEntry<bool> TopBolme{};
    PerEntry<bool> TopBolmeYeniSatir;
    /// Indexes into Sahalar.
    PerEntry<std::int16_t> TopBolunen;
    PerEntry<std::int16_t> TopBolen;
    PerEntry<std::uint8_t> TopOlcek;
    PerEntry<bool> TopToplamGoster;

    std::vector<std::string> Siralama;
    std::array<bool, reportLevels> Artan{true, true, true};
    std::array<bool, reportLevels> DegisimdeToplam{};
    bool KumuleDokum = false;
    std::string BaslikSahasi;

    std::vector<std::string> Kisitlar;
    PerEntry<KisitTuru> KisitOperator{};
    PerEntry<std::string> KisitDeger1;
    PerEntry<std::string> KisitDeger2;
    PerEntry<bool> KisitVe;
    PerEntry<bool> KisitDegil{};

    bool Ekran = true;
    bool Yatay = false;
    bool SirketAdiBas = false;
    bool BaslikBas = true;
    bool TarihSaatBas = false;
    bool SayfaNoBas = false;
    bool SifirBasma = false;
    bool Saha1DegSayfaAtla = false;
    bool RaporSonuKayitSayisi = false;
    bool KirilimdaKayitSayisi = false;
    bool KriterBas = false;
    /// Equal to the wizard's default folder: none.
    std::string ExcelDosyaAdi;
    std::string TextDosyaAdi;
    bool TaslakBasim = false;
    std::uint8_t NushaSayisi = 1;
    bool Saklanmis = false;
    std::string SayiBicimi;
    bool SubeKisiti = false;
    /// 0-based: definition, text, Excel, own format.
    std::int32_t KayitTuru = 0;
    std::string SecilenSaha;
    bool SerbestRapor = false;

    // Not stored.
    bool Degisti = false;
    std::string DosyaAdi;

    bool operator==(const RaporTanimi&) const = default;
};

/// Letters, digits and underscores, or nothing: a name that no SQL can hide in. Whether the table or view exists,
/// only the database can tell.
bool KaynakAdiMi(std::string_view name);

} // namespace talvoren
