/*
 * Explodes a product's bill of materials and checks how the required quantity is shared among a
 * component, its alternatives and the successor a revision names. The fixture writes the lines,
 * ratios, priorities and stock to the demo company; the tree reads them and hands each line to
 * TMrpAlterNative, which asks the balance engine what the sources have. The policy letter in the
 * database selects the way of sharing, so it must be written before the tree opens its list.
 * Results are compared as component, quantity and fixed waste.
 */
#include "core/data/connection/session_connections.hpp"
#include "mrp/balance/alternatives.hpp"
#include "mrp/balance/balance_engine.hpp"
#include "mrp/engines/item_engine.hpp"
#include "mrp/tree/plain_tree.hpp"
#include "platform/base/scope.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <map>
#include <string_view>

namespace talvoren::test {
namespace {

/// P needs 1 M in operation 10, planned at 60 %. M has no stock; its alternatives A1 (priority 1, planned at 40 %)
/// and A2 (priority 2) have 30 and 100.
class Alternatives : public testing::Test {
protected:
    Alternatives() {
        // A2's row is inserted before A1's, so results that name A1 first do not follow the order
        // of insertion. M gets no stock movement and so has a balance of 0.
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI) VALUES
                ('P', 'E', 1), ('M', 'H', 1), ('A1', 'H', 1), ('A2', 'H', 1)
            INSERT INTO TBLESNSTMAS (STOKKODU, MAMULMU) VALUES ('P', 'E'), ('A1', 'H'), ('A2', 'H')
            INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, ONCELIK, PLANLAMA_ORANI) VALUES
                ('P', 'M', 1, '10', 0, 60)
            INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR, MIKTAR_KAT_SABIT,
                                       PLANLAMA_ORANI) VALUES
                ('P', '10', 'M', 'A2', 2, 1, 'S', 0), ('P', '10', 'M', 'A1', 1, 1, 'S', 40)
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF) VALUES
                ('A1', 0, 1, '2026-01-10', 'G', 'L', 30, 2), ('A2', 0, 1, '2026-01-10', 'G', 'L', 100, 2))");
        // With BakKont off, stock would not count for components, and the policies that look at
        // balances would find nothing to share.
        balance.BakKont = true;
        balance.BasTar = DateTime::of(2026, 3, 1);
        balance.MotorlariAta(nullptr, &orders, &items);
    }

    // Compared exactly and with the waste included, so an expected Part{"A1", 32} also demands a
    // fixed waste of 0.
    struct Part {
        std::string code;
        double required;
        double fixedWaste = 0;
        bool operator==(const Part&) const = default;
    };
    friend void PrintTo(const Part& part, std::ostream* out) {
        *out << part.code << " " << part.required << " " << part.fixedWaste;
    }

    std::vector<Part> componentsFor(char policy, double quantity, const std::string& product = "P") {
        // Touches P's lines only. For another product the policy argument has no effect, and what
        // the database already holds decides.
        demo.execute(std::string{"UPDATE TBLSTOKURM SET ALTERNATIF_POLITIKASI_MRP = '"} + policy +
                     "' WHERE MAMUL_KODU = 'P'");
        // A new tree for each call, so that the policy just written and any changed alternatives
        // are read afresh. The factory ties the sharing to this fixture's balance engine.
        TStokUrmEngine tree{
            false, [this](TStokUrmBaseEngine& own) { return std::make_unique<TMrpAlterNative>(own, balance); }};
        std::vector<Part> parts;
        EXPECT_TRUE(tree.BilesenListesiAc(product, "", "", "", 0));
        // The line asks for 1 of the component per product, so the multiplier is also the total
        // that the parts have to add up to.
        const TSatirIstegi request{.UstMamul = product, .Tarih = DateTime::of(2026, 3, 10), .Carpan = quantity};
        for (const auto& part : tree.SatirBilesenleri(*tree.GuncelListe->front(), request))
            parts.push_back({part->HamKodu, part->GerekenMiktar, part->SabitFireMik});
        return parts;
    }

    TestCompany demo;
    TestSession current{demo};
    TSipEngine orders{{}};
    TStokCariEngine items{"O"};
    TBakiyeEngine balance;
};

TEST_F(Alternatives, ByBalanceEachSourceTakesWhatItHasInTheOrderOfPriority) {
    // M has nothing and gives no part. A1 gives its 30, and A2 the other 50 of its 100.
    EXPECT_THAT(componentsFor('B', 80), testing::ElementsAre(Part{"A1", 30}, Part{"A2", 50}));
    // A1 and A2 have 130 together. The missing 70 go to A1, the first that gave: 30 + 70 = 100.
    EXPECT_THAT(componentsFor('B', 200), testing::ElementsAre(Part{"A1", 100}, Part{"A2", 100}))
        << "what no source has falls to the first one that gave";
}

TEST_F(Alternatives, TheFirstSourceThatSufficesTakesAllAndWithoutOneTheFirstTried) {
    // M has 0 and A1 has 30, neither enough for 80, so A2 with 100 takes it whole. For 200 no
    // source suffices and the line's own M, tried first, takes all.
    EXPECT_THAT(componentsFor('Y', 80), testing::ElementsAre(Part{"A2", 80}));
    EXPECT_THAT(componentsFor('Y', 200), testing::ElementsAre(Part{"M", 200}));
}

TEST_F(Alternatives, ByRatioTheSharesAreFixedWhateverTheBalances) {
    // 60 % of 80 is 48 and 40 % is 32, although M has no stock and A1 only 30. A2 is planned at 0
    // % and does not appear.
    EXPECT_THAT(componentsFor('O', 80), testing::ElementsAre(Part{"M", 48}, Part{"A1", 32}));
    // An alternative brings its own fixed waste.
    demo.execute("UPDATE TBLSTOKURMALT SET F_YEDEK7 = 3 WHERE ALTKODU = 'A1'");
    EXPECT_THAT(componentsFor('O', 80), testing::ElementsAre(Part{"M", 48}, Part{"A1", 32, 3}));
}

TEST_F(Alternatives, ALineWithoutAlternativesStandsAsItIs) {
    demo.execute("DELETE FROM TBLSTOKURMALT");
    EXPECT_THAT(componentsFor('B', 80), testing::ElementsAre(Part{"M", 80}));
}

// Every demand of a run explodes P's lines again: each line's alternatives are read once, by priority for one policy
// and by ratio for the other, and shared out again for each quantity.
TEST_F(Alternatives, ALinesAlternativesAreReadOnceARunForEachFilter) {
    // P now has two lines for M, one by balance and one by ratio, so both ways of reading the
    // alternatives occur in one tree.
    demo.execute(R"(
        UPDATE TBLSTOKURM SET ALTERNATIF_POLITIKASI_MRP = 'B'
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, ONCELIK, PLANLAMA_ORANI, ALTERNATIF_POLITIKASI_MRP)
            VALUES ('P', 'M', 1, '10', 0, 60, 'O'))");
    TStokUrmEngine tree{false,
                        [this](TStokUrmBaseEngine& own) { return std::make_unique<TMrpAlterNative>(own, balance); }};
    int reads = 0;
    current->connections().setTrace([&](std::string_view statement) {
        if (statement.find("STOKURMALT") != std::string_view::npos) ++reads;
    });
    // The trace writes to the local counter, so it must be removed before that goes out of scope,
    // also when an ASSERT below leaves the test early. Declared after the counter, this guard runs
    // before the counter ends.
    const ScopeExit untraced{[&] { current->connections().setTrace({}); }};
    ASSERT_TRUE(tree.BilesenListesiAc("P", "", "", "", 0));
    ASSERT_EQ(tree.GuncelListe->size(), 2U);
    // The keys are the policy and the quantity; the doubles match exactly because the loop below
    // uses the same literals. By ratio, 200 gives 120 and 80.
    const std::map<std::pair<char, double>, std::vector<Part>> expected{
        {{'B', 80}, {{"A1", 30}, {"A2", 50}}},
        {{'O', 80}, {{"M", 48}, {"A1", 32}}},
        {{'B', 200}, {{"A1", 100}, {"A2", 100}}},
        {{'O', 200}, {{"M", 120}, {"A1", 80}}},
    };
    // 80 comes again after 200 to show that sharing out a larger quantity leaves nothing behind in
    // the alternatives that were kept.
    for (const double quantity : {80.0, 200.0, 80.0})
        for (const auto& line : *tree.GuncelListe) {
            const TSatirIstegi request{.UstMamul = "P", .Tarih = DateTime::of(2026, 3, 10), .Carpan = quantity};
            std::vector<Part> parts;
            for (const auto& part : tree.SatirBilesenleri(*line, request))
                parts.push_back({part->HamKodu, part->GerekenMiktar, part->SabitFireMik});
            EXPECT_EQ(parts, expected.at({line->AlternatifPolitikasi, quantity}))
                << line->AlternatifPolitikasi << " " << quantity;
        }
    // Three quantities over two lines make six explosions, yet the table is read twice, once for
    // each line's filter.
    EXPECT_EQ(reads, 2);
}

/// Q's M is replaced by N from April, by set S1, and the revision lets M's stock of 30 go first.
TEST_F(Alternatives, ARevisionAheadLetsTheOldComponentsBalanceGoFirst) {
    // The line leads to its successor by way of S1: the set belongs to revision R3, and R3
    // replaces M by N one for one. The need of 10 March lies before the line's date of 1 April.
    demo.execute(R"(
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, GEC_SON_SETNO, GECERLILIK_TARIHI) VALUES
            ('Q', 'M', 1, '10', 'S1', '2026-04-01')
        INSERT INTO TBLREVYANSNO (REVNO, YANSITMANO, KULAMAC) VALUES ('R3', 'S1', 'R')
        INSERT INTO TBLBILDEG (REVNO, ESKIBIL, YENIBIL, YENIMIKTAR) VALUES ('R3', 'M', 'N', 1)
        INSERT INTO TBLSETNOTAR (REVNO, REVIZYON_POLITIKASI_MRP) VALUES ('R3', 'B')
        INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                              STHAR_NF) VALUES ('M', 0, 1, '2026-01-10', 'G', 'L', 30, 2))");
    // By balance, M gives its 30 and N the remaining 50. The 'H' goes to P's lines and plays no
    // part for Q.
    EXPECT_THAT(componentsFor('H', 80, "Q"), testing::ElementsAre(Part{"M", 30}, Part{"N", 50}));
    demo.execute("UPDATE TBLSETNOTAR SET REVIZYON_POLITIKASI_MRP = 'Y'");
    EXPECT_THAT(componentsFor('H', 80, "Q"), testing::ElementsAre(Part{"N", 80})) << "30 do not suffice";
    // 20 fit into M's 30, so the old component takes the whole need and N is not used.
    EXPECT_THAT(componentsFor('H', 20, "Q"), testing::ElementsAre(Part{"M", 20}));
}

} // namespace
} // namespace talvoren::test
