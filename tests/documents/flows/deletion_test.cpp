/*
 * Saves documents in a sample database, deletes them through Flows::deletes, and then queries the
 * tables to see what went and what stayed. A refused deletion must give its reason and leave the
 * flow tables as they were, which expectRefusal checks with a snapshot on either side. Rows that
 * other programs would write, such as loadings or planning logs, are inserted by hand between
 * saving and deleting. A parameterised suite turns switches off between the two steps. The last
 * two tests cover the query for open order lines, once against real rows and once as recorded
 * Oracle text.
 */
#include "core/data/connection/session_connections.hpp"
#include "documents/flows/flows.hpp"
#include "documents/flows/open_lines.hpp"
#include "support/company/recording_database.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

struct Deleting : Flows {
    // The complaints are cleared when an attempt begins, so the reason found belongs to this
    // attempt and not to an earlier one.
    void expectRefusal(TestDocument& document, const std::string& reason) {
        // The snapshot covers the tables in tablesOfFlows. A change to another table, such as
        // TBLSEVKTRA, would go unnoticed.
        const auto before = everything();
        EXPECT_FALSE(deletes(document));
        EXPECT_THAT(document.complaints(), HasSubstr(reason));
        EXPECT_EQ(everything(), before);
    }
};

// The closed invoice puts 2 x 100 + 4 x 25 plus 20 % VAT, 360 in all, into the cash box. Deleting
// it keeps that row and adds an opposite one of the same amount, and neither counts as valid any
// more.
TEST_F(Deleting, TakesACashSaleBackFromTheBoxOnce) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Kapali;
    ASSERT_TRUE(savesUsual(invoice));
    ASSERT_TRUE(deletes(invoice));
    EXPECT_THAT(demo.rows("SELECT IO, TUTAR, GECERLI FROM TBLKASA ORDER BY SIRA"), ElementsAre("G|360|H", "C|360|H"));
    EXPECT_THAT(ledger(), IsEmpty());

    // With the header gone a second deletion must fail, and the unchanged snapshot proves that no
    // second opposite row reached TBLKASA.
    expectRefusal(invoice, "üst bilgileri silinemedi");
}

TEST_F(Deleting, IsAllOrNothing) {
    setParameters("KAPALIFATURACARI = 'E', C_YEDEK3 = 'E', SATISTAEK = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Kapali;
    ASSERT_TRUE(savesUsual(invoice));
    // Faults strike the deletion alone, as the invoice was saved before. The last attempt runs
    // through, which is why the account movements are gone afterwards.
    expectAllOrNothing([&] { return bool{deletes(invoice)}; });
    EXPECT_THAT(movements(), IsEmpty());
}

TEST_F(Deleting, StopsAtALockedAccountOrANo) {
    TestDocument invoice{salesInvoice, "M001"};
    ASSERT_TRUE(savesUsual(invoice));
    // The ports answer no until a test sets consents, so asking for confirmation is enough to stop
    // this deletion.
    EXPECT_FALSE(deletes(invoice, {.confirm = true}));
    EXPECT_THAT(neighbours->questions, ElementsAre(HasSubstr("Emin misiniz?")));

    demo.execute("UPDATE TBLCASABIT SET C_YEDEK1 = 'B' WHERE CARI_KOD = 'M001'");
    ASSERT_TRUE(invoice.load());
    expectRefusal(invoice, "");
    // The same locked account no longer matters once the checks are left out, which shows that it
    // was a check that refused.
    EXPECT_TRUE(deletes(invoice, {.checks = false}));
}

TEST_F(Deleting, SparesAnOrderThatOthersBuildOn) {
    TestDocument order{salesOrder, "M001"};
    ASSERT_TRUE(savesUsual(order));
    // The note may also be number 1, since documents of different kinds do not share their
    // numbers.
    ASSERT_TRUE(delivers(order, salesDispatch, 1));
    expectRefusal(order, "Teslimatı yapılmış");

    // Not being able to look is not the same as finding nothing.
    session().connections().setTrace([](std::string_view statement) {
        // Throwing from the trace makes just the statements that mention SEVKKALMIK fail, as a
        // slow server would.
        if (contains(statement, "SEVKKALMIK")) throw db::Error{db::Diagnostic{.text = "Timeout"}};
    });
    expectRefusal(order, "Timeout");
    // Without this the fault would stay in place for the rest of the test.
    session().connections().setTrace({});

    TestDocument note{salesDispatch, "M001"};
    // Deleting the note gives the delivery back. The next refusal can then come from nothing but
    // the loading row.
    ASSERT_TRUE(note.load() && deletes(note));
    demo.execute(
        "INSERT INTO TBLSEVKTRA (TIP, BELGENO, SIRA, SIPNO, SIPKONT) VALUES (1, 'P', 1, '000000000000001', 1)");
    expectRefusal(order, "Sevk emrine alınmış");
    // Each obstacle is removed before the next is set up, so that each reason is seen by itself.
    demo.execute("DELETE FROM TBLSEVKTRA");

    TestDocument revision{salesOrder, "M001", number(2)};
    revision->Ust.linkedNumber = number(1);
    ASSERT_TRUE(savesUsual(revision));
    expectRefusal(order, "Revize edilmiş");
    // The revision has to go first. Once nothing refers to the order any more, the order can be
    // deleted too.
    EXPECT_TRUE(deletes(revision));
    EXPECT_TRUE(deletes(order));
}

TEST_F(Deleting, SparesARequestThatHasAnOffer) {
    TestDocument request{purchaseRequest, "S001"};
    ASSERT_TRUE(savesUsual(request));
    TestDocument offer{purchaseOffer, "S001"};
    // AMBAR_KABULNO ties the offer's line to request number 1, and that link is what protects the
    // request.
    offer.add("K001", 2).rest.edit().AMBAR_KABULNO = number(1);
    ASSERT_TRUE(savesAndLoads(offer));
    expectRefusal(request, "Teklifi alınmış");

    TestDocument order{purchaseOrder, "S001"};
    ASSERT_TRUE(savesUsual(order));
    demo.execute("UPDATE TBLSIPATRA SET IRSALIYE_NO = '000000000000001', I_YEDEK8 = 1 WHERE STOK_KODU = 'K001'");
    expectRefusal(offer, "Siparişi verilmiş teklif");
}

TEST_F(Deleting, APurchaseOrderAsksAboutPlanningAndUnmarksItsSalesOrderOnce) {
    TestDocument sale{salesOrder, "M001", number(5)};
    // The mark is the asterisk in the seventeenth place. The text on both sides of it has to
    // survive.
    sale.add("K001", 1).rest.edit().EKALAN = "0123456789ABCDEF*rest";
    ASSERT_TRUE(saves(sale));
    TestDocument purchase{purchaseOrder, "S001"};
    // Both lines name the same sales order, so handling them one by one would unmark that order
    // twice.
    for (const auto* item : {"K001", "K002"}) purchase.add(item, 1).rest.edit().StHar_SipNum = number(5);
    ASSERT_TRUE(savesAndLoads(purchase));
    demo.execute(R"(INSERT INTO MRP2PARAM (SAT_SIP_DENGELE) VALUES ('E')
        INSERT INTO MGPMAS (ISLETME_KODU, CALISMAZAMANI) VALUES (1, '2026-06-01')
        INSERT INTO TBLMRPSIPBELGELOG (MGPMAS_ID, SAT_SIP_SUBE_KODU, BELGENO, ONERI)
        VALUES ('20260601000000001', 0, '000000000000001', 'U'))");

    expectRefusal(purchase, "");
    // The planning log alone raises this question, as the request did not ask for a confirmation.
    EXPECT_THAT(neighbours->questions, ElementsAre(HasSubstr("ihtiyaç planlamasında")));
    neighbours->consents = true;
    ASSERT_TRUE(deletes(purchase));
    // One character is gone, the asterisk. A second removal at the same place would have cost the
    // r of rest as well.
    EXPECT_EQ(demo.row("SELECT EKALAN FROM TBLSIPATRA"), "0123456789ABCDEFrest");
}

TEST_F(Deleting, AMemoOrderLeavesNeitherAccount) {
    demo.execute("INSERT INTO CARIALTKOD (CARI_KOD, CALTKOD, TIP) VALUES ('M003', 'M001', 3), ('M003', 'M002', 4)");
    TestDocument order{salesOrder, "M001"};
    order->Ust.Yedek = spareLetter::memoOrder;
    order->Ust.AltCariKodu = "M002";
    order->Ust.AltCariMuhKodu = "120-01-002";
    ASSERT_TRUE(savesUsual(order));
    // Two movements and two ledger rows must exist first, or the empty lists at the end would
    // prove nothing.
    ASSERT_THAT(movements(), SizeIs(2));
    ASSERT_THAT(ledger(), SizeIs(2));

    ASSERT_TRUE(deletes(order));
    EXPECT_THAT(movements(), IsEmpty());
    EXPECT_THAT(ledger(), IsEmpty());
}

TEST_F(Deleting, ADispatchNoteFreesItsLoadingAndWeighing) {
    setParameters("C_YEDEK3 = 'E', SATISTAEK = 'E'");
    TestDocument note{salesDispatch, "M001"};
    // Extra text 8 names the loading, Y1, and line note 10 names the row in it, 2. The deletion
    // finds its way back to TBLSEVKTRA through these two texts, so both kinds of text are switched
    // on above.
    note->FatuEk.Acik[8] = "Y1";
    note.add("K001", 1).notes.edit().ACIKLAMA[10] = "2";
    ASSERT_TRUE(savesAndLoads(note));
    demo.execute(R"(INSERT INTO TBLSEVKTRA (TIP, BELGENO, SIRA, SIPNO, SIPKONT, IRSFLAG)
        VALUES (3, 'Y1', 1, 'P', 1, 1), (3, 'Y1', 2, 'P', 2, 1)
        INSERT INTO TARTIMBLG (TARTIM_NO, IRSALIYE_NO, IRSALIYE_KESILDI) VALUES (1, '000000000000001', 'E'))");

    ASSERT_TRUE(deletes(note));
    // Row 2 is free again, while row 1 of the same loading belongs to no line of this note and
    // keeps its flag.
    EXPECT_THAT(demo.rows("SELECT IRSFLAG FROM TBLSEVKTRA ORDER BY SIRA"), ElementsAre("1", "0"));
    EXPECT_EQ(demo.row("SELECT IRSALIYE_KESILDI FROM TARTIMBLG"), "H");
}

TEST_F(Deleting, APurchaseInvoiceTakesItsPriceDifferencesAlong) {
    demo.execute("CREATE TABLE FIYFARKMAS (FTIRSIP CHAR(1), FARKFATNO VARCHAR(15), CARI_KODU VARCHAR(15))");
    // Two suppliers can use the same invoice number. The rows differ in the account alone, so a
    // deletion by number would take the row of S002 too.
    demo.execute("INSERT INTO FIYFARKMAS VALUES ('2', '000000000000001', 'S001'), ('2', '000000000000001', 'S002')");
    TestDocument invoice{purchaseInvoice, "S001"};
    ASSERT_TRUE(savesUsual(invoice) && deletes(invoice));
    EXPECT_EQ(demo.row("SELECT CARI_KODU FROM FIYFARKMAS"), "S002");
}

TEST_F(Deleting, ATransferSparesTheReceiversOwnSlipAndClearsTheLedger) {
    demo.change("UPDATE TBLPARAM SET DEPO_TRANS_ENT = 'E' "
                "INSERT INTO TBLPARAM (SUBE_KODU, SAT_HES_KOD3) VALUES (1, '153-01-001') "
                "INSERT INTO TBLSTMUHDETAY (SUBE_KODU, MUH_DETAYKOD, SATIS_DIGER_3) VALUES (1, 1, '153-01-001')");
    setParameters("DEP_TRANS_CARIYE = 'E'");
    TestDocument document{transfer, "M001"};
    document->Ust.GelSube_Kodu = 1;
    document->Ust.CARI_KOD2 = "M002";
    document->Ust.AMBHARTUR = 'B';
    ASSERT_TRUE(savesUsual(document));
    ASSERT_THAT(ledger(), Not(IsEmpty()));
    ASSERT_THAT(movements(), Not(IsEmpty()));
    // The receiving branch gets a slip of its own with the same kind and number as the transfer,
    // told apart by its X. It brings in nine of K001.
    demo.execute(R"(INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, CARI_KODU, YEDEK)
        VALUES (1, '9', '000000000000001', 'M002', 'X')
        INSERT INTO TBLSTHAR (SUBE_KODU, STHAR_FTIRSIP, FISNO, STHAR_ACIKLAMA, C_YEDEK6, STHAR_GCKOD, STHAR_BGTIP, STOK_KODU,
                              STHAR_GCMIK) VALUES (1, '9', '000000000000001', 'M002', 'X', 'G', 'I', 'K001', 9))");

    ASSERT_TRUE(deletes(document));
    EXPECT_THAT(headers(), ElementsAre("9|1|M002|0"));
    // The nine of the receiver's slip are still there, and nothing of the transfer's two is left
    // in that branch.
    EXPECT_EQ(stockOf("K001", 0, 1), "9");
    EXPECT_THAT(ledger(), IsEmpty());
    EXPECT_THAT(movements(), IsEmpty());
}

TEST_F(Deleting, TellsTheAccountantsOfRecordsThatWereTransferred) {
    demo.change("UPDATE TBLPARAM SET MUHENTEG = 0, MUHCEVRIMICI = 0");
    TestDocument invoice{salesInvoice, "M001"};
    ASSERT_TRUE(savesUsual(invoice));
    // Rows left by the save would blur the result, so the table is emptied and what follows comes
    // from the deletion.
    demo.execute("DELETE FROM TBLMUHAGEC");
    ASSERT_TRUE(deletes(invoice));
    // The text holds the document's code 1 directly followed by its fifteen digit number, then the
    // account.
    EXPECT_THAT(demo.rows("SELECT * FROM TBLMUHAGEC"), ElementsAre(HasSubstr("T:1000000000000001 CK:M001 FT.SİLİNDİ")));
}

TEST_F(Deleting, AnExportNoteGivesBackTheNotesThatItGathered) {
    setParameters("IRSSAKLANSIN = 'E'");
    demo.change("UPDATE TBLPARAM SET YEDEK12 = 'E'");
    TestDocument gathered{salesDispatch, "M003"};
    ASSERT_TRUE(savesUsual(gathered));
    TestDocument exportNote{salesDispatch, "M003", number(2)};
    exportNote->Ust.TIPI = ft_Ihracat;
    ASSERT_TRUE(savesUsual(exportNote));
    demo.execute(
        R"(UPDATE TBLFATUIRS SET FTIRSIP = 'Z', S_YEDEK1 = '000000000000002' WHERE FATIRS_NO = '000000000000001'
        UPDATE TBLSTHAR SET STHAR_FTIRSIP = 'Z', IRSALIYE_NO = '000000000000002', F_YEDEK3 = STHAR_GCMIK, STHAR_GCMIK = 0
        WHERE FISNO = '000000000000001'
        INSERT INTO TBLSERITRA (SERI_NO, STOK_KODU, STRA_INC, YEDEK4) VALUES ('gathered', 'K001', 3, 1), ('own', 'K001', 3, 0)
        INSERT INTO TBLDEPHAR (STHARINC, F_YEDEK7) VALUES (3, 1))");

    ASSERT_TRUE(deletes(exportNote));
    EXPECT_THAT(headers(), ElementsAre("3|1|M003|360"));
    // Minus two means that the gathered note has its quantity back from F_YEDEK3 and that the
    // export note's own two no longer count.
    EXPECT_EQ(stockOf("K001"), "-2");
    EXPECT_EQ(demo.row("SELECT SERI_NO, STRA_INC, BELGENO FROM TBLSERITRA"), "gathered|1|000000000000001");
    EXPECT_EQ(demo.row("SELECT STHARINC, F_YEDEK7 FROM TBLDEPHAR"), "1|0");
}

// The switches decide whether extra texts and line notes are written and read. Turning them off
// after a save must not leave orphans behind when a line or the whole document is deleted.
struct DeletingWithTheSwitchesOff : Flows, WithParamInterface<DocumentKind> {
    const DocumentKind kind = GetParam();
    // These two are factors for the expected counts: what one line leaves behind for this kind,
    // either one row or none.
    const int notes = isTradeDocument(kind) ? 1 : 0;
    const int cells = propertiesOf(kind).tables == LineTable::movements ? 1 : 0;

    /// Of every side, offers too.
    void switchTextsAndNotes(char letter) {
        const auto assignments = fmt::format("C_YEDEK3 = '{0}', SATISTAEK = '{0}', ALISTAEK = '{0}'", letter);
        setParameters(assignments);
        demo.change("UPDATE TBLTEKLIFPRM SET " + assignments);
    }
    /// Extra texts, line notes and cell movements.
    std::string left() {
        return demo.row("SELECT (SELECT COUNT(*) FROM TBLFATUEK), (SELECT COUNT(*) FROM TBLSSATIRAC), "
                        "(SELECT COUNT(*) FROM TBLDEPHAR)");
    }
};

TEST_P(DeletingWithTheSwitchesOff, LeavesNothingOfWhatTheyWrote) {
    switchTextsAndNotes('E');
    TestDocument written{kind, "M001"};
    written->FatuEk.Acik[1] = "text";
    for (const auto* item : {"K001", "K002"}) written.add(item, 1, 10).notes.edit().ACIKLAMA[1] = "note";
    ASSERT_TRUE(saves(written));
    // One cell movement for each stock line. Kinds whose lines are kept in another table get none,
    // which matches cells being 0.
    demo.execute("INSERT INTO TBLDEPHAR (STHARINC) SELECT INCKEYNO FROM TBLSTHAR");
    // For a kind with both factors at 1 the counts run 1|2|2 after saving, 1|1|1 without the first
    // line, and 0|0|0 at the end.
    ASSERT_EQ(left(), fmt::format("1|{}|{}", 2 * notes, 2 * cells));

    switchTextsAndNotes('H');
    TestDocument document{kind, "M001"};
    ASSERT_TRUE(document.load());
    // The flagged line goes with the next save, and its note and cell row have to go along
    // although the switches are off.
    document->Kalemler.Liste[0].flags.add(LineFlag::deleted);
    ASSERT_TRUE(savesAndLoads(document));
    EXPECT_EQ(left(), fmt::format("1|{}|{}", notes, cells));

    ASSERT_TRUE(deletes(document));
    EXPECT_EQ(left(), "0|0|0");
}

INSTANTIATE_TEST_SUITE_P(Flows, DeletingWithTheSwitchesOff, Values(salesInvoice, salesOrder, salesOffer, salesProforma),
                         [](const auto& test) { return "Kind" + std::to_string(static_cast<int>(test.param)); });

TEST_F(Flows, OpenLinesCountDeliveriesAndLoadings) {
    TestDocument order{salesOrder, "M001"};
    order.add("K001", 10).rest.edit().StHar_MalFisk = 1;
    order.add("K002", 3);
    ASSERT_TRUE(savesAndLoads(order));
    TestDocument note{salesDispatch, "M001"};
    auto& line = note.add("K001", 5);
    line.rest.edit().StHar_SipNum = number(1);
    line.Stra_SipKont = 1;
    ASSERT_TRUE(saves(note));
    demo.execute("INSERT INTO TBLSEVKTRA (TIP, BELGENO, SIRA, SIPNO, SIPKONT, MIKTAR) "
                 "VALUES (1, 'P', 1, '000000000000001', 1, 2)");

    const auto list = [&](const OpenLineFilter& filter) { return AcikKalemleriGetir(*order, order->Query, filter); };
    // Part of K001 has been delivered, while K002 is untouched and so left out by drawnOnly.
    const auto drawn = list({.account = "M001", .drawnOnly = true, .lock = true});
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_EQ(std::tuple(drawn[0].quantity, drawn[0].freeGoods, drawn[0].remaining, drawn[0].onLoading),
              std::tuple(10, 1, 7, 2));
    EXPECT_THAT(list({.account = "M002"}), IsEmpty());
    // The kind in the filter replaces that of the order. The dispatch note has one line, and no
    // invoice has been saved.
    EXPECT_THAT(list({.kind = salesDispatch}), SizeIs(1));
    EXPECT_THAT(list({.kind = salesInvoice}), IsEmpty());

    // A line marked P counts as planned and stays hidden until the switch asks for such lines.
    demo.execute("UPDATE TBLSIPATRA SET C_YEDEK6 = 'P' WHERE STOK_KODU = 'K002'");
    EXPECT_THAT(list({}), SizeIs(1));
    demo.switchOn("FATURA", "PLANLISIPARISGETIR");
    EXPECT_THAT(list({}), SizeIs(2));

    demo.change("UPDATE TBLSTOKPARAM SET C_YEDEK5 = 'E'; INSERT INTO ESNYAPMAS VALUES ('Y1', 'Mavi', 'K001');"
                "UPDATE TBLSIPATRA SET YAPKOD = 'Y1' WHERE STOK_KODU = 'K001'");
    const auto configured = list({.account = "M001", .drawnOnly = true});
    ASSERT_EQ(configured.size(), 1);
    // The line stores just the code Y1; its description Mavi is looked up in ESNYAPMAS.
    EXPECT_EQ(std::tuple(configured[0].YapKod.str(), configured[0].CLC_YAPACIK.str()), std::tuple("Y1", "Mavi"));
}

// The session records statements, so the SQL itself is checked. NVL and CHR belong to Oracle, the
// comma right before the function shows that no schema is put in front of it, and NOLOCK is a SQL
// Server hint that Oracle does not know.
TEST(OpenLines, SpeakOraclesDialect) {
    RecordedSession oracle{dtOracle};
    THataForm collector;
    TGnlFat order{collector, salesOrder, {}};
    drawnLines(order, order.Query);
    EXPECT_THAT(oracle.database.takeLast(),
                AllOf(HasSubstr(",KVF_SEVKYUKKALMIKGETIR("), ContainsRegex(R"(NVL\(SIPAMAS.UPDATE_KODU, +CHR\(0\))"),
                      Not(HasSubstr("NOLOCK"))));
}

} // namespace
} // namespace talvoren::test
