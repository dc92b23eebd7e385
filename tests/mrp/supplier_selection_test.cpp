/*
 * Spreads requirements over supplier lines by free monthly capacity and checks who gets how much.
 * Free capacity is the supplier's limit less what is on order and what earlier selections booked
 * for that item and month, so the calls within a test depend on their order. The bookings sit in
 * buckets: looking one up also makes it the target of the next added quantity. A last test takes
 * bookings back per demand, and another checks the cached supplier working days.
 */
#include "mrp/records/demands.hpp"
#include "mrp/records/parameters.hpp"
#include "mrp/suppliers/order_buckets.hpp"
#include "planning_fixture.hpp"
#include "suite/libraries/due_dates.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using Lines = std::vector<std::unique_ptr<TTedarikciPlanRec>>;

// The tests show policy 'K' ordering the exact quantity and 'S' rounding it up to whole lots.
std::unique_ptr<TTedarikciPlanRec> supplier(const std::string& code, double capacity, char policy = 'K', double lot = 0,
                                            double minimum = 0) {
    auto line = std::make_unique<TTedarikciPlanRec>();
    line->CariKodu = code;
    line->Kapasite = capacity;
    line->KapasitePeriyotTipi = 'A';
    line->SiparisPolitikasi = policy;
    line->LotMiktari = lot;
    line->MinSiparisMiktari = minimum;
    return line;
}

std::unique_ptr<TTedarikciPlanRec> production() {
    auto line = std::make_unique<TTedarikciPlanRec>();
    line->Uretim = true;
    return line;
}

/// Two suppliers of 100 a month and production here, selected by capacity; S1 has 60 of K on order for March.
class SupplierSelection : public testing::Test {
protected:
    // Lines are filled in this order, and the last one takes whatever is left, so production has
    // to stay at the end.
    SupplierSelection() {
        lines.push_back(supplier("S1", 100));
        lines.push_back(supplier("S2", 100));
        lines.push_back(production());
    }

    // Returns a value only so that it can run as a member initializer.
    bool seed() {
        demo.execute(R"(
            INSERT INTO MRP2PARAM (SATICISECMEYONTEMI) VALUES ('K')
            INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES ('7', 'PO1', 'S1', '2026-02-20')
            INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STHAR_GCKOD, STRA_SIPKONT, STOK_KODU, STHAR_GCMIK,
                                    STHAR_TESTAR) VALUES ('7', 'PO1', 'G', 1, 'K', 60, '2026-03-05'),
                                                         ('7', 'PO1', 'G', 2, 'L', 70, '2026-03-05'))");
        return true;
    }

    // The allocated quantity is what is ordered, the covered one what the requirement needs of it;
    // they differ when lots round the order up.
    struct Share {
        std::string supplier;
        double allocated, covered;
        bool operator==(const Share&) const = default;
    };
    // GoogleTest finds this by argument-dependent lookup, because the class enclosing a nested
    // type takes part in it, and uses it to print shares in failures.
    friend void PrintTo(const Share& share, std::ostream* out) {
        *out << share.supplier << " " << share.allocated << "/" << share.covered;
    }
    // Each call books what it gives, which lowers the free capacity for the next call. A non-null
    // row holds the shares of an earlier call and is updated in place.
    std::vector<Share> select(const std::string& item, double requirement, DateTime day,
                              std::vector<TSaticiPayi>* row = nullptr) {
        selector.KapasiteyeGoreDagit(lines, item, row, requirement, day, "");
        std::vector<Share> shares;
        for (const auto& share : selector.Paylar)
            shares.push_back({share.Uretim ? "production" : share.CariKodu.str(), share.Ayrilan, share.Karsilanan});
        return shares;
    }

    static inline const DateTime march10 = DateTime::of(2026, 3, 10);
    TestCompany demo;
    TestSession current{demo};
    // Members are initialized in declaration order, so this must stay below the company and above
    // the parameters. Placed later, the parameters would find no row and the method would be "O"
    // instead of "K".
    bool seeded = seed(); // before the parameters are read
    TMrpParametreleri parameters;
    TSipSatici selector{parameters};
    Lines lines;
};

TEST_F(SupplierSelection, FillsEachSupplierUpToItsFreeCapacityAndGivesTheRestToTheLastLine) {
    EXPECT_EQ(selector.Yontem, "K");
    // S1 has 100 - 70 = 30 free and S2 100, which leaves 250 - 130 = 120 for production.
    EXPECT_THAT(select("L", 250, march10),
                testing::ElementsAre(Share{"S1", 30, 30}, Share{"S2", 100, 100}, Share{"production", 120, 120}))
        << "S1 has 70 of L on order in March";
    EXPECT_THAT(select("L", 30, march10), testing::ElementsAre(Share{"production", 30, 30})) << "the month is full";
    // Capacity is counted per month, so April starts with all 100 of S1 free.
    EXPECT_THAT(select("L", 30, DateTime::of(2026, 4, 1)), testing::ElementsAre(Share{"S1", 30, 30}));
    EXPECT_EQ(selector.SiparisToplami(), 30);

    selector.Temizle();
    // What was booked for L does not count against K: S1 has 100 - 60 = 40 free, S2 again its full
    // 100, and production gets 110.
    EXPECT_THAT(select("K", 250, march10),
                testing::ElementsAre(Share{"S1", 40, 40}, Share{"S2", 100, 100}, Share{"production", 110, 110}));
    EXPECT_EQ(selector.IsemriToplami(), 110);
    EXPECT_EQ(selector.Toplam(), 250);
}

TEST_F(SupplierSelection, SizesLotsWithinTheCapacityAndPassesOverProductionBeforeTheLast) {
    // The lines are now production, S1, S2, production, so index 1 below replaces the old S1.
    lines.insert(lines.begin(), production());
    lines[1] = supplier("S1", 100, 'S', 30, 50);
    // 70 needs three lots of 30, and 90 still fits within 100; only 70 of it counts as covered.
    EXPECT_THAT(select("M", 70, march10), testing::ElementsAre(Share{"S1", 90, 70})) << "three lots, 20 beyond";
    EXPECT_THAT(select("M", 20, march10), testing::ElementsAre(Share{"S2", 20, 20}))
        << "S1 has 10 left, below its minimum";

    Lines single;
    single.push_back(supplier("S1", 100, 'S', 40));
    // S1 already has 90 of M booked in March, yet a single line gets three full lots of 40, since
    // there is no other line to pass the rest to.
    selector.KapasiteyeGoreDagit(single, "M", nullptr, 90, march10, "");
    ASSERT_EQ(selector.Paylar.size(), 1);
    EXPECT_EQ(selector.Paylar[0].Ayrilan, 120) << "one line: no capacity step";
    EXPECT_EQ(selector.Paylar[0].Karsilanan, 90);
}

TEST_F(SupplierSelection, ARowWorkedAgainKeepsItsShareAndAsksOnlyForTheIncrease) {
    std::vector<TSaticiPayi> row;
    EXPECT_THAT(select("L", 20, march10, &row), testing::ElementsAre(Share{"S1", 20, 20}));
    // S1 keeps its 20 and the increase is 60: S1 has 10 left, S2 takes 50. The shares report the
    // new totals, not the additions.
    EXPECT_THAT(select("L", 80, march10, &row), testing::ElementsAre(Share{"S1", 30, 30}, Share{"S2", 50, 50}))
        << "S1 had 20 of its 30; the 30 free of S1 are spent";
    ASSERT_EQ(row.size(), 2);
    EXPECT_EQ(row[0].Miktar, 30);
    EXPECT_EQ(row[1].Miktar, 50);
}

// An earlier share whose supplier has since been overbooked, or that covers the requirement already, gets nothing
// more: a negative free capacity is no capacity, and a negative rest no requirement.
TEST_F(SupplierSelection, AnEarlierShareGetsNothingMoreWhenCapacityOrRequirementIsSpent) {
    std::vector<TSaticiPayi> row{{.CariKodu = "S1", .Miktar = 50}};
    lines[0] = supplier("S1", 100, 'K', 0, 10);
    // The lookup comes first because it selects the bucket that the 50 are added to.
    selector.PlanlananMiktar("S1", "L", 3, 2026, "");
    selector.MiktarEkle(50); // 70 on order and 50 planned: 20 beyond the capacity
    // The rest is 80 - 50 = 30, and with S1 at -20 free all of it goes to S2.
    EXPECT_THAT(select("L", 80, march10, &row), testing::ElementsAre(Share{"S1", 50, 50}, Share{"S2", 30, 30}));
    EXPECT_THAT(select("L", 40, march10, &row), testing::ElementsAre(Share{"S1", 50, 50}));
    EXPECT_EQ(row[0].Miktar, 50);
}

TEST_F(SupplierSelection, SupplierWorkingDaysComeFromTheDueDateLibraryOnceEach) {
    demo.setSetting(DueDates::key, "HaftaSonunuAtla", true);
    TestSession skipping{demo};
    TSatTkvmEngine days;
    const auto saturday = DateTime::of(2026, 3, 14);
    // The flag gives the direction: true moves Saturday back to Friday the 13th, false forward to
    // Monday the 16th.
    EXPECT_EQ(days.Bul("S1", true, saturday), DateTime::of(2026, 3, 13));
    EXPECT_EQ(days.Bul("S1", false, saturday), DateTime::of(2026, 3, 16));
    EXPECT_EQ(days.Bul("s1", true, saturday), DateTime::of(2026, 3, 13));
    // Three calls leave two records, one per direction, because "s1" finds the record of "S1".
    EXPECT_EQ(days.KayitSayisi(), 2);
}

class Demand : public TMRPSipBaseData {
public:
    // Both demands and the idle one have the same default definition, so only the object itself
    // tells whose booking it is.
    Demand() : TMRPSipBaseData{TalepTanimi{}} {}
};

TEST(SupplierOrderBuckets, TakeBackExactlyWhatARequirementBooked) {
    TestCompany demo;
    TestSession current{demo};
    TMrpParametreleri none;
    TDetailSipSatici selector{none};
    EXPECT_EQ(selector.Yontem, "O") << "no parameters: by ratio";
    Demand first, second, idle;
    // Quantities added from here on are recorded under this demand, so it has to be set before
    // they are booked.
    selector.Talep = &first;
    selector.PlanlananMiktar("S1", "K", 3, 2026, "");
    selector.MiktarEkle(40);
    selector.MiktarEkle(5);
    selector.Talep = &second;
    // This checks the 40 + 5 of the first demand, whatever the case of the codes, and also selects
    // the bucket for the 7 added next.
    EXPECT_EQ(selector.PlanlananMiktar("s1", "k", 3, 2026, ""), 45);
    selector.MiktarEkle(7);
    selector.PlanlananMiktar("S1", "K", 4, 2026, "");
    selector.MiktarEkle(3);
    // Clearing does not touch the bookings: March still holds 45 + 7 = 52 below.
    selector.Temizle();

    // Removing a demand that booked nothing must change nothing.
    selector.TalebiSil(idle);
    EXPECT_EQ(selector.PlanlananMiktar("S1", "K", 3, 2026, ""), 52);
    selector.TalebiSil(first);
    EXPECT_EQ(selector.PlanlananMiktar("S1", "K", 3, 2026, ""), 7);
    // The second demand booked 7 in March and 3 in April, so one removal has to empty both
    // buckets.
    selector.TalebiSil(second);
    EXPECT_EQ(selector.PlanlananMiktar("S1", "K", 3, 2026, ""), 0);
    EXPECT_EQ(selector.PlanlananMiktar("S1", "K", 4, 2026, ""), 0);
}

} // namespace
} // namespace talvoren::test
