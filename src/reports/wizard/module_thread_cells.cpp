// The report wizard's run on the sheet: the cells of a record, its pages, and the totals of its groups.

#include "core/localisation/localization_convert.hpp"
#include "core/services/messages.hpp"
#include "platform/base/letter_case.hpp"
#include "platform/base/text.hpp"
#include "platform/sheets/workbook.hpp"
#include "reports/wizard/module_thread.hpp"
#include "reports/wizard/report_sheet.hpp"
#include "reports/wizard/report_sql.hpp"
#include "reports/wizard/sheet_cells.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace talvoren {

namespace {

// Writes a report's records, group sub-totals and closing count into the sheet's workbook, opening
// further pages as the rows run out. A record goes through recordCells, which fills its cells and
// adds its totalled numbers to toplam_ at each level; in cumulative mode cumulativeCells writes a
// group's row from those sums. Writing starts at row satirNo_ of the selected page, and rowAdvance
// moves that row on by what the longest multi-line text took. subTotals reads a level's sums, so
// clearLevel may empty them only afterwards. finishStep formats the finished pages and notes where
// the restrictions begin.
constexpr int sheetRows = sheets::MaxSheetRows;
constexpr int piecesOf = 101;

/// The pieces a multi-line text is shown in: cut at carriage returns, which take the character after them along,
/// and into pieces of 101 characters.
std::vector<std::string> textPieces(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const auto end = text.find('\r', from);
        auto line = text.substr(from, end == std::string_view::npos ? std::string_view::npos : end - from);
        // Positions count from 1. A line of 250 characters starts pieces at 1, 102 and 203, the
        // last one 48 long. An empty line gives no piece, so blank lines take no row.
        for (int start = 1, length = textLength(line); start <= length; start += piecesOf)
            pieces.push_back(midText(line, start, piecesOf));
        if (end == std::string_view::npos) break;
        // Steps over the return and one whole character, measured in bytes so that a multi-byte
        // one is not split: "ab\r\ncd" goes on at "cd". The minimum keeps the position inside a
        // text that ends in a return.
        from = std::min(text.size(), end + 1 + byteCount(text.substr(end + 1), 1));
    }
    return pieces;
}

} // namespace

using namespace wizard_cells;

void TRaporModulThread::writeText(int column, std::string text) {
    sheet_.RaporBook.SetTextRC(satirNo_, column, std::move(text));
}

void TRaporModulThread::writeNumber(int column, double value) {
    sheet_.RaporBook.SetNumberRC(satirNo_, column, value);
}

void TRaporModulThread::recordCells(std::span<Deger> kayit) {
    // A record may hold more values than there are shown fields, such as those read for sorting;
    // they get no cell.
    const int fields = std::min(static_cast<int>(tanim_.Sahalar.size()), static_cast<int>(kayit.size()));
    // Only a multi-line text leaves another page selected.
    selectRecordPage();
    for (int column = 0; column < fields; ++column) {
        const auto type = types_[column];
        auto& deger = kayit[column];
        if (!tanim_.KumuleDokum) {
            // The text is moved out of the record, so nothing may read it from there afterwards.
            if (isText(type)) writeText(column + 1, std::move(deger.text));
            if (isDate(type) && !deger.null) writeText(column + 1, dateText(deger.date));
            if (isMultiLine(type)) {
                multiLineText(column + 1, deger.text);
                selectRecordPage();
            }
        }
        if (!isNumeric(type)) continue;
        double value = deger.number;
        const int entry = totalOfColumn_[column];
        // A numeric column without a total is written here in cumulative mode too, because
        // cumulativeCells passes over it.
        if (entry < 0) {
            writeNumber(column + 1, value);
            continue;
        }
        // A scale of 0 or 1 leaves the value as it is; n divides it by 10 n times.
        if (const int scale = tanim_.TopOlcek[entry]; scale > 1) value /= std::pow(10.0, scale);
        // The scaled value is what is shown and what is summed, so cells and totals agree: scale 3
        // turns 12500 into 12.5.
        if (!tanim_.KumuleDokum) writeNumber(column + 1, value);
        // Each level keeps its own sums, so one group can be cleared without touching the groups
        // around it. In cumulative mode the counting is left to cumulativeCells.
        for (int level = 0; level <= kirilimSayisi_; ++level) {
            toplam_[level][column] += value;
            if (!tanim_.KumuleDokum) ++sayac_[level][column];
        }
    }
}

// Fills a group's row with the given record's texts and the innermost level's sums. It has to run
// before that level is cleared, or the totals would show 0.
void TRaporModulThread::cumulativeCells(const Kayit& kayit) {
    const int fields = std::min(static_cast<int>(tanim_.Sahalar.size()), static_cast<int>(kayit.size()));
    for (int column = 0; column < fields; ++column) {
        selectRecordPage();
        const auto type = types_[column];
        const auto& deger = kayit[column];
        bool written = true;
        if (type == TFieldType::ftString || type == TFieldType::ftTime)
            writeText(column + 1, deger.text);
        else if (isDate(type))
            writeText(column + 1, deger.null ? std::string{} : dateText(deger.date));
        else if (isMultiLine(type))
            multiLineText(column + 1, deger.text);
        else if (totalOfColumn_[column] >= 0)
            writeNumber(column + 1, toplam_[kirilimSayisi_][column]);
        else
            written = false;
        if (!written) continue;
        for (int level = 1; level <= kirilimSayisi_; ++level) ++sayac_[level][column];
    }
}

// The reference points into dateTexts_ and dies when a full cache is cleared, so a caller must
// copy the text before asking for another date.
const std::string& TRaporModulThread::dateText(DateTime date) {
    // A report's dates repeat from row to row; the texts of a few thousand are kept.
    constexpr std::size_t kept = 4096;
    if (const auto found = dateTexts_.find(date.days()); found != dateTexts_.end()) return found->second;
    if (dateTexts_.size() >= kept) dateTexts_.clear();
    return dateTexts_.emplace(date.days(), LocalizationConvert::DateToStr(date)).first->second;
}

// Writes the pieces downwards from satirNo_ without moving it, so that the record's other columns
// still start on the same row. The page selected on entry is selected again at the end.
void TRaporModulThread::multiLineText(int column, const std::string& text) {
    auto& book = sheet_.RaporBook;
    const int page = book.Sheet();
    int pieces = 0;
    for (const auto& piece : textPieces(text)) {
        int row = satirNo_ + pieces++;
        if (row > sheetRows) {
            // Another column of the same record may have opened the next page already; a page is
            // added only when this one is the last.
            if (book.NumSheets() == page) newPage();
            book.SetSheet(page + 1);
            sayfaDegisti_ = true;
            row -= sheetRows;
        }
        book.SetTextRC(row, column, piece);
    }
    book.SetSheet(page);
    // Rows that the record's texts take: the longest text's.
    ekSatir_ = std::max(ekSatir_, pieces);
}

// The print header and footer come from the page selected on entry, so they are read before the
// new page is selected. satirNo_ is left to the caller, since multiLineText still needs the old
// one.
void TRaporModulThread::newPage() {
    auto& book = sheet_.RaporBook;
    const auto header = book.PrintHeader();
    const auto footer = book.PrintFooter();
    book.SetNumSheets(book.NumSheets() + 1);
    book.SetSheet(book.NumSheets());
    book.SetPrintHeader(header);
    book.SetPrintFooter(footer);
}

void TRaporModulThread::rowAdvance() {
    satirNo_ += std::max(ekSatir_, 1);
    // Has to be worked out before the two fields are reset below.
    const bool continued = ekSatir_ > 0 && sayfaDegisti_;
    // What follows a record's texts takes one row.
    ekSatir_ = 0;
    sayfaDegisti_ = false;
    if (satirNo_ <= sheetRows) return;
    if (continued) {
        // The texts already run on into the next page, so the row continues below them. Three
        // pieces begun on the last row fill that row and rows 1 and 2 of the next page, and the
        // next record starts at row 3.
        satirNo_ -= sheetRows;
        sheet_.RaporBook.SetSheet(sheet_.RaporBook.NumSheets());
    } else {
        newPage();
        satirNo_ = 1;
    }
}

void TRaporModulThread::clearLevel(int level) {
    toplam_.at(level).fill(0);
    sayac_.at(level).fill(0);
}

void TRaporModulThread::subTotals(int level) {
    // Level 1 has its switch at index 0; level 0, the whole report, has no switch. A level that is
    // switched off takes no row.
    if (level >= 1 && !tanim_.DegisimdeToplam[level - 1]) return;
    const bool countRow = tanim_.KirilimdaKayitSayisi && level >= 1;
    std::vector<std::pair<int, std::vector<double>>> summaries;
    int rows = 0;
    for (std::size_t entry = 0; entry < totalColumns_.size(); ++entry) {
        if (totalColumns_[entry] < 0) continue;
        auto values = summaryValues(entry, totalColumns_[entry], level);
        if (values.empty()) continue;
        // The longest summary sets the height for all: total, average and division with a count
        // row take 4 rows.
        rows = std::max(rows, static_cast<int>(values.size()) + (countRow ? 1 : 0));
        summaries.emplace_back(totalColumns_[entry], std::move(values));
    }
    // A summary is not cut by the end of a sheet page.
    if (satirNo_ + rows - 1 > sheetRows) {
        newPage();
        satirNo_ = 1;
    }
    auto& book = sheet_.RaporBook;
    for (const auto& [column, values] : summaries) {
        const int shown = static_cast<int>(values.size());
        for (int row = 0; row < shown; ++row) book.SetNumberRC(satirNo_ + row, column + 1, values[row]);
        markBold(book, satirNo_, 1, satirNo_ + shown - 1, column + 1);
        if (!countRow) continue;
        book.SetTextRC(satirNo_ + shown, 1, MessageText(recordCount));
        book.SetNumberRC(satirNo_ + shown, 2, sayac_[level][column]);
        sheet_.HucreBicimiIsaretle(satirNo_ + shown, 1);
    }
    // The report's totals take their rows too, so that the record count below them overwrites none.
    for (int row = 0; row < std::max(rows, 1); ++row) rowAdvance();
}

std::vector<double> TRaporModulThread::summaryValues(std::size_t entry, int column, int level) const {
    const auto& sums = toplam_[level];
    const auto& counts = sayac_[level];
    const auto sumOf = [&](int field) {
        // noReportField, 255, lies outside the 50 entries and so yields 0. A field that has no
        // total entry also has a sum of 0, as recordCells adds up only totalled columns.
        return field >= 0 && field < reportEntries ? sums[static_cast<std::size_t>(field)] : 0.0;
    };
    const double total = sums[column];
    const double average = counts[column] > 0 ? total / counts[column] : 0.0;
    const double divisor = sumOf(tanim_.TopBolen[entry]);
    // Divides the sums, not the single records: 300 over 120 gives 2.5. A divisor sum of 0 or less
    // gives 0.
    const double division = divisor > 0 ? sumOf(tanim_.TopBolunen[entry]) / divisor : 0.0;

    std::vector<double> values;
    if (tanim_.TopToplamGoster[entry]) values.push_back(total);
    if (tanim_.TopOrtalama[entry]) values.push_back(average);
    if (tanim_.TopBolme[entry]) values.push_back(division);
    if (!tanim_.TopToplamGoster[entry] && tanim_.TopOrtalama[entry] && tanim_.TopBolme[entry] &&
        tanim_.TopOrtalamaYeniSatir[entry])
        std::swap(values[0], values[1]);
    return values;
}

void TRaporModulThread::finishStep() {
    auto& book = sheet_.RaporBook;
    if (book.LastCol() > 0 && tanim_.RaporSonuKayitSayisi) {
        book.SetTextRC(satirNo_, 1, MessageText(recordCount));
        book.SetNumberRC(satirNo_, 2, kayitSayisi_);
        markBold(book, satirNo_, 1, satirNo_, 2);
        // The restrictions follow the count, not over it.
        rowAdvance();
    }
    const auto& own = tanim_.SayiBicimi;
    const auto format = own.empty() || own == "General" ? std::string{"#,##0"} : own;
    const int current = book.Sheet();
    for (int page = 1; page <= book.NumSheets(); ++page) {
        book.SetSheet(page);
        if (book.LastCol() == 0) continue;
        book.SetSelection(1, 1, book.LastRow(), book.LastCol());
        book.SetNumberFormat(format);
        // Runs after the page-wide format, so a field's own decimals win over it. Two decimals
        // give "#,##0.00" with zeros shown and "#,##0.##" without.
        for (std::size_t field = 0; field < tanim_.Sahalar.size(); ++field) {
            const int decimals = tanim_.Ondalik[field];
            const char digit = tanim_.OndalikSifirGoster[field] ? '0' : '#';
            const int column = static_cast<int>(field) + 1;
            book.SetSelection(1, column, book.LastRow(), column);
            book.SetNumberFormat(decimals == 0 ? std::string{"#,##0"}
                                               : "#,##0." + std::string(static_cast<std::size_t>(decimals), digit));
        }
    }
    book.SetSheet(current);
    book.SetSelection(1, 1, 1, 1);
    sheet_.KriterSatiri = satirNo_;
}

} // namespace talvoren
