/*
 * Checks that TBalanceCache hands on what earlier recipe lines left in stock, and that TDepoEngine
 * remembers the warehouses it has found. Both tests change the tables after a first lookup to tell
 * a remembered value from a fresh one.
 */
#include "production/planning/balance_cache.hpp"
#include "production/recipes/recipe_items.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

class BalanceCache : public ProductionTest {
protected:
    BalanceCache() {
        // H1 has 30 in warehouse 1 and 8 in warehouse 2, so a mix-up of the two shows at once.
        demo.execute(R"(
            INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, EKSIBAKIYE) VALUES (1, 0, 'H'), (2, 0, NULL)
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF) VALUES ('H1', 0, 1, '2026-01-10', 'G', 'L', 30, 2),
                                                   ('H1', 0, 2, '2026-01-10', 'G', 'L', 8, 2))");
    }

    /// A line that needs 12 of H1 in warehouse 1.
    static THammaddeRecete steel(std::string code = "H1") {
        THammaddeRecete line;
        line.HamKodu = std::move(code);
        line.DepoKodu = 1;
        line.GerekenMiktar = 12;
        return line;
    }

    TUretimBaseParam run;
};

TEST_F(BalanceCache, ALineSeesWhatTheLinesBeforeItLeft) {
    TBalanceCache balances{run};
    const auto first = steel();
    EXPECT_DOUBLE_EQ(balances.KalemBakiyesi(first), 30);
    balances.Uygula(first);
    // The lower-case code must reach the same balance: 30 - 12 = 18, then 18 - 12 = 6.
    const auto second = steel("h1");
    EXPECT_DOUBLE_EQ(balances.KalemBakiyesi(second), 18);
    balances.Uygula(second);
    EXPECT_DOUBLE_EQ(balances.Bakiye("H1", "", 1), 6);

    // Another warehouse or variant is a balance of its own, and a product's balance can be set after its run.
    EXPECT_DOUBLE_EQ(balances.Bakiye("H1", "", 2), 8);
    EXPECT_DOUBLE_EQ(balances.Bakiye("H1", "V1", 1), 0);
    balances.BakiyeYaz("P", "", 10, 1);
    EXPECT_DOUBLE_EQ(balances.Bakiye("P", "", 1), 10);
    // With the movements gone, 8 can only come from the cache.
    demo.execute("DELETE FROM TBLSTHAR");
    EXPECT_DOUBLE_EQ(balances.Bakiye("H1", "", 2), 8);
}

TEST_F(BalanceCache, AWarehouseIsFoundOnceAndAMissingOneEachTime) {
    TDepoEngine warehouses;
    ASSERT_TRUE(warehouses.Bul(1));
    EXPECT_EQ(warehouses.Son->EksiBakiye, 'H');
    ASSERT_TRUE(warehouses.Bul(2));
    // A NULL in the column reads as 'E'.
    EXPECT_EQ(warehouses.Son->EksiBakiye, 'E');
    EXPECT_FALSE(warehouses.Bul(9));
    demo.execute(
        "INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (9, 0)\nDELETE FROM TBLSTOKDP WHERE DEPO_KODU = 1");
    // The earlier miss was not remembered, while warehouse 1 is still found although its row is
    // gone.
    EXPECT_TRUE(warehouses.Bul(9));
    ASSERT_TRUE(warehouses.Bul(1));
    EXPECT_EQ(warehouses.Son->DepoKodu, 1);
}

} // namespace
} // namespace talvoren::test
