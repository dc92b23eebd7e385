#include "cost_calculation_fixture.hpp"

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
                             "UPDATE MALIANAG SET ISCI1KOD = '770', ISCIDAGITANAH = 'U'\n"
                             "INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES "
                             "(3, 'M1', 1, '770-01-001', '2026-03-31', '1', 'İşçilik', 50)",
                             GetParam().method));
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

TEST_F(GroupConsumption, IsSpreadOverTheCostCodesByTheirProductionInEveryPassAlike) {
    for (const int passes : {1, 2}) {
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

} // namespace
} // namespace talvoren::test
