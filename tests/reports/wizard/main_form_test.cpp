/*
 * Drives the report form through callbacks that take the place of its dialogs and its wizard, and
 * checks the files, sheets and stored layouts that come of it. The save callback answers with the
 * name a test has set and notes the filter it was asked with; the wizard callback only notes what
 * it was shown. The layout tests read RAPFORDATA directly, so they see the rows of other users
 * too.
 */
#include "core/session/environment.hpp"
#include "platform/base/files.hpp"
#include "platform/base/letter_case.hpp"
#include "reports/wizard/definition_file.hpp"
#include "reports/wizard/main_form.hpp"
#include "support/company/test_session.hpp"
#include "support/faults/statement_faults.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <fstream>

namespace talvoren {
namespace {

using testing::ElementsAre;

struct MainForm : testing::Test {
    MainForm() {
        demo.addSample();
        form.KaydetDiyalogu = [this](int filter) -> std::optional<KayitSecimi> {
            filters.push_back(filter);
            // An empty name plays the cancelled dialog. Otherwise the path goes out without an
            // ending, and the tests expect the form to have added .QLP to it.
            if (chosen.empty()) return std::nullopt;
            return KayitSecimi{file(chosen), chosenKind};
        };
        form.SihirbazGoster = [this](TSihirbaz& wizard) {
            shown.emplace_back(wizard.Tanim.KaynakTablo, wizard.MevcutSayfa);
        };
    }

    std::string file(std::string_view name) const { return (folder.path() / name).string(); }

    /// A layout of the report for a user of this program, company and branch.
    void store(const std::string& report, int user, std::string_view layout) {
        demo.execute(fmt::format("INSERT INTO KAVRIN..RAPFORDATA (PRGNO, SIRKET, SUBE, RAPNO, KULNO, VERI) "
                                 "VALUES ({}, '{}', '0', '{}', {}, '{}')",
                                 session().GetProgramNo(), test::TestCompany::name, report, user, layout));
    }
    std::vector<std::string> layouts() {
        return demo.rows("SELECT RAPNO, KULNO, VERI FROM KAVRIN..RAPFORDATA ORDER BY RAPNO, KULNO, VERI");
    }

    TGenelRaporSheet& report() {
        auto& sheet = form.YeniSayfa(BelgeTuru::rapor);
        sheet.Tanim.KaynakTablo = "TBLCASABIT";
        sheet.Tanim.Sahalar = {"CARI_KOD"};
        sheet.RaporBook.SetTextRC(1, 1, "CARI_KOD");
        return sheet;
    }

    // The session is built over the company, and the form is declared after both, so it is
    // destroyed before either of them.
    test::TestCompany demo;
    test::TestSession user{demo};
    test::TemporaryFolder folder;
    TGRapMForm form;
    std::string chosen;
    int chosenKind = 1;
    std::vector<int> filters;
    std::vector<std::pair<std::string, bool>> shown;
};

TEST_F(MainForm, SavingWithAnotherNameTakesTheReportsLayoutsAlong) {
    auto& sheet = report();
    chosen = "eski";
    ASSERT_TRUE(form.Sakla(&sheet));
    // The layouts are keyed by ReportUniqueID, the saved file's whole path with its ending, in
    // capitals; the rows stored below have to use that same spelling.
    const auto EskiAd = upperTurkish(file("eski.QLP"));
    const auto YeniAd = upperTurkish(file("yeni.QLP"));
    EXPECT_EQ(sheet.ReportUniqueID, EskiAd);
    store(EskiAd, 1, "sütunlar");
    store(EskiAd, 2, "başka kullanıcı");
    store(YeniAd, 1, "eski düzen");
    store(YeniAd, 2, "onun düzeni");

    // Again to its own file, without the dialog.
    ASSERT_TRUE(form.Sakla(&sheet));
    EXPECT_THAT(filters, ElementsAre(1));

    chosen = "yeni";
    ASSERT_TRUE(form.BaskaIsimleSakla(&sheet));
    EXPECT_EQ(sheet.ReportUniqueID, YeniAd);
    // Only user 1's layout was copied: it replaced "eski düzen" under the new name, while user 2's
    // rows stay as they were under both.
    EXPECT_THAT(layouts(), ElementsAre(EskiAd + "|1|sütunlar", EskiAd + "|2|başka kullanıcı", YeniAd + "|1|sütunlar",
                                       YeniAd + "|2|onun düzeni"));

    // To the same name, refused as an overwrite, or cancelled, nothing is copied.
    store(YeniAd, 1, "ikinci");
    // The chosen name is still "yeni", by now the sheet's own file. The count below is the 4 rows
    // from before plus the one just stored.
    EXPECT_FALSE(form.BaskaIsimleSakla(&sheet));
    chosen.clear();
    EXPECT_FALSE(form.BaskaIsimleSakla(&sheet));
    EXPECT_EQ(layouts().size(), 5U);
}

TEST_F(MainForm, ALayoutCopyThatFailsLeavesTheTargetAsItWas) {
    store("ESKI", 1, "sütunlar");
    store("YENI", 1, "eski düzen");
    test::StatementFaults faults{demo, session().connections(), {"KAVRIN..RAPFORDATA"}};
    // A finished copy replaces the target's row and adds none beside it, so two rows remain.
    faults.whenDone = [&] { EXPECT_THAT(layouts(), ElementsAre("ESKI|1|sütunlar", "YENI|1|sütunlar")); };
    faults.eachRound([&] {
        return [] {
            RaporFormatKopyala("ESKI", "YENI");
            return true;
        };
    });
    EXPECT_GE(faults.statements(), 3);
}

TEST_F(MainForm, FilesOpenIntoSheetsOrTheWizard) {
    std::ofstream{file("liste.txt"), std::ios::binary} << "KOD\tTUTAR\r\nM001\t12\r\n";
    auto& saved = report();
    chosen = "rapor";
    ASSERT_TRUE(form.Sakla(&saved));

    form.AcDiyalogu = [&] { return std::optional<KayitSecimi>{{file("liste.txt"), 2}}; };
    form.Ac();
    auto& text = *form.Sayfalar().back();
    EXPECT_EQ(text.Belge, BelgeTuru::metin);
    EXPECT_EQ(text.RaporBook.TextRC(2, 1), "M001");
    EXPECT_EQ(text.RaporBook.NumberRC(2, 2), 12);
    // Opened from a file and unchanged, it closes without a question; the wizard takes no such sheet.
    form.Sihirbaz(&text);
    EXPECT_TRUE(form.Kapat(text));
    EXPECT_EQ(form.Sayfalar().size(), 1U);

    form.AcDiyalogu = [&] { return std::optional<KayitSecimi>{{file("rapor.QLP"), 1}}; };
    form.Ac();
    form.DosyaMesaji(file("rapor.QLP"));
    form.Sihirbaz(&saved);
    form.Sihirbaz(nullptr);
    // Three entries for five requests: the definition opened by Ac and the one by DosyaMesaji give
    // false, the sheet already in the form gives true, and neither the text sheet nor the null
    // pointer reaches the wizard.
    EXPECT_THAT(shown,
                ElementsAre(std::pair{std::string{"TBLCASABIT"}, false}, std::pair{std::string{"TBLCASABIT"}, false},
                            std::pair{std::string{"TBLCASABIT"}, true}));
    EXPECT_THROW(form.DosyaMesaji(file("iliski.qlr")), Exception);
}

TEST_F(MainForm, PanesFreezeAboveAndLeftOfTheCurrentCellAndThaw) {
    auto& sheet = report();
    sheet.RaporBook.SetActiveCell(3, 2);
    EXPECT_TRUE(form.PanelleriDondur(&sheet));
    // The active cell itself stays free: row 3 freezes 3 - 1 = 2 rows and column 2 freezes 1. The
    // result tells the new state, so the second call thaws and gives false.
    EXPECT_EQ(sheet.RaporBook.FrozenRows(), 2);
    EXPECT_EQ(sheet.RaporBook.FrozenCols(), 1);
    EXPECT_FALSE(form.PanelleriDondur(&sheet));
    EXPECT_EQ(sheet.RaporBook.FrozenRows(), 0);
    EXPECT_FALSE(form.PanelleriDondur(nullptr));
}

TEST_F(MainForm, EditAndFormatCommandsActOnTheSelection) {
    using enum TGRapMForm::Komut;
    auto& sheet = report();
    auto& book = sheet.RaporBook;
    book.SetTextRC(2, 1, "M001");
    book.SetTextRC(3, 1, "M002");
    book.SetSelection(2, 1, 2, 1);
    // M002 moves up from row 3 into the selected row 2, so the commands after this one act on it.
    form.Calistir(&sheet, satirSil);
    EXPECT_EQ(book.TextRC(2, 1), "M002");
    form.Calistir(&sheet, satirSakla);
    EXPECT_TRUE(book.RowHidden(2));
    form.Calistir(&sheet, satirGoster);
    EXPECT_FALSE(book.RowHidden(2));
    form.Calistir(&sheet, ortala);
    form.Calistir(&sheet, usteYasla);
    EXPECT_EQ(book.CellFormatRC(2, 1).hAlign, sheets::HAlign::Center);
    EXPECT_EQ(book.CellFormatRC(2, 1).vAlign, sheets::VAlign::Top);
    form.Renk(&sheet, 0x0000FF);
    // Renk takes the colour with its bytes in the opposite order to the book's fill: 0x0000FF
    // becomes 0xFF0000. A colour of -1 leaves the fill alone.
    EXPECT_EQ(book.CellFormatRC(2, 1).fill, std::optional{0xFF0000U});
    form.Renk(&sheet, -1);
    EXPECT_EQ(book.CellFormatRC(2, 1).fill, std::optional{0xFF0000U});
    form.Calistir(&sheet, satirKesmesiEkle);
    EXPECT_EQ(book.NextRowPageBreak(1), book.Row());
    form.Calistir(&sheet, satirKesmesiKaldir);
    EXPECT_EQ(book.NextRowPageBreak(1), 0);
    form.Calistir(&sheet, icerikleriTemizle);
    EXPECT_EQ(book.TextRC(2, 1), "");
    form.Yakinlastir(&sheet, 150);
    EXPECT_EQ(book.ViewScale(), 150);
    // Without a sheet both commands have to do nothing, and not throw.
    form.Calistir(nullptr, hepsiniTemizle);
    form.Yakinlastir(nullptr, 10);
}

} // namespace
} // namespace talvoren
