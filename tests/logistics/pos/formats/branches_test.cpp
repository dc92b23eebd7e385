/*
 * Feeds the engine a few hand-made register lines per test and compares the rows that
 * PosTempHazirla stages. Each line is built with columns(), which places texts at the positions
 * where the parser for that register type reads them. Look-ups and parameters have to be set
 * before the parsing, since they decide which item, customer or payment a line turns into. The
 * expected texts are compared in order.
 */
#include "register_fixture.hpp"

// Branches that the sample files leave out, each on a few lines of its own.

namespace talvoren::test {
namespace {

using testing::ElementsAre;

class RegisterBranches : public RegisterFixture {
protected:
    // Replaces the type, the file name and the lines, but leaves look-ups, parameters and
    // KumulasyonAgaci as they are. A test that calls it twice clears KumulasyonAgaci in between,
    // so that the second result stands alone.
    std::vector<std::string> transfer(TPosTipi type, std::vector<std::string> lines) {
        engine.PosTipi = type;
        engine.DosyaAdi = "satis.dat";
        engine.Satirlar = std::move(lines);
        EXPECT_TRUE(engine.PosTempHazirla(17, 1));
        return staged();
    }
};

// With CariDosyasiMi set, an 01 line is a collection from customer C1, and its amount of 250 comes
// from column 79. The 02 line, a sale in a sales file, stages nothing.
TEST_F(RegisterBranches, AnIBMGeniusCustomerFileStagesCollectionsOnly) {
    engine.CariDosyasiMi = true;
    const auto collection = columns({{1, "01"}, {40, "C1"}, {64, "15/03/2026"}, {79, "250"}});
    EXPECT_THAT(transfer(TPosTipi::ptIBMGenius, {collection, columns({{1, "02"}, {10, "A1"}})}),
                ElementsAre("5X C1 r0 q0 g250 i0 v0 d1"));
}

// The two receipts differ in quantity and payment type. Their sales add up to one row, 2 + 1 = 3
// pieces for 30. Points come from the first receipt alone, 20 * 3 = 60, because the second is paid
// with type 02, which PUANHESAPLAMA names; counting it too would give 90. The card number loses
// its leading zeros to become C1.
TEST_F(RegisterBranches, NCR7400PointsGoToTheCardsCustomerUnlessItsPaymentTypeCancelsThem) {
    current->CustomPrm.Add("POS", "PUANHESAPLAMA", "02");
    demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU, L_YEDEK9) VALUES ('N1', 0, 1, 3)");
    parameters({{"PUANUYGULAMASI", "'E'"}});
    const auto header = columns({{1, "H"}, {24, "00"}, {29, "0314"}, {56, "0"}, {72, "2026"}});
    const auto card = columns({{1, "B"}, {15, "0"}, {48, "00000000000000C1"}});
    // The barcode is all zeros, so the item is known only from the code N1 at column 50 of the
    // amount line.
    const auto item = columns({{1, "S"}, {2, std::string(20, '0')}, {24, "18"}, {56, "00000000"}});
    const auto amount = [](std::string quantity) { return columns({{1, "E"}, {2, "10"}, {16, quantity}, {50, "N1"}}); };
    const auto payment = [](std::string type, std::string value) {
        return columns({{1, "P"}, {2, type}, {4, value}, {57, "0000"}});
    };
    EXPECT_THAT(transfer(TPosTipi::ptNCR7400, {header, card, item, amount("2"), payment("01", "20"), //
                                               header, card, item, amount("1"), payment("02", "10")}),
                ElementsAre("00 N1 r1 q3 g30 i0 v18", //
                            "3K 00/01 r1 q0 g20 i0 v0", "3C C2/02 r2 q0 g10 i0 v0",
                            "9C C1 r0 q60 g20 i0 v0")); // 3 points of N1 for each of the receipt's 20
    EXPECT_EQ(engine.PuanBakiyesi, 30);
}

// One payment of 10.00 with type 07, the type that NAKITKREDI names, is staged twice: as the
// payment 00/07 and as a row for the customer C1 at column 31 of the header.
TEST_F(RegisterBranches, SiemensMarketCashCreditPaysAndChargesTheCustomer) {
    current->CustomPrm.Add("POS", "WINODETIP", "");
    current->CustomPrm.Add("POS", "NAKITKREDI", "07");
    engine.OdemeAgaci.Add("07", "7_K_00_100");
    parameters({{"CARI_AKTARIM", "'E'"}});
    engine.PosTipi = TPosTipi::ptSiemensMarket;
    engine.Satirlar = {columns({{1, "H0003"},
                                {6, "20260314"},
                                {21, "**"},
                                {31, "C1"},
                                {61, "10.00"},
                                {73, "0.00"},
                                {121, "07"},
                                {123, "10.00"},
                                {266, "0"}}),
                       columns({{1, "D"}, {31, "SM1"}, {52, "1.000"}, {61, "10.00"}, {73, "18"}, {78, "0.00"}})};
    EXPECT_TRUE(engine.PosTempHazirla(17, 1));
    EXPECT_THAT(staged(), ElementsAre("00 SM1 r0 q1 g10 i0 v18",  // no local warehouses
                                      "3K 00/07 r7 q0 g10 i0 v0", //
                                      "4K C1 r0 q0 g10 i0 v0"));
}

// The look-up keys are UTF-8 while the lines hold one byte per letter: 0x80 is Ç in the DOS page
// and 0xDE is Ş in the Windows page. Fields must be cut before they are converted, because Ç takes
// two bytes in UTF-8 and would push the fields after it one column to the right. The literals are
// split after the escape, since the A or E that follows would be read as another hex digit.
TEST_F(RegisterBranches, CodesTurnIntoUTF8FromTheRegistersCodePageWhileColumnsCountItsBytes) {
    engine.StokAgaci.Add("ÇAY01", "S_A1");
    engine.StokAgaci.Add("ŞEKER", "D_1");
    EXPECT_THAT(transfer(TPosTipi::ptInterpos, {columns({{9, "01"}}), columns({{9, "03"}, {16, "14-03-2026"}}),
                                                columns({{9, "04"},
                                                         {16, "1.000"},
                                                         {22, "\x80"
                                                              "AY01"},
                                                         {29, "03"},
                                                         {31, "5.00"}})}),
                ElementsAre("00 A1 r1 q1 g5 i0 v18")); // OEM text: the DOS page
    // Without this the sale staged above would still be there for the second transfer.
    engine.KumulasyonAgaci.clear();
    const auto header =
        columns({{1, "01"}, {4, "3"}, {10, "14/03/2026"}, {62, "00"}, {92, "7"}, {167, "0"}, {182, "0"}});
    // The look-up value S_A1 above staged the sale under A1; with D_1 the line's own code, ŞEKER,
    // is kept.
    const auto sale = columns({{1, "02"},
                               {4, "1"},
                               {10, "\xDE"
                                    "EKER"},
                               {34, "0"},
                               {43, "18"},
                               {46, "1"},
                               {61, "0"},
                               {62, "7"},
                               {77, "7"},
                               {92, "0"},
                               {107, "0"}});
    EXPECT_THAT(transfer(TPosTipi::ptIBMGenius, {header, sale}), ElementsAre("00 ŞEKER r1 q1 g7 i0 v18 p7"));
}

// The look-up entry for the barcode is rewritten to hold the item in 35 characters followed by the
// configuration in 15, which gives A3 with Y1.
TEST_F(RegisterBranches, NCR7400UnderConfigurationsReadsTheBarcodeOfItsLengthOrTheAmountLinesCode) {
    current->EsnekYapi = true;
    current->CustomPrm.Add("POS", "BARKODUZUNLUK", "");
    *engine.StokAgaci.find("8690000000017") = "S_" + fitText("A3", 35) + fitText("Y1", 15);
    const auto header = columns({{1, "H"}, {24, "00"}, {29, "0314"}, {56, "0"}, {72, "2026"}});
    // Column 77 says how many digits at the end of the 20 count. With 13, the seven leading zeros
    // fall away and 8690000000017 is looked up, so the amount line's NX is not used. With 00
    // nothing remains, and N1 from the amount line is taken.
    const auto item = [](std::string barcode, std::string length) {
        return columns({{1, "S"}, {2, barcode}, {24, "18"}, {56, "00000000"}, {77, length}});
    };
    const auto amount = [](std::string price, std::string code) {
        return columns({{1, "E"}, {2, price}, {16, "1"}, {50, code}});
    };
    EXPECT_THAT(transfer(TPosTipi::ptNCR7400, {header, item("00000008690000000017", "13"), amount("10", "NX"),
                                               item(std::string(20, '0'), "00"), amount("5", "N1")}),
                ElementsAre("00 A3 r1 q1 g10 i0 v18 yY1", // the barcode's 13 last digits, and its configuration
                            "00 N1 r1 q1 g5 i0 v18"));    // none left: the amount line's code
}

} // namespace
} // namespace talvoren::test
