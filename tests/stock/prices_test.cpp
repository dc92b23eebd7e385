/*
 * Checks which price, exchange rate and VAT rate a customer gets for an item on a given day. The
 * fixture writes overlapping price periods for one item, and the tests ask on days at and around
 * their borders. A lookup without a match answers 0, so a failing database has to show itself by
 * an exception instead.
 */
#include "stock/prices/card_price.hpp"
#include "stock/prices/rates.hpp"
#include "stock_fixture.hpp"

namespace talvoren::test {
namespace {

class StockPrices : public StockTest {
protected:
    void SetUp() override {
        current->FiatSistemi = true;
        demo.execute(
            "INSERT INTO CASABIT (CARI_KOD, FIYATGRUBU) VALUES ('BAYI', 'B'), ('GENEL', NULL) "
            "INSERT INTO STOKFIAT (STOKKODU, A_S, FIYATGRUBU, BASTAR, BITTAR, FIYAT1, FIYAT4, FIYATDOVIZTIPI) VALUES "
            "('K1', 'S', NULL, '2026-01-01', NULL, 10, 40, 0), "
            "('K1', 'S', NULL, '2026-03-01', '2026-03-31', 11, 41, 2), "
            "('K1', 'S', 'B', '2026-02-01', NULL, 8, 0, 0), ('K1', 'A', NULL, '2026-01-01', NULL, 5, 0, 0)");
    }
    static PriceRequest sale(std::string customer, DateTime date) { return {PriceSide::sale, "K1", customer, date}; }
    static double price(std::string customer, DateTime date) { return StokFiyatGetir(sale(customer, date)).price; }

    TXQuery query;
};

TEST_F(StockPrices, ComeFromTheNewestPeriodOfTheCustomersList) {
    EXPECT_EQ(price("", day(3, 31)), 11);
    // The March row has just ended, so the open one from January is valid again. A customer code
    // without a row in CASABIT reads the list without a group.
    EXPECT_EQ(price("000000000000000", day(4, 1)), 10);
    EXPECT_EQ(price("GENEL", day(3, 1)), 11);
    // List B wins with its period of 1 February although the general list has a newer one from 1
    // March: the list is chosen first, the period second.
    EXPECT_EQ(price("BAYI", day(3, 1)), 8);
    EXPECT_FALSE(StokFiyatGetir(sale("BAYI", day(1, 15))).CurrencyType);
    EXPECT_EQ(StokFiyatGetir({PriceSide::sale, "K1", "GENEL", day(3, 1), 0, "B", true}).price, 8);
    EXPECT_EQ(StokFiyatGetir({PriceSide::sale, "K1", "BAYI", day(3, 1), 1, "", false, true}).price, 8);

    // List 5 has no price in the March row, so the price is 0, but the rest of that row still
    // arrives: 41 from FIYAT4 and currency 2.
    const auto fifth = StokFiyatGetir({PriceSide::sale, "K1", "", day(3, 1), 5});
    EXPECT_THAT(fifth, testing::FieldsAre(0, 41, 2));
    // Each list has a column of its own.
    demo.execute("UPDATE STOKFIAT SET FIYAT2 = 21, FIYAT3 = 31 WHERE BASTAR = '2026-03-01'");
    EXPECT_THAT(StokFiyatGetir({PriceSide::sale, "K1", "", day(3, 1), 2}), testing::FieldsAre(21, 41, 2));
    EXPECT_EQ(StokFiyatGetir({PriceSide::sale, "K1", "", day(3, 1), 3}).price, 31);

    switchOn("STOKFIAT", "FIYATGRUBU");
    EXPECT_EQ(StokFiyatGetir({PriceSide::sale, "K1", "", day(3, 1), 1, "B"}).price, 8);
    switchOn("FATURA", "DARVESKOMBUL");
    EXPECT_EQ(price("BAYI", day(3, 1)), 8);
    // On 15 January list B has not begun, and with this switch on the 10 of the general list
    // stands in for it.
    EXPECT_EQ(price("BAYI", day(1, 15)), 10);
    current->FiatSistemi = false;
    EXPECT_EQ(price("", day(3, 1)), 0);
}

TEST_F(StockPrices, ADatabaseErrorIsNoPriceOfZero) {
    demo.execute("DROP VIEW STOKFIAT");
    EXPECT_THROW(price("", day(3, 1)), EDatabaseError);
}

TEST_F(StockPrices, OfTheCard) {
    const auto value = [&](PriceKind kind, std::optional<PricedDocument> document = {}) {
        return StokKartiFiyatBilgisi(query, {kind, {"K1", {}, {}}, 0, document}).unitCost;
    };
    // The card is read from the row on which query stands, so it must be open before value is
    // called. PAY_1 and PAYDA_1 turn 120 into 120 * 1 / 4 = 30, and 20 percent VAT makes that 36.
    query.OpenSQL("SELECT 120 [S.SATIS_FIAT2], 7 [S.ALIS_FIAT1], '2' [S.FIAT_BIRIMI], 1 [S.PAY_1], 4 [S.PAYDA_1], "
                  "20 [S.KDV_ORANI]");
    EXPECT_EQ(value(PriceKind::salesPrice2), 30);
    EXPECT_EQ(value(PriceKind::salesPrice2WithVat), 36);
    EXPECT_EQ(value(PriceKind::purchasePrice), 7);
    EXPECT_EQ(value(PriceKind::purchasePrice, PricedDocument{"GENEL", day(3, 1)}), 5);
    // The document brings list B's 8 in place of the card's price, and the unit ratio still
    // applies: 8 * 1 / 4 = 2.
    EXPECT_EQ(value(PriceKind::salesPrice1, PricedDocument{"BAYI", day(3, 1)}), 2);
    EXPECT_EQ(value(static_cast<PriceKind>(18)), 0);
}

TEST_F(StockPrices, ARateIsForOneUnit) {
    demo.execute("INSERT INTO KAVRIN..KUR (ISIM, BIRIM) VALUES ('JPY', 100)");
    demo.execute("INSERT INTO KAVRIN..YTLDOVIZ (SIRA, TARIH, DOV_ALIS, DOV_SATIS) VALUES "
                 "(1, '2026-03-01', 20, 25), (1, '2026-03-05', 30, 35)");
    // The row of 1 March still holds on the 4th: 25 for 100 units gives 25 / 100 = 0.25.
    EXPECT_EQ(DovizKuruGetir(query, 2, 1, day(3, 4)), 0.25);
    EXPECT_EQ(DovizKuruGetir(query, 1, 1, day(2, 1)), 0);
    EXPECT_EQ(DovizKuruGetir(query, 0, 1, day(3, 4)), 0);
}

TEST_F(StockPrices, TheClosestAgreedVatRateWins) {
    demo.execute("INSERT INTO CARISTOK (CARI_KOD, STOK_KODU, BASTAR, SATISKDVORANI) VALUES "
                 "('BAYI', 'K1', '2026-01-01', 1), ('BAYI', 'K1', '2026-06-01', 2), ('BAYI', NULL, '2026-02-01', 8), "
                 "(NULL, 'K1', '2026-02-01', 10)");
    // The row for both customer and item wins over the two broader ones, although those began a
    // month later.
    EXPECT_EQ(CariStokKdvOrani(true, "BAYI", "K1", day(3, 1)), 1);
    EXPECT_EQ(CariStokKdvOrani(true, "BAYI", "K1", day(6, 1)), 2);
    EXPECT_EQ(CariStokKdvOrani(true, "BAYI", "K2", day(3, 1)), 8);
    EXPECT_EQ(CariStokKdvOrani(true, "GENEL", "K1", day(3, 1)), 10);
    EXPECT_EQ(CariStokKdvOrani(false, "BAYI", "K1", day(3, 1)), 0);
}

} // namespace
} // namespace talvoren::test
