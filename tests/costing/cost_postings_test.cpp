#include "cost_postings_fixture.hpp"

namespace talvoren::test {
namespace {

using CostPostings = CostPostingCompany;

// M1 consumed 10 kg of H1 for 100 and 5 kg of H2 for 50, made 20 units for 250 (raw material 150, labour 60,
// energy 40), sold 8 at the average of 12.50 and took 2 back, which had cost 25.
TEST_F(CostPostings, TheThreePassesPostAMonthInBalancedVouchersAndARunAgainKeepsTheBooks) {
    consumption("H1", 10, 100);
    consumption("H2", 5, 50);
    costRow("URETMIK = 20, HAMSTUT = 150, ISCILIK = 60, ENERJI = 40, ORTMAL = 12.5, SATIS_MIK = 8, YEDEK4 = 25, "
            "YEDEK6 = 2");
    const auto month =
        // Consumption: the items' purchase account gives, the group's consumption account takes.
        "01|150-01|2|150|15; 02|710-01|1|150|0; "
        // The group's cost into semi-finished production, and on to finished goods; the elements reflected.
        "03|151-01|1|250|20; 04|151-01|2|250|20; 05|152-01|1|250|20; "
        "06|711-01|2|150|0; 07|721-01|2|60|0; 08|731-01|2|40|0; "
        // The cost of sales, and of the return back.
        "09|152-01|2|100|8; 10|620-01|1|100|8; 11|620-01|2|25|2; 12|152-01|1|25|2";
    for (int run = 0; run < 2; ++run) {
        postMonth();
        EXPECT_EQ(ledger(), month);
        EXPECT_EQ(books(), "");
    }
}

} // namespace
} // namespace talvoren::test
