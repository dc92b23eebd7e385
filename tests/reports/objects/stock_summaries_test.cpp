#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "platform/base/clock.hpp"
#include "reports/objects/stock_movement_form.hpp"
#include "reports/objects/stock_summary_form.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "support/company/test_session.hpp"
#include "support/sheet_rows.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using test::rowText;
using test::rowTexts;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// The rows that have a cell, numbered from first.
std::vector<std::string> numbered(const std::vector<std::string>& rows, int first = 1) {
    std::vector<std::string> texts;
    for (int row = first; const auto& text : rows) {
        if (!text.empty()) texts.push_back(fmt::format("{}: {}", row, text));
        ++row;
    }
    return texts;
}

/// Rows first..last, numbered, those without a cell left out.
std::vector<std::string> rows(const sheets::Workbook& book, int first = 1, int last = 0) {
    return numbered(rowTexts(book, first, last == 0 ? book.LastRow() : last), first);
}

/// The first sheet as libfreexl reads it, in the same form.
std::vector<std::string> freeXlRows(const std::filesystem::path& file) {
    return numbered(test::freeXlRows(file));
}

// Two items of the sample company and their movements. K001's first purchase is of last year; in March it gets a cost
// movement (an amount of 40 and no quantity), a return and a purchase of project P1, which is its last entry. K002 is
// bought for P2 and sold in April, partly without a project.
constexpr char movements[] = R"(
    INSERT INTO TBLPROJE (PROJE_KODU, PROJE_ACIKLAMA) VALUES ('P1', 'Mağaza'), ('P2', 'Otel')
    INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_IAF,
                          PROJE_KODU, DEPO_KODU, SUBE_KODU, STHAR_KOD2) VALUES
        ('K001', '20251220', 'G', 'H', 2, 55, 55, 0, NULL, 1, 0, 'A'),
        ('K001', '20260110', 'G', 'A', 10, 50, 50, 50, NULL, 1, 0, 'A'),
        ('K001', '20260205', 'C', 'J', 5, 100, 100, 58, NULL, 1, 0, 'A'),
        ('K001', '20260212', 'C', 'J', 3, 100, 100, 58, NULL, 1, 0, 'B'),
        ('K001', '20260301', 'G', 'E', 0, 40, 40, 0, NULL, 1, 0, 'A'),
        ('K001', '20260310', 'G', 'L', 1, 100, 100, 58, 'P1', 1, 0, 'A'),
        ('K001', '20260322', 'G', 'H', 20, 60, 65, 0, 'P1', 1, 0, 'A'),
        ('K001', '20260325', 'C', 'J', 4, 110, 110, 58, 'P1', 1, 0, 'A'),
        ('K002', '20260301', 'G', 'H', 120, 12, 13, 0, 'P2', 1, 0, 'A'),
        ('K002', '20260415', 'C', 'I', 48, 25, 25, 12, 'P2', 1, 0, 'A'),
        ('K002', '20260416', 'C', 'D', 2, 12, 12, 12, NULL, 1, 0, 'A')
)";

struct StockSummaries : testing::Test {
    StockSummaries() {
        demo.addSample();
        demo.execute(movements);
        user->Proje = true;
    }

    /// The report of a form, run to its end on this thread.
    template <class Form>
    std::unique_ptr<TRaporForm> run(Form& form) {
        auto report = form.RaporuBaslat();
        failure = report->RaporBitene();
        return report;
    }

    test::TestCompany demo;
    test::TestSession user{demo};
    test::TemporaryFolder folder;
    FixedClock clock{DateTime::of(2026, 6, 15)};
    std::exception_ptr failure;
};

const std::string monthHeading = "Ay|Giriş Miktarı|Giriş Tutarı|Çıkış Miktarı|Çıkış Tutarı";
const std::string typeHeading = "Hareket Türü|Giriş Miktarı|Giriş Tutarı|Çıkış Miktarı|Çıkış Tutarı";

/// Month rows: every month's caption with zeros but the given ones.
std::vector<std::string> months(int first, std::map<int, std::string> values) {
    const char* names[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                           "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};
    std::vector<std::string> texts;
    for (int month = 1; month <= 12; ++month)
        texts.push_back(fmt::format("{}: {}|{}", first + month - 1, names[month - 1],
                                    values.contains(month) ? values[month] : "0|0|0|0"));
    return texts;
}

std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(StockSummaries, TheMonthlySummaryGivesEachItemsYearInABlockAndItsFileHoldsTheSame) {
    Tstaylikicmal form;
    form.FormCreate();
    form.FormShow();
    EXPECT_EQ(form.yil, "2026");
    EXPECT_EQ(form.TipItems.size(), 13U);
    EXPECT_EQ(form.TipItems[12], "M-Zayı İade");
    EXPECT_EQ(form.HaricItems.front(), " ");
    EXPECT_EQ(form.HaricItems.back(), "L- İade ");
    const auto file = (folder.path() / "aylik").string();
    form.ExcelDosya = file;
    const auto report = run(form);
    EXPECT_EQ(failure, nullptr);
    ASSERT_TRUE(report->Finished);

    // K001: January's transfer 10 x 50; February's two sales 5 + 3 at 100; in March the return 1 x 100, the purchase
    // 20 x 60 and the cost movement's 40 in, the sale 4 x 110 out. Last year's purchase is not there. K002: the
    // purchase 120 x 12 in March; in April the sales 48 x 25 and 2 x 12. K003 to K005 have no movement and no block.
    const auto expected = joined({
        {"2: Stok kodu|K001|Stok Adı|Çelik çaydanlık", "4: " + monthHeading},
        months(5, {{1, "10|500|0|0"}, {2, "0|0|8|800"}, {3, "21|1340|4|440"}}),
        {"17: Toplam|31|1840|12|1240"},
        {"26: Stok kodu|K002|Stok Adı|Su bardağı", "28: " + monthHeading},
        months(29, {{3, "120|1440|0|0"}, {4, "0|0|50|1224"}}),
        {"41: Toplam|120|1440|50|1224"},
    });
    EXPECT_THAT(rows(report->RaporBook), ElementsAreArray(expected));
    EXPECT_EQ(report->RaporBook.FormattedTextRC(17, 3), "1.840,00");
    EXPECT_THAT(freeXlRows(file + ".XLS"), ElementsAreArray(expected));
}

TEST_F(StockSummaries, TheMonthlySummaryInOneBlockSumsAllItemsAndItsGrandTotalIsTheBlocks) {
    Tstaylikicmal form;
    form.FormCreate();
    form.FormShow();
    form.icmal = true;
    form.icmalClick();
    EXPECT_FALSE(form.PrjRhb.chkprojeVisible);
    const auto report = run(form);
    const auto expected = joined({
        {"4: " + monthHeading},
        months(5, {{1, "10|500|0|0"}, {2, "0|0|8|800"}, {3, "141|2780|4|440"}, {4, "0|0|50|1224"}}),
        {"17: Toplam|151|3280|62|2464", "20: Toplam|151|3280|62|2464"},
    });
    EXPECT_THAT(rows(report->RaporBook), ElementsAreArray(expected));
}

TEST_F(StockSummaries, TheMonthlySummaryBreaksEachItemByTheProjectsOfTheRange) {
    Tstaylikicmal form;
    form.FormCreate();
    form.FormShow();
    form.PrjRhb.chkproje = true;
    form.PrjRhb.edtProjealt = "P1";
    form.PrjRhb.edtProjeust = "P2";
    const auto report = run(form);
    // Movements without a project stay out, the cost movement among them; K001 has nothing of P2, K002 nothing of
    // P1, so each has one block, headed by its item, and the grand total of its projects below.
    const auto expected = joined({
        {"2: Stok kodu|K001|Stok Adı|Çelik çaydanlık", "4: Proje Kodu|P1", "5: " + monthHeading},
        months(6, {{3, "21|1300|4|440"}}),
        {"18: Toplam|21|1300|4|440", "20: Toplam|21|1300|4|440"},
        {"26: Stok kodu|K002|Stok Adı|Su bardağı", "28: Proje Kodu|P2", "29: " + monthHeading},
        months(30, {{3, "120|1440|0|0"}, {4, "0|0|48|1200"}}),
        {"42: Toplam|120|1440|48|1200", "44: Toplam|120|1440|48|1200"},
    });
    EXPECT_THAT(rows(report->RaporBook), ElementsAreArray(expected));
}

TEST_F(StockSummaries, TypeRangesCodeTwoAndTheYearChooseTheMonthlyMovements) {
    Tstaylikicmal form;
    form.FormCreate();
    form.FormShow();
    form.Stok_kodu_edit = "K001";
    // Types A to D leave the cost movement out; J excluded leaves no sale; code 2 "A" leaves February's second sale.
    const auto january = [&](int first, int last, int excludedFirst, int excludedLast, std::string code2) {
        form.Stok_kodu_edit = "K001";
        form.Tip__1 = first, form.Tip__2 = last, form.htip__1 = excludedFirst, form.htip__2 = excludedLast;
        form.Kod2Ara__1 = form.Kod2Ara__2 = code2;
        const auto report = run(form);
        std::vector<std::string> texts;
        for (int row = 5; row <= 8; ++row) texts.push_back(rowText(report->RaporBook, row));
        return texts;
    };
    EXPECT_THAT(january(0, 3, 0, 0, ""),
                ElementsAreArray({"Ocak|10|500|0|0", "Şubat|0|0|0|0", "Mart|0|0|0|0", "Nisan|0|0|0|0"}));
    EXPECT_THAT(january(4, 12, 10, 10, ""),
                ElementsAreArray({"Ocak|0|0|0|0", "Şubat|0|0|0|0", "Mart|21|1340|0|0", "Nisan|0|0|0|0"}));
    EXPECT_THAT(january(0, 12, 0, 0, "A"),
                ElementsAreArray({"Ocak|10|500|0|0", "Şubat|0|0|5|500", "Mart|21|1340|4|440", "Nisan|0|0|0|0"}));
    // The blank excluded type excludes nothing.
    EXPECT_THAT(january(0, 12, 0, 0, ""),
                ElementsAreArray({"Ocak|10|500|0|0", "Şubat|0|0|8|800", "Mart|21|1340|4|440", "Nisan|0|0|0|0"}));

    // A year that is no number, or before 1900, is this year; 2025 has K001's first purchase alone.
    EXPECT_EQ(stayicm::IcmalYili(0), std::pair(DateTime::of(2026, 1, 1), DateTime::of(2026, 12, 31)));
    EXPECT_EQ(stayicm::IcmalYili(1899).first, DateTime::of(2026, 1, 1));
    form.yil = "2025";
    form.Stok_kodu_edit = "K001";
    const auto report = run(form);
    EXPECT_EQ(rowText(report->RaporBook, 16), "Aralık|2|110|0|0");
    EXPECT_EQ(rowText(report->RaporBook, 17), "Toplam|2|110|0|0");
}

TEST_F(StockSummaries, TheMovementSummaryGivesEachItemsTypesBalanceAndLastPrices) {
    TstokHareketicmali form;
    form.FormCreate();
    form.FormShow();
    EXPECT_TRUE(form.icmal);
    form.icmal = false;
    const auto file = (folder.path() / "hareket").string();
    form.ExcelDosya = file;
    const auto report = run(form);
    EXPECT_EQ(failure, nullptr);
    // The report's own last text gives way to the worker's: done, and how long it took.
    EXPECT_THAT(report->RaporStatus,
                testing::MatchesRegex("Rapor tamamlandı  -  Geçen süre [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    // Over all dates. K001: the transfer (A) 10 x 50; the cost movement (E) its plain 40; the purchases (H) 2 x 55 and
    // 20 x 60; the sales (J) 5 x 100 + 3 x 100 + 4 x 110; the return (L) 1 x 100. Its balance is 33 in less 12 out,
    // its last entry the purchase at 60 net, 65 gross. K002: 120 x 12 bought, 48 x 25 invoiced (I), 2 x 12 (D).
    // The grand total, five rows below the last block's top, adds both blocks.
    const auto types = [](int first, std::map<char, std::string> values) {
        const auto captions = stock_summary::typeCaptions();
        std::vector<std::string> texts;
        for (char type = 'A'; type <= 'M'; ++type)
            texts.push_back(fmt::format("{}: {}|{}", first + type - 'A', captions[type - 'A'],
                                        values.contains(type) ? values[type] : "0|0|0|0"));
        return texts;
    };
    const auto expected = joined({
        {"2: Stok kodu|K001|Stok Adı|Çelik çaydanlık", "4: " + typeHeading},
        types(5,
              {{'A', "10|500|0|0"}, {'E', "0|40|0|0"}, {'H', "22|1310|0|0"}, {'J', "0|0|12|1240"}, {'L', "1|100|0|0"}}),
        {"18: Toplam|33|1950|12|1240", "20: Bakiye|21|AD", "21: Son Giriş Net Fiyatı|60|Son Giriş Brüt Fiyatı|65"},
        {"26: Stok kodu|K002|Stok Adı|Su bardağı", "28: " + typeHeading},
        types(29, {{'D', "0|0|2|24"}, {'H', "120|1440|0|0"}, {'I', "0|0|48|1200"}}),
        {"42: Toplam|120|1440|50|1224", "44: Bakiye|70|AD", "45: Son Giriş Net Fiyatı|12|Son Giriş Brüt Fiyatı|13"},
        {"48: Toplam|153|3390|62|2464"},
    });
    EXPECT_THAT(rows(report->RaporBook), ElementsAreArray(expected));
    EXPECT_THAT(freeXlRows(file + ".XLS"), ElementsAreArray(expected));
}

TEST_F(StockSummaries, TheMovementSummaryInOneBlockAndByProject) {
    TstokHareketicmali form;
    form.FormCreate();
    form.FormShow();
    auto report = run(form);
    auto& book = report->RaporBook;
    // Summary mode: one block of both items, no item, balance or price rows.
    EXPECT_THAT(rows(book, 1, 3), testing::IsEmpty());
    EXPECT_EQ(rowText(book, 12), "H- İrsaliye|142|2750|0|0");
    EXPECT_EQ(rowText(book, 18), "Toplam|153|3390|62|2464");
    EXPECT_EQ(rowText(book, 19), "Toplam|153|3390|62|2464");
    EXPECT_EQ(rowText(book, 20), "");

    // By project in item mode: each project block gets its balance row, the item's last one its prices.
    form.icmal = false;
    form.PrjRhb.chkproje = true;
    form.PrjRhb.edtProjealt = "P1";
    form.PrjRhb.edtProjeust = "P2";
    report = run(form);
    EXPECT_THAT(rows(report->RaporBook, 1, 24),
                testing::IsSupersetOf({"2: Stok kodu|K001|Stok Adı|Çelik çaydanlık", "4: Proje Kodu|P1",
                                       "13: H- İrsaliye|20|1200|0|0", "15: J- Açık Fatura|0|0|4|440",
                                       "19: Toplam|21|1300|4|440", "20: Bakiye|17|AD"}));
    EXPECT_THAT(rows(report->RaporBook, 25, 48),
                testing::IsSupersetOf({"28: Proje Kodu|P2", "43: Toplam|0|0|0|0", "44: Bakiye|0|AD",
                                       "46: Son Giriş Net Fiyatı|60|Son Giriş Brüt Fiyatı|65"}));
    EXPECT_EQ(rowText(report->RaporBook, 26), "");
}

TEST_F(StockSummaries, SpecialCostingCountsSalesAndReturnsAtTheirCost) {
    using stharicm::TStokRaporThread;
    struct Case {
        char gc, type;
        bool special;
        double expected;
    };
    // Net amount 100, cost amount 58, the plain sum of net prices 7.
    const Case cases[] = {
        {'G', 'E', false, 7}, {'G', 'E', true, 7},   {'G', 'L', false, 100}, {'G', 'L', true, 58},
        {'G', 'M', true, 58}, {'G', 'H', true, 100}, {'C', 'J', false, 100}, {'C', 'J', true, 58},
        {'C', 'G', true, 58}, {'C', 'D', true, 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TStokRaporThread::Tutar(c.gc, c.type, c.special, 100, 58, 7), c.expected) << c.gc << c.type;

    user->OzelMaliyet = true;
    TstokHareketicmali form;
    form.FormCreate();
    form.FormShow();
    form.icmal = false;
    form.Stok_kodu_edit = "K001";
    const auto report = run(form);
    EXPECT_EQ(rowText(report->RaporBook, 14), "J- Açık Fatura|0|0|12|696");
    EXPECT_EQ(rowText(report->RaporBook, 16), "L- İade |1|58|0|0");
}

TEST_F(StockSummaries, AMovementTypeOutsideAToMStopsTheReportNamingIt) {
    demo.execute(
        "INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, SUBE_KODU)"
        " VALUES ('K002', '20260501', 'G', 'Z', 1, 1, 0)");
    TstokHareketicmali form;
    form.FormCreate();
    form.FormShow();
    form.icmal = false;
    const auto report = run(form);
    ASSERT_NE(failure, nullptr);
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& stopped) {
        EXPECT_THAT(stopped.what(), HasSubstr("A ile M arasında olmayan stok hareketi var: Z"));
    }
    // Nothing of it lands on the rows of another type or after the block; the grand total is still written.
    auto& book = report->RaporBook;
    for (int row = 26; row <= book.LastRow(); ++row) EXPECT_THAT(rowText(book, row), testing::Not(HasSubstr("|1|1")));
    EXPECT_EQ(rowText(book, 48), "Toplam|33|1950|12|1240");

    demo.execute("UPDATE TBLSTHAR SET STHAR_HTUR = ' ' WHERE STHAR_HTUR = 'Z'");
    run(form);
    ASSERT_NE(failure, nullptr);
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& stopped) {
        EXPECT_THAT(stopped.what(), HasSubstr("Hareket türü boş olan stok hareketi var."));
    }
}

TEST_F(StockSummaries, FlexibleItemsGetABlockForEachConfigurationCode) {
    demo.execute(R"(
        INSERT INTO ESNYAPMAS (YAPKOD, YAPACIK, YPLNDRSTOKKOD) VALUES ('Y1', 'Kırmızı', 'K003'), ('Y2', 'Mavi', 'K003')
        INSERT INTO TBLSTHAR (STOK_KODU, YAPKOD, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, SUBE_KODU)
        VALUES ('K003', 'Y1', '20260105', 'G', 'A', 5, 30, 0), ('K003', 'Y2', '20260106', 'G', 'A', 7, 30, 0),
               ('K003', 'Y1', '20260210', 'C', 'J', 2, 50, 0))");
    user->EsnekYapi = true;
    TstokHareketicmali movements;
    movements.FormCreate();
    movements.FormShow();
    movements.icmal = false;
    movements.Stok_kodu_edit = "K003";
    auto report = run(movements);
    EXPECT_EQ(failure, nullptr);
    // Each code's movements alone, under its code and description: 5 in, 2 out of the red ones, 7 in of the blue.
    EXPECT_THAT(rows(report->RaporBook),
                testing::IsSupersetOf({"2: Stok kodu|K003|Stok Adı|Pamuklu havlu",
                                       "3: Yapılandırma Kodu|Y1|Yapılandırma Açıklaması|Kırmızı",
                                       "5: A- Devir|5|150|0|0", "14: J- Açık Fatura|0|0|2|100", "20: Bakiye|3|AD",
                                       "27: Yapılandırma Kodu|Y2|Yapılandırma Açıklaması|Mavi",
                                       "29: A- Devir|7|210|0|0", "44: Bakiye|7|AD", "48: Toplam|12|360|2|100"}));

    Tstaylikicmal monthly;
    monthly.FormCreate();
    monthly.FormShow();
    monthly.Stok_kodu_edit = "K003";
    report = run(monthly);
    EXPECT_EQ(rowText(report->RaporBook, 5), "Ocak|5|150|0|0");
    EXPECT_EQ(rowText(report->RaporBook, 29), "Ocak|7|210|0|0");
}

TEST_F(StockSummaries, AStockQueryWithoutRowsStillWritesTheGrandTotal) {
    TstokHareketicmali form;
    form.FormCreate();
    form.FormShow();
    form.icmal = false;
    form.Stok_kodu_edit = "YOK";
    const auto report = run(form);
    EXPECT_EQ(failure, nullptr);
    EXPECT_THAT(rows(report->RaporBook), ElementsAreArray({"23: Toplam|0|0|0|0"}));
    // The report's own last text gives way to the worker's: done, and how long it took.
    EXPECT_THAT(report->RaporStatus,
                testing::MatchesRegex("Rapor tamamlandı  -  Geçen süre [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

TEST(Threads, AStockSummaryStopsWhenItsFormCloses) {
    test::TestCompany demo;
    demo.addSample();
    demo.execute(R"(
        DECLARE @item INT = 1
        WHILE @item <= 150
        BEGIN
            INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1) VALUES ('T' + CAST(@item AS VARCHAR(5)), 'Deneme', 'AD')
            INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, SUBE_KODU)
            VALUES ('T' + CAST(@item AS VARCHAR(5)), '20260310', 'G', 'A', @item, 1, 0)
            SET @item = @item + 1
        END)");
    test::TestSession user{demo};
    const test::TemporaryFolder folder;
    const auto before = runningReportThreads().Count();
    {
        TstokHareketicmali form;
        form.FormCreate();
        form.FormShow();
        form.icmal = false;
        form.TextDosya = (folder.path() / "yarim").string();
        auto report = form.RaporuBaslat();
        auto* run = report->FindReportThread();
        ASSERT_NE(run, nullptr);
        while (report->RaporBook.LastRow() < 100) report->FormThread().Drain();
        report->FormClose();
        EXPECT_TRUE(report->Closing());
        EXPECT_FALSE(report->Finished);
        EXPECT_LT(report->RaporBook.LastRow(), 150 * 24);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "yarim.TXT"));
    }
    EXPECT_EQ(runningReportThreads().Count(), before);
}

} // namespace
} // namespace talvoren
