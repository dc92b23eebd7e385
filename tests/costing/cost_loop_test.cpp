#include "cost_calculation_fixture.hpp"
#include "costing/loop/cost_caches.hpp"
#include "costing/loop/cost_write_back.hpp"
#include "costing/loop/movement_cost_procedure.hpp"
#include "costing/period/period_reset.hpp"
#include "costing/run/cost_period.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;

/// 40 of HAM1 at 2 consumed for 10 of MAMUL on March 10.
class CostLoop : public CostCalculationTest {
protected:
    CostLoop() {
        move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 40, .price = 2, .description = "MAMUL"});
        move({.item = "MAMUL", .kind = 'C', .quantity = 10});
    }

    std::vector<std::string> consumption() {
        return demo.rows("SELECT HAMKOD, MAMKOD, CIKIS, SARFMIK, SARFTUT, YEDEK9 FROM TBLMALISARF ORDER BY MAMKOD");
    }
};

TEST_F(CostLoop, ByProductsAtTheirSalesPriceAreTakenOffTheProductThatGaveThem) {
    setCostParameters("MALGIDER_2 = 'YAN URUN'");
    demo.execute("UPDATE MALIANAG SET YEDEK8 = 'E'\n"
                 "INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR) VALUES ('MGY', 'ANA1', 'A')");
    item("YAN", 'A', "MGY");
    // 4 of YAN came out of making MAMUL; 2 of them were sold at 5.
    move({.item = "YAN", .kind = 'C', .quantity = 4, .description = "MAMUL"});
    demo.execute("UPDATE TBLSTHAR SET STHAR_SIP_TURU = 'S', C_YEDEK6 = 'X' WHERE STOK_KODU = 'YAN'");
    move({.item = "YAN", .direction = 'C', .quantity = 2, .price = 5, .day = "2026-03-20"});
    costRun().Calistir();

    // MAMUL: (80 − 4 × 5) / 10, the deduction kept in the by-product element through the distribution.
    EXPECT_EQ(costRow("MALGIDER2, MALFIAT, ORTMAL", "MG1"), "-20|6|6");
    // The by-product costs its sales price, and takes no share of the expenses.
    EXPECT_EQ(costRow("URETMIK, ORTSFIAT, MALFIAT, ORTMAL, MASRAFYUZ, MALGIDER2", "MGY"), "4|5|5|5|0.4|0");
    EXPECT_THAT(demo.rows("SELECT HAMKOD, MAMKOD, SARFMIK, SARFTUT FROM TBLMALISARF ORDER BY HAMKOD"),
                ElementsAre("HAM1|MG1|40|80", "YAN|MG1|-4|-20"));
    EXPECT_THAT(demo.rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_NF, STHAR_IAF FROM TBLSTHAR WHERE STOK_KODU <> 'HAM1' "
                          "ORDER BY INCKEYNO"),
                ElementsAre("MAMUL|G|6|0", "YAN|G|5|0", "YAN|C|5|5"));
}

TEST_F(CostLoop, AtStandardEveryCodeTakesItsStandardRowAndACodeWithoutOneZero) {
    setCostParameters("YEDEK8 = 'Y'");
    demo.execute("INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR) VALUES ('MG2', 'ANA1', 'M')\n"
                 "INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD, HAMSTUT, CURHAMSTUT, ISCILIK, ISCILIK2) VALUES ('MG1', "
                 "'2078-12-30', 'ANA1', 3, 1, 1, 0.5)");
    item("MAMUL2", 'M', "MG2");
    move({.item = "MAMUL2", .kind = 'C', .quantity = 5});
    costRun().Calistir();

    EXPECT_EQ(costRow("MALFIAT, CURMALFIAT, HAMSTUT, CURHAMSTUT, ISCILIK, ISCILIK2, ORTMAL", "MG1"),
              "4.5|1|30|10|15|5|4.5");
    EXPECT_EQ(costRow("MALFIAT, CURMALFIAT, HAMSTUT, ISCILIK, ORTMAL", "MG2"), "0|0|0|0|0");
    EXPECT_EQ(demo.row("SELECT HAMSTUT FROM TBLMALIYET WHERE TARIH = '2078-12-30'"), "3");
}

// After March's own run, the year is distributed once over its annual row and March's average is worked out again
// at the year's unit cost.
TEST_F(CostLoop, AYearlyRunSpreadsTheCostsOverTheYearAndAveragesEachMonth) {
    costRun().Calistir();
    auto& parameters = costRun().run().parameters;
    parameters.YillikIslemYapilacak = true;
    parameters.AyKodu = 12;
    costRun().Calistir();
    EXPECT_EQ(demo.row("SELECT URETMIK, HAMSTUT, MALFIAT FROM TBLMALIYET WHERE KOD = 'MG1' AND TARIH = '2026-12-30'"),
              "10|80|8");
    EXPECT_EQ(costRow("MALFIAT, ORTMAL"), "8|8");
    EXPECT_EQ(demo.row("SELECT STHAR_NF FROM TBLSTHAR WHERE STOK_KODU = 'MAMUL'"), "8");
}

struct LayerCase {
    char method;
    std::string saleCost;
    std::string average;
};

class LayeredCosts : public CostLoop, public testing::WithParamInterface<LayerCase> {};

// February left 5 of MAMUL at 10. March makes 10 at (80 + 10) / 10 of material and 50 / 10 of labour, 14 each, and
// sells 6.
TEST_P(LayeredCosts, TheLayersCostTheIssuesAndGiveTheAverage) {
    demo.execute(fmt::format("UPDATE TBLSTOKPARAM SET C_YEDEK3 = '{}'\n"
                             "UPDATE MALIANAG SET ISCI1KOD = '770', ISCIDAGITANAH = 'U'",
                             GetParam().method));
    expense(3, "M1", "770-01-001", 50);
    move({.item = "AMB1", .direction = 'C', .kind = 'C', .quantity = 10, .price = 1, .description = "MAMUL"});
    move({.item = "MAMUL", .quantity = 5, .price = 10, .day = "2026-02-15"});
    move({.item = "MAMUL", .direction = 'C', .quantity = 6, .price = 30, .day = "2026-03-20"});
    costRun().Calistir();

    EXPECT_THAT(demo.rows("SELECT STHAR_HTUR, ROUND(STHAR_NF, 6), ROUND(STHAR_IAF, 6) FROM TBLSTHAR WHERE STOK_KODU = "
                          "'MAMUL' AND STHAR_TARIH >= '2026-03-01' ORDER BY INCKEYNO"),
                ElementsAre("C|14|0", "J|30|" + GetParam().saleCost));
    EXPECT_EQ(costRow("MALFIAT, ROUND(ORTMAL, 6)"), "14|" + GetParam().average);
}

// FIFO: the sale takes the 5 at 10 and 1 at 14, and 9 at 14 are left. LIFO: it takes 6 at 14, and 5 at 10 with 4
// at 14 are left.
INSTANTIATE_TEST_SUITE_P(FifoAndLifo, LayeredCosts,
                         testing::Values(LayerCase{'F', "10.666667", "14"}, LayerCase{'L', "14", "11.777778"}));

// February's 5 at 10 lie in branch 1. Without a cost branch the layers are the company's, and FIFO sells them first;
// with branch 0 as the cost branch only its own 10 at 14 are there.
TEST_F(CostLoop, TheLayersAreThoseOfTheCostBranchOrOfTheWholeCompany) {
    demo.execute("UPDATE TBLSTOKPARAM SET C_YEDEK3 = 'F'\n"
                 "UPDATE MALIANAG SET ISCI1KOD = '770', ISCIDAGITANAH = 'U'");
    expense(3, "M1", "770-01-001", 50);
    move({.item = "AMB1", .direction = 'C', .kind = 'C', .quantity = 10, .price = 1, .description = "MAMUL"});
    move({.item = "MAMUL", .quantity = 5, .price = 10, .day = "2026-02-15"});
    move({.item = "MAMUL", .direction = 'C', .quantity = 6, .price = 30, .day = "2026-03-20"});
    demo.execute("UPDATE TBLSTHAR SET SUBE_KODU = 1 WHERE STHAR_TARIH < '2026-03-01'");
    for (const auto& [costBranch, saleCost] : {std::pair{"NULL", "10.666667"}, {"'0'", "14"}}) {
        setCostParameters(fmt::format("YEDEK1 = {}", costBranch));
        TKavXMalMuh run{CallerMode::automation};
        run.run().parameters = costRun().run().parameters;
        run.Calistir();
        EXPECT_EQ(demo.row("SELECT ROUND(STHAR_IAF, 6) FROM TBLSTHAR WHERE STOK_KODU = 'MAMUL' AND STHAR_HTUR = 'J' "
                           "AND STHAR_GCKOD = 'C'"),
                  saleCost)
            << costBranch;
    }
}

/// 30 of HAM1 at 2 booked to the main group as a whole, which makes 10 of MAMUL and 20 of MAMUL2.
class GroupConsumption : public CostCalculationTest {
protected:
    GroupConsumption() {
        demo.execute("UPDATE MALIANAG SET HAMMAD_SARF_ANAGR = 'E', HAMMADDEDAGITANAH = 'U'\n"
                     "INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR) VALUES ('MG2', 'ANA1', 'M')");
        item("MAMUL2", 'M', "MG2");
        move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 30, .price = 2, .description = "ANA1"});
        demo.execute("UPDATE TBLSTHAR SET STHAR_SIP_TURU = 'A'");
        move({.item = "MAMUL", .kind = 'C', .quantity = 10});
        move({.item = "MAMUL2", .kind = 'C', .quantity = 20});
    }
};

// The whole sequence again, or the group in two phases, starts the group afresh: the same costs.
TEST_F(GroupConsumption, IsSpreadOverTheCostCodesByTheirProductionInEveryPassAndPhaseAlike) {
    for (const auto& [passes, phases] : {std::pair{1, 1}, {2, 1}, {1, 2}}) {
        demo.execute(fmt::format("UPDATE MALISIRA SET SAFHAADEDI = {}", phases));
        costRun().run().parameters.GenelSafhaSayisi = passes;
        costRun().Calistir();
        // A third and two thirds of the 60.
        EXPECT_EQ(costRow("HAMSTUT, ROUND(HAMYUZ, 6), MALFIAT, ORTMAL, HAMMIK", "MG1"), "20|0.333333|2|2|10");
        EXPECT_EQ(costRow("HAMSTUT, ROUND(HAMYUZ, 6), MALFIAT, ORTMAL, HAMMIK", "MG2"), "40|0.666667|2|2|20");
        EXPECT_THAT(
            demo.rows("SELECT HAMKOD, MAMKOD, CIKIS, SARFMIK, SARFTUT, YEDEK9 FROM TBLMALISARF ORDER BY MAMKOD"),
            ElementsAre("HAM1|ANA1|A|30|60|NULL", "HAM1|MG1|G|10|20|E", "HAM1|MG2|G|20|40|E"));
    }
}

// Where a production receipt's second quantity is its waste, labour goes by production and waste: MAMUL's 10 with 5
// of waste take 15 of the 35 units of the 70, MAMUL2's 20 the rest.
TEST_F(GroupConsumption, LabourIsSpreadByProductionAndItsWaste) {
    setCostParameters("YEDEK4 = '1'");
    demo.execute("UPDATE MALIANAG SET ISCI1KOD = '770', ISCIDAGITANAH = 'U' WHERE ANAKOD = 'ANA1'\n"
                 "UPDATE TBLSTHAR SET STHAR_GCMIK2 = 5 WHERE STOK_KODU = 'MAMUL'");
    expense(3, "000000000000001", "770-01-001", 70);
    costRun().Calistir();
    EXPECT_EQ(costRow("URETMIK, YEDEK7, ISCILIK", "MG1"), "10|5|30");
    EXPECT_EQ(costRow("URETMIK, YEDEK7, ISCILIK", "MG2"), "20|0|40");
}

TEST_F(GroupConsumption, IsSpreadOverTheCodesThatConsumedTheSameItemDirectlyWhereTheParametersAskForIt) {
    setCostParameters("YEDEK9 = 'E'");
    // 10 of HAM1 consumed for MAMUL itself and 30 for MAMUL2: the group's 30 go a quarter and three quarters.
    move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 10, .price = 2, .description = "MAMUL"});
    move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 30, .price = 2, .description = "MAMUL2"});
    costRun().Calistir();
    EXPECT_EQ(costRow("HAMSTUT, MALFIAT, HAMMIK", "MG1"), "35|3.5|17.5");
    EXPECT_EQ(costRow("HAMSTUT, MALFIAT, HAMMIK", "MG2"), "105|5.25|52.5");
    EXPECT_THAT(demo.rows("SELECT HAMKOD, MAMKOD, CIKIS, SARFMIK, SARFTUT FROM TBLMALISARF ORDER BY MAMKOD"),
                ElementsAre("HAM1|MG1|G|17.5|35", "HAM1|MG2|G|52.5|105"));
}

// Branch 1 is costed alone and keeps its own stock; the head office, where the run is made, sent it MAMUL in two
// transfers, and only the first has its sending line.
TEST_F(CostCalculationTest, ATransferReceiptOfAnotherBranchTakesThePriceOfItsSendingLineIfItHasOne) {
    setCostParameters("YEDEK1 = '1'");
    current->SubeListesi = {1};
    demo.execute("UPDATE TBLSTSABIT SET URETICI_KODU = 'U1' WHERE STOK_KODU = 'MAMUL'\n"
                 "INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, GELSUBE_KODU) VALUES (0, '9', 'T1', 1), "
                 "(0, '9', 'T2', 1)");
    const auto line = [&](char direction, std::string_view document, double price) {
        demo.execute(fmt::format("INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_FTIRSIP, "
                                 "FISNO, SIRA, STHAR_BGTIP, STHAR_GCMIK, STHAR_NF, STHAR_BF, STHAR_TARIH) VALUES (0, "
                                 "'MAMUL', '{}', 'B', '{}', '{}', 1, 'I', 3, {}, {}, '2026-03-05')",
                                 direction, direction == 'C' ? '8' : '9', document, price, price));
    };
    line('C', "T1", 11);
    line('G', "T1", 0);
    line('G', "T2", 7);
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    DonemSifirla(run);
    HareketeTasiProsedurOlustur(run.work());
    TKatSayiEngine cards;
    CostCaches caches{.cards = cards};
    CostCodePrices prices{.code = "MG1", .OrtMal = 12, .CurOrtMal = 1, .MalFiat = 12, .CurMalFiat = 1};
    MaliyetleriHareketlereYaz(run, caches, prices, WriteBackMode::issues, false, 0);
    EXPECT_THAT(demo.rows("SELECT FISNO, STHAR_GCKOD, STHAR_NF, STHAR_BF FROM TBLSTHAR ORDER BY INCKEYNO"),
                ElementsAre("T1|C|11|11", "T1|G|11|11", "T2|G|7|7"));
}

} // namespace
} // namespace talvoren::test

namespace talvoren::test {
namespace {

// The production line took 0.3 of HAM1 and gave it back as 0.1 and 0.2: that comes to nothing and leaves no line.
TEST_F(CostCalculationTest, TheProductionLineKeepsNoLineOfWhatItGaveBackWhole) {
    setCostParameters("X151Yaz = 'E', SNo = 0");
    const struct {
        std::string item;
        char direction;
        double quantity;
    } moves[]{{"HAM1", 'C', 0.3}, {"HAM1", 'G', 0.1}, {"HAM1", 'G', 0.2}, {"AMB1", 'C', 0.4}};
    for (const auto& [item, direction, quantity] : moves)
        move({.item = item,
              .direction = direction,
              .kind = 'B',
              .quantity = quantity,
              .price = 2,
              .description = "SUBE0"});
    costRun().Calistir();
    EXPECT_THAT(demo.rows("SELECT HAMKOD, MAMKOD, CIKIS, SARFMIK FROM TBLMALISARF ORDER BY HAMKOD"),
                ElementsAre("AMB1|SUBE0|U|0.4"));
}

} // namespace
} // namespace talvoren::test
