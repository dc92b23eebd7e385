/*
 * Writes workbooks in each of the five file types and checks the result against an independent
 * witness: the workbook's own reader, libfreexl, libzip or the raw bytes. Most round trips start
 * from one shared 2,001-row sheet, which the tests extend with further sheets or print switches
 * and save in a temporary folder of their own. Two small helpers turn .xls and .xlsx files into
 * plain strings, and a third splits a BIFF stream into its records. The remaining tests feed in
 * damaged files and unwritable paths, and require an error that names the file and leaves no
 * trace.
 */
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/sheets/sheet_files.hpp"
#include "platform/sheets/workbook.hpp"
#include "support/temporary_folder.hpp"

#include <freexl.h>
#include <gmock/gmock.h>
#include <zip.h>

#include <cstring>
#include <fstream>

namespace talvoren::sheets {
namespace {

using namespace testing;
using test::TemporaryFolder;

// The tests spell out figures that follow from this count, such as cells[2000], C2001 and
// "2.000.500,00", so a change here has to be carried into them.
constexpr int reportRows = 2000;

/// A report of 2,000 accounts: a heading, codes, names with Turkish letters, amounts in "#,##0.00", and totals.
Workbook report() {
    // Row r holds account r - 1 but the name carries r itself, so the last row, 2001, reads
    // "120.01.2000", "Müşteri Ğ&<2001" and 2000 * 1000.25 = 2000500. The "&<" in each name makes
    // the markup formats prove that they escape.
    Workbook book;
    book.SetTextRC(1, 1, "Hesap Kodu");
    book.SetTextRC(1, 2, "Hesap Adı");
    book.SetTextRC(1, 3, "Borç");
    book.SetSelection(1, 1, 1, 3);
    book.SetFontBold(true);
    book.SetPattern(1, 0xC0C0C0, 0xC0C0C0);
    // A row of -1 selects the whole column, so the number format also covers C1, where it leaves
    // the heading text as it is. The setters act on the current selection, hence bold and fill are
    // set before it moves.
    book.SetSelection(-1, 3, -1, 3);
    book.SetNumberFormat("#,##0.00");
    for (int row = 2; row <= reportRows + 1; ++row) {
        book.SetTextRC(row, 1, "120.01." + std::to_string(row - 1));
        book.SetTextRC(row, 2, "Müşteri Ğ&<" + std::to_string(row));
        book.SetNumberRC(row, 3, (row - 1) * 1000.25);
    }
    book.SetColWidth(2, 2, 6000);
    book.SetFrozenPanes(1, 0);
    book.SetPrintTitles("A1:IV1");
    book.SetPrintHeader("&LŞirket&CMizan&R&D");
    book.SetPrintFooter("&R&P");
    book.SetPrintScaleFitToPage(true);
    book.SetPrintScaleFitVPages(30000);
    book.AddRowPageBreak(100);
    return book;
}

TEST(SheetFiles, TheOwnFormatReadsBackWhole) {
    const TemporaryFolder folder;
    auto book = report();
    // The sheet has to exist before SetSheet can choose it, and what follows goes to sheet 2 while
    // the report stays on sheet 1.
    book.SetNumSheets(2);
    book.SetSheet(2);
    // The sum is 0.30000000000000004, which needs 17 significant digits; written with fewer it
    // would come back as 0.3 and the sheets would differ.
    book.SetNumberRC(1, 1, 0.1 + 0.2); // every bit of a number survives
    // Tab and line feed separate the fields and records of this format, and the backslash begins
    // its escapes, so a text holding all three survives only if each is escaped.
    book.SetTextRC(2, 1, "sekme\tve\nsatır \\ sonu");
    book.SetSheetName(2, "İkinci");
    auto& print = book.print();
    print.vCenter = print.noColor = print.rowHeadings = print.colHeadings = print.leftToRight = true;
    book.SetSelection(1, 1, 3, 3);
    book.SetFontItalic(true);
    book.ClearRange(2, 2, 2, 2, ClearKind::Formats); // the defaults put back inside a wider range
    book.SetDefaultFontName("Courier New");
    book.SetShowZeroValues(false);
    // 0xFE and 0xFF never occur in UTF-8, and the reader refuses a file that is not UTF-8, so
    // these bytes come back only if they are encoded as text.
    book.PrintDevMode = {0, 1, 0xFE, 0xFF};
    const auto file = folder.path() / "rapor.vts";
    book.Write(file, SheetFile::Own);

    Workbook read;
    read.Read(file, SheetFile::Own);
    ASSERT_EQ(read.NumSheets(), 2);
    // Sheet's == takes in cells, formats and print set-up at once. EXPECT_TRUE keeps a failure
    // down to the sheet's number instead of a dump of both sheets.
    for (int sheet = 1; sheet <= 2; ++sheet) EXPECT_TRUE(read.sheetAt(sheet) == book.sheetAt(sheet)) << sheet;
    EXPECT_EQ(read.DefaultFont(), book.DefaultFont());
    EXPECT_FALSE(read.ShowZeroValues());
    EXPECT_EQ(read.PrintDevMode, book.PrintDevMode);
    EXPECT_EQ(read.FileName(), "rapor.vts");
    // A value worked out without either book, so two sheets that are equally wrong can't pass.
    EXPECT_EQ(read.sheetAt(1).value(2001, 3), CellValue{2000 * 1000.25});
}

TEST(SheetFiles, AnOwnFileFromBeforeThePrintSwitchesReadsWithThemOff) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "eski.vts";
    // This print record has 16 fields after its name. The longer form adds the five switches for
    // 21, and a count between them, such as the 18 of a refused case below, is an error.
    files::writeWhole(file, "TALVOREN-SHEETS\t1\nbook\tArial\t10\t1\t1\t\nsheet\tS\n"
                            "print\th\tf\t\t1\t1\t1\t0\t1\t1\t90\t1\t1\t1\t1\t0.5\t0.5\nt\t1\t1\tx\nend\n");
    Workbook book;
    book.Read(file, SheetFile::Own);
    const auto& print = book.print();
    EXPECT_TRUE(print.gridLines && print.landscape && print.hCenter);
    EXPECT_EQ(print.scale, 90);
    EXPECT_FALSE(print.vCenter || print.noColor || print.rowHeadings || print.colHeadings || print.leftToRight);
}

TEST(SheetFiles, TabSeparatedTextHoldsTheShownValuesAndReadsBackAsNumbersAndTexts) {
    const TemporaryFolder folder;
    const auto book = report();
    const auto file = folder.path() / "rapor.txt";
    book.Write(file, SheetFile::TabText);
    const auto text = readFile(file);
    // The file holds numbers as shown, with a dot for thousands and a comma for decimals, in lines
    // ending with CR LF.
    EXPECT_THAT(text, StartsWith("Hesap Kodu\tHesap Adı\tBorç\r\n120.01.1\tMüşteri Ğ&<2\t1.000,25\r\n"));
    EXPECT_THAT(text, HasSubstr("120.01.2000\tMüşteri Ğ&<2001\t2.000.500,00\r\n"));

    Workbook read;
    read.Read(file, SheetFile::TabText);
    EXPECT_EQ(read.LastRow(), reportRows + 1);
    EXPECT_EQ(read.LastCol(), 3);
    // Amounts must turn back into numbers although they were written as "1.000,25", while codes
    // such as "120.01.1" must stay texts despite their dots. Two decimals lose nothing here, since
    // each amount is a multiple of 0.25.
    for (int row = 1; row <= reportRows + 1; ++row)
        for (int col = 1; col <= 3; ++col) ASSERT_EQ(read.ValueRC(row, col), book.ValueRC(row, col)) << row << col;
}

/// The cells of every sheet as libfreexl reads them, as the texts a reader would see.
std::vector<std::vector<std::string>> readWithFreeXl(const std::filesystem::path& file, int sheet) {
    // The sheet index counts from 0, so 1 means the book's sheet 2. The checks are EXPECT because
    // ASSERT can only return from a function without a result.
    const void* handle = nullptr;
    EXPECT_EQ(freexl_open(file.c_str(), &handle), FREEXL_OK);
    EXPECT_EQ(freexl_select_active_worksheet(handle, static_cast<unsigned short>(sheet)), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short cols = 0;
    freexl_worksheet_dimensions(handle, &rows, &cols);
    // Every cell starts as an empty string, and cell types that the branches below don't name
    // leave it so.
    std::vector<std::vector<std::string>> cells(rows, std::vector<std::string>(cols));
    for (unsigned row = 0; row < rows; ++row)
        for (unsigned short col = 0; col < cols; ++col) {
            FreeXL_CellValue value;
            freexl_get_cell_value(handle, row, col, &value);
            // Texts come from the shared string table or from the cell itself, both through
            // text_value. Doubles go through std::to_string with six decimals, so 2000500 reads
            // "2000500.000000" and the caller must build its expectation the same way.
            if (value.type == FREEXL_CELL_SST_TEXT || value.type == FREEXL_CELL_TEXT)
                cells[row][col] = value.value.text_value;
            else if (value.type == FREEXL_CELL_DOUBLE)
                cells[row][col] = std::to_string(value.value.double_value);
            else if (value.type == FREEXL_CELL_INT)
                cells[row][col] = std::to_string(value.value.int_value);
        }
    // The texts were copied into std::string above, so nothing in the result depends on the handle
    // after this.
    freexl_close(handle);
    return cells;
}

TEST(SheetFiles, AnExcelFileGivesLibFreeXlTheSameCells) {
    const TemporaryFolder folder;
    auto book = report();
    book.SetNumSheets(2);
    book.SetSheet(2);
    book.SetTextRC(1, 1, std::string(5000, 'u')); // a string that parts over two records
    book.SetTextRC(2, 2, "İkinci sayfa");
    // The clef is U+1D11E, stored as D834 DD1E, so this text has 8 characters but 9 UTF-16 units.
    // BIFF counts units, and a count of characters would cut off the last letter.
    book.SetTextRC(3, 1, "Nota 𝄞 ş"); // a character of two UTF-16 units
    book.SetSheet(1);
    const auto file = folder.path() / "rapor.xls";
    book.Write(file, SheetFile::Excel);

    const auto cells = readWithFreeXl(file, 0);
    ASSERT_EQ(cells.size(), reportRows + 1u);
    ASSERT_EQ(cells[0].size(), 3u);
    EXPECT_EQ(cells[0][1], "Hesap Adı");
    EXPECT_EQ(cells[1][0], "120.01.1");
    EXPECT_EQ(cells[2000][1], "Müşteri Ğ&<2001");
    // The six decimals on the right match only if libfreexl reports the cell as a double; an
    // integer cell would read "2000500".
    EXPECT_EQ(cells[2000][2], std::to_string(2000 * 1000.25));
    const auto second = readWithFreeXl(file, 1);
    EXPECT_EQ(second[0][0], std::string(5000, 'u'));
    EXPECT_EQ(second[1][1], "İkinci sayfa");
    EXPECT_EQ(second[2][0], "Nota 𝄞 ş");

    Workbook read;
    read.Read(file, SheetFile::Excel);
    ASSERT_EQ(read.NumSheets(), 2);
    for (int row = 1; row <= reportRows + 1; ++row)
        for (int col = 1; col <= 3; ++col) ASSERT_EQ(read.ValueRC(row, col), book.ValueRC(row, col)) << row << col;
    // The sheet was never named, so this is the default name that the book gave it, carried
    // through the file.
    EXPECT_EQ(read.SheetName(2), "Sayfa2");
    read.SetSheet(2);
    EXPECT_EQ(read.TextRC(3, 1), "Nota 𝄞 ş");
}

TEST(SheetFiles, AnExcelFileWhoseDirectoryClaimsMoreThanTheFileHoldsIsRefusedBeforeItIsRead) {
    const TemporaryFolder folder;
    Workbook book;
    book.SetTextRC(1, 1, "A");
    const auto file = folder.path() / "rapor.xls";
    book.Write(file, SheetFile::Excel);
    auto bytes = readFile(file);
    // The number of the directory's first sector stands at 0x30 in the compound file's header. The
    // header fills the first 512 bytes, so sector n begins at (n + 1) * 512, and an entry keeps
    // its stream size at offset 120. For sector 2 the size is at 3 * 512 + 120 = 1656.
    std::uint32_t directory = 0;
    std::memcpy(&directory, bytes.data() + 0x30, sizeof directory); // the files are little-endian, as is the machine
    // The root entry, first of the directory, claims a stream of 3 GB.
    bytes.replace((directory + 1) * 512 + 120, 4, "\xB4\xB4\xB4\xB4");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Read opens it.
    std::ofstream{file, std::ios::binary | std::ios::trunc} << bytes;
    Workbook read;
    EXPECT_THAT([&] { read.Read(file, SheetFile::Excel); },
                ThrowsMessage<Exception>(HasSubstr("bir bölüm dosyadan büyük görünüyor")));
}

TEST(SheetFiles, AnExcelFileHoldsTheWidthsFormatsAndFontsOfTheSheet) {
    Workbook book;
    book.SetNumberRC(1, 1, 1234.5);
    book.SetActiveCell(1, 1);
    // This is not one of BIFF's built-in formats, so the stream has to carry its text for the
    // search below to find it.
    book.SetNumberFormat("#,##0.##");
    book.SetFontBold(true);
    book.SetColWidth(1, 1, 4000);
    // The stream is taken without its container, so records can be sought as plain bytes. They
    // contain zeros, which is why the expected strings below are given a length; without it a
    // literal would end at its first zero.
    const auto stream = files::excelWorkbookStream(book);
    const auto has = [&](std::u16string_view text) {
        // Each UTF-16 unit gives two bytes in the machine's order, the same little-endian order as
        // the file's, so "Arial" is sought as A, 0, r, 0 and so on.
        const std::string bytes{reinterpret_cast<const char*>(text.data()), text.size() * 2};
        return stream.find(bytes) != std::string::npos;
    };
    EXPECT_TRUE(has(u"#,##0.##"));
    EXPECT_TRUE(has(u"Arial"));
    // The column's record: columns 0 to 0, width 4000 (0x0FA0).
    EXPECT_THAT(stream, HasSubstr(std::string("\x7D\x00\x0C\x00\x00\x00\x00\x00\xA0\x0F", 10)));
    // A bold font: weight 700 (0x02BC).
    EXPECT_THAT(stream, HasSubstr(std::string("\xFF\x7F\xBC\x02", 4)));
}

/// The bodies of the records of one type in a BIFF stream, in order.
std::vector<std::string> biffRecords(const std::string& stream, std::uint16_t type) {
    // A record is a 16-bit type, a 16-bit length and then the body. The bytes 2A 00 02 00 01 00
    // give a body of 01 00 and move on by 4 + 2 = 6. An empty body still moves on by 4, so the
    // loop always ends.
    std::vector<std::string> bodies;
    // The casts to unsigned char matter where char is signed: a low byte such as 0xA0 would
    // otherwise widen to a negative number and set all the high bits.
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(static_cast<unsigned char>(stream[at]) |
                                          static_cast<unsigned char>(stream[at + 1]) << 8);
    };
    for (std::size_t at = 0; at + 4 <= stream.size();) {
        const auto length = u16(at + 2);
        if (u16(at) == type) bodies.push_back(stream.substr(at + 4, length));
        at += 4 + length;
    }
    return bodies;
}

TEST(SheetFiles, AnExcelFileKeepsThePrintSwitchesOfEachSheet) {
    auto book = report();
    book.SetNumSheets(3);
    // Sheet 1 keeps its switches off as the control case, and the two new sheets each get a cell
    // so that they aren't empty.
    for (int sheet = 2; sheet <= 3; ++sheet) {
        book.SetSheet(sheet);
        book.SetTextRC(1, 1, "x");
    }
    book.SetSheet(2);
    auto& print = book.print();
    // Sheet 2 turns on only the column headings and sheet 3 only the row headings, so PRINTHEADERS
    // must be 1 when either is set.
    print.vCenter = print.noColor = print.colHeadings = print.leftToRight = true;
    book.SetSheet(3);
    book.print().rowHeadings = true;
    book.print().landscape = true;
    const auto stream = files::excelWorkbookStream(book);
    // A value below 256 as the two little-endian bytes of a record's body.
    const auto one = [](std::uint16_t value) { return std::string{static_cast<char>(value), '\0'}; };
    // PRINTHEADERS: one switch for both headings.
    EXPECT_THAT(biffRecords(stream, 0x002A), ElementsAre(one(0), one(1), one(1)));
    EXPECT_THAT(biffRecords(stream, 0x0084), ElementsAre(one(0), one(1), one(0))); // VCENTER
    // SETUP's options at offset 10: across then down 1, portrait 2, black and white 8.
    std::vector<int> options;
    // Sheet 1 is plain portrait, 2. Sheet 2 adds across-then-down and black and white: 1 + 2 + 8 =
    // 0x0B. Sheet 3 is landscape, which clears the portrait bit and leaves 0.
    for (const auto& setup : biffRecords(stream, 0x00A1)) options.push_back(static_cast<unsigned char>(setup[10]));
    EXPECT_THAT(options, ElementsAre(0x02, 0x0B, 0x00));

    const TemporaryFolder folder;
    const auto file = folder.path() / "ayarlar.xls";
    book.Write(file, SheetFile::Excel);
    // Index 2 is sheet 3. Reading its cell through libfreexl shows that the records after the
    // print settings are still in place, and at() throws if the sheet comes back empty.
    EXPECT_EQ(readWithFreeXl(file, 2).at(0).at(0), "x");
}

TEST(SheetFiles, HtmlShowsEverySheetAsATableOfEscapedShownValues) {
    const TemporaryFolder folder;
    const auto book = report();
    const auto file = folder.path() / "rapor.htm";
    book.Write(file, SheetFile::Html);
    const auto html = readFile(file);
    EXPECT_THAT(html, StartsWith("<!DOCTYPE html>\r\n<html>\r\n"));
    EXPECT_THAT(html,
                HasSubstr("<td style=\"font-weight:bold;background-color:#C0C0C0;white-space:nowrap;\">Borç</td>"));
    EXPECT_THAT(html, HasSubstr("<td style=\"white-space:nowrap;\">Müşteri Ğ&amp;&lt;2001</td>\r\n"
                                "<td style=\"text-align:right;white-space:nowrap;\">2.000.500,00</td>\r\n</tr>"));
    // Column 2 is 6000 / 256 = 23.4 characters wide, which at 7 pixels a character makes 164.
    EXPECT_THAT(html, HasSubstr("<col width=\"164\">"));
    EXPECT_THAT(html, EndsWith("</table>\r\n</body>\r\n</html>\r\n"));
}

// An archive or entry that can't be opened gives an empty string. A check that some text is absent
// would pass on that, so pair it with one that some text is present, as the tests below do.
std::string zipEntry(const std::filesystem::path& file, const char* name) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) return {};
    std::string content;
    if (zip_file_t* entry = zip_fopen(archive, name, 0)) {
        char buffer[65536];
        // zip_fread returns 0 at the end and -1 on an error, and either one ends the loop.
        for (zip_int64_t read; (read = zip_fread(entry, buffer, sizeof buffer)) > 0;)
            content.append(buffer, static_cast<std::size_t>(read));
        zip_fclose(entry);
    }
    zip_close(archive);
    return content;
}

TEST(SheetFiles, AnOpenXmlWorkbookHoldsTheCellsAndTheSetUp) {
    const TemporaryFolder folder;
    const auto book = report();
    const auto file = folder.path() / "rapor.xlsx";
    book.Write(file, SheetFile::OpenXml);
    const auto sheet = zipEntry(file, "xl/worksheets/sheet1.xml");
    // The amount is written as a bare number without the grouping of its format, which is left to
    // the style that s refers to.
    EXPECT_TRUE(sheet.find("<c r=\"C2001\" s=\"4\"><v>2000500</v></c>") != std::string::npos);
    // A break before row 100 is stored as id 99, the last row above it. One frozen row puts the
    // top left cell of the lower pane at A2, and the header's & codes appear escaped.
    for (const char* part :
         {"<pane ySplit=\"1\" topLeftCell=\"A2\"", "<oddHeader>&amp;LŞirket&amp;CMizan&amp;R&amp;D</oddHeader>",
          "<brk id=\"99\"", "<pageSetUpPr fitToPage=\"1\"/>",
          "<col min=\"2\" max=\"2\" width=\"24.140625\" customWidth"})
        EXPECT_TRUE(sheet.find(part) != std::string::npos) << part;
    EXPECT_THAT(zipEntry(file, "xl/sharedStrings.xml"), HasSubstr("<t>Müşteri Ğ&amp;&lt;2001</t>"));
    EXPECT_THAT(zipEntry(file, "xl/styles.xml"), HasSubstr("formatCode=\"#,##0.00\""));
    EXPECT_THAT(zipEntry(file, "xl/workbook.xml"), HasSubstr("_xlnm.Print_Titles"));
}

TEST(SheetFiles, AnOpenXmlWorkbookKeepsThePrintSwitchesOfEachSheet) {
    const TemporaryFolder folder;
    auto book = report();
    book.SetNumSheets(3);
    auto& print = book.print();
    print.vCenter = print.rowHeadings = print.leftToRight = true;
    // print() answers for the current sheet, so each set of switches has to follow its SetSheet.
    book.SetSheet(2);
    book.print().noColor = true;
    book.SetSheet(3);
    book.SetTextRC(1, 1, "x");
    const auto file = folder.path() / "ayarlar.xlsx";
    book.Write(file, SheetFile::OpenXml);
    const auto first = zipEntry(file, "xl/worksheets/sheet1.xml");
    EXPECT_THAT(first, AllOf(HasSubstr("verticalCentered=\"1\""), HasSubstr("headings=\"1\""),
                             HasSubstr("pageOrder=\"overThenDown\""), Not(HasSubstr("blackAndWhite"))));
    // Sheet 2 has no cells, yet its part must exist and carry its own switch, without the headings
    // of sheet 1.
    EXPECT_THAT(zipEntry(file, "xl/worksheets/sheet2.xml"),
                AllOf(HasSubstr("<pageSetup blackAndWhite=\"1\" paperSize=\"9\""), Not(HasSubstr("headings"))));
    // The package rewritten for it still holds every part whole.
    EXPECT_THAT(zipEntry(file, "xl/worksheets/sheet3.xml"), HasSubstr("<v>"));
    EXPECT_THAT(zipEntry(file, "xl/sharedStrings.xml"), HasSubstr("<t>Müşteri Ğ&amp;&lt;2001</t>"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "ayarlar.xlsx.partial"));
}

struct Hostile {
    const char* content;
    const char* why;
};

TEST(SheetFiles, AHostileOwnFileIsRefusedWithAnErrorThatNamesIt) {
    // A valid beginning, so that a record appended to it is the first thing wrong in the file.
    const std::string head = "TALVOREN-SHEETS\t1\nbook\tArial\t10\t1\t1\t\nsheet\tS\n";
    // A case such as row 16385 also lacks the end record, so matching the reason proves that the
    // bad record itself was reported and not the missing end. In the UTF-8 case 0xC3 opens a
    // two-byte character that 0x28 can't complete.
    const Hostile cases[] = {
        {"PK\x03\x04", "bir çalışma kitabı dosyası değil"},
        {"TALVOREN-SHEETS\t2\nbook\tArial\t10\t1\t1\t\nend\n", "daha yeni bir sürümün"},
        {"t\t16385\t1\tx\n", "1 ile 16384 arasında"},
        {"n\t1\t0\t1\n", "1 ile 256 arasında"},
        {"n\t1\t1\tnan\n", "bir sayı değil"},
        {"n\t1\t1\t1e999\n", "bir sayı değil"},
        {"width\t1\t99999\n", "0 ile 65280 arasında"},
        {"height\t-1\t10\n", "1 ile 16384 arasında"},
        {"t\t1\t1\tbad \\q escape\n", "bilinmeyen bir kaçış"},
        {"t\t1\t1\t\xC3\x28\n", "UTF-8 değil"},
        {"t\t1\t1\n", "alan sayısı yanlış"},
        {"format\t5\t1\t2\t1\t0\tb=1\n", "aralığı ters"},
        {"format\t1\t1\t2\t2\t0\tnf\n", "\"=\" yok"},
        {"format\t1\t1\t2\t2\t0\tzz=1\n", "bilinmeyen biçim alanı"},
        {"format\t1\t1\t2\t2\t0\tfs=0\n", "1 ile 409 arasında bir sayı değil"},
        {"print\th\tf\tbaşlık\t0\t0\t0\t0\t1\t1\t100\t1\t1\t1\t1\t1\t1\n", "baskı başlıkları"},
        {"print\th\tf\t\t0\t0\t0\t0\t1\t1\t100\t1\t1\t1\t1\t1\t1\t1\t1\n", "alan sayısı yanlış"},
        {"print\th\tf\t\t0\t0\t0\t0\t1\t1\t100\t1\t1\t1\t1\t1\t1\t0\t2\t0\t0\t0\n", "0 ile 1 arasında"},
        {"drop\ttable\n", "bilinmeyen kayıt"},
        {"t\t1\t1\tx\n", "son kaydından önce bitiyor"},
        {"end\nt\t1\t1\tx\n", "son kayıttan sonra"},
        {"t\t1\t1\tx", "satırın ortasında bitiyor"},
    };
    const TemporaryFolder folder;
    const auto file = folder.path() / "hostile.vts";
    for (const auto& [content, why] : cases) {
        // Cases beginning with "TALVOREN" or a capital P are whole files; the others are records
        // placed after the head. The print records begin with a small p, so they get the head too.
        const std::string text = std::string_view{content}.starts_with("TALVOREN") || content[0] == 'P'
                                     ? std::string{content}
                                     : head + content;
        files::writeWhole(file, text);
        Workbook book;
        // This cell must outlive the failed read: a refused file leaves the book as it was, even
        // when records before the bad one were sound.
        book.SetTextRC(1, 1, "kept");
        try {
            book.Read(file, SheetFile::Own);
            // Reached only if Read accepted the file; the failure is noted and the loop goes on
            // with the next case.
            ADD_FAILURE() << "read: " << content;
        } catch (const Exception& error) {
            EXPECT_THAT(error.what(), AllOf(HasSubstr(file.string()), HasSubstr(why))) << content;
        }
        EXPECT_EQ(book.TextRC(1, 1), "kept") << content;
    }
}

TEST(SheetFiles, AFileThatCannotBeWrittenIsAnErrorThatNamesItAndLeavesNothing) {
    const TemporaryFolder folder;
    // The folder "no" is never created, so no writer can open its target.
    const auto missing = folder.path() / "no" / "rapor";
    const auto book = report();
    for (const auto type : {SheetFile::Own, SheetFile::TabText, SheetFile::Excel, SheetFile::Html, SheetFile::OpenXml})
        EXPECT_THAT([&] { book.Write(missing, type); }, ThrowsMessage<Exception>(HasSubstr(missing.string())));
    // Checked after all five writers have failed, so neither a partial file nor a created folder
    // may remain.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_THROW(book.Write(folder.path() / "x", static_cast<SheetFile>(2)), Exception);
    Workbook read;
    EXPECT_THAT([&] { read.Read(folder.path() / "none.xls", SheetFile::Excel); },
                ThrowsMessage<Exception>(HasSubstr("none.xls")));
}

} // namespace
} // namespace talvoren::sheets
