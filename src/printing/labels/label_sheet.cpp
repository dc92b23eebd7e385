/*
 * Lays labels out as cells on pages and writes them as one PDF. EtiketDizayniOku reads the design,
 * BarkodYaz gathers an item's texts and price, and place draws each copy into the next cell. The
 * running count placed_ goes on across items, so different items share a page. StokSatirBarkodYaz
 * sends the lines of a document through the same path. The pages stay in memory until Bitir, which
 * has to follow the last label.
 */
#include "printing/labels/label_sheet.hpp"

#include "core/data/query.hpp"
#include "core/data/record_table.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "core/sql/dialect.hpp"
#include "documents/model/document.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/settings.hpp"
#include "platform/base/text.hpp"
#include "printing/channel/output_channel.hpp"
#include "printing/page/painter.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace talvoren::labels {
namespace {

// Kept free inside each label on all four sides, in millimetres like the other measures.
constexpr double margin = 3;
constexpr double lineHeight = 4.2;
// Fixed-pitch, so that a line is cut where the label ends without the toolkit's measures.
const page::Font textFont{.family = "DejaVu Sans Mono", .points = 9};
const page::Font valueFont{.family = "DejaVu Sans Mono", .points = 8};

/// The line, ended with an ellipsis where it would run past `width` millimetres into the next label.
std::string cutToWidth(const std::string& line, double width) {
    // A character to spare: the font's advance is a little more than the page model's measure.
    const int room = static_cast<int>(width / page::characterWidth(textFont)) - 1;
    // Where 30 characters would fit, room is 29: a line of 35 keeps its first 28 and gains the
    // ellipsis.
    if (textLength(line) <= room) return line;
    return leftText(line, room - 1) + "…";
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a value that contains the name it replaces
    // cannot loop forever.
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace

// The path set under "Etiket" wins; otherwise the file is ETIKET.PDF in the program's folder.
std::filesystem::path EtiketDosyasi() {
    std::filesystem::path folder = session().ProgramDizini;
    return session().settings().text(portsKey, "Etiket", (folder / "ETIKET.PDF").string());
}

// Decides for LabelRun whether all copies are asked for in one call or one by one.
bool EtiketDizayni::topluBasar() const {
    static constexpr std::array batchTypes{"1", "2", "3", "5", "6", "B", "C"};
    const auto type = trim(PRINTER_TIPI);
    return std::find(batchTypes.begin(), batchTypes.end(), type) != batchTypes.end();
}

namespace {

const RecordTable<EtiketDizayni>& designColumns() {
    using D = EtiketDizayni;
    static const RecordTable<D> table{
        {"DIZAYN_KODU", &D::DIZAYN_KODU},
        {"PRINTER_TIPI", &D::PRINTER_TIPI},
        {"ETIKET_SAYISI", &D::ETIKET_SAYISI},
        {"ETIKET_EN", &D::ETIKET_EN},
        {"ETIKET_BOY", &D::ETIKET_BOY},
        {"BARKOD_TIPI", &D::BARKOD_TIPI},
        {"METIN", &D::METIN},
    };
    return table;
}

} // namespace

std::optional<EtiketDizayni> EtiketDizayniOku(std::string_view designCode) {
    TXQuery query;
    if (!query.OpenSQL(sql("SELECT * FROM BARKODMAS WHERE DIZAYN_KODU = {}", designCode))) return std::nullopt;
    EtiketDizayni design;
    designColumns().load(query, design);
    // At least one label across, because place divides by this number.
    design.ETIKET_SAYISI = std::max(1, design.ETIKET_SAYISI);
    return design;
}

// The texts of one label, gathered once for a request and shared by all its copies.
struct LabelSheet::Values {
    std::string STOK_KODU;
    std::string STOK_ADI;
    std::string BARKOD;
    std::string FIYAT;
    std::string FIYATGRUBU;
    std::string YAPKOD;
    std::string YAPACIK;
};

namespace {

/// The price of the request's list, group and configuration on its date; empty without a list or a price.
std::string priceOf(const BarkodIstegi& request) {
    if (request.FiyatListesi != 'A' && request.FiyatListesi != 'S') return {};
    // Stock labels pass the current moment. With its time left on, a price whose last day is today
    // could already count as ended.
    const auto day = request.Tarih.dateOnly();
    auto text =
        sql("SELECT FIYAT1 FROM STOKFIAT WHERE STOKKODU = {} AND A_S = {}", request.StokKodu, request.FiyatListesi);
    // The code 1 accepts only a price that begins on that day; any other value accepts one in
    // force.
    text += request.UpdateKodu == 1
                ? sql(" AND BASTAR = {}", sqlDate(day))
                : sql(" AND BASTAR <= {} AND (BITTAR IS NULL OR BITTAR >= {})", sqlDate(day), sqlDate(day));
    text += trim(request.FIYATGRUBU).empty() ? sql(" AND FIYATGRUBU IS NULL")
                                             : sql(" AND FIYATGRUBU = {}", request.FIYATGRUBU);
    if (!request.YapKod.empty()) text += sql(" AND YAPKOD = {}", request.YapKod);
    TXQuery query;
    // Newest first, and only the first row is read: of prices begun on 1 January and 1 March, that
    // of March is printed.
    if (!query.OpenSQL(text + sql(" ORDER BY BASTAR DESC"))) return {};
    return formatFloat("#,##0.00", query.Fields(0).AsFloat(), shownFormats());
}

} // namespace

LabelSheet::LabelSheet(EtiketDizayni design, std::filesystem::path file)
    : design_{std::move(design)}, file_{std::move(file)} {
    document_.title = "Etiket " + design_.DIZAYN_KODU;
    // The page's own margins are cleared because place centres the labels over the full page.
    document_.metrics.left = 0;
    document_.metrics.top = 0;
}

void LabelSheet::BarkodYaz(const BarkodIstegi& request) {
    TXQuery item;
    if (!item.OpenSQL(sql("SELECT STOK_ADI, BARKOD1 FROM STOKANA WHERE STOK_KODU = {}", request.StokKodu)))
        throw Exception{fmt::format("{} kodlu stok bulunamadı.", request.StokKodu)};
    Values values{
        .STOK_KODU = request.StokKodu,
        .STOK_ADI = item["STOK_ADI"].AsString(),
        .BARKOD = trim(item["BARKOD1"].AsString()),
        .FIYAT = priceOf(request),
        .FIYATGRUBU = request.FIYATGRUBU,
        .YAPKOD = request.YapKod,
        .YAPACIK = request.YapAcik,
    };
    // An item without a barcode is labelled with its stock code, both in the bars and wherever the
    // design names the barcode.
    if (values.BARKOD.empty()) values.BARKOD = request.StokKodu;
    for (int copy = 0; copy < request.Adet; ++copy) place(values, values.BARKOD);
}

// Prints as many labels as a line has whole units, but at least one: 2.5 gives 2 and 0.4 gives 1.
// The small addition keeps a computed 2.9999999999 from being cut to 2. An index of -1 takes every
// line.
void LabelSheet::StokSatirBarkodYaz(const TGnlFat& document, int lineIndex) {
    const auto& lines = document.Kalemler.Liste;
    for (int index = 0; index < static_cast<int>(lines.size()); ++index) {
        if (lineIndex != -1 && index != lineIndex) continue;
        const auto& line = lines[index];
        // The goods are labelled for the shelf: with their sales price on the document's date.
        BarkodYaz({.StokKodu = line.rest->Stok_Kodu.str(),
                   .FiyatListesi = 'S',
                   .Tarih = document.Ust.TARIH,
                   .Adet = std::max(1, static_cast<int>(std::floor(KalemToplamMiktar(line) + 1e-9))),
                   .YapKod = line.rest->YAPKOD.str()});
    }
}

std::string LabelSheet::text(const Values& values, std::string line) const {
    const std::array<std::pair<std::string_view, const std::string*>, 7> names{{
        {"{STOK_KODU}", &values.STOK_KODU},
        {"{STOK_ADI}", &values.STOK_ADI},
        {"{BARKOD}", &values.BARKOD},
        {"{FIYAT}", &values.FIYAT},
        {"{FIYATGRUBU}", &values.FIYATGRUBU},
        {"{YAPKOD}", &values.YAPKOD},
        {"{YAPACIK}", &values.YAPACIK},
    }};
    // The braces are part of each name, so {FIYAT} does not match inside {FIYATGRUBU}.
    for (const auto& [name, value] : names) line = replaceAll(std::move(line), name, *value);
    return line;
}

/// The next cell of the sheet: the design's lines at its top, the bars below them and the value under the bars.
void LabelSheet::place(const Values& values, const std::string& barcode) {
    const int across = design_.ETIKET_SAYISI;
    // On a page 297 high, labels of 40 give 7 rows, and three across make 21 cells. The label with
    // placed_ at 4 lands in column 1 of row 1, and 21 starts a new page. A label taller than the
    // page still gets one row.
    const int down = std::max(1, static_cast<int>(document_.metrics.height / design_.ETIKET_BOY));
    const int cell = placed_ % (across * down);
    auto& page = cell == 0 ? document_.newPage() : document_.current();
    const int column = cell % across;
    const int row = cell / across;
    // Label sheets leave equal margins round their labels, which the page keeps; labels wider than the page start at
    // its edge.
    const double sheetLeft = std::max(0.0, (document_.metrics.width - across * design_.ETIKET_EN) / 2);
    const double sheetTop = std::max(0.0, (document_.metrics.height - down * design_.ETIKET_BOY) / 2);
    const double left = sheetLeft + column * design_.ETIKET_EN + margin;
    double top = sheetTop + row * design_.ETIKET_BOY + margin;
    const double width = design_.ETIKET_EN - 2 * margin;
    // In the example above the rows start at 8.5, so row 1 has its top at 51.5 and its bottom at
    // 85.5.
    const double bottom = top + design_.ETIKET_BOY - 2 * margin;

    for (const auto& line : split(design_.METIN, "|")) {
        page.operations.emplace_back(
            page::Text{.x = left, .y = top, .text = cutToWidth(text(values, line), width), .font = textFont});
        top += lineHeight;
    }
    // The bars take what the text lines leave. Two lines move top from 51.5 to 59.9, so the bars
    // start at 60.9 and are 20.4 high, ending one line height above the bottom.
    const Area bars{.x = left, .y = top + 1, .width = width, .height = bottom - lineHeight - top - 1};
    // When the text lines use up the room, the bars are left out and the value is still written.
    if (bars.height > 0) drawBarcode(page, bars, design_.BARKOD_TIPI, barcode);
    const double valueWidth = page::characterWidth(valueFont) * static_cast<double>(textLength(barcode));
    page.operations.emplace_back(page::Text{
        .x = left + (width - valueWidth) / 2, .y = bottom - lineHeight + 0.5, .text = barcode, .font = valueFont});
    // Counted last, so a label whose bars could not be drawn does not count as placed.
    ++placed_;
}

void LabelSheet::Bitir() {
    // With no label placed nothing is written, and a file from an earlier run stays as it was.
    if (placed_ > 0) WritePdf(document_, file_);
}

} // namespace talvoren::labels
