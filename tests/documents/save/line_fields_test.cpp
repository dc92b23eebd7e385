/*
 * Fills single document lines and headers through the save helpers and compares the resulting
 * fields, plan rows and answers with values worked out by hand. Each test creates its own
 * SampleCompany before its documents, then sets parameters or header fields and calls the helper
 * directly, without saving the document. Cases in one test often share a document, so the
 * parameters and rows set for an earlier case still hold in the later ones.
 */
#include "core/localisation/dates.hpp"
#include "documents/save/instalments.hpp"
#include "documents/save/line_attachments.hpp"
#include "documents/save/support.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

// Takes the line by value and returns the filled copy, so a test can pass the same entered line
// twice, for another document or after one more edit. Prices, dates and accounts come from the
// document's own header and parameters.
TGnlKalem filled(TestDocument& document, TGnlKalem line, TransferPass pass = TransferPass::issuing) {
    KalemUstBilgileriniDoldur(*document, line, document->Ust, pass);
    return line;
}

TEST(LineFields, ALineWithoutAQuantityCorrectsTheValue) {
    SampleCompany demo;
    // Leaves StHar_GCMik out, which makes this a line without a quantity. The invoice then turns
    // both values negative and sets the codes E and G, while the order below keeps the 10 as
    // entered with H and C.
    const TGnlKalem line{.StHar_NF = 10, .StHar_DovFiat = 2};
    TestDocument invoice{salesInvoice, "M001"};
    const auto priced = filled(invoice, line);
    EXPECT_EQ(std::tuple(priced.rest->StHar_HTur, priced.rest->StHar_GCKod, priced.StHar_NF, priced.StHar_DovFiat),
              std::tuple('E', 'G', -10, -2));

    TestDocument order{salesOrder, "M001"};
    const auto ordered = filled(order, line);
    EXPECT_EQ(std::tuple(ordered.rest->StHar_HTur, ordered.rest->StHar_GCKod, ordered.StHar_NF),
              std::tuple('H', 'C', 10));
}

TEST(LineFields, TheParametersShapePricesDatesAndAccounts) {
    SampleCompany demo;
    TestDocument invoice{purchaseInvoice, "S001"};
    auto& prm = invoice->Prm;
    // The three parameters act together. VAT moves into the prices, so 100 and 200 at 18 percent
    // become 118 and 236 and the rate falls to 0. The dispatch date stays as the line's date, and
    // the second account takes the line while the first moves to its description.
    prm.KDVEKLENSIN = prm.IRS_TARIHI_KALSIN = prm.FARKLI_TESLIM_YERI = 'E';
    invoice->Ust.CARI_KOD2 = "S002";
    invoice->Ust.Update_Kodu = 0;
    invoice->Ust.ODEMEGUNU = 30;
    TGnlKalem entered{.Yed_Bf = 200,
                      .StHar_NF = 100,
                      .StHar_KDV = 18,
                      .rest = LineRest{.StHar_GCMik = 1,
                                       .VADE_TARIHI = NullDateValue,
                                       .IRSALIYE_TARIH = demo.date() - 5,
                                       .IRSALIYE_NO = "I1",
                                       .OLCUBR = 2}};
    // The line is entered in unit 2, so this factor has to come back as Cevrim.
    entered.setFactorOfUnit(2, 0.25);

    const auto line = filled(invoice, entered);
    EXPECT_EQ(std::tuple(line.StHar_NF, line.StHar_BF, line.StHar_KDV, line.rest->Cevrim),
              std::tuple(118, 236, 0, 0.25));
    EXPECT_EQ(line.rest->StHar_Tarih, demo.date() - 5);
    // The 30 payment days count from the kept dispatch date, not from today: -5 + 30 = 25.
    EXPECT_EQ(line.rest->VADE_TARIHI, demo.date() + 25);
    EXPECT_EQ(line.rest->StHar_CariKod, "S002");
    EXPECT_EQ(line.rest->StHar_Aciklama, "S001");

    // A unit number of 6 is out of range and must raise an error rather than yield some factor.
    entered.rest.edit().OLCUBR = 6;
    EXPECT_THROW(filled(invoice, entered), ERangeError);
}

TEST(LineFields, TheReceiptOfATransferThatNeedsApprovalIsOnItsWay) {
    SampleCompany demo;
    TestDocument move{localTransfer};
    move->Prm.ISKONTO3_ORANLANSIN = 'E';
    // Entered as 4 pieces from warehouse 1 to 2. On the receiving pass the warehouses change
    // places and the quantity waits in EXPORTMIK with StHar_GCMik at 0, so nothing counts as
    // received yet. The description still reads from source to target.
    const auto line = filled(move, {.rest = LineRest{.StHar_GCMik = 4, .Depo_Kodu = 1, .receivingWarehouse = 2}},
                             TransferPass::receiving);
    EXPECT_EQ(
        std::tuple(line.rest->StHar_GCMik, line.rest->EXPORTMIK, line.rest->Depo_Kodu, line.rest->receivingWarehouse),
        std::tuple(0, 4, 2, 1));
    EXPECT_EQ(line.rest->StHar_Aciklama, "1-2");
}

TEST(LineFields, TheTermsOfAnExportChooseItsPrice) {
    SampleCompany demo;
    TestDocument invoice{salesInvoice, "M003"};
    invoice->Ust.TIPI = ft_Ihracat;
    // The line's currency price of 7 goes to FOB for the types 1 and 18 and to CIF for 2 and 19,
    // with the other price cleared. The types 5 and 20 leave both prices at the 1 they start with.
    for (const auto& [type, fob, cif] :
         {std::tuple{1, 7, 0}, {18, 7, 0}, {2, 0, 7}, {19, 0, 7}, {5, 1, 1}, {20, 1, 1}}) {
        invoice->Ust.EXPORTTYPE = static_cast<std::uint8_t>(type);
        TGnlKalem line{.StHar_DovFiat = 7, .details = KalemDetayKaydi{.STHAR_FOB = 1, .STHAR_CIF = 1}};
        IhracatFiyatlariniAyarla(*invoice, line);
        // The extra parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ(std::pair(line.details->STHAR_FOB, line.details->STHAR_CIF), (std::pair<double, double>(fob, cif)))
            << type;
    }
}

TEST(Instalments, SlotsAreScaledToTheTotal) {
    SampleCompany demo;
    TestDocument order{salesOrder, "M001"};
    const auto amountsFor = [&](std::vector<double> slots, double total) {
        // The order is shared by the calls, so slots left from a longer list would otherwise join
        // the next plan.
        order->Ust.Vadeler = {};
        order->Ust.GENELTOPLAM = total;
        // Slots are numbered from 1, hence the increment before the access.
        for (int number = 0; const double amount : slots) order->Ust.Vadeler[++number].amount = amount;
        std::vector<double> amounts;
        for (const auto& row : planRowsOf(*order)) amounts.push_back(row.instalment.amount);
        return amounts;
    };
    // The exact shares are 2.5, 2.5 and 5. The later ones are cut to whole amounts, 2 and 5, and
    // the first takes what is left, 3.
    EXPECT_THAT(amountsFor({1, 1, 2}, 10), ElementsAre(3, 2, 5));
    EXPECT_THAT(amountsFor({1, 1, 1}, 100.5), ElementsAre(34.5, 33, 33));
    // An empty slot gives no row, so three slots make two rows here; the later share is cut from
    // 7.5 to 7.
    EXPECT_THAT(amountsFor({1, 0, 3}, 10), ElementsAre(2.5, 7));
    // Slots that already make up the total stay as entered, without cutting to whole amounts, even
    // though 0.1 + 0.2 is not exactly 0.3 in binary.
    EXPECT_THAT(amountsFor({0.1, 0.2}, 0.3), ElementsAre(0.1, 0.2));
}

TEST(Instalments, TheAverageIsWeightedAndRounded) {
    SampleCompany demo;
    TestDocument order{salesOrder, "M001"};
    EXPECT_EQ(OrtalamaVadeGunu(*order), 0);
    // The weighted mean is (10 * 50 + 10 * 50 + 31 * 100) / 200 = 20.5 days, which rounds up to
    // 21. The two rows with the same date stay separate, so the count is 3.
    VadeTarihleriniYukle(*order, {{demo.date() + 10, 50}, {demo.date() + 10, 50}, {demo.date() + 31, 100}});
    EXPECT_EQ(order->VadeAgaci.Count(), 3);
    EXPECT_EQ(OrtalamaVadeGunu(*order), 21);

    order->Ust.Vadeler[1] = {.amount = 5, .days = 60};
    order->Ust.ODEMEGUNU = 7;
    EXPECT_EQ(OdemeGunuGetir(*order), 7);
    // For a divided account the days of the instalment slot, 60, take the place of the header's 7.
    order->BolunmusCari = true;
    EXPECT_EQ(OdemeGunuGetir(*order), 60);
    order->Prm.vade_gun = 'E';
    EXPECT_EQ(OrtalamaVadeGunu(*order), 0);
}

TEST(SaveSupport, TheMaskMakesTheVatAccount) {
    SampleCompany demo;
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Prm.KDV_AYRILSIN = 'E';
    invoice->Prm.KDV_OZEL_KODU = 'K';
    // The header does not carry the special code K yet, so there is no VAT account and the result
    // is empty.
    EXPECT_EQ(CariHesapKoduGetir(*invoice), "");
    invoice->Ust.KOD2 = 'K';
    // An underscore keeps the account's character at that place and another character replaces it.
    // The result is as long as the mask, counted in characters rather than bytes, as Ş shows. Past
    // the end of M001 an underscore stands for itself, which gives M001_K.
    for (const auto& [mask, account] : {std::pair{"V___", "V001"}, {"_Ş", "MŞ"}, {"_____K", "M001_K"}}) {
        invoice->Prm.kdvckodmaske = mask;
        EXPECT_EQ(CariHesapKoduGetir(*invoice), account);
    }
}

TEST(SaveSupport, QuestionsAboutLinesAndLinkedRows) {
    SampleCompany demo;
    TestDocument request{salesRequest, "M001", "T1"};
    request->Prm.DOVIZ_TAKIP = 'E';
    auto& first = request.add("K001", 1);
    first.rest.edit().StHar_DovTip = first.StHar_DovFiat = 1;
    EXPECT_FALSE(KarisikDovizliMi(*request));
    // A line without a currency beside one in currency 1 makes the document mixed. The third line
    // brings in a second currency, and the answer turns back to false.
    request.add("K002", 1);
    EXPECT_TRUE(KarisikDovizliMi(*request));
    request.add("K003", 1).rest.edit().StHar_DovTip = 2;
    EXPECT_FALSE(KarisikDovizliMi(*request));

    TXQuery query;
    // The row points to the request by its number T1 and to one of its lines by item and line
    // number 2, so the same item with line number 1 finds nothing.
    demo.execute(
        "INSERT INTO TBLTEKLIFTRA (STOK_KODU, STHAR_FTIRSIP, AMBAR_KABULNO, STRA_IRSKONT) VALUES ('K001', 'H', 'T1', 2)");
    EXPECT_TRUE(BagliBelgeSayisi(*request, query));
    EXPECT_TRUE(BagliBelgeSayisi(*request, query, "K001", 2));
    EXPECT_FALSE(BagliBelgeSayisi(*request, query, "K001", 1));
    EXPECT_FALSE(SevkiyatVarMi(query, "S1"));

    // A missing CONFIGPARAMS table counts as no. Once it exists, its one parameter column answers
    // for orders and leaves offers at no.
    EXPECT_FALSE(KonfigurasyonParametreleriOku(salesOrder));
    demo.execute(
        "CREATE TABLE CONFIGPARAMS (INCKEYNO INT, SIPARIS_KONFIG CHAR(1))\nGO\nINSERT INTO CONFIGPARAMS VALUES (1, 'E')");
    EXPECT_TRUE(KonfigurasyonParametreleriOku(salesOrder));
    EXPECT_FALSE(KonfigurasyonParametreleriOku(salesOffer));
}

} // namespace
} // namespace talvoren::test
