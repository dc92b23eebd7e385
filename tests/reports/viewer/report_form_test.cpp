#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "core/services/messages.hpp"
#include "core/session/installation.hpp"
#include "file_queues.hpp"
#include "platform/base/clock.hpp"
#include "platform/base/files.hpp"
#include "printing/channel/device_record.hpp"
#include "printing/mail/e_signature.hpp"
#include "reports/viewer/ports.hpp"
#include "reports/viewer/report_form.hpp"
#include "suite/libraries/decimals.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The report extension library as a test sees it.
struct Extensions : ReportExtensionPort {
    bool RaporSakla(TBasisRaporForm&) override { return calls.emplace_back("RaporSakla"), true; }
    bool RaporOku(TBasisRaporForm&) override { return calls.emplace_back("RaporOku"), true; }
    bool TaslakGoster(TBasisRaporForm&) override { return calls.emplace_back("TaslakGoster"), true; }
    bool RaporPostala(TBasisRaporForm&) override { return calls.emplace_back("RaporPostala"), true; }
    bool ShowInformation(TBasisRaporForm&, int pages) override { return pageCounts.push_back(pages), true; }

    std::vector<std::string> calls;
    std::vector<int> pageCounts;
};

Ports withExtensions(const std::shared_ptr<Extensions>& extensions) {
    auto ports = builtInLibraries();
    ports.plug<ReportExtensionPort>(extensions);
    return ports;
}

struct ReportForm : testing::Test {
    void fillColumn(int column, int first, int last, const std::string& text) {
        for (int row = first; row <= last; ++row) form.RaporBook.SetTextRC(row, column, text);
    }

    test::TestCompany demo;
    std::shared_ptr<Extensions> extensions = std::make_shared<Extensions>();
    test::TestSession user{demo, withExtensions(extensions)};
    TBasisRaporForm form;
    test::TemporaryFolder folder;
};

TEST_F(ReportForm, OnlyAReportOfAProgramThatTheUserMayNotRunIsLocked) {
    demo.execute(R"(
        INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME)
        VALUES (0, 7, 4, 1, 'E', 'E', 'H', 'H'), (0, 7, 4, 2, 'E', 'H', 'H', 'H'))");
    user->AdminMi = false;
    user->KullaniciNo = 7;
    ASSERT_TRUE(KullaniciHaklariniYukle(7));
    const struct {
        std::uint16_t program;
        bool locked;
    } cases[] = {{TBasisRaporForm::NoProgram, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& [program, locked] : cases) {
        TBasisRaporForm report;
        report.SetProgramKodu(4, 9);
        report.ProgramNumber = program;
        report.FormShow();
        EXPECT_EQ(report.RaporFormYetkiKontrol(), !locked) << program;
        EXPECT_EQ(report.MenuDurumu().lockHidesMenus, locked) << program;
        for (bool allowed : {report.RaporBook.AllowDesigner, report.RaporBook.AllowInCellEditing,
                             report.RaporBook.AllowDelete, report.RaporBook.AllowEditHeaders})
            EXPECT_EQ(allowed, !locked) << program;
        // The keys copy and paste only where the report is not locked.
        report.RaporBook.SetTextRC(1, 1, "120");
        report.RaporBook.SetActiveCell(1, 1);
        report.RaporBookKeyDown('C', true);
        report.RaporBook.SetActiveCell(2, 1);
        report.RaporBookKeyDown('V', false);
        EXPECT_EQ(report.RaporBook.TextRC(2, 1), "");
        report.RaporBookKeyDown('V', true);
        EXPECT_EQ(report.RaporBook.TextRC(2, 1), locked ? "" : "120") << program;
    }
}

TEST_F(ReportForm, AColumnTakesTheWidthOfItsMostFrequentTextLength) {
    fillColumn(1, 1, 10, "ABCDEFG");
    fillColumn(1, 11, 20, "ABCDE");
    // All empty: auto-fitted, which leaves an empty column as it was.
    form.RaporBook.SetColWidth(2, 2, 1000);
    // The empty rows are the most, but a text wins over them.
    fillColumn(3, 13, 20, "XY");
    // A tie goes to the length met first.
    fillColumn(4, 1, 5, "ABCD");
    fillColumn(4, 6, 10, "ABCDEF");
    for (int column = 1; column <= 4; ++column) form.KolonGenislikAyarla(column, false);
    EXPECT_EQ(form.RaporBook.ColWidth(1), (7 + 1) * 292);
    EXPECT_EQ(form.RaporBook.ColWidth(1), 2336);
    EXPECT_EQ(form.RaporBook.ColWidth(2), 1000);
    EXPECT_EQ(form.RaporBook.ColWidth(3), (2 + 1) * 292);
    EXPECT_EQ(form.RaporBook.ColWidth(4), (4 + 1) * 292);

    // Wide counts whole characters and one more.
    form.KolonGenislikAyarla(1, true);
    EXPECT_EQ(form.RaporBook.ColWidth(1), (7 + 1 + 1) * 256);

    // Only the first 255 rows are looked at.
    fillColumn(5, 1, 255, "AB");
    fillColumn(5, 256, 900, "ABCDEFGHIJ");
    form.KolonGenislikAyarla(5, false);
    EXPECT_EQ(form.RaporBook.ColWidth(5), (2 + 1) * 292);
}

TEST_F(ReportForm, AutoFitStopsAtTheWidestColumnAllowed) {
    form.RaporBook.SetTextRC(1, 1, std::string(70, 'W'));
    form.RaporBook.SetTextRC(1, 2, "AB");
    form.KolonOtomatikGenislik(-1, 1, false, 2, 0);
    EXPECT_EQ(form.RaporBook.ColWidth(1), TBasisRaporForm::MaxColumnWidth);
    EXPECT_LT(form.RaporBook.ColWidth(2), TBasisRaporForm::MaxColumnWidth);

    // The text-fit attribute chooses the most frequent length over the auto-fit.
    form.ReportData_.write<ReportCode::fitToCommonLength>(1, true);
    form.KolonlariSigdir(-1, 1, 2, 0);
    EXPECT_EQ(form.RaporBook.ColWidth(1), (70 + 1 + 1) * 256);
}

TEST_F(ReportForm, RightToLeftReversesTheColumnsOfEverySheet) {
    user->RightToLeft = true;
    form.RaporBook.SetNumSheets(2);
    for (int sheet : {1, 2}) {
        form.RaporBook.SetSheet(sheet);
        for (int column = 1; column <= 3; ++column) {
            form.RaporBook.SetTextRC(1, column, std::string(1, static_cast<char>('A' + column - 1)));
            form.RaporBook.SetNumberRC(2, column, column);
            form.RaporBook.SetColWidth(column, column, 1000 * column);
        }
    }
    form.RaporBook.SetSheet(1);
    form.MenuDurumAyarla(true, false);
    for (int sheet : {1, 2}) {
        form.RaporBook.SetSheet(sheet);
        EXPECT_EQ(form.RaporBook.LastCol(), 3);
        EXPECT_EQ(form.RaporBook.TextRC(1, 1), "C");
        EXPECT_EQ(form.RaporBook.TextRC(1, 3), "A");
        EXPECT_EQ(form.RaporBook.NumberRC(2, 1), 3);
        EXPECT_EQ(form.RaporBook.ColWidth(1), 3000);
        EXPECT_EQ(form.RaporBook.ColWidth(2), 2000);
        EXPECT_EQ(form.RaporBook.ColWidth(3), 1000);
    }
    form.RaporBook.SetSheet(1);

    TBasisRaporForm keeps;
    keeps.ReportNoSwapColumnPosition = true;
    keeps.RaporBook.SetTextRC(1, 1, "A");
    keeps.RaporBook.SetTextRC(1, 2, "B");
    keeps.MenuDurumAyarla(true, false);
    EXPECT_EQ(keeps.RaporBook.TextRC(1, 1), "A");
}

TEST_F(ReportForm, TheCharacterSetFollowsTheSwitchTheCultureAndTheLanguage) {
    const struct {
        int culture;
        int language;
        const char* charSetParameter;
        int charSet;
        const char* font;
    } cases[] = {
        {2, 0, nullptr, 178, nullptr}, {6, 3, nullptr, 178, nullptr},
        {0, 3, nullptr, 204, nullptr}, {0, 4, nullptr, -1, "Kavrin Tahoma - AZ"},
        {0, 0, "162", 162, nullptr},   {2, 0, "161", 161, nullptr},
        {0, 0, nullptr, -1, nullptr},
    };
    const auto standardFont = form.RaporBook.DefaultFontName();
    const int standardCharSet = form.RaporBook.DefaultFontCharSet();
    for (const auto& run : cases) {
        test::TestSession session{demo};
        session->CalismaKulturu = run.culture;
        session->DilNumarasi = run.language;
        if (run.charSetParameter) session->CustomPrm.Add("RAPOR", "CHARSET", run.charSetParameter);
        TBasisRaporForm report;
        report.RaporBook.SetTextRC(16384, 256, "x");
        const auto far = report.RaporBook.CellFormatRC(16384, 256);
        const int charSet = run.charSet == -1 ? standardCharSet : run.charSet;
        EXPECT_EQ(report.RaporBook.DefaultFontCharSet(), charSet) << run.culture << run.language;
        EXPECT_EQ(far.font.charSet, charSet) << run.culture << run.language;
        EXPECT_EQ(report.RaporBook.CellFormatRC(1, 1).font.charSet, charSet);
        EXPECT_EQ(far.font.name, run.font ? run.font : standardFont);
        EXPECT_EQ(report.RaporBook.Selection(), (sheets::CellRange{1, 1, 1, 1}));
    }
}

TEST_F(ReportForm, NumberFormatsFollowTheNumericDisplaySettings) {
    // Without program codes the form has no settings.
    form.KolonFormatla(2, 3);
    EXPECT_EQ(form.RaporBook.CellFormatRC(5, 2).numberFormat, "General");

    form.SetProgramKodu(4, 1);
    form.KolonFormatla(2, 3);
    EXPECT_EQ(form.RaporBook.CellFormatRC(16384, 2).numberFormat, "#,##0.00");
    EXPECT_EQ(form.RaporBook.CellFormatRC(1, 3).numberFormat, "General");
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(2), 3);
    // A cell's kind does not replace the column's.
    form.KolonFormatla(2, 1, 7);
    EXPECT_EQ(form.RaporBook.CellFormatRC(7, 2).numberFormat, "#,##0.000");
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(2), 3);
    form.KolonFormatla(4, 2, 7);
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(4), 2);
    form.KolonFormatla(5, 0);
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(5), 0);

    demo.setSetting(DecimalSettings::key, "SifirlariGosterme", true);
    test::TestSession hiding{demo};
    TBasisRaporForm report;
    report.SetProgramKodu(4, 1);
    report.KolonFormatla(1, 3);
    EXPECT_EQ(report.RaporBook.CellFormatRC(1, 1).numberFormat, "#,##0.##");
    EXPECT_EQ(report.NDSOndalikTipi, TNDSOndalikTipi::notSifirGosterme);
}

TEST_F(ReportForm, OutputFilesGetTheirExtensionOnlyWhenTheyHaveNone) {
    form.RaporBook.SetTextRC(1, 1, "Kod");
    form.RaporBook.SetTextRC(1, 2, "Tutar");
    form.RaporBook.SetTextRC(2, 1, "120.01");
    form.RaporBook.SetNumberRC(2, 2, 1500);
    form.ReportTextFileName = "  " + (folder.path() / "rapor").string() + " ";
    form.ReportExcelFileName = (folder.path() / "rapor.xl").string();
    form.ReportHTMLFileName = (folder.path() / "sayfa").string();
    form.RaporDosyalariniKaydet();

    EXPECT_EQ(readFile(folder.path() / "rapor.TXT"), "Kod\tTutar\r\n120.01\t1500\r\n");
    EXPECT_THAT(readFile(folder.path() / "sayfa.HTM"), testing::HasSubstr(">120.01</td>"));
    sheets::Workbook back;
    back.Read(folder.path() / "rapor.xl", sheets::SheetFile::Excel);
    EXPECT_EQ(back.TextRC(1, 2), "Tutar");
    EXPECT_EQ(back.TextRC(2, 1), "120.01");
    EXPECT_EQ(back.NumberRC(2, 2), 1500);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "rapor.TXT.NED"));

    // The e-mail form writes the sheet by the control's file types.
    form.DosyayaYaz(folder.path() / "KavRapor.Txt", RaporSayfasi::DosyaTipi::text);
    EXPECT_EQ(readFile(folder.path() / "KavRapor.Txt"), "Kod\tTutar\r\n120.01\t1500\r\n");
}

TEST_F(ReportForm, SignedFilesGetASignatureBesideThem) {
    const auto key = folder.path() / "anahtar.pem";
    const auto certificate = folder.path() / "sertifika.pem";
    const auto made = std::system(("openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj '/CN=Rapor' -nodes "
                                   "-keyout " +
                                   key.string() + " -out " + certificate.string() + " >/dev/null 2>&1")
                                      .c_str());
    ASSERT_EQ(made, 0);
    demo.setSetting(TKavImza::settingsKey, "Sertifika", certificate.string());
    demo.setSetting(TKavImza::settingsKey, "Anahtar", key.string());
    test::TestSession signing{demo};
    TBasisRaporForm report;
    report.RaporBook.SetTextRC(1, 1, "İmzalı");
    report.ReportSignFiles = true;
    report.ReportTextFileName = (folder.path() / "imzali").string();
    report.ReportHTMLFileName = (folder.path() / "imzali").string();
    report.RaporDosyalariniKaydet();
    for (const char* file : {"imzali.TXT", "imzali.HTM"}) {
        const auto content = folder.path() / file;
        const auto verified =
            std::system(("openssl cms -verify -binary -inform DER -purpose any -in " + content.string() +
                         ".NED -content " + content.string() + " -CAfile " + certificate.string() + " >/dev/null 2>&1")
                            .c_str());
        EXPECT_EQ(verified, 0) << file;
    }
}

TEST_F(ReportForm, AFileThatCannotBeWrittenIsToldAndTheNextIsStillWritten) {
    form.RaporBook.SetTextRC(1, 1, "A");
    const auto missing = (folder.path() / "yok" / "rapor").string();
    form.ReportExcelFileName = missing;
    form.ReportTextFileName = (folder.path() / "rapor.txt").string();
    takeLastPrompt();
    form.RaporDosyalariniKaydet();
    EXPECT_THAT(takeLastPrompt(), testing::StartsWith(ModuleMessageText(1134, 10) + "\n" + missing + ".XLS\n"));
    EXPECT_EQ(readFile(folder.path() / "rapor.txt"), "A\r\n");

    // Without a signature to sign with, nothing is written.
    form.ReportSignFiles = true;
    form.ReportTextFileName = (folder.path() / "b").string();
    EXPECT_THROW(form.RaporDosyalariniKaydet(), EKavrinWarning);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "b.TXT"));
}

TEST_F(ReportForm, CountingPagesReportsTheSumOfEverySheetOnceAfterAllCopies) {
    form.PrinterOperations = TYaziciIslemi::yiSayfaGoster;
    form.RaporBook.SetNumSheets(3);
    for (int sheet : {1, 2, 3}) {
        form.RaporBook.SetSheet(sheet);
        form.RaporBook.SetTextRC(1, 1, "Satır");
    }
    // The third sheet breaks into three pages.
    form.RaporBook.SetTextRC(2, 1, "x");
    form.RaporBook.SetTextRC(3, 1, "y");
    form.RaporBook.AddRowPageBreak(2);
    form.RaporBook.AddRowPageBreak(3);

    form.CopyCount = 0;
    form.Yazdir();
    EXPECT_THAT(extensions->pageCounts, IsEmpty());

    form.CopyCount = 2;
    form.Yazdir();
    EXPECT_THAT(extensions->pageCounts, ElementsAre(2 * (1 + 1 + 3)));

    // Without the library the count is not shown, and that is said.
    test::TestSession bare{demo};
    TBasisRaporForm report;
    report.PrinterOperations = TYaziciIslemi::yiSayfaGoster;
    report.RaporBook.SetTextRC(1, 1, "x");
    takeLastPrompt();
    report.Yazdir();
    EXPECT_EQ(takeLastPrompt(), ModuleMessageText(1131, 10));
}

TEST_F(ReportForm, ADraftReportIsMeasuredInCharactersWhenCompleteAndEachCopyPrintedAsTextLines) {
    auto queues = std::make_shared<FileQueues>(folder.path());
    auto ports = withExtensions(extensions);
    ports.plug<SpoolerPort>(queues);
    const test::TestSession drafting{demo, ports};
    TBasisRaporForm report;
    report.Draft = true;
    report.RaporBook.SetTextRC(1, 1, "Ürün");
    report.RaporBook.SetTextRC(2, 1, "Şeker");
    report.RaporBook.SetNumberRC(2, 2, 12.5);
    report.RaporBitti();
    // The report is as wide as its columns in characters.
    const int first = report.ReportData_.read<ReportCode::draftWidth>(0);
    const int second = report.ReportData_.read<ReportCode::draftWidth>(1);
    EXPECT_GE(first, 5);
    EXPECT_GT(second, 0);
    EXPECT_EQ(report.ReportCharCount, first + second);

    report.CopyCount = 2;
    report.Yazdir();
    EXPECT_EQ(queues->finished, 2);
    EXPECT_THAT(queues->titles, ElementsAre("Rapor", "Rapor"));
    // Code page 857: Ş is 9E, e k e r as they are.
    EXPECT_NE(readFile(queues->file(-1))
                  .find("\x9e"
                        "eker"),
              std::string::npos);

    report.PrinterOperations = TYaziciIslemi::yiSayfaGoster;
    report.Yazdir();
    EXPECT_THAT(extensions->pageCounts, ElementsAre(2));
    EXPECT_EQ(queues->finished, 2) << "counting pages prints nothing";
}

TEST_F(ReportForm, AReportKeepsThePrintersDeviceRecordAndPrintsOnThatPrinter) {
    auto queues = std::make_shared<FileQueues>(folder.path());
    queues->printers = 3;
    queues->defaultPrinter = 1;
    auto ports = withExtensions(extensions);
    ports.plug<SpoolerPort>(queues);
    const test::TestSession printing{demo, ports};
    TBasisRaporForm report;
    report.ReportPrinterIndex = 7;
    report.YaziciAyariniAktar();
    EXPECT_THAT(report.RaporBook.PrintDevMode, IsEmpty()) << "no such printer";

    report.ReportPrinterIndex = -1;
    report.YaziciAyariniAktar();
    ASSERT_EQ(report.RaporBook.PrintDevMode.size(), 156U);
    EXPECT_EQ(PrinterDevice::read(report.RaporBook.PrintDevMode)->queue, "queue1");

    report.RaporBook.SetTextRC(1, 1, "Şeker");
    report.PrinterOperations = TYaziciIslemi::yiYaz;
    report.Yazdir();
    EXPECT_THAT(queues->opened, ElementsAre(1)) << "the default printer when the record was taken";
    EXPECT_EQ(readFile(queues->file(1)).substr(0, 5), "%PDF-");
}

TEST_F(ReportForm, PrintingAnEmptyReportSaysThereIsNothingToPrint) {
    form.PrinterOperations = TYaziciIslemi::yiYaz;
    takeLastPrompt();
    form.Yazdir();
    EXPECT_EQ(takeLastPrompt(), ModuleMessageText(1132, 10));
    EXPECT_THAT(extensions->pageCounts, IsEmpty());
}

TEST_F(ReportForm, RowsRunOnToANewSheetThatKeepsTheHeaderAndFooter) {
    form.RaporBook.SetPrintHeader("&CRapor");
    form.RaporBook.SetPrintFooter("&RSayfa &P");
    int row = 16383;
    form.SonrakiSatir(row);
    EXPECT_EQ(row, 16384);
    EXPECT_EQ(form.RaporBook.NumSheets(), 1);
    form.SonrakiSatir(row);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(form.RaporBook.NumSheets(), 2);
    EXPECT_EQ(form.RaporBook.Sheet(), 2);
    EXPECT_EQ(form.RaporBook.PrintHeader(), "&CRapor");
    EXPECT_EQ(form.RaporBook.PrintFooter(), "&RSayfa &P");

    form.Kapat();
    form.SonrakiSatir(row);
    EXPECT_EQ(row, 1);
}

TEST_F(ReportForm, CellsAddNumbersToTheirSlotsTotals) {
    form.HucreYaz(Variant{"Kasa"}, 0, 1, 1);
    form.HucreYaz(Variant{125.5}, 1, 1, 2, 3);
    form.HucreYaz(Variant{}, 1, 2, 2, 3);
    form.HucreYaz(Variant{1000.25}, 1, 3, 2, 3);
    EXPECT_EQ(form.RaporBook.TextRC(1, 1), "Kasa");
    EXPECT_EQ(form.RaporBook.TypeRC(2, 2), sheets::CellType::Number);
    EXPECT_EQ(form.RaporBook.NumberRC(2, 2), 0);
    EXPECT_EQ(form.RaporBook.NumberRC(3, 2), 1000.25);
    EXPECT_EQ(form.TasinanToplam(3), 1125.75);
    EXPECT_EQ(form.GrupToplami(3), 1125.75);
    form.GrupToplamiSifirla(3);
    EXPECT_EQ(form.GrupToplami(3), 0);
    EXPECT_EQ(form.TasinanToplam(3), 1125.75);
    EXPECT_EQ(form.TasinanToplam(4), 0);
}

// A date cell and the time on the pages are written as the home's locale writes a day; a text stays as it is.
TEST_F(ReportForm, DaysAreWrittenAsTheHomesLocaleWritesThem) {
    const FixedClock clock{DateTime::of(2026, 3, 5, {9, 7})};
    for (const auto& [locale, day, time] :
         {std::tuple{"tr-TR", "31.01.2026", "05.03.2026 09:07"}, std::tuple{"en-US", "1/31/2026", "3/5/2026 09:07"}}) {
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        const test::TestSession shown{demo};
        TBasisRaporForm sheet;
        sheet.HucreYaz(Variant{DateTime::of(2026, 1, 31)}, 0, 1, 1);
        sheet.HucreYaz(Variant{"31.01.2026"}, 0, 1, 2);
        EXPECT_EQ(sheet.RaporBook.TextRC(1, 1), day) << locale;
        EXPECT_EQ(sheet.RaporBook.TextRC(1, 2), "31.01.2026") << locale;
        EXPECT_EQ(sheet.TarihSaatMetni(), time) << locale;
    }
}

TEST_F(ReportForm, TheWheelScrollsTwelveRowsANotchAndAMarkedCellIsBold) {
    form.RaporBook.SetTopRow(100);
    form.FormMouseWheel(120);
    EXPECT_EQ(form.RaporBook.TopRow(), 88);
    form.FormMouseWheel(-240);
    EXPECT_EQ(form.RaporBook.TopRow(), 112);
    form.FormMouseWheel(120 * 20);
    EXPECT_EQ(form.RaporBook.TopRow(), 1);

    form.HucreBicimiIsaretle(4, 2);
    EXPECT_TRUE(form.RaporBook.CellFormatRC(4, 2).font.bold);
    EXPECT_FALSE(form.RaporBook.CellFormatRC(4, 3).font.bold);
    EXPECT_EQ(form.RaporBook.Selection(), (sheets::CellRange{4, 2, 4, 2}));
}

TEST_F(ReportForm, TheTimeTextAndTheAbortTest) {
    const FixedClock clock{DateTime::of(2026, 3, 5, {9, 7})};
    EXPECT_EQ(form.TarihSaatMetni(), "05.03.2026 09:07");
    EXPECT_TRUE(TBasisRaporForm::IslemIptalMi(EAbort{}));
    EXPECT_FALSE(TBasisRaporForm::IslemIptalMi(Exception{"Nothing to print"}));
}

TEST_F(ReportForm, TheExtensionLibrarysCommandsNeedTheReportsKey) {
    form.OzelSakla();
    form.OzelOku();
    form.TaslakAyar();
    EXPECT_FALSE(form.MenuDurumu().ownLayouts);
    // Mailing needs no key.
    form.EPosta();
    EXPECT_THAT(extensions->calls, ElementsAre("RaporPostala"));
    extensions->calls.clear();

    form.ReportUniqueID = "MUH-MIZAN";
    form.MenuDurumAyarla(false, false);
    EXPECT_TRUE(form.MenuDurumu().ownLayouts);
    EXPECT_FALSE(form.MenuDurumu().optionsEnabled);
    form.OzelSakla();
    form.OzelOku();
    form.TaslakAyar();
    EXPECT_THAT(extensions->calls, ElementsAre("RaporSakla", "RaporOku", "TaslakGoster"));
}

TEST_F(ReportForm, CompletingAReportFitsWritesAndThenClosesOnlyAFormThatPrintsByItself) {
    int flashes = 0;
    int closes = 0;
    form.OnFlash = [&] { ++flashes; };
    form.OnCloseRequest = [&] { ++closes; };
    int endings = 0;
    form.OnKavScrSys_RaporKapanis = [&](TBasisRaporForm&) { ++endings; };
    form.RaporBook.SetTextRC(1, 1, "Hesap");
    form.RaporBook.SetTextRC(2, 1, "100");
    form.RaporBook.SetTextRC(1, 2, std::string(20, 'x'));
    form.ReportTextFileName = (folder.path() / "bitti").string();
    form.RaporBitti();
    EXPECT_TRUE(form.Finished);
    EXPECT_TRUE(form.MenuDurumu().optionsEnabled);
    EXPECT_TRUE(form.MenuDurumu().toolBarVisible);
    EXPECT_EQ(endings, 1);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "bitti.TXT"));
    EXPECT_GT(form.RaporBook.ColWidth(2), form.RaporBook.ColWidth(1));
    EXPECT_EQ(flashes, 1);
    EXPECT_EQ(closes, 0);
    EXPECT_FALSE(form.Closing());

    TBasisRaporForm counting;
    counting.OnCloseRequest = [&] { ++closes; };
    counting.PrinterOperations = TYaziciIslemi::yiSayfaGoster;
    counting.RaporBook.SetTextRC(1, 1, "x");
    counting.RaporBitti();
    EXPECT_THAT(extensions->pageCounts, ElementsAre(1));
    EXPECT_TRUE(counting.Closing());
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace talvoren
