/*
 * Checks that an invoice save which runs out of database space reports the reason, leaves no trace
 * in the books and works on a second try. A session and an invoice of sixty lines are prepared
 * under a file size limit, and a second connection uses up the space below it. The save then
 * fails, the filler's rows are deleted, and the same invoice object is saved again without being
 * rebuilt.
 */
#include "platform/automation/failure.hpp"
#include "platform/base/clock.hpp"
#include "platform/tsql/embedded.hpp"
#include "server/library.hpp"
#include "suite/database/database_server.hpp"
#include "support/books/books.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

Ref<Object> made(Object& maker, std::string_view member, std::initializer_list<Variant> arguments = {}) {
    return maker.callMethod(member, arguments).object();
}

// Gives "none" when the call succeeds, so a save that unexpectedly goes through fails the text
// match instead of passing unnoticed.
std::string failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (...) {
        return currentFailure().description;
    }
    return "none";
}

/// Fills the company's file up to its limit, as another program would fill the disk.
class Filler {
public:
    Filler(const TestCompany& demo, std::int64_t limit)
        : connection_{
              tsql::connect({.folder = demo.home() / "data", .database = TestCompany::name, .sizeLimit = limit})} {
        connection_->execute("CREATE TABLE FILLER (DATA VARCHAR(MAX))");
        // Each size is inserted until it no longer fits, then the next smaller one takes up what
        // is left, down to gaps of about 256 characters.
        for (const int size : {65536, 4096, 256}) {
            try {
                while (true) connection_->execute(fmt::format("INSERT INTO FILLER VALUES (REPLICATE('x', {}))", size));
            } catch (const db::Error& error) {
                // Error 1105, no space left, ends the loop for this size; any other error leaves
                // the constructor and fails the test.
                if (error.first().number != 1105) throw;
            }
        }
    }

    // Deletes rows only: the limit stays as it was, so the later save has to reuse the freed
    // space.
    void makeRoom() { connection_->execute("DELETE FROM FILLER"); }

private:
    std::unique_ptr<db::Connection> connection_;
};

TEST(FullDisk, SaveFailsSayingWhyLosesNothingAndSucceedsOnceThereIsRoom) {
    TestCompany demo;
    demo.addSample();
    const FixedClock clock{DateTime::of(2026, 6, 15, {10})};
    // In KiB, so the 1024 added below leaves about 1 MiB to grow.
    const auto size = static_cast<std::int64_t>(std::filesystem::file_size(demo.home() / "data" / "DEMO.db") / 1024);
    const auto limit = size + 1024;
    demo.setSetting(DatabaseServer::key, "DosyaBoyutuSiniri", limit);

    // The session is open before the disk fills up.
    const auto kernel = serverLibrary().create("TalvorenX.Kernel");
    const auto company = made(*kernel, "yeniSirket", {0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0});
    Filler filler{demo, limit};

    // Sixty lines of 10 over K001 to K005, at 20, 20, 10, 1 and 0 % VAT: 600 and 61.2 of VAT. They need pages.
    const auto invoice = made(*kernel, "yeniFatura", {company, *serverLibrary().findConstant("ftSFat")});
    const auto header = made(*invoice, "Ust");
    header->putProperty("CariKod", "M001");
    header->putProperty("KDV_DAHILMI", false);
    for (int line = 0; line < 60; ++line) {
        // Twelve lines fall to each product, 120 net apiece: VAT is 24 + 24 + 12 + 1.2 + 0 = 61.2.
        const auto added = made(*invoice, "kalemYeni", {fmt::format("K00{}", line % 5 + 1)});
        added->putProperty("STra_GCMIK", 1);
        added->putProperty("STra_BF", 10);
    }

    EXPECT_THAT(failureOf([&] { invoice->callMethod("kayitYeni"); }), HasSubstr("Could not allocate space"));
    const auto* counts =
        "SELECT (SELECT COUNT(*) FROM TBLFATUIRS), (SELECT COUNT(*) FROM TBLSTHAR), "
        "(SELECT COUNT(*) FROM TBLCAHAR), (SELECT COUNT(*) FROM TBLMUHMAS), "
        "(SELECT COUNT(*) FROM TBLFATUNO), (SELECT COUNT(*) FROM TBLDOCNUMBER), "
        "(SELECT SUM(TOP_CIKIS_MIK) FROM TBLSTOKPH WHERE DEPO_KODU = 0), (SELECT SUM(CM_BORCT) FROM TBLCASABIT), "
        "(SELECT SUM(IIF(BA = '1', TUTAR, -TUTAR)) FROM TBLMUHFIS WHERE HES_KOD = '120-01-001')";
    // The sums are NULL where no row matches, while the customers' debit total is 0 because their
    // rows exist already.
    EXPECT_EQ(demo.row(counts), "0|0|0|0|0|0|NULL|0|NULL");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());

    filler.makeRoom();
    invoice->callMethod("kayitYeni");
    EXPECT_EQ(demo.row(counts), "1|60|1|1|1|0|60|661.2|661.2");
    EXPECT_EQ(demo.row("SELECT FATIRS_NO, GENELTOPLAM FROM TBLFATUIRS"), "000000000000001|661.2");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

} // namespace
} // namespace talvoren::test
