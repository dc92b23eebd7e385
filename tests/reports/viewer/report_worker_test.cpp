/*
 * Runs a report on a worker thread against the sample company and checks what reaches the sheet,
 * the output files and the prompts. AccountList queries on the worker and hands each row over
 * through SyncCall, so the cells are written on the form's thread, which here is the test's own. A
 * test moves its worker into the form with RaporuBaslat, then lets the waiting calls run, through
 * RaporBitene up to the end or through Drain for a part of the run. Between them the tests cover a
 * full run, a failing statement and a form closed halfway.
 */
#include "core/data/query.hpp"
#include "core/services/message_box.hpp"
#include "platform/base/files.hpp"
#include "reports/viewer/report_form.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;

/// A report of the accounts: the query runs on the worker's own connection, each row reaches the sheet through the
/// form's thread.
class AccountList final : public TRaporThread {
public:
    AccountList(TBasisRaporForm& form, SqlText query, std::function<void(int)> afterRow = {})
        : TRaporThread{form}, form_{form}, query_{std::move(query)}, afterRow_{std::move(afterRow)} {}
    // Stops the thread here because Calistir uses query_ and afterRow_, which are already
    // destroyed when the base destructor runs.
    ~AccountList() override { Stop(); }

    // Written on the worker; the test reads it after RaporBitene has returned.
    std::thread::id readOn;

private:
    void Hazirlik() override {
        SatirNo = 1;
        const char* headings[] = {"Kod", "Unvan", "İl", "Risk"};
        for (int column = 1; column <= 4; ++column) form_.HucreYaz(headings[column - 1], 0, SatirNo, column);
        form_.SonrakiSatir(SatirNo);
    }

    void Calistir() override {
        readOn = std::this_thread::get_id();
        TXQuery query;
        for (query.OpenSQL(query_); !query.Eof() && !IsCancelled(); query.MoveNext()) {
            std::vector<Variant> row;
            // The values are copied out first, so the form's thread works on row alone and does
            // not touch the query.
            for (int field = 0; field < query.FieldCount(); ++field) row.push_back(query.Fields(field).AsVariant());
            // The lambda holds row by reference, so it has to run before SyncCall returns. A false
            // result ends the reading.
            if (!SyncCall([&] { write(row); })) return;
        }
    }

    void write(const std::vector<Variant>& row) {
        // A row handed over while the form was open can arrive once it is closing, and is then
        // dropped.
        if (form_.Closing()) return;
        for (int column = 1; column <= static_cast<int>(row.size()); ++column)
            form_.HucreYaz(row[column - 1], column == 4 ? 1 : 0, SatirNo, column, column == 4 ? 1 : 0);
        form_.SonrakiSatir(SatirNo);
        if (afterRow_) afterRow_(SatirNo);
    }

    TBasisRaporForm& form_;
    SqlText query_;
    std::function<void(int)> afterRow_;
    int SatirNo = 0;
};

struct ReportWorkerThreads : testing::Test {
    ReportWorkerThreads() { demo.addSample(); }

    // Declared before user, whose session is opened on it.
    test::TestCompany demo;
    test::TestSession user{demo};
    test::TemporaryFolder folder;
};

// The fixed order matters: the expected text and the row-by-row comparison both depend on it.
constexpr char accounts[] = "SELECT CARI_KOD, CARI_ISIM, CARI_IL, RISK_SINIRI FROM TBLCASABIT ORDER BY CARI_KOD";

TEST_F(ReportWorkerThreads, ARunFillsTheSheetFromItsOwnThreadAndWritesTheFilesAtTheEnd) {
    TBasisRaporForm form;
    form.ReportExcelFileName = (folder.path() / "cariler").string();
    form.ReportTextFileName = (folder.path() / "cariler").string();
    form.ReportHTMLFileName = (folder.path() / "cariler").string();
    auto worker = std::make_unique<AccountList>(form, accounts);
    auto& run = *worker;
    form.RaporuBaslat(std::move(worker));
    EXPECT_EQ(form.RaporBitene(), nullptr);
    EXPECT_NE(run.readOn, std::this_thread::get_id());
    EXPECT_TRUE(form.Finished);
    // 100000 + 50000 from the first two accounts; the other three add 0.
    EXPECT_EQ(form.TasinanToplam(1), 150000);

    const auto expected = "Kod\tUnvan\tİl\tRisk\r\n"
                          "M001\tÇınar Gıda Ltd. Şti.\tİstanbul\t100000\r\n"
                          "M002\tÖztürk Yapı A.Ş.\tAnkara\t50000\r\n"
                          "M003\tO'Neill Trading\tDublin\t0\r\n"
                          "S001\tGüneş Toptan Ticaret\tİzmir\t0\r\n"
                          "S002\tIşık Ambalaj\tBursa\t0\r\n";
    EXPECT_EQ(readFile(folder.path() / "cariler.TXT"), expected);

    // The same rows as the query gives, and the Excel file holds the sheet's cells.
    const auto rows = demo.rows(accounts);
    // Stops the test on a wrong count, since the loop below reaches rows[4].
    ASSERT_EQ(rows.size(), 5U);
    sheets::Workbook back;
    back.Read(folder.path() / "cariler.XLS", sheets::SheetFile::Excel);
    EXPECT_EQ(back.LastRow(), 6);
    EXPECT_EQ(back.LastCol(), 4);
    for (int row = 1; row <= 6; ++row) {
        for (int column = 1; column <= 4; ++column) {
            EXPECT_EQ(back.TypeRC(row, column), form.RaporBook.TypeRC(row, column)) << row << ":" << column;
            EXPECT_EQ(back.TextRC(row, column), form.RaporBook.TextRC(row, column)) << row << ":" << column;
        }
        if (row > 1) {
            // Sheet row 1 is the heading, so sheet row 2 is compared with rows[0].
            EXPECT_EQ(rows[row - 2], fmt::format("{}|{}|{}|{}", back.TextRC(row, 1), back.TextRC(row, 2),
                                                 back.TextRC(row, 3), back.NumberRC(row, 4)));
        }
    }
    EXPECT_THAT(readFile(folder.path() / "cariler.HTM"), testing::HasSubstr("O&#39;Neill Trading"));
}

TEST_F(ReportWorkerThreads, AFailingStatementEndsTheRunWithWhatWasWritten) {
    TBasisRaporForm form;
    auto worker = std::make_unique<AccountList>(form, "SELECT NO_SUCH_COLUMN FROM TBLCASABIT");
    form.RaporuBaslat(std::move(worker));
    // Discards an earlier prompt, so that the one taken after RaporBitene belongs to this run.
    takeLastPrompt();
    const auto failure = form.RaporBitene();
    // Must stop here on null, which std::rethrow_exception does not accept.
    ASSERT_NE(failure, nullptr);
    EXPECT_THROW(std::rethrow_exception(failure), Exception);
    // Shown on the form's thread as an error of the session.
    EXPECT_THAT(takeLastPrompt(), testing::HasSubstr("NO_SUCH_COLUMN"));
    // The finishing step still ran: the heading is there and the menus are on.
    EXPECT_TRUE(form.Finished);
    EXPECT_EQ(form.RaporBook.TextRC(1, 1), "Kod");
    EXPECT_EQ(form.RaporBook.LastRow(), 1);
}

TEST_F(ReportWorkerThreads, ClosingTheFormMidRunStopsTheWorkerAndWritesNoFiles) {
    TBasisRaporForm form;
    form.ReportTextFileName = (folder.path() / "yarim").string();
    // Joining the five accounts with themselves twice gives 5 * 5 * 5 = 125 rows, enough for the
    // run to be still going when row 10 is reached.
    auto worker = std::make_unique<AccountList>(
        form, "SELECT A.CARI_KOD, B.CARI_ISIM, C.CARI_IL, 1 FROM TBLCASABIT A, TBLCASABIT B, TBLCASABIT C");
    auto& run = *worker;
    form.RaporuBaslat(std::move(worker));
    while (form.RaporBook.LastRow() < 10) form.FormThread().Drain();
    form.Kapat();
    EXPECT_TRUE(run.Ended());
    EXPECT_TRUE(form.Closing());
    EXPECT_FALSE(form.Finished);
    // A complete run would end at row 126, the heading and 125 accounts.
    EXPECT_LT(form.RaporBook.LastRow(), 1 + 125);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "yarim.TXT"));
}

} // namespace
} // namespace talvoren
