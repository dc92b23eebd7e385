/*
 * Runs the sheet report form with real worker threads and checks what reaches the workbook, the
 * saved files, the query text and the menus. A worker's rows go through the form's cell and
 * row-advance methods, which scale the shown value, add the unscaled one to the totals and open
 * another sheet when one is full. Completion then adds the break rows and record counts and writes
 * the files. Other tests call the same form methods directly without a worker, and the window's
 * dialogs are replaced by a recorder held by the session.
 */
#include "core/reporting/filter_text.hpp"
#include "core/rights/rights.hpp"
#include "core/services/message_box.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/files.hpp"
#include "platform/base/text.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <atomic>

namespace talvoren {
namespace {

using testing::HasSubstr;

/// The commands of the sheet's own window; its cell-format dialog makes the font bold.
struct SheetWindow : ReportSheetWindowPort {
    // The changed copy is returned and the format passed in stays untouched, so the form can
    // compare the two and apply only the difference.
    std::optional<sheets::CellFormat> HucreBicimi(const sheets::CellFormat& format) override {
        calls.emplace_back("HucreBicimi");
        auto bold = format;
        bold.font.bold = true;
        return bold;
    }
    void Bul(TBasisRaporForm&) override { calls.emplace_back("Bul"); }
    void Degistir(TBasisRaporForm&) override { calls.emplace_back("Degistir"); }
    std::vector<std::string> calls;
};

/// Stock values in thousands: column 2 is of NDS kind 2, whose values are shown divided by 1000.
class StockValues final : public TRaporThread {
public:
    explicit StockValues(TRaporForm& form) : TRaporThread{form}, form_{form} {}
    // The worker is stopped in the derived destructor, while row_ and the Calistir override still
    // exist. By the time the base destructor runs, the derived part is gone.
    ~StockValues() override { Stop(); }

private:
    void Hazirlik() override {
        row_ = 1;
        const char* headings[] = {"Stok", "Tutar", "Not"};
        // The arguments are, in order: the sheet choice, the text, whether it is a number, the
        // row, the column, the total slot and the scale kind. A choice of 255 stays on the current
        // sheet, and slot 0 adds to no total.
        for (int column = 1; column <= 3; ++column) form_.HucreYaz(255, headings[column - 1], 0, row_, column, 0, 0);
        // The row is left on 2, where Calistir carries on with the records.
        form_.SonrakiSatir(row_);
    }

    void Calistir() override {
        const struct {
            const char *name, *amount, *note;
        } rows[] = {{"Çay", "12500", "30"}, {"Şeker", "", "tükendi"}, {"Un", "7500", "70"}};
        for (const auto& line : rows) {
            // Each record is written as one SyncCall. When it returns false the worker leaves at
            // once, and the break totals below are not set.
            if (!SyncCall([&] {
                    form_.HucreYaz(255, line.name, 0, row_, 1, 0, 0);
                    // The scale kind passed is 0, so the divisor comes from the kind stored for
                    // column 2. The totals of slot 1 still take the full amount.
                    form_.HucreYaz(255, line.amount, 1, row_, 2, 1, 0);
                    // A text with a slot adds its number too, 0 for words.
                    form_.HucreYaz(255, line.note, 0, row_, 3, 2, 0);
                    form_.SonrakiSatir(row_);
                }))
                return;
        }
        SyncCall([&] {
            // Level 1 gets the total 20 for column 2. The next two calls give level 2 a count of 2
            // and level 1 a count of 3.
            form_.KirilimToplamiAta(1, 2, 20);
            form_.KirilimKayitSayisiAta(2, 2);
            form_.KirilimKayitSayisiAta(1, 3);
        });
    }

    TRaporForm& form_;
    // The row is a member because Hazirlik and Calistir both advance it; Hazirlik sets it to 1
    // before the headings.
    int row_ = 0;
};

/// Writes a row at a time until it is stopped.
class EndlessReport final : public TRaporThread {
public:
    explicit EndlessReport(TRaporForm& form) : TRaporThread{form}, form_{form} {}
    ~EndlessReport() override { Stop(); }
    // The counter is atomic because the test reads it while the worker may still be running.
    std::atomic<int> written = 0;

private:
    void Calistir() override {
        // Either condition ends the loop: a cancel seen before the next row, or a SyncCall that is
        // refused.
        while (!IsCancelled() && SyncCall([&] {
            form_.HucreYaz(255, "x", 0, row_, 1, 0, 0);
            form_.SonrakiSatir(row_);
            ++written;
        })) {
        }
    }
    TRaporForm& form_;
    // This worker has no Hazirlik of its own, so the first row is set here.
    int row_ = 1;
};

struct ReportSheetForm : testing::Test {
    static Ports withWindow(const std::shared_ptr<SheetWindow>& window) {
        auto ports = builtInLibraries();
        ports.plug<ReportSheetWindowPort>(window);
        return ports;
    }

    test::TestCompany demo;
    // The window recorder must come before the session, whose initializer plugs it into the ports.
    std::shared_ptr<SheetWindow> window = std::make_shared<SheetWindow>();
    test::TestSession user{demo, withWindow(window)};
    test::TemporaryFolder folder;
};

TEST_F(ReportSheetForm, AWorkerFillsTheSheetWithScaledValuesTotalsAndBreakRowsAndTheFilesAreWritten) {
    TRaporForm form;
    form.ReportData_.write<ReportCode::columnNdsKind>(2, 2);
    // Column 2 has kind 2, and the divisor is stored under that kind: 12500 / 1000 is shown as
    // 12.5.
    form.ReportData_.write<ReportCode::scaleDivisor>(2, 1000.0);
    form.KirilimSayisi = 2;
    form.KirilimSecenekAta(0, true);
    // The counts are written for both levels, although only level 1 has its break option set.
    form.RecordCountOnSubTotal = true;
    form.ReportTextFileName = (folder.path() / "stoklar").string();
    form.RaporuBaslat(std::make_unique<StockValues>(form));
    // The checks below need the completed sheet, so the test first lets the report end and
    // requires that no error came back.
    ASSERT_EQ(form.RaporBitene(), nullptr);
    EXPECT_TRUE(form.Finished);

    auto& book = form.RaporBook;
    EXPECT_EQ(book.TextRC(2, 1), "Çay");
    EXPECT_EQ(book.NumberRC(2, 2), 12.5);
    // An empty number is 0.
    EXPECT_EQ(book.TypeRC(3, 2), sheets::CellType::Number);
    EXPECT_EQ(book.NumberRC(3, 2), 0);
    EXPECT_EQ(book.NumberRC(4, 2), 7.5);
    EXPECT_EQ(book.TextRC(3, 3), "tükendi");
    // The totals are unscaled.
    EXPECT_EQ(form.Toplamlar[3][1][0], 20000);
    EXPECT_EQ(form.Toplamlar[3][2][0], 100);
    EXPECT_EQ(form.Toplamlar[0][1][0], 0);

    // Two levels with only the outer one's option: its break row after the records, then the counts, inner first.
    EXPECT_EQ(book.LastRow(), 7);
    // The break row has no text in column 1, yet the loop below finds its format on all three
    // columns, whereas a count row is bold only in column 1.
    EXPECT_EQ(book.TypeRC(5, 1), sheets::CellType::Empty);
    EXPECT_EQ(book.NumberRC(5, 2), 20);
    for (int column = 1; column <= 3; ++column) {
        const auto format = book.CellFormatRC(5, column);
        EXPECT_TRUE(format.font.bold && format.font.italic && format.font.underline) << column;
        EXPECT_EQ(format.font.color, 0x000000U);
    }
    EXPECT_EQ(book.TextRC(6, 1), "Kayıt Sayısı 2");
    EXPECT_EQ(book.CellFormatRC(6, 1).font.color, 0x800000U);
    EXPECT_TRUE(book.CellFormatRC(6, 1).font.bold);
    EXPECT_FALSE(book.CellFormatRC(6, 2).font.bold);
    EXPECT_EQ(book.TextRC(7, 1), "Kayıt Sayısı 3");
    EXPECT_EQ(book.CellFormatRC(7, 1).font.color, 0x000000U);

    // The text file shows the scaled values with a decimal comma. Empty cells still leave their
    // tabs, so each line keeps three columns.
    EXPECT_EQ(readFile(folder.path() / "stoklar.TXT"), "Stok\tTutar\tNot\r\n"
                                                       "Çay\t12,5\t30\r\n"
                                                       "Şeker\t0\ttükendi\r\n"
                                                       "Un\t7,5\t70\r\n"
                                                       "\t20\t\r\n"
                                                       "Kayıt Sayısı 2\t\t\r\n"
                                                       "Kayıt Sayısı 3\t\t\r\n");
}

TEST_F(ReportSheetForm, ARowPastTheSheetBeginsASecondSheetWithTheFormsHeaderAndFooter) {
    TRaporForm form;
    form.PrintHeader = "&CStok Listesi";
    form.PrintFooter = "&RSayfa &P";
    // Grid lines are turned on for the first sheet only, to show further down that the second
    // sheet does not take them over.
    form.RaporBook.SetPrintGridLines(true);
    int newSheets = 0;
    form.OnYeniSayfa = [&](TRaporForm&) { ++newSheets; };

    // The first advance reaches the last valid row without adding a sheet. The second one
    // overflows, starts sheet 2 at row 1 and raises the event once.
    int row = sheets::MaxSheetRows - 1;
    form.SonrakiSatir(row);
    EXPECT_EQ(row, sheets::MaxSheetRows);
    EXPECT_EQ(form.RaporBook.NumSheets(), 1);
    form.HucreYaz(255, "son", 0, row, 1, 0, 0);
    form.SonrakiSatir(row);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(newSheets, 1);
    auto& book = form.RaporBook;
    ASSERT_EQ(book.NumSheets(), 2);
    EXPECT_EQ(book.Sheet(), 2);
    EXPECT_EQ(book.PrintHeader(), "&CStok Listesi");
    EXPECT_EQ(book.PrintFooter(), "&RSayfa &P");
    EXPECT_FALSE(book.PrintGridLines());
    // A cell far from any content already has the number format, so the new sheet is formatted as
    // a whole and not as it fills.
    EXPECT_EQ(book.CellFormatRC(900, 40).numberFormat, "#,##0");
    EXPECT_EQ(book.SelStartRow(), 1);
    EXPECT_EQ(book.SelEndCol(), 1);

    // A worker writes into the last sheet unless it keeps the current one; a click does the same while it runs.
    book.SetSheet(1);
    form.HucreYaz(255, "kalır", 0, 1, 2, 0, 0);
    EXPECT_EQ(book.Sheet(), 1);
    // A sheet choice of 0 moves to the last sheet before writing, so the 12 lands on sheet 2
    // although sheet 1 was active.
    form.HucreYaz(0, "12", 1, row, 1, 0, 0);
    EXPECT_EQ(book.Sheet(), 2);
    EXPECT_EQ(book.NumberRC(1, 1), 12);
    book.SetSheet(1);
    form.RaporBookMouseDown();
    EXPECT_EQ(book.Sheet(), 2);
    book.SetSheet(1);
    EXPECT_EQ(book.TextRC(1, 2), "kalır");
    EXPECT_EQ(book.TextRC(sheets::MaxSheetRows, 1), "son");

    // A cumulative listing stays on its row; the row advance itself still moves.
    form.KumulatifListe = true;
    form.SonrakiSatir(row);
    EXPECT_EQ(row, 1);
    form.SatirIlerlet(row);
    EXPECT_EQ(row, 2);
}

TEST_F(ReportSheetForm, CellsFollowTheirScaleKindAndTheSheetsCharacterSet) {
    TRaporForm form;
    // A divisor of 0 must not be divided by: kind 3 shows 0. Kind 4 divides by 0.5, so 150 is
    // shown as 300.
    form.ReportData_.write<ReportCode::scaleDivisor>(3, 0.0);
    form.ReportData_.write<ReportCode::scaleDivisor>(4, 0.5);
    const struct {
        const char* text;
        int scaleKind;
        double shown;
    } numbers[] = {{"150", 0, 150}, {"150", 3, 0}, {"150", 4, 300}, {"", 4, 0}, {"1,250.5", 0, 1250.5}};
    int row = 1;
    for (const auto& [text, scaleKind, shown] : numbers) {
        form.HucreYaz(255, text, 1, row, 1, 3, scaleKind);
        EXPECT_EQ(form.RaporBook.NumberRC(row, 1), shown) << text << " " << scaleKind;
        ++row;
    }
    // The three 150s are added as given, whatever was shown, so slot 3 holds 450 + 1250.5 =
    // 1700.5.
    EXPECT_EQ(form.Toplamlar[3][3][0], 150 * 3 + 1250.5);

    // Slots 0, 21 and 255 add nothing.
    for (int slot : {0, 21, 255}) form.HucreYaz(255, "5", 1, row, 1, slot, 0);
    EXPECT_EQ(form.Toplamlar[3][3][0], 150 * 3 + 1250.5);
    for (const auto& table : form.Toplamlar)
        for (int slot : {0, 20}) EXPECT_EQ(table[slot][0], 0);

    form.HucreYaz(255, "ĞÜŞİÖÇ ğşöç Iİi", 0, 1, 2, 0, 0);
    EXPECT_EQ(form.RaporBook.TextRC(1, 2), "ĞÜŞİÖÇ ğşöç Iİi");
    form.RaporBook.SetDefaultFontCharSet(255);
    form.HucreYaz(255, "ĞÜŞİÖÇ ğşöç Iİi", 0, 1, 2, 0, 0);
    // Their code page 857 bytes as the sheet shows them; 0x9E is no character of the sheet's code page.
    EXPECT_EQ(form.RaporBook.TextRC(1, 2), "¦š\u009E˜™€ §Ÿ”‡ I˜i");
}

TEST_F(ReportSheetForm, BreakRowsFollowTheLevelCountAndTheCumulativeListing) {
    // Each case starts with a heading and one record, so a last row of 2 means that no row was
    // added. Level counts of 0 and 4 add none even with options set. A cumulative listing puts
    // level 1's total on the record's own row, while level 2 still takes a row of its own.
    const struct {
        int levels;
        bool cumulative;
        std::vector<bool> options;
        int lastRow;
        int totalRow; ///< where level 1's total of column 1 stands, 0 for nowhere
    } cases[] = {
        {0, false, {true, true, true}, 2, 0},
        {4, false, {true, true, true}, 2, 0},
        {1, false, {true}, 3, 3},
        {1, true, {true}, 2, 2},
        {3, false, {true, false, true}, 4, 4},
        {3, true, {false, true, false}, 3, 0},
    };
    for (const auto& test : cases) {
        TRaporForm form;
        form.RaporBook.SetTextRC(1, 1, "Başlık");
        form.RaporBook.SetNumberRC(2, 1, 1);
        form.KirilimSayisi = static_cast<std::uint8_t>(test.levels);
        form.KumulatifListe = test.cumulative;
        for (int level = 0; level < static_cast<int>(test.options.size()); ++level)
            form.KirilimSecenekAta(level, test.options[level]);
        // All three levels get a total whether or not their option is set, so the options alone
        // decide what is written. The values 10, 20 and 30 tell the levels apart.
        for (int level = 1; level <= 3; ++level) form.KirilimToplamiAta(level, 1, 10 * level);
        form.RaporBitti();
        const auto label = ::testing::Message() << test.levels << (test.cumulative ? " cumulative" : "");
        EXPECT_EQ(form.RaporBook.LastRow(), test.lastRow) << label;
        if (test.totalRow) {
            EXPECT_EQ(form.RaporBook.NumberRC(test.totalRow, 1), 10) << label;
        }
    }
    // Three levels, inner and outer options: level 3 after the records, level 1 on the next row, level 2 nowhere.
    TRaporForm form;
    form.RaporBook.SetNumberRC(1, 1, 1);
    form.KirilimSayisi = 3;
    form.KirilimSecenekAta(0, true);
    form.KirilimSecenekAta(2, true);
    form.KirilimToplamiAta(3, 1, 30);
    form.KirilimToplamiAta(1, 1, 10);
    form.RaporBitti();
    EXPECT_EQ(form.RaporBook.NumberRC(2, 1), 30);
    EXPECT_EQ(form.RaporBook.CellFormatRC(2, 1).font.color, 0x800080U);
    EXPECT_EQ(form.RaporBook.NumberRC(3, 1), 10);
}

TEST_F(ReportSheetForm, ClosingTheFormStopsItsRunningWorkerOnce) {
    TRaporForm form;
    auto worker = std::make_unique<EndlessReport>(form);
    // Ownership moves to the form on the next line, so a reference is kept to watch the worker. It
    // is still used after the form has closed.
    auto& run = *worker;
    // The worker's SyncCalls are served as the loop below drains the form's thread; without
    // draining, the count would not reach 5.
    form.RaporuBaslat(std::move(worker));
    while (run.written < 5) form.FormThread().Drain();
    EXPECT_EQ(form.FindReportThread(), &run);
    form.FormClose();
    EXPECT_TRUE(form.Closing());
    EXPECT_TRUE(run.Ended());
    // The count is taken after the worker has ended, so a second close that set it going again
    // would show as a difference.
    const int written = run.written;
    form.FormClose();
    EXPECT_EQ(run.written, written);
    // A closed form finishes nothing.
    form.RaporBitti();
    EXPECT_FALSE(form.Finished);
}

TEST_F(ReportSheetForm, TheMenuCommandsSaveFreezeZoomAndReachTheWindow) {
    TRaporForm form;
    // The argument says whether there is a printer; with false, page setup, preview and print are
    // all disabled.
    form.FormCreate(true);
    EXPECT_EQ(form.SaveFilter, "Metin Dosyası|*.txt|Excel Dosyası|*.xls|Rapor Sayfası|*.vts|HTML|*.html|");
    EXPECT_TRUE(form.SayfaMenuDurumu().printEnabled);
    TRaporForm noPrinter;
    noPrinter.FormCreate(false);
    EXPECT_FALSE(noPrinter.SayfaMenuDurumu().pageSetupEnabled);
    EXPECT_FALSE(noPrinter.SayfaMenuDurumu().previewEnabled);
    EXPECT_FALSE(noPrinter.SayfaMenuDurumu().printEnabled);

    form.RaporBook.SetTextRC(1, 1, "Kod");
    form.RaporBook.SetNumberRC(2, 1, 42);
    form.RaporBook.SetSelection(1, 1, 1, 1);
    form.RaporBook.SetFontColor(0x800080);
    // The filter numbers count from 1 and follow the order of the pairs in SaveFilter, so 3
    // selects the *.vts entry.
    const struct {
        int filter;
        const char* name;
        sheets::SheetFile type;
    } saves[] = {{1, "a.txt", sheets::SheetFile::TabText},
                 {2, "b.xls", sheets::SheetFile::Excel},
                 {3, "c.vts", sheets::SheetFile::Own},
                 {4, "d.html", sheets::SheetFile::Html}};
    for (const auto& save : saves) {
        form.mnKaydetClick(folder.path() / save.name, save.filter);
        sheets::Workbook back;
        if (save.type != sheets::SheetFile::Html) {
            back.Read(folder.path() / save.name, save.type);
            EXPECT_EQ(back.TextRC(1, 1), "Kod") << save.name;
            // The sheet's own file keeps the break rows' colours.
            if (save.type == sheets::SheetFile::Own) {
                EXPECT_EQ(back.CellFormatRC(1, 1).font.color, 0x800080U);
            }
        } else {
            // The HTML file is only searched for the text, while the other three types are read
            // back into a workbook.
            EXPECT_THAT(readFile(folder.path() / save.name), HasSubstr("Kod")) << save.name;
        }
    }

    // The freeze takes what lies above and to the left of the active cell: row 3 leaves two rows
    // and column 4 leaves three columns. A second click releases both.
    form.RaporBook.SetActiveCell(3, 4);
    form.mnDondurClick();
    EXPECT_EQ(form.RaporBook.FrozenRows(), 2);
    EXPECT_EQ(form.RaporBook.FrozenCols(), 3);
    EXPECT_TRUE(form.SayfaMenuDurumu().freezeChecked);
    form.mnDondurClick();
    EXPECT_EQ(form.RaporBook.FrozenRows(), 0);
    EXPECT_FALSE(form.SayfaMenuDurumu().freezeChecked);

    // What the dialog changed goes over the whole selection, and no further: the italic cell stays italic, though
    // the dialog showed the active cell's upright font.
    form.RaporBook.SetActiveCell(20, 2);
    form.RaporBook.SetFontItalic(true);
    form.RaporBook.SetActiveCell(20, 1);
    form.RaporBook.SetSelection(20, 1, 20, 2);
    form.mnHucreBicClick();
    EXPECT_TRUE(form.RaporBook.CellFormatRC(20, 2).font.bold);
    EXPECT_TRUE(form.RaporBook.CellFormatRC(20, 2).font.italic);
    EXPECT_FALSE(form.RaporBook.CellFormatRC(20, 3).font.bold);
    form.mnBulClick();
    form.mnDegistirClick();
    EXPECT_THAT(window->calls, testing::ElementsAre("HucreBicimi", "Bul", "Degistir"));
    // The dialogs need a display, which the tests of the server lack: they say why they cannot open.
    for (auto command : {&TRaporForm::mnYakinClick, &TRaporForm::mnSayfaDuzeniClick, &TRaporForm::mnOnIzleClick})
        EXPECT_THROW((form.*command)(), EKavrinWarning);
    // With no page at all, the preview says there is nothing to print.
    TRaporForm empty;
    takeLastPrompt();
    empty.mnOnIzleClick();
    EXPECT_THAT(takeLastPrompt(), HasSubstr("Yazdırılacak"));
}

TEST_F(ReportSheetForm, ThePreQuerySettingsRestrictAndSortTheWorkersQuery) {
    TRaporForm form;
    // Two fields are registered by index. The condition in slot 0 points to field 0 and the sort
    // in slot 0 to field 1, which is why the filter uses the code and the order uses the name.
    form.ReportData_.write<ReportCode::fieldColumn>(0, "S.STOK_KODU");
    form.ReportData_.write<ReportCode::fieldColumn>(1, "S.STOK_ADI");
    form.KolonAyarAta(0, 0);
    form.ReportData_.write<ReportCode::conditionKind>(0, static_cast<int>(FilterOperator::like));
    form.KolonMetinAta(0, "'A%'");
    // The text is used as written, so it has to carry its own quotes and the percent sign.
    form.ReportData_.write<ReportCode::conditionAsWritten>(0, true);
    form.ReportData_.write<ReportCode::sortAscending>(0, true);
    form.KirilimAyarAta(0, 1);
    form.KirilimSecenekAta(0, true);
    EXPECT_EQ(form.ReportData_.read<ReportCode::sortField>(0), 1);
    EXPECT_TRUE(form.ReportData_.read<ReportCode::totalAtChange>(0));
    SqlText query = "SELECT * FROM TBLSTSABIT S";
    // Both calls append to the end of the query, so the filter has to come before the sort for
    // WHERE to precede ORDER BY.
    form.RaporFiltresiniSorguyaEkle(query);
    form.RaporSiralamasiniSorguyaEkle(query);
    EXPECT_EQ(replaceAll(query.str(), "\r\n", "|"),
              "SELECT * FROM TBLSTSABIT S|WHERE (S.STOK_KODU  LIKE 'A%')|ORDER BY S.STOK_ADI ASC");
}

TEST_F(ReportSheetForm, AUserWithoutTheReportsRightLosesThePageSetupCellFormatAndReplace) {
    // Program 1 has 'E' for KAYIT and program 2 has 'H'; that one difference decides whether the
    // three menu entries are visible.
    demo.execute(R"(
        INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME)
        VALUES (0, 7, 4, 1, 'E', 'E', 'H', 'H'), (0, 7, 4, 2, 'E', 'H', 'H', 'H'))");
    user->AdminMi = false;
    user->KullaniciNo = 7;
    // The rights are loaded after the user number is set and before any form is shown, since
    // FormShow applies them to the menus.
    ASSERT_TRUE(KullaniciHaklariniYukle(7));
    for (const auto& [program, visible] : {std::pair{1, true}, std::pair{2, false}}) {
        TRaporForm form;
        form.SetProgramKodu(4, 9);
        // The number must be set before FormShow; the program code 9 above has no rights row and
        // does not decide the result.
        form.ProgramNumber = static_cast<std::uint16_t>(program);
        form.FormShow();
        const auto& menus = form.SayfaMenuDurumu();
        EXPECT_EQ(menus.pageSetupVisible, visible) << program;
        EXPECT_EQ(menus.cellFormatVisible, visible) << program;
        EXPECT_EQ(menus.replaceVisible, visible) << program;
    }
}

} // namespace
} // namespace talvoren
