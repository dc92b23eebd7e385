/*
 * Checks how a tree of material demands keeps one list per item, finds demands by date and by
 * identity, and repairs a list when a demand turns up earlier than ones already met. IhtiyacEkle
 * appends, while HataliKullanimDuzelt puts an early demand in its place, takes later ones back and
 * deletes what they had exploded into through AltKayitEkle, which can spread to other items'
 * lists. What it undid comes out twice: the Recorder holds the demands taken back, in order, and
 * the YenidenIslenecekler holds the lists that lost demands, with the position to resume from. The
 * tree owns its demands, so a reference must not be read once its demand is deleted, freed or set
 * aside; the tests then go by address or by identity.
 */
#include "mrp/detail/info_tree.hpp"
#include "mrp/records/item_planning.hpp"
#include "platform/base/errors.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

DateTime march(int day) {
    return DateTime::of(2026, 3, day);
}

struct Recorder : TIhtiyacGeriAlan {
    // Only the address is kept, in call order and with repeats, because a recorded demand may be
    // deleted later in the same repair. Compare these pointers, never read through them.
    void IhtiyacGeriAl(TMRPSipBaseData& talep) override { takenBack.push_back(&talep); }
    std::vector<const TMRPSipBaseData*> takenBack;
};

// Each demand asks for 5 and carries one stock link of 2, so a test can tell an untouched demand
// (one link, StokKarsilama 2) from one taken back (no links, 0).
template <class Kind = TMRPSipProcessData>
std::unique_ptr<TMRPSipBaseData> demand(std::string item, DateTime date, bool covered = true) {
    auto made = std::make_unique<Kind>(TalepTanimi{.StokKodu = std::move(item), .Miktar = 5, .IhtiyacTarihi = date});
    // Coverage decides whether a demand still counts when its list is indexed again: one taken
    // back is no longer covered and drops out of TarihIndeksi.
    if (covered) made->Karsilanan = 5;
    made->BaglantiEkle(TStokBaglantiData{false, 2, date});
    return made;
}

/// The item's minimum stock as a demand of the tree.
TMRPSipBaseData& addMinimumStock(TMRPSipInfoTree& tree, std::string item, DateTime date) {
    auto minimumStock = demand<TMRPSipAsgariStokData>(std::move(item), date);
    // Set before the tree takes the demand over, so that the list's AsgariStokSirasi points at it
    // as soon as it is added.
    minimumStock->AsgariStokSatiri = true;
    return tree.IhtiyacEkle(std::move(minimumStock));
}

std::vector<const TMRPSipBaseData*> demandsOf(const TMRPSipInfoList& list) {
    std::vector<const TMRPSipBaseData*> all;
    for (const auto& each : list.Ihtiyaclar) all.push_back(each.get());
    return all;
}

std::vector<std::pair<double, std::int32_t>> dateIndexOf(const TMRPSipInfoList& list) {
    std::vector<std::pair<double, std::int32_t>> entries;
    // Days are compared exactly as doubles, which holds because the expected entries also come
    // from days() of the same date.
    for (const auto& entry : list.TarihIndeksi) entries.emplace_back(entry.Tarih.days(), entry.Sira);
    return entries;
}

using Entry = std::pair<double, std::int32_t>;

TEST(OrderInfoTree, LaterDemandsAreAppendedAndShareTheirDatesEntry) {
    TMRPSipInfoTree tree;
    // Lower case on purpose: "p" and "P" must end up in one list, which puts this work order at
    // position 0 of the list checked below.
    auto& workOrder = tree.IhtiyacEkle(demand<TMRPProcessWorkOrderData>("p", march(1)));
    auto& first = tree.IhtiyacEkle(demand("p", march(3)));
    auto& sameDay = tree.IhtiyacEkle(demand("P", march(3)));
    tree.IhtiyacEkle(demand<TMRPProcessOrderRequisitionData>("P", march(9)));
    const auto later = demand("P", march(4));
    // The requisition due on 9 March does not make 4 March early, since only indexed dates count
    // and the latest of those is 3 March.
    EXPECT_FALSE(tree.HataliKullanimMi(*later));
    auto& appended = tree.IhtiyacEkle(demand("P", march(4)));

    const auto& list = *tree.ListeBul(first);
    // Positions run work order 0, first 1, sameDay 2, requisition 3, appended 4. The work order
    // and the requisition get no entry, and sameDay shares the one that first opened for 3 March.
    EXPECT_THAT(dateIndexOf(list), ElementsAre(Entry{march(3).days(), 1}, Entry{march(4).days(), 4}));
    EXPECT_EQ(appended.Listede, 1);
    EXPECT_EQ(workOrder.Listede, 1);
    EXPECT_TRUE(tree.IlkIhtiyacMi(first));
    EXPECT_FALSE(tree.IlkIhtiyacMi(sameDay));
    // 2 March comes before the indexed 3 March, so it is early. Item Q has no list at all, so the
    // same date is not early there.
    EXPECT_TRUE(tree.HataliKullanimMi(*demand("P", march(2))));
    EXPECT_EQ(tree.ListeBul(*demand("Q", march(2))), nullptr);
    EXPECT_FALSE(tree.HataliKullanimMi(*demand("Q", march(2))));

    // A demand met again on an earlier day goes into the index in its place; one on a day indexed adds nothing.
    first.IhtiyacTarihi = march(2);
    tree.TarihGuncelle(first);
    tree.TarihGuncelle(sameDay);
    // The entry for 4 March stays behind although its demand has moved to 3 March; TarihGuncelle
    // adds dates but does not remove them.
    appended.IhtiyacTarihi = march(3);
    tree.TarihGuncelle(appended);
    EXPECT_THAT(dateIndexOf(list),
                ElementsAre(Entry{march(2).days(), 1}, Entry{march(3).days(), 1}, Entry{march(4).days(), 4}));
}

TEST(OrderInfoTree, AnEarlyDemandTakesBackTheLaterOnesAndTheirExplosions) {
    TMRPSipInfoTree tree;
    // List C starts as fromOtherLine 0, ofSecond 1, unrelated 2. The parents are tied to it out of
    // order, so the second deletion happens further forward than the first.
    auto& fromOtherLine = tree.IhtiyacEkle(demand("C", march(1)));
    auto& ofSecond = tree.IhtiyacEkle(demand("C", march(8)));
    auto& unrelated = tree.IhtiyacEkle(demand("C", march(20)));
    auto& ofWorkOrder = tree.IhtiyacEkle(demand("K", march(9)));

    auto& first = tree.IhtiyacEkle(demand("P", march(2)));
    auto& second = tree.IhtiyacEkle(demand("P", march(10)));
    auto& minimum = addMinimumStock(tree, "P", march(10));
    auto& workOrder = tree.IhtiyacEkle(demand<TMRPProcessWorkOrderData>("P", march(12)));
    auto& openLine = tree.IhtiyacEkle(demand<TMRPProcessOrderRequisitionData>("P", march(12)));
    auto& third = tree.IhtiyacEkle(demand("P", march(12)));
    second.AltKayitEkle(ofSecond);
    workOrder.AltKayitEkle(ofWorkOrder);
    third.AltKayitEkle(fromOtherLine);
    auto* components = tree.ListeBul(unrelated);
    auto* workOrderComponents = tree.ListeBul(ofWorkOrder);

    Recorder balance;
    YenidenIslenecekler redo;
    // Due on 5 March, this lands between first (2 March) and the demands due on 10 and 12 March.
    // It is passed uncovered, as a demand not yet met.
    auto& early = tree.HataliKullanimDuzelt(demand("P", march(5), false), balance, redo);

    const auto& products = *tree.ListeBul(first);
    // The minimum stock moves from behind second to directly after the early demand and takes over
    // its date, 5 March. The other demands keep their order.
    EXPECT_THAT(demandsOf(products), ElementsAre(&first, &early, &minimum, &second, &workOrder, &openLine, &third));
    EXPECT_EQ(early.Listede, 1);
    EXPECT_EQ(minimum.IhtiyacTarihi, march(5));
    EXPECT_EQ(products.AsgariStokSirasi, 2);
    // The demands from 10 and 12 March have lost their entries along with their coverage, while
    // the early demand is indexed at once although nothing covers it yet.
    EXPECT_THAT(dateIndexOf(products), ElementsAre(Entry{march(2).days(), 0}, Entry{march(5).days(), 1}));

    // The component met again from position 0 was taken back twice, once for each child deleted before it.
    EXPECT_THAT(balance.takenBack, ElementsAre(&minimum, &ofSecond, &unrelated, &second, &ofWorkOrder, &fromOtherLine,
                                               &unrelated, &third));
    // List C lost position 1 and then position 0, yet appears once, with the lower of the two.
    EXPECT_THAT(redo, ElementsAre(std::pair{components, 0}, std::pair{workOrderComponents, 0}));
    EXPECT_THAT(demandsOf(*components), ElementsAre(&unrelated));
    EXPECT_TRUE(components->TarihIndeksi.empty());
    EXPECT_TRUE(workOrderComponents->Ihtiyaclar.empty());

    for (const auto* each : {&minimum, &second, &third}) {
        EXPECT_TRUE(each->Baglantilar.empty());
        EXPECT_EQ(each->StokKarsilama, 0);
        EXPECT_TRUE(each->AltKayitlar.empty());
    }
    // Open work orders and requisitions keep their links when an earlier demand arrives; the work
    // order loses only what was exploded from it.
    EXPECT_EQ(workOrder.Baglantilar.size(), 1u);
    EXPECT_TRUE(workOrder.AltKayitlar.empty());
    EXPECT_EQ(openLine.Baglantilar.size(), 1u);
    EXPECT_EQ(first.Baglantilar.size(), 1u);
}

// Identities run on across pages of the index, and a page emptied by a freed list is made again for later demands.
TEST(OrderInfoTree, ListedDemandsAreFoundByIdentityUntilDeletedOrFreed) {
    TMRPSipInfoTree tree;
    std::vector<TMRPSipBaseData*> parts;
    // The remainder keeps the day between 1 and 28. Dates therefore jump back again and again,
    // which IhtiyacEkle accepts because it appends without sorting.
    for (int i = 0; i < 5000; ++i) parts.push_back(&tree.IhtiyacEkle(demand("C", march(1 + i % 28))));
    auto& parent = tree.IhtiyacEkle(demand("P", march(9)));
    parent.AltKayitEkle(*parts[4321]);
    const auto unlisted = demand("C", march(3));
    EXPECT_EQ(tree.Bul(parts[0]->Kimlik()), parts[0]);
    EXPECT_EQ(tree.Bul(parts[4999]->Kimlik()), parts[4999]);
    EXPECT_FALSE(tree.Canli(unlisted->Kimlik()));
    EXPECT_EQ(tree.Bul(0), nullptr);

    Recorder balance;
    YenidenIslenecekler redo;
    // Identities are read out beforehand, since parts[4321] no longer points at a living demand
    // after the repair.
    const auto deleted = parts[4321]->Kimlik();
    const auto keptLater = parts[4322]->Kimlik();
    // 2 March is before the parent's 9 March, so the parent is taken back and its child deleted.
    // The parent itself stays alive, as does the child's neighbour in list C.
    tree.HataliKullanimDuzelt(demand("P", march(2)), balance, redo);
    EXPECT_FALSE(tree.Canli(deleted));
    EXPECT_TRUE(tree.Canli(keptLater));
    EXPECT_TRUE(tree.Canli(parent.Kimlik()));

    const auto first = parts[0]->Kimlik();
    // Freeing the list ends the identities of its demands, but a new demand of the same item can
    // be added afterwards and is found again.
    tree.ListeyiBirak(*tree.ListeBul(*parts[0]));
    EXPECT_FALSE(tree.Canli(first));
    EXPECT_FALSE(tree.Canli(keptLater));
    auto& later = tree.IhtiyacEkle(demand("C", march(4)));
    EXPECT_EQ(tree.Bul(later.Kimlik()), &later);
    EXPECT_TRUE(tree.Canli(parent.Kimlik()));
}

TEST(OrderInfoTree, DeletingTheMinimumStockDemandForgetsItsPlace) {
    TMRPSipInfoTree tree;
    auto& parent = tree.IhtiyacEkle(demand("P", march(2)));
    auto& minimum = addMinimumStock(tree, "C", march(2));
    auto& after = tree.IhtiyacEkle(demand("C", march(9)));
    parent.AltKayitEkle(minimum);
    auto& components = *tree.ListeBul(after);
    ASSERT_EQ(components.AsgariStokSirasi, 0);

    Recorder balance;
    YenidenIslenecekler redo;
    tree.IhtiyacEkle(demand("P", march(4)));
    // Being first in its list, the parent is taken back and its child, the minimum stock at
    // position 0 of list C, is deleted. The place must fall back to -1, or it would point at the
    // demand that moved up.
    tree.HataliKullanimDuzelt(demand("P", march(1), false), balance, redo);

    EXPECT_THAT(demandsOf(components), ElementsAre(&after));
    EXPECT_EQ(components.AsgariStokSirasi, -1);
    // Now taken back, the later demand is no longer covered and leaves the index.
    EXPECT_TRUE(components.TarihIndeksi.empty());

    // With no minimum stock left, a later early demand of the item moves nothing else.
    after.Karsilanan = after.Miktar;
    // Karsilanan was set by hand, so the index has to be rebuilt; without an entry for 9 March,
    // the demand for 3 March would not count as early.
    components.TarihIndeksiYenile();
    auto& early = tree.HataliKullanimDuzelt(demand("C", march(3), false), balance, redo);
    EXPECT_THAT(demandsOf(components), ElementsAre(&early, &after));
    EXPECT_EQ(after.IhtiyacTarihi, march(9));
}

// A list that loses two demands in one chain is indexed as it stands at the chain's end: the demand before them still
// covered, the minimum stock at its place after both deletions.
TEST(OrderInfoTree, AListThatLosesDemandsIsIndexedAsTheChainLeavesIt) {
    TMRPSipInfoTree tree;
    auto& kept = tree.IhtiyacEkle(demand("C", march(1)));
    auto& ofFirst = tree.IhtiyacEkle(demand("C", march(4)));
    auto& ofSecond = tree.IhtiyacEkle(demand("C", march(6)));
    auto& minimum = addMinimumStock(tree, "C", march(8));
    tree.IhtiyacEkle(demand("P", march(3))).AltKayitEkle(ofFirst);
    tree.IhtiyacEkle(demand("P", march(5))).AltKayitEkle(ofSecond);
    auto& components = *tree.ListeBul(kept);
    ASSERT_EQ(components.AsgariStokSirasi, 3);
    ASSERT_EQ(components.Ihtiyac(1), &ofFirst);

    Recorder balance;
    YenidenIslenecekler redo;
    tree.HataliKullanimDuzelt(demand("P", march(2), false), balance, redo);

    EXPECT_THAT(demandsOf(components), ElementsAre(&kept, &minimum));
    // The places looked at before the chain hold other demands after it.
    EXPECT_EQ(components.Sirasi(kept), 0);
    EXPECT_EQ(components.Sirasi(minimum), 1);
    EXPECT_THAT(dateIndexOf(components), ElementsAre(Entry{march(1).days(), 0}));
    // The minimum stock stood at 3 and two demands before it were deleted, at positions 1 and 2,
    // so it is now at 1. That is also where the list must be run again from.
    EXPECT_EQ(components.AsgariStokSirasi, 1);
    EXPECT_THAT(redo, ElementsAre(std::pair{&components, 1}));
}

// A final head waits on the tree's file: gone from memory and refused by identity, and no demand of its item may come
// before it; taken back, every demand is as it stood, in its place.
TEST(OrderInfoTree, AHeadSetAsideComesBackAsItStood) {
    TMRPSipInfoTree tree;
    const TTedarikciPlanRec supplierLine;
    auto& parent = tree.IhtiyacEkle(demand("P", march(5)));
    auto& first = tree.IhtiyacEkle(demand("C", march(2)));
    auto underWorkOrder = demand<TMRPProcessStokIhtiyacData>("C", march(3));
    static_cast<TMRPProcessStokIhtiyacData&>(*underWorkOrder).IsEmriNo = "W-17";
    auto& second = tree.IhtiyacEkle(std::move(underWorkOrder));
    auto& minimum = addMinimumStock(tree, "C", march(3));
    auto& later = tree.IhtiyacEkle(demand("C", march(9)));
    parent.AltKayitEkle(second);
    second.AltKayitEkle(later);
    auto planned = TBaglantiDataFactory::YeniBelgeBaglantisi(4, false, 1.5, "S", supplierLine, march(3), 10);
    planned.CariKodu = "S001";
    second.BaglantiEkle(planned);
    second.GeriAlinma = 2;
    second.BaslangicTarihi = march(1);
    second.SiparisNo = "O-1";
    auto& components = *tree.ListeBul(first);
    components.TarihIndeksiYenile();
    // Taken while the references are still good; after setHeadAside the demands are no longer in
    // memory and only their identities can be compared.
    const auto ids = std::vector{first.Kimlik(), second.Kimlik(), minimum.Kimlik(), later.Kimlik()};
    const auto parentId = parent.Kimlik();
    // The head stops after first because second was exploded from parent, which is still listed
    // and could be taken back. Once the parent's own list is set aside, the head grows to 3; later
    // stays out because it is due on the bound itself.
    EXPECT_EQ(tree.finalHead(components, march(9)), 1);
    tree.setHeadAside(*tree.ListeBul(parent), 1);

    ASSERT_EQ(tree.finalHead(components, march(9)), 3);
    tree.setHeadAside(components, 3);
    EXPECT_THAT(demandsOf(components), ElementsAre(&later));
    EXPECT_THAT(dateIndexOf(components), ElementsAre(Entry{march(9).days(), 0}));
    EXPECT_EQ(components.AsgariStokSirasi, -1);
    // A demand set aside still exists, so asking for it is an error, unlike identity 0, which
    // gives null.
    EXPECT_THROW(tree.Bul(ids[1]), Exception);
    // Position 0 in memory is not the item's first demand while a head is set aside before it.
    EXPECT_FALSE(tree.IlkIhtiyacMi(later));
    Recorder balance;
    YenidenIslenecekler redo;
    EXPECT_THROW(tree.IhtiyacEkle(demand("C", march(2))), Exception);
    EXPECT_THROW(tree.HataliKullanimDuzelt(demand("C", march(1), false), balance, redo), Exception);
    // The last demand set aside is due on 3 March. The same day is accepted, since the newcomer
    // goes behind it; 1 and 2 March were refused.
    auto& sameDay = tree.HataliKullanimDuzelt(demand("C", march(3), false), balance, redo);
    EXPECT_THAT(demandsOf(components), ElementsAre(&sameDay, &later));
    EXPECT_THAT(balance.takenBack, ElementsAre(&later));

    tree.takeHeadBack(components);
    ASSERT_EQ(components.Sayi(), 5);
    // The head returns in front of what the list gained meanwhile, so sameDay and later move from
    // positions 0 and 1 to 3 and 4.
    for (std::int32_t i = 0; i < 3; ++i) EXPECT_EQ(components.Ihtiyac(i)->Kimlik(), ids[static_cast<std::size_t>(i)]);
    EXPECT_EQ(components.Ihtiyac(3), &sameDay);
    EXPECT_EQ(components.Ihtiyac(4), &later);
    const auto& back = *components.Ihtiyac(1);
    EXPECT_EQ(tree.Bul(ids[1]), &back);
    // Stops the test if the kind was not restored, because the cast on the next line relies on it.
    ASSERT_EQ(back.Tip(), 3);
    EXPECT_EQ(static_cast<const TMRPProcessStokIhtiyacData&>(back).IsEmriNo.str(), "W-17");
    EXPECT_EQ(back.StokKodu.str(), "C");
    EXPECT_EQ(back.SiparisNo.str(), "O-1");
    EXPECT_EQ(back.IhtiyacTarihi, march(3));
    EXPECT_EQ(back.BaslangicTarihi, march(1));
    EXPECT_EQ(back.Karsilanan, 5);
    EXPECT_EQ(back.GeriAlinma, 2u);
    // The tie to the parent is held as an identity, so it survives although the parent is itself
    // still set aside.
    EXPECT_EQ(back.UstKimlik, parentId);
    EXPECT_THAT(std::vector(back.AltKayitlar.begin(), back.AltKayitlar.end()), ElementsAre(ids[3]));
    EXPECT_EQ(back.StokKarsilama, 2);
    EXPECT_EQ(back.SiparisToplam, 1.5);
    EXPECT_EQ(back.SiparisYeniToplam, 1.5);
    ASSERT_EQ(back.Baglantilar.size(), 2u);
    const auto& link = back.Baglantilar[1];
    EXPECT_EQ(link.Tur(), 'S');
    EXPECT_EQ(link.Miktar, 1.5);
    EXPECT_EQ(link.YeniBelgeNo, 4);
    EXPECT_EQ(link.YeniBelgeMiktari, 10);
    // The link comes back with the same plan record address, so that record has to outlive the
    // time its demand spends set aside.
    EXPECT_EQ(link.PlanKaydi, &supplierLine);
    EXPECT_EQ(link.CariKodu.str(), "S001");
    EXPECT_TRUE(components.Ihtiyac(2)->AsgariStokSatiri);
    EXPECT_EQ(components.Ihtiyac(2)->Tip(), 1);
}

// How far a list's head is final once no later demand of its item can be due before the bound.
TEST(OrderInfoTree, AHeadIsFinalOnlyAsFarAsNothingCanReachIt) {
    enum class Kind { plain, workOrder, tookOver, childOfListed, childOfSetAside };
    struct Need {
        int day;
        Kind kind = Kind::plain;
    };
    struct Case {
        const char* what;
        std::vector<Need> needs;
        int bound;
        std::int32_t final;
    };
    // Needs are added in the order given, not by date, and the head is a run from position 0. In
    // the seventh case the first two would qualify, but the demand left behind is due on day 4,
    // before the head's last on day 6, so the head shrinks to 1. In the eighth both are due on day
    // 4, which is allowed, and it stays 2.
    const std::vector<Case> cases{
        {"all due before the bound", {{2}, {3}, {3}}, 4, 3},
        {"one due on the bound's day", {{2}, {4}, {3}}, 4, 1},
        {"an open work order's demand", {{2}, {3, Kind::workOrder}, {3}}, 9, 1},
        {"a demand that took a document over", {{2}, {3, Kind::tookOver}}, 9, 1},
        {"exploded from a demand still listed", {{2}, {3, Kind::childOfListed}, {4}}, 9, 1},
        {"exploded from a demand set aside", {{2}, {3, Kind::childOfSetAside}, {4}}, 9, 3},
        {"a demand left behind due before the head's last", {{2}, {6}, {4, Kind::childOfListed}}, 9, 1},
        {"a demand left behind due on the head's last", {{2}, {4}, {4, Kind::childOfListed}}, 9, 2},
    };
    for (const auto& each : cases) {
        TMRPSipInfoTree tree;
        const auto listed = tree.IhtiyacEkle(demand("P", march(20))).Kimlik();
        auto& aside = tree.IhtiyacEkle(demand("Q", march(1)));
        const auto setAside = aside.Kimlik();
        // Q is set aside before any C demand is added, so a C demand naming it as parent has one
        // that can no longer be taken back, while P stays listed.
        tree.setHeadAside(*tree.ListeBul(aside), 1);
        TMRPSipInfoList* list = nullptr;
        for (const auto& need : each.needs) {
            auto made = need.kind == Kind::workOrder ? demand<TMRPProcessWorkOrderData>("C", march(need.day))
                                                     : demand("C", march(need.day));
            if (need.kind == Kind::tookOver) made->BaglantiEkle(TStokBaglantiData{true, 1, march(need.day)});
            if (need.kind == Kind::childOfListed) made->UstKimlik = listed;
            if (need.kind == Kind::childOfSetAside) made->UstKimlik = setAside;
            list = tree.ListeBul(tree.IhtiyacEkle(std::move(made)));
        }
        EXPECT_EQ(tree.finalHead(*list, march(each.bound)), each.final) << each.what;
    }
}

} // namespace
} // namespace talvoren::test
