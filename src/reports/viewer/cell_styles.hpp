#pragma once

#include <array>
#include <cstdint>
#include <string>

// The report forms' table of cell styles: four groups of three (a heading, a detail and a totals row), which a worker
// lays over whole rows.

namespace talvoren {

namespace sheets {
class Workbook;
}

struct TRaporHucreStili {
    std::string FontName = "ARIAL";
    double FontSize = 10;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    /// 0x00BBGGRR.
    std::uint32_t Color = 0;
};

using TRaporHucreStilleri = std::array<TRaporHucreStili, 12>;

enum class RaporSatirStili { heading = 0, detail = 1, totals = 2 };

/// Headings bold in navy, details plain, totals bold in maroon, in every group.
TRaporHucreStilleri InitReportGridStyles();

/// Lays style `group` * 3 + `style` over the rows and columns; nothing for a bound of 0 or a reversed range. The
/// active cell stays where it was.
void ApplyGridCellStyle(sheets::Workbook& book, int firstRow, int lastRow, const TRaporHucreStilleri& styles,
                        RaporSatirStili style, int group, int lastColumn, int firstColumn = 1);

} // namespace talvoren
