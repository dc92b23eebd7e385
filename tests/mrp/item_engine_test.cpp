/*
 * Finds items through TStokCariEngine on a small test company and checks the record each search
 * leaves in Guncel. StokBul takes an item code and a configuration code; its result says whether
 * the item can be planned, while Guncel holds the item's record or is null when nothing was found.
 * The record's TedarikSatirlari are its source lines, each put together from several database
 * rows. A record once read is kept until Clear, so a test that changes the rows and wants to see
 * the change makes a new engine.
 */
#include "mrp/engines/item_engine.hpp"
#include "platform/base/errors.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

/// H1 is bought from S2 (priority 1) and S1 (priority 2), with the supplier S1's own row and the item's row beside;
/// P is made here; H6 has only its card. The others show how an item is found.
class ItemEngine : public testing::Test {
protected:
    // In TBLCARISTOK a row with both codes is a source line, one without STOK_KODU is the
    // supplier's own row, and one without CARI_KOD is the item's. The H1 rows are built to
    // compete. S1 has a start date of 2025 with share 60 and one of 2020 with 99; S2 has an
    // undated row with 40 and one starting in 2080 with 77, which must not be taken yet. Zeros and
    // NULLs on a line leave room for the other rows to fill in.
    ItemEngine() {
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU, TEMIN_SURESI, ASGARI_STOK,
                                    LOT_SIZE, MIN_SIP_MIKTAR, SIP_POLITIKASI, PLANLANACAK) VALUES
                ('P', 'E', 0, NULL, 2, 0, 0, 0, NULL, NULL), ('H1', 'H', 1, 'S9', 0, 1, 0, 0, NULL, 'E'),
                ('H2', 'H', 1, 'S1', 0, 0, 0, 0, NULL, 'H'), ('H3', 'H', 1, NULL, 0, 0, 0, 0, NULL, NULL),
                ('H4', 'H', 1, NULL, 0, 0, 0, 0, NULL, NULL), ('H5', 'H', 1, NULL, 0, 0, 0, 0, NULL, NULL),
                ('H6', 'H', 1, 'S1', 6, 2, 4, 3, 'S', NULL), ('H7', 'H', 1, NULL, 0, 0, 0, 0, NULL, NULL)
            INSERT INTO TBLESNSTMAS (STOKKODU, YAPKOD, OTOREC, MAMULMU) VALUES ('P', NULL, 'E', 'E')
            INSERT INTO TBLCARISTOK (STOK_KODU, CARI_KOD, YAPKOD, BASTAR, DAGITIM_ORANI, MINSIPARISMIKTARI, LOT_SIZE,
                                     SIPARIS_POLITIKA, TEDARIK_SURESI, HABER_PERIYOD_TIPI, TEDARIK_MIKTARI, KAPASITE,
                                     KAPASITEPERYOTTIPI, ONCELIK, NAKLIYE_SURESI, YUKLEME_PERIYOD_TIPI, YUKLEME_GUNU,
                                     EXTRAINFO, FASON, ASGARI_STOK, AZAMI_STOK) VALUES
                ('H1', 'S1', NULL, '2025-01-01', 60, 0, 0, 'S', 3, 'H', 50, 100, NULL, 2, 0, NULL, 0, NULL, 'H', 0, 0),
                ('H1', 'S1', NULL, '2020-01-01', 99, 0, 0, NULL, 0, NULL, 0, 0, NULL, 2, 0, NULL, 0, NULL, 'H', 0, 0),
                ('H1', 'S2', NULL, NULL, 40, 0, 6, NULL, 0, NULL, 0, 0, NULL, 1, 0, NULL, 0, NULL, 'E', 0, 0),
                ('H1', 'S2', NULL, '2080-01-01', 77, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0, 0),
                (NULL, 'S1', NULL, NULL, 0, 5, 12, 'K', 0, NULL, 0, 200, 'H', 0, 2, 'H', 3, NULL, 'H', 0, 0),
                ('H1', NULL, NULL, NULL, 0, 7, 0, 'K', 4, NULL, 0, 0, NULL, 0, 1, 'C', 0, '<EKBILGILER/>', 'H', 10,
                 100),
                ('H2', 'S1', NULL, NULL, 100, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0, 0),
                ('H3', 'S1', '999999999999999', NULL, 100, 0, 0, NULL, 5, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0,
                 0),
                ('H4', 'S1', 'RED', NULL, 0, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0, 0),
                ('H4', 'S2', NULL, NULL, 0, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0, 0),
                ('H4', 'S3', '999999999999999', NULL, 50, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0,
                 0),
                ('H5', NULL, NULL, NULL, 0, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 300, NULL, 0, NULL, 'H', 0, 0),
                ('H7', 'S1', NULL, '2024-01-01', 50, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0, 0),
                ('H7', 'S2', NULL, '2025-01-01', 50, 0, 0, NULL, 0, NULL, 0, 0, NULL, 0, 0, NULL, 0, NULL, 'H', 0, 0))");
    }

    // Keeps the order of the lines, since that order is what several tests check. A production
    // line appears with an empty code.
    static std::vector<std::string> suppliersOf(const TStokMas& item) {
        std::vector<std::string> codes;
        for (const auto& line : item.TedarikSatirlari) codes.push_back(line->CariKodu);
        return codes;
    }

    // The session is built on the company, so the company has to be declared first; it is then
    // also destroyed last.
    TestCompany demo;
    TestSession current{demo};
};

// A value missing from a line comes from the supplier's own row, and failing that from the item's.
// The minimum shows all of it: both lines say 0, S1 gets 5 from its supplier row although the item
// says 7, and S2, which has no supplier row, gets the 7.
TEST_F(ItemEngine, EachValueOfASourceLineIsTakenFromTheLineTheSupplierOrTheItem) {
    TStokCariEngine engine{"O"};
    ASSERT_TRUE(engine.StokBul("h1", ""));
    const auto& item = *engine.Guncel;
    ASSERT_THAT(suppliersOf(item), testing::ElementsAre("S2", "S1"));

    const auto& s2 = *item.TedarikSatirlari[0];
    EXPECT_EQ(s2.DagitimOrani, 40);
    EXPECT_EQ(s2.MinSiparisMiktari, 7); // the item's
    EXPECT_EQ(s2.LotMiktari, 6);
    EXPECT_EQ(s2.SiparisPolitikasi, 'K');
    EXPECT_FALSE(s2.Uretim);
    EXPECT_EQ(s2.NakliyeSuresi, 1);
    EXPECT_EQ(s2.YuklemePeriyotTipi, 'C');
    EXPECT_EQ(s2.YuklemeGunu, 0);
    EXPECT_EQ(s2.EkBilgi, "<EKBILGILER/>");
    // No row that S2 can draw on names a unit for its lead time, so it gets G.
    EXPECT_EQ(s2.HaberPeriyotTipi, 'G');
    EXPECT_EQ(s2.TedarikSuresi, 4);
    EXPECT_EQ(s2.Kapasite, 0);
    EXPECT_EQ(s2.KapasitePeriyotTipi, 0);
    EXPECT_TRUE(s2.Fason);
    EXPECT_EQ(s2.Ayrilan + s2.Karsilanan, 0);

    const auto& s1 = *item.TedarikSatirlari[1];
    EXPECT_EQ(s1.DagitimOrani, 60); // the newer of its two rows
    EXPECT_EQ(s1.MinSiparisMiktari, 5);
    EXPECT_EQ(s1.LotMiktari, 12);
    EXPECT_EQ(s1.SiparisPolitikasi, 'S'); // whatever the supplier's row and the item's say
    EXPECT_EQ(s1.NakliyeSuresi, 2);
    EXPECT_EQ(s1.YuklemePeriyotTipi, 'H');
    EXPECT_EQ(s1.YuklemeGunu, 3);
    // The shipping values stay together: S1 takes type H and day 3 from the supplier's row, so the
    // item's extra text, which goes with its type C, is not mixed in.
    EXPECT_EQ(s1.EkBilgi, "");
    EXPECT_EQ(s1.HaberPeriyotTipi, 'H');
    EXPECT_EQ(s1.TedarikSuresi, 3);
    EXPECT_EQ(s1.TedarikMiktari, 50);
    EXPECT_EQ(s1.KapasitePeriyotTipi, 'H'); // the line's capacity has no period
    // The line's own 100 is passed over for the supplier's 200, because amount and period are
    // taken as a pair.
    EXPECT_EQ(s1.Kapasite, 200);
    EXPECT_FALSE(s1.Fason);
}

TEST_F(ItemEngine, TheItemsRecordComesFromItsOwnRowOrCard) {
    TStokCariEngine engine{"O"};
    ASSERT_TRUE(engine.StokBul("H1", ""));
    const auto& item = *engine.Guncel;
    EXPECT_EQ(item.Mamul, 'H');
    EXPECT_EQ(item.Planlanacak, 'E');
    EXPECT_EQ(item.StokMiktari, -99999999);
    EXPECT_EQ(item.FormulToplami, 1);
    // The item's own row gives 10 and a lead time of 4, where its card says 1 and 0.
    EXPECT_EQ(item.AsgariStok, 10);
    EXPECT_EQ(item.AzamiStok, 100);
    EXPECT_EQ(item.TedarikSuresi, 4);
    EXPECT_EQ(item.NakliyeSuresi, 1);
    EXPECT_EQ(item.YuklemePeriyotTipi, 'C');
    EXPECT_EQ(item.EkBilgi, "<EKBILGILER/>");
    EXPECT_FALSE(item.OtoRec);
    EXPECT_FALSE(item.AciklamaYazildi);
    EXPECT_EQ(item.IsemriYontemi, 0);

    ASSERT_TRUE(engine.StokBul("H6", ""));
    const auto& card = *engine.Guncel;
    ASSERT_THAT(suppliersOf(card), testing::ElementsAre("S1"));
    EXPECT_EQ(card.TedarikSatirlari[0]->DagitimOrani, 100);
    // The card's supplier S1 has a row of its own, which comes before the card.
    EXPECT_EQ(card.TedarikSatirlari[0]->MinSiparisMiktari, 5);
    EXPECT_EQ(card.TedarikSatirlari[0]->LotMiktari, 12);
    // Policy does not follow the order of the two quantities above: the card's S stands although
    // the supplier's row says K. The lead time of 6 is the card's, as the supplier's row has 0.
    EXPECT_EQ(card.TedarikSatirlari[0]->SiparisPolitikasi, 'S');
    EXPECT_EQ(card.TedarikSatirlari[0]->TedarikSuresi, 6);
    EXPECT_EQ(card.AsgariStok, 2);
}

TEST_F(ItemEngine, AProductMadeHereHasAProductionLine) {
    TStokCariEngine engine{"O"};
    ASSERT_TRUE(engine.StokBul("P", ""));
    const auto& product = *engine.Guncel;
    EXPECT_EQ(product.Mamul, 'E');
    EXPECT_EQ(product.FormulToplami, 1); // its card says 0
    EXPECT_TRUE(product.OtoRec);
    EXPECT_EQ(product.TedarikSuresi, 2);
    ASSERT_EQ(product.TedarikSatirlari.size(), 1U);
    EXPECT_TRUE(product.TedarikSatirlari[0]->Uretim);
    EXPECT_EQ(product.TedarikSatirlari[0]->DagitimOrani, 100);
    EXPECT_EQ(product.TedarikSatirlari[0]->CariKodu, "");

    // What its suppliers take leaves the rest to production.
    demo.execute("INSERT INTO TBLCARISTOK (STOK_KODU, CARI_KOD, DAGITIM_ORANI) VALUES ('P', 'S4', 30)");
    // The first engine still holds P as it was read before the insert, so a new one is needed to
    // see S4. Its share of 30 leaves 100 - 30 = 70 for the production line, which comes last.
    TStokCariEngine again{"O"};
    ASSERT_TRUE(again.StokBul("P", ""));
    ASSERT_EQ(again.Guncel->TedarikSatirlari.size(), 2U);
    EXPECT_EQ(again.Guncel->TedarikSatirlari[0]->DagitimOrani, 30);
    EXPECT_EQ(again.Guncel->TedarikSatirlari[1]->DagitimOrani, 70);
    EXPECT_TRUE(again.Guncel->TedarikSatirlari[1]->Uretim);
}

TEST_F(ItemEngine, AnItemThatIsNotPlannedIsKnownWithoutLines) {
    TStokCariEngine engine{"O"};
    // H2 has a supplier row with a full share, yet its card rules planning out. False therefore
    // has two meanings, and a caller tells them apart by Guncel: a record here, null for an
    // unknown code below.
    EXPECT_FALSE(engine.StokBul("H2", ""));
    ASSERT_NE(engine.Guncel, nullptr);
    EXPECT_EQ(engine.Guncel->Planlanacak, 'H');
    EXPECT_TRUE(engine.Guncel->TedarikSatirlari.empty());

    EXPECT_FALSE(engine.StokBul("NOPE", ""));
    EXPECT_EQ(engine.Guncel, nullptr);
}

TEST_F(ItemEngine, ByCodesARecordIsFoundAgainUntilTheRecordsAreCleared) {
    TStokCariEngine engine{"O"};
    const Code planned{"H1"}, unplanned{"H2"}, unknown{"NOPE"}, none;
    ASSERT_FALSE(engine.StokBul(unplanned, none));
    // The address is kept to show that a later search returns this very record and not a second
    // copy, even after another item was current in between.
    const auto* record = engine.Guncel;
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(engine.StokBul(planned, none));
    EXPECT_FALSE(engine.StokBul(unplanned, none));
    EXPECT_EQ(engine.Guncel, record);
    for (int twice = 0; twice < 2; ++twice) {
        EXPECT_FALSE(engine.StokBul(unknown, none));
        EXPECT_EQ(engine.Guncel, nullptr);
    }

    // From here the old pointer is no longer used. The count of 1 below shows that H1 went too and
    // that just H2 was read again.
    engine.Clear();
    EXPECT_FALSE(engine.StokBul(unplanned, none));
    ASSERT_NE(engine.Guncel, nullptr);
    EXPECT_EQ(engine.Guncel->Planlanacak, 'H');
    EXPECT_EQ(engine.KayitSayisi(), 1);
}

TEST_F(ItemEngine, RowsOfTheGeneralConfigurationServeAnyOtherOnceRead) {
    TStokCariEngine engine{"O"};
    // H3's one row carries the general code 999999999999999, not RED, and still answers for RED.
    ASSERT_TRUE(engine.StokBul("H3", "RED"));
    EXPECT_EQ(engine.Guncel->TedarikSatirlari.at(0)->TedarikSuresi, 5);
    // With the rows gone, the next search can succeed only from what the engine has kept. It also
    // uses small letters, and the count of 1 shows that both spellings lead to one record.
    demo.execute("DELETE FROM TBLCARISTOK");
    ASSERT_TRUE(engine.StokBul("h3", "red"));
    EXPECT_EQ(engine.KayitSayisi(), 1);

    engine.Clear();
    EXPECT_EQ(engine.Guncel, nullptr);
    EXPECT_EQ(engine.KayitSayisi(), 0);
}

TEST_F(ItemEngine, WithoutTheGeneralCodeAnUnknownConfigurationIsUnknown) {
    TStokCariEngine engine{"O"};
    // The same search succeeds in the test above; with this set, the general row no longer stands
    // in for RED.
    engine.GenelKodYok = true;
    EXPECT_FALSE(engine.StokBul("H3", "RED"));
    EXPECT_EQ(engine.Guncel, nullptr);
}

TEST_F(ItemEngine, FollowingCustomerOrdersAnItemNeedsAShareAndFallsBackOnlyToTheEmptyConfiguration) {
    TStokCariEngine plain{"O"};
    EXPECT_TRUE(plain.StokBul("H4", "RED"));

    current->CustomPrm.Add("MRP", "MUSSIPDETAYTAKIP", "");
    TStokCariEngine engine{"O"};
    // H4's rows for RED and for the empty configuration both have share 0. The general row has 50,
    // but it is not consulted in this mode, so no line is left and Guncel is null, unlike for an
    // unplanned item.
    EXPECT_FALSE(engine.StokBul("H4", "RED"));
    EXPECT_EQ(engine.Guncel, nullptr);
    ASSERT_TRUE(engine.StokBul("H1", "RED")); // its rows hold for every configuration
    EXPECT_THAT(suppliersOf(*engine.Guncel), testing::ElementsAre("S2", "S1"));
}

TEST_F(ItemEngine, CapacityBasedSelectionOrdersByPriorityAlone) {
    TStokCariEngine byRatio{"O"};
    ASSERT_TRUE(byRatio.StokBul("H7", ""));
    // Both lines have priority 0 and share 50, so the start date decides: 2025 before 2024. Under
    // K the date has no say, and the order below is reversed.
    EXPECT_THAT(suppliersOf(*byRatio.Guncel), testing::ElementsAre("S2", "S1")); // the newer first
    TStokCariEngine byCapacity{"K"};
    ASSERT_TRUE(byCapacity.StokBul("H7", ""));
    EXPECT_THAT(suppliersOf(*byCapacity.Guncel), testing::ElementsAre("S1", "S2"));
}

TEST_F(ItemEngine, ADayCountBeyondAByteIsARangeError) {
    TStokCariEngine engine{"O"};
    // H5's transport time of 300 is more than the 255 a byte holds. The failed search must leave
    // no half-filled record behind, hence the count of 0.
    EXPECT_THROW(engine.StokBul("H5", ""), ERangeError);
    EXPECT_EQ(engine.KayitSayisi(), 0);
}

} // namespace
} // namespace talvoren::test
