/*
 * Checks the in-memory records of a planning run and the rules between them. A demand covers its
 * need by links to stock, orders, requisitions and work orders, and the totals per kind follow
 * those links. The documents in turn carry bookings that name demands by identity, so a take-back
 * has to keep the document's used quantity, its bookings, the demand's own list of booked
 * documents and the item's document list in step. Result rows are held in trees ordered by text
 * keys and can be set aside in a temporary file, then walked once in key order. Used quantities
 * are set by hand in many cases, because booking a usage does not raise them.
 */
#include "core/containers/keyed_tree.hpp"
#include "mrp/records/day_rows.hpp"
#include "mrp/records/demands.hpp"
#include "mrp/records/document_list.hpp"
#include "mrp/records/final_rows.hpp"
#include "mrp/records/item_planning.hpp"
#include "mrp/records/options.hpp"
#include "mrp/records/result_rows.hpp"
#include "mrp/rules/keys.hpp"
#include "support/company/test_session.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

// The common day of the cases; other dates are offsets from it, so order by date can be read from
// the offsets.
const auto day = DateTime::of(2026, 3, 2);

// The key decides what the line stands for in these cases: -1 makes a planned document, which a
// list numbers and may drop again, while a positive key makes an existing one that stays.
std::unique_ptr<TSonucMRPProcessSipData> orderLine(std::string item, DateTime date, double quantity, std::int32_t key,
                                                   double delivered = 0) {
    return std::make_unique<TSonucMRPProcessSipData>(std::move(item), "", date, quantity, delivered, key, "", 0,
                                                     "note");
}

// Two calls with the same arguments still give two different demands, since the identity is made
// anew and not derived from the item or the quantity.
TMRPSipProcessData demand(double quantity, std::string item = "H1") {
    return TMRPSipProcessData{{.StokKodu = std::move(item), .Miktar = quantity, .IhtiyacTarihi = day}};
}

TEST(PlanningDocuments, OpenAndUsableQuantitiesNeverFallBelowZero) {
    // 12 delivered of 10 ordered would leave -2 open; the result stops at zero, and the usable
    // quantity with it.
    auto line = orderLine("H1", day, 10, 5, 12);
    EXPECT_EQ(line->AcikMiktar(), 0);
    EXPECT_EQ(line->KullanilabilirMiktar(), 0);

    line->Teslim = 4;
    line->Kullanilan = 2;
    // Open is 10 - 4 = 6, and usable is what is open less what is used, 6 - 2 = 4. With 7 used the
    // difference would be -1 and is given as 0.
    EXPECT_EQ(line->AcikMiktar(), 6);
    EXPECT_EQ(line->KullanilabilirMiktar(), 4);
    line->Kullanilan = 7;
    EXPECT_EQ(line->KullanilabilirMiktar(), 0);
}

TEST(PlanningDocuments, ConstructorsFillTheMissingOrderAndRevision) {
    // A revision of blanks counts as missing just as an empty order number does, and both are
    // filled with zeros to a fixed length, 8 and 15. The sorting date starts as the document's own
    // date, and the open quantity is 5 - 1 = 4.
    const TSonucMRPProcessIEData blank{"P", "", day, 5, 1, "", 0, "W1", "   "};
    EXPECT_EQ(blank.RevNo, "00000000");
    EXPECT_EQ(blank.TepeSipNo, "000000000000000");
    EXPECT_EQ(blank.BelgeAnahtari(), "W1");
    EXPECT_EQ(blank.SiraTarihi, day);
    EXPECT_EQ(blank.AcikMiktar(), 4);
    const TSonucMRPProcessIEData given{"P", "", day, 5, 1, "S1", 3, "W1", "R1"};
    EXPECT_EQ(given.RevNo, "R1");
    EXPECT_EQ(given.TepeSipNo, "S1");

    // Zero is a key like others and gives the text "0"; -1 gives an empty text. Treating both as
    // "no key" would make lookups by "0" fail.
    EXPECT_EQ(orderLine("H1", day, 1, 0)->BelgeAnahtari(), "0");
    EXPECT_EQ(orderLine("H1", day, 1, 42)->BelgeAnahtari(), "42");
    EXPECT_EQ(orderLine("H1", day, 1, -1)->BelgeAnahtari(), "");
}

TEST(PlanningDocuments, AUsageIsGivenBackOnceForEachTimeItWasTaken) {
    auto line = orderLine("H1", day, 10, 5);
    auto first = demand(4);
    auto second = demand(4);
    line->KullanimEkle(first, {.Tarih = day, .Miktar = 3, .PlanNo = 1});
    line->KullanimEkle(second, {.Tarih = day, .Miktar = 2, .PlanNo = 2});
    line->KullanimEkle(first, {.Tarih = day, .Miktar = 1, .PlanNo = 1});
    // KullanimEkle notes who used how much but leaves this quantity alone, so the caller sets it
    // to the sum of the bookings, 3 + 2 + 1.
    line->Kullanilan = 6;

    // One call gives back one booking of the demand, the earliest: 6 - 3 = 3. The second call
    // gives back the 1, and the third finds nothing of this demand and changes nothing, which
    // leaves the other demand's 2.
    line->KullanimSil(first);
    EXPECT_EQ(line->Kullanilan, 3);
    ASSERT_EQ(line->Kullanimlar.size(), 2U);
    EXPECT_EQ(line->Kullanimlar[0].first, second.Kimlik());
    line->KullanimSil(first);
    line->KullanimSil(first);
    EXPECT_EQ(line->Kullanilan, 2);
    EXPECT_NE(first.Kimlik(), second.Kimlik());

    // A demand made where a freed one lay is another demand: it takes back nothing of what the freed one took.
    std::optional<TMRPSipProcessData> place;
    // Emplacing again destroys the first demand and builds the next in the same storage, so both
    // have the same address. Bookings matched by address would be given back to the wrong demand
    // here; the identity tells them apart.
    place.emplace(TalepTanimi{.StokKodu = "H1", .Miktar = 1, .IhtiyacTarihi = day});
    const auto freed = place->Kimlik();
    line->KullanimEkle(*place, {.Tarih = day, .Miktar = 2, .PlanNo = 3});
    line->Kullanilan = 4;
    place.emplace(TalepTanimi{.StokKodu = "H1", .Miktar = 1, .IhtiyacTarihi = day});
    EXPECT_NE(place->Kimlik(), freed);
    line->KullanimSil(*place);
    EXPECT_EQ(line->Kullanilan, 4);

    // What is left after a take-back is still given back, and not to a demand whose identity falls on the same bit of
    // the document's trace.
    std::optional<TMRPSipProcessData> alike;
    // Makes demands until one has the same remainder by 32 as the demand still booked. The trace
    // then says that this demand may have a booking, and only the comparison of whole identities
    // keeps the 4 from shrinking.
    do alike.emplace(TalepTanimi{.StokKodu = "H1", .Miktar = 1, .IhtiyacTarihi = day});
    while (alike->Kimlik() % 32 != second.Kimlik() % 32);
    line->KullanimSil(*alike);
    EXPECT_EQ(line->Kullanilan, 4);
    // Takes back the 2 that this demand booked at the start; the other 2 belong to the demand that
    // was freed and stay on the document.
    line->KullanimSil(second);
    EXPECT_EQ(line->Kullanilan, 2);
}

TEST(PlanningCodes, ATextIsKeptOnceWhileHeldAndCodesOrderAsTheirTexts) {
    // Held before the count is taken, so that these two texts are already in it. Otherwise the
    // work order below would add them, and the difference would no longer be that of the texts
    // under test.
    const Code order{noCustomerOrder}, revision{"00000000"}; // held by every demand and work order
    const auto before = Code::keptCount();
    {
        auto first = demand(1, "KEPT-ONCE");
        const TSonucMRPProcessIEData workOrder{std::string{"KEPT-ONCE"}, "", day, 5, 0, "", 0, "W-KEPT", ""};
        // Compares addresses, not contents: the demand and the work order must refer to one stored
        // text.
        EXPECT_EQ(&first.StokKodu.str(), &workOrder.StokKodu.str());
        EXPECT_EQ(workOrder.TepeSipNo, noCustomerOrder);
        // Moving out and assigning back must neither lose the text nor count it twice, since a
        // wrong holder count would free it too early or keep it for good.
        Code moved = std::move(first.StokKodu);
        first.StokKodu = moved;
        EXPECT_EQ(first.StokKodu, "KEPT-ONCE");
        // The item's code and the work order's number; the empty text is never kept.
        EXPECT_EQ(Code::keptCount(), before + 2);
    }
    // With the last holders gone at the end of the block, their texts are released and the count
    // is back where it was.
    EXPECT_EQ(Code::keptCount(), before);

    // Pairs in the order of their texts: bytes, not letters or numbers, and a shorter text first.
    const std::vector<std::pair<std::string, std::string>> ordered{{"", "0"},     {"A10", "A9"}, {"B", "a"},
                                                                   {"AB", "AB "}, {"Ç1", "Ğ1"},  {"H1", "H1\x01"}};
    for (const auto& [low, high] : ordered) {
        SCOPED_TRACE(low + " < " + high);
        const Code lowCode{low}, highCode{high};
        EXPECT_LT(lowCode, highCode);
        EXPECT_GT(highCode, lowCode);
        EXPECT_NE(lowCode, highCode);
        // A code made separately from the same text is equal, and so is the plain text itself.
        EXPECT_EQ(lowCode, Code{low});
        EXPECT_EQ(lowCode, low);
        EXPECT_EQ(lowCode.str(), low);
    }
}

TEST(PlanningDemands, LinksCountInTheTotalsOfTheirKindAndTotalsStopAtZero) {
    auto need = demand(20);
    EXPECT_EQ(need.IlkMiktar, 20);
    need.BaglantiEkle(TStokBaglantiData{false, 3, day});
    // The second argument is the number of a planned document. With 0 the 4 counts in the order
    // total alone; with 2 on the next line the 5 counts in the total and in its planned part, so
    // the totals become 9 and 5.
    need.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(*orderLine("H1", day, 9, 77), 0, 4, day, "x", false));
    need.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(*orderLine("H1", day, 9, -1), 2, 5, day, "y", true));
    TTedarikciPlanRec supplier{.CariKodu = "S1"};
    need.BaglantiEkle(TBaglantiDataFactory::YeniBelgeBaglantisi(3, false, 6, "T", supplier, day, 10));
    // The production flag outweighs the letter 'S' given with it: the link becomes one to a work
    // order and its 1 goes to the work order totals, not to the orders.
    TTedarikciPlanRec production{.Uretim = true};
    need.BaglantiEkle(TBaglantiDataFactory::YeniBelgeBaglantisi(4, false, 1, "S", production, day, 1));

    EXPECT_EQ(need.StokKarsilama, 3);
    EXPECT_EQ(need.SiparisToplam, 9);
    EXPECT_EQ(need.SiparisYeniToplam, 5);
    EXPECT_EQ(need.TalepToplam, 6);
    EXPECT_EQ(need.TalepYeniToplam, 6);
    EXPECT_EQ(need.IsemriToplam, 1);
    EXPECT_EQ(need.IsemriYeniToplam, 1);
    // The taken-over link points at a planned document, so it does not count as taken over.
    EXPECT_EQ(need.DevralinanMiktar(), 0);
    // The work order's 1 is not taken off the rest: 20 - 18 leaves 2.
    EXPECT_EQ(need.KalanIhtiyac(), 20 - (3 + 9 + 6));

    // The flag says whether the planned part shrinks too. Here both order totals, 9 and 5, are cut
    // by 100 and stop at zero; with false, below, the requisition total falls from 6 to 4 while
    // its planned part stays 6.
    need.ToplamDus('S', true, 100);
    EXPECT_EQ(need.SiparisToplam, 0);
    EXPECT_EQ(need.SiparisYeniToplam, 0);
    need.ToplamDus('T', false, 2);
    EXPECT_EQ(need.TalepToplam, 4);
    EXPECT_EQ(need.TalepYeniToplam, 6);
    // Stock has no part in this method: the letter 'D' leaves the 3 as it is.
    need.ToplamDus('D', true, 3);
    EXPECT_EQ(need.StokKarsilama, 3);
    EXPECT_EQ(need.KalanIhtiyac(), 20 - (3 + 0 + 4));

    // With false the links go and the totals stay, so a caller can rebuild the links without
    // losing the sums. With true the totals are zeroed as well, even though the list is already
    // empty.
    need.BaglantilariTemizle(false);
    EXPECT_TRUE(need.Baglantilar.empty());
    EXPECT_EQ(need.TalepToplam, 4);
    need.BaglantilariTemizle(true);
    EXPECT_EQ(need.TalepToplam, 0);
    EXPECT_EQ(need.StokKarsilama, 0);
}

TEST(PlanningDemands, AnOverCoveredDemandHasNoOpenNeedButMayHaveANegativeRest) {
    auto need = demand(5);
    need.Karsilanan = 8;
    // Two different measures: the open need is the need less Karsilanan, 5 - 8, stopped at zero.
    // The rest below ignores Karsilanan and subtracts the links, 5 - 7 = -2, without a stop.
    EXPECT_EQ(need.AcikIhtiyac(), 0);
    need.BaglantiEkle(TStokBaglantiData{false, 7, day});
    EXPECT_EQ(need.KalanIhtiyac(), -2);
    // A taken-over cover of an existing document counts once more as taken over; stock's number is -1.
    need.BaglantiEkle(TStokBaglantiData{true, 1, day});
    EXPECT_EQ(need.DevralinanMiktar(), 1);
    // Stock links add up to 7 + 1 = 8 and the taken-over 1 is subtracted once more, which gives
    // -4.
    EXPECT_EQ(need.KalanIhtiyac(), 5 - (1 + 8));
}

TEST(PlanningDemands, LinksAreFoundByTheirDocumentsKey) {
    auto need = demand(20);
    const TSonucMRPProcessIEData workOrder{"H1", "", day, 5, 0, "", 0, "W1", ""};
    need.BaglantiEkle(TBaglantiDataFactory::YeniBelgeBaglantisi(1, false, 2, "S", {.Uretim = true}, day, 2));
    need.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(workOrder, 0, 2, day, "", false));
    need.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(*orderLine("H1", day, 9, 77), 0, 4, day, "", false));
    need.BaglantiEkle(TBaglantiDataFactory::YeniBelgeBaglantisi(2, false, 3, "S", {.CariKodu = "S1"}, day, 3));

    // The first link is to a planned work order and has no number, yet an empty key does not find
    // it; otherwise a search without a number would meet whatever planned work order came first.
    EXPECT_EQ(need.BaglantiBul('I', ""), nullptr);
    EXPECT_EQ(need.BaglantiBul('I', "W1"), &need.Baglantilar[1]);
    EXPECT_EQ(need.BaglantiBul('S', "77"), &need.Baglantilar[2]);
    EXPECT_EQ(need.BaglantiBul('T', "77"), nullptr);
    // A planned order has the key 0, so "0" finds it, while the existing line is found by "77".
    // The kind must match as well, which is why the same "77" finds nothing among requisitions.
    EXPECT_EQ(need.BaglantiBul('S', "0"), &need.Baglantilar[3]);

    // The method adds to the caller's total and does not reset it: 1 + 4 = 5. The planned order's
    // 3 is neither listed nor added.
    double total = 1;
    EXPECT_THAT(need.SiparisBaglantilari(total), ElementsAre(&need.Baglantilar[2]));
    EXPECT_EQ(total, 5);
    EXPECT_THAT(need.IsemriBaglantilari(), ElementsAre(&need.Baglantilar[0], &need.Baglantilar[1]));
    // Of the two planned links, the purchase order is listed here and the work order is not.
    EXPECT_THAT(need.BekleyenBaglantilar(), ElementsAre(&need.Baglantilar[3]));
}

// A demand's links grow past the lengths at which their room is made again, and keep their order through what drops
// some of them; emptied, the list takes new links in the room it had.
TEST(PlanningDemands, LinksKeepTheirOrderAsTheirListGrowsAndDropsSome) {
    auto need = demand(100);
    std::vector<double> added;
    for (int i = 1; i <= 9; ++i) {
        // The returned pointer must be that of the link in its final place, also when adding it
        // made the list move to larger room.
        const auto* link = &need.Baglantilar.emplace_back(TStokBaglantiData{false, static_cast<double>(i), day});
        EXPECT_EQ(link, &need.Baglantilar[need.Baglantilar.size() - 1]);
        added.push_back(i);
    }
    const auto quantities = [&] {
        std::vector<double> all;
        for (const auto& link : need.Baglantilar) all.push_back(link.Miktar);
        return all;
    };
    EXPECT_EQ(quantities(), added);

    // Taken after the last growth, so it stays usable through the erasures below, which shift
    // links within the same room. The first one drops 3, 4 and 5 and returns the place where 6 now
    // stands.
    const auto first = need.Baglantilar.begin();
    EXPECT_EQ(need.Baglantilar.erase(first + 2, first + 5), first + 2);
    EXPECT_THAT(quantities(), ElementsAre(1, 2, 6, 7, 8, 9));
    need.Baglantilar.erase(first + 4, need.Baglantilar.end());
    EXPECT_THAT(quantities(), ElementsAre(1, 2, 6, 7));
    // An empty range erases nothing, and must not touch the four links left.
    need.Baglantilar.erase(first, first);
    EXPECT_EQ(need.Baglantilar.size(), 4u);

    need.BaglantilariTemizle(true);
    EXPECT_TRUE(need.Baglantilar.empty());
    need.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(*orderLine("H1", day, 9, 77), 0, 4, day, "S1", false));
    // The start is the same as before the clearing, so the room was reused. A link of another kind
    // than the ones before must be complete in it, with its supplier and its total.
    EXPECT_EQ(need.Baglantilar.begin(), first);
    EXPECT_EQ(need.Baglantilar[0].CariKodu, "S1");
    EXPECT_EQ(need.SiparisToplam, 4);
}

TEST(PlanningDemands, ChildrenAreKeptInTheOrderTheyWereExplodedUntilCleared) {
    auto parent = demand(10);
    std::vector<std::unique_ptr<TMRPSipProcessData>> children;
    std::vector<DemandIdentity> expected;
    for (int i = 0; i < 5; ++i) {
        // The vector owns the demands through pointers, so its growth does not move them; the
        // parent's list is compared with their identities after each addition.
        parent.AltKayitEkle(
            *children.emplace_back(std::make_unique<TMRPSipProcessData>(TalepTanimi{.Miktar = 1.0 + i})));
        expected.push_back(children.back()->Kimlik());
        EXPECT_THAT(std::vector(parent.AltKayitlar.begin(), parent.AltKayitlar.end()),
                    testing::ElementsAreArray(expected));
    }
    // Clearing the parent's list leaves the children themselves alone, and the first one can be
    // added again.
    parent.AltKayitlar.clear();
    EXPECT_TRUE(parent.AltKayitlar.empty());
    parent.AltKayitEkle(*children.front());
    EXPECT_THAT(std::vector(parent.AltKayitlar.begin(), parent.AltKayitlar.end()), ElementsAre(expected.front()));
}

TEST(PlanningLinks, AssignCopiesAllButTheProposalAndTheTakeOver) {
    TTedarikciPlanRec supplier{.CariKodu = "S1"};
    const auto made = TBaglantiDataFactory::YeniBelgeBaglantisi(3, true, 6, "T", supplier, day, 10);
    TTalepBaglantiData copy;
    // Both fields get a value beforehand to show the difference: the proposed quantity is left as
    // it was, not replaced by 10, while the take-over mark is cleared although it is set on both
    // sides.
    copy.YeniBelgeMiktari = 1;
    copy.Devralindi = true;
    copy.Assign(made);
    EXPECT_EQ(copy.Miktar, 6);
    EXPECT_EQ(copy.Tarih, day);
    EXPECT_EQ(copy.YeniBelgeNo, 3);
    EXPECT_EQ(copy.CariKodu, "S1");
    // The link holds the address of the plan record, not a copy, so the record has to live as long
    // as the link's pointer is used.
    EXPECT_EQ(copy.PlanKaydi, &supplier);
    EXPECT_EQ(copy.SiparisInckey, 0);
    EXPECT_EQ(copy.YeniBelgeMiktari, 1);
    EXPECT_FALSE(copy.Devralindi);

    // A link keeps its kind, and takes only the fields of the other's document that its own kind has.
    const TSonucMRPProcessIEData workOrder{"H1", "", day, 5, 0, "", 0, "W1", ""};
    const auto ofWorkOrder = TBaglantiDataFactory::BaglantiOlustur(workOrder, 0, 2, day, "", false);
    TSatSipBaglantiData line;
    line.Assign(ofWorkOrder);
    EXPECT_EQ(line.Tur(), 'S');
    EXPECT_TRUE(line.IsEmriNo.empty());
    TIsemriBaglantiData toWorkOrder;
    // A work order link takes over the plan record but has no supplier code to fill, so that stays
    // empty. Stock, further down, takes neither of them.
    toWorkOrder.Assign(made);
    EXPECT_EQ(toWorkOrder.Tur(), 'I');
    EXPECT_EQ(toWorkOrder.PlanKaydi, &supplier);
    EXPECT_TRUE(toWorkOrder.CariKodu.empty());
    toWorkOrder.Assign(ofWorkOrder);
    EXPECT_EQ(toWorkOrder.IsEmriNo, "W1");
    TStokBaglantiData stock{false, 0, day};
    stock.Assign(made);
    EXPECT_EQ(stock.Tur(), 'D');
    EXPECT_EQ(stock.PlanKaydi, nullptr);
    EXPECT_TRUE(stock.CariKodu.empty());
}

TEST(PlanningDocumentLists, PlannedDocumentsAreNumberedOnceAndKeptInDateOrder) {
    TBelgeList list;
    // The next free number starts at 1. An existing document does not use one up; the two planned
    // ones get 1 and 2, and the next is then 3.
    EXPECT_EQ(list.YeniBelgeSayisi(), 1);
    list.Ekle(orderLine("h1", day + 5, 5, 10));
    EXPECT_EQ(list.YeniBelgeSayisi(), 1);
    auto& late = list.Ekle(orderLine("H1", day + 9, 2, -1));
    auto& early = list.Ekle(orderLine("H1", day + 1, 3, -1));
    EXPECT_EQ(list.YeniBelgeSayisi(), 3);
    // This is the planned document added last, not the one with the latest date.
    EXPECT_EQ(list.Son, &early);

    // "h1" and "H1" are one item, so its three documents are in one list, ordered by day + 1, day
    // + 5 and day + 9. The pointer is used on through the changes below.
    const auto* documents = list.Liste("h1", "");
    ASSERT_NE(documents, nullptr);
    ASSERT_EQ(documents->size(), 3U);
    EXPECT_EQ((*documents)[0].get(), &early);
    EXPECT_EQ((*documents)[2].get(), &late);

    // Given back, the planned documents that no other demand uses go; numbers are not given again.
    auto need = demand(2, "H1");
    auto other = demand(1, "H1");
    early.KullanimEkle(need, {.Tarih = day, .Miktar = 2});
    late.KullanimEkle(need, {.Tarih = day, .Miktar = 1});
    late.KullanimEkle(other, {.Tarih = day, .Miktar = 1});
    early.Kullanilan = 2;
    late.Kullanilan = 2;
    // The early document goes from 2 to 0 and, being planned, is dropped; the late one goes from 2
    // to 1 and stays for the other demand. The existing document has nothing used and stays all
    // the same.
    list.KullanimlariBirak(need);
    ASSERT_EQ(documents->size(), 2U);
    EXPECT_EQ((*documents)[0]->BelgeAnahtari(), "10");
    EXPECT_EQ((*documents)[1].get(), &late);
    EXPECT_EQ(late.Kullanilan, 1);
    // The last planned document was the one just dropped, so the pointer is cleared and does not
    // refer to freed memory.
    EXPECT_EQ(list.Son, nullptr);
    EXPECT_EQ(list.YeniBelgeSayisi(), 3);

    // A planned document goes after those of its day; a list that a moved date put out of order is sorted whole.
    const auto* existing = (*documents)[0].get();
    const auto orderOf = [&] {
        std::vector<const TSonucMRPProcessBaseData*> order;
        for (const auto& each : *documents) order.push_back(each.get());
        return order;
    };
    auto& sameDay = list.Ekle(orderLine("H1", day + 9, 1, -1));
    EXPECT_THAT(orderOf(), ElementsAre(existing, &late, &sameDay));
    // Moved behind the list's back: the document now sorts at day + 12 but still stands before one
    // of day + 9. Placing the next document by a search alone would rely on an order that is gone.
    late.SiraTarihi = day + 12;
    auto& between = list.Ekle(orderLine("H1", day + 10, 1, -1));
    EXPECT_THAT(orderOf(), ElementsAre(existing, &sameDay, &between, &late));
    // Nor does a walk take the order for the documents' dates any more.
    EXPECT_FALSE(documents->datesInOrder());
}

// The bookings of demands that no later demand can take back are only counted: a document they used is still used.
TEST(PlanningDocumentLists, BookingsOfFinalDemandsAreCountedAndOthersStillGiveTheirsBack) {
    TBelgeList list;
    auto& early = list.Ekle(orderLine("H1", day + 1, 3, -1));
    auto& late = list.Ekle(orderLine("H1", day + 9, 5, -1));
    auto& untouched = list.Ekle(orderLine("H1", day + 12, 1, -1));
    auto first = demand(2);
    auto second = demand(3);
    auto later = demand(1);
    // Two of these bookings of the late document come from one demand with the third between them,
    // so forgetting must pick them out singly and leave the one in the middle.
    early.KullanimEkle(first, {.Tarih = day, .Miktar = 2, .Ayrildi = false});
    late.KullanimEkle(second, {.Tarih = day, .Miktar = 1, .Ayrildi = false});
    late.KullanimEkle(later, {.Tarih = day, .Miktar = 1});
    late.KullanimEkle(second, {.Tarih = day, .Miktar = 2, .Ayrildi = false});
    // Planned documents that nothing has taken go when a demand gives its bookings back.
    early.Kullanilan = 2;
    // Set by hand and kept above zero, since the take-back at the end drops planned documents
    // whose used quantity is zero.
    late.Kullanilan = 2;
    untouched.Kullanilan = 1;
    auto finals = std::vector{first.Kimlik(), second.Kimlik()};
    // The identities are put in ascending order before they are handed over.
    std::ranges::sort(finals);

    list.forgetUses("h1", "", finals);
    EXPECT_TRUE(early.Kullanimlar.empty());
    // The booking itself is gone and only its count is left, which is enough for the document to
    // count as used.
    EXPECT_EQ(early.keptUses, 1U);
    EXPECT_FALSE(early.unused());
    ASSERT_EQ(late.Kullanimlar.size(), 1U);
    EXPECT_EQ(late.Kullanimlar.front().first, later.Kimlik());
    EXPECT_EQ(late.keptUses, 2U);
    // This one has a used quantity of 1 but neither a booking nor a count of forgotten ones, so it
    // is unused: the answer comes from the bookings, not from the quantity.
    EXPECT_TRUE(untouched.unused());

    // The one booking left is given back, 2 - 1 = 1. No booking remains after it, and the count of
    // 2 alone keeps the document marked as used.
    list.KullanimlariBirak(later);
    ASSERT_EQ(list.Liste("H1", "")->size(), 3U);
    EXPECT_TRUE(late.Kullanimlar.empty());
    EXPECT_EQ(late.Kullanilan, 1);
    EXPECT_FALSE(late.unused());
}

// A take-back goes to the documents that the demand booked: one booking of each given back, a planned one left unused
// dropped though another demand's booking still names it, and that demand's later take-back meets it gone. A planned
// document left unused otherwise goes at the next take-back of its item, whoever gives back.
TEST(PlanningDocumentLists, ATakeBackGoesToTheDocumentsTheDemandBooked) {
    TBelgeList list;
    // Adds a planned document whose used quantity is given directly, so the bookings below need
    // not add up to it.
    const auto used = [&](double quantity, int days) -> TSonucMRPProcessBaseData& {
        auto line = orderLine("H1", day + days, 5, -1);
        line->Kullanilan = quantity;
        return list.Ekle(std::move(line));
    };
    auto& early = used(2, 1);
    auto& twice = used(4, 3);
    auto& other = used(2, 3);
    auto& later = used(1, 6);
    auto first = demand(4);
    auto workOrder = demand(4);
    auto second = demand(2);
    early.KullanimEkle(first, {.Tarih = day, .Miktar = 2});
    early.KullanimEkle(workOrder, {.Tarih = day, .Miktar = 4, .Ayrildi = false});
    twice.KullanimEkle(first, {.Tarih = day, .Miktar = 1});
    twice.KullanimEkle(second, {.Tarih = day, .Miktar = 1});
    twice.KullanimEkle(first, {.Tarih = day, .Miktar = 1});
    other.KullanimEkle(second, {.Tarih = day, .Miktar = 1});
    const auto* documents = list.Liste("H1", "");
    const auto order = [&] {
        std::vector<const TSonucMRPProcessBaseData*> each;
        for (const auto& belge : *documents) each.push_back(belge.get());
        return each;
    };

    // Takes one booking from each document the demand used. The early one falls from 2 to 0 and
    // goes, even though the other demand's booking of 4 is still on it; the one booked twice falls
    // from 4 to 3 and stays in the demand's list for its second booking.
    list.KullanimlariBirak(first);
    EXPECT_THAT(order(), ElementsAre(&twice, &other, &later));
    EXPECT_EQ(twice.Kullanilan, 3);
    EXPECT_THAT(first.bookedDocuments, ElementsAre(&twice));
    list.KullanimlariBirak(first);
    EXPECT_EQ(twice.Kullanilan, 2);
    EXPECT_TRUE(first.bookedDocuments.empty());
    // The only document this demand booked is already gone. The call must not reach for it,
    // changes nothing in the list, and still empties the demand's own list of documents.
    list.KullanimlariBirak(workOrder);
    EXPECT_THAT(order(), ElementsAre(&twice, &other, &later));
    EXPECT_TRUE(workOrder.bookedDocuments.empty());

    later.Kullanilan = 0;
    // The list does not see a quantity that is changed directly on a document, so it is told to
    // look at this one. The next take-back of the item then drops it, although the demand giving
    // back never booked it.
    documents->mayBeUnused(later);
    list.KullanimlariBirak(second);
    EXPECT_THAT(order(), ElementsAre(&twice, &other));
    EXPECT_EQ(twice.Kullanilan, 1);
    EXPECT_EQ(other.Kullanilan, 1);
    EXPECT_TRUE(second.bookedDocuments.empty());
}

TEST(PlanningDocumentLists, ItemsAreFoundByTheirKeyAlone) {
    TBelgeList list;
    // 36 characters, one more than the key compares: the text ending in "2" finds the same list,
    // because the two differ just in the last character and in letter case.
    const std::string long36 = std::string(35, 'A') + "1";
    list.Ekle(orderLine(long36, day, 5, 10));
    list.Ekle(orderLine("b", day + 2, 4, 11, 1));
    list.Ekle(orderLine("B", day + 4, 7, 12));
    list.Ekle(orderLine("B", day + 6, 9, 13));
    EXPECT_NE(list.Liste(std::string(35, 'a') + "2", ""), nullptr);
    EXPECT_EQ(list.Liste("C", ""), nullptr);
    EXPECT_EQ(list.Liste("B", "X"), nullptr);
    EXPECT_EQ(list.AnahtarlaBul("b", "", "12")->Miktar, 7);
    EXPECT_EQ(list.AnahtarlaBul("C", "", "12"), nullptr);
    EXPECT_EQ(list.NoIleBul("C", "", 0), nullptr);
    // Lines that are not planned share the number 0, and the first by date is returned.
    EXPECT_EQ(list.NoIleBul("B", "", 0)->Miktar, 4);

    // After the first day up to the last, and no further than the first document beyond it.
    EXPECT_EQ(list.AralikToplami("B", "", day + 2, day + 6), 7 + 9);
    EXPECT_EQ(list.AralikToplami("B", "", day, day + 4), 3 + 7);
    EXPECT_EQ(list.AralikToplami("C", "", day, day + 4), 0);

    // By a demand's codes the lists asked for before are found again, until they are freed or made.
    const Code lower{"b"}, upper{"B"}, other{"C"}, none;
    // Asked by codes, the answer may be remembered, so the same questions are repeated in turn
    // with a different item and a miss between them.
    const auto* byCodes = list.Liste(lower, none);
    EXPECT_EQ(byCodes, list.Liste("B", ""));
    EXPECT_EQ(list.Liste(upper, none), byCodes);
    EXPECT_EQ(list.Liste(other, none), nullptr);
    EXPECT_EQ(list.Liste(lower, none), byCodes);
    // Freeing the list must also drop what was remembered for both spellings, or the lookups below
    // would return a pointer to freed memory.
    list.Birak("B", "");
    EXPECT_EQ(list.Liste(lower, none), nullptr);
    EXPECT_EQ(list.Liste(upper, none), nullptr);
    EXPECT_NE(list.Liste(Code{long36}, none), nullptr);
    list.Ekle(orderLine("c", day, 1, 14));
    // The miss found earlier for this code must not be remembered either, now that the list
    // exists.
    EXPECT_NE(list.Liste(other, none), nullptr);
}

TEST(PlanningPlanLines, LinesAreNumberedByTheirPlace) {
    TPlanList plan;
    EXPECT_EQ(plan.Ekle({.StokKodu = "P", .Miktar = 5}), 0);
    // The number given by the caller, 9, is replaced by the line's place, which is also what the
    // method returns.
    EXPECT_EQ(plan.Ekle({.StokKodu = "Q", .Sira = 9}), 1);
    EXPECT_EQ(plan.Satirlar()[1].Sira, 1);
}

TEST(PlanningOptions, TheOrderDetailRunFollowsOrdersOfPlannedProductsAndGathersRequisitionsWeekly) {
    const auto options = TMRPProcessOptions::SiparisDetayli();
    EXPECT_TRUE(options.Kaynak1IsemriMusSipKont);
    EXPECT_FALSE(options.Kaynak1SiparisMusSipKont || options.Kaynak2IsemriMusSipKont || options.Kaynak4TalepMusSipKont);
    EXPECT_TRUE(options.Kaynak1IsemriAtla && options.SiparisAtla && options.TalepAtla);
    EXPECT_FALSE(options.Kaynak2IsemriAtla);
    EXPECT_EQ(options.SiparisOptions.PeriyotTipi, PeriodUnit::day);
    EXPECT_EQ(options.IsemriOptions.HaftaGunu, 1);
    // Requisitions are gathered by week of the year while orders, above, are gathered by day.
    EXPECT_EQ(options.TalepOptions.PeriyotTipi, PeriodUnit::weekOfYear);
    EXPECT_EQ(options.TalepOptions.Tolerans, 1);
    EXPECT_EQ(options.TalepOptions.HaftaGunu, 2);
}

TEST(PlanningOptions, OrderDetailTrackingIsTheProgramSwitchReadAtEveryCall) {
    TestHome home;
    TestSession current{home};
    EXPECT_FALSE(MusSipDetayTakip());
    // The switch is added between the two calls, so an answer kept from the first one would still
    // say false.
    current->CustomPrm.Add("MRP", "MUSSIPDETAYTAKIP", "");
    EXPECT_TRUE(MusSipDetayTakip());
}

TEST(PlanningResultRows, RequestsThatDifferInLetterCaseMeetOnOneRow) {
    TMRPSatirlari rows;
    TMRPRec first{.STOK_KODU = "h1", .YAPKOD = "red", .Tarih = day};
    first.URET_MIK = 2;
    // The key is made in a statement of its own, before the row is moved from. In one call with
    // the move, the order of the two arguments would be open and the key could be built from
    // emptied codes.
    auto key = MRPAnahtari(first);
    rows.AddRecord(std::move(key), std::move(first));
    const TMRPRec second{.STOK_KODU = "H1", .YAPKOD = "RED", .Tarih = day};
    auto* met = rows.find(MRPAnahtari(second));
    ASSERT_NE(met, nullptr);
    EXPECT_EQ(met->URET_MIK, 2);

    TMRPDetayRec path{.HAMKOD = "h1", .HAMTAR = day, .TEPESIPKONT = 7};
    // Three pairs of 35 and 8 characters come first. Then the empty order number is padded to 15
    // blanks and the 7 to ten digits, so that comparing the texts also orders the numbers.
    EXPECT_EQ(DetayAnahtari(path).substr(35 + 8 + 35 + 8 + 35 + 8, 25), std::string(15, ' ') + "0000000007");
}

// The day rows keep their keys' heads once; they must still follow, find and drop the keys as the texts would.
TEST(PlanningResultRows, DayRowsKeepTheOrderAndTheFloorsOfTheirKeysAsTexts) {
    // One code is longer than the key's item part and one fills it exactly, the cases where a
    // wrongly cut head would confuse two items.
    const std::string longCode(40, 'A'), fullCode(35, 'A');
    struct Row {
        std::string item, variant;
        int days;
    };
    const std::vector<Row> added{{"B", "", 0},  {"A", "", 5},  {longCode, "", 1},     {fullCode, "X", 2},
                                 {"A", "", 1},  {"A", "X", 0}, {fullCode, "", 3},     {"A", "", 5},
                                 {"a!", "", 2}, {"B", "", 0},  {fullCode, "aaaaa", 0}};
    // The plain tree of whole keys serves as the measure: the rows with shared heads must agree
    // with it on each question below.
    TRecordTree<TMRPRec> texts;
    TMRPSatirlari rows;
    for (std::size_t at = 0; at < added.size(); ++at) {
        const auto& [item, variant, days] = added[at];
        const auto key = MRPAnahtari(item, variant, day + days);
        // The quantity is the place in the list of additions, so rows with equal keys can still be
        // told apart in a walk.
        texts.AddRecord(key, TMRPRec{.URET_MIK = static_cast<double>(at)});
        rows.AddRecord(key, TMRPRec{.URET_MIK = static_cast<double>(at)});
    }
    const auto walked = [](const auto& tree) {
        std::vector<std::pair<std::string, double>> seen;
        tree.Walk([&](const std::string& key, const TMRPRec& row) { seen.emplace_back(key, row.URET_MIK); });
        return seen;
    };
    EXPECT_EQ(walked(rows), walked(texts));
    for (const auto& [item, variant, days] : added)
        for (const int offset : {-1, 0, 1}) {
            const auto key = MRPAnahtari(item, variant, day + days + offset);
            EXPECT_EQ(rows.Find(key), texts.Find(key)) << key;
            EXPECT_EQ(rows.FindFloor(key), texts.FindFloor(key)) << key;
        }
    // "0" is below the first letter of the items added, so there is no row at or before it.
    EXPECT_EQ(rows.FindFloor(MRPAnahtari("0", "", day)), TMRPSatirlari::none);
    // "AB" has no rows of its own and lies between A and B, so its floor belongs to another item.
    EXPECT_EQ(rows.FindFloor(MRPAnahtari("AB", "", day)), texts.FindFloor(MRPAnahtari("AB", "", day)));

    rows.Delete(4);
    texts.Delete(4);
    rows.Reorganize();
    texts.Reorganize();
    // Of eleven rows one is deleted, and A at day + 5 and B at the common day each lose their
    // second row: 11 - 1 - 2 = 8.
    EXPECT_EQ(rows.Count(), 8) << "the later rows of equal keys go";
    EXPECT_EQ(walked(rows), walked(texts));
    for (int index = 0; index < rows.Count(); ++index)
        EXPECT_EQ(rows.Records(index).URET_MIK, texts.Records(index).URET_MIK);
}

// An item's lists in two configurations are done apart, with another item's between them, and the ways of the two
// interleave by their dates; what was set aside comes back as one tree of all the rows would give it, every field.
TEST(PlanningResultRows, RowsSetAsideComeBackInTheOrderOfAllTheirKeys) {
    // Gives the fields values that show a loss: a negative third and 0.1 have no exact binary
    // form, and the Turkish letters take two bytes each.
    const auto way = [](std::string item, std::string variant, int days, double quantity) {
        return TMRPDetayRec{.HAMKOD = std::move(item),
                            .HAMYAPKOD = std::move(variant),
                            .HAMTAR = day + days,
                            .MAMKOD = "P",
                            .MAMTAR = day + days + 2,
                            .HAMMIK = quantity,
                            .MAMMIK = -quantity / 3,
                            .HATA = day - 1,
                            .TEPEMAM = "Ürün",
                            .TEPEMAMYAPKOD = "T",
                            .TEPETAR = day + 30,
                            .ISEMMIK = 0.1,
                            .TEPESIPNO = "C1",
                            .TEPESIPKONT = days};
    };
    const auto shown = [](const TMRPDetayRec& row) {
        // The default format prints the shortest decimal that reads back to the same number, so
        // two rows with equal texts have equal quantities too.
        return fmt::format("{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", row.HAMKOD.str(), row.HAMYAPKOD.str(),
                           row.HAMTAR.days(), row.MAMKOD.str(), row.MAMYAPKOD.str(), row.MAMTAR.days(), row.HAMMIK,
                           row.MAMMIK, row.HATA.days(), row.TEPEMAM.str(), row.TEPEMAMYAPKOD.str(), row.TEPETAR.days(),
                           row.ISEMMIK, row.TEPESIPNO.str(), row.TEPESIPKONT);
    };
    // Variant X of A has day + 3 and day + 1, and the last list brings day + 2 for the empty
    // variant. Read back by date, their quantities must come as 2, 4, 1, across lists that were
    // kept apart. The empty list must add nothing.
    const std::vector<std::vector<TMRPDetayRec>> lists{
        {way("A", "X", 3, 1), way("A", "X", 1, 2)}, {way("B", "", 0, 3)}, {}, {way("A", "", 2, 4), way("a", "", 0, 5)}};
    TRecordTree<TMRPDetayRec> whole, list;
    FinalRows<TMRPDetayRec> aside;
    for (const auto& rows : lists) {
        for (const auto& row : rows) {
            whole.AddRecord(DetayAnahtari(row), row);
            list.AddRecord(DetayAnahtari(row), row);
        }
        // The rows have to be kept before the tree is cleared, since the same tree then gathers
        // the next list.
        aside.keep(list);
        list.Clear();
    }
    EXPECT_EQ(aside.size(), 5U);
    std::vector<std::string> expected, given;
    whole.Walk([&](const std::string&, const TMRPDetayRec& row) { expected.push_back(shown(row)); });
    aside.walk([&](const TMRPDetayRec& row) { given.push_back(shown(row)); });
    EXPECT_EQ(given, expected);
    // The codes of a row must come back in their own fields, the item A apart from its variant X.
    EXPECT_THAT(given, testing::Contains(testing::StartsWith("A|X|")));
    EXPECT_EQ(aside.size(), 0U) << "the rows are given back once";

    // A day row keeps every field it has; one with a subcontracting entry is never set aside.
    TMRPSatirlari days;
    // The numbers differ from field to field, so two fields swapped on the way out or back would
    // show in the text below.
    days.AddRecord(MRPAnahtari("H1", "Y", day), TMRPRec{.STOK_KODU = "H1",
                                                        .YAPKOD = "Y",
                                                        .Tarih = day,
                                                        .Eski = true,
                                                        .BUGUN_GIRIS = 1,
                                                        .BUGUNSIPGIRIS = 2,
                                                        .BUGUNISEMGIRIS = 3,
                                                        .BUGUN_BAKIYE = -4.25,
                                                        .ACIKLAMA = "Yeni revizyona geçildi",
                                                        .URET_MIK = 5,
                                                        .BRUT_GEREK = 6,
                                                        .DEVSTOK = 7,
                                                        .DEVSIP = 8,
                                                        .DEVTALEP = 9,
                                                        .DEVISEM = 10,
                                                        .DEVIR_BAKIYE = 11,
                                                        .ZOD_GEREK = 1e-9,
                                                        .Sira = 12,
                                                        .UstSeviyeSatiri = true,
                                                        .AsgariStokDahil = true});
    FinalRows<TMRPRec> dayRows;
    dayRows.keep(days);
    std::vector<std::string> dayShown;
    dayRows.walk([&](const TMRPRec& row) {
        dayShown.push_back(fmt::format(
            "{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}|{}", row.STOK_KODU.str(), row.YAPKOD.str(),
            row.Tarih.days(), row.Eski, row.BUGUN_GIRIS, row.BUGUNSIPGIRIS, row.BUGUNISEMGIRIS, row.BUGUN_BAKIYE,
            row.ACIKLAMA.str(), row.URET_MIK, row.BRUT_GEREK, row.DEVSTOK, row.DEVSIP, row.DEVTALEP, row.DEVISEM,
            row.DEVIR_BAKIYE, row.ZOD_GEREK, row.Sira, row.UstSeviyeSatiri, row.AsgariStokDahil));
    });
    EXPECT_THAT(dayShown, ElementsAre(fmt::format("H1|Y|{}|true|1|2|3|-4.25|Yeni revizyona geçildi|5|6|7|8|9|10|11|"
                                                  "1e-09|12|true|true",
                                                  day.days())));
    // Adds an entry to the row inside the tree. Keeping it is refused with an exception, so the
    // entry cannot be dropped without notice.
    days.find(MRPAnahtari("H1", "Y", day))->FasonListesi.items().push_back(std::make_unique<TFasonKaydi>());
    EXPECT_THROW(dayRows.keep(days), std::logic_error);
}

// The rows wait in the temporary folder that the process is given, on a file that leaves no name there; a folder that
// is none is a failure of the run, not a loss of its rows.
TEST(PlanningResultRows, RowsAreSetAsideInTheTemporaryFolderWithoutAName) {
    const TemporaryFolder temporary;
    const auto& folder = temporary.path();
    const char* before = std::getenv("TMPDIR");
    // Copied at once, because changing the variable may invalidate the pointer that getenv gave.
    // The lambda below uses that pointer just to tell whether the variable was set at all.
    const std::string kept = before ? before : "";
    const auto restore = [&] { before ? ::setenv("TMPDIR", kept.c_str(), 1) : ::unsetenv("TMPDIR"); };
    TRecordTree<TMRPDetayRec> ways;
    ways.AddRecord("K", TMRPDetayRec{.HAMKOD = "K", .HAMMIK = 2});

    ::setenv("TMPDIR", folder.c_str(), 1);
    FinalRows<TMRPDetayRec> aside;
    aside.keep(ways);
    // Looked at while the rows are still held, between keeping and walking; the walk afterwards
    // still gives the 2, so they do not depend on a name in the folder.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    std::vector<double> given;
    aside.walk([&](const TMRPDetayRec& row) { given.push_back(row.HAMMIK); });
    EXPECT_THAT(given, ElementsAre(2));

    ::setenv("TMPDIR", (folder / "none").c_str(), 1);
    FinalRows<TMRPDetayRec> nowhere;
    EXPECT_THAT([&] { nowhere.keep(ways); },
                testing::ThrowsMessage<Exception>(testing::HasSubstr("The rows set aside could not be kept")));
    // The variable belongs to the whole process, so later cases would otherwise get the missing
    // folder. The checks above do not end the case when they fail, and this line is still reached.
    restore();
}

} // namespace
} // namespace talvoren::test
