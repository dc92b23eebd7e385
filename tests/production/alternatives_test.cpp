/*
 * Checks which items a recipe line is posted as when alternatives or revisions may replace it. The
 * Alternatives fixture holds one line, 30 of H4 for product Z, and the helpers stock and revision
 * add movements and a revision to the database. The posted helper sets the policy letter, runs
 * TAlternativeManager::AlternatifListesi over new balances and returns the items with their needs.
 * It keeps the whole result and the line pointer in the fixture, where tests look at them until
 * the next call replaces them.
 */
#include "core/data/query.hpp"
#include "platform/base/errors.hpp"
#include "production/planning/balance_cache.hpp"
#include "production/recipes/alternatives.hpp"
#include "production_fixture.hpp"

#include <fmt/format.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Alternatives : public ProductionTest {
protected:
    Alternatives() {
        demo.execute(R"(
            INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (1, 0)
            INSERT INTO TBLSTSABIT (STOK_KODU, STOK_ADI, OLCU_BR1, ALIS_FIAT1) VALUES ('R4', 'Braid', 'MT', 4)
            INSERT INTO TBLESNSTMAS (STOKKODU, OTOREC, MAMULMU, DEPO_KODU) VALUES ('R4', 'H', 'H', 0))");
        // The same warehouse as on the line and in the movements that stock writes; with another
        // one the balances would not meet.
        run.Depo = 1;
        line.MamulKodu = "Z";
        line.HamKodu = "H4";
        line.OpNo = "10";
        line.Miktar = 5;
        line.FormulToplami = 1;
        line.UretimMiktari = 6;
        // Agrees with the figures above: 5 for each product times 6 products.
        line.GerekenMiktar = 30;
        // Behind A4, whose priority is 1. Tests set it to 0 to put the line itself first.
        line.Oncelik = 2;
        line.DepoKodu = 1;
        line.Yuvarlama.places = {0, 4, 0, 2};
    }

    // Adds an incoming movement and replaces none, so repeated calls for one item sum up: 20 and
    // then 40 of A4 make 60.
    void stock(const std::string& item, double quantity) {
        demo.execute(
            fmt::format("INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD,"
                        " STHAR_HTUR, STHAR_GCMIK, STHAR_NF) VALUES ('{}', 0, 1, '2026-01-10', 'G', 'L', {}, 1)",
                        item, quantity));
    }

    /// Each item that the line is posted as, with its need.
    std::vector<std::pair<std::string, double>> posted(char policy, std::int32_t priority = 0) {
        // An empty list means that nothing replaces the line and it stands as it is. That differs
        // from a list holding H4 itself, which is the line's share under a policy that was
        // applied.
        line.AltPolitikaUsk = policy;
        const TUretimRecete* K = &line;
        // Each run reads the balances afresh.
        auto& balances = cache.emplace(run);
        // The call may point K at another line, so the result is kept in the fixture: it owns the
        // lines that K can point to, and a local result would leave current dangling.
        result = TAlternativeManager::AlternatifListesi(K, {.Oncelik = priority,
                                                            .HataOlayi = fault,
                                                            .Yuvarlama = line.Yuvarlama,
                                                            .Sorgu2 = query,
                                                            .Bakiyeler = balances,
                                                            .Param = run});
        current = K;
        std::vector<std::pair<std::string, double>> items;
        for (const auto& item : result.items) items.emplace_back(item->HamKodu, item->GerekenMiktar);
        return items;
    }

    // Sets up revision R1, in which R4 takes the place of H4 at 2 for 1. The first letter decides
    // how the revision comes in, the second is the policy of the revised line for its own
    // alternatives.
    void revision(char policy, char alternativePolicy = 'H') {
        demo.execute(fmt::format(R"(
            INSERT INTO TBLSETNOTAR (REVNO, REVIZYON_POLITIKASI_USK) VALUES ('R1', '{}')
            INSERT INTO TBLREVYANSNO (REVNO, YANSITMANO) VALUES ('R1', 'S1')
            INSERT INTO TBLBILDEG (REVNO, MAMUL_KODU, OPNO, ESKIBIL, YENIBIL, YENIMIKTAR, YENIMIKTARSABITLE, YENIONCELIK,
                                   YENIALTERNATIF_POLITIKASI_USK) VALUES ('R1', 'Z', '10', 'H4', 'R4', 2, 'H', 2, '{}'))",
                                 policy, alternativePolicy));
        // S1 leads to R1 through TBLREVYANSNO; without this number on the line the revision would
        // not be found.
        line.GecSonSetNo = "S1";
        line.GecSonDurum = 'E';
        line.GecerlilikTarihi = 46000;
    }

    TUretimBaseParam run;
    THammaddeRecete line;
    TXQuery query;
    std::optional<TBalanceCache> cache;
    RevisionFault fault;
    ReplacementItems result;
    const TUretimRecete* current = nullptr;
};

TEST_F(Alternatives, ByPriorityTheFirstAlternativeTakesTheWholeNeedWhenTheLineGivesWay) {
    // Marks that differ, so that a card read crosswise shows.
    demo.execute("UPDATE TBLSTSABIT SET KILIT = 'E', OLCU_BR1 = 'M' WHERE STOK_KODU = 'A4'\n"
                 "UPDATE TBLESNSTMAS SET GIRIS_SERI = 'E' WHERE STOKKODU = 'A4'");
    EXPECT_THAT(posted('C'), ElementsAre(Pair("A4", 60))); // 10 of A4 for each 5 of H4
    const auto& cable = *result.items[0];
    // Items are held by pointer to a base type, so typeid on the reference tells the real class.
    EXPECT_EQ(typeid(cable), typeid(TAlternativeHammadde));
    EXPECT_EQ(cable.HamStokAdi, "Cable");
    EXPECT_EQ(cable.HamOlcuBr1, "M");
    EXPECT_EQ(cable.AlisFiyat1, 1.5);
    const bool flags[]{cable.HamKilitli,      cable.GirisSeri,      cable.CikisSeri,
                       cable.SeriGirOtomatik, cable.OtomatikUretim, cable.HamMamulMu};
    EXPECT_THAT(flags, ElementsAre(true, true, false, false, false, false));
    EXPECT_EQ(cable.MamulKodu, "Z");
    EXPECT_EQ(cable.Miktar, 10);
    EXPECT_EQ(cable.Oncelik, 1);
    EXPECT_EQ(cable.DepoKodu, 1);

    // With the line first in priority it stays, unless the run asks for a priority that an
    // alternative has; 3 belongs to none.
    line.Oncelik = 0;
    EXPECT_THAT(posted('C'), IsEmpty());
    EXPECT_THAT(posted('C', 1), ElementsAre(Pair("A4", 60))); // the run asks for priority 1
    EXPECT_THAT(posted('C', 3), IsEmpty());
}

TEST_F(Alternatives, ByRatiosTheLineAndEachAlternativeTakeTheirShare) {
    demo.execute("UPDATE TBLSTOKURMALT SET PLANLAMA_ORANI = 60");
    line.PlanlamaOrani = 40;
    // The line takes 40 % of 30, which is 12. The other 60 % is 18 of H4, or 36 of A4 at two for
    // one.
    EXPECT_THAT(posted('O'), ElementsAre(Pair("H4", 12), Pair("A4", 36)));
}

TEST_F(Alternatives, ByBalanceTheStocksCoverTheNeedInTheirOrderAndTheFirstTakesTheRest) {
    EXPECT_THAT(posted('B'), ElementsAre(Pair("A4", 60))); // nothing in stock: the alternative comes first
    line.Oncelik = 0;
    EXPECT_THAT(posted('B'), ElementsAre(Pair("H4", 30))); // ... unless the line does

    stock("H4", 10);
    stock("A4", 20);
    line.Oncelik = 2;
    // 20 of A4 stand for 10 of H4; then H4's own 10; the last 10 of H4 become 20 more of A4.
    EXPECT_THAT(posted('B'), ElementsAre(Pair("A4", 40), Pair("H4", 10)));
    EXPECT_EQ(typeid(*result.items[0]), typeid(TAltBakiyeHammade));
}

TEST_F(Alternatives, WhollyOneSourceCoversTheNeed) {
    // 20 of A4 stand for only 10 of H4, short of the 30 needed, and this policy does not split the
    // need.
    stock("A4", 20);
    EXPECT_THAT(posted('Y'), ElementsAre(Pair("A4", 60))); // no stock covers it: the first in priority
    line.Oncelik = 0;
    EXPECT_THAT(posted('Y'), ElementsAre(Pair("H4", 30)));
    // Together with the first 20 this makes 60, just enough for the whole need.
    stock("A4", 40);
    line.Oncelik = 2;
    EXPECT_THAT(posted('Y'), ElementsAre(Pair("A4", 60)));
}

TEST_F(Alternatives, APolicyWithoutAStrategyOrALineOfAFictitiousProductOrAWorkOrderStandsAsItIs) {
    EXPECT_THAT(posted('X'), IsEmpty());
    // Under 'H' the run's priority counts only once the line has priorityMayChange set.
    EXPECT_THAT(posted('H', 1), IsEmpty());
    line.priorityMayChange = true;
    EXPECT_THAT(posted('H', 1), ElementsAre(Pair("A4", 60))); // the run's priority chooses
    line.Fiktif = true;
    EXPECT_THAT(posted('C', 1), IsEmpty());
    // Reset, so that the work order mark alone is what stops the next call.
    line.Fiktif = false;
    line.IsEmriRecetesi = true;
    EXPECT_THAT(posted('C', 1), IsEmpty());
}

TEST_F(Alternatives, ARevisionTakesOverWhenTheLinesStockRunsShort) {
    revision('Y');
    stock("H4", 10);
    EXPECT_THAT(posted('H'), ElementsAre(Pair("R4", 60))); // 2 of R4 for each one needed
    EXPECT_EQ(current->HamKodu, "R4");
    EXPECT_EQ(current, result.items[0].get());
    // Now 30 in stock, exactly the need: the line keeps its place and is listed as its own item.
    stock("H4", 20);
    EXPECT_THAT(posted('H'), ElementsAre(Pair("H4", 30)));
    EXPECT_EQ(current, &line);

    // With this state the revision no longer applies, and policy 'H' alone replaces nothing.
    line.GecSonDurum = 'I';
    EXPECT_THAT(posted('H'), IsEmpty());
}

TEST_F(Alternatives, ARevisionByBalanceUsesTheLinesStockFirst) {
    revision('B');
    stock("H4", 10);
    // The stock covers 10; the other 20 become 40 of R4.
    EXPECT_THAT(posted('H'), ElementsAre(Pair("H4", 10), Pair("R4", 40)));
}

TEST_F(Alternatives, ACutOverRevisionStopsTheRunOrTellsTheHook) {
    revision('K');
    // The hook is still empty here, so the run is aborted. Once one is set, it gets the message
    // and the call returns an empty list.
    EXPECT_THROW(posted('H'), EAbort);
    std::string told;
    fault = [&](const std::string& text) { told = text; };
    EXPECT_THAT(posted('H'), IsEmpty());
    EXPECT_THAT(told, testing::StartsWith("H4 "));
}

TEST_F(Alternatives, TheAlternativesOfTheRevisedLineCarryItInItsPlace) {
    revision('Y', 'C');
    demo.execute("INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR)"
                 " VALUES ('Z', '10', 'R4', 'A4', 1, 10)");
    EXPECT_THAT(posted('H'), ElementsAre(Pair("A4", 300))); // 10 of A4 for each 2 of R4's 60
    // R4 itself is not posted, but the result still owns it, so that current stays valid.
    ASSERT_EQ(result.withdrawn.size(), 1u);
    EXPECT_EQ(current, result.withdrawn[0].get());
}

} // namespace
} // namespace talvoren::test
