/*
 * Drives a finished report to its outputs: text, Excel and HTML files, signatures, printed copies,
 * page counts and the closing of the form. Cells are filled directly in the form's workbook, then
 * one command is run, and the result is read back from the temporary folder, from the recorded
 * extension calls or from the last prompt. Tests that need a signature or a spooler store their
 * settings or plug their ports first, then open a session of their own and only then build a form.
 */
#include "report_form_fixture.hpp"

namespace talvoren {
namespace {

using namespace report_form_tests;

TEST_F(ReportForm, OutputFilesGetTheirExtensionOnlyWhenTheyHaveNone) {
    form.RaporBook.SetTextRC(1, 1, "Kod");
    form.RaporBook.SetTextRC(1, 2, "Tutar");
    form.RaporBook.SetTextRC(2, 1, "120.01");
    form.RaporBook.SetNumberRC(2, 2, 1500);
    // The spaces around the name are dropped and .TXT is added, giving rapor.TXT. The Excel name
    // below already ends in .xl, so it stays as it is.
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
    // ReportSignFiles is off here, so no .NED signature may appear beside the text file.
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "rapor.TXT.NED"));

    // The e-mail form writes the sheet by the control's file types.
    form.DosyayaYaz(folder.path() / "KavRapor.Txt", RaporSayfasi::DosyaTipi::text);
    EXPECT_EQ(readFile(folder.path() / "KavRapor.Txt"), "Kod\tTutar\r\n120.01\t1500\r\n");
}

TEST_F(ReportForm, SignedFilesGetASignatureBesideThem) {
    const auto key = folder.path() / "anahtar.pem";
    const auto certificate = folder.path() / "sertifika.pem";
    // A self-signed certificate and its unencrypted key are made for this run, so the same
    // certificate can serve as the CA file when the signature is verified.
    const auto made = std::system(("openssl req -x509 -newkey rsa:2048 -sha256 -days 2 -subj '/CN=Rapor' -nodes "
                                   "-keyout " +
                                   key.string() + " -out " + certificate.string() + " >/dev/null 2>&1")
                                      .c_str());
    ASSERT_EQ(made, 0);
    demo.setSetting(TKavImza::settingsKey, "Sertifika", certificate.string());
    demo.setSetting(TKavImza::settingsKey, "Anahtar", key.string());
    // This session is opened after both settings are stored, and the report is built under it. The
    // fixture's own form belongs to the earlier session.
    test::TestSession signing{demo};
    TBasisRaporForm report;
    report.RaporBook.SetTextRC(1, 1, "İmzalı");
    report.ReportSignFiles = true;
    report.ReportTextFileName = (folder.path() / "imzali").string();
    // The text and HTML reports share one base name. They differ only by the added extension, so
    // their signatures, imzali.TXT.NED and imzali.HTM.NED, do not collide.
    report.ReportHTMLFileName = (folder.path() / "imzali").string();
    report.RaporDosyalariniKaydet();
    for (const char* file : {"imzali.TXT", "imzali.HTM"}) {
        const auto content = folder.path() / file;
        // The signature is detached: the .NED file is the DER input, and the report file is handed
        // over separately as the content it covers. The binary option keeps line ends from being
        // converted before the check.
        const auto verified =
            std::system(("openssl cms -verify -binary -inform DER -purpose any -in " + content.string() +
                         ".NED -content " + content.string() + " -CAfile " + certificate.string() + " >/dev/null 2>&1")
                            .c_str());
        EXPECT_EQ(verified, 0) << file;
    }
}

TEST_F(ReportForm, AFileThatCannotBeWrittenIsToldAndTheNextIsStillWritten) {
    form.RaporBook.SetTextRC(1, 1, "A");
    // The folder "yok" is not created, so writing the Excel file fails.
    const auto missing = (folder.path() / "yok" / "rapor").string();
    form.ReportExcelFileName = missing;
    form.ReportTextFileName = (folder.path() / "rapor.txt").string();
    takeLastPrompt();
    form.RaporDosyalariniKaydet();
    // The prompt names the path with its added extension, the file that was actually tried.
    EXPECT_THAT(takeLastPrompt(), testing::StartsWith(ModuleMessageText(1134, 10) + "\n" + missing + ".XLS\n"));
    EXPECT_EQ(readFile(folder.path() / "rapor.txt"), "A\r\n");

    // Without a signature to sign with, nothing is written.
    form.ReportSignFiles = true;
    // The fixture's company has no certificate or key set, so asking for signed files throws
    // before b.TXT comes into being.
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
    // Three filled rows with breaks at rows 2 and 3 leave one row on each page, so this sheet
    // counts three pages and the two before it count one each.
    form.RaporBook.SetTextRC(3, 1, "y");
    form.RaporBook.AddRowPageBreak(2);
    form.RaporBook.AddRowPageBreak(3);

    // Zero copies print nothing, and no count is reported either, not even a zero.
    form.CopyCount = 0;
    form.Yazdir();
    EXPECT_THAT(extensions->pageCounts, IsEmpty());

    form.CopyCount = 2;
    form.Yazdir();
    // Two copies of five pages arrive as one call with 10, not as one call per copy or per sheet.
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
    // The spooler port is filled with queues that write to the temporary folder, so the printed
    // bytes can be read back as files.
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
    // "Şeker" is the longest text of the first column and has five characters, so a narrower
    // column would cut it.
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
    // Two copies of a one-page draft give a single count of 2, while the number of finished jobs
    // stays at the earlier 2.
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
    // Only three printers exist, so index 7 matches none and the device record stays empty.
    report.ReportPrinterIndex = 7;
    report.YaziciAyariniAktar();
    EXPECT_THAT(report.RaporBook.PrintDevMode, IsEmpty()) << "no such printer";

    // An index of -1 takes the default printer, here number 1, whose queue is "queue1".
    report.ReportPrinterIndex = -1;
    report.YaziciAyariniAktar();
    // The size is asserted first because the next line dereferences the record read from these
    // bytes.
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
    // An empty report stops at the prompt, so the extension library is not asked to show a count
    // of zero.
    EXPECT_THAT(extensions->pageCounts, IsEmpty());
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
    // Twenty characters against the five of "Hesap" make column 2 the wider one once completion
    // has fitted the columns.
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
    // Both forms add to the same counter. It was still 0 after the first form completed, so the
    // final 1 comes from this one alone.
    counting.OnCloseRequest = [&] { ++closes; };
    counting.PrinterOperations = TYaziciIslemi::yiSayfaGoster;
    counting.RaporBook.SetTextRC(1, 1, "x");
    counting.RaporBitti();
    // The single entry also shows that completing the first form reported no page count.
    EXPECT_THAT(extensions->pageCounts, ElementsAre(1));
    EXPECT_TRUE(counting.Closing());
    EXPECT_EQ(closes, 1);
}

} // namespace
} // namespace talvoren
