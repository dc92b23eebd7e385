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
