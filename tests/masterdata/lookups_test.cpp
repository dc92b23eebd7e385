/*
 * Checks lookups of master data against a sample company: exchange rates and conversions,
 * inflation factors, the item behind a foreign code, and the account hierarchy. Most tests change
 * a few sample rows and then call the function, so the expected values follow from the sample plus
 * those changes. The Oracle test instead records the statements sent and compares only their text.
 */
#include "masterdata/accounts/risk.hpp"
#include "masterdata/chart/account_codes.hpp"
#include "masterdata/currencies/rates.hpp"
#include "masterdata/items/code_resolution.hpp"
#include "support/company/recording_database.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using namespace testing;

class Lookups : public Test {
protected:
    Lookups() {
        demo.addSample();
        current->SirketYili = test::TestCompany::year;
    }

    static DateTime day(int month, int day) { return DateTime::of(2026, month, day); }

    // These are the SIRA numbers by which the rate tables know the currencies.
    static constexpr int dollar = 1;
    static constexpr int euro = 2;

    // The session is built on the company, so the company has to be declared first.
    test::TestCompany demo;
    test::TestSession current{demo};
};

TEST_F(Lookups, ARateIsTheLastBeforeTheDayOrElseTheFirstAfterIt) {
    EXPECT_EQ(KurDegeriAl(dollar, day(5, 31)), 38);
    EXPECT_EQ(KurDegeriAl(dollar, day(7, 1)), 40);
    EXPECT_EQ(KurDegeriAl(dollar, DateTime::of(2025, 1, 1)), 38);
    // The time of day is ignored: noon on 1 June still finds that day's rate. The day after has
    // none, and an exact search then throws instead of falling back to 40.
    EXPECT_EQ(KurDegeriBul(dollar, RateDate::exact, day(6, 1) + 0.5), 40);
    EXPECT_THROW(KurDegeriBul(dollar, RateDate::exact, day(6, 2)), ENoRate);
    EXPECT_THROW(KurDegeriAl(9, day(6, 1)), ENoRate);

    demo.execute("UPDATE KAVRIN..KUR SET BIRIM = 100 WHERE SIRA = 2");
    // DovizCevrim selects which of the stored rates is used, and the result is divided by the
    // currency's unit: 50 for 100 units gives 0.5. Modes 1 and 5 lead to the same rate here.
    for (const auto& [mode, rate] : {std::pair{1, 0.5}, {2, 0.505}, {3, 0.499}, {4, 0.506}, {5, 0.5}}) {
        current->DovizCevrim = mode;
        EXPECT_DOUBLE_EQ(KurDegeriAl(euro, day(6, 1)), rate);
    }

    TXQuery query;
    EXPECT_EQ(KurIsmiAl(query, euro), "EUR");
    EXPECT_EQ(KurIsmiAl(query, 9), std::nullopt);
}

TEST_F(Lookups, AnAmountIsConvertedToTheCompanysCurrency) {
    current->FirmaDovizTipi = dollar;
    const auto converted = [](int currency, RateDate match) {
        TXQuery row;
        row.OpenSQL("SELECT FIRMA_DOVIZ_TIPI, FIRMA_DOVIZ_TUTARI FROM CAHAR");
        row.InsertRecord();
        // A marker that no conversion produces, so a 7 left at the end shows that the field was
        // not touched.
        row.Fields(0) = 7;
        DovizliTutarAyarla(currency, row.Fields(0), row.Fields(1), match, 200, day(6, 2), 8);
        return std::pair{row.Fields(0).AsInteger(), row.Fields(1).AsFloat()};
    };
    // An amount already in the company's currency is taken over as it is, so the missing rate of 2
    // June does not matter. Otherwise 8 euros at 50 make 400, which is 10 dollars at 40, and 200
    // in local currency make 5. An unknown currency gives 0, a missing exact rate also resets the
    // currency, and -1 leaves both fields alone.
    EXPECT_THAT(converted(dollar, RateDate::exact), Pair(dollar, 8));
    EXPECT_THAT(converted(euro, RateDate::nearest), Pair(dollar, 10));
    EXPECT_THAT(converted(0, RateDate::nearest), Pair(dollar, 5));
    EXPECT_THAT(converted(9, RateDate::nearest), Pair(dollar, 0));
    EXPECT_THAT(converted(0, RateDate::exact), Pair(0, 0));
    EXPECT_THAT(converted(-1, RateDate::nearest), Pair(7, 0));
}

TEST_F(Lookups, InflationIsTheRatioOfTwoMonthEnds) {
    demo.execute(
        "INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS) VALUES (5, '20260228', 200), (5, '20260430', 250)");
    // The index at the end of April over that at the end of February: 250 / 200 = 1.25. A month of
    // 0 gives the neutral factor 1, but a month end without an index is an error.
    EXPECT_EQ(EnflasyonKatsayisi(5, 2, 2026, 4, 2026), 1.25);
    EXPECT_EQ(EnflasyonKatsayisi(5, 2, 2026, 0, 2026), 1);
    EXPECT_THAT([] { EnflasyonKatsayisi(5, 2, 2026, 3, 2026); },
                ThrowsMessage<ENoRate>(StrEq("31.03.2026 tarihinde enflasyon endeksi bulunamadı.")));
}

TEST_F(Lookups, AForeignCodeResolvesToTheFirstItemThatBearsIt) {
    demo.execute(R"(
        INSERT INTO CARISTOK (CARI_KOD, CARISTOK_KODU, STOK_KODU, YAPKOD) VALUES ('M001', 'X', 'K005', 'RED')
        UPDATE STSABIT SET BARKOD1 = 'X', BARKOD2 = '', BARKOD3 = 'Y' WHERE STOK_KODU = 'K001'
        UPDATE STSABIT SET URETICI_KODU = 'X' WHERE STOK_KODU = 'K004'
        INSERT INTO STOKBAR (BARKOD, STOK_KODU, YAPKOD) VALUES ('K003', 'K002', 'BLUE'))");
    TXQuery query;
    // The account's own code wins. For another account the manufacturer's code of K004 comes
    // before the barcode of K001, though both are X.
    EXPECT_EQ(CaristokKoduBul(query, "X", "M001", {}), "K005");
    EXPECT_EQ(CaristokKoduBul(query, "X", "M002", {}), "K004");
    EXPECT_EQ(CaristokKoduBul(query, "Y", "", {}), "K001");
    // K001 has an empty second barcode, so an empty code must not be searched for at all.
    EXPECT_EQ(CaristokKoduBul(query, "", "", {}), "");
    EXPECT_EQ(CaristokKoduBul(query, "K003", "", {}), "");
    EXPECT_EQ(CaristokKoduBul(query, "K003", "", {.stockCode = true}), "K003");
    // The barcode table is asked before the stock code, so K003 now leads to K002 and no longer to
    // itself.
    EXPECT_EQ(CaristokKoduBul(query, "K003", "", {.barcodeTable = true, .stockCode = true}), "K002");

    EXPECT_THAT(CaristokYapKoduBul(query, "X", "M001", {}), FieldsAre("K005", ""));
    current->EsnekYapi = true;
    EXPECT_THAT(CaristokYapKoduBul(query, "X", "M001", {}), FieldsAre("K005", "RED"));
    EXPECT_THAT(CaristokYapKoduBul(query, "K003", "", {.barcodeTable = true}), FieldsAre("K002", "BLUE"));

    demo.execute("DROP VIEW CARISTOK");
    // A failing query ends this lookup with an empty result, without trying the manufacturer's
    // code. The variant that also returns the configuration lets the error through.
    EXPECT_EQ(CaristokKoduBul(query, "X", "M001", {}), "");
    EXPECT_THROW(CaristokYapKoduBul(query, "X", "M001", {}), EDatabaseError);
}

TEST(OracleTexts, OfRisksAndRates) {
    test::RecordedSession oracle{dtOracle};
    oracle->SirketYili = 2026;
    // One prepared row is enough for the readers to finish; its content plays no part in the
    // checks.
    oracle.database.answer("SELECT", {{.name = "A"}});

    readRisk({.withCommonGroup = true, .account = "O'N"}, TCariRiskTipi::crtSevk);
    EXPECT_EQ(oracle.database.takeLast(), "SELECT CARISKBUL('E','SVK','O''N','', '', '') FROM DUAL");
    findRate(1, RateDate::exact, DateTime::of(2026, 3, 5));
    EXPECT_THAT(oracle.database.takeLast(), StartsWith("SELECT DOV_ALIS FROM YTLDOVIZ DOVIZ WHERE (SIRA = 1)"));
}

TEST(AccountCodes, AParentEndsOnALevelBoundary) {
    EXPECT_TRUE(HesapKoduUyumlu("120", "120-01"));
    EXPECT_TRUE(HesapKoduUyumlu("120", ""));
    // Sharing the leading digits is not enough, the parent has to end where a level ends. An empty
    // child fits a parent that has a code, but an empty parent fits nothing.
    EXPECT_FALSE(HesapKoduUyumlu("120", "1201"));
    EXPECT_FALSE(HesapKoduUyumlu("1200", "120-01"));
    EXPECT_FALSE(HesapKoduUyumlu("", ""));
}

} // namespace
} // namespace talvoren
