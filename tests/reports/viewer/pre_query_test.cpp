/*
 * Drives the pre-query form from its first showing to the report it starts, against a test
 * company's database. The fixture shows a form on a five-column query, and its helper adds and
 * accepts one condition at a time. The settings gathered in Ayarlar are then read directly, handed
 * to a report form, or saved as a draft and loaded into another form. One test goes the whole way:
 * AccountReport builds its SQL from the settings handed over and writes the rows to the report's
 * sheet.
 */
#include "core/data/query.hpp"
#include "core/reporting/filter_text.hpp"
#include "core/session/installation.hpp"
#include "platform/base/date_text.hpp"
#include "reports/viewer/pre_query.hpp"
#include "reports/viewer/report_form.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using enum ReportCode;

// The order of the columns gives the field numbers used in the tests: 2 is CARI_IL, 3 is
// RISK_SINIRI. The captions in SahaLB follow the same order and the worker reads columns 0 and 3
// by position, so a change here must be carried to both.
constexpr char accounts[] = "SELECT CARI_KOD, CARI_ISIM, CARI_IL, RISK_SINIRI, KAYITTARIHI FROM TBLCASABIT";

/// The accounts report: its restrictions and sorts as the report form's settings give them.
class AccountReport final : public TRaporThread {
public:
    explicit AccountReport(TBasisRaporForm& form) : TRaporThread{form}, form_{form} {}
    // Stops the run while `statement` and `row_` still exist. They are gone by the time the base
    // destructor runs, and Calistir uses both.
    ~AccountReport() override { Stop(); }

    // The SQL as last built, kept for the failure message of the test that runs this worker.
    std::string statement;

private:
    void Calistir() override {
        SqlText query = accounts;
        // Each call appends its clause to the query, so WHERE has to be built before ORDER BY.
        BuildFilterWhere(query, form_.ReportData_.array());
        BuildFilterOrderBy(query, form_.ReportData_.array());
        statement = query.str();
        TXQuery rows;
        for (rows.OpenSQL(query); !rows.Eof() && !IsCancelled(); rows.MoveNext()) {
            const auto code = rows.Fields(0).AsString();
            const auto risk = rows.Fields(3).AsFloat();
            // The lambda takes `code` and `risk` by reference, so it must have run by the time
            // SyncCall returns. A false result ends the run without reading further rows.
            if (!SyncCall([&] { write(code, risk); })) return;
        }
    }

    void write(const std::string& code, double risk) {
        form_.HucreYaz(code, 0, row_, 1);
        form_.HucreYaz(risk, 1, row_, 2);
        // Nothing else here changes `row_`, so this call is what moves it on: the first code lands
        // in row 1 and the second in row 2.
        form_.SonrakiSatir(row_);
    }

    TBasisRaporForm& form_;
    int row_ = 1;
};

struct PreQueryForm : testing::Test {
    PreQueryForm() {
        demo.addSample();
        form.Caption = "Cari Listesi";
        form.stquery = accounts;
        form.SahaLB = {"Kod", "Unvan", "İl", "Risk", "Kayıt Tarihi"};
        form.OrderSahaLB = form.SahaLB;
        // Comes last because it takes the columns from `stquery`, which has to be set by then.
        form.FormShow();
    }

    /// Adds a condition on the field and accepts it as the panel is filled.
    void condition(int field, int kind, std::string value1, std::string value2 = {}, int andOr = 0, int negated = 0) {
        form.KisitEkle(field);
        const int row = static_cast<int>(form.KisitLB.size()) - 1;
        auto panel = form.KosulDuzenle(row);
        panel.Kind = kind;
        // The kind is chosen before the values go in, so that whatever this call sets in the panel
        // for that kind can't replace them.
        form.KosulTuruSec(row, panel);
        panel.Value1 = std::move(value1);
        panel.Value2 = std::move(value2);
        // 0 joins the row to the one before it by AND, 1 by OR. A `negated` of 1 ends up as a
        // false conditionAsWritten.
        panel.AndOr = andOr;
        panel.Not = negated;
        // A failed ASSERT leaves just this helper: the failure is recorded, but the calling test
        // goes on.
        ASSERT_TRUE(form.KosulKabul(row, panel));
    }

    // Members are built in this order and destroyed in reverse: the session needs the company, and
    // the form lives within the session.
    test::TestCompany demo;
    test::TestSession user{demo};
    test::TemporaryFolder folder;
    TOnSorguForm form{10, 7, "CARILISTE"};
};

TEST_F(PreQueryForm, ShowingItTakesTheColumnsOfItsQuery) {
    // The query names its columns without a table, yet the stored name carries it.
    EXPECT_EQ(form.Ayarlar.read<fieldColumn>(0), "TBLCASABIT.CARI_KOD");
    EXPECT_EQ(form.Ayarlar.read<fieldColumn>(3), "TBLCASABIT.RISK_SINIRI");
    EXPECT_EQ(form.Ayarlar.read<fieldType>(4), static_cast<int>(TFieldType::ftDateTime));
    EXPECT_EQ(form.Ayarlar.read<fieldListText>(2), "İl");
    EXPECT_EQ(form.Baslik, "Cari Listesi");
    // New rows are AND-joined, as written, and sorted ascending.
    EXPECT_TRUE(form.Ayarlar.read<conditionAnd>(179));
    EXPECT_TRUE(form.Ayarlar.read<conditionAsWritten>(0));
    EXPECT_TRUE(form.Ayarlar.read<sortAscending>(2));
    EXPECT_EQ(form.ScriptValue(1)->toText(), "3.0_CARILISTE");
    EXPECT_EQ(TOnSorguForm(1, 1, "").ScriptValue(1)->toText(), "3.0_");
}

TEST_F(PreQueryForm, ARunHandsEverythingToTheReportFormAndItsWorkerReadsTheRowsOfTheRestrictions) {
    // ( İl = İstanbul OR Unvan = O'Neill Trading ) AND Risk >= 0, by Kod descending.
    form.ParantezEkle(FilterRow::open);
    condition(2, 0, "İstanbul");
    condition(1, 0, "O'Neill Trading", {}, 1);
    form.ParantezEkle(FilterRow::close);
    condition(3, 4, "0");
    // Makes the sort level added next descending, which is what puts M003 ahead of M001 on the
    // sheet.
    form.SiralamaRG = 1;
    form.SiralamaEkle({0});
    form.OlcekYaz(2, "1000");
    form.OlcekYaz(8, "abc");
    form.SirketAdi = form.TarihSaat = false;
    form.SayfaNo = true;
    form.ExcelDosya = (folder.path() / "cariler").string();
    form.Kopya = "300";
    form.Perfore = "72";
    form.BaslikSaha = 2;
    form.KumDokCB = true;
    ASSERT_TRUE(form.DurumGuncelle().RaporBtn1);

    TBasisRaporForm report{ReportData::forReportForm()};
    // The hand-over empties the form's lists and settings, so the counts are checked on what it
    // returns.
    const auto kept = form.RaporFormunaAktar(report);
    // Parentheses take rows of their own: "(", İl, Unvan, ")" and Risk make 5, and Unvan's value
    // is therefore found in row 2.
    EXPECT_EQ(kept.KisitSayisi, 5);
    EXPECT_EQ(kept.SiralamaSayisi, 1);
    EXPECT_EQ(kept.BaslikSaha, 2);
    EXPECT_TRUE(kept.KumulatifDokum);
    EXPECT_EQ(report.ReportUniqueID, "CARILISTE");
    // Excel's codes: &C centres, &R aligns right and &P is the page number. With the company name
    // and the date switched off, the page number is what remains of the footer.
    EXPECT_EQ(report.RaporBook.PrintHeader(), "&CCari Listesi");
    EXPECT_EQ(report.PrintFooter, "&R&P");
    // IV is column 256 (9 * 26 + 22), so the range covers row 1 across a sheet of 256 columns.
    EXPECT_EQ(report.RaporBook.PrintTitles(), "A1:IV1");
    EXPECT_EQ(report.ReportExcelFileName, (folder.path() / "cariler").string());
    EXPECT_EQ(report.ReportTextFileName, "");
    // The 300 typed as the number of copies is not taken over and 1 stands in its place, while the
    // 72 for Perfore passes unchanged.
    EXPECT_EQ(report.CopyCount, 1);
    EXPECT_EQ(report.Perforated, 72);
    // The scale typed at position 2 is found at 6 in the report form, where position 2 holds the
    // default 1. The two forms don't number the scales alike.
    EXPECT_EQ(report.ReportData_.read<scaleDivisor>(6), 1000);
    EXPECT_EQ(report.ReportData_.read<scaleDivisor>(2), 1);
    EXPECT_EQ(report.ReportData_.read<conditionValue>(2), "'O''Neill Trading'");
    // The pre-query form is ready for the next run.
    EXPECT_TRUE(form.KisitLB.empty());
    EXPECT_TRUE(form.OrderLB.empty());
    EXPECT_EQ(form.Ayarlar.read<conditionField>(1), noReportValue);

    auto worker = std::make_unique<AccountReport>(report);
    // Taken before the worker is moved into the report form, because `run.statement` is still read
    // after the run.
    auto& run = *worker;
    report.RaporuBaslat(std::move(worker));
    EXPECT_EQ(report.RaporBitene(), nullptr);
    EXPECT_EQ(report.RaporBook.LastRow(), 2);
    EXPECT_EQ(report.RaporBook.TextRC(1, 1), "M003");
    EXPECT_EQ(report.RaporBook.TextRC(2, 1), "M001");
    EXPECT_EQ(report.RaporBook.NumberRC(2, 2), 100000);
    // The same restriction written by hand must give the same codes in the same order, which ties
    // the expected rows to the sample data.
    EXPECT_THAT(demo.rows("SELECT CARI_KOD FROM TBLCASABIT WHERE (CARI_IL = 'İstanbul' OR CARI_ISIM = 'O''Neill "
                          "Trading') AND RISK_SINIRI >= 0 ORDER BY CARI_KOD DESC"),
                ElementsAre("M003", "M001"))
        << run.statement;
}

TEST_F(PreQueryForm, AReopenedConditionShowsItsValueAsTypedAndStoresItUnchanged) {
    struct Case {
        int field;
        int kind;
        std::string value1;
        std::string value2;
        // Left empty where the stored text is not compared, as for the dates. The round trip is
        // checked there too.
        std::string stored;
    };
    // Text is stored as an SQL literal with its quotes doubled, so two quotes become six: four
    // inside and two around them. The second case has " And " inside its first value, so splitting
    // the pair again must heed the quotes. Numbers are stored with a decimal point whatever
    // separator was typed.
    const Case cases[] = {
        {1, 0, "O'Neill Trading", "", "'O''Neill Trading'"},
        {1, 5, "A And 'B'", "Z", "'A And ''B''' And 'Z'"},
        {1, 6, "''", "", "''''''"},
        {3, 5, "10", fmt::format("2000{}5", currentFormats().decimalSeparator), "10.0 And 2000.5"},
        {4, 5, "01.03.2026", "31.03.2026", ""},
    };
    for (const auto& each : cases) {
        condition(each.field, each.kind, each.value1, each.value2);
        const int row = static_cast<int>(form.KisitLB.size()) - 1;
        const auto stored = form.Ayarlar.read<conditionValue>(row);
        if (!each.stored.empty()) {
            EXPECT_EQ(stored, each.stored);
        }
        const auto reopened = form.KosulDuzenle(row);
        EXPECT_EQ(reopened.Value1, each.value1) << stored;
        EXPECT_EQ(reopened.Value2, each.value2) << stored;
        EXPECT_EQ(form.KosulGoster(row).Value1, each.value1);
        // Accepting an untouched panel must not double the quotes again, or O'Neill would gain
        // some each time the condition is reopened.
        ASSERT_TRUE(form.KosulKabul(row, reopened));
        EXPECT_EQ(form.Ayarlar.read<conditionValue>(row), stored);
    }
}

TEST_F(PreQueryForm, ADateConditionIsShownAndTypedAsTheHomesLocaleWritesIt) {
    std::string stored;
    for (const auto& [locale, first, last] :
         {std::tuple{"tr-TR", "01.03.2026", "31.03.2026"}, std::tuple{"en-US", "3/1/2026", "3/31/2026"}}) {
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        // Opened after the locale is stored and before the form is made, so that the form works
        // under the new setting.
        const test::TestSession inLocale{demo};
        TOnSorguForm shown{10, 7, "CARILISTE"};
        shown.Caption = form.Caption;
        shown.stquery = form.stquery;
        shown.SahaLB = form.SahaLB;
        shown.OrderSahaLB = form.OrderSahaLB;
        shown.FormShow();
        shown.KisitEkle(4);
        auto panel = shown.KosulDuzenle(0);
        panel.Kind = 5;
        shown.KosulTuruSec(0, panel);
        panel.Value1 = first;
        panel.Value2 = last;
        ASSERT_TRUE(shown.KosulKabul(0, panel)) << locale;
        // The same days are stored the same way, whatever the person reads.
        if (stored.empty()) stored = shown.Ayarlar.read<conditionValue>(0);
        // The first pass supplies `stored`, so the comparison bites on the second, where 3/1/2026
        // must be stored as 01.03.2026 was.
        EXPECT_EQ(shown.Ayarlar.read<conditionValue>(0), stored) << locale;
        const auto reopened = shown.KosulDuzenle(0);
        EXPECT_EQ(std::pair(reopened.Value1, reopened.Value2), std::pair(std::string{first}, std::string{last}))
            << locale;
    }
}

TEST_F(PreQueryForm, ABadDateOrAValueTooLongForItsRowStoresNothing) {
    form.KisitEkle(4);
    auto panel = form.KosulDuzenle(0);
    // February has no 31st day, so the text has the right shape but names no date.
    panel.Value1 = "31.02.2026";
    EXPECT_FALSE(form.KosulKabul(0, panel));
    form.KisitEkle(1);
    panel = form.KosulDuzenle(1);
    // 150 characters would fit the 200 a pre-query row holds, but doubling each quote and adding
    // the enclosing two makes 302.
    panel.Value1 = std::string(150, '\'');
    EXPECT_FALSE(form.KosulKabul(1, panel));
    EXPECT_EQ(form.Ayarlar.read<conditionKind>(0), noReportValue);
    // The field is stored on acceptance too, so the row added by KisitEkle still reads as having
    // none, and the report can't be started.
    EXPECT_EQ(form.Ayarlar.read<conditionField>(1), noReportValue);
    EXPECT_FALSE(form.DurumGuncelle().RaporBtn1);
}

TEST_F(PreQueryForm, TheListIsValidOnlyWithMatchedParenthesesAndAcceptedConditions) {
    form.ParantezEkle(FilterRow::open);
    EXPECT_TRUE(form.DurumGuncelle().mnNotParAc);
    EXPECT_FALSE(form.DurumGuncelle().tbParBitir);
    form.ParantezEkle(FilterRow::close);
    // An empty pair is refused although its parentheses match. Row 1, the closing one, is then
    // removed to make room for a condition.
    EXPECT_FALSE(form.ListeGecerli());
    form.KisitSil(1);
    condition(0, 0, "M001");
    EXPECT_TRUE(form.DurumGuncelle().tbParBitir);
    EXPECT_FALSE(form.ListeGecerli());
    form.ParantezEkle(FilterRow::close);
    EXPECT_TRUE(form.ListeGecerli());
    EXPECT_TRUE(form.DurumGuncelle().mnOrParAc);
    // A condition that was added but not accepted is enough to block the report again.
    form.KisitEkle(1);
    EXPECT_FALSE(form.DurumGuncelle().RaporBtn1);
}

TEST_F(PreQueryForm, RemovingARowMovesTheLaterRowsUpAndSortLevelsStopAtThree) {
    condition(0, 0, "M001");
    condition(2, 6, "İ%", {}, 1, 1);
    condition(3, 3, "10");
    form.KisitSil(0);
    EXPECT_EQ(form.KisitLB.size(), 2U);
    // Field, kind, value, OR and negation must move up together, or the row would mix two
    // conditions. The place freed at the end, row 2, must read as unused.
    EXPECT_EQ(form.Ayarlar.read<conditionField>(0), 2);
    EXPECT_EQ(form.Ayarlar.read<conditionKind>(0), 6);
    EXPECT_EQ(form.Ayarlar.read<conditionValue>(0), "'İ%'");
    EXPECT_FALSE(form.Ayarlar.read<conditionAnd>(0));
    EXPECT_FALSE(form.Ayarlar.read<conditionAsWritten>(0));
    EXPECT_EQ(form.Ayarlar.read<conditionField>(1), 3);
    EXPECT_EQ(form.Ayarlar.read<conditionField>(2), noReportValue);

    // The second 0 is a duplicate and is skipped, and 3 would be a fourth level, so Kod, Unvan and
    // İl remain.
    form.SiralamaEkle({0, 1, 0, 2, 3});
    EXPECT_THAT(form.OrderLB, ElementsAre("Kod", "Unvan", "İl"));
    form.SiralamaAyarla(1, false, true);
    form.SiralamaSil(0);
    form.SiralamaSil(0);
    form.SiralamaSil(0);
    form.KumDokCB = true;
    // With no sort level left, the call not only reports the option as unavailable but also clears
    // the form's own flag, so an earlier tick doesn't linger.
    EXPECT_FALSE(form.DurumGuncelle().KumDokCB);
    EXPECT_FALSE(form.KumDokCB);
    form.SiralamaEkle({0, 1, 0, 2, 3});
    form.SiralamaAyarla(1, false, true);
    form.SiralamaSil(0);
    // Unvan moves from level 1 to 0 and takes its descending order and its total with it. Level 2
    // becomes free.
    EXPECT_EQ(form.Ayarlar.read<sortField>(0), 1);
    EXPECT_FALSE(form.Ayarlar.read<sortAscending>(0));
    EXPECT_TRUE(form.Ayarlar.read<totalAtChange>(0));
    EXPECT_EQ(form.Ayarlar.read<sortField>(2), noReportValue);
}

TEST_F(PreQueryForm, ADraftIsKeptForTheUserAndReadBackByTheModulesMessage) {
    // Must be in place before FormShow, which fills ExcelDosya from it. The fixture has already
    // shown the form once, hence the second call.
    demo.execute(fmt::format("INSERT INTO KAVRIN..RAPSVDIR (KULL_NO, SIRKET, DIZIN) VALUES ({}, '{}', '/rapor/')",
                             user->KullaniciNo, user->VeriTabaniAdi));
    form.FormShow();
    EXPECT_EQ(form.ExcelDosya, "/rapor/");
    form.ParantezEkle(FilterRow::open);
    condition(1, 0, "O'Neill Trading");
    form.ParantezEkle(FilterRow::close);
    condition(3, 5, "1", "1000", 1);
    form.SiralamaEkle({2});
    form.OlcekYaz(3, "100");
    form.btnSaklaClick();

    TOnSorguForm again{10, 7, "CARILISTE"};
    again.stquery = accounts;
    again.SahaLB = form.SahaLB;
    again.FormShow();
    // `again` has no rows or sorts of its own, so what is checked below comes from the draft saved
    // under the same report ID.
    again.Mesaj(1084, 1085);
    EXPECT_THAT(again.OrderLB, ElementsAre("İl"));
    ASSERT_EQ(again.KisitLB.size(), 4U);
    EXPECT_EQ(again.KisitLB[0].Code, FilterRow::open);
    EXPECT_EQ(again.KisitLB[1].Caption, "Unvan");
    EXPECT_EQ(again.KisitLB[2].Caption, ")");
    EXPECT_EQ(again.Ayarlar.read<conditionValue>(1), "'O''Neill Trading'");
    // The bounds were typed as 1 and 1000: the draft keeps the stored form of a value, not the
    // typed one.
    EXPECT_EQ(again.Ayarlar.read<conditionValue>(3), "1.0 And 1000.0");
    EXPECT_FALSE(again.Ayarlar.read<conditionAnd>(3));
    EXPECT_EQ(again.Olcek(3), "100");
    EXPECT_EQ(again.KosulDuzenle(1).Value1, "O'Neill Trading");

    // Saved again, the draft replaces the first.
    again.KisitSil(3);
    again.btnSaklaClick();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM KAVRIN..RAPSVDIR WHERE RAPOR_ID = 'CARILISTE'"), "1");
    TOnSorguForm third{10, 7, "CARILISTE"};
    third.SahaLB = form.SahaLB;
    // This form has no query and was not shown: the captions are enough to read a draft. It finds
    // 3 rows, the 4 saved first less the one removed.
    EXPECT_TRUE(third.btnOkuClick());
    EXPECT_EQ(third.KisitLB.size(), 3U);
    // No draft was saved under this ID, and the result says so.
    EXPECT_FALSE(TOnSorguForm(10, 7, "BASKA").btnOkuClick());
}

} // namespace
} // namespace talvoren
