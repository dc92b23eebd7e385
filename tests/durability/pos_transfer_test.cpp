#include "core/data/connection/session_connections.hpp"
#include "core/parameters/company.hpp"
#include "platform/base/files.hpp"
#include "root/session/sirket.hpp"
#include "server/library.hpp"
#include "support/books/books.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace talvoren::test {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

Ref<Object> made(Object& maker, std::string_view member, std::initializer_list<Variant> arguments = {}) {
    return maker.callMethod(member, arguments).object();
}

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
/// register 1 of branch 0, with the ledger integrated. A transfer runs in a child process that is killed at a chosen
/// statement; started again, the transfer must leave the books as one that was never killed.
class PosTransferKilled : public testing::Test {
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

    /// PosIsle in a child process, which is killed before its `doomed`th statement (0: never). Answers whether it
    /// was; a child that finishes writes how many statements it ran beside the company.
    static bool transferInChild(TestCompany& shop, int doomed) {
        const pid_t child = ::fork();
        if (child == 0) std::_Exit(transfer(shop, doomed));
        int status = 0;
        ::waitpid(child, &status, 0);
        if (WIFSIGNALED(status)) {
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
            return true;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the transfer failed: " << readText(shop);
        return false;
    }

    /// The child's work; no assertion may run here.
    static int transfer(TestCompany& shop, int doomed) {
        try {
            const auto kernel = serverLibrary().create("TalvorenX.Kernel");
            const auto company = made(*kernel, "yeniSirket", {0, "DEMO", "sa", "", "ADMIN", "open-sesame", 0});
            int seen = 0;
            dynamic_cast<TSirket&>(*company).environment().connections().setTrace([&](std::string_view) {
                if (++seen == doomed) ::raise(SIGKILL);
            });
            const auto pos = made(*kernel, "yeniPos", {company, 0});
            pos->callMethod("PosIsle", {1});
            std::ofstream{shop.home() / "statements"} << seen;
            return 0;
        } catch (const std::exception& failure) {
            std::ofstream{shop.home() / "failure"} << failure.what();
        } catch (...) {
            std::ofstream{shop.home() / "failure"} << "a failure of no known kind";
        }
        return 1;
    }

    static std::string readText(TestCompany& shop) {
        const auto file = shop.home() / "failure";
        return fs::exists(file) ? readFile(file) : std::string{};
    }

    /// Kills a transfer at each of `rounds` statements spread over it (every one with TALVOREN_SOAK), starts it
    /// again, and holds the books against those of a transfer that ran whole.
    void killedAndStartedAgain(int rounds) {
        TestCompany whole;
        setUp(whole);
        ASSERT_FALSE(transferInChild(whole, 0));
        const auto expected = posted(whole);
        ASSERT_EQ(expected.stock.size(), 6U);
        ASSERT_EQ(expected.cash.size(), 2U);
        const int statements = std::stoi(readFile(whole.home() / "statements"));
        const int step = std::getenv("TALVOREN_SOAK") ? 1 : std::max(1, statements / rounds);
        for (int doomed = statements; doomed >= 1 && !HasFailure(); doomed -= step) {
            SCOPED_TRACE(fmt::format("killed before statement {} of {}", doomed, statements));
            TestCompany shop;
            setUp(shop);
            ASSERT_TRUE(transferInChild(shop, doomed));
            EXPECT_THAT(faultsInBooks(shop), IsEmpty());
            ASSERT_FALSE(transferInChild(shop, 0));
            EXPECT_EQ(posted(shop), expected);
            EXPECT_EQ(shop.row("SELECT COUNT(*) FROM TBLPOSTEMP"), "0");
            EXPECT_EQ(readFile(shop.home() / "Statu.Dat").substr(0, 1), "0");
            EXPECT_FALSE(fs::exists(shop.home() / "pos" / "000001" / "SATIS.DAT"));
            EXPECT_THAT(faultsInBooks(shop), IsEmpty());
        }
    }
};
using PosTransferKilledSoak = PosTransferKilled;

TEST_F(PosTransferKilled, StartedAgainPostsEachSaleOnce) {
    killedAndStartedAgain(12);
}

TEST_F(PosTransferKilledSoak, StartedAgainPostsEachSaleOnce) {
    killedAndStartedAgain(12);
}

} // namespace
} // namespace talvoren::test
