/*
 * Lays out report templates, given as XML text, into page documents and compares the texts and
 * pictures that each page draws. The first tests hand a template and in-memory data sets straight
 * to readTemplate and BandReport, and check paging, totals, expressions and refusals. The later
 * tests go through layout 7 in the database, whose row names a template file that a test rewrites
 * before it prints, designs or exports. Their prompt and designer doubles are plugged into the
 * ports before the session starts, and the layout is read with DizaynOku before a report is built
 * on it.
 */
#include "core/ports.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "printing.hpp"
#include "printing/bands/band_report.hpp"
#include "printing/bands/report_print.hpp"
#include "printing/page/painter.hpp"
#include "printing/ports.hpp"
#include "scripting/amount_words.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using namespace testing;
using bands::DataSet;

/// The texts that each page shows, in the order they were drawn.
std::vector<std::vector<std::string>> textsOf(const page::Document& document) {
    std::vector<std::vector<std::string>> pages;
    for (const auto& page : document.pages) {
        // The page's entry is added before its operations are looked at, so a page without text
        // still gives an empty list. Lines, polygons and pictures are passed over, so a position
        // in this list matches one in page.operations only while the page has drawn nothing but
        // text.
        auto& texts = pages.emplace_back();
        for (const auto& operation : page.operations)
            if (const auto* text = std::get_if<page::Text>(&operation)) texts.push_back(text->text);
    }
    return pages;
}

/// Five rows in two groups: CODE, GRP, AMOUNT.
DataSet rows() {
    // The sums differ for each scope, so a wrong total shows which one was taken: 1 + 2 = 3 for
    // group 1, 3 + 4 + 5 = 12 for group 2, 15 in all. The rows of a group stand together. The
    // set's name is in small letters and its columns in capitals, while the templates write both
    // ROWS.GRP and rows.code: names match whatever their case.
    DataSet set{.name = "rows", .columns = {"CODE", "GRP", "AMOUNT"}};
    for (const auto& [code, group, amount] :
         {std::tuple{"A", 1, 1.0}, {"B", 1, 2.0}, {"C", 2, 3.0}, {"D", 2, 4.0}, {"E", 2, 5.0}})
        set.rows.push_back({Variant{code}, Variant{group}, Variant{amount}});
    return set;
}

// A page of 100 mm whose body, between a header and a footer of 10 mm and margins of 10 mm, holds six bands of 10.
constexpr std::string_view listTemplate = R"(<report name="Liste" width="100" height="100" left="10" top="10"
        right="10" bottom="10">
  <page-header height="10">
    <text width="40">Liste</text>
    <total x="40" width="40" align="right" dataset="ROWS" of="ROWS.AMOUNT" scope="running" format="0.00"/>
  </page-header>
  <data dataset="rows" height="10">
    <header height="10"><text>Kod</text></header>
    <group by="ROWS.GRP">
      <header height="10"><text>Grup [ROWS.GRP]</text></header>
      <footer height="10"><total of="ROWS.AMOUNT" format="0.00"/></footer>
    </group>
    <text width="40">[rows.code]</text>
    <text x="40" width="40" align="right" format="0.00">[ROWS.AMOUNT * 2]</text>
    <footer height="10"><text>Toplam</text><total x="40" of="ROWS.AMOUNT" format="0.00"/></footer>
  </data>
  <page-footer height="10">
    <text>Sayfa [Page]/[Pages]</text>
    <total x="40" dataset="ROWS" of="ROWS.AMOUNT" format="0.00"/>
  </page-footer>
</report>)";

struct BandReports : Printing {
    // The expected texts need the Turkish session: decimal commas such as 0,00 and Turkish error
    // messages.
    BandReports() { startTurkish(); }

    page::Document laidOut(std::string_view text, std::vector<DataSet> sets) {
        // The template stays in a local, so it outlives the temporary BandReport that lays it out.
        // A template that can't be read throws here, before any data is used.
        const auto report = bands::readTemplate(text, "liste.xml");
        return bands::BandReport{report, std::move(sets), {}, folder.path()}.Hazirla();
    }

    TemporaryFolder folder;
};

// Page 2 fills its six bands too: the repeated header, C, D, E, the group's total and the grand
// total. The running total in the page header holds what the earlier pages printed, 0,00 and then
// 1 + 2 = 3,00. The page footer's total, which names no scope, sums its own page's rows: 3,00 and
// then 12,00.
TEST_F(BandReports, RowsFlowOverPagesUnderTheirHeadersWithGroupPageAndRunningTotals) {
    const auto document = laidOut(listTemplate, {rows()});
    // Page 1: the data header, group 1 with A and B and its total, and group 2's header fill the six bands; C does
    // not fit and opens page 2 under the repeated headers.
    EXPECT_THAT(textsOf(document), ElementsAre(ElementsAre("Liste", "0,00", "Kod", "Grup 1", "A", "2,00", "B", "4,00",
                                                           "3,00", "Grup 2", "Sayfa 1/2", "3,00"),
                                               ElementsAre("Liste", "3,00", "Kod", "C", "6,00", "D", "8,00", "E",
                                                           "10,00", "12,00", "Toplam", "15,00", "Sayfa 2/2", "12,00")));
    // Page 2 draws Liste, 3,00 and Kod first, so C is operation 3 and its doubled amount operation
    // 4. Its y is the 10 of the top margin, 10 of page header and 10 of data header; its x is the
    // left margin, as the item gives none. std::get throws if the operation is no text.
    const auto& c = std::get<page::Text>(document.pages[1].operations[3]);
    EXPECT_EQ(c.text, "C");
    EXPECT_DOUBLE_EQ(c.y, 30); // Below the page header and the repeated data header.
    EXPECT_DOUBLE_EQ(c.x, 10);
    const auto& amount = std::get<page::Text>(document.pages[1].operations[4]);
    // The template's align and width reach the page unchanged, so the painter can place the number
    // at the right edge of its 40 mm.
    EXPECT_EQ(amount.align, page::Align::right);
    EXPECT_DOUBLE_EQ(amount.width, 40);
}

// Without rows no group opens, so neither its header nor its footer is drawn. The totals still
// print as a formatted zero, not as an empty text, and the page count is 1.
TEST_F(BandReports, AnEmptyDatasetPrintsItsHeaderAndFooterWithNothingTotalled) {
    auto none = rows();
    none.rows.clear();
    EXPECT_THAT(textsOf(laidOut(listTemplate, {none})),
                ElementsAre(ElementsAre("Liste", "0,00", "Kod", "Toplam", "0,00", "Sayfa 1/1", "0,00")));
}

TEST_F(BandReports, ExpressionsCalculateJoinAndReadFields) {
    // Multiplication binds before addition, a minus may stand before a number, and + joins as soon
    // as one side is text: A and 1 / 4 give A0,25. Inside quotes, two quotes stand for one and a
    // bracket is plain text. Outside an expression, two opening brackets print one, so the fourth
    // case is a bracket, the field's value and a bracket. A band that belongs to no data reads the
    // first row's fields, and its Line is 0.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"[1 + 2 * 3]", "7"},
        {"[(1 + 2) * 3 - -1]", "10"},
        {"[ROWS.CODE + ROWS.AMOUNT / 4]", "A0,25"},
        {"['it''s ' + ROWS.GRP]", "it's 1"},
        {"[[[ROWS.CODE]]", "[A]"},
        {"Satır [Line] / [Pages]", "Satır 0 / 1"},
        {"['[' + ROWS.CODE + ']']", "[A]"},
    };
    for (const auto& [text, expected] : cases) {
        // The case goes into the XML unescaped, so it can't hold a less-than sign or an ampersand.
        const auto report = fmt::format(R"(<report><band height="5"><text>{}</text></band></report>)", text);
        EXPECT_THAT(textsOf(laidOut(report, {rows()})), ElementsAre(ElementsAre(expected))) << text;
    }
    // A field that the data lacks stops the print.
    EXPECT_THAT([&] { laidOut(R"(<report><band height="5"><text>[ROWS.NONE]</text></band></report>)", {rows()}); },
                ThrowsMessage<Exception>(HasSubstr("Rapor verisinde ROWS.NONE sahası yok.")));
    // The message tells an unknown data set from a known one that lacks the column.
    EXPECT_THAT([&] { laidOut(R"(<report><band height="5"><text>[X.Y]</text></band></report>)", {rows()}); },
                ThrowsMessage<Exception>(HasSubstr("Rapor verisi X yok.")));
}

// Only readTemplate is called, so each of these refusals comes while the template is read, before
// data or layout. Among the cases are unknown elements, attributes and functions, a wrong number
// of arguments, values out of range and a band higher than the page. A total must say what it
// sums, and in a page footer, which lies in no data element, also which data set.
TEST_F(BandReports, AHostileOrBrokenTemplateIsRefusedNamingItAndWhy) {
    const std::string big(1'100'000, ' ');
    std::string items = "<report><band height=\"5\">";
    // One item more than the 2000 that the message names.
    for (int index = 0; index < 2001; ++index) items += "<line/>";
    items += "</band></report>";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<report><band>", "satır 1"},
        {"<rapor/>", "<report>"},
        {"<report></report><rm/>", "<rm>: <report> öğesinden sonra bir şey olamaz"},
        {"<report><script/></report>", "<script>: bilinmeyen öğe"},
        {"<report><band height='5'><text onload='x'/></band></report>", "bilinmeyen nitelik 'onload'"},
        {"<report width='1e9'/>", "'width' 10 ile 2000 arasında olmalı"},
        {"<report><band height='5'><text x='300'/></band></report>", "'x' 0 ile 210 arasında olmalı"},
        {"<report><band height='5'><text size='abc'/></band></report>", "'size' sayı olmalı"},
        {"<report><band height='5'><text>[Shell('rm')]</text></band></report>", "bilinmeyen fonksiyon SHELL"},
        {"<report><band height='5'><text>[Rakam2Yazi(1)]</text></band></report>", "RAKAM2YAZI 3 değer alır"},
        {"<report><band height='5'><text>[ROWS.CODE</text></band></report>", "']' eksik"},
        {"<report><band height='5'><text>[" + std::string(40, '(') + "1" + std::string(40, ')') +
             "]</text></band></report>",
         "çok derin"},
        {"<report><band height='300'/></report>", "sayfaya sığmıyor"},
        {"<report><data dataset='X'><footer height='5'><total/></footer></data></report>", "'of' gerekli"},
        {"<report><page-footer height='5'><total of='1'/></page-footer></report>", "'dataset' gerekli"},
        {"<report>" + big + "</report>", "bayttan büyük"},
        {items, "2000 öğeden fazla"},
    };
    // The message must hold both the template's path and the reason. The case shown on failure is
    // cut to 80 characters, as one of them is over a megabyte long.
    for (const auto& [text, why] : cases)
        EXPECT_THAT([&] { bands::readTemplate(text, "/sablonlar/fatura.xml"); },
                    ThrowsMessage<Exception>(
                        AllOf(HasSubstr("Rapor şablonu okunamadı (/sablonlar/fatura.xml)"), HasSubstr(why))))
            << text.substr(0, 80);
}

TEST_F(BandReports, TheLayoutsNameMakesAFileNameWithoutSeparatorsOrParentFolders) {
    // Separators, control characters and pairs of dots drop out wherever they stand, so a/..b
    // becomes ab, while the single dot of win.ini stays. Spaces and Turkish letters inside the
    // name are kept. When nothing is left, as for four dots or a slash between spaces, the name is
    // Rapor.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"Fatura", "Fatura"},
        {"../../etc/passwd", "etcpasswd"},
        {"..\\..\\win.ini", "win.ini"},
        {"a/..b", "ab"},
        {"....", "Rapor"},
        {" / ", "Rapor"},
        {"Satış Faturası", "Satış Faturası"},
        {"x\ny", "xy"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(GuvenliDosyaAdi(name), expected) << name;
}

/// Records what the user was shown.
struct Prompts : PromptPort {
    // Answers at once, so a print that reports an error doesn't wait for a user, and keeps the
    // texts in the order they came.
    MessageAnswer ShowKavMesaj(const std::string& text, MessageKind) override {
        shown.push_back(text);
        return MessageAnswer::ok;
    }
    std::vector<std::string> shown;
};

/// The designer gives back the text it is told to.
struct Designer : ReportDesignerPort {
    std::optional<std::string> TasarimAc(const std::string& title, const std::string&,
                                         std::span<const bands::TemplateFunction> functions) override {
        opened = title;
        // Each call adds to the list, so a test has to read it before it opens the designer a
        // second time.
        for (const auto& function : functions) listed.emplace_back(function.declaration);
        return saved;
    }
    std::string opened;
    std::vector<std::string> listed;
    // Empty stands for a designer closed without saving; TasarimAc then returns false.
    std::optional<std::string> saved;
};

/// Graphic layout 7 on the page model, whose template is a file of the test's folder.
struct GraphicLayouts : Printing {
    GraphicLayouts() {
        storeLayout(7, "PRINTERPORT = 8");
        // The layout's name holds folder steps on purpose of the export test, which expects the
        // file name raporx.
        demo.execute("UPDATE DizaynSabitEkr SET GRSDZN = 'E', DZNADI = '../../rapor/x' WHERE DIZAYNNO = 7");
        demo.execute(fmt::format("INSERT INTO FASTREPORTDIZAYN VALUES (7, '{}')", templateFile.string()));
        // S1 has picture bytes, S2 a row whose picture is NULL, and S9, which a test asks for, has
        // no row.
        demo.execute("INSERT INTO EVRAK (TABLOTIPI, KOD, BILGI) VALUES (1, 'S1', 0x89504E47), (1, 'S2', NULL)");
        writeTemplate("<report><band height='5'><text>Boş</text></band></report>");
        auto ports = builtInLibraries();
        ports.plug<PromptPort>(prompts);
        ports.plug<ReportDesignerPort>(designer);
        startTurkish(ports);
        // The printer is an optional because it is built only here, once the session has started;
        // a plain member would be built before the constructor's body runs.
        printer.emplace(7);
        // EXPECT, since GoogleTest's ASSERT macros return from the function and can't be used in a
        // constructor.
        EXPECT_TRUE(printer->DizaynOku());
    }

    // Replaces the whole file. Binary mode keeps the bytes as given, so a test can compare them,
    // and the temporary stream closes at the end of the statement, before anything reads the file.
    void writeTemplate(std::string_view text) const { std::ofstream{templateFile, std::ios::binary} << text; }

    /// The texts of a report of one band with the items.
    std::vector<std::vector<std::string>> printed(std::string_view items) {
        writeTemplate(fmt::format("<report><band height='5'>{}</band></report>", items));
        TFastReportBasim report{*printer};
        report.RaporuBas(false, -1);
        // Kept in the fixture, since the report ends with this function and a test may want the
        // pictures, which textsOf leaves out. The next call overwrites them.
        pages = report.pages();
        return textsOf(pages);
    }

    TemporaryFolder folder;
    // Built from folder, so it must stay declared after it: members are initialised in the order
    // of their declaration.
    std::filesystem::path templateFile = folder.path() / "rapor.xml";
    std::shared_ptr<Prompts> prompts = std::make_shared<Prompts>();
    std::shared_ptr<Designer> designer = std::make_shared<Designer>();
    std::optional<SamplePrinter> printer;
    page::Document pages;
};

TEST_F(GraphicLayouts, TheTemplatesFunctionsGiveWordsSingleValuesAndPictures) {
    // The last argument picks the language: 0 gives Turkish words, 1 English, and 2 an empty text.
    // In the template 256 gives Turkish again, because the parameter is a Byte and 256 wraps round
    // to 0.
    EXPECT_EQ(TFastReportBasim::Rakam2Yazi(12.5, 2, 0), "ONİKİ TL ELLİ Kr");
    EXPECT_EQ(TFastReportBasim::Rakam2Yazi(12.5, 2, 1), "Twelve,Fifty");
    EXPECT_EQ(TFastReportBasim::Rakam2Yazi(12.5, 2, 2), "");
    EXPECT_THAT(printed("<text>[Rakam2Yazi(12.5, 2, 256)]|[SonucDeger('SELECT ''a''')]</text>"),
                ElementsAre(ElementsAre("ONİKİ TL ELLİ Kr|a")));
    // A query without a row gives null and no error. More than one column, more than one row or
    // SQL that can't run is a warning.
    EXPECT_TRUE(TFastReportBasim::SonucDeger("SELECT 1 WHERE 1 = 0").isNull());
    EXPECT_THAT(
        [] { TFastReportBasim::SonucDeger("SELECT 1, 2"); },
        ThrowsMessage<EKavrinWarning>(StrEq("Dizaynda kullanılan SQL sorgulaması için birden fazla saha aktif")));
    EXPECT_THAT(
        [] { TFastReportBasim::SonucDeger("SELECT 1 UNION ALL SELECT 2"); },
        ThrowsMessage<EKavrinWarning>(StrEq("Dizaynda kullanılan SQL sorgulaması için birden fazla kayıt aktif")));
    EXPECT_THROW(TFastReportBasim::SonucDeger("SELEC 1"), EKavrinWarning);

    // The picture goes into the item of that name; a code without a picture changes nothing.
    printed("<picture name='Logo' width='20' height='5'>ResimBas('logo', 'S1')</picture>"
            "<picture name='Bos' width='20' height='5'>ResimBas('Bos', 'S9')</picture>");
    // Stops the test before the indexing below. The single operation is the Logo picture, found as
    // 'logo' whatever the case; Bos draws nothing, as S9 has no picture.
    ASSERT_THAT(pages.pages, SizeIs(1));
    ASSERT_THAT(pages.pages[0].operations, SizeIs(1));
    const auto& picture = std::get<page::Picture>(pages.pages[0].operations[0]);
    // The operation holds a file's path, not the bytes, and that file is still there after the
    // report that drew it has ended.
    EXPECT_EQ(file(picture.file), "\x89PNG");
    // With no item of that name the function's value is the picture's bytes. An item of the name
    // that is a text, not a picture, is a typecast error, and a NULL picture is an error as well.
    EXPECT_THAT(printed("<text>[ResimBas('Yok', 'S1')]</text>"), ElementsAre(ElementsAre("\x89PNG")));
    EXPECT_THAT([&] { printed("<text name='Baslik'>[ResimBas('BASLIK', 'S1')]</text>"); },
                ThrowsMessage<Exception>(StrEq("Invalid class typecast")));
    EXPECT_THAT([&] { printed("<text>[ResimBas('Yok', 'S2')]</text>"); },
                ThrowsMessage<Exception>(StrEq("JPEG bilgisi okunamadı !...")));
}

TEST_F(GraphicLayouts, ALayoutWithoutATemplateOrWithABrokenOneFailsItsPrintAndSaysWhy) {
    demo.execute("DELETE FROM FASTREPORTDIZAYN");
    // Without a row for the layout the file name is empty, and building the report already throws.
    EXPECT_THAT([&] { TFastReportBasim{*printer}; },
                ThrowsMessage<Exception>(StrEq("Cannot open file \"\". No such file or directory")));

    demo.execute(fmt::format("INSERT INTO FASTREPORTDIZAYN VALUES (7, '{}')", templateFile.string()));
    writeTemplate("<report><band height='5'><text>[Shell('rm -rf /')]</text></band></report>");
    // Through the printer the broken template doesn't throw: Bas returns false, the user is shown
    // the template's path and the reason, and the log gets only the general output error.
    EXPECT_FALSE(printer->Bas(14, true, false, TekrarModu::none));
    EXPECT_THAT(prompts->shown, ElementsAre(AllOf(HasSubstr("Rapor şablonu okunamadı (" + templateFile.string() + ")"),
                                                  HasSubstr("bilinmeyen fonksiyon SHELL"))));
    EXPECT_THAT(demo.rows("SELECT DIZAYNNO, HATA FROM DZNBASIMLOG"),
                ElementsAre("7|Dizayn basımı çıktı kanalına yazılamadı."));

    writeTemplate("<report><band height='5'><text>Tamam</text></band></report>");
    // The same printer prints once the file is right, so a failed print leaves nothing behind that
    // blocks the next, and the template is read afresh.
    EXPECT_TRUE(printer->Bas(14, true, false, TekrarModu::none));
    EXPECT_THAT(textsOf(printer->graphicPages), ElementsAre(ElementsAre("Tamam")));
}

TEST_F(GraphicLayouts, TheDesignerSavesTheTemplateOnlyWithTheRightToChangeAndOnlyATemplate) {
    TFastReportBasim report{*printer};
    const std::string before = file(templateFile);
    const std::string changed = "<report><band height='5'><text>Yeni</text></band></report>";

    (*session)->AdminMi = false;
    // Leaves the user one row of rights, for the session's own module and program, with DUZELTME,
    // the right to change, as the only 'H'. AdminMi is cleared first, since with it set the saves
    // below get past this check.
    demo.execute(fmt::format("DELETE FROM TBLKULLANPROGP INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, "
                             "MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME) VALUES (0, {}, {}, {}, 'E', 'E', "
                             "'H', 'E')",
                             (*session)->KullaniciNo, (*session)->GetModulNo(), (*session)->GetProgramNo()));
    ASSERT_TRUE(KullaniciHaklariniYukle((*session)->KullaniciNo));
    EXPECT_ANY_THROW(report.TasarimKaydet(changed));
    // The refusal comes before the file is opened for writing, so the old template is still whole.
    EXPECT_EQ(file(templateFile), before);

    (*session)->AdminMi = true;
    // The right alone isn't enough: the text must also read as a template, and this is checked
    // before the file is replaced.
    EXPECT_THAT([&] { report.TasarimKaydet("<report><rm/></report>"); },
                ThrowsMessage<Exception>(HasSubstr("<rm>: bilinmeyen öğe")));
    EXPECT_EQ(file(templateFile), before);

    designer->saved = changed;
    EXPECT_TRUE(report.TasarimAc());
    EXPECT_EQ(designer->opened, "../../rapor/x");
    EXPECT_THAT(designer->listed, ElementsAre("Function Rakam2Yazi(Rakam:double;Ond:integer;Dil:Byte): string;",
                                              "Function SonucDeger(fSQL:string): Variant;",
                                              "Function ResimBas(fpicViewName:string;fKod:string): Variant;"));
    EXPECT_EQ(file(templateFile), changed);
    // The report was built before the designer ran, yet it prints the saved template.
    report.RaporuBas(false, -1);
    EXPECT_THAT(textsOf(report.pages()), ElementsAre(ElementsAre("Yeni")));
    designer->saved.reset();
    EXPECT_FALSE(report.TasarimAc());
}

TEST_F(GraphicLayouts, TheExportedPdfTakesTheLayoutsNameInsideItsFolder) {
    TFastReportBasim report{*printer};
    report.RaporuBas(false, -1);
    std::filesystem::create_directories(folder.path() / "cikti");
    // A link where the file goes is replaced, never written through; the file is its owner's alone.
    const auto elsewhere = folder.path() / "elsewhere.pdf";
    // The link's target doesn't exist, so a write through the link would create elsewhere.pdf,
    // which the test then looks for.
    std::filesystem::create_symlink(elsewhere, folder.path() / "cikti" / "raporx.pdf");
    const auto exported = report.PdfAktar(folder.path() / "cikti");
    EXPECT_EQ(exported, folder.path() / "cikti" / "raporx.pdf");
    EXPECT_THAT(commandOutput("pdftotext " + exported.string() + " -"), HasSubstr("Boş"));
    EXPECT_FALSE(std::filesystem::exists(elsewhere));
    // symlink_status looks at the name itself and doesn't follow a link, so these are the rights
    // of a file that took the link's place.
    EXPECT_EQ(std::filesystem::symlink_status(exported).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Where the layout's name would lead if used as a path: two steps up from cikti is the parent
    // of the test's folder.
    EXPECT_FALSE(std::filesystem::exists(folder.path().parent_path() / "rapor"));

    // The print queue takes the installed printer at the layout's position.
    demo.execute("UPDATE DIZAYNGENEL SET PRINTERPORT = 7");
    // The old printer has already read port 8, so a new one is built to read the changed row.
    // Position 99 lies past the end of the printer list and throws.
    printer.emplace(7);
    ASSERT_TRUE(printer->DizaynOku());
    TFastReportBasim queued{*printer};
    EXPECT_THAT([&] { queued.RaporuBas(false, 99); },
                ThrowsMessage<std::exception>(StrEq("List index out of bounds (99)")));
}

} // namespace
} // namespace talvoren::test
