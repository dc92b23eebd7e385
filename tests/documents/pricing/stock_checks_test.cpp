/*
 * Checks lines for missing serial numbers, for quality control and against the remaining value of
 * a contract. Each test starts a sample company of its own and changes its tables step by step, so
 * the order of the expectations matters.
 */
#include "core/parameters/company.hpp"
#include "documents/checks/stock_checks.hpp"
#include "support/documents/test_document.hpp"

#include <gtest/gtest.h>

namespace talvoren::test {
namespace {

TEST(StockChecks, FindTheFirstTrackedLineWithoutSerialNumbers) {
    SampleCompany demo;
    TestDocument note{DocumentKind::purchaseDispatch, "M001"};
    for (const double quantity : {1, 0, 1}) {
        auto& line = note.add("K001", quantity);
        line.card.edit().SeriTakibi = 'E';
        // The note is never saved, so the keys 1, 2 and 3 are given by hand; the serial number
        // below refers to key 1 through STRA_INC.
        line.INCKEYNO = note->Kalemler.KalemSayisi();
    }
    demo.execute("INSERT INTO SERITRA (STOK_KODU, SERI_NO, STRA_INC) VALUES ('K001', 'A', 1)");

    int index = -1;
    EXPECT_TRUE(SeriNumaralariTamMi(*note, index));
    company().tracksSerials = true;
    EXPECT_FALSE(SeriNumaralariTamMi(*note, index));
    // Counted from 0, this is the third line: the first has its serial number, and the second has
    // quantity 0 and needs none.
    EXPECT_EQ(index, 2);
    demo.execute("INSERT INTO KKPARAM (KKSERINEREDE) VALUES ('K')");
    EXPECT_TRUE(SeriNumaralariTamMi(*note, index));
}

TEST(StockChecks, QualityControlWantsAnAcceptanceOrAnExemption) {
    SampleCompany demo;
    TGnlKalem line;
    line.rest.edit().Stok_Kodu = "K001";
    line.rest.edit().StHar_Aciklama = "M001";
    line.rest.edit().IRSALIYE_NO = "I1";
    line.INCKEYNO = 7;
    line.rest.edit().Depo_Kodu = 3;
    // Changes add up from call to call, so each result depends on those before it.
    const auto passesAfter = [&](std::string_view change) {
        demo.execute(change);
        return KaliteKontrolKalemDenetle(line, ft_Acik);
    };

    EXPECT_TRUE(passesAfter("INSERT INTO KKPARAM (SATINALMADAKK) VALUES ('E')"));
    // Listing warehouse 3, the line's own, is what brings the check into force; before that the
    // parameter alone stopped nothing.
    EXPECT_FALSE(passesAfter("INSERT INTO KKDEP VALUES ('SA', '3')"));
    EXPECT_TRUE(KaliteKontrolKalemDenetle(line, ft_Iade));
    // A row with NULL as account covers K001 for M001 as well, but exempts it only once C_YEDEK1
    // is 'E'.
    EXPECT_FALSE(passesAfter("INSERT INTO KKCARISTOK VALUES (NULL, 'K001', 'H')"));
    EXPECT_TRUE(passesAfter("UPDATE KKCARISTOK SET C_YEDEK1 = 'E'"));
    // The exemption goes so that the inspection decides. Its row matches the line by note I1,
    // item, account and key 7; 'R' refuses the line and 'K' accepts it.
    EXPECT_FALSE(
        passesAfter("DELETE FROM KKCARISTOK INSERT INTO KKMAS VALUES ('1', 'R', 'I1', 'K001', 'M001', 'H', 7)"));
    EXPECT_TRUE(passesAfter("UPDATE KKMAS SET KABULRED = 'K'"));
    // The accepted inspection is still there, but with this table gone the line is refused.
    EXPECT_FALSE(passesAfter("DROP TABLE KKREDKABUL"));
}

TEST(StockChecks, AContractDoesNotCountTheDispatchNotesOfItsInvoice) {
    SampleCompany demo;
    demo.execute(
        "INSERT INTO BAGLANTI VALUES (1, 100, 0) "
        "INSERT INTO STHAR (STOK_KODU, BAGLANTI_NO, STHAR_GCKOD, STHAR_HTUR, STHAR_FTIRSIP, STHAR_ACIKLAMA, FISNO, "
        "STHAR_GCMIK, STHAR_NF) VALUES ('K001', 1, 'C', 'H', '3', 'M001', 'I1', 3, 10)");
    TestDocument invoice{DocumentKind::salesInvoice, "M001"};
    // Bag_Tutar holds the number of the contract here, the 1 of the BAGLANTI row, and not an
    // amount.
    invoice->Ust.Bag_Tutar = 1;
    auto& line = invoice.add("K001", 3);
    // The note has used 3 * 10 = 30 of 100. Once the invoice line names note I1, those 30 are left
    // out and the full 100 remains.
    EXPECT_EQ(BaglantiKalanTutari(*invoice), 70);
    line.rest.edit().IRSALIYE_NO = "I1";
    EXPECT_EQ(BaglantiKalanTutari(*invoice), 100);
}

} // namespace
} // namespace talvoren::test
