/*
 * Checks what remains of a contract after deliveries, returns and open orders, how an open order
 * line is read, and the planning stamp. Each test writes order lines and movements through the
 * stock fixture, then calls the functions with a query and a scope naming the contract. Expected
 * amounts are spelled out as sums, so each term can be traced to the rows behind it.
 */
#include "stock/commitments/contracts.hpp"
#include "stock/commitments/planning_stamp.hpp"
#include "stock_fixture.hpp"

namespace talvoren::test {
namespace {

using Commitments = StockTest;
using testing::ElementsAre;

TEST_F(Commitments, AContractIsUsedUpByMovementsAndOpenOrders) {
    demo.execute("INSERT INTO BAGLANTI VALUES (1, 1100, 100)");
    const std::string drawn = "BAGLANTI_NO = 1, STHAR_KDV = 20, STHAR_ACIKLAMA = 'M'";
    const auto ordered = drawn + ", STHAR_GCKOD = 'C', STHAR_NF = 10, FISNO = 'S1', STHAR_TARIH = '2026-01-01'";
    add("TBLSIPATRA", ordered + ", STRA_SIPKONT = 1, STHAR_GCMIK = 10, STHAR_HTUR = 'H'");
    add("TBLSIPATRA", ordered + ", STRA_SIPKONT = 2, STHAR_GCMIK = 1, STHAR_HTUR = 'H'");
    // This line of 50 has STHAR_HTUR = 'K' and must not count as open, so only two lines come back
    // below.
    add("TBLSIPATRA", ordered + ", STRA_SIPKONT = 3, STHAR_GCMIK = 50, STHAR_HTUR = 'K'");
    move("02-01", "CH", 3, 10, drawn + ", STHAR_SIPNUM = 'S1', STRA_SIPKONT = 1, FISNO = 'I1', STHAR_FTIRSIP = '3'");
    move("03-01", "CJ", 2, 10, drawn + ", STHAR_SIPNUM = 'S1', STRA_SIPKONT = 1");
    move("03-01", "GL", 1, 10, drawn);

    TXQuery query;
    CommitmentScope scope{'C', 1};
    const auto lines = AcikSiparisSatirlari(query, scope);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].delivered, 5);
    // The contract starts at 1000. With 20 percent tax a unit at 10 costs 12: five delivered take
    // 60, and the one returned gives 12 back.
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, false), 1000 - 60 + 12);
    // Open orders take another 72: 10 less 5 delivered on the first line and 1 on the second leave
    // 6 units at 12.
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, true), 1000 - 60 - 72 + 12);
    scope.directTables = true;
    // Naming I1 leaves out its 3 units, 36 of the 60, so 24 remains. The empty list below leaves
    // out nothing.
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, false, BilledDispatchNotes{"M", '3', {"I1"}}), 1000 - 24 + 12);
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, false, BilledDispatchNotes{"M", '3', {}}), 1000 - 60 + 12);
    scope.until = day(2, 1);
    // The movement on the end date counts, those of March do not: 3 delivered take 36, and 7 + 1
    // units still open take 96.
    EXPECT_DOUBLE_EQ(BaglantiKalanTutari(query, scope, true), 1000 - 36 - 96);
}

// An order line of 12 with 2 free, delivered 5 with 1 free and 0.5 exported: each column lands in its own place.
TEST_F(Commitments, AnOrderLineKeepsEachOfItsColumns) {
    add("TBLSIPATRA", "STHAR_GCKOD = 'C', FISNO = 'S9', STRA_SIPKONT = 3, BAGLANTI_NO = 4, STHAR_HTUR = 'H', "
                      "STHAR_GCMIK = 12, STHAR_MALFISK = 2, STHAR_BF = 11, STHAR_NF = 10, STHAR_KDV = 18");
    move("02-01", "CJ", 5, 10,
         "STHAR_SIPNUM = 'S9', STRA_SIPKONT = 3, BAGLANTI_NO = 4, STHAR_MALFISK = 1, EXPORTMIK = 0.5");
    TXQuery query;
    const auto lines = AcikSiparisSatirlari(query, {'C', 4});
    ASSERT_EQ(lines.size(), 1U);
    const auto& line = lines[0];
    EXPECT_EQ(std::tie(line.Stok_Kodu, line.Fisno, line.Stra_Sipkont, line.IncKeyNo, line.Baglanti_No, line.Sthar_Htur),
              std::make_tuple(std::string{"K1"}, std::string{"S9"}, 3, 1, 4, 'H'));
    // The ordered quantity excludes the free goods: 12 less 2 gives 10.
    EXPECT_THAT((std::vector{line.ordered, line.orderedFreeGoods, line.delivered, line.deliveredFreeGoods,
                             line.STHAR_BF, line.STHAR_NF, line.Sthar_Kdv}),
                ElementsAre(10, 2, 4.5, 1, 11, 10, 18));
}

TEST_F(Commitments, UnreadableOrdersDoNotFreeAContract) {
    demo.execute("DROP VIEW SIPATRA");
    TXQuery query;
    // A failed read of the orders must raise. Taken as no open orders, it would show more left on
    // the contract than there is.
    EXPECT_THROW(BaglantiKalanTutari(query, {'C', 1}, true), EDatabaseError);
}

TEST_F(Commitments, ThePlanningStamp) {
    TXQuery query;
    EXPECT_EQ(IsletmeZamanDamgasiOlustur(query), "");
    demo.execute("INSERT INTO MGPMAS (ISLETME_KODU, CALISMAZAMANI) VALUES (1, '2026-03-04 05:06:07.120')");
    // The stamp starts with date and time run together without separators: 2026-03-04 05:06:07
    // becomes 20260304050607.
    EXPECT_EQ(IsletmeZamanDamgasiOlustur(query), "202603040506071201");
}

} // namespace
} // namespace talvoren::test
