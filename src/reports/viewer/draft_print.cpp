#include "reports/viewer/draft_print.hpp"

#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/environment.hpp"
#include "platform/base/code_page.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/scope.hpp"
#include "platform/base/text.hpp"
#include "printing/channel/draft_print.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <tuple>
#include <vector>

namespace talvoren {
namespace {

constexpr int reportMessages = 10;
enum DraftMessage { pageCountMissing = 1129, printFailed = 1130 };

// The printer's control codes.
constexpr char pageLength[] = "\x1b"
                              "C";
constexpr char normalPitch[] = "\x12";
constexpr char condensedPitch[] = "\x0f";
constexpr char boldOn[] = "\x1b"
                          "G";
constexpr char boldOff[] = "\x1b"
                           "H";
constexpr char formFeed[] = "\x0c";
constexpr char lineEnd[] = "\r\n";

constexpr std::string_view notSent = "Taslak rapor yazıcıya gönderilemedi.";
constexpr int standardPageLength = 66;
constexpr int shortestPage = 7;
constexpr int longestPage = 100;
/// Code 13 has an entry for each of 180 columns, of which the first 178 are measured.
constexpr int draftColumns = 180;
constexpr int measuredColumns = 178;
/// The date and time on the right of the page header.
constexpr int dateWidth = 20;
/// Title rows beyond this one are printed as data rows too.
constexpr int lastSkippedTitleRow = 255;

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(std::max(count, 0)), ' ');
}

/// The normal pitch above 9 points, else the condensed one.
std::string_view pitchOf(const sheets::CellFont& font) {
    constexpr int twentieths = 20;
    return std::lround(font.size * twentieths) / twentieths > 9 ? normalPitch : condensedPitch;
}

std::string_view boldOf(const sheets::CellFont& font) {
    return font.bold ? boldOn : boldOff;
}

/// The row of one end of a title range: the digits after its column letters; 0 when they are no row.
int titleRowOf(std::string_view reference) {
    std::size_t letters = 0;
    while (letters < reference.size() && isAsciiLetter(reference[letters])) ++letters;
    const auto row = tryParseInteger(reference.substr(letters));
    return row && *row >= 1 && *row <= sheets::MaxSheetRows ? static_cast<int>(*row) : 0;
}

/// "A1:IV1" gives rows 1 and 1. A range that sorts before "A" has none.
std::pair<int, int> titleRowsOf(std::string_view titles) {
    if (titles < "A") return {0, 0};
    const auto colon = titles.find(':');
    if (colon == std::string_view::npos) return {titleRowOf(titles), 0};
    return {titleRowOf(titles.substr(0, colon)), titleRowOf(titles.substr(colon + 1))};
}

/// The part of a header after its code ("&L") up to the next code; nothing when the header lacks the code.
std::optional<std::string> headerPart(std::string_view header, std::string_view code) {
    const auto at = header.find(code);
    if (at == std::string_view::npos) return std::nullopt;
    const auto part = header.substr(at + code.size());
    return std::string{part.substr(0, part.find('&'))};
}

std::vector<std::string> linesOf(std::string_view text) {
    auto lines = split(text, "\n");
    for (auto& line : lines)
        if (line.ends_with('\r')) line.pop_back();
    return lines;
}

void applyToUsedCells(sheets::Workbook& book, const sheets::FormatPatch& patch) {
    if (book.LastRow() < 1 || book.LastCol() < 1) return;
    book.SetSelection(1, 1, book.LastRow(), book.LastCol());
    book.ApplyFormat(patch);
    book.SetActiveCell(1, 1);
}

// Draft formatting.

/// Code 13 and the report's width, as they stood before a measurement.
struct KeptWidths {
    std::array<int, draftColumns> widths{};
    int count = 0;

    explicit KeptWidths(DraftForm& form) : count{form.ReportCharCount} {
        for (int index = 0; index < draftColumns; ++index)
            widths[index] = form.Data.read<ReportCode::draftWidth>(index);
    }
};

struct Columns {
    int first;
    int last;
};

/// Narrows the columns, fits them to their texts and measures them in characters; no width or count falls below
/// what was kept.
void fitAndMeasure(DraftForm& form, const KeptWidths& kept, Columns columns, int row1, int row2) {
    auto& book = form.RaporBook;
    book.SetColWidth(columns.first, columns.last, 2);
    if (form.KolonlariSigdir)
        form.KolonlariSigdir(row1, columns.first, columns.last, row2);
    else
        book.SetColWidthAuto(row1, columns.first, row2, columns.last, false);

    for (int column = 1; column <= std::min(book.LastCol(), measuredColumns); ++column) {
        const int characters = static_cast<std::uint16_t>(book.ColWidth(column)) / sheets::UnitsPerCharacter;
        form.Data.write<ReportCode::draftWidth>(column - 1, characters);
    }
    // The report is as wide as its widest columns of every sheet together, so that its lines end where the header
    // and the page numbers do.
    int count = 0;
    for (int index = 0; index < draftColumns; ++index) {
        const int width = std::max(form.Data.read<ReportCode::draftWidth>(index), kept.widths[index]);
        form.Data.write<ReportCode::draftWidth>(index, width);
        if (index < measuredColumns) count += width;
    }
    form.ReportCharCount = std::max(count, kept.count);
}

/// A report wider than a portrait page gets a smaller font, and beyond 140 characters a landscape page.
bool shrinkFont(DraftForm& form) {
    constexpr int portraitWidth = 80;
    constexpr int landscapeWidth = 140;
    auto& book = form.RaporBook;
    if (form.ReportCharCount > landscapeWidth)
        book.SetPrintLandscape(true);
    else if (form.ReportCharCount <= portraitWidth || book.PrintLandscape())
        return false;
    applyToUsedCells(book, form.Draft ? sheets::FormatPatch{.fontSize = 7}
                                      : sheets::FormatPatch{.fontSize = 6, .bold = true});
    return true;
}

/// The rows that fit the columns of one sheet: a report that runs over several sheets ends at its last sheet's
/// last row.
std::pair<int, int> fittedRows(const sheets::Workbook& book, int firstRow, int lastRowOfLastSheet) {
    const bool first = book.Sheet() == 1;
    const bool last = book.Sheet() == book.NumSheets();
    return {first ? firstRow : -1, last ? lastRowOfLastSheet : book.LastRow()};
}

// Draft printing.

/// One print of the sheets, page by page.
class DraftRun {
public:
    DraftRun(DraftForm& form, TAbstractDraftprint& printer) : form_{form}, book_{form.RaporBook}, printer_{printer} {}

    void print() {
        auto& perforated = form_.Perforated;
        if (perforated < shortestPage || perforated > longestPage) perforated = standardPageLength;
        TaslakYaz(std::string{pageLength} + static_cast<char>(perforated));
        reserved_ = bottomLines();
        std::tie(firstTitle_, lastTitle_) = titleRowsOf(book_.PrintTitles());

        TaslakBaslikYaz();
        for (int sheet = 1; sheet <= book_.NumSheets(); ++sheet) {
            book_.SetSheet(sheet);
            for (int row = 1; row <= book_.LastRow(); ++row) {
                if (sheet == 1 && isTitleRow(row)) continue;
                if (startsPage(row)) newPage();
                TaslakYaz(dataRow(row) + lineEnd);
                ++lines_;
            }
        }
        // Every page ends with its footer, the last one too, so that it is ejected and counted.
        TaslakAltlikYaz(true);
        TaslakYaz(std::string{pageLength} + static_cast<char>(standardPageLength));
    }

    int pages() const { return pages_; }

private:
    /// Texts reach the printer in code page 857; every write must go whole.
    void TaslakYaz(std::string_view text) {
        if (text.empty()) return;
        if (!printer_.Write(toCodePage(text, CodePage::dos857))) throw Exception{std::string{notSent}};
    }

    int bottomLines() const {
        constexpr int longPage = 59;
        int lines = 0;
        if (!form_.ResetBottomLine) lines = form_.Perforated > longPage ? 6 : 2;
        if (!book_.PrintFooter().empty()) lines += 2;
        return lines;
    }

    bool isTitleRow(int row) const {
        return firstTitle_ != 0 && lastTitle_ != 0 && row >= firstTitle_ && row <= lastTitle_ &&
               row <= lastSkippedTitleRow;
    }

    /// A page break of the sheet starts a page; a full page does too, unless a break follows within its bottom lines.
    bool startsPage(int row) const {
        const int pageBreak = book_.NextRowPageBreak(row);
        if (pageBreak == row) return true;
        // A page never holds more lines than the paper has, even with no bottom lines reserved.
        if (lines_ <= form_.Perforated - reserved_ && lines_ < form_.Perforated) return false;
        return pageBreak == 0 || pageBreak >= row + form_.Perforated - lines_ - 1;
    }

    void newPage() {
        TaslakAltlikYaz(false);
        lines_ = 0;
        ++page_;
        TaslakBaslikYaz();
    }

    sheets::CellFont fontAt(int row, int column) const { return book_.CellFormatRC(row, column).font; }

    int widthOf(int column) const { return form_.Data.read<ReportCode::draftWidth>(column - 1); }

    /// The shown texts of a row's cells, from column 1.
    std::vector<std::string> shownTexts(int row) const {
        std::vector<std::string> texts;
        for (int column = 1; column <= book_.LastCol(); ++column) texts.push_back(book_.FormattedTextRC(row, column));
        return texts;
    }

    std::string dataRow(int row) const {
        const auto texts = shownTexts(row);
        const auto filled =
            std::ranges::find_if(texts.rbegin(), texts.rend(), [](const auto& t) { return !t.empty(); });
        const int lastFilled = static_cast<int>(texts.rend() - filled);
        std::string line;
        for (int column = 1; column <= book_.LastCol(); ++column) {
            const auto font = fontAt(row, column);
            line += pitchOf(font);
            line += boldOf(font);
            line += dataCell(row, column, texts[column - 1], column >= lastFilled);
        }
        return line;
    }

    /// A text runs on over the empty cells to its right; any other is cut to its column. A number stands right, one
    /// blank before the column's end; one that does not fit shows "#"s rather than a part of its digits.
    std::string dataCell(int row, int column, std::string text, bool restEmpty) const {
        const int width = widthOf(column);
        const bool number = book_.TypeRC(row, column) == sheets::CellType::Number;
        if (column == book_.LastCol() || !restEmpty)
            text = number && textLength(text) > width ? std::string(static_cast<std::size_t>(width), '#')
                                                      : leftText(text, width);
        text = SifirGizle(book_, std::move(text));
        const int length = textLength(text);
        text = number ? blanks(width - length - 1) + text + " " : text + blanks(width - length);
        return restEmpty ? trimRight(text) : text;
    }

    /// Title rows are cut unless the next cell is empty, filled out to their columns, and never right-aligned.
    std::string titleRow(int row) const {
        const auto texts = shownTexts(row);
        std::string line;
        for (int column = 1; column <= book_.LastCol(); ++column) {
            auto text = texts[column - 1];
            const int width = widthOf(column);
            const bool runsOn = column < book_.LastCol() && texts[column].empty();
            if (!runsOn) text = leftText(text, width);
            line += pitchOf(fontAt(row, column));
            line += text + blanks(width - textLength(text));
        }
        return line;
    }

    void TaslakBaslikYaz() {
        TaslakYaz(pitchOf(fontAt(1, 1)));
        const auto header = book_.PrintHeader();
        const auto left = headerPart(header, "&L");
        const auto right = headerPart(header, "&R");
        if (left || right) {
            TaslakYaz(boldOn);
            const int leftWidth = form_.ReportCharCount - dateWidth;
            if (left) {
                const auto lines = linesOf(*left);
                for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
                    TaslakYaz(lines[line] + lineEnd);
                    ++lines_;
                }
                TaslakYaz(fitText(session().FirmaAdi, std::max(leftWidth, 0)));
            } else {
                TaslakYaz(blanks(leftWidth));
            }
            if (right) TaslakYaz(leftText(form_.TarihSaatMetni, dateWidth));
            TaslakYaz(lineEnd);
            ++lines_;
            TaslakYaz(boldOff);
        }
        if (const auto title = headerPart(header, "&C")) {
            TaslakYaz(std::string{boldOn} + blanks((form_.ReportCharCount - textLength(*title)) / 2) + *title +
                      lineEnd + lineEnd);
            lines_ += 2;
            TaslakYaz(boldOff);
        }
        if (firstTitle_ != 0 && lastTitle_ != 0) writeTitleRows();
    }

    void writeTitleRows() {
        const ScopeExit back{[this, previous = book_.Sheet()] { book_.SetSheet(previous); }};
        book_.SetSheet(1);
        TaslakYaz(boldOn);
        for (int row = firstTitle_; row <= lastTitle_; ++row) {
            TaslakYaz(titleRow(row) + lineEnd);
            ++lines_;
        }
        TaslakYaz(boldOff);
    }

    void TaslakAltlikYaz(bool last) {
        TaslakYaz(pitchOf(fontAt(1, 1)));
        if (!book_.PrintFooter().empty()) {
            const auto number = std::to_string(page_);
            TaslakYaz(std::string{lineEnd} + boldOn +
                      blanks(form_.ReportCharCount - static_cast<int>(number.size()) - 1) + number + " " + lineEnd);
        }
        TaslakYaz(std::string{boldOff} + formFeed);
        if (form_.SayfaSayisiGosterilecek) ++pages_;
        if (!last && !printer_.EndPage(false)) throw Exception{std::string{notSent}};
    }

    DraftForm& form_;
    sheets::Workbook& book_;
    TAbstractDraftprint& printer_;
    int page_ = 1;
    int lines_ = 0;
    int reserved_ = 0;
    int firstTitle_ = 0;
    int lastTitle_ = 0;
    int pages_ = 0;
};

int printStoredDraft(const DraftForm& form) {
    auto* library = findPort<StoredDraftPort>();
    if (!library) return 0;
    callLibrary<StoredDraftPort>([&] { library->PrintDraftReport(form.Form); });
    if (!form.SayfaSayisiGosterilecek) return 0;
    const auto pages = callLibrary<StoredDraftPort>([&] { return library->NumberOfPage(form.Form); });
    if (!pages) ShowMessageBox(ModuleMessageText(pageCountMissing, reportMessages), MessageKind::information);
    return pages.value_or(0);
}

} // namespace

void TaslakBicimle(DraftForm& form, int firstRow, int firstColumn, int lastColumn, int lastRowOfLastSheet) {
    auto& book = form.RaporBook;
    book.SetPrintScaleFitToPage(false);
    form.Data.reset(ReportCode::draftWidth);
    // The width is the sum of the widths just reset; one kept from an earlier run would misplace the header.
    form.ReportCharCount = 0;
    if (book.LastCol() <= 0) return;

    const Columns columns{firstColumn, lastColumn};
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) {
        book.SetSheet(sheet);
        const KeptWidths before{form};
        book.SetColWidthUnits(0);
        book.SetDefaultFontName("Courier New");
        book.SetDefaultFontSize(10);
        applyToUsedCells(book, {.fontName = "Courier New", .fontSize = 10});
        const auto [row1, row2] = fittedRows(book, firstRow, lastRowOfLastSheet);
        fitAndMeasure(form, before, columns, row1, row2);

        const KeptWidths fitted{form};
        if (shrinkFont(form)) fitAndMeasure(form, fitted, columns, row1, row2);
    }
    book.SetPrintHCenter(true);
}

int TaslakYazdir(DraftForm& form) {
    if (form.StoredDraft) return printStoredDraft(form);

    std::unique_ptr<TAbstractDraftprint> printer;
    std::optional<DraftRun> run;
    try {
        printer = std::make_unique<TDraftPrint>(port<SpoolerPort>().open(form.ReportPrinterIndex), 1);
        printer->StartDocument(form.MainCaption.empty() ? form.Caption : form.MainCaption + " - " + form.Caption);
        run.emplace(form, *printer);
        run->print();
        // Counting pages prints nothing.
        if (form.SayfaSayisiGosterilecek)
            printer->Abort();
        else
            printer->EndDocument();
    } catch (const EAbort&) {
        if (printer) printer->Abort();
    } catch (const std::exception& error) {
        if (printer) printer->Abort();
        ShowMessageBox(ModuleMessageText(printFailed, reportMessages) + "\n" + error.what(), MessageKind::information);
    }
    return run ? run->pages() : 0;
}

std::string SifirGizle(const sheets::Workbook& book, std::string text) {
    if (book.ShowZeroValues()) return text;
    const auto number = tryParseFloat(text, book.formatSettings());
    return number && *number == 0 ? std::string{} : text;
}

} // namespace talvoren
