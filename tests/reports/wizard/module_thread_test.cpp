#include "core/ports.hpp"
#include "platform/base/files.hpp"
#include "reports/wizard/module_thread.hpp"
#include "reports/wizard/report_sheet.hpp"
#include "reports/wizard/report_sql.hpp"
#include "reports/wizard/wizard_model.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using enum KisitTuru;
using testing::ElementsAre;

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

std::vector<std::string> rowTexts(const sheets::Workbook& book, int from, int to) {
    std::vector<std::string> rows;
    for (int row = from; row <= to; ++row) rows.push_back(rowText(book, row));
    return rows;
}

struct ModuleReportThreads : testing::Test {
    ModuleReportThreads() {
        demo.addSample();
        demo.execute(R"(
            CREATE TABLE RAPSATIS (GRUP VARCHAR(5), KOD VARCHAR(10), TUTAR FLOAT, MALIYET FLOAT, NOTU TEXT)
            INSERT INTO RAPSATIS VALUES ('A', 'a1', 1500, 0, ''), ('A', 'a2', 2500, 0, ''), ('B', 'b1', 4000, 0, '')
        )");
    }

    /// The wizard over a source, with its columns' names as their captions.
    TSihirbaz wizardOf(std::string source) {
        TSihirbaz wizard;
        wizard.Tanim.KaynakTablo = std::move(source);
        wizard.Tanim.RaporKodu = -1;
        wizard.AlanlariDoldur();
        return wizard;
    }

    /// The wizard's report started into a new sheet, as its "Rapor" command does.
    TGenelRaporSheet& start(TSihirbaz& wizard) {
        sheet = std::make_unique<TGenelRaporSheet>();
        wizard.RaporuCalistirSayfaya(sheet->Tanim, sheet->ReportData_);
        const auto sql = SQLOlustur(sheet->Tanim, sheet->ReportData_, false);
        sheet->RaporuBaslat(std::make_unique<TRaporModulThread>(*sheet, sql));
        return *sheet;
    }

    TGenelRaporSheet& run(TSihirbaz& wizard) {
        auto& ran = start(wizard);
        EXPECT_EQ(ran.RaporBitene(), nullptr);
        return ran;
    }

    test::TestCompany demo;
    test::TestSession user{demo};
    test::TemporaryFolder folder;
    std::unique_ptr<TGenelRaporSheet> sheet;
};

TEST_F(ModuleReportThreads, AccountsByTypeGetGroupsSubTotalsCountsAndTheirRestrictions) {
    auto wizard = wizardOf("TBLCASABIT");
    wizard.SahaEkle({"CARI_KOD", "CARI_ISIM", "RISK_SINIRI"});
    wizard.SahaBaslikSakla(2, {"Risk", 2, true});
    wizard.ToplamEkle({"RISK_SINIRI"});
    wizard.ToplamSakla(0, {.Ortalama = true});
    wizard.SiralamaEkle({"CARI_TIP", "CARI_KOD"});
    wizard.SiralamaSakla(0, true, true);
    wizard.KisitEkle({"CARI_KOD", "CARI_KOD", "CARI_ISIM"});
    wizard.KisitSakla(0, {.Operator = benzer, .Deger1 = "M%"});
    wizard.KisitSakla(1, {.Operator = esit, .Deger1 = "S002", .Ve = false});
    // Left without its value, it is no part of the statement, and so none of the print-out.
    wizard.KisitSakla(2, {.Operator = esit, .Deger1 = ""});
    wizard.Tanim.KirilimdaKayitSayisi = true;
    wizard.Tanim.RaporSonuKayitSayisi = true;
    wizard.Tanim.KriterBas = true;
    wizard.Tanim.SayiBicimi = "General";

    auto& ran = run(wizard);
    const auto& book = ran.RaporBook;
    EXPECT_THAT(rowTexts(book, 1, 19), ElementsAre(                            //
                                           "CARI_KOD|CARI_ISIM|Risk",          //
                                           "A",                                //
                                           "M001|Çınar Gıda Ltd. Şti.|100000", //
                                           "M002|Öztürk Yapı A.Ş.|50000",      //
                                           "M003|O'Neill Trading|0",           //
                                           "||150000",                         // the type's total
                                           "||50000",                          // and its average of 3
                                           "Kayıt Sayısı|3",                   //
                                           "S",                                //
                                           "S002|Işık Ambalaj|0",              //
                                           "||0",                              //
                                           "||0",                              //
                                           "Kayıt Sayısı|1",                   //
                                           "||150000",                         // the report's total
                                           "||37500",                          // and its average of 4
                                           "Kayıt Sayısı|4",                   //
                                           "Rapor Kriterleri",                 //
                                           "CARI_KOD|Benzer|M%|OLAN|VEYA",     // joined as the statement
                                           "CARI_KOD|Eşit|S002|OLAN"));        // was: by the next's join
    EXPECT_EQ(book.LastRow(), 19);
    EXPECT_EQ(book.NextRowPageBreak(1), 17);
    EXPECT_TRUE(book.CellFormatRC(2, 1).font.bold);
    EXPECT_FALSE(book.CellFormatRC(3, 1).font.bold);
    // "General" is "#,##0"; the risk column has its two decimals.
    EXPECT_EQ(book.CellFormatRC(8, 2).numberFormat, "#,##0");
    EXPECT_EQ(book.CellFormatRC(6, 3).numberFormat, "#,##0.00");
    EXPECT_EQ(book.DisplayTextRC(15, 3), "37,500.00");
    // Without a stored width each column fits its widest text.
    EXPECT_GT(book.ColWidth(2), book.ColWidth(3));
    EXPECT_TRUE(ran.Finished);
    EXPECT_EQ(ran.RaporStatus, "Rapor hazırlanıyor...");
}

} // namespace
} // namespace talvoren
