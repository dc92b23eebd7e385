/*
 * Checks the figures that planning reads from the books: stock balances, produced quantities,
 * alternative components and the sets a work order can make. The tests start from the recipe
 * company of the shared fixture, add rows in SQL where they need them and compare the answers with
 * sums done by hand. The balance tests share three movements of H1: 30 into warehouse 1, 12 with
 * an EXPORTMIK of 5 into warehouse 2, and 4 out of warehouse 1.
 */
#include "core/data/query.hpp"
#include "production/planning/planning_queries.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;

class PlanningQueries : public ProductionTest {
protected:
    // Writes movements but no totals, and yet a balance taken from the totals is expected to agree
    // with them.
    PlanningQueries() {
        demo.execute(R"(
            INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (1, 0), (2, 0), (3, 0)
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF, EXPORTMIK) VALUES
                ('H1', 0, 1, '2026-01-10', 'G', 'L', 30, 2, 0), ('H1', 0, 2, '2026-02-10', 'G', 'L', 12, 2, 5),
                ('H1', 0, 1, '2026-03-10', 'C', 'L', 4, 2, 0))");
    }

    // Takes the request by value, so a test can pass a temporary that names just the fields it
    // varies. The item is H1 whatever the caller set.
    double balance(PlanningBalanceRequest request) {
        request.StokKodu = "H1";
        return PlanlamaStokBakiyesiHesapla(request);
    }
};

// Warehouse 1 holds 30 - 4 = 26 and warehouse 2 holds 12 + 5 = 17, so EXPORTMIK counts with the
// entry. A request without a warehouse means the whole branch, 43.
TEST_F(PlanningQueries, ABalanceIsOfAWarehouseOrOfTheBranchFromTheTotalsOrTheMovements) {
    for (const bool totals : {true, false}) {
        EXPECT_DOUBLE_EQ(balance({.StokPHKullan = totals, .Depo = 1}), 26) << totals;
        EXPECT_DOUBLE_EQ(balance({.StokPHKullan = totals, .Depo = 2}), 17) << totals;
        EXPECT_DOUBLE_EQ(balance({.StokPHKullan = totals}), 43) << totals;
        EXPECT_DOUBLE_EQ(balance({.StokPHKullan = totals, .Depolar = {1, 2}}), 43) << totals;
    }
    // Up to the end of February the exit of 4 is left out: 30 + 17 = 47. From February on the
    // entry of 30 is: 17 - 4 = 13.
    EXPECT_DOUBLE_EQ(balance({.StokPHKullan = false, .BitisTarihi = DateTime::of(2026, 2, 28)}), 47);
    EXPECT_DOUBLE_EQ(balance({.StokPHKullan = false, .BaslangicTarihi = DateTime::of(2026, 2, 1)}), 13);
    // With this entry in the session the 5 of EXPORTMIK drops out and warehouse 2 falls from 17 to
    // 12. It stays set, so it has to follow the checks above.
    current->CustomPrm.Add("URETIM", "BAKIYEDE_DAT_ONAYINA_BAK", "");
    EXPECT_DOUBLE_EQ(balance({.StokPHKullan = false, .Depo = 2}), 12);
}

TEST_F(PlanningQueries, TheProductionScopeCountsItsWarehousesAndAWarehouseOutsideItCountsAlone) {
    demo.execute("INSERT INTO TBLURMSUBEDEPO (SUBEDEPO, SDKOD) VALUES (1, 1)");
    EXPECT_DOUBLE_EQ(balance({.Depo = 1, .KapsamKullan = true}), 26);
    EXPECT_DOUBLE_EQ(balance({.Depo = 2, .KapsamKullan = true}), 17);
    // Without a warehouse the scope decides: 26 from warehouse 1 instead of the branch's 43.
    EXPECT_DOUBLE_EQ(balance({.StokPHKullan = false, .KapsamKullan = true}), 26);
}

TEST_F(PlanningQueries, ACacheAnswersFromWhatItWasGiven) {
    PlanningBalanceCache cache{.mode = PlanningBalanceCache::Mode::write};
    EXPECT_DOUBLE_EQ(balance({.Onbellek = &cache, .Depo = 1}), 26);
    // The key is the item code followed by the warehouse: H1 and 1.
    EXPECT_THAT(cache.entries, ElementsAre(std::pair{std::string{"H11"}, 26.0}));
    cache.mode = PlanningBalanceCache::Mode::read;
    // A figure unlike the 26 in the books shows that the answer comes from the cache. Warehouse 2
    // has no entry, so it is worked out, and in read mode it is not stored.
    cache.entries["H11"] = 5;
    EXPECT_DOUBLE_EQ(balance({.Onbellek = &cache, .Depo = 1}), 5);
    EXPECT_DOUBLE_EQ(balance({.Onbellek = &cache, .Depo = 2}), 17);
    EXPECT_EQ(cache.entries.size(), 1U);
}

TEST_F(PlanningQueries, WhereProductionFollowsItsWorkOrdersTheBalanceIsTheWorkOrders) {
    demo.execute(R"(
        UPDATE TBLURMPAR SET USK_ISEMRIBAKTAKIP = 'E'
        INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                              STHAR_NF, STHAR_SIPNUM, STHAR_BGTIP, STHAR_FTIRSIP, IRSALIYE_NO) VALUES
            ('H1', 0, 1, '2026-03-11', 'C', 'C', 3, 2, 'W1', 'U', NULL, NULL),
            ('H1', 0, 1, '2026-03-12', 'G', 'L', 8, 2, NULL, NULL, '8', 'W1'))");
    // Opened after the update, so that it holds the switched parameter.
    TXQuery parameters;
    parameters.OpenSQL("SELECT * FROM URMPAR");
    // W1 has 8 in by IRSALIYE_NO and 3 out by STHAR_SIPNUM, which leaves 5. Without a work order
    // the warehouse counts as a whole: 26 + 8 - 3 = 31.
    EXPECT_DOUBLE_EQ(balance({.IsEmriNo = "W1", .Parametreler = &parameters, .Depo = 1}), 5);
    EXPECT_DOUBLE_EQ(balance({.Parametreler = &parameters, .Depo = 1}), 31);
}

TEST_F(PlanningQueries, WhatWasProducedAndMayBeOverProduced) {
    demo.execute(R"(
        INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                              STHAR_NF, STHAR_SIPNUM, STHAR_BGTIP, FISNO) VALUES
            ('P', 0, 1, '2026-03-11', 'G', 'C', 3, 0, 'W1', 'U', 'U1'), ('P', 0, 1, '2026-03-12', 'G', 'C', 4, 0, 'W1', 'U', 'U2'),
            ('P', 0, 1, '2026-03-12', 'G', 'C', 9, 0, 'W2', 'U', 'U3')
        INSERT INTO TBLCARISTOK (STOK_KODU, FAZLAURORAN) VALUES ('P', 12.5))");
    EXPECT_DOUBLE_EQ(UretilenMiktar("P", "W1", nullptr), 7);
    // The last argument names a slip to leave out: 7 less the 4 of U2.
    EXPECT_DOUBLE_EQ(UretilenMiktar("P", "W1", nullptr, "U2"), 3);
    EXPECT_DOUBLE_EQ(FazlaUretimOrani("P", nullptr, 5), 12.5);
    // Y has no rate of its own, so the default handed in comes back.
    EXPECT_DOUBLE_EQ(FazlaUretimOrani("Y", nullptr, 5), 5);
}

TEST_F(PlanningQueries, TheAlternativesOfALineComeByPriorityTheirOwnProductFirst) {
    demo.execute(R"(
        INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC) VALUES ('A5', 'H'), ('A6', 'H')
        INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, PLANLAMA_ORANI) VALUES
            (NULL, NULL, 'H4', 'A5', 1, 0), ('Z', NULL, 'H4', 'A6', 3, 40), ('Y', '10', 'H4', 'A6', 1, 0))");
    TXQuery query;
    const auto read = [&](bool byPriority, int priority) {
        // Leaves its statement in the query, whose text is then run to collect the rows.
        AlternatifBilesenleriOku(query, "Z", "", byPriority, priority, "10", "", "H4");
        std::vector<std::string> found;
        for (const auto& row : query.rows(query.SQL()))
            found.push_back(row["a"].AsString() + row["AltKodu"].AsString());
        return found;
    };
    // The letter tells how closely a row fits: a for product and operation, b for the product
    // alone, d for neither. Priority 1 comes before 3, and the row of product Y stays out.
    EXPECT_THAT(read(true, 0), ElementsAre("aA4", "dA5", "bA6"));
    EXPECT_THAT(read(true, 3), ElementsAre("bA6"));
    // Without priorities the one alternative with a planning share, A6 at 40, is left.
    EXPECT_THAT(read(false, 0), ElementsAre("bA6"));
}

TEST_F(PlanningQueries, AWorkOrderMakesAsManySetsAsItsScarcestComponentAllows) {
    demo.execute(R"(
        INSERT INTO TBLURMSUBEDEPO (SUBEDEPO, SDKOD) VALUES (0, 0)
        INSERT INTO TBLISEMRISTOKBAKIYE (ISEMRINO, STOK_KODU, DEPO_KODU, REZERVE_MIKTAR, YOLDAKI_MIKTAR, URETIM_MIKTARI)
            VALUES ('W1', 'H1', 1, 25, 0, 2), ('W1', 'Y', 1, 7, 2, 0), ('W1', 'F', 2, 9, 0, 0))");
    // Each product takes 2 of H1 with 1 of fixed scrap, 1 of Y and 0.5 of F.
    EXPECT_DOUBLE_EQ(UretilebilirSetMiktari({.IsEmriNo = "W1", .MamulKodu = "P"}), 7);
    // Y is the scarcest, with 7 in reserve and 2 on the way. F would do for 9 / 0.5 = 18.
    EXPECT_DOUBLE_EQ(UretilebilirSetMiktari({.IsEmriNo = "W1", .MamulKodu = "P", .YoldakiDahil = true}), 9);
    EXPECT_DOUBLE_EQ(UretilebilirSetMiktari({.IsEmriNo = "W1", .MamulKodu = "P", .KalanDus = true}), 7);
    EXPECT_DOUBLE_EQ(
        UretilebilirSetMiktari({.IsEmriNo = "W1", .MamulKodu = "P", .KalanDus = true, .YoldakiDahil = true}), 9);
    // F alone has a row in warehouse 2; H1 and Y have none there, so no set can be made.
    EXPECT_DOUBLE_EQ(UretilebilirSetMiktari({.IsEmriNo = "W1", .MamulKodu = "P", .Depo = 2, .DepoModu = 1}), 0);
    EXPECT_EQ(DepoListesiMetni({1, 2, 3}).str(), "(1, 2, 3)");
}

} // namespace
} // namespace talvoren::test
