/*
 * Saves documents and reads back the account movements, ledger entries, cash rows and staged
 * records that the save posted. Most tests save and load a document, change its quantity, type or
 * code, and save again, so the second save must replace or reverse what the first one posted.
 * Expected amounts follow from the lines: K001 carries 20 percent VAT, so a price of 100 posts
 * 120, while K005 posts its bare price. Company settings are changed before the first save that
 * depends on them.
 */
#include "documents/save/saving.hpp"
#include "integration/records/staging_record.hpp"
#include "suite/database/installer.hpp"

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

TEST_F(Saving, ACashInvoiceThatBecomesAnOpenOneGivesItsMoneyBack) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Kapali;
    invoice.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(invoice));
    // A cash invoice is paid at once, so it leaves no movement on the customer's account; the
    // money shows up in the ledger's cash account.
    EXPECT_THAT(movements(), IsEmpty());
    EXPECT_THAT(ledger(), Contains("100-01-001|120"));

    invoice->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 2;
    ASSERT_TRUE(savesAndLoads(invoice));
    invoice->Ust.TIPI = ft_Acik;
    ASSERT_TRUE(saves(invoice));
    EXPECT_THAT(demo.rows("SELECT IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA"),
                ElementsAre("G|120|H", "C|120|H", "G|240|H", "C|240|H"));
    EXPECT_THAT(movements(), ElementsAre("M001|240|0"));
    EXPECT_THAT(ledger(), ElementsAre("120-01-001|240", "391-01-001|-40", "600-01-001|-200"));
}

TEST_F(Saving, ACashInvoiceThroughTheAccountClosesItself) {
    // With these settings the cash invoice does pass through the account, as a debt and its
    // payment, and the two movements are matched with each other.
    demo.change("UPDATE TBLAFATUPRM SET KAPALIFATURACARI = 'E' UPDATE TBLCASABIT SET HESAPTUTMASEKLI = 'K'");
    TestDocument invoice{purchaseInvoice, "S001"};
    invoice->Ust.TIPI = ft_Kapali;
    invoice.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(invoice));
    EXPECT_THAT(movements(), ElementsAre("S001|0|120", "S001|120|0"));
    // The row in OZELHESAP links the payment, movement 2, with the debt, movement 1. After the
    // change it must follow the new total, as must the closed amount of both movements.
    EXPECT_EQ(demo.row("SELECT BORCNO, ALACAKNO, TUTAR FROM OZELHESAP"), "2|1|120");

    invoice->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 2;
    ASSERT_TRUE(saves(invoice));
    EXPECT_EQ(demo.row("SELECT TUTAR FROM OZELHESAP"), "240");
    EXPECT_THAT(demo.rows("SELECT KAPATILMIS_TUTAR FROM TBLCAHAR"), ElementsAre("240", "240"));
}

TEST_F(Saving, UnchangedMovementsAreKeptWhereTheCompanyAsks) {
    demo.change("UPDATE TBLSFATUPRM SET C_YEDEK14 = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    invoice.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(invoice));
    // The text marks the stored movement: if it is still there after the save, the row was kept
    // and not written anew. The row in GECERSIZBELGE must go with the same save.
    demo.execute("UPDATE TBLCAHAR SET ACIKLAMA = 'the first'\n"
                 "INSERT INTO GECERSIZBELGE VALUES ('1', '000000000000001', 'M001')");
    invoice->Ust.ACIKLAMA = "changed";
    ASSERT_TRUE(savesAndLoads(invoice));
    EXPECT_EQ(demo.row("SELECT ACIKLAMA FROM TBLCAHAR"), "the first");
    EXPECT_THAT(demo.rows("SELECT * FROM GECERSIZBELGE"), IsEmpty());

    // The date is part of the movement, so this change has to reach it, whereas the header's
    // description above did not.
    invoice->Ust.TARIH = demo.date() + 1;
    ASSERT_TRUE(saves(invoice));
    EXPECT_EQ(demo.row("SELECT TARIH FROM TBLCAHAR"), "2026-06-16");
}

TEST_F(Saving, VatThatIsPostedApartAddsUpToTheTotal) {
    demo.change(
        "UPDATE TBLSFATUPRM SET KDV_AYRILSIN = 'E', KDV_OZEL_KODU = 'K', KDVCKODMASKE = '___2', IRS_CARI = 'E', FAT_ALTM2_VARMI = 'E'");
    TestDocument note{salesDispatch, "M001"};
    // The code K on the note switches the split on. The mask ___2 keeps the first three characters
    // of M001 and makes M002 the VAT account.
    note->Ust.KOD1 = 'K';
    note.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(note));
    EXPECT_THAT(movements(), ElementsAre("M001|100|0", "M002|20|0"));

    // Lowers the total from 120 to 116. The goods stay at 100 and the whole difference falls on
    // the VAT movement, 16 instead of 20, so the two still add up to the total.
    note->Ust.FAT_ALTM2 = -4;
    ASSERT_TRUE(saves(note));
    EXPECT_EQ(note->Ust.GENELTOPLAM, 116);
    EXPECT_THAT(movements(), ElementsAre("M001|100|0", "M002|16|0"));
}

TEST_F(Saving, TheFreightOfADispatchNoteGoesToItsCarrier) {
    demo.change("UPDATE TBLSFATUPRM SET OZEL_NAKLIYE = 'E', FAT_ALTM1_VARMI = 'E', NAKLIYE_KDV_ORANI = 20");
    TestDocument note{salesDispatch, "M001"};
    note->Ust.CARI_KOD2 = note->Ust.TeslimCari.CARI_KOD = "S002";
    // The freight of 50 with its own 20 percent VAT gives 60 for the carrier. The goods post
    // nothing to M001, and the second save must not post the freight twice.
    note->Ust.FAT_ALTM1 = 50;
    note.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(note));
    ASSERT_TRUE(saves(note));
    EXPECT_THAT(movements(), ElementsAre("S002|60|0"));
}

TEST_F(Saving, ASaleToAnExporterOwesNoTaxes) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Ihracat;
    // For this export type the movement is the bare 100, although K001 would otherwise add 20 for
    // VAT.
    invoice->Ust.EXPORTTYPE = exportType::registered;
    invoice->Prm.TecTerKdvKodu = "360-01-001";
    invoice->Prm.BorcluKdvKodu = "191-01-001";
    invoice.add("K001", 1, 100);
    ASSERT_TRUE(saves(invoice));
    EXPECT_THAT(movements(), ElementsAre("M001|100|0"));
}

TEST_F(Saving, PointsAreEarnedAndSpent) {
    demo.change("UPDATE TBLSFATUPRM SET C_YEDEK15 = 'E' INSERT INTO OZELKOD2 VALUES ('P', 'Puan')");
    for (const char code : {'A', 'P'}) {
        TestDocument invoice{salesInvoice, "M001"};
        invoice->Ust.KOD2 = code;
        auto& line = invoice.add("K001", 2, 100);
        line.card.edit().BirimPuan = 3;
        // The code decides which value counts: A earns 2 * 3 = 6 points, and P spends 2 * 40.5 =
        // 81, stored as a negative amount.
        line.card.edit().PuanDeger = 40.5;
        ASSERT_TRUE(saves(invoice));
    }
    EXPECT_THAT(demo.rows("SELECT F_YEDEK1 FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"), ElementsAre("6", "-81"));
}

TEST_F(Saving, TheCodeXPostsToTheSideDatabaseInTheSameTransaction) {
    // Creates the side company DENEME, whose database must exist before the first save with the
    // code X.
    setUpCompany(
        {.home = demo.home(), .company = "DENEME", .user = demo.user, .password = demo.password, .sample = true});
    const auto sideMovements = [&] { return demo.rows("SELECT BORC FROM DENEME..TBLCAHAR"); };
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.KOD2 = 'X';
    invoice.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(invoice));
    EXPECT_THAT(sideMovements(), ElementsAre("120"));
    EXPECT_THAT(movements(), IsEmpty());
    EXPECT_THAT(ledger(), IsEmpty());

    invoice->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 2;
    // The added line has a price of 0 and makes the save fail. The side database must then still
    // show 120 and not the 240 of the changed quantity.
    invoice.add("K002", 1, 0).flags.add(LineFlag::added);
    EXPECT_FALSE(invoice.save()) << "the validation refuses the price";
    EXPECT_THAT(sideMovements(), ElementsAre("120"));

    // Loading again discards the rejected edits, so the quantity is back at 1 and the movement
    // expected below is 120.
    ASSERT_TRUE(invoice.load());
    // Without the code the posting moves over: the side movement disappears and the company's own
    // accounts get it.
    invoice->Ust.KOD2 = 0;
    ASSERT_TRUE(saves(invoice));
    EXPECT_THAT(sideMovements(), IsEmpty());
    EXPECT_THAT(movements(), ElementsAre("M001|120|0"));
}

TEST_F(Saving, AChangeRetiresTheStagedRecordsOfEitherOlderProvider) {
    for (const bool integrated : {false, true}) {
        // Both rounds use the same database, so records of the first would otherwise be counted in
        // the second.
        demo.execute("DELETE FROM TBLMUHAGEC");
        session().MuhEnteg = integrated;
        session().MuhCevrimici = false;
        TestDocument invoice{salesInvoice, "M001"};
        invoice.add("K005", 1, 100);
        ASSERT_TRUE(savesAndLoads(invoice));
        invoice->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 2;
        ASSERT_TRUE(saves(invoice));
        EXPECT_THAT(
            demo.rows("SELECT ABS(TUTAR) FROM TBLMUHAGEC WHERE KAYITTIPI <> " + toSql(RecordKind::retired).str()),
            ElementsAre("200", "200"))
            << integrated;
    }
}

TEST_F(Saving, AMemoOrderIsPostedToTwoAccountsOnce) {
    // Both rows belong to M002 and lead to M001 and M003, the two accounts that the order is
    // posted to.
    demo.execute("INSERT INTO CARIALTKOD VALUES ('M002', 3, 'M001'), ('M002', 4, 'M003')");
    TestDocument order{salesOrder, "M001"};
    order->Ust.Yedek = spareLetter::memoOrder;
    order.add("K005", 1, 100);
    ASSERT_TRUE(savesAndLoads(order));
    order->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 2;
    ASSERT_TRUE(saves(order));
    EXPECT_THAT(movements(), ElementsAre("M001|0|200", "M003|200|0"));
    EXPECT_THAT(ledger(), ElementsAre("120-01-001|-200", "120-01-002|200"));
}

TEST_F(Saving, AChangedTransferReplacesTheRecordsOfBothHalves) {
    demo.change("UPDATE TBLPARAM SET DEPO_TRANS_ENT = 'E'\n"
                "SELECT * INTO #P FROM TBLPARAM UPDATE #P SET SUBE_KODU = 1 INSERT INTO TBLPARAM SELECT * FROM #P\n"
                "UPDATE TBLSTMUHDETAY SET SATIS_DIGER_3 = '153-01-001'\n"
                "INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, SATIS_DIGER_3) VALUES (1, 1, '621-01-001')\n"
                "UPDATE TBLSFATUPRM SET DEP_TRANS_CARIYE = 'E'");
    TestDocument move{transfer, "M001"};
    move->Ust.GelSube_Kodu = 1;
    move->Ust.CARI_KOD2 = "S001";
    move->Ust.AMBHARTUR = 'B';
    move.add("K005", 1, 100);
    ASSERT_TRUE(savesAndLoads(move));
    // Each half is a run of its own, which the rounding account balances.
    EXPECT_THAT(ledger(), ElementsAre("153-01-001|-100", "621-01-001|100", "689-01-001|0"));

    move->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 3;
    ASSERT_TRUE(saves(move));
    // Both halves must be replaced together: 3 * 100 leaves one branch's account and enters the
    // other's, and nothing of the first 100 remains.
    EXPECT_THAT(ledger(), ElementsAre("153-01-001|-300", "621-01-001|300", "689-01-001|0"));
    EXPECT_THAT(movements(), ElementsAre("M001|300|0"));
}

} // namespace
} // namespace talvoren::test
