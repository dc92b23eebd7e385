#include "register_fixture.hpp"

#include <fmt/core.h>

// Each register family's sample file, read through PosTempHazirla with the look-ups that the check would have filled.
// The expected entries are worked out from the formats' tables: kind and sub-kind, code, register, quantity, gross,
// discount, VAT, and the price where the format keeps one.

namespace talvoren::test {
namespace {

using testing::ElementsAre;

class RegisterFormats : public RegisterFixture {
protected:
    std::vector<std::string> transfer(const std::string& name, TPosTipi type) {
        load(name, type);
        parameters(columns);
        EXPECT_TRUE(engine.PosTempHazirla(17, 1));
        return staged();
    }

    std::map<std::string, std::string> columns;
};

TEST_F(RegisterFormats, IBMGeniusStagesSalesVoidsDiscountsReturnsInvoicesAndPaysEachReturnAsItsLinesSay) {
    EXPECT_THAT(transfer("ibm_genius.dat", TPosTipi::ptIBMGenius),
                ElementsAre("00 A1 r1 q1 g10 i2 v18 p10",    // 2 sold, 1 voided
                            "02 A1 r1 q-1 g-20 i0 v18 p20",  // the return
                            "00 A2 r1 q5 g5 i5 v0",          // the discount line
                            "00 A2 r1 q1 g8 i0 v0 p8",       // the return without VAT
                            "01 A2 r1 q1 g12 i0 v18 p12",    // the invoice
                            "00 A3 r1 q1.5 g15 i0 v8 p10",   // by barcode, in hundredths
                            "3K 00/01 r1 q0 g50 i0 v0",      // 30 + 12 + 8: the cancelled receipt's 70 is left out
                            "3C C2/02 r2 q0 g15 i0 v0",      //
                            "7X 0000000000 r0 q0 g20 i0 v0", // the return's 12 + 8
                            "8K 00/01 r1 q0 g12 i0 v0",      // each of its payment lines pays out its own part
                            "8C C2/02 r2 q0 g8 i0 v0"));
}

TEST_F(RegisterFormats, IBMGeniusLeavesOutVoidsAndReturnLinesWhenCancellationsAreLeftOut) {
    engine.Iptaller = true;
    EXPECT_THAT(transfer("ibm_genius.dat", TPosTipi::ptIBMGenius),
                ElementsAre("00 A1 r1 q2 g20 i2 v18 p10", //
                            "00 A2 r1 q5 g5 i5 v0", "00 A2 r1 q1 g8 i0 v0 p8", "01 A2 r1 q1 g12 i0 v18 p12",
                            "00 A3 r1 q1.5 g15 i0 v8 p10", "3K 00/01 r1 q0 g50 i0 v0", "3C C2/02 r2 q0 g15 i0 v0",
                            "7X 0000000000 r0 q0 g20 i0 v0", "8K 00/01 r1 q0 g12 i0 v0", "8C C2/02 r2 q0 g8 i0 v0"));
}

TEST_F(RegisterFormats, IBMGeniusZReportStagesEachRatesSalesAndDiscountsOfReceiptsAndInvoices) {
    engine.ZRaporu = true;
    auto entries = transfer("ibm_genius.dat", TPosTipi::ptIBMGenius);
    std::erase_if(entries, [](const auto& entry) { return !entry.starts_with('9'); });
    EXPECT_THAT(entries, ElementsAre("9I 0 r3 q0 g0 i0 v0", // the return without VAT
                                     "9X 0 r3 q0 g8 i0 v0",
                                     "9I 18 r3 q0 g0 i2 v0",  // A1's discount
                                     "9X 18 r3 q0 g10 i0 v0", // 20 less the void of 10
                                     "9I 8 r3 q0 g0 i0 v0", "9X 8 r3 q0 g15 i0 v0",
                                     "9F F0001_18 r3 q0 g12 i0 v0", // the invoice, by its number
                                     "9I F0001_18 r3 q0 g0 i0 v0"));
}

TEST_F(RegisterFormats, IBMGeniusPickAndMixFoldsSalesAndSharesThemWithTheirPromotions) {
    current->CustomPrm.Add("POS", "PICK&MIX", "");
    EXPECT_THAT(transfer("ibm_genius_pickmix.dat", TPosTipi::ptIBMGenius),
                ElementsAre("00 P1 r1 q2 g20 i20 v0",     // the promotion took both units
                            "00 P2 r1 q2 g20 i20 v8",     // two whole units of 10
                            "00 P2 r1 q1 g10 i0 v8 p10",  // the third, still sold
                            "00 P4 r1 q1 g10 i7 v18",     // the special promotion: one unit
                            "00 P4 r1 q3 g30 i0 v18 p10", //
                            "9I 18 r3 q0 g2 i2 v0"));     // P1's line discounts, by rate, for register 3
}

// Three sales of 0.1 fold into 0.30000000000000004: the promotion of 0.3 still takes them whole, as it takes whole
// units.
TEST_F(RegisterFormats, IBMGeniusPickAndMixTakesFoldedDecimalSalesWhole) {
    current->CustomPrm.Add("POS", "PICK&MIX", "");
    const auto number = [](const char* text) { return fmt::format("{:>15}", text); };
    const auto sale = test::columns({{1, "02"},
                                     {4, "     1"},
                                     {10, "P1"},
                                     {34, "0"},
                                     {43, " 18"},
                                     {46, number("1")},
                                     {61, "0"},
                                     {62, number("0.1")},
                                     {77, number("0.1")},
                                     {92, number("0")},
                                     {107, number("0")}});
    engine.PosTipi = TPosTipi::ptIBMGenius;
    engine.Satirlar = {
        "00 GNDSALES.GDF",
        test::columns({{1, "01"},
                       {4, "     3"},
                       {10, "14/03/2026"},
                       {62, "0"},
                       {63, "0"},
                       {92, number("0")},
                       {167, number("0")},
                       {182, number("0")}}),
        sale,
        sale,
        sale,
        test::columns({{1, "05"}, {4, "16"}, {5, "6000"}, {11, number("0.3")}, {50, "P1"}, {74, "   1"}, {78, "0"}}),
        test::columns({{1, "05"}, {4, "0"}, {5, "4005"}, {11, number("0")}, {78, "0"}})};
    parameters({});
    ASSERT_TRUE(engine.PosTempHazirla(17, 1));
    EXPECT_THAT(staged(), ElementsAre("00 P1 r1 q3 g0.3 i0.3 v0"));
}

TEST_F(RegisterFormats, IBMSPSSpreadsTheReceiptDiscountAtTheNextHeaderAndTakesReturnsBack) {
    engine.StokKoduUzunlugu = 6;
    EXPECT_THAT(transfer("ibm_sps.dat", TPosTipi::ptIBMSPS),
                ElementsAre("00 A4 r1 q0.5 g25 i9 v8",       // weighed: 500 thousandths; line discount 5, then 20%
                            "00 SPS001 r1 q2 g20 i4 v18",    // 3 at 10, less a void of 1
                            "02 SPS001 r1 q-2 g-20 i0 v18",  // a return's lines come back, as its payment goes out
                            "3K 00/01 r1 q0 g26 i0 v0",      //
                            "3C C2/02 r2 q0 g6 i0 v0",       //
                            "7X 0000000000 r0 q0 g20 i0 v0", // 15 + 5
                            "8K 00/01 r1 q0 g15 i0 v0",      // the refund of 20, split over two payment types
                            "8C C2/02 r2 q0 g5 i0 v0"));
}

TEST_F(RegisterFormats, IBMPosScalesDiscountsAndPaysReturnsOut) {
    engine.StokKoduUzunlugu = 6;
    EXPECT_THAT(transfer("ibm_pos.dat", TPosTipi::ptIBMPos),
                ElementsAre("00 A5 r1 q0.75 g15 i0.6 v20",  // VAT slot 00 is KDV6
                            "00 POS001 r1 q6 g70 i9.7 v18", // the last receipt's 10% spread at the end
                            "02 POS001 r1 q-1 g-10 i0 v18", //
                            "3K 00/01 r1 q0 g55 i0 v0",     // 20, less the 10 paid out, and 45
                            "3C C2/02 r2 q0 g9.7 i0 v0",    //
                            "7X 0000000000 r0 q0 g10 i0 v0"));
}

TEST_F(RegisterFormats, InterposVoidsRemoveOrReduceSalesAndTheCustomerOwesTheInvoice) {
    columns = {{"CARI_AKTARIM", "'E'"}};
    const std::vector<std::string> expected{"00 A1 r1 q1 g30 i5.7 v18",  // line discount 3, then 10% of 27
                                            "01 A1 r1 q1 g30 i0 v18",    //
                                            "00 A2 r1 q1 g20 i2 v8",     // half of it voided
                                            "02 A2 r1 q-1 g-20 i0 v8",   //
                                            "3K 00/0 r0 q0 g12.3 i0 v0", //
                                            "3K 00/1 r1 q0 g10 i0 v0",   // 30, less the 20 paid back
                                            "4X C1 r0 q0 g30 i0 v0",     // not less the first receipt's discounts
                                            "7X 0000000000 r0 q0 g20 i0 v0"};
    EXPECT_EQ(transfer("interpos.dat", TPosTipi::ptInterpos), expected);
    engine.KumulasyonAgaci.clear();
    EXPECT_EQ(transfer("interpos.dat", TPosTipi::ptEscortPos), expected);
}

// 0.3 less 0.1 is not 0.2 in binary: the void of the rest must still take the whole sale, and the line discount that
// follows goes to the sale before it.
TEST_F(RegisterFormats, InterposVoidsOfDecimalQuantitiesTakeTheWholeSale) {
    const auto line = [](int kind, std::initializer_list<std::pair<int, std::string>> fields) {
        auto text = test::columns(fields);
        text.replace(0, 10, fmt::format("00000001{:2}", kind));
        return text;
    };
    const auto sale = [&](int kind, const char* quantity, const char* code, const char* slot, const char* amount) {
        return line(kind, {{11, ""}, {16, quantity}, {22, code}, {29, slot}, {31, amount}});
    };
    engine.PosTipi = TPosTipi::ptInterpos;
    engine.Satirlar = {line(1, {{11, ""}}),
                       line(3, {{16, "14-03-2026"}}),
                       sale(4, " 1.000", "100002", "02", "     20.00"),
                       sale(4, " 0.300", "100001", "03", "      3.00"),
                       sale(5, " 0.100", "100001", "03", "      1.00"),
                       sale(5, " 0.200", "100001", "03", "      2.00"),
                       line(6, {{16, "SAT"}, {32, "      1.00"}}),
                       line(9, {{32, "    19.00"}})};
    parameters({});
    ASSERT_TRUE(engine.PosTempHazirla(17, 1));
    EXPECT_THAT(staged(), ElementsAre("00 A2 r1 q1 g20 i1 v8", "3K 00/0 r0 q0 g19 i0 v0"));
}

TEST_F(RegisterFormats, NCR7400SkipsCancelledReceiptsAndPutsCreditOnTheCardsCustomer) {
    EXPECT_THAT(transfer("ncr7400.dat", TPosTipi::ptNCR7400),
                ElementsAre("00 N1 r1 q2 g20 i2 v18",        // 3 less a void of 1; the card's 10% spread
                            "02 N1 r1 q-1 g-10 i0 v18",      // the return's item comes back
                            "00 N2 r1 q0.5 g10 i2.8 v8",     // weighed; discount 2, then 10% of 8
                            "01 N2 r1 q2 g10 i0 v18",        //
                            "3K 00/01 r1 q0 g20 i0 v0",      //
                            "3C C2/02 r2 q0 g5.2 i0 v0",     //
                            "4X C1 r0 q0 g10 i0 v0",         // a credit payment type, with a customer
                            "7X 0000000000 r0 q0 g10 i0 v0", // 6 + 4
                            "8K 00/01 r1 q0 g6 i0 v0",       // each of its two payment lines pays out its own part
                            "8C C2/02 r2 q0 g4 i0 v0"));
}

TEST_F(RegisterFormats, SiemensTeraReadsBarcodesAndSpreadsTheLastReceiptsDiscount) {
    engine.StokKoduUzunlugu = 6;
    EXPECT_THAT(transfer("siemens_tera.dat", TPosTipi::ptSiemensTera),
                ElementsAre("00 A6 r1 q1 g20 i2 v8",      // 10% of the last receipt, spread at the end
                            "00 TERA01 r1 q2 g20 i2 v18", // 1 + 2 - 1
                            "3K 00/01 r1 q0 g36 i0 v0"));
}

TEST_F(RegisterFormats, SiemensMarketTakesPaymentsFromItsHeadersAndSkipsSlotsThatAreNoNumber) {
    columns = {{"CARI_AKTARIM", "'E'"}};
    current->LocalDepo = true;
    EXPECT_THAT(transfer("siemens_market.dat", TPosTipi::ptSiemensMarket),
                ElementsAre("00 SM1 r3 q2 g40 i4 v18",  // zod 36 and discount 4
                            "01 SM1 r5 q1 g12 i2 v18",  // the invoice of warehouse 5
                            "00 SM2 r3 q1 g6 i1 v8",    //
                            "02 SM2 r3 q-1 g-6 i-1 v8", // a return's net is its sale's, negated
                            "3K 00/1 r1 q0 g40 i0 v0",  // slot 0 is type 1
                            "3C C2/2 r2 q0 g5 i0 v0",   //
                            "4X C1 r0 q0 g12 i0 v0",    // the customer's, whose slots pay nothing
                            "8K 00/1 r1 q0 g6 i0 v0"));
}

TEST_F(RegisterFormats, BBCLeavesOutTheReceiptsThatTheCheckListedAndTakesReturnsBack) {
    engine.AtlanacakFisler = {"13"};
    const std::vector<std::string> expected{"00 B1 r1 q1 g15 i0 v18",    // 2 less a void of 1, in hundredths
                                            "02 B1 r1 q-1 g-15 i0 v18",  // the return comes back
                                            "00 B2 r1 q1.5 g15 i0 v8",   //
                                            "3K 00/01 r1 q0 g20 i0 v0",  //
                                            "3C C2/02 r2 q0 g10 i0 v0",  // 15, less 5 taken back
                                            "8K 00/01 r1 q0 g15 i0 v0"}; // and its payment goes out
    EXPECT_EQ(transfer("bbc.dat", TPosTipi::ptBBCPos), expected);
    // The switch that marks returns changes nothing of them.
    current->CustomPrm.Add("POS", "BBSPOSIADE", "");
    engine.KumulasyonAgaci.clear();
    EXPECT_EQ(transfer("bbc.dat", TPosTipi::ptBBCPos), expected);
}

} // namespace
} // namespace talvoren::test
