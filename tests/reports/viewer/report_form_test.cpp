/*
 * Checks how the report form prepares and fills its sheet: rights, column widths, right-to-left
 * order, character sets, number formats, running totals, row overflow, dates, scrolling and the
 * extension commands. Most tests change the session or the form's attributes, call one form method
 * and read the workbook back. Some settings take effect when a form is built, so those tests open
 * a session and construct another form after the change, while others are looked up when the
 * method runs and work on the fixture's form.
 */
#include "report_form_fixture.hpp"

namespace talvoren {
namespace {

using namespace report_form_tests;

TEST_F(ReportForm, OnlyAReportOfAProgramThatTheUserMayNotRunIsLocked) {
    // The two rows differ only in KAYIT: program 1 has 'E' there and program 2 has 'H'. Program 3
    // gets no row at all.
    demo.execute(R"(
        INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, SORGU, KAYIT, DUZELTME, SILME)
        VALUES (0, 7, 4, 1, 'E', 'E', 'H', 'H'), (0, 7, 4, 2, 'E', 'H', 'H', 'H'))");
    // The user must stop being an administrator and take number 7 before the rights are loaded, so
    // that the rows above decide the outcome.
    user->AdminMi = false;
    user->KullaniciNo = 7;
    ASSERT_TRUE(KullaniciHaklariniYukle(7));
    const struct {
        std::uint16_t program;
        bool locked;
    } cases[] = {{TBasisRaporForm::NoProgram, false}, {1, false}, {2, true}, {3, true}};
    for (const auto& [program, locked] : cases) {
        TBasisRaporForm report;
        // Program 9 has no rights row either, yet the NoProgram case stays unlocked. The lock
        // therefore follows ProgramNumber and not the code given here.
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
        // The V key without the second argument set must not paste, even in a report that is not
        // locked.
        report.RaporBookKeyDown('V', false);
        EXPECT_EQ(report.RaporBook.TextRC(2, 1), "");
        report.RaporBookKeyDown('V', true);
        EXPECT_EQ(report.RaporBook.TextRC(2, 1), locked ? "" : "120") << program;
    }
}

TEST_F(ReportForm, AColumnTakesTheWidthOfItsMostFrequentTextLength) {
    // Ten texts of seven characters and ten of five tie, so the length met first, seven, decides
    // the width of column 1.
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
    // The wide form replaces the earlier width instead of adding to it: nine times 256 is 2304,
    // against 2336 before.
    EXPECT_EQ(form.RaporBook.ColWidth(1), (7 + 1 + 1) * 256);

    // Only the first 255 rows are looked at.
    fillColumn(5, 1, 255, "AB");
    // These 645 longer texts would outnumber the 255 short ones if they were counted, so a width
    // based on length 2 proves that the scan ended at row 255.
    fillColumn(5, 256, 900, "ABCDEFGHIJ");
    form.KolonGenislikAyarla(5, false);
    EXPECT_EQ(form.RaporBook.ColWidth(5), (2 + 1) * 292);
}

TEST_F(ReportForm, AutoFitStopsAtTheWidestColumnAllowed) {
    // Seventy wide letters need more than the limit, so column 1 ends exactly at it, while the
    // short text in column 2 stays below.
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
    // The form already exists at this point, so the direction must be read when the menu state is
    // set and not when the form is built.
    user->RightToLeft = true;
    form.RaporBook.SetNumSheets(2);
    for (int sheet : {1, 2}) {
        form.RaporBook.SetSheet(sheet);
        for (int column = 1; column <= 3; ++column) {
            // Each column gets a letter, a number and a width that tell its origin. After the
            // reversal column 1 must hold C, 3 and 3000 together, and the middle column keeps its
            // own values.
            form.RaporBook.SetTextRC(1, column, std::string(1, static_cast<char>('A' + column - 1)));
            form.RaporBook.SetNumberRC(2, column, column);
            form.RaporBook.SetColWidth(column, column, 1000 * column);
        }
    }
    // Sheet 1 is active when the reversal runs, so the check of sheet 2 shows that the other
    // sheets are handled too.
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
    // With this flag the same call under the same right-to-left session leaves the columns in
    // their order.
    keeps.ReportNoSwapColumnPosition = true;
    keeps.RaporBook.SetTextRC(1, 1, "A");
    keeps.RaporBook.SetTextRC(1, 2, "B");
    keeps.MenuDurumAyarla(true, false);
    EXPECT_EQ(keeps.RaporBook.TextRC(1, 1), "A");
}

TEST_F(ReportForm, TheCharacterSetFollowsTheSwitchTheCultureAndTheLanguage) {
    // An expected character set of -1 means the standard one. The rows show the precedence:
    // culture 2 gives 178, but a "161" parameter beats it, and culture 6 with language 3 gives 178
    // although language 3 alone gives 204. Language 4 changes the font name and leaves the
    // character set.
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
    // The standard values come from the fixture's form, which was built before any of these
    // session changes.
    const auto standardFont = form.RaporBook.DefaultFontName();
    const int standardCharSet = form.RaporBook.DefaultFontCharSet();
    for (const auto& run : cases) {
        test::TestSession session{demo};
        session->CalismaKulturu = run.culture;
        session->DilNumarasi = run.language;
        if (run.charSetParameter) session->CustomPrm.Add("RAPOR", "CHARSET", run.charSetParameter);
        // The form is built only after culture, language and parameter are set, because the checks
        // below find them applied without any further call.
        TBasisRaporForm report;
        report.RaporBook.SetTextRC(16384, 256, "x");
        // The last cell of the sheet is examined along with the first, so a character set applied
        // only to the used cells or to the top of the sheet would be noticed.
        const auto far = report.RaporBook.CellFormatRC(16384, 256);
        const int charSet = run.charSet == -1 ? standardCharSet : run.charSet;
        EXPECT_EQ(report.RaporBook.DefaultFontCharSet(), charSet) << run.culture << run.language;
        EXPECT_EQ(far.font.charSet, charSet) << run.culture << run.language;
        EXPECT_EQ(report.RaporBook.CellFormatRC(1, 1).font.charSet, charSet);
        EXPECT_EQ(far.font.name, run.font ? run.font : standardFont);
        // Formatting the whole sheet must not leave it selected; the selection is back on the
        // first cell.
        EXPECT_EQ(report.RaporBook.Selection(), (sheets::CellRange{1, 1, 1, 1}));
    }
}

TEST_F(ReportForm, NumberFormatsFollowTheNumericDisplaySettings) {
    // Without program codes the form has no settings.
    form.KolonFormatla(2, 3);
    EXPECT_EQ(form.RaporBook.CellFormatRC(5, 2).numberFormat, "General");

    form.SetProgramKodu(4, 1);
    form.KolonFormatla(2, 3);
    // The format reaches the last row of column 2, while column 3 remains "General".
    EXPECT_EQ(form.RaporBook.CellFormatRC(16384, 2).numberFormat, "#,##0.00");
    EXPECT_EQ(form.RaporBook.CellFormatRC(1, 3).numberFormat, "General");
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(2), 3);
    // A cell's kind does not replace the column's.
    form.KolonFormatla(2, 1, 7);
    EXPECT_EQ(form.RaporBook.CellFormatRC(7, 2).numberFormat, "#,##0.000");
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(2), 3);
    // Column 4 has no kind yet, so the kind given for its cell in row 7 becomes the column's kind
    // as well.
    form.KolonFormatla(4, 2, 7);
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(4), 2);
    form.KolonFormatla(5, 0);
    EXPECT_EQ(form.ReportData_.read<ReportCode::columnNdsKind>(5), 0);

    demo.setSetting(DecimalSettings::key, "SifirlariGosterme", true);
    // The setting is stored before this session opens, and the report built under it drops
    // trailing zeros: kind 3 gives "#,##0.##" here where it gave "#,##0.00" above.
    test::TestSession hiding{demo};
    TBasisRaporForm report;
    report.SetProgramKodu(4, 1);
    report.KolonFormatla(1, 3);
    EXPECT_EQ(report.RaporBook.CellFormatRC(1, 1).numberFormat, "#,##0.##");
    EXPECT_EQ(report.NDSOndalikTipi, TNDSOndalikTipi::notSifirGosterme);
}

TEST_F(ReportForm, RowsRunOnToANewSheetThatKeepsTheHeaderAndFooter) {
    form.RaporBook.SetPrintHeader("&CRapor");
    form.RaporBook.SetPrintFooter("&RSayfa &P");
    // Row 16384 is still a valid row of the first sheet. Only the step beyond it adds a sheet,
    // moves there and sets the row back to 1.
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

    // Once the form is closed, advancing leaves the caller's row alone.
    form.Kapat();
    form.SonrakiSatir(row);
    EXPECT_EQ(row, 1);
}

TEST_F(ReportForm, CellsAddNumbersToTheirSlotsTotals) {
    form.HucreYaz(Variant{"Kasa"}, 0, 1, 1);
    form.HucreYaz(Variant{125.5}, 1, 1, 2, 3);
    // An empty value written as a number becomes a real 0 cell and adds nothing, so slot 3 holds
    // 125.5 + 1000.25 = 1125.75.
    form.HucreYaz(Variant{}, 1, 2, 2, 3);
    form.HucreYaz(Variant{1000.25}, 1, 3, 2, 3);
    EXPECT_EQ(form.RaporBook.TextRC(1, 1), "Kasa");
    EXPECT_EQ(form.RaporBook.TypeRC(2, 2), sheets::CellType::Number);
    EXPECT_EQ(form.RaporBook.NumberRC(2, 2), 0);
    EXPECT_EQ(form.RaporBook.NumberRC(3, 2), 1000.25);
    EXPECT_EQ(form.TasinanToplam(3), 1125.75);
    EXPECT_EQ(form.GrupToplami(3), 1125.75);
    // The group total and the carried total are kept apart: clearing one at a group's end must not
    // lose the other.
    form.GrupToplamiSifirla(3);
    EXPECT_EQ(form.GrupToplami(3), 0);
    EXPECT_EQ(form.TasinanToplam(3), 1125.75);
    EXPECT_EQ(form.TasinanToplam(4), 0);
}

// A date cell and the time on the pages are written as the home's locale writes a day; a text stays as it is.
TEST_F(ReportForm, DaysAreWrittenAsTheHomesLocaleWritesThem) {
    // The clock is fixed so that the time text is predictable. The locale changes its date part
    // only, and "09:07" is the same in both cases.
    const FixedClock clock{DateTime::of(2026, 3, 5, {9, 7})};
    for (const auto& [locale, day, time] :
         {std::tuple{"tr-TR", "31.01.2026", "05.03.2026 09:07"}, std::tuple{"en-US", "1/31/2026", "3/5/2026 09:07"}}) {
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        const test::TestSession shown{demo};
        TBasisRaporForm sheet;
        sheet.HucreYaz(Variant{DateTime::of(2026, 1, 31)}, 0, 1, 1);
        // This text looks like a date but is not a date value, so it must not be rewritten for the
        // en-US locale.
        sheet.HucreYaz(Variant{"31.01.2026"}, 0, 1, 2);
        EXPECT_EQ(sheet.RaporBook.TextRC(1, 1), day) << locale;
        EXPECT_EQ(sheet.RaporBook.TextRC(1, 2), "31.01.2026") << locale;
        EXPECT_EQ(sheet.TarihSaatMetni(), time) << locale;
    }
}

TEST_F(ReportForm, TheWheelScrollsTwelveRowsANotchAndAMarkedCellIsBold) {
    form.RaporBook.SetTopRow(100);
    // One notch is 120, and a positive value scrolls up: 100 - 12 = 88. Two notches down give 88 +
    // 24 = 112.
    form.FormMouseWheel(120);
    EXPECT_EQ(form.RaporBook.TopRow(), 88);
    form.FormMouseWheel(-240);
    EXPECT_EQ(form.RaporBook.TopRow(), 112);
    // Twenty notches would go back 240 rows from row 112, so the top row stops at 1.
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
    // ReportUniqueID is still empty, so these three commands return without reaching the library;
    // the mailing call is the only one recorded below.
    form.OzelSakla();
    form.OzelOku();
    form.TaslakAyar();
    EXPECT_FALSE(form.MenuDurumu().ownLayouts);
    // Mailing needs no key.
    form.EPosta();
    EXPECT_THAT(extensions->calls, ElementsAre("RaporPostala"));
    extensions->calls.clear();

    form.ReportUniqueID = "MUH-MIZAN";
    // Setting the key is followed by a menu refresh before ownLayouts is checked. The first
    // argument is false, so the options stay disabled although the layout commands become
    // available.
    form.MenuDurumAyarla(false, false);
    EXPECT_TRUE(form.MenuDurumu().ownLayouts);
    EXPECT_FALSE(form.MenuDurumu().optionsEnabled);
    form.OzelSakla();
    form.OzelOku();
    form.TaslakAyar();
    EXPECT_THAT(extensions->calls, ElementsAre("RaporSakla", "RaporOku", "TaslakGoster"));
}

} // namespace
} // namespace talvoren
