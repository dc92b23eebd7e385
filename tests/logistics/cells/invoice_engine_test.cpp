/*
 * Takes the goods of saved dispatch documents through the cells: receipts are placed, sales are
 * picked. The engine finds a document by its number, kind and account; after that the lines are
 * loaded, given movements and written. The sale is picked from the 4 of K001 that the receipt put
 * into R1.
 */
#include "logistics/cells/invoice_engine.hpp"
#include "platform/base/errors.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

/// Cells R1 and R2 of warehouse 0 with room for anything.
class InvoiceCells : public testing::Test {
protected:
    InvoiceCells() {
        demo.execute("INSERT INTO TBLDEPMAS (HUCREKODU, SUBE_KODU, DEPO_KODU) VALUES ('R1', 0, 0), ('R2', 0, 0)");
    }

    std::unique_ptr<TInvoiceDWEngine> engine(CellDirection direction, DocumentKind kind, std::string account) {
        auto made = std::make_unique<TInvoiceDWEngine>(direction);
        // Both documents are looked up under the same number, so kind and account have to tell
        // them apart.
        made->BelgeNumarasi = TestDocument::firstNumber;
        made->FaturaTipiAta(static_cast<std::uint8_t>(kind));
        made->CariKoduAta(account);
        made->events = {.OnGecersizBelge = [] { throw Exception("Geçersiz Belge."); },
                        .OnMiktarHatali = [] { throw Exception("Harekt miktarı hatalı."); }};
        return made;
    }
    // Shows each cell row beside the direction of the document line it points to; GC and
    // STHAR_GCKOD have to agree. A row pointing to no line would drop out of the inner join.
    std::vector<std::string> written() {
        return demo.rows("SELECT D.STOKKODU, D.HUCREKODU, D.GC, D.NETMIKTAR, H.STHAR_GCKOD FROM TBLDEPHAR D "
                         "JOIN TBLSTHAR H ON H.INCKEYNO = D.STHARINC ORDER BY D.INCKEYNO");
    }

    SampleCompany demo;
};

TEST_F(InvoiceCells, GoodsReceivedArePlacedAndGoodsSoldPicked) {
    TestDocument received{DocumentKind::purchaseDispatch, "S001"};
    received.add("K001", 5, 10);
    received.add("K002", 3, 10);
    ASSERT_TRUE(received.save()) << received.complaints();
    TestDocument sold{DocumentKind::salesDispatch, "M001"};
    sold.add("K001", 2, 20);
    ASSERT_TRUE(sold.save()) << sold.complaints();

    // The number and kind exist, but for S001, so another account makes the document invalid.
    EXPECT_THROW(engine(CellDirection::placing, DocumentKind::purchaseDispatch, "S002")->KalemleriHazirla(), Exception);
    auto placing = engine(CellDirection::placing, DocumentKind::purchaseDispatch, "S001");
    placing->KalemleriHazirla();
    ASSERT_EQ(placing->HareketAdedi(), 2);
    placing->Hareket(0)->YeniHucreHareketi("R1", "")->ZodMiktar = 4;
    placing->Hareket(0)->YeniHucreHareketi("R2", "")->ZodMiktar = 1;
    placing->Hareket(1)->YeniHucreHareketi("R2", "")->ZodMiktar = 3;
    placing->HareketleriIsle();

    auto picking = engine(CellDirection::picking, DocumentKind::salesDispatch, "M001");
    picking->KalemleriHazirla();
    ASSERT_EQ(picking->HareketAdedi(), 1);
    // R1 holds 4, yet the line sells just 2, so 2.5 is refused by the line.
    picking->Hareket(0)->YeniHucreHareketi("R1", "")->ZodMiktar = 2.5;
    EXPECT_THROW(picking->HareketleriIsle(), Exception);
    // The refused movement is still on the line and has to go before the retry, or it would be
    // tried again along with the new 2.
    picking->Hareket(0)->HucreHareketiSil(0);
    picking->Hareket(0)->YeniHucreHareketi("R1", "")->ZodMiktar = 2;
    picking->HareketleriIsle();

    EXPECT_THAT(written(), ElementsAre("K001|R1|G|4|G", "K001|R2|G|1|G", "K002|R2|G|3|G", "K001|R1|C|2|C"));
}

} // namespace
} // namespace talvoren::test
