/*
 * Runs a stored wizard report without its sheet and offers the definition and the result as a
 * read-only automation object. QLPRaporCalistir loads the file, puts the account code into the
 * restrictions and has the wizard build one statement. That statement is run whole for the cells,
 * while StatementParts cuts it up for two smaller queries, one for the column types and one for
 * the row count. The getters registered by addSettings, addEntries and staticClass then answer
 * from the filled TQLPData and do not query again.
 */
#include "reports/wizard/report_object.hpp"

#include "core/data/query.hpp"
#include "core/sql/sql_text.hpp"
#include "platform/automation/binding.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/text.hpp"
#include "reports/viewer/report_data.hpp"
#include "reports/wizard/report_sql.hpp"
#include "reports/wizard/wizard_model.hpp"

#include <fmt/core.h>

#include <filesystem>

namespace talvoren {
namespace {

// Also the separator by which StatementParts takes the statement apart, so it has to match the
// line breaks that SQLOlustur writes.
constexpr std::string_view lineBreak = "\r\n";
// Stands in a stored restriction for the account code that the caller passes; putAccount replaces
// it.
constexpr std::string_view accountMarker = "{$CARI_KOD$}";

/// A list as its text: every item followed by a line break.
std::string listText(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += item + std::string{lineBreak};
    return text;
}

// Turns an index from outside into one that a container can take. With a count of 50, 49 passes
// while 50 and -1 throw ERangeError; the negative test comes first because the cast would turn -1
// into a huge number.
std::size_t entry(std::int32_t index, std::size_t count) {
    if (index < 0 || static_cast<std::size_t>(index) >= count) throw ERangeError{};
    return static_cast<std::size_t>(index);
}

/// The parts of the report's statement that its column and row counts take. Its first line selects from the source
/// and holds no value; the sort, when there is one, is last.
struct StatementParts {
    // Ends before the space in front of "From", so the queries built from it put that space back.
    std::string selectList;
    std::string source;
    // Keeps its leading line break and can therefore be joined straight to the source; empty when
    // the statement has one line.
    std::string restrictions;
    // Handed on with the statements built from the parts, so that they carry the same author as
    // the original.
    SqlAuthor author;

    // Cuts "Select A From T", a line "Where B=1" and the sort into "Select A", "From T" and the
    // restrictions line. It relies on " From " being in the first line, and on the sort being
    // present when sorted is true: resize would throw if the search found nothing.
    StatementParts(const SqlText& statement, bool sorted) : author{statement.author()} {
        const auto& text = statement.str();
        const auto firstBreak = text.find(lineBreak);
        const auto select = text.substr(0, firstBreak);
        const auto from = select.rfind(" From ");
        selectList = select.substr(0, from);
        source = select.substr(from + 1);
        if (firstBreak != std::string::npos) restrictions = text.substr(firstBreak);
        // The sort goes because a count needs no order, and a database may reject a sort column
        // beside an aggregate. Searching from the end finds the sort itself even if a
        // restriction's value holds the same text.
        if (sorted) restrictions.resize(restrictions.rfind(fmt::format("{0}ORDER BY{0}", lineBreak)));
    }
};

// Wraps a getter so that the index is checked before the definition is touched. The limit is the
// 50 entries of the arrays, not the length of the field list, so an index past the last field but
// below 50 returns that entry's stored or default value.
template <typename Get>
auto atEntry(Get get) {
    return [get](TQLPData& data, std::int32_t Index) { return get(data.Tanim, entry(Index, reportEntries)); };
}

// Registers the properties that take an index. The two sort properties check against the 3 sort
// levels instead of the 50 entries, so their index 3 already throws. Enumerations and small
// integers are cast to int, since std::uint8_t is a character type in C++ and would not pass for a
// number everywhere.
void addEntries(ClassBuilder<TQLPData>& table) {
    table
        .property(
            "OrderInfo(Index)",
            [](TQLPData& data, std::int32_t Index) { return data.Tanim.Artan.at(entry(Index, reportLevels)); },
            "The sort level is ascending")
        .property(
            "OrderSum(Index)",
            [](TQLPData& data, std::int32_t Index) {
                return data.Tanim.DegisimdeToplam.at(entry(Index, reportLevels));
            },
            "The sort level totals at each change")
        .property("SelectTypeInfo(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return static_cast<int>(t.KisitOperator[i]); }),
                  "The restriction's operator, 0 to 8")
        .property("SelectInfoDetail1(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return t.KisitDeger1[i]; }),
                  "The restriction's value")
        .property("SelectInfoDetail2(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return t.KisitDeger2[i]; }),
                  "The upper value of a \"between\"")
        .property("SelectInfoNot(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.KisitDegil[i]; }),
                  "The restriction is negated")
        .property("SelectInfoAndOr(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.KisitVe[i]; }),
                  "The restriction is joined by AND, else by OR")
        .property("KolonUz(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.KolonGenislik[i]; }),
                  "The field's column width")
        .property("KolonBas(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.KolonBaslik[i]; }),
                  "The field's heading; empty for its caption")
        .property("KolonOndalik(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return static_cast<int>(t.Ondalik[i]); }),
                  "The field's decimals")
        .property("KolonSifirGoster(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return t.OndalikSifirGoster[i]; }),
                  "The field's decimals are shown as zeros")
        .property("TopOrt(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.TopOrtalama[i]; }),
                  "The total also averages")
        .property("TopYer(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return t.TopOrtalamaYeniSatir[i]; }),
                  "The average goes on a row of its own")
        .property("Bol(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.TopBolme[i]; }),
                  "The total also divides")
        .property("BolYer(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.TopBolmeYeniSatir[i]; }),
                  "The division goes on a row of its own")
        .property("BolunenS(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return static_cast<int>(t.TopBolunen[i]); }),
                  "The dividend's field, from 0; 255 for none")
        .property("BolenS(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return static_cast<int>(t.TopBolen[i]); }),
                  "The divisor's field, from 0; 255 for none")
        .property("OlcekS(Index)",
                  atEntry([](const RaporTanimi& t, std::size_t i) { return static_cast<int>(t.TopOlcek[i]); }),
                  "The division's scale")
        .property("ToplamAl(Index)", atEntry([](const RaporTanimi& t, std::size_t i) { return t.TopToplamGoster[i]; }),
                  "The total itself is shown");
}

// Wraps a getter that needs no index. It sees the definition as const and returns its result by
// value, so a caller gets a copy and cannot change the report through it.
template <typename Get>
auto ofDefinition(Get get) {
    return [get](TQLPData& data) { return get(data.Tanim); };
}

void addSettings(ClassBuilder<TQLPData>& table) {
    using T = const RaporTanimi&;
    // Lists go out as one text with a line break after each item, the last included, so two fields
    // read as two complete lines and an empty list as an empty text.
    table.property("ViewName", ofDefinition([](T t) { return t.KaynakTablo; }), "The source table or view")
        .property("DLLBaseNo", ofDefinition([](T t) { return int{t.RaporKodu}; }),
                  "The captions' first message number; -1 for the column names")
        .property("RapBaslik", ofDefinition([](T t) { return t.Baslik; }), "The report's title")
        .property("SelSahaList", ofDefinition([](T t) { return listText(t.Sahalar); }), "The fields, a line each")
        .property("TopSahaList", ofDefinition([](T t) { return listText(t.Toplamlar); }), "The totals, a line each")
        .property("SiralamaList", ofDefinition([](T t) { return listText(t.Siralama); }),
                  "The sort fields, a line each")
        .property("KisitListBox", ofDefinition([](T t) { return listText(t.Kisitlar); }),
                  "The restricted fields, a line each")
        .property("KumuleDokum", ofDefinition([](T t) { return t.KumuleDokum; }), "The totals run on")
        .property("EkranaBas", ofDefinition([](T t) { return t.Ekran; }), "To the screen, else to the printer")
        .property("OrientLandScape", ofDefinition([](T t) { return t.Yatay; }), "Printed across")
        .property("SirkAdiBas", ofDefinition([](T t) { return t.SirketAdiBas; }), "Each page names the company")
        .property("BaslikYaz", ofDefinition([](T t) { return t.BaslikBas; }), "Each page has the title")
        .property("TarihSaatYaz", ofDefinition([](T t) { return t.TarihSaatBas; }), "Each page has the date and time")
        .property("SayfaNoYaz", ofDefinition([](T t) { return t.SayfaNoBas; }), "Each page is numbered")
        .property("SifirBasma", ofDefinition([](T t) { return t.SifirBasma; }), "Zeros are not printed")
        .property("Saha1DegSayfaAtla", ofDefinition([](T t) { return t.Saha1DegSayfaAtla; }),
                  "A new page where the first field changes")
        .property("RaporSonKaySay", ofDefinition([](T t) { return t.RaporSonuKayitSayisi; }), "The end counts the rows")
        .property("KirilimKaySay", ofDefinition([](T t) { return t.KirilimdaKayitSayisi; }),
                  "Each break counts its rows")
        .property("KriterBas", ofDefinition([](T t) { return t.KriterBas; }), "The restrictions are printed")
        .property("PBaslikSaha", ofDefinition([](T t) { return t.BaslikSahasi; }), "The heading field")
        .property("SubeliMi", ofDefinition([](T t) { return t.SubeKisiti; }), "The branch condition applies")
        .property("SelSaha", ofDefinition([](T t) { return t.SecilenSaha; }), "The chosen field")
        .property("ExcelDosya", ofDefinition([](T t) { return t.ExcelDosyaAdi; }), "The Excel output file")
        .property("TextDosya", ofDefinition([](T t) { return t.TextDosyaAdi; }), "The text output file")
        .property("TaslakBasim", ofDefinition([](T t) { return t.TaslakBasim; }), "Printed as a draft")
        .property("Nusha", ofDefinition([](T t) { return int{t.NushaSayisi}; }), "Copies")
        .property("Saklanmis", ofDefinition([](T t) { return t.Saklanmis; }), "The stored draft");
}

/// The columns of the statement's select list, from a read that finds no row.
std::vector<TFieldType> columnTypes(const StatementParts& parts) {
    TXQuery query;
    // The condition can simply be appended because the source part holds no Where of its own; the
    // restrictions are left out, as they cannot change the columns.
    query.OpenSQL(trustedSql(fmt::format("{} {} Where 1=2", parts.selectList, parts.source), parts.author));
    std::vector<TFieldType> types;
    types.reserve(static_cast<std::size_t>(query.FieldCount()));
    for (int column = 0; column < query.FieldCount(); ++column) types.push_back(query.Fields(column).DataType());
    return types;
}

// Lets the database count instead of fetching the rows. The restrictions stay in, so the count
// covers the same selection as the cells, and Count(*) returns one row even when nothing matches.
std::int32_t rowCount(const StatementParts& parts) {
    TXQuery query;
    query.OpenSQL(
        trustedSql(fmt::format("Select Count(*){}{}{}", lineBreak, parts.source, parts.restrictions), parts.author));
    return query.Fields(0).AsInteger();
}

// Holds the whole result in memory as text, outer index the row and inner index the column. It
// takes the full statement, sort included, so the rows keep the report's order.
std::vector<std::vector<std::string>> cells(const SqlText& statement) {
    std::vector<std::vector<std::string>> rows;
    TXQuery query;
    for (auto& row : query.rows(statement)) {
        auto& cellsOfRow = rows.emplace_back();
        for (int column = 0; column < row.FieldCount(); ++column) cellsOfRow.push_back(row.Fields(column).AsString());
    }
    return rows;
}

// Replaces a value only when it is the marker and nothing else; a marker inside a longer text
// stays as it is. Both values are looked at, so a "between" can use the code at either end.
// Entries beyond the restrictions in use are empty by default and do not match.
void putAccount(RaporTanimi& tanim, std::string_view CariKod) {
    const auto account = trim(CariKod);
    for (std::size_t index = 0; index < reportEntries; ++index)
        for (auto* value : {&tanim.KisitDeger1[index], &tanim.KisitDeger2[index]})
            if (*value == accountMarker) *value = account;
}

struct Statement {
    SqlText text;
    StatementParts parts;
};

/// As the wizard hands the report to its sheet.
Statement reportStatement(TSihirbaz& wizard) {
    // A definition of its own for the sheet, filled by the call below; the statement and its sort
    // are judged by this one, not by wizard.Tanim.
    RaporTanimi onSheet;
    auto catalogue = ReportData::forViewer();
    wizard.RaporuCalistirSayfaya(onSheet, catalogue);
    auto text = SQLOlustur(onSheet, catalogue, false);
    // Without this check StatementParts would be given a statement with no first line to cut.
    if (text.empty()) throw Exception{fmt::format("{} has no fields", wizard.Tanim.DosyaAdi)};
    // Has to be built before the text is moved into the result. The parts are copies and do not
    // depend on it afterwards.
    StatementParts parts{text, !onSheet.Siralama.empty()};
    return {std::move(text), std::move(parts)};
}

} // namespace

// Returns the numeric value of TFieldType. Before a report has run there are no columns, so each
// index throws.
std::int32_t TQLPData::ColDataType(std::int32_t Index) const {
    return static_cast<std::int32_t>(Kolonlar.at(entry(Index, Kolonlar.size())));
}

// The column comes first in the call but the row is looked up first: CellValue(2, 0) is the third
// column of the first row. The row is checked against the cells held, not against BoundY.
std::string TQLPData::CellValue(std::int32_t Col, std::int32_t Row) const {
    const auto& row = Hucreler.at(entry(Row, Hucreler.size()));
    return row.at(entry(Col, row.size()));
}

const Class& TQLPData::staticClass() {
    // Built on the first call and shared by all later ones; the language makes that first call
    // happen once even with several threads.
    static const Class table =
        Class::of<TQLPData>("IQLPData", "{E6B4A339-7480-4FC9-8888-7D2DA79A91C6}")
            .property(
                "RepFileName", [](TQLPData& data) { return data.RepFileName; }, "The definition file")
            .property(
                "BoundX", [](TQLPData& data) { return static_cast<std::int32_t>(data.Kolonlar.size()); },
                "The number of columns")
            .property(
                "BoundY", [](TQLPData& data) { return data.BoundY; }, "The number of rows")
            .property("ColDataType(Index)", &TQLPData::ColDataType, "The column's field type, from 0")
            .property("CellValue(Col, Row)", &TQLPData::CellValue, "The text of a cell, both from 0")
            .asDefault()
            .with(addSettings)
            .with(addEntries)
            .build();
    return table;
}

Ref<TQLPData> QLPRaporCalistir(const std::string& QLPFileName, std::string_view CariKod) {
    // A name that the system cannot even look up is as missing as one it does not find.
    std::error_code unreadable;
    if (!std::filesystem::exists(QLPFileName, unreadable)) throw Exception{QLPFileName + " dosyası bulunamadı"};
    // Created only once the file is known to exist. An exception in the steps below leaves the
    // function before the half-filled object can reach the caller.
    auto data = makeObject<TQLPData>();
    data->RepFileName = QLPFileName;

    TSihirbaz wizard;
    // The order of these steps matters: the definition must be loaded before its fields are filled
    // in and its markers replaced, and the statement is built from the result.
    wizard.DosyaYukle(data->RepFileName);
    wizard.AlanlariDoldur();
    // Before any statement is built: an integer column takes the code only as a number.
    putAccount(wizard.Tanim, CariKod);
    const auto statement = reportStatement(wizard);
    data->Kolonlar = columnTypes(statement.parts);
    // Copied after putAccount, so SelectInfoDetail1 and SelectInfoDetail2 show the account code in
    // place of the marker.
    data->Tanim = wizard.Tanim;
    // Comes from a query of its own and not from the number of rows in Hucreler, which the next
    // line reads separately.
    data->BoundY = rowCount(statement.parts);
    data->Hucreler = cells(statement.text);
    return data;
}

} // namespace talvoren
