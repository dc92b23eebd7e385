#include "core/data/connection/session_connections.hpp"
#include "core/session/context.hpp"
#include "costing/slips/warehouse_slip_accounting.hpp"
#include "integration/posting_company.hpp"
#include "platform/base/errors.hpp"
#include "platform/db/error.hpp"
#include "support/books/books.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// March's warehouse slips of the sample company: W1 takes two of K001 at 30 and W2 one of K002 at 40 into general
/// expenses, whose description names the reference code ABCD.
class WarehouseSlips : public PostingCompany {
protected:
    WarehouseSlips() {
        change(R"(
            INSERT INTO MASRAF (MKOD, ACIKLAMA) VALUES ('M1', 'Kırtasiye R:ABCD')
            INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')
            INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, ALIS_HESABI) VALUES (1, 1, '153-01-001'))");
        slipLine(0, "W1", "K001", 2, 30);
        slipLine(0, "W2", "K002", 1, 40);
    }

    void slipLine(int branch, std::string_view slip, std::string_view item, double quantity, double cost,
                  std::string_view account = "770-01-001") {
        demo.execute(fmt::format("INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, "
                                 "STHAR_FTIRSIP, FISNO, STHAR_SIP_TURU, STHAR_GCMIK, STHAR_IAF, STHAR_NF, MUH_KODU, "
                                 "EKALAN) VALUES ({}, '{}', '2026-03-12', 'C', 'C', 'A', '{}', 'M', {}, {}, {}, '{}', "
                                 "'M1')",
                                 branch, item, slip, quantity, cost, cost, account));
    }

    std::unique_ptr<TKavXAmbMuhFis> run(bool bySlip, bool allBranches = false) {
        auto posting = std::make_unique<TKavXAmbMuhFis>(CallerMode::automation);
        posting->Ay = "3";
        posting->Yil = "2026";
        posting->AmbFisNoKirilimliAktar = bySlip;
        posting->SubelerDahil = allBranches;
        posting->Aciklama = "Mart sarfları";
        return posting;
    }

    std::string key(int branch) { return fmt::format("{}20263{:05}AMBARMUH", ModulNoMetni(), branch); }
    std::string ledger() {
        return rows(
            "SELECT SUBE_KODU, ENTEGREFKEY, HES_KOD, BA, TUTAR, REF_KOD FROM TBLMUHFIS ORDER BY SUBE_KODU, SIRA");
    }
};

// Each slip gives a pair of lines, the stock account credited and the expense debited, tied to the slip by the
// period's key. Once the slips are gone, a run again takes their postings away.
TEST_F(WarehouseSlips, BySlipPairsEachSlipsCostAndARunAgainAfterItsSlipsAreGoneLeavesNone) {
    run(true)->Calistir();
    EXPECT_EQ(ledger(), fmt::format("0|{0}|153-01-001|2|60|ABCD; 0|{0}|770-01-001|1|60|ABCD; "
                                    "0|{0}|153-01-001|2|40|ABCD; 0|{0}|770-01-001|1|40|ABCD",
                                    key(0)));
    run(true)->Calistir();
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBLMUHFIS"), "4");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());

    demo.execute("DELETE FROM TBLSTHAR");
    run(true)->Calistir();
    EXPECT_EQ(ledger(), "");
}

// The period's sums of the slips, on each account: the expense is debited, the stock credited.
TEST_F(WarehouseSlips, CumulativelyEachAccountHasThePeriodsSum) {
    run(false)->Calistir();
    EXPECT_EQ(rows("SELECT HES_KOD, BA, TUTAR, ACIKLAMA FROM TBLMUHFIS ORDER BY SIRA"),
              "770-01-001|1|100|Mart sarfları; 153-01-001|2|100|Mart sarfları");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());

    // A group bound is a quoted value, by slip too.
    auto bounded = run(true);
    bounded->GrupKod1 = "G'1";
    bounded->Calistir();
    EXPECT_EQ(ledger(), "");
}

// A branch whose lines the ledger refuses is rolled back; the other branch is posted, and then the run fails.
TEST_F(WarehouseSlips, BySlipFinishesTheOtherBranchesOfAFailedOneAndThenFails) {
    current->SubeListesi = {1};
    slipLine(1, "W3", "K001", 1, 30);
    bool refused = false;
    session().connections().setTrace([&](std::string_view statement) {
        if (refused || !statement.starts_with("EXEC KVP_MUHFIS_DBOP")) return;
        refused = true;
        throw db::Error{db::Diagnostic{.text = "refused"}};
    });
    EXPECT_THROW(run(true, true)->Calistir(), Exception);
    session().connections().setTrace({});
    EXPECT_TRUE(refused);
    EXPECT_EQ(rows("SELECT SUBE_KODU, HES_KOD, BA, TUTAR FROM TBLMUHFIS ORDER BY SIRA"),
              "1|153-01-001|2|30; 1|770-01-001|1|30");
}

} // namespace
} // namespace talvoren::test
