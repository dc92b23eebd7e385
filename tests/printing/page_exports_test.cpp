/*
 * Prints one layout of a sample company into a page document and checks what each export makes of
 * it. The fixture does the printing once per test, and its page document feeds an export desk,
 * whose files are then read back as raw bytes, by an independent reader such as FreeXL, pugixml or
 * libzip, or by the pdfinfo and pdftotext commands. One table of expected lines, worked out from
 * the template, serves the line grouping and both spreadsheet formats. The mail test goes further:
 * it sends the PDF to a local SMTP server and decodes the attachment that arrived there.
 */
#include "core/session/context.hpp"
#include "printing.hpp"
#include "printing/bands/report_print.hpp"
#include "printing/exports/page_exports.hpp"
#include "printing/exports/preview_exports.hpp"
#include "services/messaging/mail_server.hpp"
#include "support/documents/test_document.hpp"
#include "support/servers/received_mail.hpp"
#include "support/servers/test_server.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <freexl.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>
#include <zip.h>

namespace talvoren::test {
namespace {

using namespace testing;

// Two pages of 60 mm, each a band of 30 between margins of 10: the account and the item come from the sample company.
constexpr std::string_view invoiceTemplate = R"(<report width="148" height="60">
  <band height="30">
    <text width="60" size="12" bold="true">Satış Faturası</text>
    <text x="80" width="48" align="right">No: 000000000000001</text>
    <text y="10" width="80">[SonucDeger('SELECT CARI_ISIM FROM TBLCASABIT WHERE CARI_KOD = ''M001''')]</text>
    <text x="80" y="10" width="48">İstanbul, TR</text>
    <text y="20" width="60">[SonucDeger('SELECT STOK_ADI FROM TBLSTSABIT WHERE STOK_KODU = ''K001''')]</text>
    <text x="60" y="20" width="30">2 "AD" &lt;b&gt;</text>
    <text x="100" y="20" width="28" align="right" format="#,##0.00">[SonucDeger('SELECT SATIS_FIAT1 * 2 FROM TBLSTSABIT WHERE STOK_KODU = ''K001''')]</text>
    <line y="28" width="128" weight="1"/>
  </band>
  <band height="30">
    <text width="60">Toplam</text>
    <text x="100" width="28" align="right">200,00</text>
    <text y="10" width="60">Sayfa [Page]/[Pages]</text>
  </band>
</report>)";

// The lines of the pages, worked out from the template: items of one top share a baseline, left to right.
const std::vector<std::vector<std::vector<std::string>>> invoiceLines{
    {{"Satış Faturası", "No: 000000000000001"},
     {"Çınar Gıda Ltd. Şti.", "İstanbul, TR"},
     {"Çelik çaydanlık", "2 \"AD\" <b>", "200,00"}},
    {{"Toplam", "200,00"}, {"Sayfa 2/2"}},
};

// Binary mode keeps "\r\n", form feeds and code page bytes as they were written, which the
// comparisons depend on. A file that cannot be opened gives an empty string, so a missing export
// shows as a failed comparison.
std::string contentOf(const std::filesystem::path& path) {
    std::ifstream input{path, std::ios::binary};
    return {std::istreambuf_iterator<char>{input}, {}};
}

// Reads the text cells of one sheet, counted from 0, as rows of strings. Cells of another type are
// skipped, so a row shorter than the sheet's width gives a shorter vector, as in the uneven
// expected lines. A "200,00" stored as a number would go missing here and fail the comparison.
std::vector<std::vector<std::string>> cellsWithFreeXl(const std::filesystem::path& file, int sheet) {
    const void* handle = nullptr;
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
    // function that returns one.
    EXPECT_EQ(freexl_open(file.c_str(), &handle), FREEXL_OK);
    EXPECT_EQ(freexl_select_active_worksheet(handle, static_cast<unsigned short>(sheet)), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short cols = 0;
    freexl_worksheet_dimensions(handle, &rows, &cols);
    std::vector<std::vector<std::string>> cells(rows);
    for (unsigned row = 0; row < rows; ++row)
        for (unsigned short col = 0; col < cols; ++col) {
            FreeXL_CellValue value;
            freexl_get_cell_value(handle, row, col, &value);
            if (value.type == FREEXL_CELL_SST_TEXT || value.type == FREEXL_CELL_TEXT)
                cells[row].emplace_back(value.value.text_value);
        }
    // The cell texts belong to the handle, so the strings have to be built from them before it is
    // closed.
    freexl_close(handle);
    return cells;
}

/// The sample company, mailing to the test server, with graphic layout 7 printed on two pages.
struct PageExports : testing::Test {
    // Static and fed with the server, because it runs while the company is being constructed. The
    // port is only known once the test server is up, and it goes in as an integer where the other
    // settings are strings.
    static std::vector<SampleCompany::Setting> mailTo(const TestServer& smtp) {
        return {{std::string{MailServer::settingsKey}, "Sunucu", "127.0.0.1"},
                {std::string{MailServer::settingsKey}, "Port", std::int64_t{smtp.port()}},
                {std::string{MailServer::settingsKey}, "Guvenlik", "yok"}};
    }

    // The order matters: the layout's rows, the template file and the Turkish formats have to be
    // in place before the report runs. The formats decide how the amount reads: with a decimal
    // comma, 200 under "#,##0.00" becomes "200,00".
    PageExports() {
        demo.execute("INSERT INTO DizaynSabitEkr (DIZAYNNO, DIZAYNTIPI, DZNADI, DZNACIK, GRSDZN) "
                     "VALUES (7, 14, 'Fatura/../x', 'Fatura', 'E')\n"
                     "INSERT INTO DIZAYNGENEL (SABITID, PRINTERPORT) VALUES (7, 8)");
        demo.execute(fmt::format("INSERT INTO FASTREPORTDIZAYN VALUES (7, '{}')", templateFile.string()));
        demo.change("UPDATE TBLPARAM SET EPOSTAVAR = 'E' "
                    "UPDATE TBLKULLANP SET EMAIL = 'rapor@demo.test', ISIM_SOYAD = 'Raporlar'");
        // The temporary stream closes at the end of this statement, so the whole template is on
        // disk before the report is printed.
        std::ofstream{templateFile, std::ios::binary} << invoiceTemplate;
        session().formats = FormatSettings::turkish();
        SamplePrinter printer{7};
        EXPECT_TRUE(printer.DizaynOku());
        TFastReportBasim report{printer};
        report.RaporuBas(false, -1);
        // The printer and the report end with this constructor, so the fixture keeps the pages in
        // a member of its own.
        pages = report.pages();
    }

    // Returns the path the desk answers with, not the one asked for: the desk may change the name,
    // as the HTML switch shows.
    std::filesystem::path exported(PreviewExports::Format format, std::string_view name) {
        const auto file = folder.path() / name;
        return desk.exportPages(static_cast<int>(format), file.string());
    }

    // The order of these members is the order of their construction: the template's path needs the
    // folder, and the company's settings need the port of the running server. Destruction goes the
    // other way, so the folder outlasts the members that use its files.
    TemporaryFolder folder;
    std::filesystem::path templateFile = folder.path() / "fatura.xml";
    TestServer smtp{"smtp_server.py", {}};
    SampleCompany demo{builtInLibraries(), mailTo(smtp)};
    page::Document pages;
    // Built while the page document is still empty; the constructor's body fills it afterwards,
    // and the exports have to show those later pages. The slashes and dots in the name test how a
    // file name is made of it: the mail's attachment becomes "Faturax.pdf".
    PreviewExports desk{pages, "Fatura/../x"};
};

TEST_F(PageExports, APagesTextsMakeLinesByTheirBaselineInReadingOrder) {
    // Stops the test here if the count is wrong, since the loop below indexes both pages.
    ASSERT_EQ(pages.pages.size(), 2u);
    for (std::size_t index = 0; index < 2; ++index)
        EXPECT_EQ(exports::linesOf(pages.pages[index]), invoiceLines[index]) << "page " << index + 1;

    // A smaller text set lower on its line, and texts drawn right to left, still read as one line.
    page::Page page;
    page.operations = {page::Text{.x = 50, .y = 10.5, .text = "sağ", .font = {.points = 8}},
                       page::Text{.x = 10, .y = 10, .text = "sol", .font = {.points = 12}},
                       page::Text{.x = 10, .y = 16, .text = "alt", .font = {.points = 12}},
                       page::Text{.x = 30, .y = 10, .text = "", .font = {.points = 12}}};
    // The tops of the first two texts differ by 0.5 mm and their sizes by 4 points, about 1.4 mm,
    // which still counts as one line; the text 6 mm lower starts another. The empty text at x = 30
    // leaves no cell between "sol" and "sağ".
    EXPECT_THAT(exports::linesOf(page), ElementsAre(ElementsAre("sol", "sağ"), ElementsAre("alt")));
}

TEST_F(PageExports, TheTextFormatsHoldThePagesLines) {
    // A space joins the texts of a line, and an empty line stands between the pages but not after
    // the last.
    EXPECT_EQ(contentOf(exported(PreviewExports::Format::text, "fatura.txt")),
              "Satış Faturası No: 000000000000001\r\nÇınar Gıda Ltd. Şti. İstanbul, TR\r\n"
              "Çelik çaydanlık 2 \"AD\" <b> 200,00\r\n\r\nToplam 200,00\r\nSayfa 2/2\r\n");
    // A comma or a quote in a text puts it in quotes, with inner quotes doubled: 2 "AD" <b>
    // becomes "2 ""AD"" <b>". The decimal comma makes "200,00" such a case too. Unlike in the
    // plain text, no empty line parts the pages.
    EXPECT_EQ(contentOf(exported(PreviewExports::Format::csv, "fatura.csv")),
              "Satış Faturası,No: 000000000000001\r\nÇınar Gıda Ltd. Şti.,\"İstanbul, TR\"\r\n"
              "Çelik çaydanlık,\"2 \"\"AD\"\" <b>\",\"200,00\"\r\nToplam,\"200,00\"\r\nSayfa 2/2\r\n");

    // Code page 857: ı 8D, ş 9F, Ç 80, İ 98, ç 87; a form feed between the pages and none after the last.
    const auto printed = contentOf(exported(PreviewExports::Format::dotMatrix, "fatura.prn"));
    // 17 bytes because each letter takes one byte in the code page; in UTF-8 the two ı and the ş
    // would take two each, making 20.
    EXPECT_EQ(printed.substr(0, 17), "Sat\x8D\x9F Faturas\x8D No");
    // The literal is split because a hex escape runs on through following hex digits: "\x8Dda"
    // would be read as a single escape. The same goes for the "e" and the "a" in the next check.
    EXPECT_THAT(printed, HasSubstr("\r\n\x80\x8Dnar G\x8D"
                                   "da"));
    EXPECT_THAT(printed, HasSubstr("\x98stanbul, TR\r\n\x80"
                                   "elik \x87"
                                   "aydanl\x8Dk"));
    EXPECT_THAT(printed, EndsWith("200,00\r\n\fToplam 200,00\r\nSayfa 2/2\r\n"));
    EXPECT_EQ(std::ranges::count(printed, '\f'), 1);

    const auto rtf = contentOf(exported(PreviewExports::Format::rtf, "fatura.rtf"));
    EXPECT_THAT(rtf, StartsWith("{\\rtf1\\ansi"));
    // RTF writes a letter outside ASCII as its decimal code point, followed by a substitute for
    // readers without Unicode: ı is U+0131, so 305, and ş is U+015F, so 351.
    EXPECT_THAT(rtf, HasSubstr("\r\nSat\\u305?\\u351? Faturas\\u305? No: 000000000000001\\par\r\n"));
    EXPECT_THAT(rtf, HasSubstr("\\u199?\\u305?nar G\\u305?da Ltd. \\u350?ti. \\u304?stanbul, TR\\par\r\n"));
    // The page break stands between the pages only; the closing brace comes straight after the
    // last paragraph.
    EXPECT_THAT(rtf, HasSubstr("200,00\\par\r\n\\page\r\nToplam 200,00\\par\r\nSayfa 2/2\\par\r\n}"));
}

TEST_F(PageExports, HtmlPlacesEachTextWhereItStandsAndTheSwitchMakesItADocFile) {
    const auto file = exported(PreviewExports::Format::html, "fatura.html");
    EXPECT_EQ(file, folder.path() / "fatura.html");
    const auto html = contentOf(file);
    EXPECT_THAT(html, HasSubstr("<meta charset=\"utf-8\">"));
    // Margins of 10 mm: the first text at (10, 10), the account's below it at 20, the second item's box at 90.
    EXPECT_THAT(html, HasSubstr("left:10.00mm;top:10.00mm;font-family:'DejaVu Sans';font-size:12.0pt;"
                                "font-weight:bold;width:60.00mm;text-align:left\">Satış Faturası</span>"));
    EXPECT_THAT(html, HasSubstr("left:90.00mm;top:10.00mm;"));
    EXPECT_THAT(html, HasSubstr("left:10.00mm;top:20.00mm;"));
    EXPECT_THAT(html, HasSubstr("text-align:right\">No: 000000000000001</span>"));
    // The template's &lt;b&gt; is decoded to <b> when the template is read, so it has to be
    // escaped again here, or the browser would take it for a tag.
    EXPECT_THAT(html, HasSubstr(">2 &quot;AD&quot; &lt;b&gt;</span>"));
    // The template's line lies at y = 28 from x = 0 to 128; the margins of 10 shift it to y = 38,
    // from 10 to 138.
    EXPECT_THAT(html, HasSubstr("<line x1=\"10.00\" y1=\"38.00\" x2=\"138.00\" y2=\"38.00\""));
    size_t divs = 0;
    // Starting at the next character keeps the search from finding the same tag again. From the
    // second search on, a div of whatever class counts, so the total of 2 also shows that no other
    // such div follows the first page's.
    for (auto at = html.find("<div class=\"page\">"); at != std::string::npos; at = html.find("<div class", at + 1))
        ++divs;
    EXPECT_EQ(divs, 2u);
    EXPECT_THAT(html, HasSubstr(">Sayfa 2/2</span>\n</div>\n</body>"));

    // Switched on only after the first export, so the same desk and the same requested name give
    // both results. Only the extension changes: the content of the .DOC file is still the HTML.
    demo.switchOn("DIZAYN", "GRSDZNHTMLTODOC");
    EXPECT_EQ(exported(PreviewExports::Format::html, "fatura.html"), folder.path() / "fatura.DOC");
    EXPECT_THAT(contentOf(folder.path() / "fatura.DOC"), HasSubstr(">Satış Faturası</span>"));
    // The other formats keep their names under the switch.
    EXPECT_EQ(exported(PreviewExports::Format::xml, "fatura.html"), folder.path() / "fatura.html");
}

TEST_F(PageExports, XmlHoldsEveryOperationOfEveryPage) {
    pugi::xml_document xml;
    // pugixml gives empty nodes and attributes for whatever is missing, so the lookups below fail
    // as comparisons and need no null checks.
    ASSERT_TRUE(xml.load_file(exported(PreviewExports::Format::xml, "fatura.xml").c_str()));
    const auto root = xml.child("pages");
    EXPECT_STREQ(root.attribute("width").value(), "148.00");
    EXPECT_STREQ(root.attribute("height").value(), "60.00");
    const auto first = root.child("page");
    EXPECT_STREQ(first.attribute("number").value(), "1");
    const auto title = first.child("text");
    EXPECT_STREQ(title.text().get(), "Satış Faturası");
    EXPECT_STREQ(title.attribute("x").value(), "10.00");
    EXPECT_STREQ(title.attribute("size").value(), "12.00");
    EXPECT_TRUE(title.attribute("bold").as_bool());
    EXPECT_STREQ(title.next_sibling("text").attribute("align").value(), "right");
    // The first band has seven texts, counting the three filled from the database; its line is an
    // element of its own and is not among them.
    EXPECT_EQ(std::distance(first.children("text").begin(), first.children("text").end()), 7);
    const auto line = first.child("line");
    EXPECT_STREQ(line.attribute("y1").value(), "38.00");
    EXPECT_STREQ(line.attribute("x2").value(), "138.00");
    EXPECT_STREQ(line.attribute("weight").value(), "1.00");
    const auto second = first.next_sibling("page");
    EXPECT_STREQ(second.attribute("number").value(), "2");
    // The last child is the text printed last, so this also checks that the operations keep their
    // order.
    EXPECT_STREQ(second.last_child().text().get(), "Sayfa 2/2");
    EXPECT_FALSE(second.next_sibling("page"));
}

TEST_F(PageExports, TheSpreadsheetsHaveASheetForEachPageWithALineToARow) {
    const auto xls = exported(PreviewExports::Format::excel, "fatura.xls");
    // Sheets are counted from 0 in page order, and a line of the page is a row of its sheet.
    EXPECT_EQ(cellsWithFreeXl(xls, 0), invoiceLines[0]);
    EXPECT_EQ(cellsWithFreeXl(xls, 1), invoiceLines[1]);

    const auto ods = exported(PreviewExports::Format::openDocument, "fatura.ods");
    int error = 0;
    zip_t* archive = zip_open(ods.c_str(), ZIP_RDONLY, &error);
    ASSERT_NE(archive, nullptr);
    // Reads a whole entry by the size in its directory record and returns its compression method
    // too, which matters for the mimetype entry.
    const auto part = [&](const char* name) {
        zip_stat_t stat;
        EXPECT_EQ(zip_stat(archive, name, 0, &stat), 0) << name;
        std::string bytes(stat.size, '\0');
        zip_file_t* read = zip_fopen(archive, name, 0);
        EXPECT_EQ(zip_fread(read, bytes.data(), stat.size), static_cast<zip_int64_t>(stat.size));
        zip_fclose(read);
        return std::pair{bytes, stat.comp_method};
    };
    // In an OpenDocument package the mimetype entry comes first and uncompressed, so that the
    // file's type can be told from its opening bytes. Both its place and its method are checked.
    EXPECT_STREQ(zip_get_name(archive, 0, 0), "mimetype");
    EXPECT_EQ(part("mimetype"), std::pair(std::string{"application/vnd.oasis.opendocument.spreadsheet"},
                                          static_cast<std::uint16_t>(ZIP_CM_STORE)));
    EXPECT_THAT(part("META-INF/manifest.xml").first, HasSubstr("manifest:full-path=\"content.xml\""));
    const auto content = part("content.xml").first;
    // The content has been copied into a string by now, so the archive can close before the XML is
    // parsed.
    zip_close(archive);

    pugi::xml_document xml;
    ASSERT_TRUE(xml.load_string(content.c_str()));
    std::vector<std::string> names;
    std::vector<std::vector<std::vector<std::string>>> tables;
    for (const auto table : xml.select_nodes("//table:table")) {
        names.emplace_back(table.node().attribute("table:name").value());
        auto& rows = tables.emplace_back();
        for (const auto row : table.node().children("table:table-row")) {
            auto& cells = rows.emplace_back();
            for (const auto cell : row.children("table:table-cell")) {
                // Amounts are typed as strings as well, so a spreadsheet program shows "200,00" as
                // printed, whatever its own number format.
                EXPECT_STREQ(cell.attribute("office:value-type").value(), "string");
                cells.emplace_back(cell.child("text:p").text().get());
            }
        }
    }
    EXPECT_THAT(names, ElementsAre("Sayfa 1", "Sayfa 2"));
    EXPECT_EQ(tables, invoiceLines);
}

TEST_F(PageExports, AFileThatCannotBeWrittenIsNamed) {
    // The folder "yok" is never created, so opening a file inside it has to fail.
    const auto missing = folder.path() / "yok" / "fatura";
    // Taking the count from the desk brings a newly added format under this check too. The message
    // has to hold the file's name, so that the user learns which file failed.
    for (int format = 0; format < static_cast<int>(desk.exportFormats().size()); ++format) {
        EXPECT_THAT([&] { desk.exportPages(format, missing.string() + ".x"); },
                    Throws<std::exception>(Property(&std::exception::what, HasSubstr("fatura.x"))))
            << format;
    }
    // This folder does exist, so the format number alone can be the reason for the exception.
    EXPECT_THROW(desk.exportPages(8, (folder.path() / "a").string()), std::out_of_range);
}

TEST_F(PageExports, TheMailGoesWithThePagesAsAPdfOfTheLayoutsName) {
    auto request = desk.EPostaIstegi();
    const std::filesystem::path pdf{request.EkDosya};
    EXPECT_EQ(pdf.filename(), "Faturax.pdf");
    EXPECT_EQ(request.Baslik, "E-Posta Gönderimi");
    EXPECT_EQ(request.Konu, "");
    EXPECT_EQ(request.RaporForm, nullptr);
    // pdfinfo pads its values with spaces, hence the "+" after the space in the pattern.
    EXPECT_THAT(commandOutput("pdfinfo " + pdf.string()), ContainsRegex("Pages: +2\n"));

    TRaporEPosta mail{request};
    EXPECT_FALSE(mail.sheet().formatChosen);
    EXPECT_EQ(mail.sheet().formats.back(), "PDF");
    const auto outcome = mail.send({.to = "patron@demo.test", .copy = "", .subject = "Fatura", .body = "Ektedir."});
    // Without a sent message there is no mail to take apart, so the test ends here with the
    // mailer's own message.
    ASSERT_TRUE(outcome.sent) << outcome.message;
    const auto sent = smtp.text("1.eml");
    EXPECT_THAT(readableMail(sent),
                AllOf(HasSubstr("To: patron@demo.test\r\n"), HasSubstr("filename=\"Faturax.pdf\"")));
    constexpr std::string_view mark = "Content-Disposition: attachment";
    // From the attachment's header on, the first empty line ends the headers of that part; 4 is
    // the length of "\r\n\r\n". The body runs to the "\r\n--" of the next boundary, which cannot
    // occur earlier because standard base64 has no hyphen.
    const auto start = sent.find("\r\n\r\n", sent.find(mark)) + 4;
    const auto received = folder.path() / "gelen.pdf";
    std::ofstream{received, std::ios::binary} << unbased(sent.substr(start, sent.find("\r\n--", start) - start));
    // Finding the Turkish words in the received copy shows that the PDF came through the mail
    // intact and holds its text as text, not as a picture.
    const auto text = commandOutput("pdftotext -layout " + received.string() + " -");
    EXPECT_THAT(text, AllOf(HasSubstr("Satış Faturası"), HasSubstr("Çınar Gıda Ltd. Şti."), HasSubstr("Sayfa 2/2")));

    // The PDF lives in the desk's own folder, which goes with the desk.
    {
        PreviewExports other{pages, "x"};
        const std::filesystem::path file{other.EPostaIstegi().EkDosya};
        EXPECT_TRUE(std::filesystem::exists(file));
        // Carries the path out of the block, so that it can be looked up once the desk is gone.
        request.EkDosya = file.string();
    }
    EXPECT_FALSE(std::filesystem::exists(request.EkDosya));
}

} // namespace
} // namespace talvoren::test
