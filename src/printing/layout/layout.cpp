#include "printing/layout/layout.hpp"

#include "core/data/connection/descriptor.hpp"
#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "core/sql/dialect.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/base/checked.hpp"
#include "platform/base/text.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace talvoren {
namespace {

constexpr int printingModule = 29;
constexpr int noGeneralRow = 212;
constexpr int noPrintFields = 213;

char letter(const TXKavSet& row, std::string_view column, char fallback = ' ') {
    return row[column].AsChar(fallback);
}

template <typename T>
T number(const TXKavSet& row, std::string_view column) {
    return narrow<T>(row[column].AsLargeInt());
}

std::uint8_t byte(const TXKavSet& row, std::string_view column) {
    return number<std::uint8_t>(row, column);
}

std::string withLineBreaks(const std::string& text) {
    return replaceAll(text, "<br>", "\r\n");
}

TDizaynSabit readHeader(std::int32_t design, bool& graphic) {
    TXQuery query;
    query.OpenSQL(AddNoLockHint(sql("Select * From DizaynSabitEkr Where DIZAYNNO = {}", design)));
    TDizaynSabit header;
    graphic = false;
    if (query.IsEmpty()) return header;
    header.DIZAYNNO = query["DIZAYNNO"].AsInteger();
    header.DIZAYNTIPI = query["DIZAYNTIPI"].AsInteger();
    header.DZNADI = query["DZNADI"].AsString();
    header.DZNACIK = query["DZNACIK"].AsString();
    header.MODULEPOSTA = byte(query, "MODULEPOSTA");
    graphic = letter(query, "GRSDZN") == 'E';
    return header;
}

bool usesWindowsPrinter(std::uint8_t channel) {
    using enum PrintChannel;
    return channel == channelNumber(spooler) || channel == channelNumber(graphic) || channel == channelNumber(word);
}

TGenel readGeneral(std::int32_t design, std::int32_t& genelId) {
    TXQuery query;
    query.ExtraFields = "NumaraArtsin;dbNakYekAcik";
    if (!query.OpenSQL(AddNoLockHint(sql("SELECT * FROM DIZAYNGENEL WHERE SABITID = {}", design))))
        RaiseWarning(ModuleMessageText(noGeneralRow, printingModule));
    genelId = query["GenelId"].AsInteger();
    TGenel general;
    general.SATSAY = byte(query, "SATSAY");
    general.SUTSAY = byte(query, "SUTSAY");
    general.MAXKALADEDI = byte(query, "MAXKALADEDI");
    general.KALBASSAT = byte(query, "KALBASSAT");
    general.NAKLIYEKSAT = byte(query, "NAKLIYEKSAT");
    general.TOPKALSONUNDA = letter(query, "TOPKALSONUNDA", 'H');
    general.TOPBASSAT = byte(query, "TOPBASSAT");
    general.BASIMADEDI = number<std::uint16_t>(query, "BASIMADEDI");
    general.KDVDAHILMI = letter(query, "KDVDAHILMI", 'H');
    general.PRINTERPORT = byte(query, "PRINTERPORT");
    general.BASMAMODU = letter(query, "BASMAMODU", 'N');
    general.YAZICIKODU = query["YAZICIKODU"].AsString();
    general.Yedek3 = query["Yedek3"].AsInteger() == 1;
    general.Yedek4 = query["Yedek4"].AsInteger() == 1;
    general.printerIndex = usesWindowsPrinter(general.PRINTERPORT) ? query["Yedek5"].AsInteger() : TGenel::noPrinter;
    general.SABLONDOSYAPATH = query["SABLONDOSYAPATH"].AsString();
    general.BASVESAKLA = query["BASVESAKLA"].AsInteger();
    if (general.PRINTERPORT == channelNumber(PrintChannel::graphic) && query.FindField("BASKIONIZLEME"))
        general.BASKIONIZLEME = letter(query, "BASKIONIZLEME") == 'E';
    general.NumaraArtsin = query.IsExtraField("NumaraArtsin") || letter(query, "NumaraArtsin", 'E') == 'E';
    const auto caption = query.IsExtraField("dbNakYekAcik") ? std::string{} : query["dbNakYekAcik"].AsString();
    general.dbNakYekAcik = caption.empty() ? "- Nakli Yekun -" : caption;
    general.ayarlar.NormalFontBuyukluk = query["NormalFontBuyukluk"].AsSmallInt();
    general.ayarlar.CondenseFontBuyukluk = query["CondenseFontBuyukluk"].AsSmallInt();
    general.ayarlar.SatirAralik = query["SatirAralik"].AsFloat();
    return general;
}

TDizaynIslem readStep(const TXKavSet& row, int n) {
    const auto column = [n](std::string_view name) { return fmt::format("{}{}", name, n); };
    TDizaynIslem step;
    step.ILKTIP = letter(row, column("ILKTIP"));
    step.ILKCELL = letter(row, column("ILKCELL"));
    step.ILKALAN = number<std::int16_t>(row, column("ILKALAN"));
    step.ILKSAYI = row[column("ILKSAYI")].AsFloat();
    step.ISLEM = letter(row, column("ISLEM"));
    step.SONCELL = letter(row, column("SONCELL"));
    step.SONTIP = letter(row, column("SONTIP"));
    step.SONALAN = number<std::int16_t>(row, column("SONALAN"));
    step.SONSAYI = row[column("SONSAYI")].AsFloat();
    return step;
}

TDizaynSaha readField(const TXKavSet& row) {
    TDizaynSaha field;
    field.SAHAYERI = letter(row, "SAHAYERI", '1');
    field.SAHATIPI = letter(row, "SAHATIPI", 'A');
    field.BASLIKYAZ = letter(row, "BASLIKYAZ", 'H');
    field.ACIKLAMA = row["ACIKLAMA"].AsString();
    field.SATIR = byte(row, "SATIR");
    field.SUTUN = byte(row, "SUTUN");
    field.BASLANGIC = byte(row, "BASLANGIC");
    field.UZUNLUK = byte(row, "UZUNLUK");
    field.BASMAMODU = letter(row, "BASMAMODU", 'N');
    field.ONDALIK = byte(row, "ONDALIK");
    field.ALANNO = number<std::int16_t>(row, "ALANNO");
    field.YEDEK10 = row["YEDEK10"].AsInteger();
    field.YEDEK9 = row["YEDEK9"].AsInteger();
    field.SQLKISIT = withLineBreaks(row["SQLKISIT"].AsString());
    field.WORDKEY = row["WORDKEY"].AsString();
    for (int n = 1; n <= 5; ++n) field.steps[n - 1] = readStep(row, n);
    field.KOSULVARMI = letter(row, "KOSULVARMI", 'H');
    field.KILKTIP = letter(row, "KILKTIP");
    field.KILKALAN = number<std::int16_t>(row, "KILKALAN");
    field.KILKSTR = row["KILKSTR"].AsString();
    field.KISLEM = letter(row, "KISLEM");
    field.KSONTIP = letter(row, "KSONTIP");
    field.KSONALAN = number<std::int16_t>(row, "KSONALAN");
    field.KSONSTR = row["KSONSTR"].AsString();
    field.SAYISAL = byte(row, "SAYISAL");
    const bool numeric = field.SAYISAL == 1;
    field.TOPLAMAL = numeric ? letter(row, "TOPLAMAL", 'H') : 'H';
    field.SONSAYFATOP = numeric ? letter(row, "SONSAYFATOP", 'H') : 'H';
    if (field.SONSAYFATOP == 'E') field.TOPLAMAL = 'E';
    field.KOORKORU = letter(row, "KOORKORU", 'E');
    field.GERCEKSATIR = letter(row, "GERCEKSATIR") == 'E';
    field.ACIKALANNO = number<std::int16_t>(row, "ACIKALANNO");
    field.EKALANUZ = byte(row, "EKALANUZ");
    field.EKALANONDALIK = byte(row, "EKALANONDALIK");
    const char alignment = letter(row, "YEDEK1", 'H');
    field.rightAligned = alignment == 'E';
    field.wordWrapped = alignment == 'B';
    const auto yedek7 = row["YEDEK7"].AsLargeInt();
    field.YEDEK7 = yedek7 >= 0 && yedek7 <= 255 ? static_cast<std::int16_t>(yedek7) : std::int16_t{0};
    field.YEDEK11 = row["YEDEK11"].AsFloat();
    return field;
}

std::vector<TDizaynSaha> readFields(std::int32_t genelId) {
    TXQuery query;
    if (!query.OpenSQL(AddNoLockHint(
            sql("SELECT * FROM DIZAYNKALEM  WHERE GENELID = {} AND SAHAYERI IN ('1', '2', '3')", genelId))))
        RaiseWarning(ModuleMessageText(noPrintFields, printingModule));
    std::vector<TDizaynSaha> fields;
    for (auto& row : query) fields.push_back(readField(row));
    return fields;
}

std::vector<TDizaynKalemSql> readLineSql(std::int32_t genelId) {
    TXQuery query;
    query.OpenSQL(
        AddNoLockHint(sql("SELECT SQLKISIT, ONDALIK, UZUNLUK, BASLANGIC, ekalanuz, ALANNO FROM DIZAYNKALEM "
                          " WHERE GENELID = {} AND SAHAYERI = '4'  AND SAHATIPI = 'K'  ORDER BY ekalanuz, ALANNO",
                          genelId)));
    std::vector<TDizaynKalemSql> lines;
    for (auto& row : query)
        lines.push_back({.ekalanuz = byte(row, "ekalanuz"),
                         .ALANNO = number<std::int16_t>(row, "ALANNO"),
                         .BASLANGIC = byte(row, "BASLANGIC"),
                         .UZUNLUK = byte(row, "UZUNLUK"),
                         .ONDALIK = byte(row, "ONDALIK"),
                         .SQLKISIT = trim(withLineBreaks(row["SQLKISIT"].AsString()))});
    return lines;
}

std::vector<TDizaynAlanSql> readAreaSql(std::int32_t genelId) {
    TXQuery query;
    query.OpenSQL(AddNoLockHint(
        sql("SELECT ALANNO, SQLKISIT FROM DIZAYNKALEM  WHERE GENELID = {} AND SAHAYERI = '4'  AND SAHATIPI = 'T' ",
            genelId)));
    std::vector<TDizaynAlanSql> areas;
    for (auto& row : query)
        areas.push_back({.ALANNO = number<std::int16_t>(row, "ALANNO"),
                         .SQLKISIT = trim(withLineBreaks(row["SQLKISIT"].AsString()))});
    return areas;
}

std::string sortKey(const TDizaynSaha& field) {
    return fmt::format("{}{:05}{:05}", field.SAHAYERI, field.SATIR, field.SUTUN);
}

} // namespace

Layout ReadLayout(std::int32_t number) {
    Layout layout;
    layout.sabit = readHeader(number, layout.graphic);
    if (layout.graphic) return layout;
    std::int32_t genelId = 0;
    layout.genel = readGeneral(number, genelId);
    layout.fields = readFields(genelId);
    layout.lineSql = readLineSql(genelId);
    layout.areaSql = readAreaSql(genelId);
    SortFields(layout.fields);
    return layout;
}

std::optional<TGenel> DizaynGenelOku(std::int32_t number) {
    TXQuery query;
    if (!query.OpenSQL(AddNoLockHint(sql("SELECT GenelId FROM DIZAYNGENEL WHERE SABITID = {}", number))))
        return std::nullopt;
    std::int32_t genelId = 0;
    return readGeneral(number, genelId);
}

TFatAlan KatalogAlaniOku(std::int16_t fieldNumber) {
    TXQuery query;
    TFatAlan field;
    if (!query.OpenSQL(AddNoLockHint(
            sql("SELECT * FROM {} WHERE ALANNO = {}", QualifiedTableName(systemDatabase, "FATALAN"), fieldNumber))))
        return field;
    field.ALANNO = number<std::int16_t>(query, "ALANNO");
    field.ACIKLAMA = query["ACIKLAMA"].AsString();
    field.TIPI = byte(query, "TIPI");
    field.UZUNLUK = byte(query, "UZUNLUK");
    return field;
}

int SahaSirala(const TDizaynSaha& first, const TDizaynSaha& second) {
    const auto order = sortKey(first) <=> sortKey(second);
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

void SortFields(std::vector<TDizaynSaha>& fields) {
    std::ranges::stable_sort(fields, [](const auto& a, const auto& b) { return SahaSirala(a, b) < 0; });
}

} // namespace talvoren
