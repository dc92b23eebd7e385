/*
 * Runs wizard reports from their definition to the finished sheet over a small database, and
 * compares cells, formats and saved files with what is expected. A wizard is filled from a
 * source's columns, its definition goes into a sheet, a statement is built from that, and a worker
 * reads the records that the sheet then writes. Tests either wait for the end or serve the sheet's
 * thread just until some rows have arrived, to look at a run half way. A connection port that
 * counts rows shows how far the worker has read by then.
 */
#include "core/ports.hpp"
#include "platform/base/files.hpp"
#include "reports/wizard/module_thread.hpp"
#include "reports/wizard/report_sheet.hpp"
#include "reports/wizard/report_sql.hpp"
#include "reports/wizard/wizard_model.hpp"
#include "suite/libraries/prompts.hpp"
#include "support/company/test_session.hpp"
#include "support/sheet_rows.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <set>

namespace talvoren {
namespace {

using enum KisitTuru;
using test::rowText;
using test::rowTexts;
using testing::ElementsAre;

struct ModuleReportThreads : testing::Test {
    ModuleReportThreads() {
        demo.addSample();
        // The figures serve the edge cases: TUTAR sums to 4000 in both groups and 8000 in all,
        // MALIYET to 0 for a division by zero, and BOLGE is the same in each record so that a
        // heading by it makes a single group.
        demo.execute(R"(
            CREATE TABLE RAPSATIS (GRUP VARCHAR(5), KOD VARCHAR(10), TUTAR FLOAT, MALIYET FLOAT, BOLGE VARCHAR(10),
                                   NOTU TEXT)
            INSERT INTO RAPSATIS VALUES ('A', 'a1', 1500, 0, 'Kuzey', ''), ('A', 'a2', 2500, 0, 'Kuzey', 'kısa'),
                                        ('B', 'b1', 4000, 0, 'Kuzey', '')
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

    /// The wizard's report started into a sheet, a new one unless there is one, as its "Rapor" command does.
    TGenelRaporSheet& start(TSihirbaz& wizard) {
        // A test that has to set file names or dialogs before the run makes the sheet itself; one
        // that wants a fresh sheet for another run resets it first.
        if (!sheet) sheet = std::make_unique<TGenelRaporSheet>();
        wizard.RaporuCalistirSayfaya(sheet->Tanim, sheet->ReportData_);
        // The statement is built from the sheet's own definition and data, which the call above
        // has to fill first.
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
    // Declared last and so destroyed first, while the session and the company that its worker
    // reads from still exist.
    std::unique_ptr<TGenelRaporSheet> sheet;
};

TEST_F(ModuleReportThreads, AccountsByTypeGetGroupsSubTotalsCountsAndTheirRestrictions) {
    auto wizard = wizardOf("TBLCASABIT");
    wizard.SahaEkle({"CARI_KOD", "CARI_ISIM", "RISK_SINIRI"});
    wizard.SahaBaslikSakla(2, {"Risk", 2, true});
    wizard.ToplamEkle({"RISK_SINIRI"});
    wizard.ToplamSakla(0, {.Ortalama = true});
    wizard.SiralamaEkle({"CARI_TIP", "CARI_KOD"});
    // Turns level 0, CARI_TIP, into a group with heading and sub-totals; CARI_KOD only sorts the
    // records within it.
    wizard.SiralamaSakla(0, true, true);
    wizard.KisitEkle({"CARI_KOD", "CARI_KOD", "CARI_ISIM"});
    wizard.KisitSakla(0, {.Operator = benzer, .Deger1 = "M%"});
    // A false Ve joins this to the restriction before it with "or": codes beginning with M, or
    // S002, which gives four customers.
    wizard.KisitSakla(1, {.Operator = esit, .Deger1 = "S002", .Ve = false});
    // Left without its value, it is no part of the statement, and so none of the print-out.
    wizard.KisitSakla(2, {.Operator = esit, .Deger1 = ""});
    // The restriction without a value keeps its index 2, so these two are 3 and 4.
    wizard.KisitEkle({"CARI_ISIM", "CARI_TIP"});
    // Operators 7 and 8 have their names; both hold for every customer.
    wizard.KisitSakla(3, {.Operator = esitDegil, .Deger1 = "X"});
    wizard.KisitSakla(4, {.Operator = bos, .Degil = true});
    wizard.Tanim.KirilimdaKayitSayisi = true;
    wizard.Tanim.RaporSonuKayitSayisi = true;
    wizard.Tanim.KriterBas = true;
    wizard.Tanim.SayiBicimi = "General";

    auto& ran = run(wizard);
    const auto& book = ran.RaporBook;
    // One row of captions, 7 for type A (heading, 3 records, total, average, count), 5 for type S,
    // 3 for the whole report, then the criteria's title in row 17 and its 4 lines: 1 + 7 + 5 + 3 +
    // 1 + 4 = 21.
    EXPECT_THAT(rowTexts(book, 1, 21), ElementsAre(                            //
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
                                           "CARI_KOD|Benzer|M%|OLAN|veya",     // joined as the statement
                                           "CARI_KOD|Eşit|S002|OLAN|ve",       // was: by the next's join
                                           "CARI_ISIM|Eşit Değil|X|OLAN|ve",   //
                                           "CARI_TIP|Boş||OLMAYAN"));          //
    EXPECT_EQ(book.LastRow(), 21);
    EXPECT_EQ(book.NextRowPageBreak(1), 17);
    EXPECT_TRUE(book.CellFormatRC(2, 1).font.bold);
    EXPECT_FALSE(book.CellFormatRC(3, 1).font.bold);
    // "General" is "#,##0"; the risk column has its two decimals.
    EXPECT_EQ(book.CellFormatRC(8, 2).numberFormat, "#,##0");
    EXPECT_EQ(book.CellFormatRC(6, 3).numberFormat, "#,##0.00");
    EXPECT_EQ(book.DisplayTextRC(15, 3), "37.500,00");
    // Without a stored width each column fits its widest text.
    EXPECT_GT(book.ColWidth(2), book.ColWidth(3));
    EXPECT_TRUE(ran.Finished);
    // The elapsed time differs from run to run, so only its form is checked.
    EXPECT_THAT(ran.RaporStatus, testing::MatchesRegex("Rapor tamamlandı  -  Geçen süre [0-9]{2}:[0-9]{2}:[0-9]{2}"));
}

TEST_F(ModuleReportThreads, TheSheetIsSavedAsExcelTextAndHtml) {
    auto wizard = wizardOf("TBLCASABIT");
    wizard.SahaEkle({"CARI_KOD", "RISK_SINIRI"});
    wizard.ToplamEkle({"RISK_SINIRI"});
    wizard.KisitEkle({"CARI_TIP"});
    wizard.KisitSakla(0, {.Operator = esit, .Deger1 = "A"});
    sheet = std::make_unique<TGenelRaporSheet>();
    const auto file = (folder.path() / "cariler").string();
    // One name without an ending serves all three, as each format adds its own. It has to be set
    // before the run, which writes the files.
    sheet->ReportExcelFileName = sheet->ReportTextFileName = sheet->ReportHTMLFileName = file;
    run(wizard);

    // The text file holds what the cells display, 100.000 with its thousands separator, while the
    // workbook read back below still has the plain number 100000.
    EXPECT_EQ(readFile(file + ".TXT"),
              "CARI_KOD\tRISK_SINIRI\r\nM001\t100.000\r\nM002\t50.000\r\nM003\t0\r\n\t150.000\r\n");
    const auto html = readFile(file + ".HTM");
    EXPECT_THAT(html, testing::HasSubstr("M002"));
    EXPECT_THAT(html, testing::HasSubstr("150.000"));
    sheets::Workbook back;
    back.Read(file + ".XLS", sheets::SheetFile::Excel);
    EXPECT_THAT(rowTexts(back, 1, back.LastRow()),
                ElementsAre("CARI_KOD|RISK_SINIRI", "M001|100000", "M002|50000", "M003|0", "|150000"));
}

TEST_F(ModuleReportThreads, EdgeCasesOfTheWizardsReports) {
    const std::string memo(250, 'x');
    demo.execute(fmt::format("UPDATE RAPSATIS SET NOTU = '{}' WHERE KOD = 'a1'", memo));
    const struct {
        const char* name;
        void (*define)(TSihirbaz&);
        std::vector<std::string> rows;
    } cases[] = {
        {"a scale of 3 divides what is written and summed by 1000",
         [](TSihirbaz& wizard) {
             wizard.SahaEkle({"KOD", "TUTAR"});
             wizard.ToplamEkle({"TUTAR"});
             // The scale is a power of ten: 1500 / 1000 = 1.5, and the total is 8000 / 1000 = 8.
             wizard.Tanim.TopOlcek[0] = 3;
         },
         {"KOD|TUTAR", "a1|1.5", "a2|2.5", "b1|4", "|8"}},
        {"scales of 1 and 0 leave the values",
         [](TSihirbaz& wizard) {
             wizard.SahaEkle({"KOD", "TUTAR", "MALIYET"});
             wizard.ToplamEkle({"TUTAR", "MALIYET"});
             wizard.Tanim.TopOlcek[0] = 0;
         },
         {"KOD|TUTAR|MALIYET", "a1|1500|0", "a2|2500|0", "b1|4000|0", "|8000|0"}},
        {"a division by a total of 0 shows 0, where the total is not shown",
         [](TSihirbaz& wizard) {
             wizard.SahaEkle({"KOD", "TUTAR", "MALIYET"});
             wizard.ToplamEkle({"TUTAR", "MALIYET"});
             // Total 1 is divided by total 2, counted from 1: 8000 / 0, shown as 0. The other 0 in
             // the last row is MALIYET's own sum.
             wizard.ToplamSakla(0, {.Bolme = true, .Bolunen = 1, .Bolen = 2, .ToplamGoster = false});
         },
         {"KOD|TUTAR|MALIYET", "a1|1500|0", "a2|2500|0", "b1|4000|0", "|0|0"}},
        {"a memo of 250 characters takes three rows",
         [](TSihirbaz& wizard) { wizard.SahaEkle({"KOD", "NOTU"}); },
         {"KOD|NOTU", "a1|" + std::string(101, 'x'), "|" + std::string(101, 'x'), "|" + std::string(48, 'x'), "a2|kısa",
          "b1", ""}},
        {"cumulative mode gives each group one row of its last texts and its sums",
         [](TSihirbaz& wizard) {
             wizard.SahaEkle({"GRUP", "KOD", "TUTAR"});
             wizard.ToplamEkle({"TUTAR"});
             wizard.SiralamaEkle({"GRUP"});
             wizard.SiralamaSakla(0, true, true);
             // Group A's row has a2, the text of its last record, and 1500 + 2500 = 4000. The
             // count at the end is of the 2 rows written, not of the 3 records read.
             wizard.Tanim.KumuleDokum = true;
             wizard.Tanim.RaporSonuKayitSayisi = true;
         },
         {"GRUP|KOD|TUTAR", "A|a2|4000", "B|b1|4000", "||8000", "Kayıt Sayısı|2"}},
        {"a heading field groups the first level and heads it",
         [](TSihirbaz& wizard) {
             wizard.SahaEkle({"KOD", "TUTAR"});
             wizard.ToplamEkle({"TUTAR"});
             wizard.SiralamaEkle({"GRUP"});
             wizard.SiralamaSakla(0, true, true);
             // BOLGE takes over the first level, so neither A nor B gets a heading or sub-total.
             // All records share Kuzey, which makes 8000 appear twice, as that group's sub-total
             // and as the report's total.
             wizard.Tanim.BaslikSahasi = "BOLGE";
         },
         {"KOD|TUTAR", "Kuzey", "a1|1500", "a2|2500", "b1|4000", "|8000", "|8000"}},
    };
    for (const auto& [name, define, rows] : cases) {
        SCOPED_TRACE(name);
        auto wizard = wizardOf("RAPSATIS");
        define(wizard);
        // Without this, start would write the case into the sheet of the one before.
        sheet.reset();
        const auto& book = run(wizard).RaporBook;
        EXPECT_EQ(rowTexts(book, 1, static_cast<int>(rows.size())), rows);
        // An empty text at the end of the expected rows stands for a row that was never written;
        // it is compared above but not counted in LastRow.
        EXPECT_EQ(book.LastRow(), static_cast<int>(rows.size()) - (rows.back().empty() ? 1 : 0));
    }
}

TEST_F(ModuleReportThreads, StoredWidthsStayAndTheirAbsenceFitsTheColumns) {
    auto wizard = wizardOf("RAPSATIS");
    wizard.SahaEkle({"KOD", "BOLGE"});
    wizard.Tanim.KolonGenislik[0] = 3000;
    wizard.Tanim.KolonGenislik[1] = 4000;
    const auto& stored = run(wizard).RaporBook;
    EXPECT_EQ(stored.ColWidth(1), 3000);
    EXPECT_EQ(stored.ColWidth(2), 4000);

    // A 0 stands for no stored width and brings the fitting back. KOD's texts have at most 3
    // characters against the 5 of BOLGE and Kuzey.
    wizard.Tanim.KolonGenislik[0] = 0;
    sheet.reset();
    const auto& fitted = run(wizard).RaporBook;
    EXPECT_NE(fitted.ColWidth(1), 3000);
    EXPECT_LT(fitted.ColWidth(1), fitted.ColWidth(2));
}

/// Counts the rows that the statements holding `part` have handed over, whole or as they step.
class RowCounting : public ConnectionPort {
public:
    explicit RowCounting(std::string part) : part_{std::move(part)} {}

    // Each connection is the built-in one inside a counting wrapper, which refers back to this
    // object; the port has to outlive them.
    std::unique_ptr<db::Connection> GetKavrinDBX(const ConnectionRequest& request) override {
        return std::make_unique<Connection>(*this, inner_.get<ConnectionPort>().GetKavrinDBX(request));
    }
    std::string GetSessInitInstructionSet(const ConnectionRequest& request) override {
        return inner_.get<ConnectionPort>().GetSessInitInstructionSet(request);
    }

    int rows() const { return rows_; }

private:
    class Rows : public db::RowStream {
    public:
        Rows(std::atomic<int>& counted, std::unique_ptr<db::RowStream> inner)
            : counted_{counted}, inner_{std::move(inner)} {}

        db::ResultSet next(std::size_t count) override {
            auto rows = inner_->next(count);
            counted_ += static_cast<int>(rows.rowCount());
            return rows;
        }

    private:
        std::atomic<int>& counted_;
        std::unique_ptr<db::RowStream> inner_;
    };

    class Connection : public db::Connection {
    public:
        Connection(RowCounting& owner, std::unique_ptr<db::Connection> inner)
            : owner_{owner}, inner_{std::move(inner)} {}

        bool inTransaction() const override { return inner_->inTransaction(); }

    private:
        db::Result run(std::string_view batch, std::span<const db::Parameter> parameters) override {
            // A batch run whole brings its rows at once, so they are added up over its result sets
            // here; streamed ones are counted in Rows, batch by batch.
            auto result = inner_->execute(batch, parameters, batchKind());
            if (counts(batch))
                for (const auto& set : result.sets) owner_.rows_ += static_cast<int>(set.rowCount());
            return result;
        }
        std::unique_ptr<db::RowStream> openStream(std::string_view batch,
                                                  std::span<const db::Parameter> parameters) override {
            auto rows = inner_->stream(batch, parameters);
            if (!rows || !counts(batch)) return rows;
            return std::make_unique<Rows>(owner_.rows_, std::move(rows));
        }
        // Transactions are begun and ended on the inner connection, which is also the one asked
        // for inTransaction, so the wrapper keeps no state that could differ.
        void beginTransaction() override { inner_->begin(); }
        void commitTransaction() override { inner_->commit(); }
        void rollbackTransaction() override { inner_->rollback(); }

        bool counts(std::string_view batch) const { return batch.find(owner_.part_) != std::string_view::npos; }

        RowCounting& owner_;
        std::unique_ptr<db::Connection> inner_;
    };

    Ports inner_ = builtInLibraries();
    std::string part_;
    // Atomic, as the worker's reads add to it while the test's thread looks at it.
    std::atomic<int> rows_ = 0;
};

/// Numbers 1 to 20000 in a table, in order.
struct LongReportThreads : ModuleReportThreads {
    LongReportThreads() {
        // Five copies of the ten digits give each number from 0 to 99999 once; those below 20000
        // are kept and raised by 1. They go in sorted, as the tests expect each number in a known
        // row.
        demo.execute(R"(
            CREATE TABLE RAPRAKAM (R INTEGER)
            INSERT INTO RAPRAKAM VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)
            CREATE TABLE RAPSAYI (NO INTEGER)
            INSERT INTO RAPSAYI (NO)
            SELECT A.R * 10000 + B.R * 1000 + C.R * 100 + D.R * 10 + E.R + 1 FROM RAPRAKAM A, RAPRAKAM B, RAPRAKAM C,
                   RAPRAKAM D, RAPRAKAM E
            WHERE A.R * 10000 + B.R * 1000 + C.R * 100 + D.R * 10 + E.R < 20000
            ORDER BY 1
        )");
        wizard = wizardOf("RAPSAYI");
        wizard.SahaEkle({"NO"});
        wizard.ToplamEkle({"NO"});
    }

    TSihirbaz wizard;
};

TEST_F(LongReportThreads, TwentyThousandRecordsGoOnFromRowOneOfASecondPage) {
    auto& book = run(wizard).RaporBook;
    ASSERT_EQ(book.NumSheets(), 2);
    book.SetSheet(1);
    // A page holds 16384 rows. The caption takes the first, so records up to 16383 fit; the second
    // page has no caption and takes 20000 - 16383 = 3617 records, followed by the total, 20000 *
    // 20001 / 2 = 200010000.
    EXPECT_EQ(book.LastRow(), 16384);
    EXPECT_THAT(rowTexts(book, 1, 2), ElementsAre("NO", "1"));
    EXPECT_EQ(rowText(book, 16384), "16383");
    book.SetSheet(2);
    EXPECT_EQ(rowText(book, 1), "16384");
    EXPECT_EQ(rowText(book, 3617), "20000");
    EXPECT_EQ(rowText(book, 3618), "200010000");
    EXPECT_EQ(book.LastRow(), 3618);
}

TEST_F(LongReportThreads, TheFirstRecordsReachTheSheetWhileTheStatementStillSteps) {
    auto counting = std::make_shared<RowCounting>("FROM RAPSAYI");
    auto ports = builtInLibraries();
    ports.plug<ConnectionPort>(counting);
    // Has to be made before the report starts, so that the worker's connection comes from the
    // counting port.
    const test::TestSession counted{demo, ports};
    sheet = std::make_unique<TGenelRaporSheet>();
    auto& running = start(wizard);
    running.FormThread().RunUntil([&] { return running.RaporBook.LastRow() > 1; });
    // The worker reads ahead by a few batches while the sheet is not there to write them.
    EXPECT_GT(counting->rows(), 0);
    // A worker that fetched the whole result first would stand at 20000 here; the limit of 5000
    // leaves room for the batches read ahead.
    EXPECT_LT(counting->rows(), 20000 / 4);

    EXPECT_EQ(running.RaporBitene(), nullptr);
    EXPECT_EQ(counting->rows(), 20000);
    auto& book = running.RaporBook;
    ASSERT_EQ(book.NumSheets(), 2);
    book.SetSheet(2);
    EXPECT_EQ(rowText(book, 3617), "20000");
    EXPECT_EQ(rowText(book, 3618), "200010000");
}

TEST_F(LongReportThreads, AGroupedReportKeepsEachRecordWholeOverManyBatches) {
    // Groups of 999, 1000 and 1 records: each record's code is its number's, whichever batch carried it.
    demo.execute(R"(
        CREATE TABLE RAPGRUPLU (GRUP INTEGER, NO INTEGER, KOD VARCHAR(10))
        INSERT INTO RAPGRUPLU SELECT NO / 1000, NO, 'k' + CAST(NO AS VARCHAR(10)) FROM RAPSAYI WHERE NO <= 2000
    )");
    auto grouped = wizardOf("RAPGRUPLU");
    grouped.SahaEkle({"GRUP", "NO", "KOD"});
    grouped.ToplamEkle({"NO"});
    grouped.SiralamaEkle({"GRUP"});
    grouped.SiralamaSakla(0, true, true);
    auto& book = run(grouped).RaporBook;
    std::set<int> numbers;
    std::vector<std::string> others;
    for (int row = 2; row <= book.LastRow(); ++row) {
        const auto text = rowText(book, row, 3);
        const int number =
            book.TypeRC(row, 2) == sheets::CellType::Number ? static_cast<int>(book.NumberRC(row, 2)) : 0;
        // Sub-totals are numbers too, but without group and code their text cannot match. A record
        // torn between batches would fail here as well and turn up among the others.
        if (number > 0 && text == fmt::format("{}|{}|k{}", number / 1000, number, number))
            numbers.insert(number);
        else
            others.push_back(text);
    }
    // 2000 different numbers with 1 and 2000 at their ends leave no gap between them.
    EXPECT_EQ(numbers.size(), 2000U);
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 2000);
    // Each group's heading and sub-total, 1 + ... + 999, 1000 + ... + 1999 and 2000, then the report's total.
    EXPECT_THAT(others, ElementsAre("0", "|499500", "1", "|1499500", "2", "|2000", "|2001000"));
}

TEST_F(LongReportThreads, AMultiLineTextAtAPagesEndGoesOnOverTheNextAndItsRecordKeepsItsRow) {
    demo.execute(fmt::format(R"(
        CREATE TABLE RAPNOTLU (NO INTEGER, NOTU TEXT, KAT INTEGER)
        INSERT INTO RAPNOTLU
        SELECT NO, CASE WHEN NO = 16383 THEN '{}' ELSE '' END, NO * 2 FROM RAPSAYI WHERE NO <= 16385 ORDER BY NO
    )",
                             std::string(250, 'x')));
    auto notlu = wizardOf("RAPNOTLU");
    notlu.SahaEkle({"NO", "NOTU", "KAT"});
    // Record 16383 lands on row 16384, the last of page 1. Its 250 characters are cut into 101,
    // 101 and 48, so the last two pieces take rows 1 and 2 of page 2, while its KAT, 16383 * 2 =
    // 32766, still has to go to the record's first row on page 1.
    auto& book = run(notlu).RaporBook;
    ASSERT_EQ(book.NumSheets(), 2);
    book.SetSheet(1);
    EXPECT_EQ(rowText(book, 16384), "16383|" + std::string(101, 'x') + "|32766");
    book.SetSheet(2);
    EXPECT_THAT(rowTexts(book, 1, 4),
                ElementsAre("|" + std::string(101, 'x'), "|" + std::string(48, 'x'), "16384||32768", "16385||32770"));
}

TEST_F(LongReportThreads, ClosingTheSheetMidRunStopsTheWorkerBeforeItsTotalsAndFiles) {
    sheet = std::make_unique<TGenelRaporSheet>();
    const auto file = (folder.path() / "sayilar").string();
    sheet->ReportExcelFileName = file;
    auto& running = start(wizard);
    // More than 100 rows put the close in the middle of the run, long before the total and the
    // file are due.
    running.FormThread().RunUntil([&] { return running.RaporBook.LastRow() > 100; });
    EXPECT_TRUE(running.FormCloseQuery());
    EXPECT_TRUE(running.Closing());
    // The stopped worker is still listed under its sheet; the end of the test expects it gone once
    // the sheet is destroyed.
    auto* worker = runningReportThreads().Find(running);
    ASSERT_NE(worker, nullptr);
    EXPECT_TRUE(worker->Ended());
    EXPECT_LT(running.RaporBook.LastRow(), 16384);
    EXPECT_EQ(running.RaporBook.NumSheets(), 1);
    EXPECT_FALSE(running.Finished);
    EXPECT_FALSE(std::filesystem::exists(file + ".XLS"));
    sheet.reset();
    EXPECT_EQ(runningReportThreads().Find(running), nullptr);
}

TEST_F(LongReportThreads, ACancelledCloseLeavesTheSheetToTakeTheReportAgain) {
    auto ports = builtInLibraries();
    // The question on closing gets "cancel" for an answer; the port is plugged in before the
    // session that uses it is made.
    ports.plug<PromptPort>(std::make_shared<UnattendedPrompts>(MessageAnswer::cancel));
    const test::TestSession cancelling{demo, ports};
    sheet = std::make_unique<TGenelRaporSheet>();
    sheet->KaydetDiyalogu = [](int) { return std::optional<KayitSecimi>{}; };
    auto& running = start(wizard);
    running.FormThread().RunUntil([&] { return running.RaporBook.LastRow() > 100; });
    EXPECT_FALSE(running.FormCloseQuery());
    EXPECT_FALSE(running.Closing());

    // The sheet is still there, so start puts the second run into it. Two pages and the total in
    // row 3618 show that no rows of the interrupted run were left in front.
    auto& again = run(wizard);
    EXPECT_EQ(&again, &running);
    ASSERT_EQ(again.RaporBook.NumSheets(), 2);
    EXPECT_EQ(rowText(again.RaporBook, 3618), "200010000");
    EXPECT_TRUE(again.Finished);
}

} // namespace
} // namespace talvoren
