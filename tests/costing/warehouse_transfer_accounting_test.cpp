#include "core/data/connection/session_connections.hpp"
#include "core/session/context.hpp"
#include "costing/slips/warehouse_transfer_accounting.hpp"
#include "integration/posting_company.hpp"
#include "platform/base/errors.hpp"
#include "platform/db/error.hpp"
#include "support/books/books.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::IsEmpty;

/// In March branch 0 sends ten of K001 at 5 on slip T1, and branch 1 takes them in at 6.
class WarehouseTransfers : public PostingCompany {
protected:
    WarehouseTransfers() {
        change(R"(
            INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')
            INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, ALIS_HESABI) VALUES (1, 1, '153-01-001')
            INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_FTIRSIP, FISNO,
                                  STHAR_GCMIK, STHAR_NF, C_YEDEK6) VALUES
                (0, 'K001', '2026-03-12', 'B', 'C', '8', 'T1', 10, 5, ''),
                (1, 'K001', '2026-03-12', 'B', 'G', '9', 'T1', 10, 6, ''),
                (0, 'K001', '2026-04-01', 'B', 'C', '8', 'T2', 10, 5, ''))");
    }

    void run() {
        TKavXDepTransMuh posting{CallerMode::automation};
        posting.YilKodu = "2026";
        posting.AyKodu = "3";
        posting.FarkTransferMuhKodu = "770-01-001";
        posting.Calistir();
    }

    std::string ledger() {
        return rows("SELECT SUBE_KODU, ENTEGREFKEY, HES_KOD, BA, TUTAR, ACIKLAMA FROM TBLMUHFIS "
                    "ORDER BY SUBE_KODU, SIRA");
    }
};

// Each branch's voucher is its side of the transfer and the difference that balances it, under the month's key; run
// again, the same books, and once the transfers are gone, none.
TEST_F(WarehouseTransfers, EachBranchIsBalancedOnTheDifferenceAccountUnderTheMonthsKey) {
    const auto key = ModulNoMetni() + "202630DEPTRANSMUH";
    const auto expected = fmt::format("0|{0}|153-01-001|2|50|0 Kodlu Şube T1 Nolu Fiş; 0|{0}|770-01-001|1|50|DEP.TRANS "
                                      "FARKI; 1|{0}|153-01-001|1|60|1 Kodlu Şube T1 Nolu Fiş; 1|{0}|770-01-001|2|60|"
                                      "DEP.TRANS FARKI",
                                      key);
    run();
    EXPECT_EQ(ledger(), expected);
    run();
    EXPECT_EQ(ledger(), expected);
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());

    demo.execute("DELETE FROM TBLSTHAR WHERE FISNO = 'T1'");
    run();
    EXPECT_EQ(ledger(), "");
}

// A branch that the ledger refuses fails the run, and the month is not half posted.
TEST_F(WarehouseTransfers, AFailureLeavesTheMonthUnposted) {
    int lines = 0;
    session().connections().setTrace([&](std::string_view statement) {
        if (statement.starts_with("EXEC KVP_MUHFIS_DBOP") && ++lines == 3)
            throw db::Error{db::Diagnostic{.text = "refused"}};
    });
    EXPECT_THROW(run(), Exception);
    session().connections().setTrace({});
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(ledger(), "");
}

} // namespace
} // namespace talvoren::test
