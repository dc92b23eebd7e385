/*
 * Checks how a sales condition becomes prices, discounts and due days. The fixture writes the
 * condition tables, prepare() loads a condition for a new invoice, and resolve() or termsOf()
 * works out the terms of a line, while BaslikKosullariniUygula gives those of the header. Terms
 * are read when they are prepared, so a test that changes the tables goes through prepare() again,
 * which termsOf() does by itself. Additional conditions, ranges, due days and a script build on
 * that same path. The last test needs no company and reads the recorded SQL instead.
 */
#include "invoice/conditions/conditions.hpp"
#include "invoice/conditions/readers.hpp"
#include "support/company/recording_database.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::vector<double> listOf(const auto& rates) {
    return {rates.begin(), rates.end()};
}

/// The condition A on a sales invoice of M001. K001 costs 100 and 90 by the lists 1 and 2, and is of the group EV.
struct Conditions : testing::Test {
    // Gives K001 a value in each column that the rows of a condition may match. Its unit weight of
    // 2 also counts when a range goes by quantity.
    Conditions() {
        demo.change("INSERT INTO TBLKOSULMAS (KOSUL_KOD) VALUES ('A'), ('B'), ('C')\n"
                    "UPDATE TBLSTSABIT SET SATIS_FIAT2 = 90, GRUP_KODU = 'EV', KOD_3 = 'X', BIRIM_AGIRLIK = 2 "
                    "WHERE STOK_KODU = 'K001'");
    }

    void master(std::string_view code, std::string_view assignments) {
        demo.execute(fmt::format("UPDATE TBLKOSULMAS SET {} WHERE KOSUL_KOD = '{}'", assignments, code));
    }
    // The row starts with a placeholder date by which the update finds it. A test with several
    // periods for one condition must set BASLANGICTAR in each call, or the next call would meet
    // the earlier row again.
    void general(std::string_view code, std::string_view assignments) {
        demo.execute(fmt::format("INSERT INTO KOSGENEL (KOSUL_KOD, BASLANGICTAR) VALUES ('{0}', '2000-01-01')\n"
                                 "UPDATE KOSGENEL SET {1} WHERE KOSUL_KOD = '{0}' AND BASLANGICTAR = '2000-01-01'",
                                 code, assignments));
    }
    // The update goes to the highest INCKEYNO, the row just inserted, so a condition can have many
    // rows with the same start.
    void detail(std::string_view code, std::string_view assignments) {
        demo.execute(fmt::format("INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI) VALUES ('{}', '2026-01-01')\n"
                                 "UPDATE KOSDETAY SET {} WHERE INCKEYNO = (SELECT MAX(INCKEYNO) FROM KOSDETAY)",
                                 code, assignments));
    }
    /// For the account M001, with both kinds of terms.
    void add(std::string_view code, int ILAVESEKLI, int ISKTOPLAMSEKLI = 1) {
        demo.execute(fmt::format("INSERT INTO KOSULEK (KODTURU, KOD, KOSUL_KOD, BASLANGICTAR, ILAVESEKLI, "
                                 "ISKTOPLAMSEKLI) VALUES (1, 'M001', '{}', '2026-01-01', {}, {})",
                                 code, ILAVESEKLI, ISKTOPLAMSEKLI));
    }
    // Quotes are doubled because the script is stored through an SQL literal. The two parameters
    // are switched on here as well, so that tests without a script are not affected.
    void script(std::string_view text) {
        demo.execute(fmt::format("INSERT INTO TBLKOSSCRIPT VALUES (1, '{}')\n"
                                 "UPDATE TBLCARIPARAM SET C_YEDEK3 = 'E', C_YEDEK4 = 'E'",
                                 replaceAll(text, "'", "''")));
    }

    bool prepare(const std::string& code = "A") {
        // The terms were made from the old invoice, so they are dropped before that invoice is
        // replaced.
        terms.reset();
        invoice.emplace(DocumentKind::salesInvoice, "M001");
        terms.emplace(**invoice);
        return terms->KosullariHazirla(code);
    }
    TKosulDetay resolve(const TGnlKalem& line, std::int16_t dueDays = 0) {
        // The last argument is the price list for a line to which no row applies, which is why
        // K001 then costs 90 and not 100.
        return terms->KalemKosullariniBul(line, dueDays, demo.date(), demo.date(), 2);
    }
    TKosulDetay termsOf(std::string_view item, double quantity = 1, std::int16_t dueDays = 0) {
        prepare();
        return resolve(invoice->add(item, quantity), dueDays);
    }
    // termsOf() has just made a new invoice with a single line, so the first line is the one that
    // was resolved.
    DiscountRates ratesFor(double quantity) {
        termsOf("K001", quantity);
        return terms->KalemRangeIskontolari((*invoice)->Kalemler.IlkKalem());
    }

    // The order of these three matters at the end: members are destroyed in reverse, so the terms
    // go before their invoice and the invoice before the company.
    SampleCompany demo;
    std::optional<TestDocument> invoice;
    std::optional<TKosul> terms;
};

// The date is 15 June 2026. Of the periods of A, the one from that very day wins over the one from
// January, and the one from 16 June has not begun. B ended a day earlier and C is closed.
TEST_F(Conditions, GeneralTermsAreThoseOfTheLatestPeriodThatCoversTheDate) {
    general("A", "BASLANGICTAR = '2026-01-01', ISKORANI = 1");
    general("A", "BASLANGICTAR = '2026-06-15', ISKORANI = 2, LISTEFIATI = 3, SATIRISKTIP6 = 7");
    general("A", "BASLANGICTAR = '2026-06-16', ISKORANI = 3");
    general("B", "BITISTAR = '2026-06-14', ISKORANI = 4");
    general("C", "KAPATILMIS = 'E', ISKORANI = 5");
    master("A", "KOSTIPKODU = 'T1'");
    demo.execute("INSERT INTO KOSTIPMAS VALUES ('T1', 'Toptan', 3)");

    ASSERT_TRUE(prepare());
    EXPECT_EQ(std::tuple(terms->master().typeName.str(), terms->master().ONCELIK), std::tuple("Toptan", 3));
    EXPECT_EQ(terms->general().ISKORANI[1], 2);
    EXPECT_EQ(terms->general().SATIRISKTIP[6], 7);
    // The same object is prepared again and again, so the rate of A must not linger. A code
    // without valid terms is no failure: it yields true, no discount and price list 1.
    for (const auto* code : {"B", "C", "", "UNKNOWN"}) {
        EXPECT_TRUE(terms->KosullariHazirla(code));
        EXPECT_EQ(terms->general().ISKORANI[1], 0) << code;
        EXPECT_EQ(terms->general().LISTEFIATI, 1) << code;
    }
}

TEST_F(Conditions, ADatabaseErrorIsNotTakenForNoCondition) {
    master("A", "EKKOSULTOPLA = 'E'");
    add("B", 4);
    // The filter is put into the query as it stands, so an unknown column makes the database
    // refuse it. That has to surface rather than look like a condition without a matching row.
    detail("B", "STOKKODU = 'K001', STOKILISKI = 'NO_SUCH_COLUMN = 1'");
    EXPECT_THROW(termsOf("K001"), EDatabaseError);

    demo.execute("DROP TABLE KOSGENEL");
    EXPECT_THROW(prepare(), EDatabaseError);
}

TEST_F(Conditions, WorkWithoutTheScriptTable) {
    demo.execute("DROP VIEW KOSSCRIPT");
    master("A", "EKKOSULTOPLA = 'E'");
    add("B", 4);
    demo.execute("UPDATE KOSULEK SET ACIKLAMA = 'Ek', BITISTAR = '2026-12-31'");
    ASSERT_TRUE(prepare());
    // Additional conditions are counted from 1.
    const auto& entry = terms->IlaveKosul(1);
    EXPECT_EQ(std::tuple(entry.KOSUL_KOD.str(), entry.KODTURU, entry.KOD.str(), entry.ACIKLAMA.str()),
              std::tuple("B", 1, "M001", "Ek"));
    EXPECT_EQ(std::tuple(entry.BASLANGICTAR, entry.BITISTAR),
              std::tuple(DateTime::of(2026, 1, 1), DateTime::of(2026, 12, 31)));
}

TEST_F(Conditions, AdditionalOnesAreAdmittedOnceAndReplaceBeforeTheyAdd) {
    general("A", "ISKORANI = 1, VADEGUNU = 10");
    general("B", "ISKORANI = 2, VADEGUNU = 20, ISKORANI2 = -1");
    general("C", "ISKORANI = 4, VADEGUNU = 40, ISKORANI2 = 9");
    add("B", 3);
    add("B", 3);
    add("C", 1);

    master("A", "EKKOSULUSTEYAZ = 'E'");
    prepare();
    // Only replacing is switched on, so C overwrites A and both entries of B are left aside.
    EXPECT_THAT(listOf(terms->general().ISKORANI), ElementsAre(4, 9, 0));

    master("A", "EKKOSULTOPLA = 'E'");
    prepare();
    // C replaces first and B then adds: 4 + 2 = 6, and 40 + 20 = 60 days. B is entered twice but
    // counts once, or the rate would be 8. Its second rate of -1 is not added to the 9 but clears
    // it.
    EXPECT_THAT(listOf(terms->general().ISKORANI), ElementsAre(6, 0, 0));
    EXPECT_EQ(terms->general().VADEGUNU, 60);
    EXPECT_THROW(terms->IlaveKosul(4), EListError);

    // Entries of kind 7 are chosen by a filter on the account. M001 fails that of C and passes
    // that of B, which leaves 1 + 2 = 3.
    demo.execute("UPDATE KOSULEK SET KODTURU = 7, CARIILISKI = 'CARI_IL = ''Ankara''' WHERE KOSUL_KOD = 'C'\n"
                 "UPDATE KOSULEK SET KODTURU = 7, CARIILISKI = 'ULKE_KODU = ''TR''' WHERE KOSUL_KOD = 'B'");
    prepare();
    EXPECT_EQ(terms->general().ISKORANI[1], 3);

    add("C", 5);
    EXPECT_FALSE(prepare());
}

TEST_F(Conditions, AnItemsOwnRowBeatsThatOfItsGroup) {
    // The group's row begins in March and the item's in January, so the two orders disagree: by
    // default the item's row wins although it is older, and with sorting by date switched on the
    // later row does.
    detail("A", "RAPORKODU = 'EV', DEGERI = 5, BASLANGICTARIHI = '2026-03-01'");
    EXPECT_EQ(termsOf("K001").IskOranlari[1], 5);
    detail("A", "STOKKODU = 'K001', DEGERI = 7, LISTEFIATI = 2");
    EXPECT_EQ(termsOf("K001").IskOranlari[1], 7);
    EXPECT_EQ(termsOf("K001").KalemBrutFiyat, 90);
    EXPECT_EQ(termsOf("K001").FIYATTARIHI, demo.date());

    demo.switchOn("FATURA", "TARIHEGOREKOSULSIRALA");
    EXPECT_EQ(termsOf("K001").IskOranlari[1], 5);
}

TEST_F(Conditions, RowsMayNameACodeAFilterOrAPriceGroup) {
    detail("A", "RAPORKODU = 'X', DEGERI = 1, STOKILISKI = 'KDV_ORANI = 10', BASLANGICTARIHI = '2026-02-01'");
    detail("A", "RAPORKODU = 'BAYI', DEGERI = 2, STOKILISKI = 'KDV_ORANI = 20'");
    demo.execute(
        "INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, FIYATGRUBU, BASTAR) VALUES ('K001', 'S', 'BAYI', '2026-01-01')");

    // Mode 1 looks for the group EV, which no row names. Mode 5 finds X in KOD_3, mode 8 goes by
    // the filter and mode 9 by the price group. The row with rate 1 begins later, so it would win
    // in modes 8 and 9 if it matched there.
    for (const auto& [mode, rate] : {std::pair{1, 0}, {5, 1}, {8, 2}, {9, 2}}) {
        master("A", fmt::format("KOSRAPORKODU = {}", mode));
        EXPECT_EQ(termsOf("K001").IskOranlari[1], rate) << mode;
        master("A", "URUNKISITLA = 'E'");
        // When a condition restricts the items, one without a row is refused instead of being sold
        // at its normal price.
        EXPECT_THROW(termsOf("K005"), EKavrinWarning) << mode;
        master("A", "URUNKISITLA = 'H'");
    }
}

TEST_F(Conditions, ALineMayHaveAConditionOfItsOwn) {
    detail("B", "STOKKODU = 'K001', DEGERI = 8");
    EXPECT_EQ(termsOf("K001").KalemBrutFiyat, 90) << "the default list";

    auto& line = (*invoice)->Kalemler.IlkKalem();
    line.rest.edit().KOSULKODU = "B";
    // The line's own code goes before the condition of the document, which is still A. An unknown
    // code on a line aborts, unlike an unknown code given to prepare().
    EXPECT_EQ(resolve(line).IskOranlari[1], 8);
    line.rest.edit().KOSULKODU = "UNKNOWN";
    EXPECT_THROW(resolve(line), EAbort);
}

TEST_F(Conditions, AdditionalDetailsCascadeAddUpReplaceOrDominate) {
    master("A", "EKKOSULTOPLA = 'E', EKKOSULUSTEYAZ = 'E'");
    detail("A", "STOKKODU = 'K001', DEGERI = 10, ISKORAN2 = 50, VADEGUNU = 30");
    detail("B", "RAPORKODU = 'EV', DEGERI = 20, VADEGUNU = 15, BASKIN_KOSUL = 'E', MALFMIKTAR1 = 10, MALFAZLASI1 = 1, "
                "MALFSTOKKODU = 'K003'");
    // A result names the mode that the additional condition had before its merge: what dominance decided shows on
    // the line after.
    const auto merged = [&](int mode, int summing) {
        // Without this the entry of the previous call would take part again.
        demo.execute("DELETE FROM KOSULEK");
        add("B", mode, summing);
        const auto result = termsOf("K001");
        EXPECT_EQ(result.KalemMFBrutFiyat, 50);
        const auto next = resolve((*invoice)->Kalemler.IlkKalem());
        return fmt::format("{} {} {} by {} then {}", result.IskOranlari[1], result.IskOranlari[2], result.Vade,
                           static_cast<int>(result.IlaveSekli), static_cast<int>(next.IlaveSekli));
    };
    // The result counts modes from 0, so the column value 4 reads 3. The rates of 10 and 20
    // cascade to 28, as 0.9 x 0.8 = 0.72, or add up to 30 with the second way of summing. The days
    // add up to 45 in both.
    EXPECT_EQ(merged(4, 1), "28 50 45 by 3 then 3");
    EXPECT_EQ(merged(4, 2), "30 50 45 by 3 then 3");
    EXPECT_EQ(merged(1, 1), "20 0 15 by 0 then 0");
    demo.switchOn("KOSUL", "BASKINKOSUL");
    // B is marked as dominant, which has no effect until this switch is on. Then its values
    // replace those of A even in a mode that would add them.
    EXPECT_EQ(merged(4, 2), "20 0 15 by 3 then 4");
}

TEST_F(Conditions, PricesComeFromTheListsAndArePerMainUnit) {
    detail("A", "STOKKODU = 'K002', FIYATGRUBU = 'BAYI'");
    demo.change("UPDATE TBLSTSABIT SET FIAT_BIRIMI = '2', SATIS_FIAT1 = 240, DOV_SATIS_FIAT = 6, SAT_DOV_TIP = 1 "
                "WHERE STOK_KODU = 'K002'");
    // The list price of 240 is for the second unit, which holds 12 main units, hence 20. With the
    // unit PL of 240 it becomes 1, and the foreign price of 6 becomes 0.5.
    EXPECT_DOUBLE_EQ(termsOf("K002").KalemBrutFiyat, 20);
    demo.change("INSERT INTO TBLSTBIRIM (OLCUBIRIMI, PAY, PAYDA) VALUES ('PL', 1, 240);"
                "UPDATE TBLSTSABITEK SET L_YEDEK1 = 1 WHERE STOK_KODU = 'K002';"
                "UPDATE TBLSTSABIT SET FIAT_BIRIMI = '5' WHERE STOK_KODU = 'K002'");
    EXPECT_DOUBLE_EQ(termsOf("K002").KalemBrutFiyat, 1);
    demo.change("UPDATE TBLSTSABIT SET FIAT_BIRIMI = '2' WHERE STOK_KODU = 'K002'");

    demo.change("UPDATE TBLSFATUPRM SET DOVIZ_TAKIP = 'E'");
    EXPECT_DOUBLE_EQ(termsOf("K002").KalemBrutFiyat, 0.5);
    EXPECT_EQ(termsOf("K002").KalemDovTip, 1);

    demo.change("UPDATE TBLPARAM SET FIAT_SISTEMI = 'E'\n"
                "INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, FIYATGRUBU, BASTAR, FIYAT1, FIYATDOVIZTIPI) VALUES "
                "('K002', 'S', NULL, '2026-01-01', 60, 0), ('K002', 'S', 'BAYI', '2026-01-01', 36, 2)");
    // The price group of the row decides: 36 / 12 = 3 in currency 2, and not 60 / 12 = 5 from the
    // price without a group.
    EXPECT_DOUBLE_EQ(termsOf("K002").KalemBrutFiyat, 3);
    EXPECT_EQ(termsOf("K002").KalemDovTip, 2);
}

TEST_F(Conditions, ThePriceFollowsTheDueDays) {
    master("A", "VADEISKVEYAFAIZ = 'E', FIYATTANDUSULSUN = 'E'");
    general("A", "PESISKORAN = 0.1, GECIKMEKATSAYI = 9");
    detail("A", "STOKKODU = 'K001', VADEGUNU = 30, GECIKMEKATSAYI = 0.5");
    // Against the agreed 30 days, 10 are 20 too few and take off 20 x 0.1 percent, while 40 are 10
    // too many and add 10 x 0.5 percent. The row's factor of 0.5 goes before the general 9. Zero
    // days leave the price as it is.
    for (const auto& [days, price] : {std::pair{0, 100}, {10, 98}, {30, 100}, {40, 105}})
        EXPECT_DOUBLE_EQ(termsOf("K001", 1, static_cast<std::int16_t>(days)).KalemBrutFiyat, price) << days;

    demo.switchOn("FATURA", "KOSULBILESIKFAIZ", "30");
    // Compound interest counts whole periods of 30 in the due days themselves, not in the days
    // beyond the agreed ones: 59 days are one period, and 90 are three, 100 x 1.005 to the third
    // power, rounded to 101.51.
    EXPECT_DOUBLE_EQ(termsOf("K001", 1, 59).KalemBrutFiyat, 100.5);
    demo.switchOn("FATURA", "KOSULFIYATYUVARLA", "2");
    EXPECT_DOUBLE_EQ(termsOf("K001", 1, 90).KalemBrutFiyat, 101.51);
}

TEST_F(Conditions, DiscountsMayBeFoldedIntoThePriceOrBeThePrice) {
    master("A", "KOSTABFIATNETLES = 'E'");
    detail("A", "STOKKODU = 'K001', DEGERI = 10, ISKORAN2 = 20, ISKORAN4 = 50");
    // As rates, 10 and 20 give 100 x 0.9 x 0.8 = 72; as amounts they give 100 - 10 - 20 = 70. The
    // fourth value, 50, reaches neither the price nor the rates that are returned.
    EXPECT_DOUBLE_EQ(termsOf("K001").KalemBrutFiyat, 72);
    EXPECT_EQ(termsOf("K001").IskOranlari, DiscountRates{});

    demo.execute("UPDATE KOSDETAY SET ORANTUTAR = 'T'");
    EXPECT_DOUBLE_EQ(termsOf("K001").KalemBrutFiyat, 70);

    master("A", "KOSTABGIRDEGFIAT = 'E', PESISKHANGISATISK = 4");
    EXPECT_DOUBLE_EQ(termsOf("K001").KalemBrutFiyat, 10);
    EXPECT_THAT(listOf(termsOf("K001").IskOranlari), ElementsAre(0, 20, 0, 0, 0, 0));
}

TEST_F(Conditions, RangesGrantOnlyWhatIsReached) {
    detail("A", "STOKKODU = 'K001', DEGERI = 1, ISKORAN2 = 2, RANGEISK = 'E', MIKTUT = 'M', HANGIISK = 2, "
                "DEGER1 = 100, DEGER3 = 500, ISK1 = 10, ISK2 = 20, ISK3 = 30");
    // The quantity is measured by weight, 2 for each piece: 49 make 98 and miss the limit of 100,
    // 50 just reach it. At 300 the weight is 600 and the third step applies, though the second
    // limit was left unset.
    EXPECT_THAT(listOf(ratesFor(49)), ElementsAre(1, 2, 0, 0, 0, 0));
    EXPECT_THAT(listOf(ratesFor(50)), ElementsAre(0, 10, 0, 0, 0, 0));
    EXPECT_THAT(listOf(ratesFor(300)), ElementsAre(0, 30, 0, 0, 0, 0));

    master("A", "EKKOSULTOPLA = 'E'");
    add("B", 4);
    detail("B", "STOKKODU = 'K001', RANGEISK = 'E', HANGIISK = 2, DEGER1 = 20000, ISK1 = 50, ISK2 = 60");
    EXPECT_THAT(listOf(ratesFor(50)), ElementsAre(0, 10, 0, 0, 0, 0));
    // A has no MIKTUT problem here, as it still goes by weight: 400 reaches its first step of 10.
    // B goes by amount, and 200 x 100 is exactly its limit of 20000, which grants 50. Together 0.9
    // x 0.5 leaves 45 percent, a discount of 55.
    EXPECT_THAT(listOf(ratesFor(200)), ElementsAre(0, 55, 0, 0, 0, 0));

    demo.execute("UPDATE KOSDETAY SET ISLEMTIPI = 'G'");
    EXPECT_THAT(listOf(ratesFor(300)), ElementsAre(1, 0, 0, 0, 0, 0));
}

TEST_F(Conditions, HeaderRangesCountAnyNumberOfLines) {
    general("A", "ISKORANI = 1, ISKORANI3 = 3, RANGEISK = 'E', HANGIISK = 3, DEGER1 = 100, DEGER2 = 30000, "
                 "ISK1 = 4, ISK2 = 6");
    prepare();
    for (int count = 0; count < 299; ++count) invoice->add("K001", 1);
    // 299 lines of 100 make 29900 and stay in the first step, and one more reaches 30000 exactly.
    // On the header the step is added to the rate already in its slot: 3 + 4 = 7, then 3 + 6 = 9.
    EXPECT_THAT(listOf(terms->BaslikKosullariniUygula()), ElementsAre(1, 0, 7, 0, 0, 0));
    invoice->add("K001", 1);
    EXPECT_THAT(listOf(terms->BaslikKosullariniUygula()), ElementsAre(1, 0, 9, 0, 0, 0));
}

TEST_F(Conditions, PayingBeforeTheLinesAreDueEarnsAGeneralDiscount) {
    general("A", "ISKORANI = 1, ISKORANI2 = 5, PESISKORAN = 2");
    const auto ratesAt = [&](int slot, std::int16_t paymentDays) {
        master("A", fmt::format("VADEISKVEYAFAIZ = 'E', PESISKHANGIISK = {}", slot));
        prepare();
        auto& line = invoice->add("K001", 1);
        line.StHar_OdeGun = 45;
        line.StHar_NF = 100;
        (*invoice)->Kalemler.KalemleriYedekle();
        (*invoice)->Ust.ODEMEGUNU = paymentDays;
        return terms->BaslikKosullariniUygula();
    };
    // The line is due after 45 days. Paying at once is 45 days early and earns 3, at 2 for each 30
    // days, on top of the 5 in slot 2. Paying after 15 days earns 2, which slot 0 puts in the
    // first place, and paying on day 45 earns nothing.
    EXPECT_THAT(listOf(ratesAt(2, 0)), ElementsAre(0, 8, 0, 0, 0, 0));
    EXPECT_THAT(listOf(ratesAt(3, 15)), ElementsAre(1, 0, 2, 0, 0, 0));
    EXPECT_THAT(listOf(ratesAt(0, 15)), ElementsAre(2, 0, 0, 0, 0, 0));
    EXPECT_THAT(listOf(ratesAt(2, 45)), ElementsAre(1, 0, 0, 0, 0, 0));
}

TEST_F(Conditions, TheScriptDecidesInPlaceOfTheMerge) {
    master("A", "EKKOSULTOPLA = 'E'");
    add("B", 4);
    detail("A", "STOKKODU = 'K001', DEGERI = 10");
    detail("B", "STOKKODU = 'K001', DEGERI = 25");
    // The text mixes BR tags and plain line ends, and both must separate statements. Errors are
    // caught only from On Error Resume Next onwards, so a failure in the first statement still
    // reaches the caller.
    script(R"(Set added = KosulDetaylar.Detaylar(0)<BR>SonucDetay.IskOranlari(2) = added.IskOranlari(1)
        SonucDetay.KalemBrutFiyat = SonucDetay.KalemBrutFiyat - SonucDetay.KalemMiktar - KosulDetaylar.Adet
        SonucDetay.DetayRangeIskonto.MiktarMiTutarMi = ""
        added.MalFazlasi.Fazlalar(2) = 3
        seen = SonucDetay.CariKod & " " & SonucDetay.FTIRSIP & " " & added.MalFazlasi.Fazlalar(2)
        On Error Resume Next
        added.Vade = 1 : seen = seen & "|" & Err.Description
        SonucDetay.IskOranlari(7) = 1 : seen = seen & "|" & Err.Description
        SonucDetay.ListeFiyati = -1 : seen = seen & "|" & Err.Description
        SonucDetay.StokIliski = seen)");

    const auto result = termsOf("K001", 4);
    // The rate of B lands in slot 2 because the script put it there; a merge would have joined 10
    // and 25 in the first slot. The price is 100 less the quantity of 4 less the one additional
    // detail, 95.
    EXPECT_THAT(listOf(result.IskOranlari), ElementsAre(10, 25, 0, 0, 0, 0));
    EXPECT_EQ(result.KalemBrutFiyat, 95);
    EXPECT_EQ(result.DetayRangeIskonto.MiktarMiTutarMi, 'T');
    EXPECT_EQ(result.StokIliski, "M001 1 3|Ek koşul detay bilgisine sahip nesnede bilgiler düzeltilemez|"
                                 "İstenen Index değeri 1 6 arasında olmalı|Range check error");
    // K002 has no row in B, so Detaylar(0) is out of range and the script stops with an error.
    EXPECT_THAT([&] { termsOf("K002"); }, ThrowsMessage<std::exception>(HasSubstr("index")));
}

TEST_F(Conditions, APolicyNeedsAScript) {
    script("");
    EXPECT_THROW(termsOf("K001"), KosulException);
}

TEST(ConditionsOnOracle, AnItemsOwnRowsStillComeFirst) {
    RecordedSession oracle{dtOracle};
    TXQuery query;
    // Oracle sorts nulls last in ascending order, so ASC puts rows with an item code before those
    // that leave it empty. No database is asked; the recorded statement is all that is checked,
    // including the doubled quote.
    TKDetay::open(query, "A", ReportCodeMode::group, "O'K", "EV", DateTime::of(2026, 6, 15));
    EXPECT_THAT(oracle.database.takeLast(), testing::AllOf(HasSubstr("STOKKODU = 'O''K'"),
                                                           HasSubstr("ORDER BY STOKKODU ASC, BASLANGICTARIHI DESC")));
}

} // namespace
} // namespace talvoren::test
