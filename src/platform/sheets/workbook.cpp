/*
 * Holds the state of a report's book and carries out the calls that read and change it. Cell and
 * format calls check their arguments, then work on the current sheet; format setters build a small
 * patch and lay it over the selection. Row and column ranges pass through one helper that widens,
 * orders and checks them. Column widths are stored in fractions of a default-font character and
 * turned into twips on demand, so the default font's size affects what they measure. The selection
 * and active cell belong to the book, not to a sheet.
 */
#include "platform/sheets/workbook.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/number_format.hpp"

#include <algorithm>
#include <cmath>

namespace talvoren::sheets {
namespace {

constexpr int twipsPerPoint = 20;
/// A character of a fixed-pitch font is six tenths of its size wide.
constexpr double characterAdvance = 0.6;
constexpr int defaultWidthInCharacters = 9;

void checkRow(int row) {
    if (row < 1 || row > MaxSheetRows) throw Exception{"Satır " + std::to_string(row) + " sayfanın dışında."};
}

void checkCol(int col) {
    if (col < 1 || col > MaxSheetCols) throw Exception{"Sütun " + std::to_string(col) + " sayfanın dışında."};
}

void checkCell(int row, int col) {
    checkRow(row);
    checkCol(col);
}

std::string defaultSheetName(int sheet) {
    return "Sayfa" + std::to_string(sheet);
}

} // namespace

// The book starts with one sheet, because sheet() indexes the list without a check and needs at
// least one entry.
Workbook::Workbook(FormatSettings settings) : settings_{std::move(settings)} {
    sheets_.emplace_back().name = defaultSheetName(1);
}

// The book and its sheets.

void Workbook::SetNumSheets(int count) {
    if (count < 1 || count > 256) throw Exception{"Sayfa sayısı 1 ile 256 arasında olmalı."};
    while (NumSheets() < count) {
        auto& added = sheets_.emplace_back();
        // The new sheet is already counted here, so the second one is named "Sayfa2".
        added.name = defaultSheetName(NumSheets());
    }
    sheets_.resize(static_cast<std::size_t>(count));
    // Shrinking may have dropped the current sheet: with index 4 and a new count of 2, the index
    // becomes 1, the last sheet left.
    current_ = std::min(current_, count - 1);
}

void Workbook::SetSheet(int sheet) {
    if (sheet < 1 || sheet > NumSheets()) throw Exception{"Sayfa " + std::to_string(sheet) + " yok."};
    // Callers count from 1, the index from 0. The selection and active cell stay as they are and
    // now apply to the new sheet.
    current_ = sheet - 1;
}

const sheets::Sheet& Workbook::sheetAt(int sheet) const {
    if (sheet < 1 || sheet > NumSheets()) throw Exception{"Sayfa " + std::to_string(sheet) + " yok."};
    return sheets_[static_cast<std::size_t>(sheet - 1)];
}

sheets::Sheet& Workbook::sheetAt(int sheet) {
    // Shares the range check of the const overload; casting the const away is valid because this
    // overload runs on a non-const book.
    return const_cast<sheets::Sheet&>(static_cast<const Workbook&>(*this).sheetAt(sheet));
}

std::string Workbook::SheetName(int sheet) const {
    return sheetAt(sheet).name;
}

void Workbook::SetSheetName(int sheet, std::string name) {
    if (isBlank(name) || textLength(name) > 31) throw EConvertError{"Sayfa adı 1 ile 31 harf arasında olmalı."};
    sheetAt(sheet).name = std::move(name);
}

void Workbook::SetTopRow(int row) {
    // View positions are pulled into range instead of raising an error, unlike the row and column
    // of a cell.
    sheet().topRow = std::clamp(row, 1, MaxSheetRows);
}
void Workbook::SetLeftCol(int col) {
    sheet().leftCol = std::clamp(col, 1, MaxSheetCols);
}
void Workbook::SetViewScale(int percent) {
    sheet().viewScale = std::clamp(percent, 10, 400);
}

void Workbook::assign(std::vector<sheets::Sheet> sheets, CellFont defaultFont, bool showZeroValues) {
    // An empty list still yields one sheet, which sheet() depends on.
    if (sheets.empty()) sheets.emplace_back().name = defaultSheetName(1);
    sheets_ = std::move(sheets);
    defaultFont_ = std::move(defaultFont);
    showZeroValues_ = showZeroValues;
    // The old index and selection may not suit the new sheets, so both go back to the start. The
    // format settings, the width units and the clipboard are left alone.
    current_ = 0;
    SetActiveCell(1, 1);
}

// Cells.

std::string Workbook::TextRC(int row, int col) const {
    checkCell(row, col);
    const auto& value = sheet().value(row, col);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    // Uses "General" whatever number format the cell has; FormattedTextRC is the one that applies
    // the cell's own.
    if (const auto* number = std::get_if<double>(&value)) return FormatNumber("General", *number, settings_);
    return {};
}

void Workbook::SetTextRC(int row, int col, std::string text) {
    checkCell(row, col);
    // Empty text removes the cell instead of storing an empty string. Text that looks like a
    // number stays text.
    sheet().setValue(row, col, text.empty() ? CellValue{} : CellValue{std::move(text)});
}

double Workbook::NumberRC(int row, int col) const {
    checkCell(row, col);
    const auto& value = sheet().value(row, col);
    if (const auto* number = std::get_if<double>(&value)) return *number;
    // A text cell that parses as a number in the book's settings gives that number; other text
    // gives 0, the same as an empty cell.
    if (const auto* text = std::get_if<std::string>(&value)) return tryParseFloat(*text, settings_).value_or(0);
    return 0;
}

void Workbook::SetNumberRC(int row, int col, double number) {
    checkCell(row, col);
    // Infinities and NaN are refused here, and SetValueRC passes its numbers through this check
    // too.
    if (!std::isfinite(number)) throw Exception{"Hücreye sonsuz ya da tanımsız sayı yazılamaz."};
    sheet().setValue(row, col, number);
}

void Workbook::SetValueRC(int row, int col, CellValue value) {
    // Numbers and texts go through their own setters so that the same rules hold; what remains is
    // the empty value, which removes the cell.
    if (const auto* number = std::get_if<double>(&value)) return SetNumberRC(row, col, *number);
    if (auto* text = std::get_if<std::string>(&value)) return SetTextRC(row, col, std::move(*text));
    checkCell(row, col);
    sheet().setValue(row, col, {});
}

std::string Workbook::formattedText(const sheets::Sheet& sheet, int row, int col) const {
    const auto& value = sheet.value(row, col);
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<double>(&value))
        return FormatNumber(sheet.formatAt(row, col, defaultFormat()).numberFormat, *number, settings_);
    return {};
}

std::string Workbook::displayText(const sheets::Sheet& sheet, int row, int col) const {
    const auto& value = sheet.value(row, col);
    // Compares the stored value, not the shown text: with zeros hidden, 0 gives an empty string,
    // while 0.001 is still formatted even if its format rounds it to "0.00".
    if (const auto* number = std::get_if<double>(&value); number && *number == 0 && !showZeroValues_) return {};
    return formattedText(sheet, row, col);
}

std::string Workbook::FormattedTextRC(int row, int col) const {
    checkCell(row, col);
    return formattedText(sheet(), row, col);
}

std::string Workbook::DisplayTextRC(int row, int col) const {
    checkCell(row, col);
    return displayText(sheet(), row, col);
}

CellType Workbook::TypeRC(int row, int col) const {
    checkCell(row, col);
    const auto& value = sheet().value(row, col);
    if (std::holds_alternative<double>(value)) return CellType::Number;
    if (std::holds_alternative<std::string>(value)) return CellType::Text;
    return CellType::Empty;
}

// The selection.

CellRange Workbook::clamped(int row1, int col1, int row2, int col2) const {
    // -1 (or 0) for a row takes the whole column, for a column the whole row.
    if (row1 <= 0 || row2 <= 0) row1 = 1, row2 = MaxSheetRows;
    if (col1 <= 0 || col2 <= 0) col1 = 1, col2 = MaxSheetCols;
    // The corners may come in either order: rows 5 and 2 become 2..5. A pair widened above is
    // already in order.
    if (row1 > row2) std::swap(row1, row2);
    if (col1 > col2) std::swap(col1, col2);
    // Numbers past the last row or column raise an error; they are not cut back to the edge.
    checkCell(row1, col1);
    checkCell(row2, col2);
    return {row1, col1, row2, col2};
}

void Workbook::SetSelection(int row1, int col1, int row2, int col2) {
    selection_ = clamped(row1, col1, row2, col2);
    // The active cell stays put while the new selection holds it, else it moves to the top left
    // corner. With (3,3) active, selecting rows 1..5 and columns 1..5 keeps it; selecting rows
    // 4..8 of the same columns moves it to (4,1).
    if (!selection_.contains(activeRow_, activeCol_)) activeRow_ = selection_.row1, activeCol_ = selection_.col1;
}

void Workbook::SetActiveCell(int row, int col) {
    checkCell(row, col);
    activeRow_ = row;
    activeCol_ = col;
    selection_ = {row, col, row, col};
}

// Formats.

CellFormat Workbook::defaultFormat() const {
    // The base that formatAt lays the sheet's format ranges over. It is built from the current
    // default font on each call, so a change of that font reaches cells without a font of their
    // own.
    CellFormat format;
    format.font = defaultFont_;
    return format;
}

CellFormat Workbook::CellFormatRC(int row, int col) const {
    checkCell(row, col);
    return sheet().formatAt(row, col, defaultFormat());
}

// The format setters below end here with a patch that names just the one property they change.
void Workbook::applyToSelection(const FormatPatch& patch) {
    sheet().applyFormat(selection_, patch);
}
void Workbook::ApplyFormat(const FormatPatch& patch) {
    applyToSelection(patch);
}

void Workbook::SetNumberFormat(std::string format) {
    if (textLength(format) > 255) throw EConvertError{"Sayı biçimi en çok 255 harf olabilir."};
    applyToSelection({.numberFormat = std::move(format)});
}

void Workbook::SetFontName(std::string name) {
    if (isBlank(name)) throw EConvertError{"Yazı tipinin adı boş olamaz."};
    applyToSelection({.fontName = std::move(name)});
}

void Workbook::SetFontSize(double points) {
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    if (!(points >= 1 && points <= 409)) throw Exception{"Yazı boyu 1 ile 409 arasında olmalı."};
    applyToSelection({.fontSize = points});
}

void Workbook::SetFontBold(bool bold) {
    applyToSelection({.bold = bold});
}
void Workbook::SetFontItalic(bool italic) {
    applyToSelection({.italic = italic});
}
void Workbook::SetFontUnderline(bool underline) {
    applyToSelection({.underline = underline});
}
void Workbook::SetFontColor(std::uint32_t color) {
    // Keeps the low 24 bits, so 0xFF123456 is stored as 0x123456.
    applyToSelection({.fontColor = color & 0xFFFFFF});
}
void Workbook::SetFontCharSet(int charSet) {
    applyToSelection({.charSet = std::clamp(charSet, 0, 255)});
}

void Workbook::SetHAlignment(HAlign align) {
    // The cast is checked because an enum variable can carry an integer that none of its names
    // stand for.
    if (static_cast<int>(align) < 1 || static_cast<int>(align) > 4) throw Exception{"Yatay hizalama 1..4 olmalı."};
    applyToSelection({.hAlign = align});
}

void Workbook::SetVAlignment(VAlign align) {
    if (static_cast<int>(align) < 1 || static_cast<int>(align) > 3) throw Exception{"Dikey hizalama 1..3 olmalı."};
    applyToSelection({.vAlign = align});
}

void Workbook::SetWordWrap(bool wrap) {
    applyToSelection({.wrapText = wrap});
}

void Workbook::SetPattern(int pattern, std::uint32_t foreground, std::uint32_t) {
    // Any pattern other than 0 becomes a solid fill: its number and the background colour are not
    // kept.
    const std::optional<std::uint32_t> fill = pattern == 0 ? std::nullopt : std::optional{foreground & 0xFFFFFFu};
    applyToSelection({.fill = fill});
}

void Workbook::SetDefaultFontName(std::string name) {
    if (isBlank(name)) throw EConvertError{"Yazı tipinin adı boş olamaz."};
    defaultFont_.name = std::move(name);
}

void Workbook::SetDefaultFontSize(double points) {
    // The lower bound also matters for the arithmetic: this size is a divisor in SetColWidthTwips
    // and SetColWidthAuto.
    if (!(points >= 1 && points <= 409)) throw Exception{"Yazı boyu 1 ile 409 arasında olmalı."};
    defaultFont_.size = points;
}

void Workbook::SetDefaultFontCharSet(int charSet) {
    defaultFont_.charSet = std::clamp(charSet, 0, 255);
}

// Columns and rows.

void Workbook::SetColWidthUnits(int units) {
    if (units != 0 && units != 1) throw Exception{"Sütun genişliği birimi 0 ya da 1 olmalı."};
    // Changes how ColWidth and SetColWidth read their numbers; the stored widths stay in 1/256 of
    // a character.
    colWidthUnits_ = units;
}

int Workbook::DefaultColWidth() const {
    return defaultWidthInCharacters * UnitsPerCharacter;
}

namespace {

/// The twips of a character of the default font.
double characterTwips(const CellFont& font) {
    // A 10-point font gives 10 * 0.6 * 20 = 120 twips.
    return font.size * characterAdvance * twipsPerPoint;
}

} // namespace

int Workbook::ColWidth(int col) const {
    checkCol(col);
    const auto found = sheet().colWidths.find(col);
    const int units = found == sheet().colWidths.end() ? DefaultColWidth() : found->second;
    return colWidthUnits_ == 0 ? units : ColWidthTwips(col);
}

int Workbook::ColWidthTwips(int col) const {
    checkCol(col);
    const auto found = sheet().colWidths.find(col);
    const int units = found == sheet().colWidths.end() ? DefaultColWidth() : found->second;
    // The default 9 characters are 2304 units, which at 10 points make 2304 * 120 / 256 = 1080
    // twips. Doubling the default font's size doubles this for the same stored width.
    return static_cast<int>(std::lround(units * characterTwips(defaultFont_) / UnitsPerCharacter));
}

void Workbook::SetColWidth(int col1, int col2, int width) {
    if (colWidthUnits_ == 1) return SetColWidthTwips(col1, col2, width);
    // The rows are fixed at 1 to satisfy the helper; a column of 0 or less selects the whole width
    // of the sheet.
    const auto range = clamped(1, col1, 1, col2);
    const int units = std::clamp(width, 0, MaxColWidth);
    for (int col = range.col1; col <= range.col2; ++col) sheet().colWidths[col] = units;
}

void Workbook::SetColWidthTwips(int col1, int col2, int twips) {
    // The inverse of ColWidthTwips: at 10 points, 1080 twips become 1080 * 256 / 120 = 2304 units.
    // Negative twips count as 0.
    const auto units =
        std::lround(static_cast<double>(std::max(twips, 0)) * UnitsPerCharacter / characterTwips(defaultFont_));
    const auto range = clamped(1, col1, 1, col2);
    for (int col = range.col1; col <= range.col2; ++col)
        sheet().colWidths[col] = static_cast<int>(std::min<long>(units, MaxColWidth));
}

int Workbook::RowHeight(int row) const {
    checkRow(row);
    const auto found = sheet().rowHeights.find(row);
    return found == sheet().rowHeights.end() ? DefaultRowHeight : found->second;
}

void Workbook::SetRowHeight(int row1, int row2, int twips) {
    // Raises an error where the column setters cut the value to the limit.
    if (twips < 0 || twips > 8192) throw Exception{"Satır yüksekliği 0 ile 8192 twip arasında olmalı."};
    const auto range = clamped(row1, 1, row2, 1);
    for (int row = range.row1; row <= range.row2; ++row) sheet().rowHeights[row] = twips;
}

void Workbook::SetColWidthAuto(int row1, int col1, int row2, int col2, bool setDefaults) {
    if (row1 < 0) row1 = 1, row2 = MaxSheetRows;
    // A last row before the first is raised to it, not swapped: rows 5 to 2 measure row 5 alone.
    // This also keeps a negative last row from widening the range to the whole sheet.
    const auto range = clamped(row1, col1, std::max(row1, row2), col2);
    std::vector<double> widest(MaxSheetCols + 1, 0.0); // characters of the default font, by column
    // Holds for the whole pass because the formats stay untouched here; the column widths are
    // written after the cells have been visited.
    FormatLookup formats{sheet(), defaultFormat()};
    std::vector<sheets::NumberFormat> numberFormats; // by the format's id
    // What displayText shows, without copying a text or taking a format apart for each cell.
    const auto shownLength = [&](const CellValue& value, const sheets::NumberFormat& numberFormat) {
        if (const auto* text = std::get_if<std::string>(&value)) return textLength(*text);
        // Relies on the sheet never holding an empty value as a cell, since setValue removes such
        // cells; std::get would throw on one.
        const double number = std::get<double>(value);
        return number == 0 && !showZeroValues_ ? 0 : textLength(numberFormat(number, settings_));
    };
    sheet().forEachCell([&](int row, int col, const CellValue& value) {
        // Hidden rows do not count towards the width; hidden columns are still measured.
        if (!range.contains(row, col) || RowHidden(row)) return;
        const auto [format, id] = formats.at(row, col);
        // Ids run from 0 in the order formats are first met, so an id equal to the list's size is
        // a new one, and appending keeps list index and id the same. Skipping this step for a cell
        // after the lookup would break that match.
        if (id == numberFormats.size()) numberFormats.emplace_back(format.numberFormat);
        // Converts the cell's characters to default-font characters: bold 20-point text over a
        // 10-point default scales by 2 * 1.1 = 2.2, so 5 letters count as 11.
        const double scale = format.font.size / defaultFont_.size * (format.font.bold ? 1.1 : 1.0);
        auto& widestHere = widest[col];
        // A number that cannot be wider than the widest so far need not be formatted to know it.
        if (const auto* number = std::get_if<double>(&value)) {
            // An upper bound on the formatted length, when the format can give one; without it the
            // number is formatted below.
            if (const auto most = numberFormats[id].widest(*number);
                most && static_cast<double>(*most) * scale <= widestHere)
                return;
        } else if (static_cast<double>(std::get<std::string>(value).size()) * scale <= widestHere) {
            return; // no text has more characters than bytes
        }
        widestHere = std::max(widestHere, shownLength(value, numberFormats[id]) * scale);
    });
    for (int col = range.col1; col <= range.col2; ++col) {
        if (widest[col] == 0) {
            // Dropping the entry brings back the default width, because ColWidth falls back to it
            // when a column has none.
            if (setDefaults) sheet().colWidths.erase(col);
            continue;
        }
        // Half a character of room on each side.
        const auto units = std::lround((widest[col] + 1) * UnitsPerCharacter);
        // Five characters give (5 + 1) * 256 = 1536 units; the result is cut at the widest column
        // allowed.
        sheet().colWidths[col] = static_cast<int>(std::min<long>(units, MaxColWidth));
    }
}

void Workbook::SetRowHeightAuto(int row1, int row2) {
    const auto range = clamped(row1, 1, row2, 1);
    std::map<int, double> largest;
    sheet().forEachCell([&](int row, int col, const CellValue&) {
        if (row < range.row1 || row > range.row2) return;
        // A row met for the first time starts at 0, so its first cell sets the size. Only cells
        // with a value are visited; a large font on an empty cell has no effect.
        largest[row] = std::max(largest[row], sheet().formatAt(row, col, defaultFormat()).font.size);
    });
    for (int row = range.row1; row <= range.row2; ++row) {
        const auto found = largest.find(row);
        // A row without cells loses its own height and returns to the default. For the others, a
        // 10-point font gives 10 * 20 * 1.275 = 255 twips, the same as DefaultRowHeight.
        if (found == largest.end())
            sheet().rowHeights.erase(row);
        else
            sheet().rowHeights[row] = static_cast<int>(std::lround(found->second * twipsPerPoint * 1.275));
    }
}

void Workbook::SetRowHidden(int row1, int row2, bool hidden) {
    const auto range = clamped(row1, 1, row2, 1);
    // The casts to void give both branches one type, as insert and erase return different ones.
    // Row heights are not touched, so a row shown again has its former height.
    for (int row = range.row1; row <= range.row2; ++row)
        hidden ? (void)sheet().hiddenRows.insert(row) : (void)sheet().hiddenRows.erase(row);
}

void Workbook::SetColHidden(int col1, int col2, bool hidden) {
    const auto range = clamped(1, col1, 1, col2);
    for (int col = range.col1; col <= range.col2; ++col)
        hidden ? (void)sheet().hiddenCols.insert(col) : (void)sheet().hiddenCols.erase(col);
}

// Pages and panes.

void Workbook::AddRowPageBreak(int row) {
    checkRow(row);
    // A break starts a page at its row, and row 1 starts the first page anyway, so it is ignored
    // without an error. Adding the same break twice leaves one.
    if (row > 1) sheet().rowBreaks.insert(row);
}

void Workbook::RemoveRowPageBreak(int row) {
    // No range check is needed: erasing a row that has no break does nothing.
    sheet().rowBreaks.erase(row);
}

void Workbook::AddColPageBreak(int col) {
    checkCol(col);
    if (col > 1) sheet().colBreaks.insert(col);
}

void Workbook::RemoveColPageBreak(int col) {
    sheet().colBreaks.erase(col);
}

int Workbook::NextRowPageBreak(int row) const {
    // The given row itself counts: with breaks at 10 and 20, 10 gives 10, 11 gives 20 and 21 gives
    // 0. To step through the breaks, ask again from the found row plus 1.
    const auto found = sheet().rowBreaks.lower_bound(row);
    return found == sheet().rowBreaks.end() ? 0 : *found;
}

int Workbook::NextColPageBreak(int col) const {
    const auto found = sheet().colBreaks.lower_bound(col);
    return found == sheet().colBreaks.end() ? 0 : *found;
}

void Workbook::SetFrozenPanes(int rows, int cols) {
    // Stops one short of the sheet's size, so at least one row and one column stay outside the
    // frozen part.
    sheet().frozenRows = std::clamp(rows, 0, MaxSheetRows - 1);
    sheet().frozenCols = std::clamp(cols, 0, MaxSheetCols - 1);
}

} // namespace talvoren::sheets
