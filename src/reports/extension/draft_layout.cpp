/*
 * Builds, checks, stores and prints the draft layout of a report. TaslakDuzeni merges the stored
 * text, where there is one, with the columns the sheet has now, and TaslakDuzeniDenetle checks the
 * bounds of a layout before it is kept. TaslakDuzeniMetni turns it into tab-separated lines that
 * TaslakDuzeniOku reads back, so a change to the fields of one needs the same change in the other.
 * TaslakDuzeniyleYazdir works on a copy of the form's book, removes the columns that do not print
 * and hands the rest to TaslakYazdir.
 */
#include "reports/extension/draft_layout.hpp"

#include "platform/base/errors.hpp"
#include "platform/base/numbers.hpp"
#include "platform/base/text.hpp"
#include "reports/extension/layout_store.hpp"
#include "reports/viewer/draft_print.hpp"
#include "reports/viewer/report_form.hpp"

#include <algorithm>
#include <map>

namespace talvoren {
namespace {

// The first field of a stored text, by which TaslakDuzeniOku knows a draft layout.
constexpr std::string_view magic = "TASLAK";
// The reader accepts this number alone, so raising it shuts out the texts already stored unless
// the reader also learns to take the old number.
constexpr int version = 1;
constexpr int standardPageLength = 66;
/// The shortest caption that the dialog shows of a heading.
constexpr int captionLength = 40;
/// A character of a 10-point font, in twips.
constexpr int twipsPerCharacter = 120;

// Letters count from A = 1 and have no zero digit, hence the column - 1 in both steps: 28 gives B
// and carries 1, which gives A, so AB; 26 gives Z and carries 0. A column of 0 gives an empty
// text.
std::string columnLetters(int column) {
    std::string letters;
    for (; column > 0; column = (column - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (column - 1) % 26));
    return letters;
}

/// The heading of a column: its text in the first title row, or in the first row; its letters when that is empty.
std::string captionOf(const sheets::Workbook& book, int column) {
    const auto [firstTitle, lastTitle] = sheets::Workbook::titleRows(book.PrintTitles());
    const int row = firstTitle > 0 ? firstTitle : 1;
    auto text = trim(book.DisplayTextRC(row, column));
    return text.empty() ? columnLetters(column) : leftText(text, captionLength);
}

// Prefers the width that draft formatting measured and falls back to the width on the sheet, in
// whole characters.
int measuredWidth(TBasisRaporForm& form, int column) {
    // Widths are kept by column from index 0, for 180 columns at most; a value of 0 or less counts
    // as not measured.
    if (column <= 180) {
        if (const int measured = form.ReportData_.read<ReportCode::draftWidth>(column - 1); measured > 0)
            return measured;
    }
    const auto& book = form.RaporBook;
    // Both units round up, so that a part of a character still gets its place: 1000 twips give
    // (1000 + 119) / 120 = 9 characters, where plain division would give 8.
    const int width = book.ColWidthUnits() == 0
                          ? (book.ColWidth(column) + sheets::UnitsPerCharacter - 1) / sheets::UnitsPerCharacter
                          : (book.ColWidthTwips(column) + twipsPerCharacter - 1) / twipsPerCharacter;
    return std::clamp(width, 1, DraftLayoutSheet::widest);
}

/// The layout that a report without a stored one prints by.
DraftLayoutSheet fromSheet(TBasisRaporForm& form) {
    DraftLayoutSheet layout;
    // Perforated counts as a page length only within the bounds of a layout; with 0, for instance,
    // the page gets 66 lines.
    const bool validLength =
        form.Perforated >= DraftLayoutSheet::shortestPage && form.Perforated <= DraftLayoutSheet::longestPage;
    layout.pageLength = validLength ? form.Perforated : standardPageLength;
    return layout;
}

// The reason is set into the middle of a sentence, so callers pass it without a capital or a full
// stop.
[[noreturn]] void refuse(const std::string& why) {
    throw EKavrinWarning{"Taslak ayarları saklanamadı: " + why + "."};
}

/// Reads the lines of a stored text, and names the text and the line in every complaint.
class Lines {
public:
    Lines(std::string_view text, const std::string& name) : lines_{split(text, "\n")}, name_{name} {}

    // Moves to the next line with content and returns false at the end of the text. Blank lines
    // are passed over but still counted, so the number in a complaint matches the text.
    bool next() {
        while (at_ < lines_.size()) {
            fields_ = split(lines_[at_++], "\t");
            if (!fields_.empty() && !(fields_.size() == 1 && fields_[0].empty())) return true;
        }
        return false;
    }
    const std::string& kind() const { return fields_.at(0); }
    // Called before the fields of a line are read, so that a short line is told as a wrong field
    // count and not as a failed access.
    void expect(std::size_t count) const {
        if (fields_.size() != count) fail("\"" + kind() + "\" satırının alan sayısı yanlış");
    }
    // Both bounds are allowed values. They are checked before the cast, so the cast to int cannot
    // cut the number.
    int integer(std::size_t index, int low, int high) const {
        const auto value = tryParseInteger(fields_.at(index));
        if (!value || *value < low || *value > high)
            fail("\"" + fields_.at(index) + "\" " + std::to_string(low) + " ile " + std::to_string(high) +
                 " arasında bir tam sayı değil");
        return static_cast<int>(*value);
    }
    bool flag(std::size_t index) const { return integer(index, 0, 1) == 1; }
    [[noreturn]] void fail(const std::string& why) const {
        throw Exception{name_ + ": satır " + std::to_string(at_) + ": " + why + "."};
    }

private:
    std::vector<std::string> lines_;
    // A reference, so the name must outlive the reader; TaslakDuzeniOku uses the reader within its
    // own call only.
    const std::string& name_;
    // The index of the next line to take, and so also the number, counted from 1, of the line now
    // in fields_.
    std::size_t at_ = 0;
    std::vector<std::string> fields_;
};

} // namespace

// The column list is built anew from sheet 1 on each call: a stored column past the sheet's last
// one drops out, and a new column comes in with the sheet's own values. The title and captions
// come from the form, since the stored text has neither.
DraftLayoutSheet TaslakDuzeni(TBasisRaporForm& form) {
    auto layout = fromSheet(form);
    std::map<int, DraftLayoutColumn> stored;
    if (const auto text = RaporDuzeniOku(form.ReportUniqueID, RaporDuzeniAlani::TASLAK)) {
        // A text that cannot be read raises here, before the book's current sheet is changed.
        layout = TaslakDuzeniOku(*text, "RAPFORDATA " + form.ReportUniqueID);
        for (const auto& column : layout.columns) stored.emplace(column.column, column);
    }
    layout.title = form.Caption;
    layout.columns.clear();
    auto& book = form.RaporBook;
    // The loop walks the form's own book, not a copy, so the sheet it stands on is remembered here
    // and set again afterwards.
    const int current = book.Sheet();
    book.SetSheet(1);
    for (int column = 1; column <= book.LastCol(); ++column) {
        DraftLayoutColumn shown{.column = column,
                                .caption = captionOf(book, column),
                                .printed = !book.ColHidden(column),
                                .width = measuredWidth(form, column)};
        // A stored choice wins over the sheet: a hidden column that was stored as printed prints,
        // at its stored width.
        if (const auto found = stored.find(column); found != stored.end()) {
            shown.printed = found->second.printed;
            shown.width = found->second.width;
        }
        layout.columns.push_back(std::move(shown));
    }
    book.SetSheet(current);
    return layout;
}

void TaslakDuzeniDenetle(const DraftLayoutSheet& layout) {
    if (layout.pageLength < DraftLayoutSheet::shortestPage || layout.pageLength > DraftLayoutSheet::longestPage)
        refuse("sayfa boyu 7 ile 100 satır arasında olmalı");
    for (const auto& column : layout.columns)
        if (column.column < 1 || column.column > sheets::MaxSheetCols || column.width < 1 ||
            column.width > DraftLayoutSheet::widest)
            refuse("\"" + column.caption + "\" sütununun genişliği 1 ile 255 karakter arasında olmalı");
    // This also refuses an empty column list, for which none_of is true.
    if (std::ranges::none_of(layout.columns, &DraftLayoutColumn::printed)) refuse("basılacak bir sütun yok");
}

// Column 3 printed 12 characters wide becomes the line "kolon", "3", "1", "12", parted by tabs.
// Title and captions are left out because TaslakDuzeni takes them from the form.
std::string TaslakDuzeniMetni(const DraftLayoutSheet& layout) {
    std::string text = std::string{magic} + "\t" + std::to_string(version) + "\n";
    text += "sayfa\t" + std::to_string(layout.pageLength) + "\n";
    text += std::string{"sikistir\t"} + (layout.condensed ? "1" : "0") + "\n";
    text += std::string{"sayfano\t"} + (layout.pageNumbers ? "1" : "0") + "\n";
    for (const auto& column : layout.columns)
        text += "kolon\t" + std::to_string(column.column) + "\t" + (column.printed ? "1" : "0") + "\t" +
                std::to_string(column.width) + "\n";
    return text;
}

// The head line must come first; the others may follow in any order, and one that is missing
// leaves the default of DraftLayoutSheet.
DraftLayoutSheet TaslakDuzeniOku(std::string_view text, const std::string& name) {
    Lines in{text, name};
    // next is asked first: without a line there is no kind to compare.
    if (!in.next() || in.kind() != magic) in.fail("bir taslak düzeni değil");
    in.expect(2);
    // The wide range lets a higher number reach the complaint about a newer version; with 1 as the
    // limit it would be told as a bad integer.
    if (in.integer(1, 1, 1'000'000) != version) in.fail("taslak düzeni daha yeni bir sürümün");
    DraftLayoutSheet layout;
    std::map<int, bool> seen;
    while (in.next()) {
        if (in.kind() == "sayfa") {
            in.expect(2);
            layout.pageLength = in.integer(1, DraftLayoutSheet::shortestPage, DraftLayoutSheet::longestPage);
        } else if (in.kind() == "sikistir") {
            in.expect(2);
            layout.condensed = in.flag(1);
        } else if (in.kind() == "sayfano") {
            in.expect(2);
            layout.pageNumbers = in.flag(1);
        } else if (in.kind() == "kolon") {
            in.expect(4);
            const int column = in.integer(1, 1, sheets::MaxSheetCols);
            // emplace gives false in second when the key is already there, so one step both looks
            // up and records the column.
            if (!seen.emplace(column, true).second) in.fail("bir sütun iki kez var");
            layout.columns.push_back({.column = column,
                                      .caption = {},
                                      .printed = in.flag(2),
                                      .width = in.integer(3, 1, DraftLayoutSheet::widest)});
        } else {
            in.fail("bilinmeyen satır \"" + in.kind() + "\"");
        }
    }
    return layout;
}

int TaslakDuzeniyleYazdir(TBasisRaporForm& form, const DraftLayoutSheet& layout, bool count) {
    std::map<int, int> widths;
    // The map sorts by column number, the order in which the kept columns stand once the others
    // are deleted. The widths written further down rely on it.
    for (const auto& column : layout.columns)
        if (column.printed) widths.emplace(column.column, std::clamp(column.width, 1, DraftLayoutSheet::widest));

    // A copy of the book with the printed columns alone, side by side, in the pitch of the layout.
    sheets::Workbook book = form.RaporBook;
    const sheets::FormatPatch pitch{.fontName = "Courier New", .fontSize = layout.condensed ? 7 : 10};
    for (int sheet = 1; sheet <= book.NumSheets(); ++sheet) {
        book.SetSheet(sheet);
        // Goes from right to left because a deletion moves the columns after it one place left:
        // were 2 deleted before 3, the old 3 would stand at 2 and the loop would step past it.
        for (int column = std::max(book.LastCol(), widths.empty() ? 0 : widths.rbegin()->first); column >= 1; --column)
            if (!widths.contains(column))
                book.DeleteRange(1, column, sheets::MaxSheetRows, column, sheets::ShiftKind::Cols);
        // An empty sheet has no range to select, so it is left without the pitch.
        if (book.LastRow() > 0 && book.LastCol() > 0) {
            book.SetSelection(1, 1, book.LastRow(), book.LastCol());
            book.ApplyFormat(pitch);
        }
        book.SetActiveCell(1, 1);
        // &P is the spreadsheet code for the page number. Without page numbers the footer is
        // emptied, even where the report had set one.
        book.SetPrintFooter(layout.pageNumbers ? "&P" : "");
    }
    book.SetSheet(1);

    auto data = ReportData::forViewer();
    int width = 0;
    int index = 0;
    // Widths are numbered by the new place of a column: with 2 and 5 printed, index 0 holds the
    // width of 2 and index 1 that of 5. The sum covers every printed column, also those past the
    // 180 that are written.
    for (const auto& [column, characters] : widths) {
        if (index < 180) data.write<ReportCode::draftWidth>(index++, characters);
        width += characters;
    }
    // The wish to count alone travels on as SayfaSayisiGosterilecek, and the summed widths as
    // ReportCharCount.
    DraftForm draft{.RaporBook = book,
                    .Data = data,
                    .KolonlariSigdir = {},
                    .Draft = true,
                    .Perforated = static_cast<std::int16_t>(layout.pageLength),
                    .ResetBottomLine = form.ResetBottomLine,
                    .StoredDraft = false,
                    .SayfaSayisiGosterilecek = count,
                    .ReportPrinterIndex = form.ReportPrinterIndex,
                    .ReportCharCount = width,
                    .MainCaption = {},
                    .Caption = form.Caption,
                    .TarihSaatMetni = form.TarihSaatMetni(),
                    .Form = &form};
    return TaslakYazdir(draft);
}

} // namespace talvoren
