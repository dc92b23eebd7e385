/*
 * Lays a worksheet out on paper and records its printed pages as drawing operations. layOut
 * measures the visible rows and columns in millimetres, scales them and splits them into row pages
 * and column pages. appendSheet then pairs the two, adding one page for each pair with its
 * headings, title rows, body cells, header and footer. SheetPageCount runs the same layOut and
 * multiplies the two counts, so it agrees with what SheetPages draws. Row and column sizes in a
 * finished Layout are already scaled, and the drawing code must not scale them again.
 */
#include "printing/page/sheet_pages.hpp"

#include "platform/base/clock.hpp"
#include "platform/base/date_text.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "printing/page/painter.hpp"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <utility>

namespace talvoren {
namespace {

using sheets::Sheet;
using sheets::Workbook;

constexpr double millimetresPerInch = 25.4;
// A twip is 1/1440 inch, so a row of 300 twips is 300 / 1440 × 25.4 = 5.29 mm high.
constexpr double millimetresPerTwip = millimetresPerInch / 1440;
constexpr double millimetresPerPoint = millimetresPerInch / 72;
constexpr double paperWidth = 210;
constexpr double paperHeight = 297;
/// Room between a cell's border and its text.
constexpr double cellPadding = 0.6;

struct Band {
    int first;
    int last;
};

/// Where rows and columns fall: sizes already scaled.
struct Grid {
    // A visible row is either here or in titleRows, not in both. Hidden rows and columns are left
    // out of the lists and of the size maps, so at() on a map is valid just for listed indexes.
    std::vector<int> rows;
    std::vector<int> cols;
    std::vector<int> titleRows;
    std::map<int, double> rowHeight;
    std::map<int, double> colWidth;
};

// The measurements of one sheet, in millimetres apart from the scale factor. The width and height
// are the paper's; the area is what the margins leave of it.
struct Layout {
    double width = paperWidth;
    double height = paperHeight;
    double left = 0;
    double top = 0;
    double areaWidth = 0;
    double areaHeight = 0;
    double scale = 1;
    /// The row headings' column and the column headings' row; 0 when not printed.
    double headingWidth = 0;
    double headingHeight = 0;
    Grid grid;
    std::vector<std::vector<int>> rowPages; // the body rows of each page, top to bottom
    // The body columns of each page, left to right. One entry here together with one of rowPages
    // makes a printed page.
    std::vector<std::vector<int>> colPages;
};

// Column widths are counted in characters of the book's default font, and this advance turns them
// into millimetres: at 10 points it is 10 × 0.6 × 25.4 / 72 = 2.12 mm.
double characterWidthOf(const Workbook& book) {
    return page::characterWidth(page::Font{.family = book.DefaultFontName(), .points = book.DefaultFontSize()});
}

/// Breaks a run of sizes into pages at `room` and before every forced break.
std::vector<std::vector<int>> paginate(const std::vector<int>& indexes, const std::map<int, double>& size, double room,
                                       const std::set<int>& breaks) {
    std::vector<std::vector<int>> pages;
    double used = 0;
    for (const int index : indexes) {
        const double needed = size.at(index);
        // A page that is still empty takes the next index whatever its size, so an oversized row
        // gets a page of its own instead of looping or vanishing. With room 100 and sizes 40, 40,
        // 40, 150 the pages hold the first two, the third and the fourth. The 1e-9 absorbs
        // rounding when a fitted sheet fills the room exactly.
        if (pages.empty() || (!pages.back().empty() && (used + needed > room + 1e-9 || breaks.contains(index)))) {
            pages.emplace_back();
            used = 0;
        }
        pages.back().push_back(index);
        used += needed;
    }
    return pages;
}

Layout layOut(const Workbook& book, const Sheet& sheet) {
    Layout layout;
    const auto& print = sheet.print;
    // The swap comes before the margins are taken off, so landscape measures its area on paper 297
    // wide and 210 high.
    if (print.landscape) std::swap(layout.width, layout.height);
    layout.left = print.leftMargin * millimetresPerInch;
    layout.top = print.topMargin * millimetresPerInch;
    // Margins that take up the whole paper still leave 10 mm, which keeps the room positive for
    // the scaling and paging below.
    layout.areaWidth = std::max(10.0, layout.width - layout.left - print.rightMargin * millimetresPerInch);
    layout.areaHeight = std::max(10.0, layout.height - layout.top - print.bottomMargin * millimetresPerInch);

    auto& grid = layout.grid;
    const auto [titleFirst, titleLast] = Workbook::titleRows(print.titles);
    const int lastRow = sheet.lastRow();
    const int lastCol = sheet.lastCol();
    const double character = characterWidthOf(book);
    double totalWidth = 0;
    double totalHeight = 0;
    double titleHeight = 0;
    for (int col = 1; col <= lastCol; ++col) {
        if (sheet.hiddenCols.contains(col)) continue;
        const auto found = sheet.colWidths.find(col);
        const int units = found == sheet.colWidths.end() ? book.DefaultColWidth() : found->second;
        grid.cols.push_back(col);
        // Stores the column's width and adds it to the total in one step. Dividing by
        // UnitsPerCharacter turns the stored units into characters.
        totalWidth += grid.colWidth[col] = units * character / sheets::UnitsPerCharacter;
    }
    for (int row = 1; row <= lastRow; ++row) {
        if (sheet.hiddenRows.contains(row)) continue;
        const auto found = sheet.rowHeights.find(row);
        const double height =
            (found == sheet.rowHeights.end() ? Workbook::DefaultRowHeight : found->second) * millimetresPerTwip;
        grid.rowHeight[row] = height;
        // A first title row of 0 means that the sheet has none. Title rows leave the body list,
        // because they are drawn at the top of each page and would otherwise appear twice.
        const bool title = titleFirst > 0 && row >= titleFirst && row <= titleLast;
        (title ? grid.titleRows : grid.rows).push_back(row);
        (title ? titleHeight : totalHeight) += height;
    }
    // Row numbers are as wide as the last one and a character more; column letters take a row of the default height.
    const double headingWidth =
        print.rowHeadings ? static_cast<double>(std::to_string(lastRow).size() + 1) * character : 0;
    const double headingHeight = print.colHeadings ? Workbook::DefaultRowHeight * millimetresPerTwip : 0;
    if (print.fitToPage) {
        // Titles and headings repeat on every page, so each page has the room without them.
        const double wide =
            print.fitHPages * layout.areaWidth / std::max(totalWidth + print.fitHPages * headingWidth, 1e-9);
        // The title and heading heights come off the room before the division, since each page
        // down repeats them; the 1.0 keeps the room positive when they fill the area.
        const double tall = print.fitVPages * std::max(layout.areaHeight - titleHeight - headingHeight, 1.0) /
                            std::max(totalHeight, 1e-9);
        // The smaller factor satisfies both directions, and 1.0 keeps a sheet that already fits
        // from being enlarged. With an area 190 mm wide, one page across, 370 mm of columns and 10
        // mm of headings, wide is 190 / (370 + 10) = 0.5, which gives 185 mm of columns beside 5
        // mm of headings.
        layout.scale = std::min({1.0, wide, tall});
    } else {
        // The sheet's scale is a percentage: 85 gives 0.85.
        layout.scale = print.scale / 100.0;
    }
    // Sizes are scaled before paging because the paper is not: paginate compares the two directly,
    // and a smaller scale is what lets more rows fit on a page.
    for (auto& [index, width] : grid.colWidth) width *= layout.scale;
    for (auto& [index, height] : grid.rowHeight) height *= layout.scale;
    titleHeight *= layout.scale;
    layout.headingWidth = headingWidth * layout.scale;
    layout.headingHeight = headingHeight * layout.scale;
    layout.colPages =
        paginate(grid.cols, grid.colWidth, std::max(layout.areaWidth - layout.headingWidth, 1.0), sheet.colBreaks);
    layout.rowPages = paginate(grid.rows, grid.rowHeight,
                               std::max(layout.areaHeight - titleHeight - layout.headingHeight, 1.0), sheet.rowBreaks);
    // A sheet whose visible rows are all title rows has no body to page. One page with an empty
    // body is added so that the titles still print.
    if (layout.rowPages.empty() && !grid.titleRows.empty() && !layout.colPages.empty()) layout.rowPages.emplace_back();
    return layout;
}

// Scales the font with the sheet, but not below 1 point, so strong shrinking cannot bring the size
// to zero.
page::Font fontOf(const sheets::CellFont& font, double scale) {
    return {.family = font.name,
            .points = std::max(1.0, font.size * scale),
            .bold = font.bold,
            .italic = font.italic,
            .underline = font.underline};
}

// Treats each character as equally wide, which holds for a fixed-pitch font. Right and centre
// placement in cells, headers and footers rest on this measure.
double textWidth(std::string_view text, const page::Font& font) {
    return textLength(text) * page::characterWidth(font);
}

/// The header or footer text with its codes put in: the left, centre and right parts.
std::array<std::string, 3> sections(std::string_view text, const Workbook& book, const Sheet& sheet, int page,
                                    int pages) {
    std::array<std::string, 3> parts;
    std::size_t part = 1; // text before any code is centred
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "&" that ends the text has no code after it and is kept as an ordinary character.
        if (text[i] != '&' || i + 1 == text.size()) {
            parts[part] += text[i];
            continue;
        }
        // Steps onto the code letter, which the loop's own increment then passes. Upper-casing
        // makes "&p" and "&P" the same.
        const char code = upperAscii(text[++i]);
        switch (code) {
        case 'L': part = 0; break;
        case 'C': part = 1; break;
        case 'R': part = 2; break;
        case 'P': parts[part] += std::to_string(page); break;
        case 'N': parts[part] += std::to_string(pages); break;
        case 'D': parts[part] += dateToText(today(), book.formatSettings()); break;
        case 'T': parts[part] += formatDateTime("hh:nn", now(), book.formatSettings()); break;
        case 'F': parts[part] += book.FileName(); break;
        case 'A': parts[part] += sheet.name; break;
        case '&': parts[part] += '&'; break;
        // Jumps to the closing quote, so the font's name does not print. Without a closing quote,
        // find returns npos and the minimum moves to the last character, which ends the loop.
        case '"': // a font name, which the page's own font stands for
            i = std::min(text.find('"', i + 1), text.size() - 1);
            break;
        // For "&12" the code is "1" and the loop passes over the "2"; for "&B" it passes over
        // nothing further. The text that follows stays in the current part.
        default:
            // &B, &I, &U and font sizes change the look only.
            while (i + 1 < text.size() && isDigit(text[i + 1]) && isDigit(code)) ++i;
            break;
        }
    }
    return parts;
}

void drawSections(page::Page& page, const std::array<std::string, 3>& parts, double y, double width,
                  const Layout& layout, const page::Font& font, bool below) {
    // A line takes 1.2 times the font's height: at 12 points 12 × 25.4 / 72 × 1.2 = 5.08 mm, so a
    // footer of two lines starts 10.16 mm above its margin.
    const double lineHeight = font.points * millimetresPerPoint * 1.2;
    // Comes to left plus areaWidth, the right edge of the printable area. The side parts keep to
    // the margins, while the centre part is centred on the whole paper.
    const double right = width - (width - layout.left - layout.areaWidth);
    for (int part = 0; part < 3; ++part) {
        const auto lines = split(parts[part], "\n");
        // A footer grows upwards from its margin, a header downwards.
        double top = below ? y - lineHeight * static_cast<double>(lines.size()) : y;
        for (const auto& line : lines) {
            // An empty line draws nothing but still moves the next one down, so blank lines in a
            // header keep their height.
            if (!line.empty()) {
                const double w = textWidth(line, font);
                const double x = part == 0 ? layout.left : part == 1 ? (width - w) / 2 : right - w;
                page.operations.push_back(page::Text{.x = x, .y = top, .text = line, .font = font});
            }
            top += lineHeight;
        }
    }
}

/// The text a cell prints, cut to the room it has: text runs on over empty neighbours, a number too wide is "#"s.
std::string fitted(const std::string& text, bool number, double room, const page::Font& font) {
    const double character = page::characterWidth(font);
    // Whole characters that fit, rounded down. At 12 points a character is 2.54 mm, so 20 mm holds
    // 7: a longer text keeps its first 7 characters, and a longer number becomes seven "#" so that
    // cut digits cannot pass for another value.
    const int fits = std::max(0, static_cast<int>(room / character));
    if (textLength(text) <= fits) return text;
    return number ? std::string(static_cast<std::size_t>(fits), '#') : leftText(text, fits);
}

page::Polygon box(double x, double y, double width, double height, std::uint32_t fill, bool outlined) {
    return {.points = {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}},
            .fill = fill,
            .outlined = outlined};
}

/// A cell's font colour is 0x00BBGGRR; the page takes 0xRRGGBB.
std::uint32_t rgbOf(std::uint32_t bgr) {
    // Swaps the red and blue bytes and leaves green in place: 0x0000FF, red in the cell's order,
    // becomes 0xFF0000.
    return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
}

// Draws one block of rows with its top left corner at x0, y0. appendSheet calls it for the title
// rows and again for the body, so it may assume nothing about what the page already holds.
void drawCells(page::Page& page, const Workbook& book, const Sheet& sheet, const Layout& layout,
               const std::vector<int>& rows, const std::vector<int>& cols, double x0, double y0) {
    const auto& grid = layout.grid;
    const auto base = book.defaultFormat();
    const bool colour = !sheet.print.noColor;
    std::map<int, double> colLeft;
    double x = x0;
    // exchange returns the old x as this column's left edge while moving x on by its width; after
    // the loop x is the right edge of the block.
    for (const int col : cols) colLeft[col] = std::exchange(x, x + grid.colWidth.at(col));
    const double right = x;
    // Fills lie under every text, also the text that runs on over a filled neighbour.
    std::vector<page::Operation> fills;
    // Remembers a position by index, not by iterator, because adding texts can reallocate the
    // vector.
    const auto firstText = static_cast<std::ptrdiff_t>(page.operations.size());
    double y = y0;
    for (const int row : rows) {
        const double height = grid.rowHeight.at(row);
        for (std::size_t k = 0; k < cols.size(); ++k) {
            const int col = cols[k];
            const auto text = book.displayText(sheet, row, col);
            // An empty cell can still show a fill, so it is skipped here only when colours are
            // off.
            if (text.empty() && !colour) continue;
            const auto format = sheet.formatAt(row, col, base);
            if (colour && format.fill)
                fills.push_back(box(colLeft[col], y, grid.colWidth.at(col), height, *format.fill, false));
            if (text.empty()) continue;
            const auto font = fontOf(format.font, layout.scale);
            // Decided by the stored value, not by the text shown: it sets the default alignment,
            // stops the run over neighbours and turns on the "#" filling.
            const bool number = std::holds_alternative<double>(sheet.value(row, col));
            auto align = format.hAlign;
            if (align == sheets::HAlign::General) align = number ? sheets::HAlign::Right : sheets::HAlign::Left;
            double room = grid.colWidth.at(col) - 2 * cellPadding * layout.scale;
            // The run stops at the first neighbour that shows text or at the page's last column;
            // text does not carry over to the next page.
            if (align == sheets::HAlign::Left && !number)
                for (std::size_t next = k + 1; next < cols.size() && book.displayText(sheet, row, cols[next]).empty();
                     ++next)
                    room += grid.colWidth.at(cols[next]);
            const auto shown = fitted(text, number, room, font);
            const double w = textWidth(shown, font);
            const double left = colLeft[col] + cellPadding * layout.scale;
            double tx = left;
            if (align == sheets::HAlign::Right)
                tx = colLeft[col] + grid.colWidth.at(col) - cellPadding * layout.scale - w;
            if (align == sheets::HAlign::Center) tx = colLeft[col] + (grid.colWidth.at(col) - w) / 2;
            const double th = font.points * millimetresPerPoint;
            // Bottom is the starting case, with a gap of 0.2 mm that shrinks with the scale; top
            // and centre replace it below.
            double ty = y + height - th - 0.2 * layout.scale;
            if (format.vAlign == sheets::VAlign::Top) ty = y + 0.2 * layout.scale;
            if (format.vAlign == sheets::VAlign::Center) ty = y + (height - th) / 2;
            page.operations.push_back(page::Text{
                .x = tx, .y = ty, .text = shown, .font = font, .color = colour ? rgbOf(format.font.color) : 0});
        }
        y += height;
    }
    // The fills go in before this block's texts but after what the page held earlier, such as the
    // headings and the title rows.
    page.operations.insert(page.operations.begin() + firstText, fills.begin(), fills.end());
    if (!sheet.print.gridLines) return;
    const double bottom = y;
    // One line is drawn at the top of each row, and the block's bottom edge follows after the
    // loop.
    for (double at = y0; const int row : rows) {
        page.operations.push_back(page::Line{.x1 = x0, .y1 = at, .x2 = right, .y2 = at, .width = 0.1});
        at += grid.rowHeight.at(row);
    }
    page.operations.push_back(page::Line{.x1 = x0, .y1 = bottom, .x2 = right, .y2 = bottom, .width = 0.1});
    for (const auto& [col, left] : colLeft)
        page.operations.push_back(page::Line{.x1 = left, .y1 = y0, .x2 = left, .y2 = bottom, .width = 0.1});
    // The loop above draws left edges, so the last column's right edge needs a line of its own.
    page.operations.push_back(page::Line{.x1 = right, .y1 = y0, .x2 = right, .y2 = bottom, .width = 0.1});
}

std::string columnLetters(int col) {
    std::string name;
    // Letters have no zero digit, hence the col - 1. For 28, 27 % 26 = 1 gives "B", then col
    // becomes 27 / 26 = 1 and gives "A", so the name is "AB"; 26 gives "Z" and stops.
    for (; col > 0; col = (col - 1) / 26) name.insert(name.begin(), static_cast<char>('A' + (col - 1) % 26));
    return name;
}

/// A heading in its box, centred both ways.
void drawHeading(page::Page& page, std::string text, double x, double y, double width, double height,
                 const page::Font& font, std::uint32_t fill) {
    // The filled box is recorded before its text, since drawn later it would cover it.
    page.operations.push_back(box(x, y, width, height, fill, true));
    page.operations.push_back(page::Text{.x = x,
                                         .y = y + (height - font.points * millimetresPerPoint) / 2,
                                         .text = std::move(text),
                                         .font = font,
                                         .width = width,
                                         .align = page::Align::centre});
}

/// Column letters above the cells and row numbers at their left, as the sheet's own headings show them.
void drawHeadings(page::Page& page, const Workbook& book, const Sheet& sheet, const Layout& layout,
                  const std::vector<int>& rows, const std::vector<int>& cols, double x0, double y0) {
    const auto& grid = layout.grid;
    const auto font = fontOf(book.DefaultFont(), layout.scale);
    // Black and white drops the headings' grey with every other fill.
    const std::uint32_t fill = sheet.print.noColor ? 0xFFFFFF : 0xE0E0E0;
    // With both kinds of heading on, an empty box fills the corner where they meet, and the
    // letters start to the right of it.
    if (layout.headingHeight > 0) {
        double x = x0;
        if (layout.headingWidth > 0)
            page.operations.push_back(box(x, y0, layout.headingWidth, layout.headingHeight, fill, true));
        x += layout.headingWidth;
        for (const int col : cols) {
            drawHeading(page, columnLetters(col), x, y0, grid.colWidth.at(col), layout.headingHeight, font, fill);
            x += grid.colWidth.at(col);
        }
    }
    if (layout.headingWidth > 0) {
        // The numbers start below the column letters and take the title rows before the body rows,
        // the order in which appendSheet stacks the cells. The two must stay alike, or numbers and
        // rows drift apart.
        double y = y0 + layout.headingHeight;
        for (const auto* part : {&grid.titleRows, &rows})
            for (const int row : *part) {
                drawHeading(page, std::to_string(row), x0, y, layout.headingWidth, grid.rowHeight.at(row), font, fill);
                y += grid.rowHeight.at(row);
            }
    }
}

double sumOf(const std::vector<int>& indexes, const std::map<int, double>& size) {
    double sum = 0;
    for (const int index : indexes) sum += size.at(index);
    return sum;
}

void appendSheet(page::Document& document, const Workbook& book, const Sheet& sheet) {
    const auto layout = layOut(book, sheet);
    // Known before drawing starts, because "&N" prints the total on the first page already.
    const int pages = static_cast<int>(layout.rowPages.size() * layout.colPages.size());
    const auto& print = sheet.print;
    const auto& grid = layout.grid;
    // Headers and footers use the default font at its full size, whatever the sheet's scale.
    const page::Font headerFont{.family = book.DefaultFontName(), .points = book.DefaultFontSize()};
    const double titleHeight = sumOf(grid.titleRows, grid.rowHeight);
    int number = 0;
    const auto printPage = [&](const std::vector<int>& rows, const std::vector<int>& cols) {
        auto& page = document.newPage();
        // Counts within this sheet, so "&P" starts at 1 again for each sheet of a workbook.
        ++number;
        const double width = layout.headingWidth + sumOf(cols, grid.colWidth);
        const double height = layout.headingHeight + titleHeight + sumOf(rows, grid.rowHeight);
        // Centring uses this page's own width, so a last page with few columns is centred by
        // itself. A page wider than the area gets offset 0 and starts at the margin.
        const double x0 = layout.left + (print.hCenter ? std::max(0.0, (layout.areaWidth - width) / 2) : 0);
        const double y0 = layout.top + (print.vCenter ? std::max(0.0, (layout.areaHeight - height) / 2) : 0);
        drawHeadings(page, book, sheet, layout, rows, cols, x0, y0);
        const double x = x0 + layout.headingWidth;
        const double y = y0 + layout.headingHeight;
        if (!grid.titleRows.empty()) drawCells(page, book, sheet, layout, grid.titleRows, cols, x, y);
        // The body starts below the title rows; without any, titleHeight is 0 and it starts right
        // below the headings.
        drawCells(page, book, sheet, layout, rows, cols, x, y + titleHeight);
        drawSections(page, sections(print.header, book, sheet, number, pages), print.headerMargin * millimetresPerInch,
                     layout.width, layout, headerFont, false);
        drawSections(page, sections(print.footer, book, sheet, number, pages),
                     layout.height - print.footerMargin * millimetresPerInch, layout.width, layout, headerFont, true);
    };
    // Goes across the columns before moving down the rows, or the reverse. This sets both the
    // order of the pages and the numbers they carry.
    if (print.leftToRight) {
        for (const auto& rows : layout.rowPages)
            for (const auto& cols : layout.colPages) printPage(rows, cols);
    } else {
        for (const auto& cols : layout.colPages)
            for (const auto& rows : layout.rowPages) printPage(rows, cols);
    }
    document.metrics = {.width = layout.width, .height = layout.height, .left = 0, .top = 0};
}

} // namespace

page::Document SheetPages(const sheets::Workbook& book, int sheet) {
    // The sheet's name stands in as the title while the book has no file name.
    page::Document document{.title = book.FileName().empty() ? book.SheetName(sheet) : book.FileName()};
    appendSheet(document, book, book.sheetAt(sheet));
    return document;
}

// Lays the sheet out without drawing it. A sheet with no visible rows or columns counts 0 pages.
int SheetPageCount(const sheets::Workbook& book, int sheet) {
    const auto layout = layOut(book, book.sheetAt(sheet));
    return static_cast<int>(layout.rowPages.size() * layout.colPages.size());
}

void WriteSheetsPdf(const sheets::Workbook& book, const std::filesystem::path& file) {
    page::Document document{.title = book.FileName().empty() ? book.SheetName(1) : book.FileName()};
    // Sheets are numbered from 1. Their pages go into one document in order, and a sheet without
    // visible cells adds none.
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) appendSheet(document, book, book.sheetAt(sheet));
    // Tested before WritePdf, so a workbook without pages raises and leaves the file untouched.
    if (document.pages.empty()) throw Exception{"Nothing to print"};
    WritePdf(document, file);
}

} // namespace talvoren
