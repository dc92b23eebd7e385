#include "core/data/connection/session_connections.hpp"
#include "core/data/query.hpp"
#include "mrp/rules/lead_times.hpp"
#include "mrp/tree/plain_tree.hpp"
#include "mrp/tree/reach.hpp"
#include "mrp/tree/tree_path.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/scope.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <limits>
#include <map>
#include <optional>
#include <string_view>

namespace talvoren::test {
namespace {

/// A three-level product with a shared component:
///
///     P   2 A, 3 C (1 fixed scrap), 5 B fixed
///     A   4 C, 1 D (closed by set S1 and not valid before June)
///     Q   1 X (replaced once set S1 is valid, from March)
///
/// Revision R1 changes only P's own lines: C becomes 6 C2 and B is taken out. Revision R2 changes any parent: C in
/// operation 10 of P becomes 7 C3, C elsewhere 6 C2. Set S1 brings in R3, which replaces X by 2 X2 fixed.
class ProductTree : public testing::Test {
protected:
    ProductTree() {
        demo.execute(R"(
            INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, F_YEDEK2, MIKTARSABITLE, OPNO, GEC_SON_SETNO,
                                    GEC_SON_DURUM, GECERLILIK_TARIHI, ONCELIK, PLANLAMA_ORANI) VALUES
                ('P', 'A', 2, 0, 'H', '10', NULL, NULL, NULL, 0, 0), ('P', 'C', 3, 1, 'H', '10', NULL, NULL, NULL, 2, 50),
                ('P', 'B', 5, 0, 'E', '20', NULL, NULL, NULL, 0, 0), ('A', 'C', 4, 0, 'H', '10', NULL, NULL, NULL, 0, 0),
                ('A', 'D', 1, 0, 'H', '10', 'S1', 'K', '2026-06-01', 0, 0),
                ('Q', 'X', 1, 0, 'H', '10', 'S1', NULL, '2026-03-01', 0, 0)
            INSERT INTO TBLREVYANSNO (REVNO, YANSITMANO, KULAMAC, YEDEK1) VALUES
                ('R1', NULL, 'P', 'M'), ('R2', NULL, 'P', NULL), ('R3', 'S1', 'R', NULL)
            INSERT INTO TBLBILDEG (REVNO, MAMUL_KODU, OPNO, ESKIBIL, YENIBIL, YENIMIKTAR, YENIMIKTARSABITLE, YENIDURUM,
                                   YENIONCELIK, YENIALTERNATIF_POLITIKASI_MRP) VALUES
                ('R1', NULL, NULL, 'C', 'C2', 6, 'H', NULL, 0, 'B'), ('R1', 'P', NULL, 'B', NULL, 0, 'H', 'I', 0, 'H'),
                ('R2', NULL, NULL, 'C', 'C2', 6, 'H', NULL, 0, 'H'), ('R2', 'P', '10', 'C', 'C3', 7, 'H', NULL, 4, 'H'),
                ('R3', NULL, NULL, 'X', 'X2', 2, 'E', NULL, 0, 'H')
            INSERT INTO TBLSETNOTAR (REVNO, REVIZYON_POLITIKASI_USK, REVIZYON_POLITIKASI_MRP) VALUES ('R3', 'Y', 'B'))");
    }

    struct Part {
        std::string code;
        double required;
        bool operator==(const Part&) const = default;
    };
    friend void PrintTo(const Part& part, std::ostream* out) { *out << part.code << " " << part.required; }

    /// What the lines of a product stand for, for a run of ten from the top product P.
    std::vector<Part> components(const std::string& product, const std::string& revision, DateTime day = march15,
                                 double quantity = 10) {
        std::vector<Part> parts;
        if (!engine.BilesenListesiAc(product, "", "", revision, 0)) return parts;
        for (const auto& line : *engine.GuncelListe)
            for (const auto& part : engine.SatirBilesenleri(*line, request(revision, day, quantity)))
                parts.push_back({part->HamKodu, part->GerekenMiktar});
        return parts;
    }
    static TSatirIstegi request(const std::string& revision, DateTime day, double quantity = 10) {
        return {.RevNo = revision, .UstYapKod = "", .UstMamul = "p", .Tarih = day, .Carpan = quantity};
    }

    static inline const DateTime march15 = DateTime::of(2026, 3, 15);
    TestCompany demo;
    TestSession current{demo};
    TStokUrmEngine engine{false};
};

TEST_F(ProductTree, ALineRequiresItsQuantityTimesTheParentsOrItsFixedQuantityAndTheFixedScrap) {
    EXPECT_THAT(components("P", "", march15), testing::ElementsAre(Part{"A", 20}, Part{"B", 5}, Part{"C", 31}));
    EXPECT_THAT(components("A", "", march15), testing::ElementsAre(Part{"C", 40}));
    const auto& c = *engine.GuncelListe->front();
    EXPECT_EQ(std::tuple(c.MamulKodu.str(), c.OpNo.str(), c.MiktarSabitle, c.GecSonDurum, c.AlternatifPolitikasi),
              std::tuple("A", "10", 'H', 'E', 'H'));
}

TEST_F(ProductTree, AListIsReadOnceAndAProductWithoutLinesIsAskedAgain) {
    ASSERT_TRUE(engine.BilesenListesiAc("p", "", "", "", 0));
    EXPECT_FALSE(engine.BilesenListesiAc("B", "", "", "", 0));
    demo.execute("DELETE FROM TBLSTOKURM WHERE MAMUL_KODU = 'P'");
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('B', 'H', 1)");
    ASSERT_TRUE(engine.BilesenListesiAc("P", "", "", "", 0));
    EXPECT_EQ(engine.GuncelListe->size(), 3U);
    ASSERT_TRUE(engine.BilesenListesiAc("B", "", "", "", 0));
    EXPECT_EQ(engine.GuncelListe->size(), 1U);
    EXPECT_FALSE(engine.BilesenListesiAc("P", "", "", "", 1)) << "another link number is another list";
}

TEST_F(ProductTree, ARevisionNumberChangesOrTakesOutALineAndTheScrapIsNotAddedAgain) {
    EXPECT_THAT(components("P", "R1"), testing::ElementsAre(Part{"A", 20}, Part{"C2", 60}));
    const auto& line = *engine.GuncelListe->back();
    const auto changed = engine.RevizyonDegisimi("R1", line, false, request("R1", march15));
    EXPECT_EQ(std::tuple(changed->Miktar, changed->AlternatifPolitikasi, changed->Oncelik, changed->PlanlamaOrani),
              std::tuple(6.0, 'B', 0, 0.0));
}

TEST_F(ProductTree, ARevisionOfTheTopProductAloneLeavesTheSubAssembliesButDropsTheirClosedLines) {
    EXPECT_THAT(components("A", "R1"), testing::ElementsAre(Part{"C", 40}));
}

TEST_F(ProductTree, TheChangeOfTheLinesOwnParentAndOperationComesFirst) {
    EXPECT_THAT(components("P", "R2"), testing::ElementsAre(Part{"A", 20}, Part{"B", 5}, Part{"C3", 70}));
    EXPECT_THAT(components("A", "R2"), testing::ElementsAre(Part{"C2", 60}));
}

TEST_F(ProductTree, ASetNumberReplacesALineOnceItIsValid) {
    EXPECT_THAT(components("Q", "", DateTime::of(2026, 2, 1)), testing::ElementsAre(Part{"X", 10}));
    EXPECT_THAT(components("Q", "", march15), testing::ElementsAre(Part{"X2", 2}));
    EXPECT_THAT(components("Q", "00000000", march15), testing::ElementsAre(Part{"X", 10}));

    const auto& line = *engine.GuncelListe->front();
    const auto early = engine.RevizyonDegisimi("", line, true, request("", DateTime::of(2026, 2, 1)));
    EXPECT_EQ(std::tuple(early->HamKodu.str(), early->RevizyonPolitikasiMRP, early->RevizyonPolitikasiUSK,
                         early->YeniRevizyon),
              std::tuple("X2", 'B', 'Y', true))
        << "forced, a line is replaced before its day";
}

// Every demand of a run explodes the same lines again: each line's change is looked up once, by its rule, its parent
// and its operation, and is worked out again for each parent quantity.
TEST_F(ProductTree, ALinesChangeIsLookedUpOnceARunAndServesEveryParentQuantity) {
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO) VALUES ('P', 'C', 1, '30')");
    int lookups = 0;
    current->connections().setTrace([&](std::string_view statement) {
        if (statement.find("BILDEG") != std::string_view::npos) ++lookups;
    });
    const ScopeExit untraced{[&] { current->connections().setTrace({}); }};
    using testing::UnorderedElementsAre;
    int firstLookups = 0;
    for (const double q : {10.0, 20.0}) {
        EXPECT_THAT(components("P", "R2", march15, q),
                    UnorderedElementsAre(Part{"A", 2 * q}, Part{"B", 5}, Part{"C3", 7 * q}, Part{"C2", 6 * q}))
            << "the operation's own change, then any operation's";
        EXPECT_THAT(components("A", "R2", march15, q), UnorderedElementsAre(Part{"C2", 6 * q}))
            << "another parent's line of the same component and operation";
        EXPECT_THAT(components("P", "R1", march15, q),
                    UnorderedElementsAre(Part{"A", 2 * q}, Part{"C2", 6 * q}, Part{"C2", 6 * q}))
            << "B taken out";
        EXPECT_THAT(components("Q", "", march15, q), UnorderedElementsAre(Part{"X2", 2})) << "by the set number";
        EXPECT_THAT(components("Q", "R2", march15, q), UnorderedElementsAre(Part{"X", q})) << "by the revision";
        if (firstLookups == 0) firstLookups = lookups;
    }
    EXPECT_GT(firstLookups, 0);
    EXPECT_EQ(lookups, firstLookups) << "the second round asked again";
}

TEST_F(ProductTree, ALineClosedBySetNumberIsDroppedUntilItsDay) {
    EXPECT_THAT(components("A", "", march15), testing::ElementsAre(Part{"C", 40}));
    EXPECT_THAT(components("A", "", DateTime::of(2026, 6, 2)), testing::ElementsAre(Part{"C", 40}, Part{"D", 10}));
}

TEST_F(ProductTree, WithTheGeneralConfigurationARevisionKeepsTheComponentsConfiguration) {
    demo.execute("UPDATE TBLSTOKURM SET HAMYAPKOD = 'RED' WHERE MAMUL_KODU = 'A' AND HAM_KODU = 'C'");
    demo.execute("UPDATE TBLBILDEG SET ESKIBILYAPKOD = 'RED', YENIBILYAPKOD = 'BLUE' WHERE REVNO = 'R2'");
    for (const auto& [general, variant] : {std::pair{false, "BLUE"}, std::pair{true, "RED"}}) {
        TStokUrmEngine own{general};
        ASSERT_TRUE(own.BilesenListesiAc("A", "", "", "R2", 0));
        const auto parts = own.SatirBilesenleri(*own.GuncelListe->front(), request("R2", march15));
        ASSERT_EQ(parts.size(), 1U);
        EXPECT_EQ(parts.front()->HamKodu.str() + "/" + parts.front()->HamYapKod.str(), std::string{"C2/"} + variant);
    }
}

TEST(ProductTreePath, AnItemAlreadyOnTheWayIsRefusedWithTheWayRoundIt) {
    TAgacYolu path;
    const auto top = path.Gir("P", "");
    {
        const auto shared = path.Gir("c", "");
    }
    const auto sub = path.Gir("A", "red");
    const auto again = path.Gir("C", "");
    EXPECT_EQ(path.Derinlik(), 3);
    try {
        const auto round = path.Gir("a", "RED");
        FAIL() << "a cycle was let through";
    } catch (const EKavrinWarning& refusal) {
        EXPECT_STREQ(refusal.what(), "Reçete kendini içeriyor: A/RED > C > A/RED");
    }
    EXPECT_EQ(path.Derinlik(), 3);
}

TEST(ProductTreeSql, LiteralsForTheRun) {
    TestCompany demo;
    TestSession current{demo};
    EXPECT_EQ(TStokUrmBaseEngine::SqlMetinVeyaNull("  ").str(), "NULL");
    EXPECT_EQ(TStokUrmBaseEngine::SqlMetinVeyaNull("AB").str(), "'AB'");
    EXPECT_EQ(TStokUrmBaseEngine::OtoRecIsEmriUretme().str(), "'1'");
    for (const auto& [value, literal] : {std::pair{"2", "'2'"}, std::pair{"'1','2'", "'1','2'"}}) {
        current->CustomPrm.Reload();
        current->CustomPrm.Add("MRP", "OTORECISEMRIURETME", value);
        EXPECT_EQ(TStokUrmBaseEngine::OtoRecIsEmriUretme().str(), literal);
    }
}

/// P (lead 2 days) takes 2 A; A (lead 3 days a batch of 10) takes 1 B, bought. P is planned on 10 June for 5 and on 17
/// June for 8, so that a demand of A asks at most 16, two batches: six days.
class ReachOfALaterLine : public testing::Test {
protected:
    ReachOfALaterLine() {
        reach.addRecipeLine("P", "A", {.perUnit = 2});
        reach.addRecipeLine("a ", "B", {.perUnit = 1});
        reach.setItem("P", {.lead = 2, .made = true});
        reach.setItem("A", {.lead = 3, .batch = 10, .made = true});
        reach.addPlanLine("P", june(10), 5);
        reach.addPlanLine("P", june(17), 8);
    }

    static DateTime june(int day) { return DateTime::of(2026, 6, day); }

    /// Each item's bound, when the items hold no demand or a demand of A on the day given.
    std::map<std::string, DateTime> bounds(std::size_t next, std::optional<DateTime> leftOfA = {}) {
        std::map<std::string, DateTime> found;
        const auto back = [](DateTime day, double quantity, const RecipeReach::Item& item) {
            return day - PartiSuresi(quantity, item.batch, item.lead);
        };
        reach.walk(next, back, [&](const std::string& code, DateTime bound) {
            found[code] = bound;
            return code == "A" && leftOfA ? *leftOfA : RecipeReach::never;
        });
        return found;
    }

    RecipeReach reach;
};

TEST_F(ReachOfALaterLine, IsThePlansDayLessTheLeadTimesDownTheRecipes) {
    ASSERT_TRUE(reach.prepare());
    using Bounds = std::map<std::string, DateTime>;
    EXPECT_EQ(bounds(1), (Bounds{{"P", june(17)}, {"A", june(15)}, {"B", june(9)}}));
    EXPECT_EQ(bounds(0), (Bounds{{"P", june(10)}, {"A", june(8)}, {"B", june(2)}}));
    EXPECT_EQ(bounds(2), (Bounds{{"P", RecipeReach::never}, {"A", RecipeReach::never}, {"B", RecipeReach::never}}));
    // A demand of A not yet final may be covered and exploded again from its own day.
    EXPECT_EQ(bounds(1, june(12)).at("B"), june(6));

    // An open work order of A, which a demand may take over, explodes from its own day for all of it: three batches.
    reach.addDocument("A", june(1), 30);
    ASSERT_TRUE(reach.prepare());
    EXPECT_EQ(bounds(1), (Bounds{{"P", june(17)}, {"A", june(1)}, {"B", june(1) - 9}}));

    reach.addRecipeLine("B", "P", {.perUnit = 1});
    EXPECT_FALSE(reach.prepare());
}

// A fixed quantity is asked whatever the parent makes: a line of 30 of A asks more than the 16 of the other for 8 of P,
// three batches of three days.
TEST_F(ReachOfALaterLine, CountsTheBatchesOfAFixedQuantity) {
    reach.addRecipeLine("P", "A", {.perUnit = 0, .fixed = 30});
    ASSERT_TRUE(reach.prepare());
    EXPECT_EQ(bounds(0).at("B"), june(8) - 9);
    // A quantity that nothing bounds, by batches, bounds nothing.
    reach.addRecipeLine("P", "A", {.perUnit = std::numeric_limits<double>::infinity()});
    EXPECT_FALSE(reach.prepare());
}

// The most that a component, or what stands for it, asks for a parent quantity c, worked out by hand: a line of 2 with
// a fixed scrap of 1 asks 2c + 1 of its component; an alternative of 3 for each of the line's asks 3/2 of that, one of
// 3 per unit three times it; a revision's new component of 3 asks 3 for each of the parent's or of what the old one's
// balance left of the line, 2c + 1, and a fixed one 3 or 3/2 of that.
TEST(ReachShares, AreWhatTheLinesAlternativesAndRevisionsAskAtMost) {
    using Share = std::pair<double, double>;
    const auto of = [](ReachShare share) { return Share{share.perUnit, share.fixed}; };
    const ReachLine line{.quantity = 2, .scrap = 1};
    const ReachLine fixed{.quantity = 4, .fixed = true, .scrap = 1};
    const ReachAlternative perLine{.quantity = 3, .perLine = true}, perUnit{.quantity = 3};
    const ReachLine revised{.quantity = 3}, revisedFixed{.quantity = 3, .fixed = true};
    const struct {
        ReachShare share;
        Share expected;
    } cases[] = {
        {lineShare(line), {2, 1}},
        {lineShare(fixed), {0, 5}},
        {lineShare({.quantity = 2, .share = 150}), {3, 0}}, // shared out by ratio, 150 % of the line
        {alternativeShare(line, perLine), {3, 1.5}},
        {alternativeShare(line, perUnit), {6, 3}},
        {alternativeShare(line, {.quantity = 3, .share = 50}), {6, 3}},
        {alternativeShare(line, {.quantity = 3, .share = 400}), {24, 3}},
        {revisionShare(line, revised), {6, 4}},
        {revisionShare(line, revisedFixed), {3, 4}},
        {revisedAlternativeShare(line, revised, {.quantity = 2, .perLine = true}), {4, 8.0 / 3}},
        {revisedAlternativeShare(line, revisedFixed, perUnit), {0, 12}},
        {alternativeShare({.quantity = 0, .scrap = 1}, perLine), {0, std::numeric_limits<double>::infinity()}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto [perUnitFound, fixedFound] = of(cases[i].share);
        EXPECT_DOUBLE_EQ(perUnitFound, cases[i].expected.first) << "case " << i;
        EXPECT_DOUBLE_EQ(fixedFound, cases[i].expected.second) << "case " << i;
    }
}

} // namespace
} // namespace talvoren::test
