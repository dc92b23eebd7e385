#include "child_run.hpp"
#include "support/books/books.hpp"

#include <gmock/gmock.h>

#include <algorithm>

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::IsEmpty;

/// What a transfer leaves in the books.
struct Posted {
    std::vector<std::string> stock, accounts, cash, ledger;
    bool operator==(const Posted&) const = default;
    friend void PrintTo(const Posted& books, std::ostream* out) {
        for (const auto* rows : {&books.stock, &books.accounts, &books.cash, &books.ledger})
            *out << "\n  " << testing::PrintToString(*rows);
    }
};

/// The IBM Genius sample day (sales, a void, a discount line, a return, an invoice, a cancelled receipt) sent by
/// register 1 of branch 0, with the ledger integrated. A transfer runs in a child process that is killed, or whose
/// statement fails, at a chosen moment; started again, the transfer must leave the books as one that was never
/// stopped.
class PosTransfer : public testing::Test {
protected:
    /// A company with the day's file waiting in its transfer folder.
    static void setUp(TestCompany& shop) {
        shop.execute("UPDATE TBLPARAM SET SATIS_HES_DET = 'H', KDV_ORAN_1 = 18, KDV_ORAN_2 = 8, KDV_ORAN_3 = 1, "
                     "KDV_ORAN_4 = 20, KDV_ORAN_5 = 0");
        shop.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, KDV_ORANI) VALUES "
                     "('A1', 0, 1, 18), ('A2', 0, 1, 18), ('A3', 0, 1, 8)");
        shop.execute("UPDATE TBLSTSABIT SET BARKOD1 = '8690000000017' WHERE STOK_KODU = 'A3'");
        shop.execute("INSERT INTO TBLCASABIT (CARI_KOD, SUBE_KODU, ISLETME_KODU, M_KOD) VALUES "
                     "('C2', 0, 1, '120-02'), ('00000000000', 0, 1, '120-00')");
        shop.execute(
            fmt::format("INSERT INTO TBLPOSPARAM (POS_TIPI, SUBE_KODU, POS_PATH_GEL, YEDEK6, ENTEGRASYON, KDV1, "
                        "KDV2, KDV3, KDV4) VALUES (0, 0, '{}/pos/', 'E', 'E', 1, 8, 18, 20)",
                        shop.home().string()));
        shop.execute("INSERT INTO TBLPOSODEME (POS_TIPI, SUBE_KODU, ODEME_TIP, ODEME_KOD, ODEME_CRKS) VALUES "
                     "(0, 0, '01', '00', 'K'), (0, 0, '02', 'C2', 'C')");
        const auto folder = shop.home() / "pos" / "000001";
        fs::create_directories(folder);
        fs::copy_file("../logistics/pos/formats/samples/ibm_genius.dat", folder / "SATIS.DAT");
    }

    static Posted posted(TestCompany& shop) {
        return {.stock = shop.rows("SELECT STHAR_GCKOD, STHAR_HTUR, STOK_KODU, DEPO_KODU, STHAR_GCMIK, STHAR_BF, "
                                   "ROUND(STHAR_SATISK, 6), ROUND(STHAR_NF, 6), STHAR_KDV FROM TBLSTHAR "
                                   "ORDER BY STHAR_GCKOD, STHAR_HTUR, STOK_KODU, STHAR_GCMIK"),
                .accounts = shop.rows("SELECT CARI_KOD, ACIKLAMA, BORC, ALACAK FROM TBLCAHAR "
                                      "ORDER BY CARI_KOD, ACIKLAMA, BORC"),
                .cash = shop.rows("SELECT KSMAS_KOD, IO, TUTAR FROM TBLKASA ORDER BY IO, TUTAR"),
                .ledger = shop.rows("SELECT HES_KOD, ACIKLAMA, BA, TUTAR FROM TBLMUHFIS "
                                    "ORDER BY HES_KOD, ACIKLAMA, BA, TUTAR")};
    }

    static void transfer(Object& kernel, const Ref<Object>& company) {
        made(kernel, "yeniPos", {company, 0})->callMethod("PosIsle", {1});
    }

    /// What a transfer that was never stopped leaves.
    void SetUp() override {
        TestCompany whole;
        setUp(whole);
        ChildRun run{whole, transfer};
        ASSERT_EQ(run.wait(), ChildRun::Ending::done) << run.failure();
        expected = posted(whole);
        ASSERT_EQ(expected.stock.size(), 6U);
        ASSERT_EQ(expected.cash.size(), 2U);
        statements = run.statements();
    }

    /// A transfer that was stopped has posted part of what the whole one posts, each sale once at most. Started
    /// again, it must leave the books as one that never was.
    void startedAgain(TestCompany& shop) {
        const auto part = posted(shop);
        EXPECT_TRUE(within(part.stock, expected.stock) && within(part.accounts, expected.accounts) &&
                    within(part.cash, expected.cash) && within(part.ledger, expected.ledger))
            << testing::PrintToString(part);
        EXPECT_THAT(faultsInBooks(shop), IsEmpty());
        ChildRun again{shop, transfer};
        ASSERT_EQ(again.wait(), ChildRun::Ending::done) << again.failure();
        EXPECT_EQ(posted(shop), expected);
        EXPECT_EQ(shop.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
        EXPECT_EQ(readFile(shop.home() / "Statu.Dat").substr(0, 1), "0");
        EXPECT_FALSE(fs::exists(shop.home() / "pos" / "000001" / "SATIS.DAT"));
        EXPECT_THAT(faultsInBooks(shop), IsEmpty());
    }

    /// Kills transfers at moments drawn at random: before a statement, or a little after one began, within its work
    /// or a few statements on.
    void killedAtRandomMoments(int moments) {
        atRandomKillMoments(moments, statements, [this](const KillMoment& chosen) {
            TestCompany shop;
            setUp(shop);
            ChildRun killed{shop, transfer, chosen.watch()};
            if (killed.wait() != ChildRun::Ending::killed) {
                ASSERT_EQ(killed.wait(), ChildRun::Ending::done) << killed.failure();
                EXPECT_EQ(posted(shop), expected);
                return;
            }
            startedAgain(shop);
        });
    }

    /// Fails each statement of a transfer in turn, every one or every so many; what it has not posted waits for the
    /// next run.
    void failedStatementByStatement(int stride) {
        for (int doomed = statements; doomed >= 1 && !HasFailure(); doomed -= stride) {
            SCOPED_TRACE(fmt::format("statement {} of {} failed", doomed, statements));
            TestCompany shop;
            setUp(shop);
            ChildRun failed{shop, transfer, failedAt(doomed)};
            if (failed.wait() == ChildRun::Ending::done) {
                EXPECT_EQ(posted(shop), expected);
                continue;
            }
            ASSERT_EQ(failed.wait(), ChildRun::Ending::refused);
            EXPECT_THAT(failed.failure(), HasSubstr(diskFailure));
            startedAgain(shop);
        }
    }

    /// Each row of the one is a row of the other, as often at most.
    static bool within(std::vector<std::string> part, std::vector<std::string> whole) {
        std::ranges::sort(part);
        std::ranges::sort(whole);
        return std::ranges::includes(whole, part);
    }

    Posted expected;
    int statements = 0;
};
using PosTransferSoak = PosTransfer;

TEST_F(PosTransfer, KilledAndStartedAgainPostsEachSaleOnce) {
    killedAtRandomMoments(4);
}

TEST_F(PosTransferSoak, KilledAndStartedAgainPostsEachSaleOnce) {
    killedAtRandomMoments(100);
}

TEST_F(PosTransfer, FailedAtAStatementPostsPartOfTheDayAndTheNextRunTheRest) {
    failedStatementByStatement(std::max(1, statements / 10));
}

TEST_F(PosTransferSoak, FailedAtAStatementPostsPartOfTheDayAndTheNextRunTheRest) {
    failedStatementByStatement(1);
}

} // namespace
} // namespace talvoren::test
