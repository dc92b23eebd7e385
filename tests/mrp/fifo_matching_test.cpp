/*
 * Matches needs with existing and planned documents in date order, with one matcher that goes by
 * quantity and one that also respects customer order lines. Documents live in a list per item; a
 * match adds a link to the need and a use to the document, and a planned document also takes over
 * the need's date and order line. Because matchers pass by spent documents and dates can move,
 * several tests change a list between matches and check that no open document is missed. The last
 * part covers the creators that make new documents.
 */
#include "mrp/matching/fifo.hpp"
#include "mrp/records/item_planning.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

// 2 March 2026 is a Monday.
DateTime march(int day) {
    return DateTime::of(2026, 3, day);
}

// Builds the documents of item H1 in one list that owns them. The references returned stay good
// while more are added, but a planned document ends when the list drops it for want of users.
struct Documents {
    TBelgeList liste;

    // A number marks the work order as an existing one. What has been produced is no longer
    // available: 10 with 4 produced offers 6.
    TSonucMRPProcessBaseData& workOrder(std::string no, DateTime date, double quantity, double produced = 0,
                                        std::string order = "", std::int32_t line = 0) {
        return liste.Ekle(std::make_unique<TSonucMRPProcessIEData>("H1", "", date, quantity, produced, std::move(order),
                                                                   line, std::move(no), ""));
    }
    // Without a number the work order counts as planned. The counter has moved on by the time Ekle
    // returns, so one is taken off to get this document's own number.
    TSonucMRPProcessBaseData& plannedWorkOrder(DateTime date, double quantity, std::string order = "",
                                               std::int32_t line = 0) {
        auto& made = liste.Ekle(
            std::make_unique<TSonucMRPProcessIEData>("H1", "", date, quantity, 0, std::move(order), line, "", ""));
        made.YeniBelgeNo = liste.YeniBelgeSayisi() - 1;
        return made;
    }
    // A negative key stands for a planned requisition, which gets a running number; any other key
    // is that of an existing one.
    TSonucMRPProcessBaseData& requisition(std::int32_t key, DateTime date, double quantity, std::string supplier,
                                          std::string order = "", std::int32_t line = 0) {
        auto& made = liste.Ekle(std::make_unique<TSonucMRPProcessTalepData>(
            "H1", "", date, quantity, 0, key, std::move(order), line, std::move(supplier)));
        if (key < 0) made.YeniBelgeNo = liste.YeniBelgeSayisi() - 1;
        return made;
    }
};

// Without an order the need is a general one. The plan number 7 is found again in the uses that a
// match records.
TMRPSipProcessData need(double quantity, DateTime date, std::string order = noCustomerOrder, std::int32_t line = 0) {
    return TMRPSipProcessData{{.StokKodu = "H1",
                               .Miktar = quantity,
                               .SiparisNo = std::move(order),
                               .SiparisKont = line,
                               .PlanNo = 7,
                               .IhtiyacTarihi = date}};
}

std::vector<double> linkQuantities(const TMRPSipBaseData& talep) {
    std::vector<double> quantities;
    for (const auto& link : talep.Baglantilar) quantities.push_back(link.Miktar);
    return quantities;
}

using testing::ElementsAre;
using testing::IsEmpty;

TEST(FifoMatching, CumulativeMatcherTakesDueDocumentsInOrderUntilCovered) {
    Documents docs;
    auto& first = docs.workOrder("W1", march(2), 10);
    auto& second = docs.workOrder("W2", march(3), 10, 4);
    auto& late = docs.workOrder("W3", march(20), 50);
    TMRPProcessBaseOptions options;
    TFIFOKumuleBelgeController matcher{options, false};

    auto talep = need(15, march(10));
    // W1 offers 10 and W2 the 6 not yet produced. W3 is due on the 20th, after the need, and is
    // not counted.
    EXPECT_EQ(matcher.KullanilabilirToplam(talep, docs.liste), 16);
    EXPECT_EQ(matcher.AnahtarliToplam(talep, docs.liste), 16);
    matcher.Eslestir(talep, docs.liste);

    EXPECT_EQ(talep.Karsilanan, 15);
    EXPECT_THAT(linkQuantities(talep), ElementsAre(10, 5));
    EXPECT_EQ(talep.IsemriToplam, 15);
    EXPECT_EQ(first.Kullanilan, 10);
    EXPECT_EQ(second.Kullanilan, 5);
    ASSERT_EQ(first.Kullanimlar.size(), 1u);
    // A use is filed under the need's identity, which is how it is found again when the need is
    // given back.
    EXPECT_EQ(first.Kullanimlar[0].first, talep.Kimlik());
    EXPECT_EQ(first.Kullanimlar[0].second.Miktar, 10);
    EXPECT_EQ(first.Kullanimlar[0].second.PlanNo, 7);
    EXPECT_THAT(late.Kullanimlar, IsEmpty());

    // A need of 0 leaves neither a link nor a use, and the 1 left of the 16 stays available.
    auto covered = need(0, march(10));
    matcher.Eslestir(covered, docs.liste);
    EXPECT_THAT(covered.Baglantilar, IsEmpty());
    EXPECT_EQ(second.Kullanilan, 5);
    EXPECT_EQ(matcher.KullanilabilirToplam(covered, docs.liste), 1);
}

TEST(FifoMatching, WorkOrderRequirementsAreCoveredWithoutChargingOrNotAtAll) {
    TMRPProcessBaseOptions options;
    const TalepTanimi tanim{.StokKodu = "H1", .Miktar = 4, .IhtiyacTarihi = march(9)};

    {
        Documents docs;
        auto& order = docs.workOrder("W1", march(2), 10);
        TMRPProcessWorkOrderData talep{tanim};
        // A work order's own requirement is marked as covered and linked with 4, but the
        // document's used quantity stays at 0, so others can still take all 10.
        TFIFOKumuleBelgeController{options, false}.Eslestir(talep, docs.liste);
        EXPECT_EQ(talep.Karsilanan, 4);
        EXPECT_EQ(order.Kullanilan, 0);
        EXPECT_THAT(linkQuantities(talep), ElementsAre(4));
        // Given back, the cover frees nothing, as it took nothing.
        order.KullanimSil(talep);
        EXPECT_EQ(order.Kullanilan, 0);
        EXPECT_EQ(order.KullanilabilirMiktar(), 10);
    }
    {
        // The decreasing operator covers nothing, yet the document is linked, with 0, and stamped with the need.
        Documents docs;
        auto& planned = docs.plannedWorkOrder(march(2), 10);
        TMRPProcessWorkOrderData talep{tanim};
        talep.SiparisNo = "SO1";
        talep.SiparisKont = 0;
        TFIFOMusSipKontController{options, true}.Eslestir(talep, docs.liste);
        EXPECT_EQ(talep.Karsilanan, 0);
        EXPECT_THAT(linkQuantities(talep), ElementsAre(0));
        EXPECT_EQ(talep.Baglantilar[0].YeniBelgeNo, 1);
        ASSERT_EQ(planned.Kullanimlar.size(), 1u);
        EXPECT_EQ(planned.Kullanimlar[0].second.Miktar, 0);
        // The planned document moves from 2 to 9 March, the day of the need it was linked to, even
        // though it gives a quantity of 0.
        EXPECT_EQ(planned.SiraTarihi, march(9));
        EXPECT_EQ(planned.TepeSipNo, "SO1");
    }
}

TEST(FifoMatching, OrderLineDocumentsServeOnlyTheirOwnLine) {
    Documents docs;
    auto& ofLine = docs.requisition(11, march(2), 30, "", "SO1", 1);
    auto& free = docs.requisition(12, march(3), 10, "");
    auto& general = docs.requisition(13, march(2), 10, "", "999999999999999", 1);
    TMRPProcessBaseOptions options;
    TFIFOMusSipKontController matcher{options, false};

    auto own = need(32, march(10), "so1", 1);
    // The line's own 30 and the free 10. The document of order 999999999999999 is left out, and
    // "so1" matches SO1 whatever the case.
    EXPECT_EQ(matcher.KullanilabilirToplam(own, docs.liste), 40);
    matcher.Eslestir(own, docs.liste);
    // The document of the line is emptied before the free one gives the missing 2.
    EXPECT_THAT(linkQuantities(own), ElementsAre(30, 2));
    EXPECT_EQ(ofLine.Kullanilan, 30);
    EXPECT_EQ(free.Kullanilan, 2);

    // Opens the SO1 document again, so that its 30 would be there for SO2 if the line were not
    // checked. SO2 gets just the 8 left of the free one.
    ofLine.Kullanilan = 0;
    auto other = need(20, march(10), "SO2", 1);
    matcher.Eslestir(other, docs.liste);
    EXPECT_THAT(linkQuantities(other), ElementsAre(8));
    EXPECT_EQ(ofLine.Kullanilan, 0);

    // The free document is spent by now, and the one carrying the same order and line as this need
    // is not used for it either.
    auto generalNeed = need(5, march(10), "999999999999999", 1);
    matcher.Eslestir(generalNeed, docs.liste);
    EXPECT_THAT(generalNeed.Baglantilar, IsEmpty());
    EXPECT_EQ(general.Kullanilan, 0);

    // A line's need covered all but a trifle stops at the line's first document, spent, and takes no other.
    Documents spent;
    spent.requisition(21, march(2), 10, "", "SO1", 1);
    auto& next = spent.requisition(22, march(3), 10, "", "SO1", 1);
    auto whole = need(10, march(10), "SO1", 1);
    matcher.Eslestir(whole, spent.liste);
    ASSERT_THAT(linkQuantities(whole), ElementsAre(10));
    auto trifle = need(1, march(10), "SO1", 1);
    // 0.00005 are still open, which the matcher takes as covered once it has reached the line's
    // first document.
    trifle.Karsilanan = 0.99995;
    matcher.Eslestir(trifle, spent.liste);
    EXPECT_THAT(trifle.Baglantilar, IsEmpty());
    EXPECT_EQ(next.Kullanilan, 0);
}

TEST(FifoMatching, WithLineTrackingAPlannedDocumentBelongsToTheFirstLineThatTakesIt) {
    Documents docs;
    auto& planned = docs.plannedWorkOrder(march(2), 10);
    TMRPProcessBaseOptions options;
    TFIFOMusSipKontController matcher{options, true};

    auto first = need(4, march(9), "SO1", 1);
    matcher.Eslestir(first, docs.liste);
    EXPECT_THAT(linkQuantities(first), ElementsAre(4));
    // The planned document belonged to no line. The first match stamps it with the need's order
    // line and date.
    EXPECT_EQ(planned.TepeSipNo, "SO1");
    EXPECT_EQ(planned.TepeSipKont, 1);
    EXPECT_EQ(planned.SiraTarihi, march(9));

    // 6 are left in the document, but it now belongs to SO1, so another order gets nothing and
    // does not move its date.
    auto otherLine = need(3, march(12), "SO2", 1);
    matcher.Eslestir(otherLine, docs.liste);
    EXPECT_THAT(otherLine.Baglantilar, IsEmpty());

    auto sameLine = need(5, march(12), "SO1", 1);
    matcher.Eslestir(sameLine, docs.liste);
    EXPECT_THAT(linkQuantities(sameLine), ElementsAre(5));
    EXPECT_EQ(planned.Kullanilan, 9);
    // A later need of the same line moves the document's date on with it.
    EXPECT_EQ(planned.SiraTarihi, march(12));
}

TEST(FifoMatching, WindowCountsDaysFromTheShippingDayOrWeeksAndMonthsOfTheYear) {
    TTedarikciPlanRec weekly{.NakliyeSuresi = 2, .YuklemePeriyotTipi = 'H', .YuklemeGunu = 2};
    TTedarikciPlanRec everyDay;
    struct Case {
        DateTime document, needed;
        PeriodUnit unit;
        std::int32_t tolerance;
        const TTedarikciPlanRec* line;
        bool inside;
    };
    // Days count both before and after the need. Weeks and months are compared by their number in
    // the year: April 2025 and March 2026 are one apart and fit, while the last weeks of 2025 and
    // the first of 2026 are far apart. A unit that is none of the three finds nothing.
    const Case cases[] = {
        {march(8), march(10), PeriodUnit::day, 2, &everyDay, true},
        {march(7), march(10), PeriodUnit::day, 2, &everyDay, false},
        {march(13), march(10), PeriodUnit::day, 3, nullptr, true},
        // Shipped on Mondays with two days of transport, a Friday need counts from the Wednesday before.
        {march(11), march(13), PeriodUnit::day, 0, &weekly, true},
        {march(13), march(13), PeriodUnit::day, 0, &weekly, false},
        {march(9), march(2), PeriodUnit::weekOfYear, 1, &weekly, true},
        {march(16), march(2), PeriodUnit::weekOfYear, 1, nullptr, false},
        {DateTime::of(2025, 12, 22), DateTime::of(2026, 1, 2), PeriodUnit::weekOfYear, 1, nullptr, false},
        {DateTime::of(2025, 4, 30), march(31), PeriodUnit::monthOfYear, 1, nullptr, true},
        {DateTime::of(2026, 1, 31), march(1), PeriodUnit::monthOfYear, 1, nullptr, false},
        {march(10), march(10), static_cast<PeriodUnit>(3), 5, nullptr, false},
    };
    Documents docs;
    auto& document = docs.requisition(-1, march(1), 1, "");
    for (const auto& each : cases) {
        // The window is measured from SiraTarihi, so one document can serve all cases by having
        // that date changed.
        document.SiraTarihi = each.document;
        const auto talep = need(1, each.needed);
        TTalepBaglantiData link;
        // The supplier line carries the shipping rule. It may be null, and the need's own date
        // then counts.
        link.PlanKaydi = each.line;
        EXPECT_EQ(PencereIcinde(document, talep, link, each.tolerance, each.unit), each.inside)
            << eightDigitDate(each.document) << " " << eightDigitDate(each.needed);
    }
}

TEST(FifoMatching, ExistingPlannedDocumentOfTheSameSupplierWithinTheWindow) {
    Documents docs;
    docs.requisition(21, march(2), 5, "SUP1");
    docs.requisition(-1, march(3), 5, "SUP2");
    // Two days before the need and of the same supplier, whatever the case of its code. The other
    // planned ones are of SUP2, due on the 20th, or tied to a line.
    auto& fits = docs.requisition(-1, march(4), 5, "Sup1");
    docs.requisition(-1, march(20), 5, "SUP1");
    auto& ofLine = docs.requisition(-1, march(5), 5, "SUP1", "SO1", 1);
    TTedarikciPlanRec supplier{.CariKodu = "sup1"};
    const auto link = TBaglantiDataFactory::YeniBelgeBaglantisi(0, false, 3, "T", supplier, march(6), 3);
    auto talep = need(3, march(6));

    TMRPProcessBaseOptions options{.Tolerans = 3};
    EXPECT_EQ(TFIFOKumuleBelgeController(options, false).MevcutBelgeBul(link, talep, docs.liste), &fits);
    // The matching document is two days away from the need, so a tolerance of 1 no longer reaches
    // it.
    options.Tolerans = 1;
    EXPECT_EQ(TFIFOKumuleBelgeController(options, false).MevcutBelgeBul(link, talep, docs.liste), nullptr);

    auto lineNeed = need(3, march(6), "SO1", 1);
    // The line's own document of 5 March is one day away. The same matcher gives nothing for the
    // general need, although a general document of the supplier exists, due on the 4th.
    EXPECT_EQ(TFIFOMusSipKontController(options, false).MevcutBelgeBul(link, lineNeed, docs.liste), &ofLine);
    EXPECT_EQ(TFIFOMusSipKontController(options, false).MevcutBelgeBul(link, talep, docs.liste), nullptr);
}

TEST(FifoMatching, DocumentsAreFoundInListOrderBeforeAndAfterAPlaceMovesOutOfDateOrder) {
    // Planned work orders of 10 from 2 to 6 March; that of 4 March is of line SO1/1, the first of 5 March of SO2/1.
    Documents docs;
    docs.plannedWorkOrder(march(2), 10);
    auto& third = docs.plannedWorkOrder(march(3), 10);
    auto& ofLine = docs.plannedWorkOrder(march(4), 10, "SO1", 1);
    auto& secondLine = docs.plannedWorkOrder(march(5), 10, "SO2", 1);
    auto& fifth = docs.plannedWorkOrder(march(5), 10);
    auto& sixth = docs.plannedWorkOrder(march(6), 10);
    const TTedarikciPlanRec made{.Uretim = true};
    const auto link = TBaglantiDataFactory::YeniBelgeBaglantisi(0, false, 3, "", made, march(5), 3);
    // The matchers refer to these options instead of copying them: the tolerance changed further
    // down applies to matchers already made. The options must therefore outlive them.
    TMRPProcessBaseOptions options{.Tolerans = 1};
    TFIFOKumuleBelgeController free{options, true};
    TFIFOMusSipKontController lines{options, true};

    // Within a day of 5 March, the first of that date belongs to a line, so the second is taken; within a day of the
    // 4th, that of the day before.
    auto general = need(3, march(5));
    EXPECT_EQ(free.MevcutBelgeBul(link, general, docs.liste), &fifth);
    general.IhtiyacTarihi = march(4);
    EXPECT_EQ(free.MevcutBelgeBul(link, general, docs.liste), &third);
    // Shipped on Mondays with two days of transport, a Friday need counts from the Wednesday before.
    const TTedarikciPlanRec weekly{.Uretim = true, .NakliyeSuresi = 2, .YuklemePeriyotTipi = 'H', .YuklemeGunu = 2};
    const auto shipped = TBaglantiDataFactory::YeniBelgeBaglantisi(0, false, 3, "", weekly, march(6), 3);
    auto otherLine = need(3, march(6), "SO2", 1);
    // Counted from Wednesday the 4th, the SO2 document of the 5th is one day away. With a
    // tolerance of 0 it is out of reach.
    EXPECT_EQ(lines.MevcutBelgeBul(shipped, otherLine, docs.liste), &secondLine);
    options.Tolerans = 0;
    EXPECT_EQ(lines.MevcutBelgeBul(shipped, otherLine, docs.liste), nullptr);

    // The line's need of 9 March moves its document's place ahead of those of the 5th and 6th.
    auto lineNeed = need(4, march(9), "SO1", 1);
    // The document's date becomes 9 March while its place in the list stays between the 3rd and
    // the 5th. From here on the list is not in date order, and a search that relied on that order
    // could stop too early.
    lines.Eslestir(lineNeed, docs.liste);
    ASSERT_EQ(ofLine.SiraTarihi, march(9));
    EXPECT_EQ(lines.MevcutBelgeBul(link, lineNeed, docs.liste), &ofLine);
    auto late = need(3, march(9));
    // The one document dated the 9th belongs to a line, so a general need does not get it.
    EXPECT_EQ(free.MevcutBelgeBul(link, late, docs.liste), nullptr);

    auto open = need(25, march(6));
    // The documents of the 2nd, 3rd and 6th and the second of the 5th, 10 each. Those of SO1 and
    // SO2 do not count.
    EXPECT_EQ(free.KullanilabilirToplam(open, docs.liste), 40);
    free.Eslestir(open, docs.liste);
    // The 5 come from the second document of the 5th, so the one of the 6th is not touched.
    EXPECT_THAT(linkQuantities(open), ElementsAre(10, 10, 5));
    EXPECT_EQ(fifth.Kullanilan, 5);
    EXPECT_EQ(sixth.Kullanilan, 0);
}

TEST(FifoMatching, SpentDocumentsAreWalkedPastUntilOneIsGivenBackOrAPlannedOneComesBefore) {
    Documents docs;
    auto& first = docs.workOrder("W1", march(2), 10);
    auto& second = docs.workOrder("W2", march(3), 10);
    TMRPProcessBaseOptions options;
    TFIFOKumuleBelgeController matcher{options, false};

    auto early = need(15, march(10));
    matcher.Eslestir(early, docs.liste);
    ASSERT_EQ(first.KullanilabilirMiktar(), 0);
    // Given back, the first is open again and comes first.
    docs.liste.KullanimlariBirak(early);
    auto again = need(5, march(10));
    EXPECT_EQ(matcher.KullanilabilirToplam(again, docs.liste), 20);
    matcher.Eslestir(again, docs.liste);
    EXPECT_EQ(first.Kullanilan, 5);
    EXPECT_EQ(second.Kullanilan, 0);

    // Both spent, a planned document put ahead of them is still seen.
    auto rest = need(15, march(10));
    // 5 of the first and 10 of the second are left, so this need of 15 spends both.
    matcher.Eslestir(rest, docs.liste);
    ASSERT_EQ(second.KullanilabilirMiktar(), 0);
    // Goes to the head of the list by its date, before the documents the matcher has already put
    // behind it.
    auto& ahead = docs.plannedWorkOrder(march(1), 10);
    auto late = need(4, march(10));
    matcher.Eslestir(late, docs.liste);
    EXPECT_THAT(linkQuantities(late), ElementsAre(4));
    EXPECT_EQ(ahead.Kullanilan, 4);

    // Nor is one lost when a list out of order is sorted whole to take it.
    Documents moved;
    auto& shifted = moved.workOrder("W1", march(2), 10);
    moved.workOrder("W2", march(3), 10);
    auto whole = need(20, march(10));
    matcher.Eslestir(whole, moved.liste);
    shifted.SiraTarihi = march(10);
    // The date was changed from outside, so the list has to be told that its order no longer
    // holds. The next document added then makes it sort: W2 of the 3rd, the new one of the 4th, W1
    // of the 10th.
    moved.liste.Liste("H1", "")->dateMoved();
    auto& between = moved.plannedWorkOrder(march(4), 10);
    auto last = need(5, march(10));
    matcher.Eslestir(last, moved.liste);
    // W1 and W2 are spent, so all 5 must come from the new document between them.
    EXPECT_THAT(linkQuantities(last), ElementsAre(5));
    EXPECT_EQ(between.Kullanilan, 5);
}

TEST(FifoMatching, ADocumentSpentForOneMatcherIsNotSoForAnother) {
    // With lines tracked, a booked document is spent for the matcher of lines but not for the one of quantities.
    Documents docs;
    auto& planned = docs.plannedWorkOrder(march(2), 10);
    TMRPProcessBaseOptions options;
    TFIFOMusSipKontController lines{options, true};
    TFIFOKumuleBelgeController free{options, true};

    auto booking = need(4, march(9));
    lines.Eslestir(booking, docs.liste);
    // The booking has no customer order, and that is what the document is stamped with. It has 6
    // left, which the matcher of quantities may take.
    ASSERT_EQ(planned.TepeSipNo, noCustomerOrder);
    auto more = need(5, march(9));
    free.Eslestir(more, docs.liste);
    EXPECT_THAT(linkQuantities(more), ElementsAre(5));
    EXPECT_EQ(planned.Kullanilan, 9);

    // A work order's need books planned documents for nothing; they go when another need gives its bookings back,
    // and the existing one after them is still seen.
    Documents others;
    others.plannedWorkOrder(march(2), 10);
    others.plannedWorkOrder(march(3), 10);
    auto& existing = others.workOrder("W1", march(4), 10);
    auto& after = others.workOrder("W2", march(20), 10);
    TMRPProcessWorkOrderData workOrder{{.StokKodu = "H1", .Miktar = 4, .IhtiyacTarihi = march(9)}};
    // This need covers nothing and so runs on through every document due by the 9th: both planned
    // ones and W1 are booked with nothing taken. W2, due on the 20th, is not reached.
    lines.Eslestir(workOrder, others.liste);
    ASSERT_EQ(existing.Kullanimlar.size(), 1u);
    auto none = need(1, march(9));
    // This need holds no bookings. Giving back still clears the list of planned documents of which
    // nothing is used, which shortens it from four to two and shifts the places of those that
    // remain.
    others.liste.KullanimlariBirak(none);
    ASSERT_EQ(others.liste.Liste("H1", "")->size(), 2u);
    auto latest = need(3, march(25));
    // W1 is already booked for the matcher of lines, so the 3 come from W2. It would be missed if
    // the matcher went on from the place it had reached in the longer list.
    lines.Eslestir(latest, others.liste);
    EXPECT_THAT(linkQuantities(latest), ElementsAre(3));
    EXPECT_EQ(after.Kullanilan, 3);
}

TEST(FifoMatching, CreatorsDateAndTieNewDocuments) {
    struct Case {
        std::uint8_t weekday;
        DateTime needed, made;
    };
    // Weekday 1 leaves the date alone. Weekday 2 moves it to the Monday of a week that runs from
    // Sunday to Saturday: the 7th and the 4th go back to the 2nd, while Sunday the 1st goes
    // forward to it.
    const Case cases[] = {
        {1, march(7), march(7)}, {2, march(7), march(2)}, {2, march(4), march(2)},
        {2, march(1), march(2)}, {2, march(2), march(2)},
    };
    const TYeniBelgeKumuleCreator cumulative{false};
    for (const auto& each : cases) {
        auto talep = need(1, each.needed, "SO1", 2);
        EXPECT_EQ(cumulative.Olustur(talep, 'T', 1, "SUP1", each.weekday)->Tarih, each.made)
            << eightDigitDate(each.needed) << " weekday " << int{each.weekday};
    }

    const auto talep = need(6, march(4), "SO1", 2);
    const auto requisition = cumulative.Olustur(talep, 'T', 6, "SUP1", 1);
    ASSERT_EQ(requisition->Tur(), BelgeTuru::talep);
    EXPECT_EQ(requisition->TepeSipNo, noCustomerOrder);
    EXPECT_EQ(requisition->Miktar, 6);
    EXPECT_EQ(requisition->SiraTarihi, march(4));
    // A new document has no key yet; this holds for the work order below as well.
    EXPECT_TRUE(requisition->BelgeAnahtari().empty());
    EXPECT_EQ(dynamic_cast<const TSonucMRPProcessSipTalepBaseData&>(*requisition).Aciklama, "SUP1");
    EXPECT_EQ(cumulative.Olustur(talep, 'S', 6, "SUP1", 1)->Tur(), BelgeTuru::siparis);

    EXPECT_EQ(cumulative.Olustur(talep, 'I', 6, "", 1)->TepeSipNo, noCustomerOrder);
    // Made with true, the same creator ties a work order to the line of the need.
    const auto tied = TYeniBelgeKumuleCreator{true}.Olustur(talep, 'I', 6, "", 1);
    EXPECT_EQ(tied->TepeSipNo, "SO1");
    EXPECT_EQ(tied->TepeSipKont, 2);
    const auto& workOrder = dynamic_cast<const TSonucMRPProcessIEData&>(*tied);
    EXPECT_EQ(workOrder.RevNo, "00000000");
    EXPECT_TRUE(workOrder.BelgeAnahtari().empty());

    // The creator for order lines ties an order too, and leaves the date at the need's 4 March
    // although weekday 2 is given. The cumulative one would have made it the 2nd.
    const auto ofLine = TYeniBelgeMusSipCreator{}.Olustur(talep, 'S', 6, "SUP1", 2);
    EXPECT_EQ(ofLine->Tarih, march(4));
    EXPECT_EQ(ofLine->TepeSipNo, "SO1");
    EXPECT_EQ(ofLine->TepeSipKont, 2);
}

} // namespace
} // namespace talvoren::test
