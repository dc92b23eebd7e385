/*
 * Runs the check digit arithmetic on literal codes, then the duplicate and numbering rules of a
 * stock card's codes against a small company database. The fixture fills that database before each
 * test; a test then alters rows or session parameters and asks a StockBarcodes object. Such an
 * object keeps the barcode file switch after reading it once, so a test that changes the switch
 * must do so before the first question or build a new object.
 */
#include "reports/stockcard/barcodes.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

// Worked by hand: weights 1, 3, 1, 3... from the left, then up to the next multiple of 10.
TEST(CheckDigit, OfTheEanAndUpcCodes) {
    const struct {
        const char* code;
        const char* extended;
    } cases[] = {
        {"590123412345", "5901234123457"}, // EAN-13: 5+27+0+3+2+9+4+3+2+9+4+15 = 83
        {"400638133393", "4006381333931"}, // EAN-13: 89
        {"123456789012", "1234567890128"}, // EAN-13: 92
        {"003600029145", "0036000291452"}, // UPC-A 03600029145 in its EAN-13 form: 58
        {"000000000000", "0000000000000"}, // a sum of 0 needs no distance
        {"12345678901A", "12345678901A4"}, // a letter counts 0: 92 - 6 = 86
        {"1234567", "12345670"},           // EAN-8, weighed behind 00000: 3+2+9+4+15+6+21 = 60
        {"9638507", "96385074"},           // EAN-8: 27+6+9+8+15+0+21 = 86
    };
    // Five zeros in front of a seven-digit code put its first digit in place 6, which has weight
    // 3. For 1234567 the sum is 60, already a multiple of 10, so the digit is 0.
    for (const auto& [code, extended] : cases) EXPECT_EQ(CheckDigitEkle(code), extended) << code;
}

TEST(CheckDigit, OnlyTwelveCharactersOrSevenThatAreNoWeighedItem) {
    // 3012345 passes because it lies outside the prefixes 27, 28 and 29, which are refused below
    // at the same length.
    for (const auto* code : {"123456789012", "1234567", "3012345"}) EXPECT_TRUE(CheckDigitUygun(code)) << code;
    for (const auto* code : {"2712345", "2812345", "2912345", "", "123456", "12345678", "12345678901", "1234567890123"})
        EXPECT_FALSE(CheckDigitUygun(code)) << code;
}

/// The sample's K001 carries the barcode 8690000000012 and K002 8690000000029.
class StockBarcodesTest : public testing::Test {
protected:
    // K002 gets a manufacturer code and K003 a row in the barcode file alone, so a test can
    // collide with each place separately.
    StockBarcodesTest() {
        demo.addSample();
        demo.execute("UPDATE TBLSTSABIT SET URETICI_KODU = 'U-77' WHERE STOK_KODU = 'K002';"
                     "INSERT INTO TBLSTOKBAR (BARKOD, STOK_KODU) VALUES ('7770001', 'K003')");
    }

    // Changes the stored switch only. A StockBarcodes that has already read it goes on with the
    // old value.
    void barcodeFile(const char* letter) {
        demo.execute(std::string{"UPDATE TBLSFATUPRM SET BARKODDOSYADANMI = '"} + letter + "'");
    }

    // The session is built from the company, so demo has to be declared first; it is then also
    // destroyed last.
    test::TestCompany demo;
    test::TestSession session{demo};
};

TEST_F(StockBarcodesTest, ABarcodeIsRefusedWhereAnotherItemOrTheCardsOwnOtherCodeHasIt) {
    StockBarcodes rules;
    ItemCodes fresh{.stockCode = "K009", .manufacturer = "U-1"};
    // Taking codes by value keeps the tried barcode out of fresh, so one check can't spoil the
    // next.
    const auto allowed = [&](ItemCodes codes, const char* barcode) {
        codes.barcode1 = barcode;
        return rules.barcodeAllowed(codes, ItemCodeField::barcode1);
    };
    EXPECT_TRUE(allowed(fresh, "8690000000999"));
    EXPECT_TRUE(allowed(fresh, "")) << "though the other barcodes are empty too";
    EXPECT_FALSE(allowed(fresh, "8690000000012")) << "K001's first barcode";
    EXPECT_FALSE(allowed(fresh, "U-77")) << "K002's manufacturer code";
    EXPECT_FALSE(allowed(fresh, "K003")) << "another item's stock code";
    EXPECT_FALSE(allowed(fresh, "U-1")) << "the card's own manufacturer code";
    EXPECT_FALSE(allowed(fresh, "K009")) << "the card's own stock code";
    fresh.barcode3 = "1111";
    EXPECT_FALSE(allowed(fresh, "1111")) << "the card's third barcode";

    // Retyped on its own stored card, a barcode is no duplicate of itself.
    const ItemCodes k001{.stockCode = "K001", .barcode1 = "8690000000012", .storedCode = "K001"};
    // The same barcode was refused for K009 above. Here storedCode names the row that holds it as
    // the card's own.
    EXPECT_TRUE(rules.barcodeAllowed(k001, ItemCodeField::barcode1));
}

TEST_F(StockBarcodesTest, TheBarcodeFileCountsWhenTheCompanySaysSo) {
    const ItemCodes codes{.stockCode = "K009", .barcode2 = "7770001"};
    barcodeFile("H");
    // A temporary object reads the switch as H and is gone at once, so the object built after the
    // change to E starts without a kept value.
    EXPECT_TRUE(StockBarcodes{}.barcodeAllowed(codes, ItemCodeField::barcode2));
    barcodeFile("E");
    StockBarcodes rules;
    EXPECT_FALSE(rules.barcodeAllowed(codes, ItemCodeField::barcode2));
    EXPECT_TRUE(rules.barcodeAllowed({.stockCode = "K003", .barcode2 = "7770001", .storedCode = "K003"},
                                     ItemCodeField::barcode2))
        << "K003's own row of the barcode file";
    barcodeFile("H");
    EXPECT_TRUE(rules.BarkodDosyadanMi()) << "read once for the card";
}

TEST_F(StockBarcodesTest, TheManufacturerCodeIsUniqueButNotAgainstItself) {
    StockBarcodes rules;
    // The three refusals come from K002's manufacturer code, K002's barcode and the card's own
    // second barcode, in that order.
    EXPECT_FALSE(rules.manufacturerAllowed({.stockCode = "K009", .manufacturer = "U-77"}));
    EXPECT_FALSE(rules.manufacturerAllowed({.stockCode = "K009", .manufacturer = "8690000000029"}));
    EXPECT_FALSE(rules.manufacturerAllowed({.stockCode = "K009", .manufacturer = "B-1", .barcode2 = "B-1"}));
    EXPECT_TRUE(rules.manufacturerAllowed({.stockCode = "K002", .manufacturer = "U-77", .storedCode = "K002"}));
}

// withCheckDigit has three results: the longer code, nullopt when that code is already in use, and
// the unchanged code when no digit applies to it.
TEST_F(StockBarcodesTest, ACheckDigitBoxExtendsTheCodeUnlessThatIsTaken) {
    StockBarcodes rules;
    // 8+18+9+0+...+0+9 = 44: digit 6.
    EXPECT_EQ(rules.withCheckDigit({.stockCode = "K009", .barcode1 = "869000000003"}, ItemCodeField::barcode1),
              "8690000000036");
    // 8+18+9+3 = 38: digit 2, which makes K001's barcode.
    EXPECT_EQ(rules.withCheckDigit({.stockCode = "K009", .barcode1 = "869000000001"}, ItemCodeField::barcode1),
              std::nullopt);
    EXPECT_EQ(
        rules.withCheckDigit({.stockCode = "123456789012", .barcode2 = "1234567890128"}, ItemCodeField::stockCode),
        std::nullopt)
        << "the stock code would equal the card's own second barcode";
    // The same stock code as before without the second barcode: only that barcode caused the
    // refusal.
    EXPECT_EQ(rules.withCheckDigit({.stockCode = "123456789012"}, ItemCodeField::stockCode), "1234567890128");
    EXPECT_EQ(rules.withCheckDigit({.stockCode = "K009", .manufacturer = "2712345"}, ItemCodeField::manufacturer),
              "2712345")
        << "a weighed item's number takes no digit";
}

TEST_F(StockBarcodesTest, TheAutomaticBarcodeFollowsTheHighestNumberOfItsPrefix) {
    // Other prefixes, longer numbers and letters after the prefix are no running numbers of it.
    demo.execute("UPDATE TBLSTSABIT SET BARKOD1 = '123456780041' WHERE STOK_KODU = 'K003';"
                 "UPDATE TBLSTSABIT SET BARKOD1 = '12345678AB99' WHERE STOK_KODU = 'K004';"
                 "UPDATE TBLSTSABIT SET BARKOD1 = '555555559999' WHERE STOK_KODU = 'K005'");
    // The blanks around the prefix and the digit count must be ignored. Eight characters of prefix
    // and four running digits make the twelve that a check digit needs; the highest number 0041
    // leads to 0042.
    session->CustomPrm.Add("STOK", "AUTOBARKOD", " 12345678 = 4 ");
    StockBarcodes rules;
    EXPECT_EQ(rules.automaticBarcode(false), "123456780042");
    // 1+6+3+12+5+18+7+24+0+0+4+6 = 86: digit 4.
    EXPECT_EQ(rules.automaticBarcode(true), "1234567800424");
    EXPECT_EQ(highestRunningNumber("5555", 4), 5555) << "characters 5 to 8 of 555555559999";

    // A new parameter set drops the earlier entry. The same rules object answers with the new
    // prefix, so this parameter, unlike the barcode file switch, is not kept from the first call.
    session->CustomPrm = TCustomPrm{};
    session->CustomPrm.Add("STOK", "AUTOBARKOD", "2000");
    EXPECT_EQ(rules.automaticBarcode(false), "20000001") << "a prefix alone runs 4 digits from 1";
}

} // namespace
} // namespace talvoren
