#include "printing/layout/layout.hpp"

#include "core/data/connection/descriptor.hpp"
#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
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

std::string withLineBreaks(const std::string& text) {
    return replaceAll(text, "<br>", "\r\n");
}

/// An empty one-letter column reads as its default.
void defaultLetters(std::initializer_list<std::pair<char*, char>> letters) {
    for (const auto& [letter, fallback] : letters)
        if (*letter == '\0') *letter = fallback;
}

const RecordTable<TDizaynSabit>& headerColumns() {
    using H = TDizaynSabit;
    static const RecordTable<H> table{
        {"DIZAYNNO", &H::DIZAYNNO}, {"DIZAYNTIPI", &H::DIZAYNTIPI},   {"DZNADI", &H::DZNADI},
        {"DZNACIK", &H::DZNACIK},   {"MODULEPOSTA", &H::MODULEPOSTA},
    };
    return table;
}

TDizaynSabit readHeader(std::int32_t design, bool& graphic) {
    TXQuery query;
    query.OpenSQL(AddNoLockHint(sql("Select * From DizaynSabitEkr Where DIZAYNNO = {}", design)));
    TDizaynSabit header;
    graphic = false;
    if (query.IsEmpty()) return header;
    headerColumns().load(query, header);
    graphic = letter(query, "GRSDZN") == 'E';
    return header;
}

bool usesWindowsPrinter(std::uint8_t channel) {
    using enum PrintChannel;
    return channel == channelNumber(spooler) || channel == channelNumber(graphic) || channel == channelNumber(word);
}

/// The columns that every DIZAYNGENEL has; the others are read as the layout's channel asks.
const RecordTable<TGenel>& generalColumns() {
    using G = TGenel;
    static const RecordTable<G> table{
        {"SATSAY", &G::SATSAY},
        {"SUTSAY", &G::SUTSAY},
        {"MAXKALADEDI", &G::MAXKALADEDI},
        {"KALBASSAT", &G::KALBASSAT},
        {"NAKLIYEKSAT", &G::NAKLIYEKSAT},
        {"TOPKALSONUNDA", &G::TOPKALSONUNDA},
        {"TOPBASSAT", &G::TOPBASSAT},
        {"BASIMADEDI", &G::BASIMADEDI},
        {"KDVDAHILMI", &G::KDVDAHILMI},
        {"PRINTERPORT", &G::PRINTERPORT},
        {"BASMAMODU", &G::BASMAMODU},
        {"YAZICIKODU", &G::YAZICIKODU},
        {"SABLONDOSYAPATH", &G::SABLONDOSYAPATH},
        {"BASVESAKLA", &G::BASVESAKLA},
        {"NormalFontBuyukluk", [](auto& general) -> auto& { return general.ayarlar.NormalFontBuyukluk; }},
        {"CondenseFontBuyukluk", [](auto& general) -> auto& { return general.ayarlar.CondenseFontBuyukluk; }},
        {"SatirAralik", [](auto& general) -> auto& { return general.ayarlar.SatirAralik; }},
    };
    return table;
}

TGenel readGeneral(std::int32_t design, std::int32_t& genelId) {
    TXQuery query;
    query.ExtraFields = "NumaraArtsin;dbNakYekAcik";
    if (!query.OpenSQL(AddNoLockHint(sql("SELECT * FROM DIZAYNGENEL WHERE SABITID = {}", design))))
        RaiseWarning(ModuleMessageText(noGeneralRow, printingModule));
    genelId = query["GenelId"].AsInteger();
    TGenel general;
    generalColumns().load(query, general);
    defaultLetters({{&general.TOPKALSONUNDA, 'H'}, {&general.KDVDAHILMI, 'H'}, {&general.BASMAMODU, 'N'}});
    general.firstSpareSwitch = query["Yedek3"].AsInteger() == 1;
    general.secondSpareSwitch = query["Yedek4"].AsInteger() == 1;
    general.printerIndex = usesWindowsPrinter(general.PRINTERPORT) ? query["Yedek5"].AsInteger() : TGenel::noPrinter;
    if (general.PRINTERPORT == channelNumber(PrintChannel::graphic) && query.FindField("BASKIONIZLEME"))
        general.BASKIONIZLEME = letter(query, "BASKIONIZLEME") == 'E';
    general.NumaraArtsin = query.IsExtraField("NumaraArtsin") || letter(query, "NumaraArtsin", 'E') == 'E';
    const auto caption = query.IsExtraField("dbNakYekAcik") ? std::string{} : query["dbNakYekAcik"].AsString();
    general.dbNakYekAcik = caption.empty() ? "- Nakli Yekun -" : caption;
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

/// The columns of a print field that are read as they stand; the five steps have numbered columns of their own.
const RecordTable<TDizaynSaha>& fieldColumns() {
    using F = TDizaynSaha;
    static const RecordTable<F> table{
        {"SAHAYERI", &F::SAHAYERI},
        {"SAHATIPI", &F::SAHATIPI},
        {"BASLIKYAZ", &F::BASLIKYAZ},
        {"ACIKLAMA", &F::ACIKLAMA},
        {"SATIR", &F::SATIR},
        {"SUTUN", &F::SUTUN},
        {"BASLANGIC", &F::BASLANGIC},
        {"UZUNLUK", &F::UZUNLUK},
        {"BASMAMODU", &F::BASMAMODU},
        {"ONDALIK", &F::ONDALIK},
        {"ALANNO", &F::ALANNO},
        {"YEDEK10", &F::pictureHeight},
        {"YEDEK9", &F::pictureWidth},
        {"SQLKISIT", &F::SQLKISIT},
        {"WORDKEY", &F::WORDKEY},
        {"KOSULVARMI", &F::KOSULVARMI},
        {"KILKTIP", &F::KILKTIP},
        {"KILKALAN", &F::KILKALAN},
        {"KILKSTR", &F::KILKSTR},
        {"KISLEM", &F::KISLEM},
        {"KSONTIP", &F::KSONTIP},
        {"KSONALAN", &F::KSONALAN},
        {"KSONSTR", &F::KSONSTR},
        {"SAYISAL", &F::SAYISAL},
        {"TOPLAMAL", &F::TOPLAMAL},
        {"SONSAYFATOP", &F::SONSAYFATOP},
        {"KOORKORU", &F::KOORKORU},
        {"GERCEKSATIR", &F::GERCEKSATIR},
        {"ACIKALANNO", &F::ACIKALANNO},
        {"EKALANUZ", &F::EKALANUZ},
        {"EKALANONDALIK", &F::EKALANONDALIK},
        {"YEDEK11", &F::spareNumber},
    };
    return table;
}

TDizaynSaha readField(const TXKavSet& row) {
    TDizaynSaha field;
    fieldColumns().load(row, field);
    defaultLetters({{&field.SAHAYERI, '1'},
                    {&field.SAHATIPI, 'A'},
                    {&field.BASLIKYAZ, 'H'},
                    {&field.BASMAMODU, 'N'},
                    {&field.KOSULVARMI, 'H'},
                    {&field.KILKTIP, ' '},
                    {&field.KISLEM, ' '},
                    {&field.KSONTIP, ' '},
                    {&field.TOPLAMAL, 'H'},
                    {&field.SONSAYFATOP, 'H'},
                    {&field.KOORKORU, 'E'}});
    field.SQLKISIT = withLineBreaks(field.SQLKISIT);
    for (int n = 1; n <= 5; ++n) field.steps[n - 1] = readStep(row, n);
    if (field.SAYISAL != 1) field.TOPLAMAL = field.SONSAYFATOP = 'H';
    if (field.SONSAYFATOP == 'E') field.TOPLAMAL = 'E';
    const char alignment = letter(row, "YEDEK1", 'H');
    field.rightAligned = alignment == 'E';
    field.wordWrapped = alignment == 'B';
    const auto spare = row["YEDEK7"].AsLargeInt();
    field.spareByte = spare >= 0 && spare <= 255 ? static_cast<std::int16_t>(spare) : std::int16_t{0};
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

const RecordTable<TDizaynKalemSql>& lineSqlColumns() {
    using K = TDizaynKalemSql;
    static const RecordTable<K> table{
        {"SQLKISIT", &K::SQLKISIT},   {"ONDALIK", &K::ONDALIK},   {"UZUNLUK", &K::UZUNLUK},
        {"BASLANGIC", &K::BASLANGIC}, {"ekalanuz", &K::ekalanuz}, {"ALANNO", &K::ALANNO},
    };
    return table;
}

const RecordTable<TDizaynAlanSql>& areaSqlColumns() {
    using T = TDizaynAlanSql;
    static const RecordTable<T> table{{"ALANNO", &T::ALANNO}, {"SQLKISIT", &T::SQLKISIT}};
    return table;
}

/// The records of every row, each with its SQL text in lines and trimmed.
template <typename Record>
std::vector<Record> readSqlRows(TXQuery& query, const RecordTable<Record>& columns) {
    std::vector<Record> records;
    for (auto& row : query) {
        auto& record = records.emplace_back();
        columns.load(row, record);
        record.SQLKISIT = trim(withLineBreaks(record.SQLKISIT));
    }
    return records;
}

std::vector<TDizaynKalemSql> readLineSql(std::int32_t genelId) {
    TXQuery query;
    query.OpenSQL(
        AddNoLockHint(sql("SELECT SQLKISIT, ONDALIK, UZUNLUK, BASLANGIC, ekalanuz, ALANNO FROM DIZAYNKALEM "
                          " WHERE GENELID = {} AND SAHAYERI = '4'  AND SAHATIPI = 'K'  ORDER BY ekalanuz, ALANNO",
                          genelId)));
    return readSqlRows(query, lineSqlColumns());
}

std::vector<TDizaynAlanSql> readAreaSql(std::int32_t genelId) {
    TXQuery query;
    query.OpenSQL(AddNoLockHint(
        sql("SELECT ALANNO, SQLKISIT FROM DIZAYNKALEM  WHERE GENELID = {} AND SAHAYERI = '4'  AND SAHATIPI = 'T' ",
            genelId)));
    return readSqlRows(query, areaSqlColumns());
}

const RecordTable<TFatAlan>& catalogueColumns() {
    using C = TFatAlan;
    static const RecordTable<C> table{
        {"ALANNO", &C::ALANNO}, {"ACIKLAMA", &C::ACIKLAMA}, {"TIPI", &C::TIPI}, {"UZUNLUK", &C::UZUNLUK}};
    return table;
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
    if (query.OpenSQL(AddNoLockHint(
            sql("SELECT * FROM {} WHERE ALANNO = {}", QualifiedTableName(systemDatabase, "FATALAN"), fieldNumber))))
        catalogueColumns().load(query, field);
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
