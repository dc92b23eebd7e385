/*
 * Posts documents and compares the whole ledger with lines worked out by hand. The parameterised
 * test builds a document from its row, stores the header and calls the posting itself. The tests
 * of saved documents go through save and load instead, so they also cover replacing an earlier
 * voucher and taking back a failed one. Each test opens a company of its own, because the ledger
 * is read without a filter.
 */
#include "voucher_cases.hpp"

namespace talvoren::test {
namespace {

using testing::HasSubstr;

// Gives each record as one text in the form of the expected vouchers. Amounts are compared as text
// too, so a row has to write 52.5 and not 52.50.
std::vector<std::string> ledgerOf(TestCompany& demo) {
    auto lines =
        demo.rows("SELECT HES_KOD, CASE BA WHEN '1' THEN 'D' ELSE 'C' END, TUTAR FROM TBLMUHFIS ORDER BY SIRA");
    for (auto& line : lines) line = replaceAll(line, "|", " ");
    return lines;
}

class Voucher : public testing::TestWithParam<Case> {};

TEST_P(Voucher, HasTheLinesWorkedByHand) {
    const auto& example = GetParam();
    LedgerCompany demo;
    // Settings go in before the document is made, since parameters that have been read may be
    // kept.
    if (*example.setup) demo.change(example.setup);
    for (const auto& [key, value] : example.switches) demo.switchOn("FATURA", key, value);
    TestDocument document{example.kind, example.account};
    prepare(document, example.type);
    // Comes after prepare, so that what the row sets is not overwritten.
    example.fill(document);
    ToplamlariHesapla(*document);
    // As the save does before it posts: the lines must hang on a stored document.
    TFaturaDocNumber numbers{document->HataForm};
    ASSERT_TRUE(YeniUstBilgiYaz(*document, document->Ust, &numbers)) << document.complaints();

    const auto provider = TDurvekProviderFactory::CreateProvider({.ExactSearchForIntegrationReferenceKey = true});
    // Must be true for rows with an empty voucher as well: having nothing to post is no error.
    ASSERT_TRUE(MuhasebeyeAktar(*document, *provider, requestFor(*document))) << document.complaints();

    EXPECT_THAT(ledgerOf(demo), ElementsAreArray(example.voucher));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(GoodsAndVat, Voucher, testing::ValuesIn(goodsAndVat), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Discounts, Voucher, testing::ValuesIn(discounts), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(TaxesAndExtras, Voucher, testing::ValuesIn(taxesAndExtras), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Warehouses, Voucher, testing::ValuesIn(warehouses), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Unposted, Voucher, testing::ValuesIn(unposted), testing::PrintToStringParamName());

// Here save does the posting. This company credits sales net of the discount: 180 + 200 = 380,
// with VAT of 36 + 20.
TEST(SavedInvoice, IsPostedByTheSampleCompanyAndPostedAnewWhenItChanges) {
    SampleCompany demo;
    TestDocument invoice{salesInvoice, "M001"};
    prepare(invoice);
    invoice.add("K001", 2, 100).SatIsk[1] = 10;
    invoice.add("K003", 4, 50);
    ASSERT_TRUE(invoice.save()) << invoice.complaints();
    EXPECT_THAT(ledgerOf(demo),
                ElementsAre("600-01-001 C 380", "391-01-001 C 36", "391-01-002 C 20", "120-01-001 D 436"));

    ASSERT_TRUE(invoice.load());
    // The quantity of K003 falls from 4 to 1, which takes 150 off the goods and 15 off the VAT.
    invoice->Kalemler.SonKalem().rest.edit().StHar_GCMik = 1;
    ASSERT_TRUE(invoice.save()) << invoice.complaints();
    // Four records and not eight: the old voucher has been replaced.
    EXPECT_THAT(ledgerOf(demo),
                ElementsAre("600-01-001 C 230", "391-01-001 C 36", "391-01-002 C 5", "120-01-001 D 271"));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

TEST(SavedInvoice, WhoseVoucherLostALineIsRefusedWithTheRemainder) {
    SampleCompany demo;
    // Removes the VAT records, 36 + 20 = 56, as soon as they are written, so the credits fall
    // short by that sum.
    demo.execute(
        "CREATE TRIGGER LOSES_VAT ON TBLMUHFIS AFTER INSERT AS DELETE FROM TBLMUHFIS WHERE HES_KOD LIKE '391%'");
    TestDocument invoice{salesInvoice, "M001"};
    prepare(invoice);
    invoice.add("K001", 2, 100).SatIsk[1] = 10;
    invoice.add("K003", 4, 50);
    EXPECT_FALSE(invoice.save());
    EXPECT_THAT(invoice.complaints(),
                HasSubstr("Kayıtlar dengede değil. Ay: 6, fiş no: 000000000000001, borç: 436, alacak: 380, fark: 56"));
    // The refusal takes back the records that the trigger had left.
    EXPECT_THAT(ledgerOf(demo), IsEmpty());
}

TEST(SavedTransfer, MovesTheStockValueFromOneBranchsAccountToTheOthers) {
    LedgerCompany demo;
    // The receiving branch needs parameters of its own, which name the account that takes in the
    // goods.
    demo.change("UPDATE TBLPARAM SET DEPO_TRANS_ENT = 'E' "
                "INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU) VALUES (1, 1) "
                "INSERT INTO TBLPARAM (SUBE_KODU, SAT_HES_KOD3) VALUES (1, '900-01-001')");
    TestDocument goods{transfer, "M001"};
    prepare(goods, ft_Bos);
    goods->Ust.CARI_KOD2 = "M002";
    goods->Ust.GelSube_Kodu = 1;
    goods.add("K001", 2, 60);
    ASSERT_TRUE(goods.save()) << goods.complaints();
    // Debit less credit for each account, queried anew at each call.
    const auto balances = [&] {
        return demo.rows("SELECT HES_KOD, SUM(CASE BA WHEN '1' THEN TUTAR ELSE -TUTAR END) FROM TBLMUHFIS "
                         "GROUP BY HES_KOD ORDER BY HES_KOD");
    };
    // Each half is balanced on the rounding account, where the two cancel out.
    EXPECT_THAT(balances(), ElementsAre("153-01-001|-120", "689-01-001|0", "900-01-001|120"));

    ASSERT_TRUE(goods.load());
    goods->Kalemler.SonKalem().rest.edit().StHar_GCMik = 3;
    ASSERT_TRUE(goods.save()) << goods.complaints();
    // 3 * 60 = 180. Had the first voucher stayed, the sums would be 300.
    EXPECT_THAT(balances(), ElementsAre("153-01-001|-180", "689-01-001|0", "900-01-001|180"));
    EXPECT_THAT(faultsInBooks(demo), IsEmpty());
}

} // namespace
} // namespace talvoren::test
