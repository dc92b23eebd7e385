#include "core/parameters/company.hpp"
#include "costing/distribution/distribution_slip.hpp"
#include "integration/posting_company.hpp"
#include "platform/base/errors.hpp"
#include "support/books/books.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::IsEmpty;

/// General expenses of 1,000.01 in March, paid from the cash box, to be shared out over other accounts.
class DistributionSlips : public PostingCompany {
protected:
    DistributionSlips() { post("KASA1", {{"770-01-001", 1000.01}, {"100-01-001", -1000.01}}); }

    void define(int number, std::string_view source, std::string_view target, double percentage, double quantity = 0) {
        demo.execute(fmt::format("INSERT INTO DAGITIM (ISLEMSIRANO, FISNO, KAYNAKKODU, DAGITIMKODU, ALACAKKODU, ORAN, "
                                 "MIKTAR, ACIKLAMA) VALUES ({}, 'D1', '{}', '{}', '{}', {}, {}, 'Pay')",
                                 number, source, target, source, percentage, quantity));
    }

    void run(TDagFisTip kind = TDagFisTip::dftOransal, std::string number = "000000000000099") {
        TKavXDagFis distribution{CallerMode::automation};
        distribution.FisTarih = DateTime::of(2026, 3, 31);
        distribution.Fisno = std::move(number);
        distribution.FisAciklama = "Servis dağıtımı";
        distribution.DagitimTuru = kind;
        distribution.Calistir();
    }

    std::string voucher() {
        return rows("SELECT SIRA, HES_KOD, BA, TUTAR FROM TBLMUHFIS WHERE FISNO = '000000000000099' ORDER BY SIRA");
    }
};

// The last of 30, 30 and 40 percent takes the rest, so that the shares add up to the balance; two definitions of one
// target add up to one pair of lines.
TEST_F(DistributionSlips, ByPercentageTheLastShareOfAGroupTakesTheRest) {
    define(1, "770-01-001", "153-01-001", 30);
    define(2, "770-01-001", "191-01-001", 30);
    define(3, "770-01-001", "320-01-001", 40);
    run();
    EXPECT_EQ(voucher(), "1|153-01-001|1|300; 2|770-01-001|2|300; 3|191-01-001|1|300; 4|770-01-001|2|300; "
                         "5|320-01-001|1|400.01; 6|770-01-001|2|400.01");
    EXPECT_EQ(rows("SELECT MASACIK1 FROM TBLMUHMAS WHERE MAS_FISNO = '000000000000099'"),
              "Yardimci Servis Dağıtım Fişi");
    EXPECT_EQ(rows("SELECT DAGITIMKODU, TUTAR, ACIKLAMA2 FROM TMPDAGIT ORDER BY DAGITIMKODU"),
              "153-01-001|300|ORAN : 30; 191-01-001|300|ORAN : 30; 320-01-001|400.01|ORAN : 40");
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

// Percentages and quantities are summed as they are, fractions and all: 33.4, 33.3 and 33.3 percent come to 100, and
// quantities of a half are shared without a division by nothing.
TEST_F(DistributionSlips, FractionsOfPercentagesAndQuantitiesCount) {
    post("KASA2", {{"600-01-001", -1}, {"100-01-001", 1}});
    define(1, "600-01-001", "153-01-001", 33.4);
    define(2, "600-01-001", "191-01-001", 33.3);
    define(3, "600-01-001", "320-01-001", 33.3);
    run();
    EXPECT_EQ(voucher(), "1|153-01-001|2|0.33; 2|600-01-001|1|0.33; 3|191-01-001|2|0.33; 4|600-01-001|1|0.33; "
                         "5|320-01-001|2|0.34; 6|600-01-001|1|0.34");

    demo.execute("DELETE FROM TBLMUHFIS WHERE FISNO = '000000000000099' "
                 "DELETE FROM TBLMUHMAS WHERE MAS_FISNO = '000000000000099' DELETE FROM DAGITIM");
    define(1, "600-01-001", "153-01-001", 0, 0.5);
    define(2, "600-01-001", "191-01-001", 0, 0.5);
    run(TDagFisTip::dftMiktarsal);
    EXPECT_EQ(voucher(), "1|153-01-001|2|0.5; 2|600-01-001|1|0.5; 3|191-01-001|2|0.5; 4|600-01-001|1|0.5");
}

// A target that the chart does not have fails the run, and nothing of the voucher is written.
TEST_F(DistributionSlips, ALineOfAnAccountOutsideTheChartFailsTheWholeVoucher) {
    define(1, "770-01-001", "153-01-001", 50);
    define(2, "770-01-001", "999-99-999", 50);
    EXPECT_THROW(run(), EKavrinWarning);
    EXPECT_EQ(voucher(), "");
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBLMUHMAS WHERE MAS_FISNO = '000000000000099'"), "0");
}

// Where vouchers are kept by branch and their numbers begin with it, a number of another branch is refused; where they
// need not begin with it, the same number is taken.
TEST_F(DistributionSlips, ANumberOfAnotherBranchIsRefusedWhereNumbersBeginWithTheBranch) {
    define(1, "770-01-001", "153-01-001", 100);
    company().vouchersByBranch = true;
    demo.execute("UPDATE TBLMUHAPRM SET REF = 'H', YEDEK3 = 'E'");
    EXPECT_THROW(run(TDagFisTip::dftOransal, "990000000000099"), EKavrinWarning);
    demo.execute("UPDATE TBLMUHAPRM SET REF = 'E', YEDEK3 = 'H'");
    run(TDagFisTip::dftOransal, "990000000000099");
    EXPECT_EQ(rows("SELECT HES_KOD, BA, TUTAR FROM TBLMUHFIS WHERE FISNO = '990000000000099' ORDER BY SIRA"),
              "153-01-001|1|1000.01; 770-01-001|2|1000.01");
}

} // namespace
} // namespace talvoren::test
