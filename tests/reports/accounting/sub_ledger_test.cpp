#include "sub_ledger_fixture.hpp"

namespace talvoren {
namespace {

using namespace sub_ledger_tests;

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

} // namespace
} // namespace talvoren
