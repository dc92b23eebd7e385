/*
 * Follows dispatch notes as they are billed and as their invoices are deleted again, checking
 * headers, lines, stock, customer movements and ledger after each step. A test sets the company's
 * parameters first, because they decide the path: with IRSSAKLANSIN the note is kept beside its
 * invoice, and without it the note turns into the invoice. In the rows read back, type 1 is the
 * invoice, 3 an open note, A a note kept after billing and E one billed in parts. Deleting an
 * invoice must bring a kept note back as type 3.
 */
#include "core/rights/rights.hpp"
#include "documents/flows/flows.hpp"
#include "platform/base/scope.hpp"

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

struct Billing : Flows {
    // The goods of 300 and their VAT of 60 make the customer's 360, so the ledger lines sum to
    // zero. The customer must have a single movement: a note that had already posted one may not
    // leave it beside the invoice's.
    void expectOneSale() {
        EXPECT_EQ(stockOf("K001"), "-2");
        EXPECT_THAT(movements(), ElementsAre("M001|360|0"));
        EXPECT_THAT(ledger(), ElementsAre("120-01-001|360", "391-01-001|-60", "600-01-001|-300"));
    }
    Rows lines() {
        return demo.rows("SELECT STHAR_FTIRSIP, STHAR_HTUR, STHAR_GCMIK, STHAR_MALFISK, F_YEDEK3, F_YEDEK4, "
                         "CAST(IRSALIYE_NO AS INT) FROM TBLSTHAR WHERE STOK_KODU = 'K001' ORDER BY INCKEYNO");
    }
    // A missing invoice fails with its own message, so a wrong number is not taken for a refused
    // deletion.
    AssertionResult deletesInvoice(int serial, BilledNotes notes) {
        TestDocument invoice{salesInvoice, "M001", number(serial)};
        return invoice.load() ? deletes(invoice, {.notes = notes}) : AssertionFailure() << "no such invoice";
    }
};

TEST_F(Billing, InPlaceTheNoteBecomesTheInvoice) {
    setParameters("IRS_CARI = 'E', C_YEDEK3 = 'E', SATISTAEK = 'E'");
    TestDocument note{salesDispatch, "M001"};
    note->Ust.ODEMEGUNU = 30;
    ASSERT_TRUE(savesUsual(note));
    // The note has already posted to the customer, which gives the single movement checked at the
    // end its point: billing has to replace this one.
    ASSERT_THAT(movements(), SizeIs(1));

    // The note is loaded inside the callback, so each attempt starts from what is stored.
    expectAllOrNothing([&] { return note.load() && bills(note, 9, 10); });
    EXPECT_THAT(headers(), ElementsAre("1|9|M001|360"));
    // The invoice is dated 25 June, and the term shrinks from 30 days to 20: the due date of 15
    // July does not move because billing came ten days later.
    EXPECT_EQ(demo.row("SELECT TARIH, ODEMEGUNU, ODEMETARIHI FROM TBLFATUIRS"), "2026-06-25|20|2026-07-15");
    EXPECT_THAT(lines(), ElementsAre("1|J|2|0|0|0|1"));
    EXPECT_FALSE(note->YeniBelgeMi());
    expectOneSale();
}

TEST_F(Billing, ANumberIsTakenOnlyForTheSameSupplier) {
    TestDocument invoice{purchaseInvoice, "S001", number(9)};
    TestDocument same{purchaseDispatch, "S001"};
    TestDocument other{purchaseDispatch, "S002"};
    ASSERT_TRUE(savesUsual(invoice) && savesUsual(same) && savesUsual(other));

    // Supplier S001 already has an invoice 9, so its note is refused and posts nothing, while S002
    // may use the same number.
    EXPECT_FALSE(bills(same, 9));
    EXPECT_THAT(same.complaints(), HasSubstr("kayıtlı bir fatura var"));
    EXPECT_TRUE(bills(other, 9));
    EXPECT_THAT(movements(), ElementsAre("S001|0|360", "S002|0|360"));
}

TEST_F(Billing, AKeptNoteMovesNoStockAndComesBackWithItsInvoicesDeletion) {
    setParameters("IRSSAKLANSIN = 'E', IRS_CARI = 'E', C_YEDEK3 = 'E', SATISTAEK = 'E'");
    TestDocument note{salesDispatch, "M001"};
    note->FatuEk.Acik[1] = "text";
    ASSERT_TRUE(savesUsual(note));
    // Whole rows are kept for comparison, so the restored note must match in every column, keys
    // included.
    const auto before = demo.rows("SELECT * FROM TBLSTHAR");

    expectAllOrNothing([&] { return note.load() && bills(note, 9); });
    EXPECT_THAT(headers(), ElementsAre("1|9|M001|360", "A|1|M001|360"));
    // The kept line has no quantity left, holds its 2 in F_YEDEK3 and names invoice 9. The
    // invoice's line carries the 2 and names note 1, so the stock goes out once.
    EXPECT_THAT(lines(), ElementsAre("A|N|0|0|2|0|9", "1|J|2|0|0|0|1"));
    EXPECT_THAT(demo.rows("SELECT FKOD, ACIK1 FROM TBLFATUEK ORDER BY FKOD"), ElementsAre("1|text", "A|text"));
    expectOneSale();

    TestDocument billed{salesDispatch, "M001"};
    ASSERT_TRUE(billed.load());
    // A note that is already billed cannot be billed a second time.
    EXPECT_FALSE(bills(billed, 10));

    expectAllOrNothing([&] { return bool{deletesInvoice(9, BilledNotes::restore)}; });
    EXPECT_THAT(headers(), ElementsAre("3|1|M001|360"));
    EXPECT_EQ(demo.rows("SELECT * FROM TBLSTHAR"), before);
    // The customer's movement is the note's again, its key carrying type 3 and number 1 instead of
    // the invoice's 1 and 9.
    EXPECT_EQ(demo.row("SELECT ENT_REF_KEY, BORC FROM TBLCAHAR"), "013000000000000001M001|360");
    EXPECT_THAT(ledger(), IsEmpty());
}

TEST_F(Billing, DeletingTheNotesTooNeedsTheRightToThem) {
    setParameters("IRSSAKLANSIN = 'E', C_YEDEK3 = 'E', SATISTAEK = 'E'");
    TestDocument note{salesDispatch, "M001"};
    ASSERT_TRUE(savesUsual(note) && bills(note, 9));
    demo.execute("INSERT INTO TBLKULLANPROGP (SUBE_KODU, KULLANICI_NO, MODUL_NO, PROGRAM_NO, SORGU, SILME) "
                 "VALUES (0, 1, 1, 1, 'E', 'E')");
    {
        // The clerk's refusal must leave the sale whole, invoice included. The administrator's
        // rights return at the end of the block, and the deletion after it needs them.
        const ScopedValue clerk{session().AdminMi, false};
        session().TarihBitis = DateTime::of(2026, 12, 31);
        KullaniciHaklariniYukle(1);
        EXPECT_THAT(deletesInvoice(9, BilledNotes::remove).message(), HasSubstr("irsaliyeleri silme hakkınız yok"));
        expectOneSale();
    }
    neighbours->consents = true;
    // With `ask`, a yes to the question removes the notes too, so no header is left and the stock
    // is back at 0.
    ASSERT_TRUE(deletesInvoice(9, BilledNotes::ask));
    EXPECT_THAT(neighbours->questions, Contains(HasSubstr("irsaliyeler de silinsin mi")));
    EXPECT_THAT(headers(), IsEmpty());
    EXPECT_EQ(stockOf("K001"), "0");
}

TEST_F(Billing, EachNoteGetsItsOwnSerialsBack) {
    setParameters("IRSSAKLANSIN = 'E'");
    demo.change("UPDATE TBLPARAM SET YEDEK12 = 'E'");
    TestDocument first{salesDispatch, "M001"};
    TestDocument second{salesDispatch, "M001", number(2)};
    ASSERT_TRUE(savesUsual(first) && savesUsual(second));
    // Each serial takes its number from its line's key, 1 and 3, which fixes the order in which
    // they are read back.
    demo.execute(
        "INSERT INTO TBLSERITRA (SERI_NO, STOK_KODU, STRA_INC, BELGENO, BELGETIP, HARACIK, GCKOD) "
        "SELECT INCKEYNO, STOK_KODU, INCKEYNO, FISNO, 'H', 'M001', 'C' FROM TBLSTHAR WHERE STOK_KODU = 'K001'");
    const auto serials = [&] {
        return demo.rows("SELECT STRA_INC, CAST(BELGENO AS INT), BELGETIP FROM TBLSERITRA ORDER BY SERI_NO");
    };
    ASSERT_TRUE(bills(first, 9));
    EXPECT_THAT(serials(), ElementsAre("5|9|J", "3|2|H"));

    // As a bulk invoice leaves its second note.
    demo.execute(R"(UPDATE TBLFATUIRS SET FTIRSIP = 'A', S_YEDEK1 = '000000000000009' WHERE FTIRSIP = '3'
        UPDATE TBLSTHAR SET STHAR_FTIRSIP = 'A', IRSALIYE_NO = '000000000000009', F_YEDEK3 = STHAR_GCMIK, STHAR_GCMIK = 0
        WHERE STHAR_FTIRSIP = '3'
        UPDATE TBLSERITRA SET YEDEK4 = 3, STRA_INC = 5, BELGENO = '000000000000009', BELGETIP = 'J' WHERE STRA_INC = 3)");
    ASSERT_TRUE(deletesInvoice(9, BilledNotes::restore));
    EXPECT_THAT(serials(), ElementsAre("1|1|H", "3|2|H"));
}

TEST_F(Billing, ANoteBilledInPartsComesBackPartByPart) {
    setParameters("IRSSAKLANSIN = 'E'");
    TestDocument note{partBilledSalesDispatch, "M001"};
    // Each line names the invoice it was billed on: K001 the eighth, K002 and K003 the ninth.
    note.add("K001", 2, 100).rest.edit().IRSALIYE_NO = number(8);
    note.add("K002", 4, 25).rest.edit().IRSALIYE_NO = number(9);
    note.add("K003", 1, 50).rest.edit().IRSALIYE_NO = number(9);
    TestDocument eighth{salesInvoice, "M001", number(8)};
    TestDocument ninth{salesInvoice, "M001", number(9)};
    ASSERT_TRUE(saves(note) && savesUsual(eighth) && savesUsual(ninth));

    ASSERT_TRUE(deletes(eighth));
    // Only K001 is open again, 2 at 100 and 20 % VAT making 240. The part-billed header stays
    // beside it under the same number until the ninth invoice is gone too.
    EXPECT_THAT(headers(), ElementsAre("1|9|M001|360", "3|1|M001|240", "E|1|M001|415"));
    ASSERT_TRUE(deletes(ninth));
    EXPECT_THAT(headers(), ElementsAre(StartsWith("3|1|M001")));
    EXPECT_THAT(demo.rows("SELECT STHAR_FTIRSIP, STHAR_GCMIK, STRA_IRSKONT FROM TBLSTHAR ORDER BY SIRA"),
                ElementsAre("3|2|1", "3|4|2", "3|1|3"));
}

TEST_F(Billing, AParcelHeadKeepsItsFreeGoodsThroughBillingAndRestoring) {
    setParameters("IRSSAKLANSIN = 'E'");
    TestDocument note{salesDispatch, "M001"};
    ASSERT_TRUE(savesUsual(note));
    demo.change(R"(UPDATE TBLPARAM SET YEDEK16 = 'E'
        UPDATE TBLSTHAR SET L_YEDEK9 = -1, STHAR_GCMIK = 0, STHAR_GCMIK2 = 3, KKMALF = 1 WHERE STOK_KODU = 'K001'
        UPDATE TBLSTHAR SET L_YEDEK9 = 1 WHERE STOK_KODU = 'K002')");
    const auto parcels = [&] {
        return demo.rows(
            "SELECT L_YEDEK9, STHAR_GCMIK, STHAR_MALFISK, STHAR_GCMIK2, KKMALF FROM TBLSTHAR ORDER BY INCKEYNO");
    };
    demo.switchOn("FATURA", "NOTIRSFATKDVUPDATE");
    // The lines were changed directly in the table, so the note has to be loaded again before it
    // is billed.
    ASSERT_TRUE(note.load());
    ASSERT_TRUE(bills(note, 9));
    EXPECT_THAT(parcels(), ElementsAre("-1|0|0|0|0", "1|0|0|0|0", "-1|0|0|3|1", "3|4|0|0|0"));
    ASSERT_TRUE(deletesInvoice(9, BilledNotes::restore));
    EXPECT_THAT(parcels(), ElementsAre("-1|0|0|3|1", "1|4|0|0|0"));
}

TEST_F(Billing, AnExportIsAlwaysBilledInPlace) {
    setParameters("IRSSAKLANSIN = 'E'");
    TestDocument note{salesDispatch, "M001"};
    note->Ust.TIPI = ft_Ihracat;
    ASSERT_TRUE(savesUsual(note));
    ASSERT_TRUE(bills(note, 9));
    // A single header shows that no type A note was kept, although the parameter asks for it.
    EXPECT_THAT(headers(), ElementsAre(StartsWith("1|9|M001")));
}

TEST_F(Billing, TakesTheConditionsOfItsDate) {
    setParameters("C_YEDEK16 = 'E', MAL_BAZI_ISKONTOSU = 'E', KADEMELI = 1, ISKONTO3 = 'E'");
    neighbours->general = {.hasMaster = true, .dueDate = DateTime::of(2026, 7, 25)};
    neighbours->generalRates[1] = 50;
    neighbours->line.price = 200;
    neighbours->line.discounts[1] = neighbours->line.discounts[2] = 10;
    TestDocument note{salesDispatch, "M001"};
    note.add("K001", 2, 100).rest.edit().Liste_Fiat = 1;
    ASSERT_TRUE(savesAndLoads(note));

    // The price of 200 replaces the note's 100. The due date of 25 July is 30 days after the
    // invoice's date, hence the term.
    ASSERT_TRUE(bills(note, 9, 10));
    // 400 less 10 % and 50 %, and 20 % of VAT.
    EXPECT_EQ(demo.row("SELECT GENELTOPLAM, ODEMEGUNU, FIYATTARIHI FROM TBLFATUIRS"), "216|30|2026-06-25");
    EXPECT_THAT(movements(), ElementsAre("M001|216|0"));
}

TEST_F(Billing, ACashSaleAsksTheCashier) {
    setParameters("HIZLITAHSILAT = 'E'");
    TestDocument note{salesDispatch, "M001"};
    note->Ust.TIPI = ft_Kapali;
    ASSERT_TRUE(savesUsual(note));
    ASSERT_TRUE(bills(note, 9));
    ASSERT_TRUE(deletesInvoice(9, BilledNotes::restore));
    // The collection is posted and deleted under the invoice's key. These are the only two calls,
    // so saving the note asked for none.
    EXPECT_THAT(neighbours->collectionCalls,
                ElementsAre("post 011000000000000009M001 360", "delete 011000000000000009M001"));
}

} // namespace
} // namespace talvoren::test
