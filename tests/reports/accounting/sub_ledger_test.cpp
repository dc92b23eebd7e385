#include "core/data/query.hpp"
#include "core/session/installation.hpp"
#include "platform/base/files.hpp"
#include "reports/accounting/module_context.hpp"
#include "reports/accounting/sub_ledger.hpp"
#include "reports/accounting/sub_ledger_form.hpp"
#include "reports/viewer/report_sheet_form.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <freexl.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

/// A row as its texts: numbers in their shortest form, cells parted by "|", the empty ones at the end left out.
std::string rowText(const sheets::Workbook& book, int row) {
    std::vector<std::string> cells;
    for (int column = 1; column <= book.LastCol(); ++column) {
        const auto type = book.TypeRC(row, column);
        cells.push_back(type == sheets::CellType::Number ? fmt::format("{}", book.NumberRC(row, column))
                                                         : book.TextRC(row, column));
    }
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return fmt::format("{}", fmt::join(cells, "|"));
}

std::vector<std::string> rowTexts(const sheets::Workbook& book) {
    std::vector<std::string> rows;
    for (int row = 1; row <= book.LastRow(); ++row) rows.push_back(rowText(book, row));
    return rows;
}

/// The cells of the first sheet as libfreexl reads them: texts as they stand, numbers in their shortest form.
std::vector<std::string> freeXlRows(const std::filesystem::path& file) {
    const void* handle = nullptr;
    EXPECT_EQ(freexl_open(file.c_str(), &handle), FREEXL_OK);
    EXPECT_EQ(freexl_select_active_worksheet(handle, 0), FREEXL_OK);
    unsigned int rows = 0;
    unsigned short columns = 0;
    freexl_worksheet_dimensions(handle, &rows, &columns);
    std::vector<std::string> texts;
    for (unsigned row = 0; row < rows; ++row) {
        std::vector<std::string> cells;
        for (unsigned short column = 0; column < columns; ++column) {
            FreeXL_CellValue value;
            freexl_get_cell_value(handle, row, column, &value);
            if (value.type == FREEXL_CELL_SST_TEXT || value.type == FREEXL_CELL_TEXT)
                cells.emplace_back(value.value.text_value);
            else if (value.type == FREEXL_CELL_DOUBLE)
                cells.push_back(fmt::format("{}", value.value.double_value));
            else if (value.type == FREEXL_CELL_INT)
                cells.push_back(fmt::format("{}", value.value.int_value));
            else
                cells.emplace_back();
        }
        while (!cells.empty() && cells.back().empty()) cells.pop_back();
        texts.push_back(fmt::format("{}", fmt::join(cells, "|")));
    }
    freexl_close(handle);
    return texts;
}

// A quarter of the sample company's books. March is the month reported: voucher 5 is another branch's, voucher 6 is
// common to all branches and in dollars, voucher 7 only reflects a company-currency amount, voucher 8 is April's.
constexpr char ledger[] = R"(
    INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU, RES_YEVM_NO, FISTIP) VALUES
        (1, '0000001', 0, 1, 'A'), (2, '0000002', 0, 2, 'M'), (3, '0000003', 0, 3, 'M'), (3, '0000004', 0, 4, 'T'),
        (3, '0000005', 5, 5, 'M'), (3, '0000006', -1, 6, 'M'), (3, '0000007', 0, 7, 'M'), (4, '0000008', 0, 8, 'M')
    INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, EVRAKTARIHI, BA, ACIKLAMA, TUTAR, DOVIZTIP, DOVIZTUT,
                           FIRMADOVTIP, FIRMADOVTUT, PROJE_KODU, SUBE_KODU) VALUES
        (1, '0000001', 1, '100-01-001', '20260102', '20260102', '1', 'Açılış kaydı', 5000, 0, 0, 0, 0, NULL, 0),
        (1, '0000001', 2, '500-01-001', '20260102', '20260102', '2', 'Açılış kaydı', 5000, 0, 0, 0, 0, NULL, 0),
        (2, '0000002', 1, '120-01-001', '20260215', '20260214', '1', 'Fatura F-1', 1200, 0, 0, 0, 0, 'P1', 0),
        (2, '0000002', 2, '600-01-001', '20260215', '20260214', '2', 'Satış F-1', 1000, 0, 0, 0, 0, 'P1', 0),
        (2, '0000002', 3, '391-01-001', '20260215', '20260214', '2', 'KDV F-1', 200, 0, 0, 0, 0, 'P1', 0),
        (3, '0000003', 1, '120-01-001', '20260305', '20260304', '1', 'Fatura F-2', 2400, 0, 0, 0, 0, 'P1', 0),
        (3, '0000003', 2, '600-01-001', '20260305', '20260304', '2', 'Satış F-2', 2000, 0, 0, 0, 0, 'P1', 0),
        (3, '0000003', 3, '391-01-001', '20260305', '20260304', '2', 'KDV F-2', 400, 0, 0, 0, 0, 'P1', 0),
        (3, '0000004', 1, '100-01-001', '20260310', '20260310', '1', 'Tahsilat M001', 1500, 0, 0, 0, 0, NULL, 0),
        (3, '0000004', 2, '120-01-001', '20260310', '20260310', '2', 'Tahsilat M001', 1500, 0, 0, 0, 0, 'P3', 0),
        (3, '0000005', 1, '120-01-001', '20260320', '20260320', '1', 'Başka şube', 999, 0, 0, 0, 0, 'P1', 5),
        (3, '0000005', 2, '600-01-001', '20260320', '20260320', '2', 'Başka şube', 999, 0, 0, 0, 0, 'P1', 5),
        (3, '0000006', 1, '120-01-002', '20260325', '20260325', '1', 'İhracat E-1', 300, 1, 7.5, 0, 0, NULL, -1),
        (3, '0000006', 2, '601-01-001', '20260325', '20260325', '2', 'İhracat E-1', 300, 1, 7.5, 0, 0, NULL, -1),
        (3, '0000007', 1, '120-01-001', '20260331', '20260331', '1', 'YANSITMA FİŞİ', 0, 0, 0, 1, 10, NULL, 0),
        (4, '0000008', 1, '120-01-001', '20260403', '20260403', '1', 'Fatura F-3', 100, 0, 0, 0, 0, NULL, 0),
        (4, '0000008', 2, '600-01-001', '20260403', '20260403', '2', 'Satış F-3', 100, 0, 0, 0, 0, NULL, 0)
)";

struct SubLedgerReports : testing::Test {
    SubLedgerReports() {
        demo.addSample();
        demo.execute(ledger);
        // The head office of a company that keeps its branches' books apart: the branch switch is shown, unchecked.
        user->MerkezSubeMi = true;
        user->vouchersByBranch = true;
    }

    /// March, as a person fills the pre-query form: the accounts 100 to 600 without the 39x, with balances, the
    /// operation currency and the voucher type.
    static void fillMarch(TRMuavin& form) {
        form.FormCreate();
        form.trh__1 = "01.03.2026";
        form.Trh__2 = "31.03.2026";
        form.hesKodu__1 = "100";
        form.heskodu__2 = "600";
        form.hsHAric__1 = "390";
        form.hsHAric__2 = "399";
        form.TutarBakiye = true;
        form.DovizYazilsin = 0;
        form.DovizYazilsinClick();
        form.ChbFisTip = true;
    }

    /// A run of the settings into a new sheet, drained on this thread.
    std::unique_ptr<TRaporForm> run(const TMuavinAyarlari& ayarlar) {
        auto form = std::make_unique<TRaporForm>();
        form->SetProgramKodu(TRMuavin::ModulNo, TRMuavin::ProgramNo);
        form->RaporuBaslat(std::make_unique<TMuhRaporThread>(*form, ayarlar));
        EXPECT_EQ(form->RaporBitene(), nullptr);
        return form;
    }

    static TMuavinAyarlari march() {
        return {.BaslangicTarihi = DateTime::of(2026, 3, 1), .BitisTarihi = DateTime::of(2026, 3, 31)};
    }

    test::TestCompany demo;
    test::TestSession user{demo};
    test::TemporaryFolder folder;
};

TEST_F(SubLedgerReports, AMonthRunsOnItsWorkerIntoTheSheetAndItsFiles) {
    TRMuavin preQuery{"", "MUAVIN"};
    fillMarch(preQuery);
    EXPECT_TRUE(preQuery.SubeDahilVisible);
    EXPECT_FALSE(preQuery.SubeDahil);
    const auto file = (folder.path() / "muavin").string();
    preQuery.ExcelDosya = preQuery.TextDosya = preQuery.HTMLDosya = file;
    const auto report = preQuery.MuavinRaporuBaslat();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->RaporBitene(), nullptr);
    EXPECT_TRUE(report->Finished);
    // The report's own last text gives way to the worker's: done, and how long it took.
    EXPECT_THAT(report->RaporStatus,
                testing::MatchesRegex("Rapor tamamlandı  -  Geçen süre [0-9]{2}:[0-9]{2}:[0-9]{2}"));
    EXPECT_EQ(report->Caption, preQuery.Caption);
    EXPECT_EQ(preQuery.Baslik, "Muavin Defter");

    const auto title = "Hesap Kodu|||Hesap Adı|Devir Borç|Devir Alacak|Devir Döviz Borç|Devir Döviz Alacak|Bakiye|"
                       "Döviz Bakiyesi";
    const auto headings = "Tarih|Fiş No|Sıra No|Açıklama|Borç Tutarı|Alacak Tutarı|Döviz Borç|Döviz Alacak|"
                          "Tutar Bakiye|Döviz Bakiye|Sıra|Döviz Adı|Fiş Tipi";
    // Each account brings its balance before March forward; the other branch's line, the reflection and April's
    // are not there; the grand total is every account's balance at the end of March.
    const std::vector<std::string> expected{
        title,
        "100-01-001|||Merkez Kasa|5000|0|0|0|5000|0",
        headings,
        "10.03.2026|0000004|1|Tahsilat M001|1500|0|0|0|6500|0|0||Tahsil",
        "|||Ara Toplam|1500|0|0|0",
        "|||Toplam|6500|0|0|0",
        "|||Bakiye|6500|0|0|0",
        "",
        "",
        title,
        "120-01-001|||Yurt İçi Alıcılar|1200|0|0|0|1200|0",
        headings,
        "05.03.2026|0000003|1|Fatura F-2|2400|0|0|0|3600|0|0||Mahsup",
        "10.03.2026|0000004|2|Tahsilat M001|0|1500|0|0|2100|0|0||Tahsil",
        "|||Ara Toplam|2400|1500|0|0",
        "|||Toplam|3600|1500|0|0",
        "|||Bakiye|2100|0|0|0",
        "",
        "",
        title,
        "120-01-002|||Yurt Dışı Alıcılar|0|0|0|0|0|0",
        headings,
        "25.03.2026|0000006|1|İhracat E-1|300|0|7.5|0|300|7.5|1|USD|Mahsup",
        "|||Ara Toplam|300|0|7.5|0",
        "|||Toplam|300|0|7.5|0",
        "|||Bakiye|300|0|7.5|0",
        "",
        "",
        title,
        "600-01-001|||Mal Satışları|0|1000|0|0|-1000|0",
        headings,
        "05.03.2026|0000003|2|Satış F-2|0|2000|0|0|-3000|0|0||Mahsup",
        "|||Ara Toplam|0|2000|0|0",
        "|||Toplam|0|3000|0|0",
        "|||Bakiye|0|3000|0|0",
        "||||10400|4500|7.5|0",
    };
    const auto& book = report->RaporBook;
    EXPECT_THAT(rowTexts(book), ElementsAreArray(expected));

    // The month's sums by account, as the ledger gives them to a query of its own.
    std::vector<std::string> sums;
    std::string account;
    for (int row = 2; row <= book.LastRow(); ++row) {
        if (book.TextRC(row - 1, 1) == "Hesap Kodu") account = book.TextRC(row, 1);
        if (book.TextRC(row, 4) == "Ara Toplam")
            sums.push_back(fmt::format("{}|{}|{}", account, book.NumberRC(row, 5), book.NumberRC(row, 6)));
    }
    EXPECT_THAT(sums, ElementsAreArray(demo.rows(R"(
        SELECT HES_KOD, SUM(CASE WHEN BA = '1' THEN TUTAR ELSE 0 END), SUM(CASE WHEN BA = '1' THEN 0 ELSE TUTAR END)
        FROM TBLMUHFIS
        WHERE TARIH BETWEEN '20260301' AND '20260331' AND SUBE_KODU IN (0, -1) AND HES_KOD BETWEEN '100' AND '600-99'
          AND HES_KOD NOT LIKE '39%' AND ACIKLAMA <> 'YANSITMA FİŞİ'
        GROUP BY HES_KOD ORDER BY HES_KOD)")));
    EXPECT_EQ(demo.row(R"(
        SELECT SUM(CASE WHEN BA = '1' THEN TUTAR ELSE 0 END), SUM(CASE WHEN BA = '1' THEN 0 ELSE TUTAR END)
        FROM TBLMUHFIS
        WHERE TARIH <= '20260331' AND SUBE_KODU IN (0, -1) AND HES_KOD IN ('100-01-001', '120-01-001', '120-01-002',
              '600-01-001'))"),
              "10400|4500");

    // Amounts show two decimals, and the files hold what the sheet holds.
    EXPECT_EQ(book.FormattedTextRC(4, 5), "1.500,00");
    EXPECT_EQ(freeXlRows(file + ".XLS"), rowTexts(book));
    const auto text = readFile(file + ".TXT");
    EXPECT_THAT(text, HasSubstr("10.03.2026\t0000004\t1\tTahsilat M001\t1.500,00\t"));
    EXPECT_THAT(text, HasSubstr("\t\t\t\t10.400,00\t4.500,00\t7,50\t"));
    EXPECT_THAT(readFile(file + ".HTM"), HasSubstr("Yurt Dışı Alıcılar"));
}

TEST_F(SubLedgerReports, TheAccountRangeAndItsExclusionChooseTheAccounts) {
    const auto accounts = [&](TMuavinAyarlari ayarlar) {
        std::vector<std::string> codes;
        TXQuery query;
        for (query.OpenSQL(MuavinHesapSorgusu(ayarlar)); !query.Eof(); query.MoveNext())
            codes.push_back(query["HESAP_KODU"].AsString());
        return codes;
    };
    // Prefixes: from the first account under one to the last under the other, sub-ledger accounts alone.
    EXPECT_THAT(accounts({.HesapKodu1 = "12", .HesapKodu2 = "153"}),
                ElementsAre("120-01-001", "120-01-002", "121-01-001", "153-01-001"));
    // Accounts 120 to 129 left out, 101 and 153 on either side of the range kept.
    const auto outside =
        accounts({.HesapKodu1 = "101", .HesapKodu2 = "153", .HaricHesap1 = "120", .HaricHesap2 = "129"});
    EXPECT_THAT(outside, ElementsAre("101-01-001", "102-01-001", "103-01-001", "153-01-001"));
    EXPECT_THAT(accounts({.HesapMaskesi = "19_-01-00_"}), ElementsAre("191-01-001", "191-01-002", "191-01-003"));
    // A quote in a code stays in its literal.
    const TMuavinAyarlari hostile{.HesapKodu1 = "1' OR '1'='1"};
    EXPECT_THAT(MuavinHesapSorgusu(hostile).str(), HasSubstr("like '1'' OR ''1''=''1%'"));
    EXPECT_THAT(accounts(hostile), testing::IsEmpty());
}

TEST_F(SubLedgerReports, OtherBranchesStayOutBehindTheExcludedProjectsBracket) {
    auto ayarlar = march();
    ayarlar.ProjeHaric1 = "P2";
    ayarlar.ProjeHaric2 = "P5";
    const auto detail = MuavinDetaySorgusu(ayarlar, "120-01-001");
    EXPECT_EQ(detail.str(),
              "SELECT FIS.*, MAS.RES_YEVM_NO,MAS.FISTIP,MAS.MASACIK1 FROM MUHFIS FIS\r\n"
              "left outer join TBLMUHMAS MAS ON (MAS.MAS_FISNO = FIS.FISNO AND MAS.AY_KODU = FIS.AY_KODU)\r\n"
              "WHERE (FIS.HES_KOD = '120-01-001')\r\n"
              "AND (FIS.PROJE_KODU < 'P2'\r\n"
              "OR FIS.PROJE_KODU > 'P5')\r\n"
              " AND (FIS.TARIH BETWEEN  " +
                  sqlDate(ayarlar.BaslangicTarihi).str() + " AND " + sqlDate(ayarlar.BitisTarihi).str() +
                  ")\r\n"
                  " and ((FIS.sube_kodu=0) or (FIS.sube_kodu=-1))\r\n"
                  " ORDER BY FIS.HES_KOD,FIS.TARIH,FIS.FISNO,FIS.SIRA");
    // Project P1 of branch 5 passes the first side of the bracket but not the branch.
    TXQuery query;
    std::vector<std::string> lines;
    for (query.OpenSQL(detail); !query.Eof(); query.MoveNext())
        lines.push_back(query["FISNO"].AsString() + "/" + query["SUBE_KODU"].AsString());
    EXPECT_THAT(lines, ElementsAre("0000003/0"));
}

TEST_F(SubLedgerReports, OptionsShapeTheRowsAsTheirPartSays) {
    demo.execute(R"(
        INSERT INTO TBLMUHMAS (AY_KODU, MAS_FISNO, SUBE_KODU, RES_YEVM_NO, FISTIP) VALUES (3, '0000009', 0, 9, 'M')
        INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR, MIKTAR, PROJE_KODU) VALUES
            (3, '0000009', 1, '153-01-001', '20260312', '1', 'Alış A', 100, 2.0004, 'P1'),
            (3, '0000009', 2, '153-01-001', '20260312', '1', 'Alış B', 50, 1, 'P1'),
            (3, '0000009', 3, '320-01-001', '20260312', '2', 'Alış', 150, 0, 'P1'))");
    const auto rows = [&](TMuavinAyarlari ayarlar) {
        ayarlar.HesapKodu1 = ayarlar.HesapKodu2 = "153";
        return rowTexts(run(ayarlar)->RaporBook);
    };
    // One row per voucher with the last line's texts; quantities rounded to three decimals.
    auto perVoucher = march();
    perVoucher.FisBazinda = true;
    perVoucher.MiktarYazilsin = true;
    EXPECT_THAT(rows(perVoucher),
                ElementsAre("Hesap Kodu|||Hesap Adı||Devir Borç Miktarı|Devir Alacak Miktarı|Devir Borç|Devir Alacak",
                            "153-01-001|||Ticari Mallar||0|0|0|0",
                            "Tarih|Fiş No|Sıra No|Açıklama|Birim|Borç Miktarı|Alacak Miktarı|Borç Tutarı|Alacak Tutarı",
                            "12.03.2026|0000009|2|Alış B||3|0|150|0", "|||Ara Toplam||3|0|150|0",
                            "|||Toplam||3|0|150|0", "|||Bakiye||3|0|150|0", "|||||3|0|150|0"));

    // The name-and-description column, cut and then not shown.
    auto cut = march();
    cut.HesapAdiUzunlugu = 4;
    cut.Aciklama2Basilsin = true;
    // With a second description, the totals' labels stand in its column and are not cut.
    EXPECT_THAT(rows(cut), ElementsAre("Hesap Kodu|||Hesa||Devir Borç|Devir Alacak", "153-01-001|||Tica||0|0",
                                       "Tarih|Fiş No|Sıra No|Açık|Açıklama 2|Borç Tutarı|Alacak Tutarı",
                                       "12.03.2026|0000009|1|Alış||100|0", "12.03.2026|0000009|2|Alış||50|0",
                                       "||||Ara Toplam|150|0", "||||Toplam|150|0", "||||Bakiye|150|0", "|||||150|0"));
    auto hidden = march();
    hidden.HesapAdiGoster = false;
    const auto sheet = run(hidden);
    for (int row = 1; row <= sheet->RaporBook.LastRow(); ++row) EXPECT_EQ(sheet->RaporBook.TextRC(row, 4), "") << row;
    EXPECT_LE(sheet->RaporBook.ColWidth(4), 2);
}

TEST_F(SubLedgerReports, EdgeCasesOfTheAccountsAndTheirLines) {
    const auto rowsOf = [&](TMuavinAyarlari ayarlar) { return rowTexts(run(ayarlar)->RaporBook); };
    const auto range = [](std::string from, std::string to) {
        auto ayarlar = march();
        ayarlar.HesapKodu1 = std::move(from);
        ayarlar.HesapKodu2 = std::move(to);
        return ayarlar;
    };
    const auto title = "Hesap Kodu|||Hesap Adı|Devir Borç|Devir Alacak";
    const auto headings = "Tarih|Fiş No|Sıra No|Açıklama|Borç Tutarı|Alacak Tutarı";

    // No account: the status texts alone, and no grand total.
    const auto none = run(range("999", "999"));
    EXPECT_EQ(none->RaporBook.LastRow(), 0);
    // The report's own last text gives way to the worker's: done, and how long it took.
    EXPECT_THAT(none->RaporStatus, testing::MatchesRegex("Rapor tamamlandı  -  Geçen süre [0-9]{2}:[0-9]{2}:[0-9]{2}"));

    // Lines only before the period: the account is printed only when asked, with its balance brought forward.
    EXPECT_THAT(rowsOf(range("500", "500")), testing::IsEmpty());
    auto quiet = range("500", "500");
    quiet.HareketsizBasilsin = true;
    EXPECT_THAT(rowsOf(quiet), ElementsAre(title, "500-01-001|||Ödenmiş Sermaye|0|5000", headings, "|||Ara Toplam|0|0",
                                           "|||Toplam|0|5000", "|||Bakiye|0|5000", "||||0|5000"));

    // A balance of zero at the end of the period leaves the account out, and out of the grand total.
    demo.execute(R"(
        INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES
            (2, '0000002', 4, '102-01-001', '20260216', '1', 'Yatan', 100),
            (3, '0000004', 3, '102-01-001', '20260311', '2', 'Çekilen', 100))");
    auto zero = range("100", "102");
    EXPECT_EQ(rowsOf(zero).back(), "||||6600|100");
    zero.SifirBakiyeBasilmasin = true;
    const auto kept = rowsOf(zero);
    EXPECT_EQ(kept.back(), "||||6500|0");
    EXPECT_EQ(std::ranges::count(kept, "102-01-001|||Vadesiz Mevduat|100|0"), 0);
    // Also when the sides are sums that a double cannot hold exactly.
    demo.execute(R"(
        UPDATE TBLMUHFIS SET TUTAR = 0.1 WHERE HES_KOD = '102-01-001' AND BA = '1'
        UPDATE TBLMUHFIS SET TUTAR = 0.3 WHERE HES_KOD = '102-01-001' AND BA = '2'
        INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES
            (3, '0000004', 4, '102-01-001', '20260317', '1', 'Yatan', 0.2))");
    EXPECT_EQ(rowsOf(zero).back(), "||||6500|0");

    // Local-currency lines alone, or those of one currency.
    auto local = range("120", "601");
    local.DovizModu = MuavinDovizModu::sadeceTL;
    local.DovizTipi = 5;
    const auto localRows = rowsOf(local);
    EXPECT_EQ(std::ranges::count(localRows, title), 3) << "120-01-001, 391-01-001 and 600-01-001";
    EXPECT_EQ(localRows.back(), "||||3600|5100");
    auto dollars = local;
    dollars.DovizModu = MuavinDovizModu::operasyon;
    dollars.DovizTipi = 1;
    const auto dollarRows = rowsOf(dollars);
    EXPECT_EQ(dollarRows.at(1), "120-01-002|||Yurt Dışı Alıcılar|0|0|0|0");
    EXPECT_EQ(dollarRows.back(), "||||300|300|7.5|7.5");
    // A reflection line with an amount is a line like any other.
    demo.execute("UPDATE TBLMUHFIS SET TUTAR = 5 WHERE FISNO = '0000007'");
    EXPECT_THAT(rowsOf(range("120-01-001", "120-01-001")), testing::Contains("31.03.2026|0000007|1|YANSITMA FİŞİ|5|0"));
    // In the company's currency, as its own number and name.
    auto company = range("120-01-001", "120-01-001");
    company.DovizModu = MuavinDovizModu::firma;
    const auto companyRows = rowsOf(company);
    EXPECT_EQ(companyRows.at(2), "Tarih|Fiş No|Sıra No|Açıklama|Borç Tutarı|Alacak Tutarı|Döviz Borç|Döviz Alacak|"
                                 "Firma Döviz Tipi|Firma Döviz Adı");
    EXPECT_THAT(companyRows, testing::Contains("31.03.2026|0000007|1|YANSITMA FİŞİ|5|0|10|0|1|USD"));
}

TEST_F(SubLedgerReports, MonthTotalsBreakAnAccountOfThreeMonths) {
    demo.execute("INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                 "(1, '0000001', 3, '120-01-001', '20260105', '1', 'Devir', 800)");
    auto quarter = march();
    quarter.BaslangicTarihi = DateTime::of(2026, 1, 1);
    quarter.HesapKodu1 = quarter.HesapKodu2 = "120-01-001";
    EXPECT_THAT(rowTexts(run(quarter)->RaporBook),
                ElementsAre("Hesap Kodu|||Hesap Adı|Devir Borç|Devir Alacak", "120-01-001|||Yurt İçi Alıcılar|0|0",
                            "Tarih|Fiş No|Sıra No|Açıklama|Borç Tutarı|Alacak Tutarı",
                            "05.01.2026|0000001|3|Devir|800|0", "|||Ara Toplam|800|0", "|||Toplam|800|0",
                            "|||Bakiye|800|0", "15.02.2026|0000002|1|Fatura F-1|1200|0", "|||Ara Toplam|1200|0",
                            "|||Toplam|2000|0", "|||Bakiye|2000|0", "05.03.2026|0000003|1|Fatura F-2|2400|0",
                            "10.03.2026|0000004|2|Tahsilat M001|0|1500", "|||Ara Toplam|2400|1500",
                            "|||Toplam|4400|1500", "|||Bakiye|2900|0", "||||4400|1500"));

    // By voucher, the same number in another month is another voucher.
    demo.execute("INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                 "(2, '0000003', 1, '120-01-001', '20260220', '1', 'Şubat', 10), "
                 "(2, '0000003', 2, '120-01-001', '20260220', '1', 'Şubat 2', 20)");
    auto vouchers = quarter;
    vouchers.BaslangicTarihi = DateTime::of(2026, 2, 1);
    vouchers.FisBazinda = true;
    vouchers.AyToplami = false;
    EXPECT_THAT(rowTexts(run(vouchers)->RaporBook),
                ElementsAre("Hesap Kodu|||Hesap Adı|Devir Borç|Devir Alacak", "120-01-001|||Yurt İçi Alıcılar|800|0",
                            "Tarih|Fiş No|Sıra No|Açıklama|Borç Tutarı|Alacak Tutarı",
                            "15.02.2026|0000002|1|Fatura F-1|1200|0", "20.02.2026|0000003|2|Şubat 2|30|0",
                            "05.03.2026|0000003|1|Fatura F-2|2400|0", "10.03.2026|0000004|2|Tahsilat M001|0|1500",
                            "|||Ara Toplam|3630|1500", "|||Toplam|4430|1500", "|||Bakiye|2930|0", "||||4430|1500"));
}

TEST_F(SubLedgerReports, TheTextColumnsOfALineByItsDocumentDate) {
    demo.execute(R"(
        INSERT INTO TBLMUHAREF (SUBE_KODU, ISLETME_KODU, GRUP_KOD, GRUP_ISIM) VALUES (-1, -1, 'R1', 'Bayiler')
        UPDATE TBLMUHFIS SET REF_KOD = 'R1', HESAPISMI = 'Çınar Gıda' WHERE FISNO = '0000003' AND SIRA = 1
        UPDATE TBLMUHMAS SET MASACIK1 = 'KULL:1' WHERE MAS_FISNO = '0000003')");
    user->UserSor = true;
    auto ayarlar = march();
    ayarlar.BitisTarihi = DateTime::of(2026, 3, 4);
    ayarlar.HesapKodu1 = ayarlar.HesapKodu2 = "120-01-001";
    ayarlar.EvrakTarihli = true;
    ayarlar.MaddeNoBasilsin = true;
    ayarlar.Aciklama3Basilsin = true;
    ayarlar.RefBasilsin = ayarlar.ProjeBasilsin = ayarlar.FisTipiBasilsin = ayarlar.KullaniciNoBasilsin = true;
    // The voucher of 5 March was written on the 4th; February's bill, written on the 14th, is brought forward.
    EXPECT_THAT(rowTexts(run(ayarlar)->RaporBook),
                ElementsAre("Hesap Kodu|||Hesap Adı||Devir Borç|Devir Alacak", "120-01-001|||Yurt İçi Alıcılar||1200|0",
                            "Tarih|Fiş No|Madde No|Açıklama|Açıklama 3|Borç Tutarı|Alacak Tutarı|Referans|Proje Kodu|"
                            "Fiş Tipi|Kullanıcı",
                            "04.03.2026|0000003|3|Fatura F-2|Çınar Gıda|2400|0|R1 Bayiler|P1|Mahsup|1/ADMIN",
                            "||||Ara Toplam|2400|0", "||||Toplam|3600|0", "||||Bakiye|3600|0", "|||||3600|0"));
    // With no number behind the mark, the user cell stays empty.
    demo.execute("UPDATE TBLMUHMAS SET MASACIK1 = 'KULL:X' WHERE MAS_FISNO = '0000003'");
    EXPECT_EQ(rowText(run(ayarlar)->RaporBook, 4),
              "04.03.2026|0000003|3|Fatura F-2|Çınar Gıda|2400|0|R1 Bayiler|P1|Mahsup");
}

TEST_F(SubLedgerReports, ThePreQueryFormTakesItsDefaultsFromTheAccountingModule) {
    demo.execute("UPDATE TBLMUHAPRM SET BASAY = 4, REF = 'E'");
    user->SetCalismaTarihi(DateTime::of(2026, 3, 15));
    user->MuhRec.HesapSeviyeSabit = true;
    user->MuhRec.HesapSeviyeSayisi = 3;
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
    EXPECT_EQ(form.DovizYazilsin, 2);
    EXPECT_TRUE(form.MuavinAyarlari().RefBasilsin);
    form.cbReferansBasma = true;
    EXPECT_FALSE(form.MuavinAyarlari().RefBasilsin);

    // Leaving the first account edit formats the code and copies it when the chart has it; else the focus stays.
    form.hesKodu__1 = "12001002";
    EXPECT_TRUE(form.hesKodu__1Exit());
    EXPECT_EQ(form.hesKodu__1, "120-01-002");
    EXPECT_EQ(form.heskodu__2, "120-01-002");
    form.hesKodu__1 = "120-01-009";
    EXPECT_FALSE(form.hesKodu__1Exit());
    EXPECT_EQ(form.Focus, "hesKodu__1");
    EXPECT_EQ(form.heskodu__2, "120-01-002");
    form.hsHAric__2 = "12-0";
    EXPECT_FALSE(form.hsHAric__2Exit());
    EXPECT_EQ(form.Focus, "hsHAric__2");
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
        demo.setSetting(suiteKey, "BolgeselAyarlar", locale);
        const test::TestSession shown{demo};
        shown->MerkezSubeMi = true;
        shown->SetCalismaTarihi(DateTime::of(2026, 3, 15));
        TRMuavin form{"", "MUAVIN"};
        fillMarch(form);
        form.FormCreate();
        EXPECT_EQ(std::pair(form.trh__1, form.Trh__2), std::pair(std::string{start}, std::string{end})) << locale;
        form.trh__1 = form.Trh__2 = typed;
        form.hesKodu__1 = form.heskodu__2 = "100-01-001";
        const auto report = form.MuavinRaporuBaslat();
        ASSERT_NE(report, nullptr) << locale;
        EXPECT_EQ(report->RaporBitene(), nullptr);
        EXPECT_EQ(report->RaporBook.TextRC(4, 1), typed) << locale;
        EXPECT_EQ(report->RaporBook.TextRC(4, 2), "0000004") << locale;
    }
}

TEST_F(SubLedgerReports, TheFormStartsOneCurrencysReportWithAPagePerAccount) {
    TRMuavin form{"", "MUAVIN"};
    fillMarch(form);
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
        auto& run = *worker;
        form.RaporuBaslat(std::move(worker));
        while (form.RaporBook.LastRow() < 20) form.FormThread().Drain();
        form.FormClose();
        EXPECT_TRUE(run.Ended());
        EXPECT_FALSE(run.Running());
        EXPECT_TRUE(form.Closing());
        EXPECT_FALSE(form.Finished);
        EXPECT_LT(form.RaporBook.LastRow(), 400);
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "yarim.TXT"));
    }
    EXPECT_EQ(runningReportThreads().Count(), before);
}

} // namespace
} // namespace talvoren
