// A report form's columns: their decimals and formats, widths, order and the sheet's character set.

#include "core/data/internal_log.hpp"
#include "core/localisation/localization_convert.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/services/numeric_display.hpp"
#include "core/services/window_host.hpp"
#include "core/session/environment.hpp"
#include "core/session/shown_formats.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/files.hpp"
#include "platform/base/text.hpp"
#include "printing/channel/device_record.hpp"
#include "printing/channel/draft_print.hpp"
#include "printing/charts/chart_caller.hpp"
#include "printing/mail/e_signature.hpp"
#include "printing/page/sheet_pages.hpp"
#include "reports/viewer/ports.hpp"
#include "reports/viewer/report_form.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace talvoren {

namespace {

constexpr int lastSheetRow = sheets::MaxSheetRows;

} // namespace

// Asks for the user's NDS settings once and keeps the answer: NDSState is -1 before the question,
// 0 when none were found, 1 when loaded. SetProgramKodu does not put it back to -1, so the program
// has to be set before the first column is formatted.
bool TBasisRaporForm::NdsYukle() {
    if (NDSState == -1) {
        const auto values = GetNdsValues(session().KullaniciNo, moduleNo_, programNo_);
        NDSState = values ? 1 : 0;
        if (values) {
            Decimals = values->decimals;
            NDSOndalikTipi = GetNdsDecimalType(session().KullaniciNo, moduleNo_, programNo_) ==
                                     TQVNDSOndalikTipi::notSifirlariGosterme
                                 ? TNDSOndalikTipi::notSifirGosterme
                                 : TNDSOndalikTipi::notTamGoster;
        }
    }
    return NDSState != 0;
}

// Gives one cell, or with row -1 the whole column, the decimals of its NDS kind. A kind of 0, a
// form without a program code or a user without NDS settings changes nothing. Otherwise the
// selection may move, and it is not put back.
void TBasisRaporForm::KolonFormatla(int column, int ndsKind, int row) {
    if (ndsKind <= 0 || ndsKind >= static_cast<int>(Decimals.size()) || !ProgramKoduVar() || !NdsYukle()) return;
    // Row by row, the first kind a column gets is kept; a call for the whole column replaces it.
    if (row == -1 || ReportData_.read<ReportCode::columnNdsKind>(column) == 0)
        ReportData_.write<ReportCode::columnNdsKind>(column, ndsKind);
    const int decimals = Decimals[ndsKind];
    if (decimals <= 0) return;
    if (row == -1)
        RaporBook.SetSelection(1, column, lastSheetRow, column);
    else
        RaporBook.SetSelection(row, column, row, column);
    // With two decimals, 1.5 keeps its trailing zero under 0.00 and drops it under 0.##.
    const char digit = NDSOndalikTipi == TNDSOndalikTipi::notSifirGosterme ? '#' : '0';
    auto format = "#,##0." + std::string(static_cast<std::size_t>(decimals), digit);
    if (RaporBook.NumberFormat() != format) RaporBook.SetNumberFormat(std::move(format));
}

// Returns the most frequent text length in the first 255 rows, so that a single long text among
// many does not decide the width. The comparison is strict: of two equally frequent lengths, the
// one met first wins.
int TBasisRaporForm::ChosenTextLength(int column) const {
    const int rows = std::min(RaporBook.LastRow(), 255);
    std::vector<int> length(rows + 1, 0);
    std::vector<int> count(rows + 1, 0);
    for (int row = 1; row <= rows; ++row) length[row] = textLength(RaporBook.TextRC(row, column));
    // Each length is counted at the first row that has it.
    for (int row = 1; row <= rows; ++row) {
        if (count[row] < 0) continue;
        count[row] = 1;
        for (int later = row + 1; later <= rows; ++later)
            if (count[later] == 0 && length[later] == length[row]) ++count[row], count[later] = -1;
    }
    auto winner = [&] {
        int best = 1;
        for (int row = 2; row <= rows; ++row)
            if (count[row] > count[best]) best = row;
        return best;
    };
    int chosen = winner();
    // Blanks that win are cut to a count of 1 and the vote is repeated. Lengths 0, 0, 0, 5, 5
    // count 3 and 2; after the cut, 5 wins by 2 to 1. The result stays 0 when row 1 is blank and
    // no other length occurs twice.
    if (rows > 0 && length[chosen] == 0) {
        count[chosen] = 1;
        chosen = winner();
    }
    return rows > 0 ? length[chosen] : 0;
}

// Adds one character to the common length: 10 gives 11 * 292 = 3212. With wide, a further
// character is added before the test for 0, so the automatic fit is reached only with wide off.
void TBasisRaporForm::KolonGenislikAyarla(int column, bool wide) {
    int characters = ChosenTextLength(column);
    int unit = 292;
    if (wide) unit = CharacterWidth, ++characters;
    if (characters == 0)
        KolonOtomatikGenislik(-1, column, false, column, 0);
    else
        RaporBook.SetColWidth(column, column, (characters + 1) * unit);
}

void TBasisRaporForm::KolonOtomatikGenislik(int row1, int column1, bool setDefaults, int column2, int row2) {
    RaporBook.SetColWidthAuto(row1, column1, row2, column2, setDefaults);
    for (int column = column1; column <= column2; ++column)
        if (std::abs(RaporBook.ColWidth(column)) > MaxColumnWidth)
            RaporBook.SetColWidth(column, column, MaxColumnWidth);
}

// The row range limits only the automatic fit; a column set to a common length is measured over
// its first rows, whatever range is passed.
void TBasisRaporForm::KolonlariSigdir(int row1, int column1, int column2, int row2) {
    for (int column = column1; column <= column2; ++column) {
        if (ReportData_.read<ReportCode::fitToCommonLength>(column))
            KolonGenislikAyarla(column, true);
        else
            KolonOtomatikGenislik(row1, column, false, column, row2);
    }
}

// Mirrors the column order of each sheet. With three columns, 1 moves by 4 to 5 and 2 moves by 2
// to 4; the block 3 to 5 then moves back by 2, which leaves 3, 2, 1. A second call would undo the
// first.
void TBasisRaporForm::KolonlariTersCevir() {
    const int current = RaporBook.Sheet();
    for (int sheet = 1; sheet <= RaporBook.NumSheets(); ++sheet) {
        RaporBook.SetSheet(sheet);
        const int last = RaporBook.LastCol();
        if (last < 2) continue;
        std::vector<int> widths(last + 1);
        for (int column = 1; column <= last; ++column) widths[column] = RaporBook.ColWidth(column);
        // Each column leaps over those behind it, then the mirrored block moves back to column 1.
        for (int column = 1; column < last; ++column)
            RaporBook.MoveRange(1, column, lastSheetRow, column, 0, 2 * (last - column));
        RaporBook.MoveRange(1, last, lastSheetRow, RaporBook.LastCol(), 0, -(last - 1));
        for (int i = 0; i < last; ++i)
            RaporBook.SetColWidth(RaporBook.LastCol() - i, RaporBook.LastCol() - i, widths[i + 1]);
    }
    RaporBook.SetSheet(current);
}

void TBasisRaporForm::KarakterSetiAyarla() {
    const bool switchOn = IsSwitchOn("RAPOR", "CHARSET");
    const int culture = session().CalismaKulturu;
    const int language = session().DilNumarasi;
    const bool arabicScript = culture == 2 || culture == 6;
    // Past this test at least one case holds, so the last else below is reached by language 4
    // alone.
    if (!switchOn && !arabicScript && language != 3 && language != 4) return;
    RaporBook.SetSelection(1, 1, RaporBook.MaxRow(), RaporBook.MaxCol());
    auto charSet = [&](int number) {
        RaporBook.SetDefaultFontCharSet(number);
        RaporBook.SetFontCharSet(number);
    };
    if (switchOn)
        charSet(session().CustomPrm.ReadInteger("RAPOR", "CHARSET"));
    else if (arabicScript)
        charSet(178);
    else if (language == 3)
        charSet(204);
    else {
        RaporBook.SetDefaultFontName("Kavrin Tahoma - AZ");
        RaporBook.SetFontName("Kavrin Tahoma - AZ");
    }
    // Leaves one cell selected, so that later formatting of the selection does not cover the whole
    // sheet.
    RaporBook.SetSelection(1, 1, 1, 1);
}

} // namespace talvoren
