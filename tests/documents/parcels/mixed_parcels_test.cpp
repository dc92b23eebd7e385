/*
 * Expands a K001 head line into component lines, refreshes them, deletes them and checks the
 * result. The fixture stores the recipe in STOKKOLI and opens a document; a test then adds a head,
 * passes it to KarmaKoliIsle in build or update mode and compares the document's lines as text.
 * Components stand directly behind their head in Kalemler.Liste, so the indexes in the tests are
 * positions counted from the first head. Recipe rows are changed before build, which reads them.
 */
#include "documents/parcels/mixed_parcels.hpp"
#include "documents/ports.hpp"
#include "documents/totals/totals_fixture.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// K001 stands for four glasses, which make 80 % of its price, and a towel at the price of its card.
class MixedParcels : public TotalsFixture {
protected:
    MixedParcels() {
        // The glasses share 80 % of the head's price: a head at 100 gives 100 * 0.80 / 4 = 20 a
        // glass. The towel has 'H' and no share, so it comes out at 50 whatever the head costs.
        demo.execute("INSERT INTO STOKKOLI (KOLISTOK_KODU, BILESENSTOK_KODU, MIKTAR, BILESENOZELFIYAT, ORAN) "
                     "VALUES ('K001', 'K002', 4, 'E', 80), ('K001', 'K003', 1, 'H', 0)");
        company().mixedParcels = true;
        open();
    }

    // The parcel count goes into StHar_GCMik2 while the ordinary quantity stays 0, which is why a
    // head reads "K001 0+0" in lines(). Sira is taken after the line was added, so it counts from
    // 1.
    TGnlKalem& addHead(double parcels, double price = 100) {
        TGnlKalem& head = addLine(*document, 0, price);
        head.rest.edit().KoliStok = true;
        head.rest.edit().StHar_GCMik2 = parcels;
        head.parcelLink = parcelHeadLink;
        head.INCKEYNO = unsavedParcelLink;
        head.Sira = document->Kalemler.KalemSayisi();
        return head;
    }
    // Hands the head back so that a test can nest the calls, as in build(addHead(1)), and still
    // change the head later.
    TGnlKalem& build(TGnlKalem& head) {
        KarmaKoliIsle(*document, head, ParcelMode::build, document->kind());
        return head;
    }
    void update(const TGnlKalem& head) { KarmaKoliIsle(*document, head, ParcelMode::update, document->kind()); }
    const TGnlKalem& line(int index) { return document->Kalemler.Liste[index]; }

    // One text for each line: item, quantity + free quantity, unit price. The head's own parcel
    // count does not appear in it.
    std::vector<std::string> lines() {
        std::vector<std::string> texts;
        for (const auto& l : document->Kalemler.Liste)
            texts.push_back(fmt::format("{} {}+{} at {:g}", std::string{l.rest->Stok_Kodu}, l.rest->StHar_GCMik,
                                        l.rest->StHar_MalFisk, l.Yed_Bf));
        return texts;
    }
};

TEST_F(MixedParcels, ComponentsFollowTheirHeadUpToARowForInformation) {
    // K005 is marked as information and K004 behind it is not, yet neither becomes a line: the
    // expansion ends at the marked row instead of skipping it.
    demo.execute("UPDATE STOKKOLI SET MALFAZLASI = 2, PROJE_KODU = 'P2' WHERE BILESENSTOK_KODU = 'K003' "
                 "INSERT INTO STOKKOLI (KOLISTOK_KODU, BILESENSTOK_KODU, MIKTAR, BILGIAMACLI) "
                 "VALUES ('K001', 'K005', 1, 'E'), ('K001', 'K004', 1, 'H')");
    TGnlKalem& head = addHead(2);
    head.rest.edit().KKMalF = 1;
    head.rest.edit().Depo_Kodu = 7;
    head.rest.edit().Proje_Kodu = "P1";
    build(head);

    // Two parcels and KKMalF 1 make three: 3 * 4 = 12 glasses and 3 * 1 = 3 towels. The 4 free
    // glasses fit the one extra parcel, the 6 free towels the row's own MALFAZLASI of 2 for three
    // parcels.
    EXPECT_THAT(lines(), ElementsAre("K001 0+0 at 100", "K002 12+4 at 20", "K003 3+6 at 50"));
    EXPECT_EQ(line(2).Sira, 3);
    EXPECT_EQ(line(2).parcelLink, unsavedParcelLink);
    EXPECT_EQ(line(2).rest->Depo_Kodu, 7);
    // The head's project fills in where the recipe row names none; the towel's row names P2, and
    // that wins over the head's P1.
    EXPECT_EQ(line(1).rest->Proje_Kodu, "P1");
    EXPECT_EQ(line(2).rest->Proje_Kodu, "P2");
}

// The towel's row keeps the head's discount away from it, so 10 % falls on the glasses' 400 alone
// and gives 40. The net is 400 - 40 + 250 = 610, and 610 * 1.2 = 732. The head's own price of 100
// enters none of these sums.
TEST_F(MixedParcels, OnlyTheComponentsCountInTheTotals) {
    demo.execute("UPDATE STOKKOLI SET BILESENISKONTO = 'E', KOLIKDV = 'E' WHERE BILESENSTOK_KODU = 'K003'");
    TGnlKalem& head = addHead(5);
    head.SatIsk[1] = 10;
    build(head);
    calculate();
    // 20 glasses at 20 less 10 %, and 5 towels at 50, all at the head's 20 % VAT.
    EXPECT_EQ(document->Ust.BRUTTUTAR, 650);
    EXPECT_EQ(document->Ust.SAT_ISKT, 40);
    EXPECT_EQ(document->Ust.GENELTOPLAM, 732);
}

// Both prices are split by the same share: 400 * 0.80 / 4 = 80 in local money and 10 * 0.80 / 4 =
// 2 in foreign money.
TEST_F(MixedParcels, AnExportSharesTheForeignPriceWithoutVat) {
    document->Ust.TIPI = ft_Ihracat;
    TGnlKalem& head = addHead(1, 400);
    head.rest.edit().StHar_DovTip = 1;
    head.StHar_DovFiat = 10;
    build(head);
    EXPECT_EQ(line(1).rest->StHar_DovTip, 1);
    EXPECT_DOUBLE_EQ(line(1).StHar_DovFiat, 2);
    EXPECT_DOUBLE_EQ(line(1).StHar_BF, 80);
    EXPECT_EQ(line(1).StHar_KDV, 0);
}

// addHead gives both heads the same unsaved key, so the key alone cannot tell whose components are
// meant. The second head's towel, at index 5, is removed first; the update changes the remaining
// glasses to 3 * 4 = 12 at 200 * 0.80 / 4 = 40 and does not bring the towel back.
TEST_F(MixedParcels, AnUpdateChangesTheComponentsOfItsOwnHeadAlone) {
    build(addHead(1));
    TGnlKalem& second = build(addHead(1));
    ASSERT_TRUE(document->Kalemler.KalemSilIndeks(5));
    second.rest.edit().StHar_GCMik2 = 3;
    second.StHar_BF = second.Yed_Bf = 200;
    update(second);
    EXPECT_THAT(lines(), ElementsAre("K001 0+0 at 100", "K002 4+0 at 20", "K003 1+0 at 50", "K001 0+0 at 200",
                                     "K002 12+0 at 40"));
}

TEST_F(MixedParcels, AFailureLeavesTheLinesAsTheyWere) {
    TGnlKalem& head = build(addHead(1));
    const auto before = lines();
    // With two parcels a half-finished run would leave 8 glasses behind and show up in lines().
    // The changed count itself does not show there, so the comparison with the earlier text still
    // holds.
    head.rest.edit().StHar_GCMik2 = 2;
    // Refuses the towel, the second component, so the failure comes when the glasses have already
    // had their turn. The update has to pass through this callback as well, or it would not throw.
    document->Kalemler.OnKalemEkle = [](TGnlKalem& added, const TXKavSet*, bool) {
        if (added.rest->Stok_Kodu == "K003") RaiseWarning("havlu yok");
    };
    EXPECT_THROW(build(head), EAbort);
    EXPECT_THROW(update(head), EAbort);
    EXPECT_EQ(lines(), before);
    EXPECT_THAT(HataMetniOlustur(document->HataForm), HasSubstr("havlu yok"));

    // The callback still refuses K003, but the complaint is about the unknown card, so YOK is met
    // before the towel reaches the callback.
    demo.execute("INSERT INTO STOKKOLI (KOLISTOK_KODU, BILESENSTOK_KODU, MIKTAR) VALUES ('K001', 'YOK', 1)");
    EXPECT_THROW(build(head), EAbort);
    EXPECT_THAT(HataMetniOlustur(document->HataForm), HasSubstr("bulunamadı: YOK"));
}

TEST_F(MixedParcels, DeletingAHeadTakesItsOwnComponentsAlong) {
    build(addHead(1));
    build(addHead(2));
    build(addHead(3));
    // A head with key 0 and no components, followed by an ordinary K001 line that has to survive
    // the deletion.
    addHead(4).INCKEYNO = 0;
    addLine(*document, 9, 9);

    // The highest index goes first because each deletion moves the later lines up. Index 9 is the
    // head with key 0, which goes alone, and index 3 the second head, which takes two lines along.
    // Index 1 is a component and 99 lies past the end; both leave the list unchanged.
    KarmaKoliSil(*document, 9);
    KarmaKoliSil(*document, 3);
    KarmaKoliSil(*document, 1);
    KarmaKoliSil(*document, 99);
    EXPECT_THAT(lines(), ElementsAre("K001 0+0 at 100", "K002 4+0 at 20", "K003 1+0 at 50", "K001 0+0 at 100",
                                     "K002 12+0 at 20", "K003 3+0 at 50", "K001 9+0 at 9"));
}

TEST_F(MixedParcels, ComponentsDeliverTheOrderLinesOfTheirHead) {
    demo.execute("INSERT INTO SIPATRA (FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STOK_KODU, STRA_SIPKONT, L_YEDEK9) "
                 "VALUES ('S1', '6', 'C', 'K002', 1, 0), ('S1', '6', 'C', 'K001', 2, -1) "
                 "INSERT INTO SIPATRA (FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STOK_KODU, STRA_SIPKONT, L_YEDEK9) "
                 "SELECT 'S1', '6', 'C', 'K002', 3, INCKEYNO FROM SIPATRA WHERE STOK_KODU = 'K001'");
    TGnlKalem& head = addHead(1);
    head.rest.edit().StHar_SipNum = "S1";
    head.Stra_SipKont = 2;
    build(head);
    EXPECT_EQ(line(1).rest->StHar_SipNum, "S1");
    EXPECT_EQ(line(1).Stra_SipKont, 3);
    EXPECT_EQ(line(2).rest->StHar_SipNum, "");
}

// Answers with the same terms whatever line or date is asked for, so a value of 7 or 5 in a
// component can be traced to the conditions and not to the recipe.
struct FixedTerms : DocumentConditions {
    bool KosullariHazirla(const std::string&) override { return true; }
    LineTerms KalemKosullariniBul(const TGnlKalem&, std::int16_t, DateTime, DateTime, int) override {
        LineTerms terms;
        terms.price = 7;
        terms.discounts[1] = terms.discounts[2] = 5;
        terms.dueDate = DateTime::of(2026, 7, 15);
        return terms;
    }
    Numbered<double, 6> KalemRangeIskontolari(const TGnlKalem&) override { return {}; }
    Ref<Object> lastTermsObject() const override { return {}; }
    HeaderTerms generalTerms() const override { return {}; }
    Numbered<double, 3> BaslikKosullariniUygula() override { return {}; }
};
struct FixedConditions : ConditionsPort {
    std::unique_ptr<DocumentConditions> create(TGnlFat&) override { return std::make_unique<FixedTerms>(); }
};

TEST_F(MixedParcels, ComponentsTakeTheConditionsWhereTheCompanyAsks) {
    Ports ports = builtInLibraries();
    ports.plug<ConditionsPort>(std::make_shared<FixedConditions>());
    const TestSession withConditions{demo, ports};
    turnOn("BILESENKOSULUYGULA");
    document->Prm.usesConditions = document->Prm.MAL_BAZI_ISKONTOSU = 'E';
    // The terms offer 5 in both the first and the second discount; with KADEMELI at 1 just the
    // first reaches the component.
    document->Prm.KADEMELI = 1;
    build(addHead(1));
    EXPECT_EQ(line(1).Yed_Bf, 7);
    EXPECT_EQ(line(1).SatIsk[1], 5);
    EXPECT_EQ(line(1).SatIsk[2], 0);
    // From the document's date, 15 June 2026, to the due date of the terms, 15 July, are 30 days.
    EXPECT_EQ(line(1).StHar_OdeGun, 30);
}

} // namespace
} // namespace talvoren::test
