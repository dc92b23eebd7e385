/*
 * Checks what a cost run settles before any costing starts: the days of its period, the filters it
 * puts into SQL, the settings it reads from the parameter tables and the progress it reports.
 * Tests that need other parameters update the tables first and call makeRun afterwards, since a
 * run takes its settings when it is made. makeRun replaces the fixture's one run, so a reference
 * from an earlier call must not be used again. The period is set on the finished run by
 * DonemAyarla and can be set again at will.
 */
#include "core/data/query.hpp"
#include "core/localisation/localization_convert.hpp"
#include "cost_run_fixture.hpp"
#include "costing/run/cost_period.hpp"
#include "costing/run/filters.hpp"
#include "costing/run/progress.hpp"
#include "platform/base/errors.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::Pair;

DateTime on(int year, int month, int day) {
    return DateTime::of(year, month, day);
}

// The days in expected stand in the order key, year key, first day, last day, key of the period
// before. They are filled by position, so a change in the order of CostPeriod's members would
// shift them without a compile error.
struct PeriodCase {
    int month;
    bool full;
    bool yearly;
    CostPeriod expected;
};

// A key falls on the 30th, in February on the 28th, whatever the length of the month, while the
// range ends on the real last day. January 2026 is keyed on the 30th, ranges to the 31st and has
// 30 December 2025 before it.
TEST_F(CostRunTest, PeriodsAreKeyedOnTheirFixedDayAndRangeOverRealDays) {
    const PeriodCase cases[] = {
        {2, true, false, {on(2026, 2, 28), on(2026, 12, 30), on(2026, 2, 1), on(2026, 2, 28), on(2026, 1, 30)}},
        {1, true, false, {on(2026, 1, 30), on(2026, 12, 30), on(2026, 1, 1), on(2026, 1, 31), on(2025, 12, 30)}},
        {3, true, false, {on(2026, 3, 30), on(2026, 12, 30), on(2026, 3, 1), on(2026, 3, 31), on(2026, 2, 28)}},
        // A yearly run covers the year; its months are set up one by one, December on the 29th.
        {12, true, true, {on(2026, 12, 30), on(2026, 12, 30), on(2026, 1, 1), on(2026, 12, 31), on(2025, 12, 30)}},
        {12, false, true, {on(2026, 12, 29), on(2026, 12, 30), on(2026, 12, 1), on(2026, 12, 31), on(2026, 11, 30)}},
        {3, false, true, {on(2026, 3, 30), on(2026, 12, 30), on(2026, 3, 1), on(2026, 3, 31), on(2026, 2, 28)}},
    };
    // One run goes through all the cases, so a day that DonemAyarla failed to set anew would show
    // up as left over from the case before.
    auto& run = makeRun();
    for (const auto& [month, full, yearly, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "month " << month << (full ? " full" : "") << (yearly ? " yearly" : ""));
        // Must be set before DonemAyarla, which gets only the month and the full flag as
        // arguments. Month 12 then means the whole year when full, and December alone when not;
        // December gives up the 30th because the year's own key already lies there.
        run.parameters.YillikIslemYapilacak = yearly;
        DonemAyarla(run, full, month);
        EXPECT_EQ(run.period().key, expected.key);
        EXPECT_EQ(run.period().yearKey, expected.yearKey);
        EXPECT_EQ(run.period().rangeStart, expected.rangeStart);
        EXPECT_EQ(run.period().rangeEnd, expected.rangeEnd);
        EXPECT_EQ(run.period().previousKey, expected.previousKey);
    }
}

// Counting goes from key day to key day, not by a number of days: from 30 March one month back is
// 28 February, and three months back is 30 December of the year before.
TEST_F(CostRunTest, MonthsBeforeThePeriodFallOnTheirKeyDays) {
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    EXPECT_EQ(AyOncesiDonemTarihi(run, 0), on(2026, 3, 30));
    EXPECT_EQ(AyOncesiDonemTarihi(run, 1), on(2026, 2, 28));
    EXPECT_EQ(AyOncesiDonemTarihi(run, 3), on(2025, 12, 30));
    {
        // Puts the March period back when the block ends, so that a step may work on another
        // month, here July, without disturbing its caller.
        const PeriodRestorer restorer{run};
        DonemAyarla(run, true, 7);
    }
    EXPECT_EQ(run.period().key, on(2026, 3, 30));

    // The database works out the same days from a date of its own.
    TXQuery query;
    // The start is 15 March, which is no key day, so zero months back must still move it to 30
    // March. Both ways have to agree, or rows keyed by the program would not be found by the
    // database.
    const auto keyBefore = [&](int months) {
        query.OpenSQL("SELECT " + AyOncesiTarihSql("CAST('2026-03-15' AS DATETIME)", months));
        return query.Fields(0).AsDateTime();
    };
    EXPECT_EQ(keyBefore(0), on(2026, 3, 30));
    EXPECT_EQ(keyBefore(1), on(2026, 2, 28));
    EXPECT_EQ(keyBefore(3), on(2025, 12, 30));
}

// Without a costed branch the filter is a single space rather than an empty text, so it can be
// joined between other parts of a statement. Blanks around the number are dropped: ' 3 ' becomes
// 3.
TEST_F(CostRunTest, TheCostedBranchGoesIntoSqlAsANumber) {
    EXPECT_EQ(SubeFiltresi(makeRun()).str(), " ");

    setCostParameters("YEDEK1 = ' 3 '");
    EXPECT_EQ(SubeFiltresi(makeRun()).str(), " AND (STHAR.SUBE_KODU = 3) ");

    setCostParameters("YEDEK1 = '0 OR 1=1'");
    // The text is converted while the run is being made, so a value that is no number stops it
    // before a filter exists.
    EXPECT_THROW(makeRun(), EConvertError);
}

// The filter needs three things at once: a costed branch, a session whose branch list is that
// branch, and C_YEDEK2 = 'H'. The test starts without the list, adds it, then takes away the other
// two in turn; each time the filter falls back to a space.
TEST_F(CostRunTest, AOneBranchRunTakesTransfersBetweenWarehousesWhereStockIsKeptByBranch) {
    demo.execute("UPDATE TBLSTOKPARAM SET C_YEDEK2 = 'H'");
    setCostParameters("YEDEK1 = '1'");
    EXPECT_EQ(DepoTransferFiltresi(makeRun()).str(), " ");

    current->SubeListesi = {1};
    const auto transfers = DepoTransferFiltresi(makeRun()).str();
    EXPECT_THAT(transfers, testing::HasSubstr("(STHAR.STHAR_HTUR = 'B')"));
    EXPECT_THAT(transfers, testing::HasSubstr("<> 'D'"));

    demo.execute("UPDATE TBLSTOKPARAM SET C_YEDEK2 = 'E'");
    EXPECT_EQ(DepoTransferFiltresi(makeRun()).str(), " ");
    demo.execute("UPDATE TBLSTOKPARAM SET C_YEDEK2 = 'H'");
    setCostParameters("YEDEK1 = NULL");
    EXPECT_EQ(DepoTransferFiltresi(makeRun()).str(), " ");
}

// The first round sets values that differ from the defaults, the second sets nulls and unknown
// letters. Yes and no letters count in either case, as X711Benzer shows with 'E' and then 'e'.
TEST_F(CostRunTest, SettingsAreReadWhenTheRunIsMade) {
    setCostParameters(
        "YEDEK15 = 'E', MALGIDER_2 = 'Detayli Fason', MALGIDER_3 = 'yan urun', MALGIDER_5 = 'YAN URUN',"
        "YEDEK4 = 1, YEDEK8 = 'y', YEDEK9 = 'e', YEDEK10 = '3', YEDEK11 = 'H', YEDEK12 = 'E', YEDEK13 = 'E',"
        "YEDEK14 = 'H', SNo = 3, X151Yaz = 'e', Sadece710 = 'H', X711Benzer = 'E', StokMaliyet = 'H', Brim_Oran = 'E'");
    demo.execute("UPDATE TBLSTOKPARAM SET C_YEDEK2 = 'H', C_YEDEK3 = 'F'");
    const auto& settings = makeRun().settings();
    const auto& switches = settings.switches;
    EXPECT_TRUE(switches.secondQuantityIsWaste);
    EXPECT_TRUE(switches.costsAtStandard());
    EXPECT_TRUE(switches.postsConsumptionInDetail());
    EXPECT_TRUE(switches.distributesConsumption);
    EXPECT_EQ(switches.consumptionCredit, '3');
    EXPECT_FALSE(switches.semiFinishedSlots);
    EXPECT_TRUE(switches.exportsApart);
    EXPECT_TRUE(switches.pricesReturns);
    EXPECT_FALSE(switches.pricesTransfers);
    EXPECT_TRUE(switches.purchasesOfKindH);
    EXPECT_EQ(settings.purchaseKinds.str(), "'J','H'");
    EXPECT_EQ(settings.detailedSubcontractingElement, 2);
    // Elements 3 and 5 both carry the by-product name, in different letter case, and 5 is the one
    // taken. With neither named, the second round gets '0'.
    EXPECT_EQ(settings.byProductElement, '5');
    EXPECT_FALSE(settings.stockIncludesBranches);
    EXPECT_EQ(settings.method, StockCostMethod::fifo);
    EXPECT_FALSE(settings.fixedBranch);
    EXPECT_EQ(settings.productionLine, "SUBE3");
    EXPECT_TRUE(switches.postsProductionLine);
    EXPECT_FALSE(switches.productionLineOnly710);
    EXPECT_TRUE(switches.account711Like710);
    EXPECT_FALSE(switches.keepsStorageCost);
    EXPECT_TRUE(switches.sharesAtUnitStandard);

    demo.execute(
        "UPDATE MALIPRM SET YEDEK15 = NULL, MALGIDER_2 = NULL, MALGIDER_3 = NULL, MALGIDER_5 = NULL, YEDEK4 = 2,"
        "YEDEK8 = NULL, YEDEK9 = NULL, YEDEK10 = NULL, YEDEK11 = 'e', YEDEK12 = NULL, YEDEK13 = NULL,"
        "YEDEK14 = 'E', SNo = NULL, X151Yaz = NULL, Sadece710 = 'E', X711Benzer = 'e', StokMaliyet = NULL,"
        "Brim_Oran = 'X'");
    demo.execute("UPDATE TBLSTOKPARAM SET C_YEDEK2 = NULL, C_YEDEK3 = 'X'");
    // This replaces the run that settings and switches were taken from, so only empty and defaults
    // may be used from here on.
    const auto& empty = makeRun().settings();
    const auto& defaults = empty.switches;
    EXPECT_FALSE(defaults.secondQuantityIsWaste);
    EXPECT_FALSE(defaults.costsAtStandard());
    EXPECT_TRUE(defaults.postsConsumptionInDetail());
    EXPECT_FALSE(defaults.distributesConsumption);
    EXPECT_EQ(defaults.consumptionCredit, '1');
    EXPECT_TRUE(defaults.semiFinishedSlots);
    EXPECT_FALSE(defaults.exportsApart);
    EXPECT_FALSE(defaults.pricesReturns);
    EXPECT_TRUE(defaults.pricesTransfers);
    EXPECT_FALSE(defaults.purchasesOfKindH);
    EXPECT_EQ(empty.purchaseKinds.str(), "'J'");
    EXPECT_EQ(empty.byProductElement, '0');
    // A null does not mean off everywhere: here it leaves the branches included, and only 'H' in
    // the first round excluded them.
    EXPECT_TRUE(empty.stockIncludesBranches);
    EXPECT_EQ(empty.method, StockCostMethod::average);
    EXPECT_EQ(empty.productionLine, "SUBE0");
    EXPECT_FALSE(defaults.postsProductionLine);
    EXPECT_TRUE(defaults.productionLineOnly710);
    EXPECT_TRUE(defaults.account711Like710);
    EXPECT_FALSE(defaults.keepsStorageCost);
    EXPECT_FALSE(defaults.sharesAtUnitStandard);
}

TEST_F(CostRunTest, ProgressIsKeptOnlyForAnOwnerThatListens) {
    auto& run = makeRun();
    IlerlemeBildir(run, ProgressKind::phaseCounter, "Safha 1/1");
    EXPECT_EQ(run.Message, "");

    std::vector<std::pair<ProgressKind, std::string>> heard;
    // The run belongs to the fixture and outlives heard, which the callback holds by reference, so
    // nothing may report to it after this test body.
    run.onProgress = [&](ProgressKind kind, const std::string& text) { heard.emplace_back(kind, text); };
    IlerlemeBildir(run, ProgressKind::phaseCounter, "Safha 1/1");
    EXPECT_EQ(run.Message, "Safha 1/1");
    EXPECT_EQ(run.progressKind, ProgressKind::phaseCounter);

    // Throttled reports in one stretch of two seconds: only the first is told.
    run.lastThrottledReport -= std::chrono::seconds{3};
    // Moving the last report back three seconds makes K1 due. Telling K1 starts a new stretch, so
    // K2 and K3 come too early and are dropped, not kept for later.
    for (const auto* text : {"K1", "K2", "K3"}) IlerlemeBildirSeyrek(run, ProgressKind::text, text);
    EXPECT_THAT(heard, ElementsAre(Pair(ProgressKind::phaseCounter, "Safha 1/1"), Pair(ProgressKind::text, "K1")));
}

} // namespace
} // namespace talvoren::test
