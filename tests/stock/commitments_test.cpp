#include "stock/commitments/contracts.hpp"
#include "stock/commitments/planning_stamp.hpp"
#include "stock_fixture.hpp"

namespace talvoren::test {
namespace {

using Commitments = StockTest;

TEST_F(Commitments, AContractIsUsedUpByMovementsAndOpenOrders) {
    demo.execute("INSERT INTO BAGLANTI VALUES (1, 1100, 100)");
    const std::string drawn = "BAGLANTI_NO = 1, STHAR_KDV = 20, STHAR_ACIKLAMA = 'M'";
    const auto ordered = drawn + ", STHAR_GCKOD = 'C', STHAR_NF = 10, FISNO = 'S1', STHAR_TARIH = '2026-01-01'";
    add("TBLSIPATRA", ordered + ", STRA_SIPKONT = 1, STHAR_GCMIK = 10, STHAR_HTUR = 'H'");
    add("TBLSIPATRA", ordered + ", STRA_SIPKONT = 2, STHAR_GCMIK = 1, STHAR_HTUR = 'H'");
    add("TBLSIPATRA", ordered + ", STRA_SIPKONT = 3, STHAR_GCMIK = 50, STHAR_HTUR = 'K'");
    move("02-01", "CH", 3, 10, drawn + ", STHAR_SIPNUM = 'S1', STRA_SIPKONT = 1, FISNO = 'I1', STHAR_FTIRSIP = '3'");
    move("03-01", "CJ", 2, 10, drawn + ", STHAR_SIPNUM = 'S1', STRA_SIPKONT = 1");
    move("03-01", "GL", 1, 10, drawn);

    TXQuery query;
    CommitmentScope scope{'C', 1};
    const auto lines = AcikSiparisSatirlari(query, scope);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].delivered, 5);
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, false), 1000 - 60 + 12);
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, true), 1000 - 60 - 72 + 12);
    scope.directTables = true;
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, false, BilledDispatchNotes{"M", '3', {"I1"}}), 1000 - 24 + 12);
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, false, BilledDispatchNotes{"M", '3', {}}), 1000 - 60 + 12);
    scope.until = day(2, 1);
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, true), 1000 - 36 - 96);
}

TEST_F(Commitments, UnreadableOrdersDoNotFreeAContract) {
    demo.execute("DROP VIEW SIPATRA");
    TXQuery query;
    EXPECT_THROW(BaglantiKalanTutari(query, {'C', 1}, true), EDatabaseError);
}

TEST_F(Commitments, ThePlanningStamp) {
    TXQuery query;
    EXPECT_EQ(IsletmeZamanDamgasiOlustur(query), "");
    demo.execute("INSERT INTO MGPMAS (ISLETME_KODU, CALISMAZAMANI) VALUES (1, '2026-03-04 05:06:07.120')");
    EXPECT_EQ(IsletmeZamanDamgasiOlustur(query), "202603040506071201");
}

} // namespace
} // namespace talvoren::test
