#pragma once

#include "reports/wizard/report_definition.hpp"

#include <string>
#include <string_view>

// The report definition file (".qlp"): the fields of a RaporTanimi one after the other, little-endian, without header
// or version. A text of capacity n is its length in a byte and n bytes of code page 1254.

namespace talvoren {

/// The file's bytes. Texts are cut to their fields; a list longer than its limit fails. In a right-to-left session
/// the column widths and headings go from the last field to the first, as they are read.
std::string RaporTanimiBaytlari(const RaporTanimi& tanim, bool rightToLeft);

/// Resets the definition to its defaults and reads the bytes into it. A file may end anywhere after its restrictions:
/// what follows keeps its default. A file that ends sooner, or holds a value that none of its fields can have, fails
/// with an Exception that names `fileName` and what is wrong; the definition then holds what was read before.
void RaporTanimiOku(std::string_view bytes, RaporTanimi& tanim, const std::string& fileName, bool rightToLeft);

/// TGRapMForm.SihirbazDosyasiYukle: reads a file into the definition in the current session, whose DosyaAdi it
/// becomes.
void SihirbazDosyasiYukle(const std::string& DosyaAdi, RaporTanimi& tanim);

/// What a save kind (the position in the file dialog's list) writes.
enum class RaporDosyaTuru : std::uint8_t { tanim = 1, metin = 2, excel = 3, vts = 4 };

/// The sheet that shows a report, as its save sees it.
class ReportSheetSource {
public:
    virtual ~ReportSheetSource() = default;

    // A definition file takes these from the sheet as it is: each field's column (from 1), and the sheet's format.
    virtual std::int32_t ColumnWidth(int column) const = 0;
    virtual std::string ColumnHeading(int column) const = 0;
    virtual std::string NumberFormat() const = 0;
    /// Writes the sheet itself as tab-separated text, an Excel workbook or the sheet's own format.
    virtual void WriteSheetFile(const std::string& fileName, RaporDosyaTuru kind) = 0;
};

/// RaporSakla: writes the sheet's report under the name, as the kind that the name's extension gives, else Tur (whose
/// extension a name without one gets). Unless Sormadan, an existing file is replaced only when the user says yes.
/// Only a file that was written becomes the definition's DosyaAdi, and clears Degisti. False when it was refused.
bool RaporSakla(std::string DosyaAdi, RaporTanimi& tanim, ReportSheetSource& sheet, RaporDosyaTuru Tur, bool Sormadan);

} // namespace talvoren
