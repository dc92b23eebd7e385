/*
 * Checks what one unit of an item costs under each kind of cost, named by a letter that
 * MalCinsiKodu turns into a number. The engine tries its primary kind, then the secondary, and
 * then, if told to, the purchase price. It keeps what it has read from the item's card, so most
 * tests build a new engine for each price. The last tests cover the cost groups that collect what
 * producing an item consumed, and the letters themselves.
 */
#include "production/recipes/recipe_costs.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

class RecipeCosts : public ProductionTest {
protected:
    // H1 gets two entries of 10, at 2 and at 4, so that average, first-in and last-in prices all
    // differ. A4 has no row in TBLSTSABITEK, which one case below relies on.
    RecipeCosts() {
        demo.execute(R"(
            INSERT INTO TBLSTSABITEK (STOK_KODU, SON_SATAL_FIAT) VALUES ('H1', 9), ('H2', 0), ('H3', 0)
            UPDATE TBLSTSABIT SET SATIS_FIAT1 = 100, SATIS_FIAT2 = 50, KDV_ORANI = 18, ALIS_FIAT3 = 8 WHERE STOK_KODU = 'H1'
            UPDATE TBLSTSABIT SET SATIS_FIAT1 = 30, KDV_ORANI = 0, FIAT_BIRIMI = '2', PAY_1 = 3, PAYDA_1 = 2
                WHERE STOK_KODU = 'H2'
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF, STHAR_BF) VALUES
                ('H1', 0, 1, '2026-01-10', 'G', 'A', 10, 2, 2), ('H1', 0, 1, '2026-02-10', 'G', 'A', 10, 4, 4))");
    }

    // The cost date lies after both entries of H1, so both count. The defaults leave the purchase
    // price out as a last resort.
    double cost(char primary, const std::string& item, double quantity = 1, char secondary = 'Z',
                std::string purchaseFallback = "H") {
        TMaliyetEngine engine{MalCinsiKodu(std::string(1, primary)), purchaseFallback,
                              MalCinsiKodu(std::string(1, secondary)), DateTime::of(2026, 3, 1)};
        return engine.BirimMaliyet(item, quantity);
    }
};

// The prices on the card of H1 are all different, so a kind that reads a wrong column shows. Those
// of H2 are multiplied by 3 / 2: 3 becomes 4.5 and 30 becomes 45.
TEST_F(RecipeCosts, EachKindPricesTheItemFromItsCardOrItsMovements) {
    struct Case {
        char kind;
        std::string item;
        double quantity, expected;
    } cases[] = {
        {'A', "H1", 1, 3},                                                    // 10 at 2 and 10 at 4
        {'C', "H1", 15, 40.0 / 15},                                           // the first 10 at 2, then 5 at 4
        {'D', "H1", 15, 50.0 / 15},                                           // the last 10 at 4, then 5 at 2
        {'G', "H1", 1, 2},          {'G', "H2", 1, 4.5},                      // kept for a unit of 2 that holds 3
        {'H', "H2", 1, 45},         {'I', "H1", 1, 50},  {'L', "H1", 1, 118}, // VAT of 18 percent on top
        {'L', "H2", 1, 45},                                                   // VAT of 0 leaves the price
        {'S', "H1", 1, 9},          {'U', "H1", 1, 8},   {'G', "A4", 1, 0},   // no extension row: no cost
    };
    for (const auto& [kind, item, quantity, expected] : cases)
        EXPECT_NEAR(cost(kind, item, quantity), expected, 1e-9) << kind << " " << item;
}

// Kind T yields nothing for these items. H1 then takes 9 from the secondary; H3 has 0 there too
// and stays at 0 unless the purchase price of 0.5 is allowed.
TEST_F(RecipeCosts, AnEmptyPrimaryKindFallsToTheSecondaryAndThenToThePurchasePrice) {
    EXPECT_DOUBLE_EQ(cost('T', "H1", 1, 'S'), 9);
    EXPECT_DOUBLE_EQ(cost('T', "H3", 1, 'S'), 0);
    EXPECT_DOUBLE_EQ(cost('T', "H3", 1, 'S', "E"), 0.5);
}

TEST_F(RecipeCosts, TheCardIsReadOnceForAKindButTheQuantityKindsEveryTime) {
    TMaliyetEngine engine{MalCinsiKodu("G"), "H", MalCinsiKodu("C"), DateTime::of(2026, 3, 1)};
    EXPECT_DOUBLE_EQ(engine.BirimMaliyet("H1", 1), 2);
    demo.execute("UPDATE TBLSTSABIT SET ALIS_FIAT1 = 0 WHERE STOK_KODU = 'H1'");
    EXPECT_DOUBLE_EQ(engine.BirimMaliyet("H1", 1), 2);

    // The layers depend on the quantity: 10 come from the entry at 2, while 20 take both, (20 +
    // 40) / 20 = 3. An answer kept from the first call would give 2 again.
    TMaliyetEngine byLayers{MalCinsiKodu("C"), "H", MalCinsiKodu("G"), DateTime::of(2026, 3, 1)};
    EXPECT_DOUBLE_EQ(byLayers.BirimMaliyet("H1", 10), 2);
    EXPECT_DOUBLE_EQ(byLayers.BirimMaliyet("H1", 20), 3);
}

TEST_F(RecipeCosts, ACurrencyPriceTakesTheLatestRateOnOrBeforeTheCostDate) {
    demo.execute(R"(
        INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS) VALUES (1, '2026-02-27', 40), (1, '2026-03-02', 41)
        UPDATE TBLSTSABIT SET DOV_ALIS_FIAT = 2, ALIS_DOV_TIP = 1 WHERE STOK_KODU = 'H1')");
    // The cost date is March 1, so the rate of 40 from February 27 holds and that of March 2 is
    // still to come: 2 x 40 = 80.
    EXPECT_DOUBLE_EQ(cost('P', "H1"), 80);
}

TEST_F(RecipeCosts, GroupsCollectTheCostsOfWhatIsProducedUntilTheyAreCleared) {
    // A group is found by item and number together. The 100 added under -1 does not reach group 2,
    // and registering the group a second time keeps its 9 + 3.5. A group that is not there costs
    // 0.
    TMaliyetEngine engine{1, "H", 7, DateTime::of(2026, 3, 1)};
    engine.GrupKaydet("Y", "", 2);
    engine.GrubaEkle("Y", "", 9, 2);
    engine.GrubaEkle("Y", "", 3.5, 2);
    engine.GrubaEkle("Y", "", 100, -1);
    engine.GrupKaydet("Y", "", 2);
    EXPECT_DOUBLE_EQ(engine.GrupMaliyeti("Y", "", 2), 12.5);
    EXPECT_DOUBLE_EQ(engine.GrupMaliyeti("Y", "", 3), 0);
    engine.Temizle();
    EXPECT_DOUBLE_EQ(engine.GrupMaliyeti("Y", "", 2), 0);
}

// Just the first character counts. One that is no letter gives 7, the number of G.
TEST(CostKindLetters, CountFromAAndDefaultToThePurchasePrice) {
    EXPECT_EQ(MalCinsiKodu("A"), 1);
    EXPECT_EQ(MalCinsiKodu("Gx"), 7);
    EXPECT_EQ(MalCinsiKodu(""), 7);
    EXPECT_EQ(MalCinsiKodu("1"), 7);
    EXPECT_EQ(MalCinsiKodu("W"), 23);
}

} // namespace
} // namespace talvoren::test
