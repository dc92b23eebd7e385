#include "stock/costs/averages.hpp"
#include "stock/costs/layers.hpp"
#include "stock_fixture.hpp"
#include "support/company/recording_database.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StockCosts : public StockTest {
protected:
    /// 15 are left at the end.
    void SetUp() override {
        move("01-05", "GJ", 10, 10, "FIRMA_DOVTUT = 1");
        move("01-20", "CJ", 5, 99);
        move("01-25", "GJ", 10, 16, "FIRMA_DOVTUT = 1.6");
        move("02-10", "CJ", 10, 99);
        move("03-01", "GJ", 10, 22, "FIRMA_DOVTUT = 2.2, STHAR_BF = 25");
        move("01-06", "GJ", 500, 1, "SUBE_KODU = 1");
    }

    CostScope scope{"K1", day(1, 1), day(3, 1)};
    LayerRequest layers{.scope = scope, .totalIn = 30, .totalOut = 15, .referenceDate = day(3, 11)};
};

TEST_F(StockCosts, Averages) {
    EXPECT_DOUBLE_EQ(StokDonemOrtalamaMaliyet(scope).unitCost, 16);
    // 5 at 10 and 10 at 16 make 14; then 5 at 14 and 10 at 22.
    EXPECT_DOUBLE_EQ(StokHareketMaliyetListesi(scope).unitCost, 290 / 15.0);

    // January's average is 13, and the entry on the end date, the 1st, counts. The database agrees.
    current->DovizliMuhasebe = 'I';
    for (const bool inDatabase : {false, true}) {
        current->OzelMaliyet = inDatabase;
        const auto cost = StokAgirlikliOrtalamaMaliyet(scope);
        EXPECT_DOUBLE_EQ(cost.unitCost, 19);
        EXPECT_DOUBLE_EQ(cost.currencyUnitCost, 1.9);
        EXPECT_EQ(cost.quantity, 15);
        EXPECT_EQ(AgirlikliOrtalamaHesapla(scope, {.branchStock = true}).quantity, 515);
        EXPECT_EQ(StokAgirlikliOrtalamaMaliyet({"YOK", scope.start, scope.end}).unitCost, 0);
    }

    scope.Depo = 1;
    EXPECT_EQ(StokDonemOrtalamaMaliyet(scope).unitCost, 0);
}

// A stock that fell below nothing, is filled and then emptied exactly starts afresh: the next entry is its average.
// Quantities are decimals, and 0.8 less 0.3 twice is no trace above nothing.
TEST_F(StockCosts, TheRunningAverageOfAStockEmptiedExactly) {
    struct Case {
        int month;
        double first, over, refill, taken;
        int times;
    };
    for (const auto& [month, first, over, refill, taken, times] :
         {Case{4, 10, 15, 10, 5, 1}, Case{5, 0.5, 0.7, 0.8, 0.3, 2}}) {
        const auto on = [&](int dayOfMonth) { return fmt::format("{:02}-{:02}", month, dayOfMonth); };
        move(on(1), "GJ", first, 10);
        move(on(2), "CJ", over, 99);
        move(on(3), "GJ", refill, 12);
        for (int time = 0; time < times; ++time) move(on(4 + time), "CJ", taken, 99);
        move(on(9), "GJ", 4, 20);
        const auto cost = StokHareketMaliyetListesi({"K1", day(month, 1), day(month, 28)});
        EXPECT_DOUBLE_EQ(cost.unitCost, 20) << month;
        EXPECT_EQ(cost.quantity, 4) << month;
    }
}

TEST_F(StockCosts, ReturnsAndPriceDifferences) {
    move("03-01", "GL", 3, 99);
    move("03-01", "GL", 2, 99, "STHAR_IAF = 13");
    move("03-01", "CL", 4, 22);
    move("03-01", "GE", 0, 30);
    const auto period = StokDonemOrtalamaMaliyet(scope);
    EXPECT_DOUBLE_EQ(period.unitCost, (480 + 26 - 88 + 30) / 28.0);
    EXPECT_EQ(period.quantity, 16);
    for (const bool inDatabase : {false, true}) {
        current->OzelMaliyet = inDatabase;
        EXPECT_DOUBLE_EQ(StokAgirlikliOrtalamaMaliyet(scope).unitCost, (285 + 26 - 88 + 30) / 13.0);
    }
    EXPECT_EQ(StokHareketFiyatlari(EntryPrice::net, scope), 13);

    // June's purchases all go back to the supplier: nothing is left to cost, in decimals too.
    move("06-01", "GJ", 0.1, 10);
    move("06-02", "GJ", 0.2, 10);
    move("06-03", "CL", 0.3, 10);
    const auto returned = StokDonemOrtalamaMaliyet({"K1", day(6, 1), day(6, 30)});
    EXPECT_EQ(returned.unitCost, 0);
    EXPECT_EQ(returned.quantity, 0);
}

TEST_F(StockCosts, TheCostRunAnswersAtAMonthsEnd) {
    demo.execute("INSERT INTO STSABIT (STOK_KODU, PAY_1, PAYDA_1) VALUES ('K1', 1, 4) "
                 "INSERT INTO STSABITEK (STOK_KODU, MGRUP) VALUES ('K1', 'G') "
                 "INSERT INTO MALIGRUP (GRUPKOD, HANGIOLCUBIRIMI) VALUES ('G', 2) "
                 "INSERT INTO MALIYET (KOD, TARIH, ORTMAL) VALUES ('G', '2026-02-28', 100), ('G', '2026-03-30', 200)");
    current->OzelMaliyet = true;
    const auto until = [](DateTime end) {
        return AgirlikliOrtalamaHesapla({"K1", day(1, 1), end}, {true, true}).unitCost;
    };
    EXPECT_EQ(until(day(2, 28)), 25);
    EXPECT_EQ(until(day(3, 31)), 50);
    EXPECT_LT(until(day(3, 30)), 2);

    // In the third unit by its own ratio; the stock and the currency cost as the row has them.
    demo.execute("UPDATE STSABIT SET PAY2 = 3, PAYDA2 = 8 UPDATE MALIGRUP SET HANGIOLCUBIRIMI = 3 "
                 "UPDATE MALIYET SET STOK_MIK = 7, CURORTMAL = 40 WHERE TARIH = '2026-03-30'");
    const auto cost = AgirlikliOrtalamaHesapla({"K1", day(1, 1), day(3, 31)}, {true, true});
    EXPECT_EQ(std::tie(cost.unitCost, cost.quantity, cost.currencyUnitCost), std::make_tuple(75.0, 7.0, 40.0));
}

TEST_F(StockCosts, Layers) {
    const auto fifo = FifoMaliyetHesapla(layers); // 5 at 16, 10 at 22
    ASSERT_EQ(fifo.layers.size(), 2U);
    EXPECT_EQ(fifo.layers[0].age, 45);
    EXPECT_EQ(fifo.unitCost, 20);
    EXPECT_EQ(fifo.closingPrice, 20);
    EXPECT_EQ(fifo.age, (45 * 80 + 10 * 220) / 300);
    EXPECT_EQ(LifoMaliyetHesapla(layers).unitCost, 18); // 5 at 10, 10 at 22

    EXPECT_EQ(StokMaliyetiGirisBazli(layers, 10), 19);
    EXPECT_EQ(StokMaliyetiCikisBazli(layers, 12), 20);
    EXPECT_EQ(StokMaliyetiGirisBazli(layers, 20), 20.5); // What is lacking costs the last price.

    layers.scope.end = day(12, 31);
    layers.totalOut = 31;
    EXPECT_EQ(FifoMaliyetHesapla(layers).unitCost, 0);

    // A year in which all that came in went out is still costed: no stock, the last exit's price, and what is
    // issued beyond it at the last price that a layer had.
    move("03-05", "CJ", 15, 99);
    layers.totalOut = 30;
    const auto fifoEmptied = FifoMaliyetHesapla(layers); // 5 at 16 and 10 at 22 went last
    EXPECT_EQ(fifoEmptied.quantity, 0);
    EXPECT_EQ(fifoEmptied.closingPrice, 20);
    EXPECT_EQ(StokMaliyetiGirisBazli(layers, 10), 22);
    const auto lifoEmptied = LifoMaliyetHesapla(layers); // 10 at 22 and 5 at 10
    EXPECT_EQ(lifoEmptied.quantity, 0);
    EXPECT_EQ(lifoEmptied.closingPrice, 18);
    EXPECT_EQ(StokMaliyetiCikisBazli(layers, 10), 10);
}

TEST_F(StockCosts, AFifoRunPricesThePeriodsExitsAndTheCard) {
    demo.execute(
        "INSERT INTO STSABIT (STOK_KODU) VALUES ('K1') INSERT INTO STSABITEK (STOK_KODU) VALUES ('K1') "
        "EXEC LIFOFIFO 'STOK_KODU IN (SELECT STOK_KODU FROM STSABIT)', '2026-02-01', '2026-03-31', 'U', 0, 'E', "
        "0, 0, 'H', 'H', 'H', 0, 'E'");
    EXPECT_THAT(demo.rows("SELECT STHAR_IAF, STHAR_NF FROM STHAR WHERE STHAR_GCKOD = 'C' ORDER BY INCKEYNO"),
                ElementsAre("0|99", "13|99"));
    EXPECT_EQ(demo.row("SELECT BIRIM_MALIYET, CURBIRIM_MALIYET FROM STSABITEK"), "20|2");
}

TEST_F(StockCosts, TheLatestEntryIsNoTransfer) {
    move("03-01", "GB", 1, 50, "DEPO_KODU = 2");
    current->LocalDepo = true;
    EXPECT_EQ(StokHareketFiyatlari(EntryPrice::net, scope), 22);
    EXPECT_EQ(StokHareketFiyatlari(EntryPrice::gross, scope), 25);
    scope.Depo = 2;
    EXPECT_EQ(StokHareketFiyatlari(EntryPrice::net, scope), 50);
}

TEST_F(StockCosts, EachCompanyAnswersForItself) {
    switchOn("MALIYET", "SUBE_BAZINDA_MALIYET");
    EXPECT_FALSE(SubeBazindaMaliyetMi());
    current->SubeListesi = {1};
    EXPECT_TRUE(SubeBazindaMaliyetMi());
    demo.execute("UPDATE MALIPRM SET YEDEK1 = '1'");
    EXPECT_FALSE(SubeBazindaMaliyetMi());

    EXPECT_EQ(MaliyetKaynagiBelirle(CostSource::undecided), CostSource::withExtraCosts);
    TestCompany other;
    other.execute("DROP VIEW STHAREKMALIYET");
    const TestSession otherSession{other};
    EXPECT_THROW(MaliyetTablosuDenetle(), EKavrinWarning);
}

TEST(StockLayers, SpeakOracle) {
    RecordedSession oracle{dtOracle};
    LifoFifoOku({.scope = {"O'K", day(1, 1), day(3, 5)}}, 0);
    EXPECT_THAT(oracle.database.take(),
                ElementsAre(HasSubstr("STHAREKMALIYET"), HasSubstr("LIFOFIFO ('Stok_Kodu = ''O''''K''',"),
                            HasSubstr("FROM OUTTABLE")));
}

} // namespace
} // namespace talvoren::test
