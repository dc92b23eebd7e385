/*
 * Checks the pre-query form of the sub-ledger, TRMuavin, and the report sheet that it starts. The
 * tests set the form's fields and call its event handlers by hand, as a window would, then look at
 * the settings, the focus or the finished sheet. MuavinRaporuBaslat gives no report when an entry
 * cannot be read; otherwise the report must be drained with RaporBitene before its book is
 * compared. The last test closes a sheet while its worker is still writing.
 */
#include "sub_ledger_fixture.hpp"

namespace talvoren {
namespace {

using namespace sub_ledger_tests;

TEST_F(SubLedgerReports, ThePreQueryFormTakesItsDefaultsFromTheAccountingModule) {
    // The parameters, the working date and the account levels must be in place before FormCreate,
    // which derives the defaults from them.
    demo.execute("UPDATE TBLMUHAPRM SET BASAY = 4, REF = 'E'");
    user->SetCalismaTarihi(DateTime::of(2026, 3, 15));
    user->MuhRec.HesapSeviyeSabit = true;
    user->MuhRec.HesapSeviyeSayisi = 3;
    // Levels of 3, 2 and 3 characters are what turn 12001002 into 120-01-002 further down.
    user->MuhRec.SeviyeUzunlugu(1) = 3;
    user->MuhRec.SeviyeUzunlugu(2) = 2;
    user->MuhRec.SeviyeUzunlugu(3) = 3;
    TRMuavin form{"120-01-001", "MUAVIN"};
    form.FormCreate();
    EXPECT_EQ(form.hesKodu__1, "120-01-001");
    EXPECT_EQ(form.heskodu__2, "120-01-001");
    // The fiscal year that begins in April and holds the working date.
    EXPECT_EQ(form.trh__1, "01.04.2025");
    EXPECT_EQ(form.Trh__2, "31.03.2026");
    EXPECT_TRUE(form.ReferanslarEnabled);
    EXPECT_FALSE(form.ProjelerEnabled);
    EXPECT_FALSE(form.ChbKulNoVisible);
    EXPECT_THAT(form.DovizYazilsinItems, ElementsAre("Operasyon", "Firma Döviz", "Hiçbiri"));
    // Index 2 is Hiçbiri, so no currency columns are asked for by default.
    EXPECT_EQ(form.DovizYazilsin, 2);
    EXPECT_TRUE(form.MuavinAyarlari().RefBasilsin);
    // This box works in reverse: checking it takes the references out, although the module has
    // them on.
    form.cbReferansBasma = true;
    EXPECT_FALSE(form.MuavinAyarlari().RefBasilsin);

    // Leaving the first account edit formats the code and copies it when the chart has it; else the focus stays.
    form.hesKodu__1 = "12001002";
    EXPECT_TRUE(form.hesKodu__1Exit());
    EXPECT_EQ(form.hesKodu__1, "120-01-002");
    EXPECT_EQ(form.heskodu__2, "120-01-002");
    // Formatted correctly but not in the chart. The second edit must keep the earlier code, or the
    // range would end at an account that does not exist.
    form.hesKodu__1 = "120-01-009";
    EXPECT_FALSE(form.hesKodu__1Exit());
    EXPECT_EQ(form.Focus, "hesKodu__1");
    EXPECT_EQ(form.heskodu__2, "120-01-002");
    form.hsHAric__2 = "12-0";
    EXPECT_FALSE(form.hsHAric__2Exit());
    EXPECT_EQ(form.Focus, "hsHAric__2");
    // An empty exclusion is valid and lets the focus go, unlike the incomplete code before it.
    form.hsHAric__1.clear();
    EXPECT_TRUE(form.hsHAric__1Exit());
    form.proje__1 = "P1";
    form.proje__1Exit();
    EXPECT_EQ(form.proje__2, "P1");

    // Local currency alone overrides the currency choice, and lets it go again.
    form.DovizYazilsin = 0;
    form.DovizYazilsinClick();
    EXPECT_TRUE(form.dovizTipiVisible);
    form.dovizTipi = "1";
    // Setting a field does not run its handler, so each change is followed by the click that a
    // window would send.
    form.SadeceTL = true;
    form.SadeceTLClick();
    EXPECT_FALSE(form.DovizYazilsinEnabled);
    EXPECT_EQ(form.DovizYazilsin, 2);
    const auto local = form.MuavinAyarlari();
    EXPECT_EQ(local.DovizModu, MuavinDovizModu::sadeceTL);
    EXPECT_FALSE(local.dovizKolonlari());
    EXPECT_THAT(MuavinDetaySorgusu(local, "100-01-001").str(), HasSubstr("\r\nAND (FIS.DOVIZTIP = 0)\r\n"));
    form.SadeceTL = false;
    form.SadeceTLClick();
    EXPECT_TRUE(form.DovizYazilsinEnabled);

    // A date that does not read moves the focus to it and starts nothing.
    form.trh__1 = "31.02.2026";
    // Moves to the second page first, so that the return to the page with the date can be seen.
    form.ActivePage = TRMuavin::TabSheet2;
    EXPECT_EQ(form.MuavinRaporuBaslat(), nullptr);
    EXPECT_EQ(form.Focus, "trh__1");
    EXPECT_EQ(form.ActivePage, TRMuavin::TabSheet1);
    form.trh__1 = "01.03.2026";
    form.Trh__2 = "";
    EXPECT_EQ(form.MuavinRaporuBaslat(), nullptr);
    EXPECT_EQ(form.Focus, "Trh__2");
    EXPECT_EQ(runningReportThreads().Count(), 0U);

    // The module's currency switch "T" locks the choice.
    auto context = std::make_shared<ModuleContext>(nullptr, nullptr);
    context->currencySwitch = 'T';
    TRMuavin locked{"", "MUAVIN", context};
    locked.FormCreate();
    EXPECT_FALSE(locked.DovizYazilsinEnabled);
    // Checking and unchecking local currency normally enables the choice again; under the lock it
    // must stay disabled.
    locked.SadeceTL = true;
    locked.SadeceTLClick();
    locked.SadeceTL = false;
    locked.SadeceTLClick();
    EXPECT_FALSE(locked.DovizYazilsinEnabled);
}

// The form gives its default range, reads the typed one and writes the lines' days as the home's locale does.
TEST_F(SubLedgerReports, TheDatesAreShownAndReadAsTheHomesLocaleWritesThem) {
    demo.execute("UPDATE TBLMUHAPRM SET BASAY = 4");
    for (const auto& [locale, start, end, typed] : {std::tuple{"tr-TR", "01.04.2025", "31.03.2026", "10.03.2026"},
                                                    std::tuple{"en-US", "4/1/2025", "3/31/2026", "3/10/2026"}}) {
        // Written before the session is opened, so that the new session starts with this locale.
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        const test::TestSession shown{demo};
        shown->MerkezSubeMi = true;
        shown->SetCalismaTarihi(DateTime::of(2026, 3, 15));
        TRMuavin form{"", "MUAVIN"};
        fillMarch(form);
        // Run a second time on purpose: it replaces the dates that fillMarch typed in the Turkish
        // form with the defaults in the current locale.
        form.FormCreate();
        EXPECT_EQ(std::pair(form.trh__1, form.Trh__2), std::pair(std::string{start}, std::string{end})) << locale;
        form.trh__1 = form.Trh__2 = typed;
        form.hesKodu__1 = form.heskodu__2 = "100-01-001";
        const auto report = form.MuavinRaporuBaslat();
        ASSERT_NE(report, nullptr) << locale;
        EXPECT_EQ(report->RaporBitene(), nullptr);
        // Row 4 is the first line of the account, after the title, the account and the headings.
        // The day 10 March would read as 3 October if day and month were swapped.
        EXPECT_EQ(report->RaporBook.TextRC(4, 1), typed) << locale;
        EXPECT_EQ(report->RaporBook.TextRC(4, 2), "0000004") << locale;
    }
}

TEST_F(SubLedgerReports, TheFormStartsOneCurrencysReportWithAPagePerAccount) {
    TRMuavin form{"", "MUAVIN"};
    fillMarch(form);
    // Clears the exclusion and the upper end, so the range runs from 100 to the end of the chart
    // and the currency alone thins out the accounts.
    form.hsHAric__1 = form.hsHAric__2 = "";
    form.heskodu__2 = "";
    form.dovizTipi = "1";
    form.hesapsayfabas = true;
    const auto report = form.MuavinRaporuBaslat();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->RaporBitene(), nullptr);
    const auto& book = report->RaporBook;
    EXPECT_EQ(book.TextRC(2, 1), "120-01-002");
    EXPECT_EQ(book.TextRC(11, 1), "601-01-001");
    EXPECT_EQ(rowText(book, book.LastRow()), "||||300|300|7.5|7.5");
    // Each account but the first on a page of its own, in the compact fonts.
    EXPECT_EQ(book.NextRowPageBreak(1), 10);
    EXPECT_EQ(book.NextRowPageBreak(11), 0);
    EXPECT_EQ(book.DefaultFontSize(), 7);
    EXPECT_FALSE(book.sheetAt(1).print.fitToPage);
    const auto heading = book.CellFormatRC(1, 1).font;
    EXPECT_TRUE(heading.bold);
    EXPECT_EQ(heading.size, 7);
    EXPECT_EQ(book.CellFormatRC(4, 4).font.size, 7);
    EXPECT_FALSE(book.CellFormatRC(4, 4).font.bold);
}

TEST(Threads, SubLedgerStopsWhenItsFormCloses) {
    test::TestCompany demo;
    demo.addSample();
    // 400 lines on one account make the run long enough to be caught halfway.
    demo.execute(R"(
        DECLARE @line INT = 1
        WHILE @line <= 400
        BEGIN
            INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR)
            VALUES (3, '0000001', @line, '100-01-001', '20260310', '1', 'Satır', @line)
            SET @line = @line + 1
        END)");
    test::TestSession user{demo};
    const test::TemporaryFolder folder;
    const auto before = runningReportThreads().Count();
    {
        TRaporForm form;
        form.ReportTextFileName = (folder.path() / "yarim").string();
        auto worker =
            std::make_unique<TMuhRaporThread>(form, TMuavinAyarlari{.BaslangicTarihi = DateTime::of(2026, 3, 1),
                                                                    .BitisTarihi = DateTime::of(2026, 3, 31)});
        // Taken before the move: the form owns the worker afterwards, and the test still has to
        // ask it how it ended.
        auto& run = *worker;
        form.RaporuBaslat(std::move(worker));
        while (form.RaporBook.LastRow() < 20) form.FormThread().Drain();
        // At least 20 rows have been drained by now, so the close meets a run that has begun.
        // FormClose must leave the worker ended, with the sheet unfinished and no text file
        // written.
        form.FormClose();
        EXPECT_TRUE(run.Ended());
        EXPECT_FALSE(run.Running());
        EXPECT_TRUE(form.Closing());
        EXPECT_FALSE(form.Finished);
        EXPECT_LT(form.RaporBook.LastRow(), 400);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "yarim.TXT"));
    }
    // Counted after the form is gone, and against the earlier count instead of zero, so other
    // reports do not matter.
    EXPECT_EQ(runningReportThreads().Count(), before);
}

} // namespace
} // namespace talvoren
