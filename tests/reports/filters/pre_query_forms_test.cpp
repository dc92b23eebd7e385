/*
 * Checks that what is entered on the forms opened before a report restricts its rows correctly.
 * The stock tests fill a form, pass its rows to a report, build a WHERE from the report's data and
 * run it on the sample company, in places beside a hand-written query. The general fields are
 * appended behind the user's own rows, so the count from the first transfer is where the second
 * starts. The project range is checked as condition text, saved state and against stored codes.
 * Company flags take effect in FormCreate, so the tests set them before calling it.
 */
#include "core/data/query.hpp"
#include "core/parameters/company.hpp"
#include "core/session/context.hpp"
#include "reports/filters/pre_query_forms.hpp"
#include "reports/viewer/report_form.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <tuple>

namespace talvoren {
namespace {

using testing::ElementsAre;
using enum ReportCode;

struct StockPreQuery : testing::Test {
    StockPreQuery() {
        demo.addSample();
        // The order of the two updates matters: K002 is put in MUT first and then moved to TEKS.
        // That leaves K001 in MUT, and K002 and K003 in TEKS with the KOD_1 value O'K.
        demo.execute("UPDATE TBLSTSABIT SET GRUP_KODU = 'MUT' WHERE STOK_KODU IN ('K001', 'K002')\n"
                     "UPDATE TBLSTSABIT SET GRUP_KODU = 'TEKS', KOD_1 = 'O''K' WHERE STOK_KODU IN ('K002', 'K003')");
        form.FormCreate();
        form.FormShow();
    }

    /// The user's own rows, the general ones after them, and the stock view's codes they select.
    std::vector<std::string> run() {
        TBasisRaporForm report{ReportData::forReportForm()};
        const auto kept = form.RaporFormunaAktar(report);
        // KisitSayisi is the number of rows already written, so the general rows start right
        // behind them. The result is the new total, which bounds the loop over the kinds below.
        last = form.AddGeneralRestrictions(report.ReportData_, kept.KisitSayisi);
        data = &report.ReportData_;
        SqlText query = "SELECT STOK_KODU FROM STOKANA";
        BuildFilterWhere(query, report.ReportData_.array());
        query += " ORDER BY STOK_KODU";
        std::vector<std::string> codes;
        TXQuery rows;
        for (rows.OpenSQL(query); !rows.Eof(); rows.MoveNext()) codes.push_back(rows.Fields(0).AsString());
        kinds.clear();
        for (int row = 0; row < last; ++row) kinds.push_back(report.ReportData_.read<conditionKind>(row));
        return codes;
    }

    // Members are built in the order declared: the session takes the company, so demo has to stand
    // before user.
    test::TestCompany demo;
    test::TestSession user{demo};
    TStokRap_OnSorguForm form{4, 12, "STOKLISTE"};
    int last = 0;
    ReportData* data = nullptr;
    std::vector<int> kinds;
};

TEST_F(StockPreQuery, TheGeneralFieldsBecomeRowsAfterTheUsersOwn) {
    EXPECT_EQ(form.SahaLB.front(), "STOK_KODU");
    // Picked from a lookup: a list of literals; typed: a literal, quotes and all.
    form.Grup_Kodu = "\r('MUT','TEKS')\r";
    form.Kod1 = "O'K";
    form.KisitEkle(form.SahaNoBul("STOK_ADI"));
    // The panel is a copy of the row's settings; the changes reach the form through KosulKabul,
    // which tells whether it accepted them.
    auto panel = form.KosulDuzenle(0);
    panel.Kind = 8;
    panel.Value1 = "Su bardağı";
    ASSERT_TRUE(form.KosulKabul(0, panel));
    // The two groups select K001, K002 and K003, KOD_1 leaves K002 and K003, and the user's row
    // takes out K002, which is Su bardağı.
    EXPECT_THAT(run(), ElementsAre("K003"));
    EXPECT_EQ(last, 5) << "the user's row is bracketed before the general rows";
    // In order: opening bracket, the user's "not equal" row, closing bracket, the group as a list
    // (10) and KOD_1 as an equal row (0). One user row, two brackets and two general rows make the
    // 5 above.
    EXPECT_THAT(kinds, ElementsAre(noReportValue, 8, noReportValue, 10, 0));
    EXPECT_EQ(demo.rows("SELECT STOK_KODU FROM STOKANA WHERE STOK_ADI <> 'Su bardağı' AND GRUP_KODU IN ('MUT', 'TEKS') "
                        "AND KOD_1 = 'O''K'"),
              std::vector<std::string>{"K003"});
}

TEST_F(StockPreQuery, TheGeneralRowsRestrictEveryOneOfTheUsersOrJoinedRows) {
    // Su bardağı is K002 of group TEKS: unbracketed, "K002 OR K001 AND MUT" would list it.
    form.Grup_Kodu = "MUT";
    for (const auto& [field, value, orJoined] :
         {std::tuple{"STOK_ADI", "Su bardağı", false}, {"STOK_KODU", "K001", true}}) {
        // Read before KisitEkle, the size is the index that the new row will get.
        const int row = static_cast<int>(form.KisitLB.size());
        form.KisitEkle(form.SahaNoBul(field));
        auto panel = form.KosulDuzenle(row);
        panel.Kind = static_cast<int>(FilterOperator::equal);
        panel.Value1 = value;
        panel.AndOr = orJoined ? 1 : 0;
        ASSERT_TRUE(form.KosulKabul(row, panel));
    }
    // The user's two rows select K002 by name and K001 by code; the group MUT then has to hold for
    // both, and K002 is in TEKS.
    EXPECT_THAT(run(), ElementsAre("K001"));
    EXPECT_EQ(demo.rows("SELECT STOK_KODU FROM STOKANA WHERE (STOK_ADI = 'Su bardağı' OR STOK_KODU = 'K001') "
                        "AND GRUP_KODU = 'MUT'"),
              std::vector<std::string>{"K001"});
}

TEST_F(StockPreQuery, NoGeneralFieldAddsNoRowAndAStockCodeIsAnEqualRow) {
    // The sample has five stock cards, and with no rows written the query lists all of them.
    EXPECT_EQ(run().size(), 5U);
    EXPECT_EQ(last, 0);
    form.Stok_kodu_edit = "K004";
    EXPECT_THAT(run(), ElementsAre("K004"));
    // A single row without brackets, since there are no user rows to enclose.
    EXPECT_THAT(kinds, ElementsAre(0));
}

TEST_F(StockPreQuery, OnlyConfiguredItemsNeedsTheCompanysConfigurationsAndTheReportsFrame) {
    demo.execute("UPDATE TBLSTSABIT SET YAPILANDIR = 'E' WHERE STOK_KODU IN ('K002', 'K004')");
    EXPECT_FALSE(form.sheet().flexibleShown) << "a company without configurations";
    EXPECT_EQ(form.configurationCodes(), nullptr);

    // Set before the second form is created, because FormCreate decides from this flag whether the
    // box is shown. The fixture's form was created while it was still off.
    company().EsnekYapi = true;
    TStokRap_OnSorguForm offered{4, 12, "STOKLISTE", false, true};
    offered.FormCreate();
    offered.FormShow();
    EXPECT_TRUE(offered.sheet().flexibleShown);
    EXPECT_EQ(offered.configurationCodes(), &offered.FrYapKod);
    // The box alone gives one general row, which selects the cards with YAPILANDIR 'E', here K002
    // and K004.
    offered.setGeneralFields({.stockCode = "", .groupCode = "", .codes = {}, .flexibleOnly = true});
    TBasisRaporForm report{ReportData::forReportForm()};
    const auto kept = offered.RaporFormunaAktar(report);
    const int rows = offered.AddGeneralRestrictions(report.ReportData_, kept.KisitSayisi);
    SqlText query = "SELECT STOK_KODU FROM STOKANA";
    BuildFilterWhere(query, report.ReportData_.array());
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(demo.rows(query.str() + " ORDER BY STOK_KODU"), (std::vector<std::string>{"K002", "K004"}));

    // Shown on a form without the frame, the box restricts nothing.
    form.FormCreate();
    EXPECT_TRUE(form.sheet().flexibleShown);
    EXPECT_EQ(form.configurationCodes(), nullptr);
    form.setGeneralFields({.stockCode = "", .groupCode = "", .codes = {}, .flexibleOnly = true});
    EXPECT_EQ(run().size(), 5U);
    company().EsnekYapi = false;
}

TEST(ProjectRange, GivesTheConditionOfTheCodesGivenAndKeepsItsState) {
    struct Case {
        std::string lower, upper, condition;
    };
    // Blanks around a code are trimmed and a code of blanks counts as no bound, so either side can
    // be left open. Quotes are doubled, and with neither bound the condition is empty, not a pair
    // of brackets.
    const Case cases[] = {
        {" P1 ", "P9", "( PROJE_KODU >= 'P1' AND PROJE_KODU <= 'P9')"},
        {"P'1", "", "( PROJE_KODU >= 'P''1')"},
        {"", "P9", "( PROJE_KODU <= 'P9')"},
        {" ", "", ""},
    };
    for (const auto& each : cases) {
        TProjeRehber range;
        range.edtProjealt = each.lower;
        range.edtProjeust = each.upper;
        EXPECT_EQ(range.GetCondition(), each.condition);
        EXPECT_EQ(range.HasRange(), !each.condition.empty());
    }
    TProjeRehber range;
    range.chkproje = true;
    range.edtProjealt = "Ç-1";
    // The state is stored as name=value lines, so a value with its own "=" must come back whole:
    // reading has to split at the first one.
    range.edtProjeust = "Z=9";
    TProjeRehber back;
    back.SetStateText(range.GetStateText());
    EXPECT_TRUE(back.IsBreakByProject());
    EXPECT_EQ(back.edtProjealt, "Ç-1");
    EXPECT_EQ(back.edtProjeust, "Z=9");
    EXPECT_THAT(range.GetStateText(), testing::StartsWith("CHKPROJE=E\r\nEDTPROJEALT="));
    // Hiding the break box overrules its restored check mark.
    back.SetBreakVisible(false);
    EXPECT_FALSE(back.IsBreakByProject());
}

struct AccountingPreQuery : testing::Test {
    AccountingPreQuery() { demo.addSample(); }
    test::TestCompany demo;
    test::TestSession user{demo};
};

TEST_F(AccountingPreQuery, IncludeBranchesIsCheckedExactlyWhenItIsHidden) {
    TMuhOnSorguFrm form{12, 3, "MIZAN"};
    company().vouchersByBranch = false;
    // FormCreate derives both the visibility and the check mark from the company's flags, so
    // calling it again after a change replaces the earlier result.
    form.FormCreate();
    EXPECT_FALSE(form.SubeDahilVisible);
    EXPECT_TRUE(form.SubeDahil);
    company().vouchersByBranch = true;
    company().MerkezSubeMi = true;
    form.FormCreate();
    EXPECT_TRUE(form.SubeDahilVisible);
    EXPECT_FALSE(form.SubeDahil);
}

struct ProjectCodes : testing::Test {
    ProjectCodes() {
        demo.execute("INSERT INTO TBLPROJE (PROJE_KODU, PROJE_ACIKLAMA) VALUES ('P1', 'Depo'), ('P9', 'Ofis')");
    }
    test::TestCompany demo;
    test::TestSession user{demo};
    TProjeRehber range;
};

TEST_F(ProjectCodes, ALowerCodeThatExistsIsCopiedUpAndAnUnknownCodeIsRefused) {
    // Leaving the lower field with a known code also fills the upper one, which makes P1 to P1 the
    // starting range; the upper code can then be raised to P9.
    EXPECT_EQ(range.lowerLeft("P1"), ProjectRangeDesk::LowerAnswer::copied);
    EXPECT_EQ(range.upper(), "P1");
    EXPECT_TRUE(range.upperLeft("P9"));
    EXPECT_EQ(range.GetCondition(), "( PROJE_KODU >= 'P1' AND PROJE_KODU <= 'P9')");
    // The quote in the code must not break the lookup: the code is simply not found.
    EXPECT_EQ(range.lowerLeft("P'X"), ProjectRangeDesk::LowerAnswer::refused);
    EXPECT_EQ(range.upper(), "P9") << "a refused code copies nothing";
    EXPECT_FALSE(range.upperLeft("P5"));
    // Blank is accepted on both sides as an open bound, and for the lower field it is told apart
    // from a copied code.
    EXPECT_EQ(range.lowerLeft(" "), ProjectRangeDesk::LowerAnswer::left);
    EXPECT_TRUE(range.upperLeft(""));
}

TEST_F(StockPreQuery, TheWindowsSheetNamesTheGeneralPageAndItsCodeLookups) {
    const auto sheet = form.sheet();
    EXPECT_EQ(sheet.general, PreQueryGeneralPage::stock);
    EXPECT_EQ(sheet.fields, form.SahaLB);
    EXPECT_EQ(sheet.kinds.size(), 9U);
    EXPECT_EQ(sheet.kinds[5], "Arasında");
    EXPECT_EQ(sheet.codeLookups[0].table, "stgrup");
    EXPECT_EQ(sheet.codeLookups[5].table, "stokkod5");
    // A list from a lookup is kept whole; a typed code is cut to its field.
    form.setGeneralFields({.groupCode = "\r('MUT','TEKS')\r", .codes = {"123456789", "", "", "", ""}});
    EXPECT_EQ(form.Grup_Kodu, "\r('MUT','TEKS')\r");
    EXPECT_EQ(form.Kod1, "12345678");
}

} // namespace
} // namespace talvoren
