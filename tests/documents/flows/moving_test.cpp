/*
 * Saves documents, copies them or changes their number and account, and then reads the tables to
 * see what came along: cash entries, attachments, instalments, deliveries, plans, serials and
 * collections. Related rows are mostly inserted by plain SQL after the save, so that the move has
 * to find them in the database. Copying and ChangingKeys are two names for the same fixture and
 * differ just in the suite they report under. Refused moves are also checked for leaving the books
 * as they were.
 */
#include "documents/flows/flows.hpp"

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

using Copying = Flows;
using ChangingKeys = Flows;

// Moves a document to another account under the number it has; the serial must therefore be the
// document's present one, 1 by default.
KeyChange toAccount(const char* account, int serial = 1) {
    return {.what = KeyChange::Of::account, .number = number(serial), .account = account};
}

TEST_F(Copying, TakesTheNextFreeNumberAndBringsItsAttachments) {
    setParameters("C_YEDEK3 = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Kapali;
    ASSERT_TRUE(savesUsual(invoice));
    // The attachment's key is the type 1, the number in 15 digits and the account, so a copy for
    // M002 needs a key of its own.
    demo.execute("INSERT INTO EVRAK (TABLOTIPI, KOD, DOSYAADI) VALUES (11, '1000000000000001M001', 'scan.pdf')");

    // Number 1 is the source's own, so the copy goes to 2 and the message tells of the switch.
    expectAllOrNothing([&] { return bool{copies(invoice, {.number = number(1), .account = "M002"})}; });
    EXPECT_THAT(invoice.complaints(), HasSubstr("000000000000001 --> 000000000000002"));
    EXPECT_THAT(headers(), ElementsAre("1|1|M001|360", "1|2|M002|360"));
    EXPECT_THAT(demo.rows("SELECT KOD FROM EVRAK"), ElementsAre("1000000000000001M001", "1000000000000002M002"));
    EXPECT_THAT(demo.rows("SELECT IO, TUTAR FROM TBLKASA"), ElementsAre("G|360", "G|360"));
}

TEST_F(Copying, AnOrderCanLeaveOutWhatWasDeliveredAndCloseItsSource) {
    TestDocument order{salesOrder, "M001"};
    ASSERT_TRUE(savesUsual(order));
    ASSERT_TRUE(delivers(order, salesDispatch, 1));
    const auto linesOf = [&](int serial) {
        return demo.rows("SELECT STOK_KODU, STHAR_GCMIK, FIRMA_DOVTUT, STHAR_HTUR FROM TBLSIPATRA WHERE FISNO = '" +
                         number(serial) + "' ORDER BY SIRA");
    };
    // Both lines are delivered in full, 2 of 2 and 4 of 4, so nothing remains to copy and the
    // request is refused.
    EXPECT_THAT(copies(order, {.number = number(2), .TeslimMikDusulsun = true}).message(), HasSubstr("kalem kalmadı"));
    ASSERT_TRUE(copies(order, {.number = number(2)}));
    EXPECT_THAT(linesOf(2), ElementsAre("K001|2|0|H", "K002|4|0|H"));

    // Lowers the delivered quantity in the movements, not in the order. The copy then takes 4 - 1
    // = 3 of K002 and drops K001, where 2 - 2 = 0 is left.
    demo.execute("UPDATE TBLSTHAR SET STHAR_GCMIK = 1 WHERE STOK_KODU = 'K002'");
    ASSERT_TRUE(copies(order, {.number = number(3), .EskiSipKapatilsin = true, .TeslimMikDusulsun = true}));
    EXPECT_THAT(linesOf(3), ElementsAre("K002|3|0|H"));
    // The source line now shows the 1 from the movements, and K marks both its lines as closed.
    EXPECT_THAT(linesOf(1), ElementsAre("K001|2|2|K", "K002|4|1|K"));
    EXPECT_THAT(demo.rows("SELECT TIPI FROM TBLSIPAMAS ORDER BY FATIRS_NO"), ElementsAre("1", "2", "2"));
}

TEST_F(Copying, AnInvoiceDeliversNoOrderASecondTime) {
    TestDocument order{salesOrder, "M001"};
    ASSERT_TRUE(savesUsual(order) && delivers(order, salesInvoice, 1));
    TestDocument invoice{salesInvoice, "M001"};
    ASSERT_TRUE(invoice.load() && copies(invoice, {.number = number(2)}));
    // Had the copy counted as a delivery too, these would read 4 and 8.
    EXPECT_THAT(demo.rows("SELECT FIRMA_DOVTUT FROM TBLSIPATRA"), ElementsAre("2", "4"));
}

TEST_F(ChangingKeys, ACashSaleIsInTheBoxUnderItsNewNumberAlone) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Kapali;
    ASSERT_TRUE(savesUsual(invoice));
    expectAllOrNothing([&] {
        // The short number 7 is given on purpose: it is filled up to 15 digits, and the message
        // shows both forms.
        TFaturaDocNumber numbers{invoice->HataForm};
        return KodNumaraDegistir(*invoice, {.number = "7", .account = "M001"}, &numbers);
    });
    EXPECT_THAT(invoice.complaints(), HasSubstr("7 -> 000000000000007"));
    // The old cash entry is not removed but offset by an opposite one, with both marked H; the
    // entry under number 7 alone is marked E.
    EXPECT_THAT(demo.rows("SELECT CAST(FISNO AS INT), IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA"),
                ElementsAre("1|G|360|H", "1|C|360|H", "7|G|360|E"));
    EXPECT_THAT(ledger(), ElementsAre("100-01-001|360", "391-01-001|-60", "600-01-001|-300"));
}

TEST_F(ChangingKeys, ATakenKeyIsRefusedInEveryBranch) {
    TestDocument invoice{salesInvoice, "M001"};
    ASSERT_TRUE(savesUsual(invoice));
    // Number 6 is taken in the invoice's own branch, though by another account; number 7 is taken
    // by the same account in another branch. Both must be refused.
    demo.execute("INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU) "
                 "VALUES (0, '1', '000000000000006', 'M002'), (1, '1', '000000000000007', 'M001')");
    const auto before = everything();
    EXPECT_FALSE(changesKey(invoice, {.number = number(6), .account = "M001"}));
    EXPECT_THAT(changesKey(invoice, {.number = number(7), .account = "M001"}).message(), HasSubstr("başka bir şubede"));
    EXPECT_EQ(everything(), before);
}

TEST_F(ChangingKeys, InstalmentsFollowToTheNewAccount) {
    setParameters("CARIDE_BOLUNSUN = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.Vadeler[1] = {.amount = 100, .days = 30};
    invoice->Ust.Vadeler[2] = {.amount = 260, .days = 60};
    ASSERT_TRUE(savesUsual(invoice));
    // Empties the instalments in memory, so that the ones moved can come from the database alone.
    invoice->Ust.Vadeler = {};

    ASSERT_TRUE(changesKey(invoice, toAccount("M003")));
    EXPECT_THAT(movements(), ElementsAre("M003|100|0", "M003|260|0"));
    EXPECT_THAT(demo.rows("SELECT CKOD, ODEMEGUNU, TUTAR FROM FATUVADE"), ElementsAre("M003|30|100", "M003|60|260"));
    // M003 posts to another ledger account than M001, so the ledger line has to move as well.
    EXPECT_THAT(ledger(), Contains("120-01-002|360"));
}

TEST_F(ChangingKeys, TheNewAccountMustBearTheRisk) {
    setParameters("MUSTERI_RISK_UYARISI = 'E'");
    demo.execute("INSERT INTO TBLCARISK (CARIKOD, FATRISKDAVRAN) VALUES ('M001', 0), ('M002', 0)");
    demo.execute("UPDATE TBLCASABIT SET RISK_SINIRI = 100 WHERE CARI_KOD = 'M002'");
    TestDocument invoice{salesInvoice, "M001"};
    ASSERT_TRUE(savesUsual(invoice));
    // The invoice of 360 exceeds the limit of 100 and stays with M001; under the limit of 400
    // further down it may move.
    EXPECT_FALSE(changesKey(invoice, toAccount("M002")));
    EXPECT_THAT(movements(), ElementsAre("M001|360|0"));

    demo.execute("UPDATE TBLCASABIT SET RISK_SINIRI = 400 WHERE CARI_KOD = 'M002'");
    EXPECT_TRUE(changesKey(invoice, toAccount("M002")));
}

TEST_F(ChangingKeys, TheDeliveryAccountFollowsStaysOrIsGiven) {
    setParameters("FARKLI_TESLIM_YERI = 'E'");
    TestDocument note{salesDispatch, "M001"};
    note->Ust.CARI_KOD2 = "M001";
    ASSERT_TRUE(savesUsual(note));
    const auto deliveryAfter = [&](const KeyChange& change) {
        EXPECT_TRUE(changesKey(note, change));
        // DISTINCT over the joined tables folds into one row when the header and both lines name
        // the same delivery account.
        return demo.row("SELECT DISTINCT CARI_KOD2, STHAR_CARIKOD FROM TBLFATUIRS, TBLSTHAR");
    };
    EXPECT_EQ(deliveryAfter(toAccount("M002")), "M002|M002");

    auto change = toAccount("M001");
    // The flag holds the delivery account at M002 while the document itself goes back to M001.
    change.TeslimCariDegismesin = true;
    EXPECT_EQ(deliveryAfter(change), "M002|M002");

    change = toAccount("M003");
    change.BagliCariKodDegissin = true;
    // An unknown delivery account refuses the whole change, so the note is still on M001 when the
    // same request is repeated with S001.
    change.BagliCariKod = "NOBODY";
    EXPECT_THAT(changesKey(note, change).message(), HasSubstr("Bağlı cari hesap bulunamadı"));
    change.BagliCariKod = "S001";
    EXPECT_EQ(deliveryAfter(change), "S001|S001");
}

TEST_F(ChangingKeys, DeliveriesAndPlansFollowASalesOrder) {
    TestDocument order{salesOrder, "M001"};
    ASSERT_TRUE(savesUsual(order) && delivers(order, salesDispatch, 1));
    demo.execute(
        R"(INSERT INTO TBLSEVKTRA (TIP, BELGENO, SIRA, SIPNO, SIPKONT, MIKTAR) VALUES (1, 'P', 1, '000000000000001', 1, 1)
        INSERT INTO TBLISEMRI (ISEMRINO, SIPARIS_NO, TEPESIPNO) VALUES ('W', '000000000000001', '000000000000001'))");

    ASSERT_TRUE(changesKey(order, {.number = number(7), .account = "M001"}));
    // The delivered quantities 2 and 4 survive the renumbering.
    EXPECT_THAT(demo.rows("SELECT CAST(FISNO AS INT), FIRMA_DOVTUT FROM TBLSIPATRA"), ElementsAre("7|2", "7|4"));
    EXPECT_EQ(demo.row("SELECT ANAHTAR FROM TBLKUMGENEL"), "000000000000007-1");
    EXPECT_EQ(demo.row("SELECT SIPARIS_NO, TEPESIPNO FROM TBLISEMRI"), "000000000000007|000000000000007");
}

TEST_F(ChangingKeys, BilledNotesFollowTheirInvoice) {
    setParameters("IRSSAKLANSIN = 'E', C_YEDEK3 = 'E', SATISTAEK = 'E'");
    TestDocument note{salesDispatch, "M001"};
    ASSERT_TRUE(savesUsual(note) && bills(note, 9));
    TestDocument invoice{salesInvoice, "M001", number(9)};
    ASSERT_TRUE(invoice.load());
    ASSERT_TRUE(changesKey(invoice, {.number = number(7), .account = "M002"}));
    // Deleting the invoice under its new key has to find the note it billed. The note comes back
    // under number 1 with the invoice's new account, and its 2 of K001 stay out of stock.
    ASSERT_TRUE(deletes(invoice));
    EXPECT_THAT(headers(), ElementsAre("3|1|M002|360"));
    EXPECT_EQ(stockOf("K001"), "-2");
}

TEST_F(ChangingKeys, OnlyTheDocumentsOwnSerialsFollow) {
    demo.change("UPDATE TBLPARAM SET YEDEK12 = 'E'");
    TestDocument note{salesDispatch, "M001"};
    TestDocument invoice{salesInvoice, "M001"};
    ASSERT_TRUE(savesUsual(note) && savesUsual(invoice));
    // Note and invoice share number 1 and account M001, so the two serial rows differ in their
    // line's key alone. The document type serves as serial number, which makes 1 the invoice's row
    // and 3 the note's.
    demo.execute(
        "INSERT INTO TBLSERITRA (SERI_NO, STOK_KODU, STRA_INC, BELGENO, HARACIK, GCKOD) "
        "SELECT STHAR_FTIRSIP, STOK_KODU, INCKEYNO, FISNO, 'M001', 'C' FROM TBLSTHAR WHERE STOK_KODU = 'K001'");
    ASSERT_TRUE(changesKey(invoice, {.number = number(7), .account = "M001"}));
    EXPECT_THAT(demo.rows("SELECT SERI_NO, CAST(BELGENO AS INT) FROM TBLSERITRA ORDER BY 1"),
                ElementsAre("1|7", "3|1"));
}

TEST_F(ChangingKeys, CollectionsArePostedAnew) {
    setParameters("HIZLITAHSILAT = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Kapali;
    invoice.add("K001", 3, 100);
    // The payment covers the invoice: 3 x 100 and 60 of VAT make 360.
    ASSERT_TRUE(invoice.save({{.TUTAR = 360}}) && invoice.load());
    demo.execute("INSERT INTO TAHSILAT (ENTEGREFKEY, TUTAR) VALUES ('011000000000000001M001', 360)");
    // Forgets the calls made while saving, so that the list below holds those of the key change.
    neighbours->collectionCalls.clear();

    ASSERT_TRUE(changesKey(invoice, {.number = number(7), .account = "M001"}));
    // The order counts: the collection under the old key is deleted before the new one is posted.
    EXPECT_THAT(neighbours->collectionCalls,
                ElementsAre("delete 011000000000000001M001", "post 011000000000000007M001 360"));
}

} // namespace
} // namespace talvoren::test
