/*
 * Prints sample lines through a small Word template and reads the saved package back to check its
 * XML, relationships and pictures. The WordOutput fixture writes the template as a zip, stores a
 * layout whose WORDKEY values name the template's placeholders, and fills a LinePrinter with lines
 * and field values. A test then changes the layout tables, the lines or the files, calls DizaynOku
 * and after it Bas, and looks at the output file, the printer's text or the print log. Changes to
 * the layout come before DizaynOku, so that the printer reads them. The tests share the template,
 * logo and output paths in the demo's home folder.
 */
#include "platform/base/errors.hpp"
#include "printing.hpp"
#include "printing/word/word_print.hpp"

#include <pugixml.hpp>
#include <zip.h>

namespace talvoren::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr std::string_view wordNamespaces =
    R"(xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" )"
    R"(xmlns:wp="http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing" )"
    R"(xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main" )"
    R"(xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture" )"
    R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";

/// A run holding an inline picture with that alternative text.
std::string placeholder(std::string_view description) {
    // The picture measures 914400 by 457200 EMU, one inch by half an inch, which the first test
    // looks for again after the logo is replaced. Each placeholder embeds the same relationship,
    // rIdSablon, so a different id on a printed picture proves that it was exchanged. The
    // description goes into the attribute unescaped and must hold no quotes, ampersands or angle
    // brackets.
    return fmt::format(R"(<w:r><w:drawing><wp:inline><wp:extent cx="914400" cy="457200"/>)"
                       R"(<wp:docPr id="1" name="Resim" descr="{}"/><a:graphic><a:graphicData>)"
                       R"(<pic:pic><pic:blipFill><a:blip r:embed="rIdSablon"/></pic:blipFill></pic:pic>)"
                       R"(</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>)",
                       description);
}

/// A page: the document number, the logo's content control, the line table of one row, the footer's total, and the
/// page setup.
std::string templateBody() {
    // The alternative texts differ on purpose from the WORDKEY values stored by the fixture: "AD"
    // stands for key 'ad', "tutar" for 'TUTAR', and "Belge no alanı" only contains 'NO'. The logo
    // is the exception, as its key is the tag of the content control and not the picture's text.
    // The single top border is there so that its removal can be seen.
    return fmt::format(
        R"(<?xml version="1.0" encoding="UTF-8"?><w:document {}><w:body>)"
        R"(<w:p><w:r><w:t xml:space="preserve">Fatura </w:t></w:r>{}</w:p>)"
        R"(<w:sdt><w:sdtPr><w:tag w:val="LOGO"/></w:sdtPr><w:sdtContent><w:p>{}</w:p></w:sdtContent></w:sdt>)"
        R"(<w:tbl><w:tblPr><w:tblBorders><w:top w:val="single"/></w:tblBorders></w:tblPr>)"
        R"(<w:tr><w:tc><w:p>{}</w:p></w:tc><w:tc><w:p>{}</w:p></w:tc></w:tr></w:tbl><w:p>{}</w:p>)"
        R"(<w:sectPr><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:body></w:document>)",
        wordNamespaces, placeholder("Belge no alanı"), placeholder("Şirket resmi"), placeholder("AD"),
        placeholder("tutar"), placeholder("TOPLAM"));
}

// An ASSERT that fails here returns from this helper only; the caller goes on, with the failure
// recorded.
void writeZip(const fs::path& file, const std::map<std::string, std::string>& parts) {
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(archive, nullptr);
    // The final 0 leaves the buffer with the caller, and libzip does not copy it. The bytes are
    // read when the archive is closed, so the map must live until then.
    for (const auto& [name, bytes] : parts)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    // Nothing reaches the disk before this call: closing reads the sources and writes the archive.
    ASSERT_EQ(zip_close(archive), 0);
}

// Gives each entry's unpacked bytes by its name. A file that is missing or is no zip gives an
// empty map, so callers can tell it by the absent part and no assertion is needed here.
std::map<std::string, std::string> readZip(const fs::path& file) {
    std::map<std::string, std::string> parts;
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY, &error);
    if (!archive) return parts;
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        zip_stat_t stat;
        zip_stat_index(archive, index, 0, &stat);
        // The size in the entry's statistics is the unpacked one, so a single read can fill the
        // string.
        std::string bytes(stat.size, '\0');
        zip_file_t* entry = zip_fopen_index(archive, index, 0);
        zip_fread(entry, bytes.data(), stat.size);
        zip_fclose(entry);
        // The name belongs to the open archive; the map makes its own copy before the archive is
        // let go.
        parts.emplace(stat.name, std::move(bytes));
    }
    // Discarding closes the archive without writing anything back, which suits one opened only for
    // reading.
    zip_discard(archive);
    return parts;
}

/// Prints lines from a list, each with its name and amount.
class LinePrinter : public SamplePrinter {
public:
    using SamplePrinter::SamplePrinter;

    // The number of lines decides how many pages the layout needs: four lines at three a page make
    // two.
    int SatirSayisi() override { return static_cast<int>(lines.size()); }
    // The chosen line is kept for ProgramSahaDegeri, which indexes the list with it directly, so
    // line numbers count from zero.
    void SatiraGit(int line) override { current = line; }
    std::string ProgramSahaDegeri(const TDizaynSaha& field) override {
        // Field 100 is the name, placed as text, and 101 the amount, formatted as a number. Other
        // numbers, such as 7001 and 7002, go to the base class.
        if (field.ALANNO == 100) return SahaMetniYerlestir(lines[current].first, field);
        if (field.ALANNO == 101) return SayiSahaMetni(field, false, lines[current].second);
        return SamplePrinter::ProgramSahaDegeri(field);
    }

    std::vector<std::pair<std::string, double>> lines;
    int current = 0;
};

// A ready layout 1 with its template, logo and four lines. Tests that need another case change the
// database or the printer before DizaynOku.
struct WordOutput : Printing {
    WordOutput() {
        // The eight leading bytes are the PNG signature, which marks the content as a PNG whatever
        // the rest holds. The readable tail lets a test recognise these bytes in the saved
        // package.
        const auto picture = std::string{"\x89PNG\r\n\x1a\n", 8} + "yeni resim";
        writeZip(
            templateFile,
            {{"[Content_Types].xml",
              R"(<?xml version="1.0"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
              R"(<Override PartName="/word/document.xml" ContentType="application/)"
              R"(vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/></Types>)"},
             {"word/document.xml", templateBody()},
             {"word/_rels/document.xml.rels",
              R"(<?xml version="1.0"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/)"
              R"(relationships"><Relationship Id="rIdSablon" Type="http://schemas.openxmlformats.org/)"
              R"(officeDocument/2006/relationships/image" Target="media/image1.png"/></Relationships>)"},
             {"word/media/image1.png", "eski resim"}});
        // The temporary stream closes at the end of the statement, so the logo is complete on disk
        // before any print opens it.
        std::ofstream{logo, std::ios::binary} << picture;
        demo.setSetting(wordFileKey, "WordFileName", output.string());
        // At three lines a page the four sample lines spill onto a second page, which brings the
        // section break and the repeated header into play.
        storeLayout(1, fmt::format("PRINTERPORT = 10, BASVESAKLA = 1, MAXKALADEDI = 3, SABLONDOSYAPATH = '{}'",
                                   templateFile.string()));
        // SAHAYERI parts the fields: '1' for those in the page header, '2' for those in the line
        // table and '3' for the footer's total.
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, ALANNO, UZUNLUK, WORDKEY", "'1', 'P', 1, 7001, 6, 'NO'");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, ACIKLAMA, WORDKEY",
                   fmt::format("'1', 'R', 2, '{}', 'LOGO'", logo.string()));
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, ALANNO, UZUNLUK, WORDKEY", "'2', 'P', 0, 100, 10, 'ad'");
        // Two decimals here, with the Turkish formats set below, turn 1.5 into "1,50".
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, SUTUN, ALANNO, UZUNLUK, ONDALIK, WORDKEY",
                   "'2', 'P', 0, 20, 101, 0, 2, 'TUTAR'");
        storeField(1, "SAHAYERI, SAHATIPI, SATIR, ALANNO, WORDKEY", "'3', 'P', 1, 7002, 'TOPLAM'");
        open();
        (*session)->formats = FormatSettings::turkish();
        // The total is a ready text and is not added up by the print; it is chosen to agree with
        // the lines, 1.5 + 2 + 3 + 4.25 = 10.75.
        printer.values = {{7001, "A-1"}, {7002, "10,75"}};
        printer.lines = {{"Kalem", 1.5}, {"Vida", 2}, {"Somun", 3}, {"Pul", 4.25}};
    }

    /// The saved document.xml.
    pugi::xml_document saved() {
        // Stays empty when the output or its document part is missing, so a test sees absent nodes
        // and no exception. The parse option keeps a text of blanks alone when it is its element's
        // only child; without it the " " values that the tests expect would be lost.
        pugi::xml_document document;
        const auto parts = readZip(output);
        if (const auto found = parts.find("word/document.xml"); found != parts.end())
            document.load_string(found->second.c_str(), pugi::parse_default | pugi::parse_ws_pcdata_single);
        return document;
    }

    // Takes the text directly inside each node, in the order of the node set; a node without text
    // gives an empty string, so the counts still agree.
    static std::vector<std::string> texts(const pugi::xpath_node_set& nodes) {
        std::vector<std::string> found;
        for (const auto& node : nodes) found.push_back(node.node().child_value());
        return found;
    }

    // These paths are set before the constructor's body runs, which already writes to them, and
    // after the base class has made the demo home.
    fs::path templateFile = demo.home() / "sablon.docx";
    fs::path logo = demo.home() / "logo.png";
    fs::path output = demo.home() / "cikti.docx";
    LinePrinter printer{1};
};

TEST_F(WordOutput, FillsTheTemplateAndRepeatsItForEachPageOfLines) {
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(14, true, false, TekrarModu::none));

    const auto document = saved();
    const auto body = document.child("w:document").child("w:body");
    // Four lines of three a page: two pages, parted by one section break with the template's page setup.
    const auto pages = document.select_nodes("//w:p/w:pPr/w:sectPr/w:pgSz[@w:w='11906']");
    // The last page's setup is a direct child of the body and is not matched by this path, so two
    // pages give one break.
    EXPECT_EQ(pages.size(), 1U);
    const auto tables = body.select_nodes("w:tbl");
    ASSERT_EQ(tables.size(), 2U);
    // A copy of the row for each line; the spare copy is gone.
    EXPECT_THAT(texts(tables[0].node().select_nodes("w:tr/w:tc[1]//w:t")), ElementsAre("Kalem", "Vida", "Somun"));
    EXPECT_THAT(texts(tables[0].node().select_nodes("w:tr/w:tc[2]//w:t")), ElementsAre("1,50", "2,00", "3,00"));
    // The fourth line stands alone on the second page, with no empty rows to fill up the three.
    EXPECT_THAT(texts(tables[1].node().select_nodes("w:tr//w:t")), ElementsAre("Pul", "4,25"));
    // Each page's header, its key found in a longer alternative text; the footer on the last page only.
    EXPECT_THAT(texts(body.select_nodes("w:p/w:r/w:t")), ElementsAre("Fatura ", "A-1", " ", "Fatura ", "A-1", "10,75"));
    // Only the logo's pictures are left; the first took the field's picture at the size of the one there.
    const auto pictures = document.select_nodes("//wp:inline");
    // One logo for each of the two pages; a placeholder left unfilled would raise the count.
    ASSERT_EQ(pictures.size(), 2U);
    // The content control is taken away while the picture it held stays.
    EXPECT_EQ(document.select_nodes("//w:tag[@w:val='LOGO']").size(), 0U);
    // Follows the picture through the package: its relationship id leads to a target, and the
    // target to the stored bytes.
    const std::string embedded = pictures[0].node().select_node(".//a:blip").node().attribute("r:embed").value();
    EXPECT_NE(embedded, "rIdSablon");
    EXPECT_STREQ(pictures[0].node().child("wp:extent").attribute("cx").value(), "914400");
    const auto parts = readZip(output);
    pugi::xml_document relations;
    relations.load_string(parts.at("word/_rels/document.xml.rels").c_str());
    const std::string target =
        relations.child("Relationships").find_child_by_attribute("Id", embedded.c_str()).attribute("Target").value();
    // An id that is not found gives an empty target; stopping here keeps the lookup below from
    // throwing. Targets are relative to the word folder, hence the prefix.
    ASSERT_FALSE(target.empty());
    EXPECT_THAT(parts.at("word/" + target), EndsWith("yeni resim"));
    // The template's content types do not declare png, so the print has to add the extension along
    // with the picture.
    EXPECT_THAT(parts.at("[Content_Types].xml"), HasSubstr(R"(Extension="png")"));
    EXPECT_FALSE(fs::exists(logo)); // The picture file of the job is used up.
    // Borders are removed unless the switch keeps them.
    EXPECT_EQ(document.select_nodes("//w:tblBorders/w:top[@w:val='nil']").size(), 2U);
}

TEST_F(WordOutput, TheSavedDocumentIsItsOwnersAloneAndReplacesALink) {
    // This target is never created, so the link dangles. Saving through the link would make the
    // file appear, which the check after the print rules out.
    const auto elsewhere = demo.home() / "elsewhere.docx";
    fs::create_symlink(elsewhere, output);
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(14, true, false, TekrarModu::none));
    EXPECT_FALSE(fs::exists(elsewhere));
    // symlink_status does not follow links, so these are the permissions of the output itself:
    // reading and writing for the owner, nothing for group or others.
    EXPECT_EQ(fs::symlink_status(output).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_FALSE(saved().child("w:document").empty());
}

TEST_F(WordOutput, EachCopyIsADocumentOfItsOwnFromPageOne) {
    // Three copies are saved under the same file name, one after the other.
    demo.execute("UPDATE DIZAYNGENEL SET BASIMADEDI = 3 WHERE SABITID = 1");
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(14, true, false, TekrarModu::none));
    EXPECT_EQ(printer.copy, 3);
    const auto document = saved(); // The last copy, saved over the others.
    // Two tables are the pages of one copy. Copies joined in one document would give six.
    EXPECT_EQ(document.select_nodes("//w:body/w:tbl").size(), 2U);
    EXPECT_THAT(texts(document.select_nodes("//w:body/w:tbl[1]/w:tr/w:tc[1]//w:t")),
                ElementsAre("Kalem", "Vida", "Somun"));
}

TEST_F(WordOutput, LinesNeverRunOffAPageOfOneLine) {
    demo.execute("UPDATE DIZAYNGENEL SET MAXKALADEDI = 1 WHERE SABITID = 1");
    ASSERT_TRUE(printer.DizaynOku());
    printer.line = 5; // Left by an earlier print, it must not run the first page's lines on.
    ASSERT_TRUE(printer.Bas(14, true, false, TekrarModu::none));
    const auto document = saved();
    const auto tables = document.select_nodes("//w:body/w:tbl");
    // Four lines at one a page need four tables, and the loop below checks that none holds a
    // second row.
    ASSERT_EQ(tables.size(), 4U);
    for (const auto& table : tables) EXPECT_EQ(table.node().select_nodes("w:tr").size(), 1U);
}

TEST_F(WordOutput, PagesOfTotalledLinesEndAndBeginWithTheCarriedTotals) {
    // The amount field is made numeric and totalled, with its sum carried from page to page under
    // the caption given here.
    demo.execute("UPDATE DIZAYNGENEL SET TOPBASSAT = 10, dbNakYekAcik = 'Nakli Yekun' WHERE SABITID = 1\n"
                 "UPDATE DIZAYNKALEM SET SAYISAL = 1, TOPLAMAL = 'E', SONSAYFATOP = 'E' WHERE WORDKEY = 'TUTAR'");
    printer.lines.clear();
    // Line n has the name Ln and the amount n, so a running total tells which lines went into it.
    for (int line = 1; line <= 7; ++line) printer.lines.emplace_back(fmt::format("L{}", line), line);
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(14, true, false, TekrarModu::none));

    // Three rows a page, of which the carried totals take one on the pages after the first; a blank copy of the row
    // stands before each carried-total row.
    const std::vector<std::vector<std::string>> names{{"L1", "L2", "L3", " ", "Nakli Yekun"},
                                                      {"Nakli Yekun", "L4", "L5", " ", "Nakli Yekun"},
                                                      {"Nakli Yekun", "L6", "L7", " "}};
    // The totals run on over the pages: 1 + 2 + 3 = 6, then 6 + 4 + 5 = 15, then 15 + 6 + 7 = 28.
    // On the last page 28,00 stands in the blank row itself, so its name is a blank and no caption
    // follows.
    const std::vector<std::vector<std::string>> amounts{{"1,00", "2,00", "3,00", " ", "6,00"},
                                                        {"6,00", "4,00", "5,00", " ", "15,00"},
                                                        {"15,00", "6,00", "7,00", "28,00"}};
    const auto document = saved();
    const auto tables = document.select_nodes("//w:body/w:tbl");
    ASSERT_EQ(tables.size(), 3U);
    for (std::size_t page = 0; page < 3; ++page) {
        EXPECT_EQ(texts(tables[page].node().select_nodes("w:tr/w:tc[1]//w:t")), names[page]) << "page " << page + 1;
        EXPECT_EQ(texts(tables[page].node().select_nodes("w:tr/w:tc[2]//w:t")), amounts[page]) << "page " << page + 1;
    }
}

TEST_F(WordOutput, ATemplateThatIsNoWordDocumentFailsThePrint) {
    // Plain text takes the place of the whole zip. DizaynOku still succeeds, as the template is
    // judged only when the print begins.
    std::ofstream{templateFile, std::ios::binary} << "düz metin";
    ASSERT_TRUE(printer.DizaynOku());
    // Making the Word output directly shows the precise message. Bas does not let it out: it
    // returns false and logs a general text.
    EXPECT_THAT([&] { TWordBasim{printer}; },
                ThrowsMessage<EKavrinWarning>(HasSubstr("bir Word belgesi olarak okunamadı")));
    EXPECT_FALSE(printer.Bas(14, true, false, TekrarModu::none));
    EXPECT_FALSE(fs::exists(output));
    EXPECT_THAT(demo.rows("SELECT YAZICIADI, HATA FROM DZNBASIMLOG"),
                ElementsAre(HasSubstr("Dizayn basımı çıktı kanalına yazılamadı.")));
}

TEST_F(WordOutput, AnOutputThatCannotBeMadeFailsThePrint) {
    struct Case {
        std::string_view general;
        std::string_view fileName;
    };
    // Must outlive the loop, because the cases hold only views of the text.
    const auto missingFolder = (demo.home() / "yok" / "cikti.docx").string();
    for (const auto& [general, fileName] : {Case{"BASVESAKLA = 0", ""}, // No word processor prints it.
                                            Case{"BASVESAKLA = 1", missingFolder}}) {
        SCOPED_TRACE(general);
        demo.execute(fmt::format("UPDATE DIZAYNGENEL SET {} WHERE SABITID = 1", general));
        // The first case has no name of its own and keeps the fixture's; the second sets
        // BASVESAKLA back to 1, so that only the folder is at fault.
        if (!fileName.empty()) demo.setSetting(wordFileKey, "WordFileName", std::string{fileName});
        // A new printer for each case reads the changed layout with nothing left from the print
        // before.
        LinePrinter failing{1};
        failing.lines = printer.lines;
        ASSERT_TRUE(failing.DizaynOku());
        EXPECT_FALSE(failing.Bas(14, true, false, TekrarModu::none));
    }
    EXPECT_FALSE(fs::exists(missingFolder));
    EXPECT_THAT(demo.rows("SELECT HATA FROM DZNBASIMLOG"), Each(HasSubstr("Dizayn basımı çıktı kanalına yazılamadı.")));
}

TEST_F(WordOutput, AMailLayoutGivesTheDocumentAsHtml) {
    // The switch lies in another table, keyed by DIZAYNNO and not SABITID.
    demo.execute("UPDATE DizaynSabitEkr SET MODULEPOSTA = 1 WHERE DIZAYNNO = 1");
    ASSERT_TRUE(printer.DizaynOku());
    ASSERT_TRUE(printer.Bas(14, true, false, TekrarModu::none));
    // The result goes to the printer's output text, and no file is saved.
    EXPECT_FALSE(fs::exists(output));
    // The fixed text and the filled placeholder are separate runs in the template and come out
    // joined in one paragraph.
    EXPECT_THAT(printer.output, HasSubstr("<p>Fatura A-1</p>"));
    EXPECT_THAT(printer.output, HasSubstr("<tr><td><p>Kalem</p>\r\n</td><td><p>1,50</p>\r\n</td></tr>"));
}

} // namespace
} // namespace talvoren::test
