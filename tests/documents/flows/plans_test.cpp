#include "documents/flows/flows.hpp"
#include "support/company/plans.hpp"

namespace talvoren::test {
namespace {

using namespace testing;

// However many invoices there are, finding one goes by an index. Without statistics SQLite plans alike for a few rows
// and for millions, so a few show it.
TEST_F(Flows, LoadingOrDeletingAnInvoiceReadsNoGrowingTableWhole) {
    const auto growing = tablesThatGrow(demo, [&] {
        for (const int serial : {1, 2, 3}) {
            TestDocument invoice{DocumentKind::salesInvoice, "M001", number(serial)};
            ASSERT_TRUE(savesUsual(invoice));
        }
    });
    ASSERT_THAT(growing, IsSupersetOf({"TBLFATUIRS", "TBLSTHAR", "TBLCAHAR", "TBLMUHFIS"}));

    const FullScans scans{growing};
    TestDocument invoice{DocumentKind::salesInvoice, "M001", number(2)};
    ASSERT_TRUE(invoice.load());
    EXPECT_EQ(invoice->Kalemler.KalemSayisi(), 2);
    ASSERT_TRUE(deletes(invoice));
    EXPECT_THAT(scans.found(), IsEmpty());
    EXPECT_THAT(headers(), SizeIs(2));
}

// The guard itself: a statement that must read a growing table whole, aliased as the dialect aliases it, is seen.
TEST_F(Flows, TheScanGuardSeesAGrowingTableReadWhole) {
    const FullScans scans{{"TBLSTHAR"}};
    TXQuery query;
    query.OpenSQL("SELECT COUNT(*) FROM TBLSTHAR S WHERE S.STHAR_ACIKLAMA = 'X'");
    EXPECT_THAT(scans.found(), ElementsAre(AllOf(StartsWith("SCAN "), HasSubstr("TBLSTHAR"))));
}

} // namespace
} // namespace talvoren::test
