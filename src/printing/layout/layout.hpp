#pragma once

#include "platform/base/errors.hpp"
#include "platform/base/short_text.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The records of a print layout, as DizaynSabitEkr, DIZAYNGENEL and DIZAYNKALEM hold it. They are copied whole by
// value. Texts that the tables bound keep their bound; SQL texts and scripts have none.

namespace talvoren {

/// An error in a layout's SQL text or script.
class EDesign_SQL_Script : public Exception {
public:
    using Exception::Exception;
};

/// Output channels, the layout's PRINTERPORT.
enum class PrintChannel : std::uint8_t {
    prn = 0,
    lpt1 = 1,
    lpt2 = 2,
    com1 = 3,
    com2 = 4,
    file = 5,
    nul = 6,
    spooler = 7,
    graphic = 8,
    stream = 9,
    word = 10,
};
inline constexpr int lastChannel = 10;

constexpr int channelNumber(PrintChannel channel) {
    return static_cast<int>(channel);
}

struct TDizaynSabit {
    std::int32_t DIZAYNNO = 0;
    std::int32_t DIZAYNTIPI = 0;
    ShortText<100> DZNADI;
    ShortText<100> DZNACIK;
    std::uint8_t MODULEPOSTA = 0;
};

/// How Windows graphic printing sizes its text. Each layout brings its own, so one print never changes another's.
struct TBasimAyarlari {
    double SatirAralik = 4.3; ///< Millimetres.
    std::int16_t CondenseFontBuyukluk = 9;
    std::int16_t NormalFontBuyukluk = 12;
};

struct TGenel {
    static constexpr int noPrinter = -1;

    std::uint8_t SATSAY = 0;
    std::uint8_t SUTSAY = 0;
    std::uint8_t MAXKALADEDI = 0;
    std::uint8_t KALBASSAT = 0;
    std::uint8_t NAKLIYEKSAT = 0;
    char TOPKALSONUNDA = 'H';
    std::uint8_t TOPBASSAT = 0;
    std::uint16_t BASIMADEDI = 0;
    char KDVDAHILMI = 'H';
    std::uint8_t PRINTERPORT = 0;
    char BASMAMODU = 'N';
    ShortText<2> YAZICIKODU;
    bool firstSpareSwitch = false;  ///< Yedek3 = 1. Kept with the layout; no printer reads it.
    bool secondSpareSwitch = false; ///< Yedek4 = 1, the same.
    std::int32_t printerIndex = noPrinter;
    bool NumaraArtsin = true;
    ShortText<30> dbNakYekAcik;
    bool BASKIONIZLEME = false;
    std::string SABLONDOSYAPATH;
    std::int32_t BASVESAKLA = 0;
    TBasimAyarlari ayarlar;
};

/// One of the five steps of a calculated field.
struct TDizaynIslem {
    char ILKTIP = ' ';
    char ILKCELL = ' ';
    std::int16_t ILKALAN = 0;
    double ILKSAYI = 0;
    char ISLEM = ' ';
    char SONCELL = ' ';
    char SONTIP = ' ';
    std::int16_t SONALAN = 0;
    double SONSAYI = 0;
};

enum class SahaYeri : char { header = '1', lines = '2', footer = '3', sql = '4' };

struct TDizaynSaha {
    char SAHAYERI = '1';
    char SAHATIPI = 'A';
    char BASLIKYAZ = 'H';
    ShortText<255> ACIKLAMA;
    char workMark = ' '; ///< 'X' once the voucher printer has placed the field.
    std::uint8_t SATIR = 0;
    std::uint8_t SUTUN = 0;
    char TOPLAMAL = 'H';
    std::uint8_t BASLANGIC = 0;
    std::uint8_t UZUNLUK = 0;
    char BASMAMODU = 'N';
    std::uint8_t ONDALIK = 0;
    std::int16_t ALANNO = 0;
    std::array<TDizaynIslem, 5> steps{};
    char KOSULVARMI = 'H';
    char KILKTIP = ' ';
    std::int16_t KILKALAN = 0;
    ShortText<20> KILKSTR;
    char KISLEM = ' ';
    char KSONTIP = ' ';
    std::int16_t KSONALAN = 0;
    ShortText<20> KSONSTR;
    std::uint8_t SAYISAL = 0;
    std::uint8_t descriptionIndex = 0; ///< 1..50 for an 'A' field, once numbered.
    std::uint8_t totalIndex = 0;       ///< 1..10 for a totalled field, once numbered.
    char SONSAYFATOP = 'H';
    char KOORKORU = 'E';
    bool GERCEKSATIR = false;
    bool active = true;
    std::int16_t ACIKALANNO = 0;
    std::uint8_t EKALANUZ = 0;
    std::uint8_t EKALANONDALIK = 0;
    bool rightAligned = false;      ///< YEDEK1 'E'
    bool wordWrapped = false;       ///< YEDEK1 'B'
    std::int16_t spareByte = 0;     ///< YEDEK7: 0..255 as stored, or what a script wrote. No printer reads it.
    std::int32_t pictureHeight = 0; ///< YEDEK10.
    std::int32_t pictureWidth = 0;  ///< YEDEK9.
    std::string SQLKISIT;           ///< With CR LF where the table has "<br>".
    ShortText<255> WORDKEY;
    double spareNumber = 0; ///< YEDEK11. Kept with the field; no printer reads it.

    SahaYeri area() const { return static_cast<SahaYeri>(SAHAYERI); }
};

/// A K row of area 4: an SQL line definition.
struct TDizaynKalemSql {
    std::uint8_t ekalanuz = 0;
    std::int16_t ALANNO = 0;
    std::uint8_t BASLANGIC = 0;
    std::uint8_t UZUNLUK = 0;
    std::uint8_t ONDALIK = 0;
    std::string SQLKISIT;
};

/// A T row of area 4: an SQL area definition.
struct TDizaynAlanSql {
    std::int16_t ALANNO = 0;
    std::string SQLKISIT;
};

/// A value asked of the user at print time.
struct TAciklama {
    std::string caption;
    std::string value;
    std::uint8_t maxLength = 0;
};

/// A row of the field catalogue.
struct TFatAlan {
    std::int16_t ALANNO = 0;
    ShortText<35> ACIKLAMA;
    std::uint8_t TIPI = 0; ///< 1: a number.
    std::uint8_t UZUNLUK = 0;
};

struct Layout {
    TDizaynSabit sabit;
    bool graphic = false; ///< GRSDZN 'E': the report designer prints it, and nothing below is read.
    TGenel genel;
    std::vector<TDizaynSaha> fields; ///< In SahaSirala's order.
    std::vector<TDizaynKalemSql> lineSql;
    std::vector<TDizaynAlanSql> areaSql;
};

/// The layout of that number. Raises message 212 of module 29 without a DIZAYNGENEL row and 213 without print fields,
/// and a range error for a value that its record cannot hold.
Layout ReadLayout(std::int32_t number);
/// The page row of a layout, which a graphic layout's output reads itself; nothing when the layout has none.
std::optional<TGenel> DizaynGenelOku(std::int32_t number);

/// A zeroed record for an unknown number.
TFatAlan KatalogAlaniOku(std::int16_t number);

/// -1, 0 or 1: by area, then row, then column.
int SahaSirala(const TDizaynSaha& first, const TDizaynSaha& second);
void SortFields(std::vector<TDizaynSaha>& fields);

} // namespace talvoren
