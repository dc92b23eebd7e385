/*
 * Saves sales, purchase, order and transfer documents into a sample company and compares the rows
 * left in its tables with literal text. A test fills a TestDocument, saves it, and reads the
 * tables back through demo with the columns joined by bars. Changes are tested by saving, loading
 * and saving again, so the second save works on lines that carry the keys of stored rows. Refusals
 * are tested by a save that returns false, the text of its complaints, and tables that stay as
 * they were. When a test ends, the fixture's destructor also checks the books, so a save that
 * leaves them uneven fails even where the expected rows match.
 */
#include "core/data/connection/session_connections.hpp"
#include "core/data/transaction.hpp"
#include "documents/checks/validation.hpp"
#include "documents/save/header_save.hpp"
#include "documents/save/saving.hpp"
#include "documents/save/support.hpp"
#include "integration/ledger/voucher_proof.hpp"
#include "support/faults/statement_faults.hpp"

#include <fmt/core.h>

#include <thread>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

// The total of 246 is 2 x 100 less 10 percent, 180, with 36 of VAT, and 3 x 10 of K005, which
// bears no VAT here. The fifteen payment days must give one and the same due date in the header,
// the stock rows and the account's movement.
TEST_F(Saving, AnInvoiceLeavesItsRows) {
    TestDocument invoice{salesInvoice, "M002", "7"};
    invoice->Prm.MAL_BAZI_ISKONTOSU = invoice->Prm.MAL_FAZLASI_ISKONTO = 'E';
    invoice->Prm.KADEMELI = 1;
    invoice.add("K001", 2, 100).SatIsk[1] = 10;
    // Three are paid for and one is free: the stock row holds 4 as the quantity that leaves and 1
    // as the free part of it, while the amount is still that of three.
    invoice.add("K005", 3, 10).rest.edit().StHar_MalFisk = 1;
    invoice->Ust.ODEMEGUNU = 15;
    ASSERT_TRUE(saves(invoice));

    EXPECT_EQ(
        demo.row(
            "SELECT FTIRSIP, FATIRS_NO, TIPI, C_YEDEK6, UPDATE_KODU, GENELTOPLAM, ODEMETARIHI, KAYITYAPANKUL FROM TBLFATUIRS"),
        "1|000000000000007|2|X|NULL|246|2026-06-30|ADMIN");
    EXPECT_THAT(demo.rows("SELECT SIRA, STHAR_GCMIK, STHAR_MALFISK, STHAR_BF, STHAR_SATISK, STHAR_HTUR, STHAR_GCKOD, "
                          "STHAR_ACIKLAMA, VADE_TARIHI, ONAYTIPI FROM TBLSTHAR ORDER BY SIRA"),
                ElementsAre("1|2|0|100|0.0001|J|C|M002|2026-06-30|A", "2|4|1|10|0|J|C|M002|2026-06-30|A"));
    // The key joins a prefix, the number padded to fifteen characters and the account code, so it
    // changes with the number.
    EXPECT_EQ(demo.row("SELECT ENT_REF_KEY, BORC, VADE_TARIHI FROM TBLCAHAR"), "011000000000000007M002|246|2026-06-30");
    EXPECT_THAT(demo.rows("SELECT * FROM TBLDOCNUMBER"), IsEmpty());
}

// Both invoices are made from the same arguments, yet the second must be stored as number 2. The
// keys in the account's movement and in the ledger contain the number, so they have to be built
// after it is settled.
TEST_F(Saving, ATakenNumberGivesWayInEveryRow) {
    for (int count = 0; count < 2; ++count) {
        TestDocument invoice{salesInvoice, "M001"};
        invoice.add("K001", 1);
        ASSERT_TRUE(saves(invoice));
    }
    // MAX compares text here. The padding with zeros makes that the same as numeric order, so the
    // four maxima belong to the second invoice.
    EXPECT_EQ(demo.row("SELECT (SELECT MAX(FATIRS_NO) FROM TBLFATUIRS), (SELECT MAX(FISNO) FROM TBLSTHAR), "
                       "(SELECT MAX(ENT_REF_KEY) FROM TBLCAHAR), (SELECT MAX(ENTEGREFKEY) FROM TBLMUHFIS)"),
              "000000000000002|000000000000002|011000000000000002M001|011000000000000002M001");
}

// Four sessions with ten invoices each make 40 rows. A highest number of 40 as well means that
// none was shared, unless another was skipped, and the stock of -40 shows that no simultaneous
// update of the item's total was lost.
TEST_F(Saving, SessionsThatSaveAtOnceGetNumbersOfTheirOwn) {
    constexpr int sessions = 4;
    constexpr int each = 10;
    {
        // The destructor of the vector joins the threads at the closing brace, so the counts below
        // are read after the last save. The id is captured by value because the loop goes on
        // changing it while the threads run.
        std::vector<std::jthread> threads;
        for (int id = 1; id <= sessions; ++id)
            threads.emplace_back([this, id] {
                // Each thread works in a session of its own with its own id, and loads the
                // parameters into it before the first document is made.
                const TestSession own{demo};
                own->DBSessionId = id;
                TXQuery query;
                own->ParametreleriYukle(query);
                for (int count = 0; count < each; ++count) {
                    TestDocument invoice{salesInvoice, "M001"};
                    invoice.add("K001", 1, 100);
                    EXPECT_TRUE(saves(invoice));
                }
            });
    }
    EXPECT_EQ(demo.row("SELECT COUNT(*), MAX(FATIRS_NO) FROM TBLFATUIRS"), "40|000000000000040");
    EXPECT_EQ(stockOf("K001"), "-40");
}

// A transfer writes two headers: type 8 in the branch that sends and type 9 in the one that
// receives, here with M002 as its account. A slip with the same branch, type, number and account
// is put beside the second, differing by the X in YEDEK and C_YEDEK6. Neither loading nor changing
// the transfer may touch it.
TEST_F(Saving, ATransferAndSlipsOfItsNumberStayApart) {
    TestDocument move{transfer, "M001"};
    move->Ust.GelSube_Kodu = 1;
    move->Ust.CARI_KOD2 = "M002";
    move.add("K001", 2);
    demo.execute(
        "INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, YEDEK, FATKALEM_ADEDI) VALUES (1, '9', '000000000000001', 'M002', 'X', 1)\n"
        "INSERT INTO TBLSTHAR (SUBE_KODU, STHAR_FTIRSIP, FISNO, C_YEDEK6, STHAR_GCKOD, STHAR_BGTIP, SIRA, STOK_KODU, STHAR_GCMIK) "
        "VALUES (1, '9', '000000000000001', 'X', 'G', 'I', 1, 'K003', 9)");
    ASSERT_TRUE(savesAndLoads(move));
    move->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 3;
    move->Ust.ACIKLAMA = "changed";
    ASSERT_TRUE(saves(move));

    // The new text reaches both halves of the transfer, while the slip keeps its NULL. YEDEK in
    // the sort order puts the slip last.
    EXPECT_THAT(
        demo.rows("SELECT SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, ACIKLAMA FROM TBLFATUIRS ORDER BY FTIRSIP, YEDEK"),
        ElementsAre("0|8|000000000000001|M001|changed", "1|9|000000000000001|M002|changed",
                    "1|9|000000000000001|M002|NULL"));
    // The receiving branch has 3, not 5: the 2 of the first save are taken back before the changed
    // quantity counts.
    EXPECT_EQ(stockOf("K001", 0, 1), "3");
    EXPECT_EQ(stockOf("K003", 0, 1), "9");
}

// K002 is added first but comes back last, because SIRALAMA_TURU sorts the lines by item when they
// are saved. Notes and details must travel with their line through that sorting and through the
// second save.
TEST_F(Saving, TextsNotesAndDetailsAreReplacedWithTheirLines) {
    demo.change("UPDATE TBLSFATUPRM SET SATISTAEK = 'E', C_YEDEK3 = 'E', SIRALAMA_TURU = 'K'");
    TestDocument note{salesDispatch, "M003"};
    note->Ust.TIPI = ft_Ihracat;
    note->Ust.EXPORTTYPE = 1;
    note->FatuEk.Acik[16] = "first";
    note.add("K002", 1).notes.edit().ACIKLAMA[1] = "glass";
    note.add("K001", 1).StHar_DovFiat = 3;
    ASSERT_TRUE(savesAndLoads(note));
    EXPECT_EQ(note->Kalemler.SonKalem().notes->ACIKLAMA[1], "glass") << "the lines were sorted";
    EXPECT_FALSE(note->Kalemler.IlkKalem().notes.held()) << "its row is empty";

    note->FatuEk.Acik[16] = "second";
    note->Kalemler.IlkKalem().details.edit().DIIBNO = "D1";
    ASSERT_TRUE(saves(note));
    EXPECT_EQ(demo.row("SELECT ACIK16 FROM TBLFATUEK"), "second");
    // Both joins are inner, so a line without its notes or its details row would be missing, and a
    // leftover row with the same key would show the line twice. K001 has a notes row although its
    // text is NULL.
    EXPECT_THAT(demo.rows("SELECT H.STOK_KODU, N.ACIKLAMA1, D.DIIBNO, D.STHAR_FOB FROM TBLSTHAR H "
                          "JOIN TBLSSATIRAC N ON N.INCKEYNO = H.INCKEYNO AND N.SIRANO = H.SIRA "
                          "JOIN TBLKALEMDETAY D ON D.REFINCKEYNO = H.INCKEYNO ORDER BY H.SIRA"),
                ElementsAre("K001|NULL|D1|3", "K002|glass|NULL|0"));
}

// Two parcels of a head and a component make four lines, which the two halves of the transfer
// store as eight rows. The components get the even keys, and each must point at the key just
// before its own.
TEST_F(Saving, TheComponentsOfEachParcelPointAtTheirOwnHeadInBothHalves) {
    demo.change("UPDATE TBLPARAM SET YEDEK16 = 'E'");
    TestDocument move{localTransfer, sundryAccount};
    for (int parcel = 0; parcel < 2; ++parcel) {
        auto& head = move.add("K001", 0);
        // The quantity is assigned from a bool, so StHar_GCMik2 becomes 1.
        head.rest.edit().StHar_GCMik2 = head.rest.edit().KoliStok = true;
        head.parcelLink = parcelHeadLink;
        // Both parcels use the same placeholder, so its value cannot tell them apart. The save has
        // to replace it with the key that the head of the same parcel receives, once in each half.
        head.INCKEYNO = move.add("K002", 6).parcelLink = unsavedParcelLink;
    }
    ASSERT_TRUE(saves(move));
    EXPECT_THAT(demo.rows("SELECT INCKEYNO, L_YEDEK9 FROM TBLSTHAR WHERE STOK_KODU = 'K002' ORDER BY INCKEYNO"),
                ElementsAre("2|1", "4|3", "6|5", "8|7"));
}

// The invoice creates no stock row of its own: the note's row changes its type and number and
// keeps the note's number in IRSALIYE_NO. That is why the stock is -2 and not -4.
TEST_F(Saving, ABulkInvoiceTakesOverTheRowsOfItsNotes) {
    TestDocument note{salesDispatch, "M001"};
    note.add("K001", 2);
    ASSERT_TRUE(savesAndLoads(note));
    demo.execute("DELETE FROM TBLFATUIRS");

    TestDocument invoice{salesInvoice, "M001", "F1"};
    invoice->Secenekler = {DocumentOption::newDocument, DocumentOption::bulkInvoice, DocumentOption::loaded};
    auto& line = invoice->Kalemler.Liste.append(note->Kalemler.IlkKalem());
    // One more than the stored key matches no row, so the save must refuse the line instead of
    // inserting it. Setting the key back lets the same invoice through.
    ++line.INCKEYNO;
    EXPECT_FALSE(invoice.save());
    EXPECT_THAT(invoice.complaints(), HasSubstr("irsaliye hareketi bulunamadı"));
    --line.INCKEYNO;
    ASSERT_TRUE(saves(invoice));
    EXPECT_EQ(demo.row("SELECT STHAR_FTIRSIP, FISNO, IRSALIYE_NO FROM TBLSTHAR"), "1|0000000000000F1|000000000000001");
    EXPECT_EQ(stockOf("K001"), "-2");
}

// The order is loaded before the delivery, so the copy in memory knows nothing of it. Saving that
// copy with a quantity of 6 must leave the delivered 2 and the free 1 in the row as the note wrote
// them.
TEST_F(Saving, AnOrderKeepsWhatWasDeliveredSinceItWasLoaded) {
    TestDocument order{salesOrder, "M001"};
    order.add("K001", 5).Stra_SipKont = 1;
    ASSERT_TRUE(savesAndLoads(order));

    TestDocument note{salesDispatch, "M001"};
    auto& delivery = note.add("K001", 2);
    // The delivery finds its order line by the order's number together with Stra_SipKont, which is
    // 1 on both sides.
    delivery.rest.edit().StHar_SipNum = order->Ust.FATIRS_NO;
    delivery.Stra_SipKont = 1;
    delivery.rest.edit().StHar_MalFisk = 1;
    ASSERT_TRUE(saves(note));

    order->Kalemler.IlkKalem().rest.edit().StHar_GCMik = 6;
    ASSERT_TRUE(saves(order));
    EXPECT_EQ(demo.row("SELECT STHAR_GCMIK, FIRMA_DOVTUT, FIRMA_DOVMAL FROM TBLSIPATRA"), "6|2|1");
}

TEST_F(Saving, AnOrderThatAwaitsApprovalIsStoredAsSundry) {
    TestDocument order{salesOrder, "M003"};
    order->Prm.ALISLAR_BASILSIN = 'E';
    order->Ust.TIPI = ft_YurtDisi;
    order.add("K001", 1);
    ASSERT_TRUE(savesAndLoads(order));
    EXPECT_EQ(demo.row("SELECT TIPI, C_YEDEK6 FROM TBLSIPAMAS"), "3|E");

    // With the parameter off, a new order would not be held back, but this one is already stored
    // as 3 and the change must leave it so.
    order->Prm.ALISLAR_BASILSIN = 'H';
    demo.switchOn("FATURA", "ONAYSIZBELGEDEGISMESIN");
    ASSERT_TRUE(saves(order));
    EXPECT_EQ(demo.row("SELECT TIPI FROM TBLSIPAMAS"), "3") << "a change does not approve it";
}

// The second plan has one instalment where the first had two, so the row with SIRANO 2 must go.
// Orders and invoices share the table FATUVADE, which is why the query filters by FKOD.
TEST_F(Saving, AShorterPlanLeavesNoOldInstalments) {
    demo.change("UPDATE TBLSFATUPRM SET CARIDE_BOLUNSUN = 'E'");
    for (const auto kind : {salesOrder, salesInvoice}) {
        const auto plan = [&] {
            return demo.rows(
                sql("SELECT SIRANO, ODEMEGUNU, ORAN, TUTAR FROM FATUVADE WHERE FKOD = {} ORDER BY SIRANO", codeOf(kind))
                    .str());
        };
        TestDocument document{kind, "M001"};
        document.add("K005", 1, 100);
        // ORAN is the share of the total: K005 at 100 without VAT makes 25 into 0.25 and 75 into
        // 0.75. The plan is counted from 1.
        document->Ust.Vadeler[1] = {.amount = 25, .days = 30};
        document->Ust.Vadeler[2] = {.amount = 75, .days = 60};
        ASSERT_TRUE(savesAndLoads(document));
        EXPECT_THAT(plan(), ElementsAre("1|30|0.25|25", "2|60|0.75|75"));

        // The whole plan is emptied first, otherwise the second instalment would stay in the
        // document itself.
        document->Ust.Vadeler = {};
        document->Ust.Vadeler[1] = {.amount = 100, .days = 10};
        ASSERT_TRUE(saves(document));
        EXPECT_THAT(plan(), ElementsAre("1|10|1|100"));
    }
}

// Each case takes an invoice that could be saved, spoils one thing, and names a piece of the
// complaint that must follow. Some are refused before anything is written, while the unknown cash
// box fails late, when earlier rows have to be rolled back.
TEST_F(Saving, WhatIsRefusedLeavesNothing) {
    struct Case {
        std::function<void(TestDocument&)> spoil;
        const char* complaint;
    };
    // The invoice comes to 120 with VAT, one hundredth more than this agreement has left.
    demo.execute("INSERT INTO BAGLANTI (BAGLANTINO, TUTAR) VALUES (1, 119.99)");
    const Case cases[] = {
        {[](auto& invoice) { invoice->Kalemler.Temizle(); }, "Kalemi olmayan"},
        {[](auto& invoice) { invoice->Ust.TIPI = ft_Bos; }, "tipi boş"},
        {[](auto& invoice) { invoice.add("K002", 1, 0); }, "Fiyatı sıfır"},
        {[](auto& invoice) { invoice->Ust.Bag_Tutar = 1; }, "kalan tutarını aşıyor"},
        {[](auto& invoice) { invoice->Prm.linesHaveReference = 'E'; }, "Muhasebe kodu olmayan"},
        {[](auto& invoice) { invoice->Ust.KOD2 = 'X'; }, "DENEME"},
        {[](auto& invoice) { invoice->Ust.TIPI = ft_Kapali, invoice->Ust.KS_KODU = "NONE"; },
         "Kasa hareketi kaydedilemedi"},
        {[](auto& invoice) { invoice->Ust.TIPI = ft_Kapali, invoice->Prm.HIZLITAHSILAT = 'E'; }, "tahsilat girilmemiş"},
    };
    // As in use: a cash sale from an unknown box leaves its voucher without the cash side, which the ledger's proof
    // would refuse before the cash step does.
    const ProofFailureScope inUse{ProofFailure::notice};
    for (const auto& [spoil, complaint] : cases) {
        TestDocument invoice{salesInvoice, "M001"};
        invoice.add("K001", 1, 100);
        // Spoiling comes after the line is added, since one case removes the lines and another
        // adds a second with a price of zero.
        spoil(invoice);
        EXPECT_FALSE(invoice.save()) << complaint;
        EXPECT_THAT(invoice.complaints(), HasSubstr(complaint));
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLFATUIRS"), "0");
        // A save that fails must also leave the session on the company's own database.
        EXPECT_EQ(session().VeriTabaniAdi, TestCompany::name);
    }
}

TEST_F(Saving, TheValidationWantsCostsWarehousesAndSerialNumbers) {
    demo.change("UPDATE TBLPARAM SET LOCAL_DEPO = 'E', YEDEK12 = 'E'");
    TestDocument invoice{purchaseInvoice, "M001"};
    invoice->Ust.TIPI = ft_Iade;
    auto& line = invoice.add("K001", 1, 100);
    // Both complaints come from one call, so the validation goes on after the first thing it
    // finds.
    EXPECT_FALSE(BelgeDenetle(*invoice));
    EXPECT_THAT(invoice.complaints(), AllOf(HasSubstr("maliyeti sıfır"), HasSubstr("Depo kodu")));

    line.StHar_IAF = 60;
    line.rest.edit().Depo_Kodu = 1;
    line.card.edit().SeriTakibi = 'E';
    ASSERT_TRUE(savesAndLoads(invoice));
    // The line is now the one that was read back, so the flag is set on its card again. The save
    // above passed with the flag set, as serial numbers are asked for here through CheckSerials.
    invoice->Kalemler.IlkKalem().card.edit().SeriTakibi = 'E';
    EXPECT_FALSE(BelgeDenetle(*invoice, {.CheckSerials = true}));
    EXPECT_THAT(invoice.complaints(), EndsWith(":K001\n"));
}

TEST_F(Saving, EveryRowGoesToTheEnginesBranch) {
    demo.change("UPDATE TBLSFATUPRM SET SATISTAEK = 'E', C_YEDEK3 = 'E', IRS_CARI = 'E'");
    TestDocument note{salesDispatch, "M001"};
    note->Sube = note->Ust.Sube_Kodu = 1;
    note.add("K001", 1, 100);
    ASSERT_TRUE(savesAndLoads(note));
    // The second save takes the path of a change, where rewritten rows must keep branch 1 too.
    ASSERT_TRUE(saves(note));
    for (const std::string table : {"TBLFATUIRS", "TBLSTHAR", "TBLFATUEK", "TBLSSATIRAC", "TBLCAHAR"})
        EXPECT_EQ(demo.row("SELECT SUBE_KODU FROM " + table), "1") << table;
}

// The header and its extra texts are stored under -1, while each line and its notes keep the
// branch given on the line, also after a change.
TEST_F(Saving, AnOrderOfAllBranchesHasEachLineInItsOwn) {
    demo.change("UPDATE TBLSFATUPRM SET SATISTAEK = 'E', C_YEDEK3 = 'E'");
    TestDocument order{salesOrder, "M001"};
    order->Ust.Kapatilmis = allBranchesOrder;
    order->Ust.Sube_Kodu = -1;
    order.add("K001", 1).Sube_Kodu = 0;
    order.add("K002", 1).Sube_Kodu = 1;
    ASSERT_TRUE(savesAndLoads(order));
    order->Kalemler.SonKalem().rest.edit().StHar_GCMik = 4;
    ASSERT_TRUE(saves(order));

    EXPECT_EQ(demo.row("SELECT H.SUBE_KODU, E.SUBE_KODU FROM TBLSIPAMAS H, TBLFATUEK E"), "-1|-1");
    EXPECT_THAT(demo.rows("SELECT L.SUBE_KODU, N.SUBE_KODU, STHAR_GCMIK FROM TBLSIPATRA L "
                          "JOIN TBLSSATIRAC N ON N.INCKEYNO = L.INCKEYNO ORDER BY SIRA"),
                ElementsAre("0|0|1", "1|1|4"));
    // The order is the same in both calls. The answer changes with MerkezSubeMi, so it depends on
    // the company's state as well as on the document.
    EXPECT_FALSE(TumSubeSiparisiMi(*order));
    company().MerkezSubeMi = false;
    EXPECT_TRUE(TumSubeSiparisiMi(*order));
}

TEST_F(Saving, AHeaderInItsOwnTransactionWaitsForTheCallersCommit) {
    TestDocument order{salesOrder, "M001"};
    EXPECT_FALSE(YeniUstBilgiYaz(*order, order->Ust, nullptr, true));
    EXPECT_THAT(order.complaints(), HasSubstr("Invalid Doc number controller"));

    TFaturaDocNumber numbers{order->HataForm};
    ASSERT_TRUE(YeniUstBilgiYaz(*order, order->Ust, &numbers, true));
    // The header is written but not committed, and demo reads from outside that transaction. The
    // row appears once the caller commits.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSIPAMAS"), "0");
    CommitTransaction();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSIPAMAS"), "1");
}

// Three things can differ from the stored document: its pending state, the key of a line, and the
// account by which the header is found. Loading again after the first refusal clears the pending
// code, so the next one is due to the line's key alone.
TEST_F(Saving, AChangeNoticesWhatOthersHaveDone) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice.add("K001", 1);
    ASSERT_TRUE(savesAndLoads(invoice));

    invoice->Ust.Update_Kodu = pendingUpdateCode;
    EXPECT_FALSE(invoice.save());
    EXPECT_EQ(invoice->work.statusCode, noLongerPendingStatus);

    ASSERT_TRUE(invoice.load());
    ++invoice->Kalemler.IlkKalem().INCKEYNO;
    EXPECT_FALSE(invoice.save());
    EXPECT_THAT(invoice.complaints(), HasSubstr("Düzeltilecek kalem"));

    invoice->Ust.CARI_KODU = "M002";
    EXPECT_FALSE(invoice.save());
    EXPECT_THAT(invoice.complaints(), HasSubstr("Düzeltilecek belge"));
}

// After the rounds, the tables must agree on the number of invoices that were reported as saved.
// TBLCAHAR has two rows for each, because a closed invoice enters both the sale and its payment.
TEST_F(Saving, WhicheverStatementFailsTheDocumentIsWholeOrAbsent) {
    demo.change(
        "UPDATE TBLSFATUPRM SET SATISTAEK = 'E', C_YEDEK3 = 'E', KAPALIFATURACARI = 'E', CARIDE_BOLUNSUN = 'E'\n"
        "INSERT INTO BAGLANTI (BAGLANTINO, TUTAR) VALUES (1, 1000000)");
    // The agreement of 1,000,000 covers 8333 invoices of 120, so the rounds do not run into its
    // limit.
    StatementFaults faults{demo,
                           session().connections(),
                           {"TBLFATUIRS", "TBLSTHAR", "TBLFATUEK", "TBLSSATIRAC", "TBLCAHAR", "FATUVADE", "TBLKASA",
                            "TBLMUHFIS", "TBLMUHMAS", "BAGLANTI"}};
    int serial = 0;
    int saved = 0;
    faults.whenDone = [&] {
        EXPECT_EQ(demo.row("SELECT (SELECT COUNT(*) FROM TBLFATUIRS), (SELECT COUNT(*) FROM TBLSTHAR), "
                           "(SELECT COUNT(*) FROM TBLFATUEK), (SELECT COUNT(*) FROM TBLSSATIRAC), "
                           "(SELECT COUNT(*) FROM TBLCAHAR), (SELECT COUNT(*) FROM FATUVADE), "
                           "(SELECT COUNT(*) FROM TBLKASA), (SELECT COUNT(DISTINCT ENTEGREFKEY) FROM TBLMUHFIS)"),
                  fmt::format("{0}|{0}|{0}|{0}|{1}|{0}|{0}|{0}", saved, 2 * saved));
    };
    faults.eachRound([&] {
        // A fresh number for each round keeps a failed invoice from clashing with a later one. The
        // shared pointer keeps the document alive in the returned function, after this one has
        // ended.
        auto invoice = std::make_shared<TestDocument>(salesInvoice, "M001", std::to_string(++serial));
        (*invoice)->Ust.TIPI = ft_Kapali;
        (*invoice)->Ust.Bag_Tutar = 1;
        (*invoice)->Ust.Vadeler[1] = {.amount = 120, .days = 5};
        invoice->add("K001", 1, 100);
        return [invoice, &saved] {
            if (!invoice->save()) return false;
            ++saved;
            return true;
        };
    });
}

} // namespace
} // namespace talvoren::test
