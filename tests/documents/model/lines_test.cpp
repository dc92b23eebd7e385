/*
 * Checks the lines of a document from single values up to whole lists. Liste holds the lines as
 * entered and EskiListe a second set of copies, made by KalemleriYedekle or by the totals and the
 * save, which may be sorted and filled with results on its own. Both sides share card, notes and
 * rest until edit() gives the writer a copy. Further tests cover what StokKartiniKaleme takes from
 * a stock card or refuses, and the small value types that lines are built from: texts, discounts
 * and entered quantities.
 */
#include "documents/storage/stock_card.hpp"
#include "documents/totals/totals.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <bit>
#include <cmath>
#include <limits>
#include <set>
#include <thread>

namespace talvoren {
namespace {

using enum DocumentKind;
using testing::ElementsAre;
using testing::HasSubstr;

// Shortens a list to the last character of each item code, so K003, K001, K002 reads as 312. A
// line without an item code must not get here, since back() needs a character.
std::string codesOf(const LineSequence& lines) {
    std::string codes;
    for (const auto& line : lines) codes += line.rest->Stok_Kodu.str().back();
    return codes;
}

class Lines : public testing::Test {
protected:
    // Declared before the invoice, so that the company is there when the invoice is built and
    // outlives it.
    test::SampleCompany demo;
    test::TestDocument invoice{salesInvoice, "M001"};
    TGnlKalemler& lines = invoice->Kalemler;
};

TEST_F(Lines, KeepTheirIdentityUntilTheyAreGone) {
    const auto towel = invoice.add("K003", 1).id();
    const auto kettle = invoice.add("K001", 1).id();
    invoice.add("K002", 1);
    lines.KalemleriYedekle();
    lines.Sirala(lines.EskiListe, {.letter = 'K', .renumber = true});
    EXPECT_EQ(codesOf(lines.EskiListe), "123");
    // Sorting moved the kettle's copy to the front, yet lineOf still leads from the copy to its
    // line in Liste, because it goes by identity and not by place.
    EXPECT_EQ(lines.lineOf(lines.EskiListe[0]), lines.Liste.find(kettle));

    // Assigning a line takes over its contents but not its id; otherwise two lines of one list
    // would answer to the same id.
    lines.Liste[1] = lines.Liste[2];
    EXPECT_EQ(lines.Liste[1].id(), kettle);

    EXPECT_TRUE(lines.KalemSilIndeks(0));
    // Deleting at place 0 of Liste takes the towel out of EskiListe as well, where it stood last
    // after the sort.
    EXPECT_EQ(codesOf(lines.EskiListe), "12");
    invoice.add("K003", 1);
    // The new K003 gets an id of its own, so an id kept from the deleted line finds nothing rather
    // than the wrong line.
    EXPECT_EQ(lines.Liste.find(towel), nullptr);
    EXPECT_EQ(lines.Kalem(3), nullptr);
    // KalemIndeksi looks for the line object itself within Liste, so a copy in EskiListe has no
    // index there.
    EXPECT_EQ(lines.KalemIndeksi(lines.EskiListe[0]), -1);
}

TEST_F(Lines, ShareWhatTheyTookFromTheCardTheirNotesAndTheRestUntilOneChangesThem) {
    invoice.add("K002", 1, 10).notes.edit().ACIKLAMA[1] = "not";
    invoice.add("K002", 2, 10);
    invoice.add("K001", 1, 10);
    // The totals fill EskiListe with copies of the lines and write their results there, such as
    // the net price of 10 checked below.
    ToplamlariHesapla(*invoice);
    const auto shared = [&](const TGnlKalem& line, const TGnlKalem& other) { return line.card.sharedWith(other.card); };
    auto& glasses = lines.Liste[0];
    EXPECT_TRUE(shared(glasses, lines.Liste[1]));
    EXPECT_TRUE(shared(glasses, lines.EskiListe[0]));
    EXPECT_TRUE(shared(glasses, lines.EskiListe[1]));
    EXPECT_FALSE(shared(glasses, lines.Liste[2]));
    EXPECT_EQ(lines.EskiListe[0].StHar_NF, 10);

    // Four lines share one card at this point. Each edit() detaches just the line it is called on,
    // so the two changes must not show in each other or in the two lines left over.
    lines.EskiListe[0].card.edit().MALADI = "Kopya";
    lines.Liste[1].card.edit().Fiyatlar[1] = 7;
    const auto names = [](const LineSequence& list) {
        return list[0].card->MALADI.str() + "|" + list[1].card->MALADI.str();
    };
    EXPECT_EQ(names(lines.Liste), "Su bardağı|Su bardağı");
    EXPECT_EQ(names(lines.EskiListe), "Kopya|Su bardağı");
    EXPECT_EQ(
        std::tuple(glasses.card->Fiyatlar[1], lines.Liste[1].card->Fiyatlar[1], lines.EskiListe[1].card->Fiyatlar[1]),
        std::tuple(25, 7, 25));
    // The two untouched lines go on sharing after the others have left.
    EXPECT_TRUE(shared(glasses, lines.EskiListe[1]));

    EXPECT_TRUE(glasses.notes.sharedWith(lines.EskiListe[0].notes));
    glasses.notes.edit().ACIKLAMA[1] = "yeni";
    EXPECT_EQ(std::tuple(glasses.notes->ACIKLAMA[1].str(), lines.EskiListe[0].notes->ACIKLAMA[1].str()),
              std::tuple("yeni", "not"));

    // What the totals write each side keeps for itself; the rest of the line both share.
    for (int index = 0; index < lines.KalemSayisi(); ++index)
        EXPECT_TRUE(lines.Liste[index].rest.sharedWith(lines.EskiListe[index].rest)) << index;
    lines.EskiListe[0].rest.edit().EKALAN = "kopya";
    lines.Liste[1].rest.edit().StHar_GCMik = 5;
    EXPECT_EQ(std::tuple(glasses.rest->EKALAN.str(), lines.EskiListe[0].rest->EKALAN.str()), std::tuple("", "kopya"));
    EXPECT_EQ(std::tuple(lines.Liste[1].rest->StHar_GCMik, lines.EskiListe[1].rest->StHar_GCMik), std::tuple(5, 2));
    // A detached block starts as a full copy, so the fields that were not written keep their
    // values.
    EXPECT_EQ(lines.EskiListe[0].rest->Stok_Kodu, "K002");
    EXPECT_TRUE(lines.Liste[2].rest.sharedWith(lines.EskiListe[2].rest));
}

TEST_F(Lines, StillShareTheirRestWithTheCopiesThatTheSaveFilledAlike) {
    invoice.add("K002", 1, 10);
    invoice.add("K001", 2, 10);
    ASSERT_TRUE(invoice.save()) << invoice.complaints();
    // The save fills in fields such as FisNo. Calling edit() on each side separately would give
    // equal values in two blocks, so this compares the blocks and not the values.
    for (int index = 0; index < lines.KalemSayisi(); ++index)
        EXPECT_TRUE(lines.Liste[index].rest.sharedWith(lines.EskiListe[index].rest)) << index;
    EXPECT_EQ(lines.EskiListe[1].rest->FisNo, invoice->Ust.FATIRS_NO);
}

TEST_F(Lines, SortByWhatTheLetterSelects) {
    const auto add = [&](const char* item, std::int16_t warehouse, const char* condition, int month, int day) {
        auto& line = invoice.add(item, 1);
        line.rest.edit().Depo_Kodu = warehouse;
        line.rest.edit().KOSULKODU = condition;
        line.rest.edit().STHAR_TESTAR = DateTime::of(2026, month, day);
    };
    add("K001", 10, "Ç", 8, 1);
    add("K002", 2, "d", 7, 20);
    add("K003", 2, "C", 9, 5);
    const auto sorted = [&](const LineSorting& sorting) {
        // Copies afresh from Liste, so that each sort starts from the order of entry and not from
        // the result of the one before.
        lines.KalemleriYedekle();
        lines.Sirala(lines.EskiListe, sorting);
        return codesOf(lines.EskiListe);
    };
    // Warehouses compare as numbers: 2, 2, 10. As text, 10 would come first. The two lines of
    // warehouse 2 stay in the order of entry.
    EXPECT_EQ(sorted({.letter = 'Y'}), "231");
    // The conditions sort by the Turkish alphabet and without regard to case: C, Ç, d. By bytes, Ç
    // would come last.
    EXPECT_EQ(sorted({.letter = '2'}), "312");
    // Warehouse 2 comes first with C before d, then warehouse 10 with Ç, which gives 321.
    EXPECT_EQ(sorted({.order = LineOrder::warehouseThenLetter, .letter = '2'}), "321");
    EXPECT_EQ(sorted({.letter = 'T'}), "213");
    EXPECT_EQ(sorted({.letter = 'L', .renumber = true, .copyOrderKey = true}), "312");
    // K003 was entered third, so the 1 is its new place after the renumbering.
    EXPECT_EQ(lines.EskiListe[0].Stra_SipKont, 1);
}

TEST_F(Lines, AddUp) {
    auto& glasses = invoice.add("K002", 22, 1.005);
    glasses.rest.edit().StHar_MalFisk = 2;
    glasses.StHar_NF = 10;
    glasses.StHar_OdeGun = 30;
    glasses.rest.edit().StHar_SipNum = "S1";
    auto& difference = invoice.add("K001", 6, 7.005);
    difference.rest.edit().StHar_HTur = priceOnlyMovement;
    difference.StHar_NF = 20;
    difference.rest.edit().TutarHaric = true;

    // The free goods count: (22 + 2) x 1.005 = 24.12. A price-only line adds its price once,
    // whatever its quantity, and the half is rounded up: 7.005 gives 7.01.
    EXPECT_DOUBLE_EQ(lines.KalemTutarToplami(false), 24.12 + 7.01);
    // With true, a line marked TutarHaric is left out.
    EXPECT_DOUBLE_EQ(lines.KalemTutarToplami(true), 24.12);
    // In the second unit, the 24 glasses make 2 at 12 to the unit; the 6 of K001 stay 6.
    EXPECT_DOUBLE_EQ(lines.ToplamMiktarHesapla('2', false), 2 + 6);
    // The average is taken from EskiListe, which is still empty here, and no lines give 0 rather
    // than a division by zero.
    EXPECT_EQ(lines.OrtalamaOdemeGunu(), 0);
    lines.KalemleriYedekle();
    // Weighted by quantity and net price: 24 x 10 x 30 days over (24 x 10 + 6 x 20) gives 7200 /
    // 360 = 20.
    EXPECT_EQ(lines.OrtalamaOdemeGunu(), 20);

    lines.EkNumaralar.Add("S1", "");
    lines.EkNumaralar.Add("S0", "01.06.2026");
    // S1 is named both by a line and by EkNumaralar but is listed once, and the order is that of
    // adding, not of the numbers.
    EXPECT_THAT(lines.IrsaliyeListesi(SourceKind::order),
                ElementsAre(SourceDocument{"S1", ""}, SourceDocument{"S0", "01.06.2026"}));

    TGnlKalem parcel;
    parcel.rest.edit().KoliStok = true;
    EXPECT_EQ(BirimCevrimKatsayisi(parcel), 1);
    demo.change("UPDATE TBLPARAM SET YEDEK16 = 'E'");
    EXPECT_EQ(BirimCevrimKatsayisi(parcel), 0);
}

TEST_F(Lines, StayAsTheyAreWhenAnEventRefuses) {
    // A copy on purpose: the line handed to KalemEkle is then not an element of the list it is
    // added to.
    auto line = invoice.add("K001", 1);
    lines.OnKalemEkle = [](auto&&...) { RaiseWarning("Eklenmez"); };
    lines.OnKalemSil = [](auto&&...) { RaiseWarning("Silinmez"); };
    EXPECT_FALSE(lines.KalemEkle(line));
    EXPECT_FALSE(lines.KalemSilIndeks(0));
    EXPECT_EQ(lines.KalemSayisi(), 1);
    // Both refusals end as a false result and not as an exception; the event's own message comes
    // first, followed by that of the list.
    EXPECT_EQ(invoice.complaints(), "Eklenmez\r\nKalem kayıtlarında hata\nSilinmez\r\n Kalem silinemedi\n");
}

TEST_F(Lines, DescribeTheirConfiguration) {
    // The quote inside the code shows that it is escaped on its way into the SQL. The NULL ties
    // the configuration to no item, so it is found only once ORTAK_YAPKOD is on.
    demo.change("UPDATE TBLSTOKPARAM SET C_YEDEK5 = 'E'; UPDATE TBLSTSABIT SET YAPILANDIR = 'E';"
                "INSERT INTO ESNYAPMAS VALUES ('Y''1', 'Kırmızı', NULL)");
    auto line = invoice.add("K001", 1);
    line.rest.edit().YAPKOD = "Y'1";
    lines.KalemEkle(line);
    EXPECT_EQ(lines.SonKalem().rest->CLC_YAPACIK, "");
    demo.switchOn("ESNEKYAP", "ORTAK_YAPKOD");
    lines.KalemEkle(line);
    EXPECT_EQ(lines.SonKalem().rest->CLC_YAPACIK, "Kırmızı");
}

TEST_F(Lines, TakeTheSideUnitsAndPriceOfTheCard) {
    demo.change("INSERT INTO TBLSTBIRIM (OLCUBIRIMI, PAY, PAYDA) VALUES ('PL', 1, 240);"
                "UPDATE TBLSTSABITEK SET L_YEDEK1 = 1, KULL2S = 'A';"
                "UPDATE TBLSTSABIT SET FIAT_BIRIMI = '2', SATIS_FIAT2 = 360, ALIS_KDV_KODU = 10, DEPO_KODU = 3");
    demo.switchOn("FATURA", "SATIRBAZITEVKIFAT", "KULL2S");
    TGnlKalem line;
    ASSERT_TRUE(StokKartiniKaleme(*invoice, "K002", line, {.priceNumber = 2}));
    // The price of 360 is given for the second unit, which holds 12, so one piece costs 360 / 12 =
    // 30.
    EXPECT_DOUBLE_EQ(line.Yed_Bf, 30);
    EXPECT_DOUBLE_EQ(line.factorOfUnit(5), 1. / 240);
    EXPECT_EQ(std::tuple(line.card->MALADI.str(), line.card->OLCU_BR[5].str(), line.StHar_KDV, line.card->SabitDepKod,
                         line.withholdingCode),
              std::tuple("Su bardağı", "PL", 20, 3, "A"));

    // A return on a sales invoice reads the other side of the card: VAT from ALIS_KDV_KODU, and 12
    // as the first price where a sale gets 25.
    invoice->Ust.TIPI = ft_Iade;
    ASSERT_TRUE(StokKartiBilgileriniAl(*invoice, "K002", line, true, false));
    EXPECT_EQ(std::tuple(line.card->Fiyatlar[1], line.StHar_KDV), std::tuple(12, 10));
}

TEST_F(Lines, TakeTheVatRateAgreedWithTheAccount) {
    demo.change(
        "INSERT INTO TBLCARISTOK (STOK_KODU, CARI_KOD, BASTAR, SATISKDVORANI) VALUES ('K001', 'M001', '20260101', 8)");
    EXPECT_EQ(invoice.add("K001", 1).StHar_KDV, 20);
    // The agreed rate is in the table from the start, but it counts only when the account is
    // marked for it.
    invoice->Ust.Cari.musteribaziKdv = 'E';
    EXPECT_EQ(invoice.add("K001", 1).StHar_KDV, 8);
}

TEST_F(Lines, RefuseAnItemThatIsLockedForThem) {
    demo.change("UPDATE TBLSTSABIT SET KILIT = 'E', KODTURU = 'A' WHERE STOK_KODU = 'K001';"
                "UPDATE TBLSTSABIT SET SATISKILIT = 'E' WHERE STOK_KODU = 'K002'");
    TGnlKalem line;
    EXPECT_FALSE(StokKartiniKaleme(*invoice, "YOK", line));
    // An unknown item is refused without a message; a locked one says why.
    EXPECT_EQ(invoice.complaints(), "");
    EXPECT_FALSE(StokKartiniKaleme(*invoice, "K001", line));
    EXPECT_THAT(invoice.complaints(), HasSubstr("kilitli"));
    EXPECT_FALSE(StokKartiniKaleme(*invoice, "K002", line));
    // SATISKILIT holds back the invoice but not the order.
    EXPECT_TRUE(StokKartiniKaleme(*test::TestDocument{salesOrder}, "K002", line));

    demo.switchOn("FATURA", "ECZAMUAVIN");
    EXPECT_TRUE(StokKartiniKaleme(*invoice, "K001", line));
    invoice->work.paidInPoints = true;
    EXPECT_FALSE(StokKartiniKaleme(*invoice, "K003", line));
    EXPECT_THAT(invoice.complaints(), HasSubstr("puan"));
}

TEST(LineSequences, FindEveryLineThatIsLeftWhileManyComeAndGo) {
    LineSequence lines;
    std::vector<LineId> ids;
    std::set<LineId> gone;
    const auto expectFound = [&] {
        for (const auto id : ids) {
            const auto* line = lines.find(id);
            ASSERT_EQ(line == nullptr, gone.contains(id)) << static_cast<std::uint64_t>(id);
            if (line) {
                EXPECT_EQ(line->id(), id);
            }
        }
    };
    const TGnlKalem blank;
    for (int round = 0; round < 3; ++round) {
        for (int index = 0; index < 300; ++index) ids.push_back(lines.append(blank).id());
        // Goes from the back, so that an erased line does not shift the places still to come. The
        // start moves by one each round, so different places are hit: 300 lines lose 100, then 500
        // lose 167, then 633 lose 211.
        for (int index = lines.size() - 1 - round; index >= 0; index -= 3) {
            gone.insert(lines[index].id());
            lines.erase(index);
        }
        expectFound();
    }
    lines.clear();
    gone.insert(ids.begin(), ids.end());
    expectFound();
}

TEST(LineTexts, CutWhenAssignedAndKeepTheMarkThroughCopies) {
    struct Case {
        std::string_view given;
        std::string_view kept;
        bool cut;
    };
    for (const auto& [given, kept, cut] :
         {Case{"", "", false}, Case{"AB", "AB", false}, Case{"ŞİŞ", "ŞİŞ", false}, Case{"ŞİŞLİ", "ŞİŞ", true}}) {
        SCOPED_TRACE(given);
        const LineText<3> text = given;
        EXPECT_EQ(text.str(), kept);
        EXPECT_EQ(text.empty(), kept.empty());
        EXPECT_EQ(text.wasCut(), cut);
        EXPECT_EQ(LineText<3>{text}.wasCut(), cut);
        const ShortText<3> asShort = text;
        EXPECT_EQ(asShort.str(), kept);
        EXPECT_EQ(asShort.wasCut(), cut);
        const ShortText<5> wider = text;
        // The mark says that this text lost something on assignment. The three letters kept fit
        // into five, so the wider text does not take it over.
        EXPECT_FALSE(wider.wasCut());
        const LineText<3> fromShort = ShortText<3>{given};
        EXPECT_EQ(fromShort.wasCut(), cut);
        EXPECT_TRUE(text == given.substr(0, kept.size()));
    }
}

TEST(LineTexts, ShareOneCopyOfAValueThatOutlivesTheTextThatMadeIt) {
    LineText<8> first = "K002";
    const LineText<8> second = std::string{"K002"};
    // Equal values share one stored string, so even the addresses match, although the second came
    // from a temporary.
    EXPECT_EQ(&first.str(), &second.str());
    first = "K001";
    EXPECT_EQ(second, "K002");
    EXPECT_LT(first, second);
    first = second;
    first.clear();
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second.str(), "K002");
}

TEST(LineTexts, KeepManyValuesApartAndMakeNewOnesOnceOthersAreGone) {
    const auto valueOf = [](int n) { return fmt::format("T{}", n); };
    std::vector<LineText<8>> texts;
    for (int n = 0; n < 10'000; ++n) texts.emplace_back(valueOf(n));
    // Lets go of every second value between those that stay, then fills the gaps with new ones,
    // which must neither disturb the odd ones nor be mistaken for them.
    for (int n = 0; n < 10'000; n += 2) texts[n].clear();
    for (int n = 0; n < 10'000; n += 2) texts[n] = valueOf(n + 10'000);
    for (int n = 0; n < 10'000; ++n) {
        const auto expected = valueOf(n % 2 ? n : n + 10'000);
        if (texts[n] != expected) ADD_FAILURE() << n << ": " << texts[n].str();
    }
    // Making T1 again must find the stored value that texts[1] still holds, in spite of all the
    // changes around it.
    EXPECT_EQ(&texts[1].str(), &LineText<8>{valueOf(1)}.str());
}

TEST(LineDiscounts, ReadAsZeroUntilWrittenAndStayEachCopysOwn) {
    TGnlKalem line;
    EXPECT_THAT(std::vector(line.SatIsk.begin(), line.SatIsk.end()), ElementsAre(0, 0, 0, 0, 0, 0));
    line.SatIsk[1] = line.SatIsk[6] = 10;
    // A negative zero equals zero, so a check for "nothing written" by value would lose its sign;
    // the copy is asked for it below.
    line.SatIsk[2] = -0.0;
    line.SatIsk[1] *= 1.5;
    const auto copy = line;
    line.SatIsk[6] = 0;
    line.SatIsk[3] = 2;
    EXPECT_THAT(std::vector(line.SatIsk.begin(), line.SatIsk.end()), ElementsAre(15, 0, 2, 0, 0, 0));
    EXPECT_THAT(std::vector(copy.SatIsk.begin(), copy.SatIsk.end()), ElementsAre(15, 0, 0, 0, 0, 10));
    EXPECT_TRUE(std::signbit(copy.SatIsk[2]));
    EXPECT_NE(line.SatIsk, copy.SatIsk);
    line.SatIsk = copy.SatIsk;
    EXPECT_EQ(line.SatIsk, copy.SatIsk);
    // Discounts are numbered from 1 to 6. Both ends are checked, writing through the line and
    // reading through the const copy.
    EXPECT_THROW(line.SatIsk[7] = 1, Exception);
    EXPECT_THROW(static_cast<void>(copy.SatIsk[0]), Exception);
}

TEST(EnteredQuantities, GiveBackWhatWasGivenToTheBit) {
    EXPECT_EQ(std::optional<double>{EnteredQuantity{}}, std::nullopt);
    EXPECT_EQ(std::optional<double>{EnteredQuantity{std::nullopt}}, std::nullopt);
    // Each of these is a quantity that was entered, both NaNs included, so none of them may double
    // as the sign for "nothing entered".
    for (const double given : {0.0, -0.0, 2.5, -1e300, std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(given);
        EnteredQuantity entered;
        entered = given;
        const std::optional<double> back = entered;
        ASSERT_TRUE(back.has_value());
        // Compares bits, because NaN differs from itself and -0.0 equals 0.0.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*back), std::bit_cast<std::uint64_t>(given));
        EXPECT_NE(entered, EnteredQuantity{});
    }
}

TEST(LineTexts, StayWholeWhenThreadsMakeAndDropTheSameValues) {
    // The jthreads join when the vector goes out of scope, so the test does not end before they
    // do.
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([] {
            for (int round = 0; round < 20'000; ++round) {
                // With just two values, one thread often drops the last use of a text while
                // another is making the same one.
                const std::string_view value = round % 2 ? "A" : "B";
                const LineText<8> made = value;
                const auto copy = made;
                if (copy != value) ADD_FAILURE() << copy.str();
            }
        });
}

} // namespace
} // namespace talvoren
