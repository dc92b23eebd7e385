/*
 * Distributes demands over stock, open documents and newly planned ones, and checks the links this
 * leaves on both sides. A demand records how much it took from which kind of source, while a
 * document records its quantity, its used part and its users. One engine keeps the balances
 * through a test, so the order of the calls decides who gets what, and taking a demand back must
 * restore both sides. The flags and the company list are set before Hazirla, which prepares the
 * engine's documents.
 */
#include "core/data/query.hpp"
#include "mrp/detail/detailed_balance.hpp"
#include "mrp/records/parameters.hpp"
#include "mrp/suppliers/order_buckets.hpp"
#include "planning_fixture.hpp"
#include "platform/base/errors.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

DateTime march(int day) {
    return DateTime::of(2026, 3, day);
}

/// K has 36 in stock here and 4 in DEMO2; N is short by 3; S1 and S2 supply K, 60 and 40 percent.
class DetailedBalance : public testing::Test {
protected:
    DetailedBalance() {
        addSecondCompany(demo);
        // N has a single outgoing movement, 'C', which puts its balance at -3. K gets 36 here and
        // 4 in the second company.
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI) VALUES ('K', 'H', 1), ('N', 'H', 1)
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF) VALUES
                ('K', 0, 1, '2026-01-10', 'G', 'L', 36, 2), ('N', 0, 1, '2026-01-10', 'C', 'L', 3, 2)
            INSERT INTO DEMO2..TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR,
                                         STHAR_GCMIK, STHAR_NF) VALUES ('K', 0, 1, '2026-01-10', 'G', 'L', 4, 2))");
        engine.BakKont = true;
        // The name is given in lower case and still finds DEMO2, whose 4 are part of the 40
        // expected for K.
        engine.SetSirketListesi({"demo2"});
        engine.Hazirla(selector);
        // Both lines leave the other fields at their defaults. S1 has no minimum order here, so
        // its lots stay as the ratio gives them.
        lines.push_back(std::make_unique<TTedarikciPlanRec>(TTedarikciPlanRec{.DagitimOrani = 60, .CariKodu = "S1"}));
        lines.push_back(std::make_unique<TTedarikciPlanRec>(
            TTedarikciPlanRec{.DagitimOrani = 40, .CariKodu = "S2", .MinSiparisMiktari = 50}));
    }

    std::unique_ptr<TMRPSipProcessData> demand(std::string item, double quantity, DateTime date,
                                               TalepKaynagi kaynak = TalepKaynagi::uretilen) {
        return std::make_unique<TMRPSipProcessData>(
            TalepTanimi{.StokKodu = std::move(item), .Miktar = quantity, .IhtiyacTarihi = date, .Kaynak = kaynak});
    }

    // Gives kind and quantity in the order of allocation. 'D' is stock, 'I' a work order, 'S' an
    // order and 'T' a requisition.
    static std::vector<std::pair<char, double>> linksOf(const TMRPSipBaseData& talep) {
        std::vector<std::pair<char, double>> links;
        for (const auto& link : talep.Baglantilar) links.emplace_back(link.Tur(), link.Miktar);
        return links;
    }

    TestCompany demo;
    TestSession current{demo};
    TMrpParametreleri parameters;
    TDetailSipSatici selector{parameters};
    TDetailedBalanceEngine engine{TMRPProcessOptions{}};
    std::vector<std::unique_ptr<TTedarikciPlanRec>> lines;
};

using Link = std::pair<char, double>;

TEST_F(DetailedBalance, StockGoesToDemandsInTurnAndTheRestToNewDocumentsByRatio) {
    auto first = demand("K", 30, march(5));
    auto second = demand("K", 110, march(9));
    // The demand is assigned first, so that the engine holds K's balance when it is asked for the
    // stock.
    engine.IhtiyacAta(*first);
    EXPECT_EQ(engine.StokBakiyesi(*first), 40);
    engine.BakiyeDagit(*first, lines);
    engine.BakiyeDagit(*second, lines);

    EXPECT_THAT(linksOf(*first), ElementsAre(Link{'D', 30}));
    // 100 are left: S1's 60 as they are, S2's 40 raised to its minimum order of 50.
    EXPECT_THAT(linksOf(*second), ElementsAre(Link{'D', 10}, Link{'S', 60}, Link{'S', 40}));
    EXPECT_EQ(second->AcikIhtiyac(), 0);
    // Counts what the demand takes from new orders, 60 + 40, and not the 110 that the two orders
    // are made out for.
    EXPECT_EQ(second->SiparisYeniToplam, 100);
    const auto* planned = engine.Siparisler.Liste("K", "");
    ASSERT_NE(planned, nullptr);
    ASSERT_EQ(planned->size(), 2u);
    EXPECT_EQ((*planned)[0]->Miktar, 60);
    EXPECT_EQ((*planned)[1]->Miktar, 50);
    EXPECT_EQ((*planned)[1]->Kullanilan, 40);
    EXPECT_EQ(dynamic_cast<const TSonucMRPProcessSipTalepBaseData&>(*(*planned)[1]).Aciklama, "S2");

    // A third need takes what S2's minimum order left over; a fourth adds a lot to each planned order of the day.
    auto third = demand("K", 10, march(9));
    // The 10 that S2's order has left over are used up before any new lot is planned.
    engine.BakiyeDagit(*third, lines);
    EXPECT_THAT(linksOf(*third), ElementsAre(Link{'S', 10}));
    EXPECT_EQ((*planned)[1]->Kullanilan, 50);
    auto fourth = demand("K", 10, march(9));
    engine.BakiyeDagit(*fourth, lines);
    // The ratio splits 10 into 6 and 4, and no third order is made. S1 grows to 66; S2's 4 are
    // raised to 50, which brings its order from 50 to 100.
    EXPECT_THAT(linksOf(*fourth), ElementsAre(Link{'S', 6}, Link{'S', 4}));
    ASSERT_EQ(planned->size(), 2u);
    EXPECT_EQ((*planned)[0]->Miktar, 66);
    EXPECT_EQ((*planned)[1]->Miktar, 100);
    // S2's lot raised to its minimum again left 46 over, which a fifth takes as it stands.
    auto fifth = demand("K", 20, march(9));
    engine.BakiyeDagit(*fifth, lines);
    EXPECT_THAT(linksOf(*fifth), ElementsAre(Link{'S', 20}));
    // 40 + 10 + 4 were used before, and 20 more make 74 of 100.
    EXPECT_EQ((*planned)[1]->Kullanilan, 74);
}

TEST_F(DetailedBalance, OpenDocumentsAreReadInDateOrderAndCoverDemandsBeforeNewOnes) {
    // W1 has 3 of its 10 produced, which leaves 7. W3 is closed and X1 lies outside the range of
    // numbers, so neither is read. The order line without a delivery date falls on its order's
    // date, 1 March.
    demo.execute(R"(
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI) VALUES ('H', 'H', 1)
        INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR, TARIH, TESLIM_TARIHI, KAPALI) VALUES
            ('W1', 'H', 10, '2026-03-01', '2026-03-08', 'H'), ('W2', 'H', 5, '2026-03-01', '2026-03-04', 'H'),
            ('W3', 'H', 4, '2026-03-01', '2026-03-06', 'E'), ('X1', 'H', 6, '2026-03-01', '2026-03-05', 'H')
        INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_BGTIP, STHAR_SIPNUM, STHAR_GCMIK)
        VALUES ('H', '2026-03-05', 'G', 'C', 'U', 'W1', 3)
        INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES ('7', 'PO1', 'S1', '2026-03-01')
        INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STHAR_ACIKLAMA, STHAR_GCKOD, STRA_SIPKONT, STOK_KODU,
                                STHAR_GCMIK, STHAR_TESTAR) VALUES
            ('7', 'PO1', 'S1', 'G', 1, 'H', 8, '2026-03-10'), ('7', 'PO1', 'S1', 'G', 2, 'H', 3, NULL)
        INSERT INTO TBLTEKLIFMAS (FTIRSIP, FATIRS_NO, TARIH) VALUES ('C', 'R1', '2026-03-01')
        INSERT INTO TBLTEKLIFTRA (STHAR_FTIRSIP, FISNO, STHAR_GCKOD, STRA_SIPKONT, STOK_KODU, STHAR_GCMIK, STHAR_TESTAR)
        VALUES ('C', 'R1', 'G', 1, 'H', 6, '2026-03-03'))");
    TDetailedBalanceEngine reading{TMRPProcessOptions{}};
    // The base class has to be named, because the engine also has a method called AcikBelgeler,
    // which hides the field. The filter must stand before Hazirla reads the documents.
    reading.TBakiyeBaseEngine::AcikBelgeler = {
        .SipKont = true, .IsEmriKont = true, .TalepKontrol = true, .IsEmriNoBas = "W", .IsEmriNoBit = "W9"};
    reading.Hazirla(selector);

    std::vector<std::pair<double, double>> workOrders;
    for (const auto& each : *reading.Isemirleri.Liste("H", ""))
        workOrders.emplace_back(each->Tarih.days(), each->AcikMiktar());
    EXPECT_THAT(workOrders, ElementsAre(std::pair{march(4).days(), 5.0}, std::pair{march(8).days(), 7.0}));
    ASSERT_EQ(reading.Siparisler.Liste("H", "")->size(), 2u);
    EXPECT_EQ(reading.Siparisler.Liste("H", "")->front()->Tarih, march(1));

    auto talep = demand("H", 20, march(9));
    reading.BakiyeDagit(*talep, lines);
    // Work orders give 5 + 7 and the order of 1 March gives 3. The order of 8 is due on the 10th,
    // a day too late, so the last 5 come from the requisition of 6.
    EXPECT_THAT(linksOf(*talep), ElementsAre(Link{'I', 5}, Link{'I', 7}, Link{'S', 3}, Link{'T', 5}));
}

TEST_F(DetailedBalance, DemandsTakeOverAWorkOrderThatItsOwnDemandHoldsAndGiveItBack) {
    auto& order =
        engine.Isemirleri.Ekle(std::make_unique<TSonucMRPProcessIEData>("H", "", march(4), 10, 0, "", 0, "W1", ""));
    TMRPProcessWorkOrderData own{{.StokKodu = "H", .Miktar = 10, .IhtiyacTarihi = march(4)}};
    // Sets up by hand what a match leaves behind: the link on the demand, the use on the document
    // and the document's used total. All three must say 10, or giving back would not add up.
    own.BaglantiEkle(TBaglantiDataFactory::BaglantiOlustur(order, 0, 10, march(4), "", false));
    order.KullanimEkle(own, {.Tarih = march(4), .Miktar = 10});
    order.Kullanilan = 10;
    EXPECT_EQ(engine.IsemriBul("H", "", "W1"), &order);
    auto early = demand("H", 6, march(3));
    // Assigning a demand for H first makes Bakiye point to H's balance, to which the order and the
    // demand that holds it are then added.
    engine.IhtiyacAta(*early);
    engine.Bakiye->Isemirleri.push_back({&order, &own});

    // The order is due on 4 March, after this need of the 3rd, so it cannot be taken over. No
    // supplier lines are passed, hence nothing new is planned either.
    engine.BakiyeDagit(*early, {});
    EXPECT_TRUE(early->Baglantilar.empty());
    auto first = demand("H", 6, march(5));
    auto second = demand("H", 7, march(6));
    engine.BakiyeDagit(*first, {});
    engine.BakiyeDagit(*second, {});
    EXPECT_THAT(linksOf(*first), ElementsAre(Link{'I', 6}));
    EXPECT_TRUE(first->Baglantilar[0].Devralindi);
    // The first took 6 of the 10, so 4 remain for a need of 7 and 3 stay open.
    EXPECT_THAT(linksOf(*second), ElementsAre(Link{'I', 4}));
    EXPECT_EQ(second->AcikIhtiyac(), 3);
    // The holder keeps its link with quantity 0, which is what a later return fills up again. The
    // order's used total stays at 10, as the bookings only change hands.
    EXPECT_THAT(linksOf(own), ElementsAre(Link{'I', 0}));
    EXPECT_EQ(own.IsemriToplam, 0);
    EXPECT_EQ(order.Kullanilan, 10);

    // The second gives back: the first keeps its 6.
    engine.IhtiyacGeriAl(*second);
    EXPECT_THAT(linksOf(own), ElementsAre(Link{'I', 4}));
    EXPECT_EQ(own.IsemriToplam, 4);
    EXPECT_EQ(order.Kullanimlar.size(), 2u);
    engine.IhtiyacGeriAl(*first);
    // With the 6 returned as well, the holder has its 10 again and is the order's one user, as at
    // the start.
    EXPECT_THAT(linksOf(own), ElementsAre(Link{'I', 10}));
    EXPECT_EQ(order.Kullanimlar.size(), 1u);
    EXPECT_EQ(order.Kullanimlar[0].second.Miktar, 10);
}

TEST_F(DetailedBalance, EachDemandTakesTheOpenDocumentsDueSinceTheLastOneAsked) {
    // W2 is tied to a line of customer order SO1 and the others are free. The demands asked with
    // below name no customer order.
    for (auto [no, day, order] :
         {std::tuple{"W1", 4, ""}, std::tuple{"W2", 5, "SO1"}, std::tuple{"W3", 8, ""}, std::tuple{"W4", 12, ""}})
        engine.Isemirleri.Ekle(
            std::make_unique<TSonucMRPProcessIEData>("H", "", march(day), 5, 0, order, order[0] ? 1 : 0, no, ""));
    const auto numbers = [&](DateTime date) {
        std::vector<std::string> found;
        for (const auto* each : engine.AcikIsemirleri(*demand("H", 1, date)))
            found.push_back(dynamic_cast<const TSonucMRPProcessIEData&>(*each).IsEmriNo);
        return found;
    };
    // W2 is due on the 5th but belongs to SO1, so it is passed over here and in the later calls.
    EXPECT_THAT(numbers(march(6)), ElementsAre("W1"));
    // Asking has moved the engine's place forward: a second call for the same day, or for an
    // earlier one, gives nothing more.
    EXPECT_THAT(numbers(march(6)), ElementsAre());
    EXPECT_THAT(numbers(march(5)), ElementsAre());
    EXPECT_THAT(numbers(march(9)), ElementsAre("W3"));
    // W4 is due on the 12th, after the last date asked and before the 30th, so it comes now and
    // not on the 31st.
    EXPECT_THAT(numbers(march(30)), ElementsAre("W4"));
    EXPECT_THAT(numbers(march(31)), ElementsAre());
    EXPECT_THAT(engine.AcikBelgeler(*demand("H", 1, march(9)), BelgeSirasi::siparis), ElementsAre());
}

TEST_F(DetailedBalance, WhichDemandsStockServes) {
    struct Case {
        const char* item;
        TalepKaynagi kaynak;
        bool mamKont, bakKont;
        double fromStock;
    };
    // Demands of kind urun take stock when MamKont is on, those of kind uretilen when BakKont is
    // on. N has both flags on and still gets nothing, as its balance is below zero.
    const Case cases[] = {
        {"K", TalepKaynagi::urun, false, true, 0},     {"K", TalepKaynagi::urun, true, false, 5},
        {"K", TalepKaynagi::uretilen, false, true, 5}, {"K", TalepKaynagi::uretilen, true, false, 0},
        {"N", TalepKaynagi::uretilen, true, true, 0},
    };
    for (const auto& each : cases) {
        // A new engine for each case, so that stock given to one demand is not missing for the
        // next.
        TDetailedBalanceEngine fresh{TMRPProcessOptions{}};
        fresh.MamKont = each.mamKont;
        fresh.BakKont = each.bakKont;
        auto talep = demand(each.item, 5, march(5), each.kaynak);
        fresh.BakiyeDagit(*talep, {});
        EXPECT_EQ(talep->StokKarsilama, each.fromStock) << each.item << " " << int(each.kaynak);
    }
    // The balance of -3 is told as 0, so a shortage in stock does not reduce anything else.
    EXPECT_EQ(engine.StokBakiyesi(*demand("N", 1, march(5))), 0);
}

TEST_F(DetailedBalance, TakingADemandBackFreesItsStockAndPlannedDocuments) {
    auto first = demand("K", 30, march(5));
    auto second = demand("K", 20, march(6));
    engine.BakiyeDagit(*first, lines);
    engine.BakiyeDagit(*second, lines);
    // 10 of the 40 in stock are left after the first demand, and the other 10 are planned by
    // ratio.
    ASSERT_THAT(linksOf(*second), ElementsAre(Link{'D', 10}, Link{'S', 6}, Link{'S', 4}));

    // The stock and the documents are released first, while the demand still has the links that
    // say what it took; then the links themselves are cleared.
    engine.IhtiyacGeriAl(*second);
    second->BaglantilariTemizle(true);
    // The list for K still exists but is empty, S2's raised order included.
    EXPECT_EQ(engine.Siparisler.Liste("K", "")->size(), 0u);

    auto again = demand("K", 10, march(6));
    engine.BakiyeDagit(*again, lines);
    EXPECT_THAT(linksOf(*again), ElementsAre(Link{'D', 10}));
    // Taking back the first gives back every allocation made after it too.
    engine.IhtiyacGeriAl(*first);
    // The 10 given to the demand in between are free again without that demand being taken back
    // itself, so the full 40 are there.
    auto later = demand("K", 40, march(7));
    engine.BakiyeDagit(*later, lines);
    EXPECT_THAT(linksOf(*later), ElementsAre(Link{'D', 40}));
}

TEST_F(DetailedBalance, RequisitionsInsteadOfOrdersAndOnlyKnownCompanies) {
    demo.execute("UPDATE TBLURMPAR SET MRPTALEPOLUS = 'E'");
    TXQuery urmPar;
    ASSERT_TRUE(urmPar.OpenSQL("SELECT * FROM URMPAR"));
    // The engine keeps a pointer to the query, which must stay open while the engine uses it.
    // Hazirla is run again so that the changed parameter takes effect.
    engine.UrmPar = &urmPar;
    engine.Hazirla(selector);
    auto talep = demand("K", 50, march(5), TalepKaynagi::satinAlinan);
    engine.BakiyeDagit(*talep, lines);
    // Stock comes first as before. The missing 10 are split 6 to 4, now as requisitions.
    EXPECT_THAT(linksOf(*talep), ElementsAre(Link{'D', 40}, Link{'T', 6}, Link{'T', 4}));
    EXPECT_EQ(engine.Talepler.Liste("K", "")->size(), 2u);
    // No order was ever planned for K, so there is not even an empty list.
    EXPECT_EQ(engine.Siparisler.Liste("K", ""), nullptr);

    // A demand of kind acikBelge is left out of the distribution: it gets no link, although
    // suppliers are at hand.
    auto untouched = demand("K", 5, march(5), TalepKaynagi::acikBelge);
    engine.BakiyeDagit(*untouched, lines);
    EXPECT_TRUE(untouched->Baglantilar.empty());

    TSimpleBalanceCahce cache;
    EXPECT_THROW(cache.SirketListesiAta({"DEMO2", "DEMO; DROP TABLE TBLSTSABIT"}), EKavrinWarning);
}

} // namespace
} // namespace talvoren::test
