/*
 * Checks how stored documents come back into memory. A test puts rows into the tables with
 * addHeader and addLine, then reads them through load, or through its parts: UstBilgiOku for the
 * header and KalemleriOku for the lines. Most rows are number N1 of account M001 in branch 0, and
 * assignments in SQL change what the case is about. Line keys count up in the order of the addLine
 * calls, and several tests rely on that. Account lookup, unique numbers and column names taken
 * from settings are covered too.
 */
#include "documents/storage/accounts.hpp"
#include "documents/storage/header_rows.hpp"
#include "documents/storage/line_rows.hpp"
#include "documents/storage/loading.hpp"
#include "documents/storage/lookups.hpp"
#include "documents/storage/movement_query.hpp"
#include "documents/storage/stock_card.hpp"
#include "support/documents/test_document.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren {
namespace {

using enum DocumentKind;
using test::TestDocument;
using testing::HasSubstr;

/// Its rows are written by hand, so that no fault of the save can hide one of the load.
class Loading : public testing::Test {
protected:
    /// Document N1 of M001 in branch 0, with the assignments made to its row.
    void addHeader(DocumentKind kind, std::string_view assignments = "TIPI = 2") {
        // The row starts with SIRANO -1 so that the assignments reach it alone, and with the
        // number NEW so that it does not clash with an N1 already stored before they are made.
        // REPLACE then gives it N1, unless the assignments chose another number, which stays. If a
        // statement fails, the row can remain at -1 and must be deleted before the next call.
        demo.execute(
            fmt::format("INSERT INTO {0} (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, SIRANO)"
                        " VALUES ('{1}', 'NEW', 'M001', '20260610', -1);"
                        "UPDATE {0} SET {2} WHERE SIRANO = -1;"
                        "UPDATE {0} SET SIRANO = 0, FATIRS_NO = REPLACE(FATIRS_NO, 'NEW', 'N1') WHERE SIRANO = -1",
                        headerTable(kind, TableAccess::direct).str(), codeOf(kind), assignments));
    }
    /// Five of K001, likewise.
    void addLine(DocumentKind kind, std::string_view assignments = "SIRA = 1") {
        const auto& [code, direction, lineClass] =
            std::tuple{codeOf(kind), directionOf(kind), propertiesOf(kind).lineClass};
        // The newest row is the one with the highest INCKEYNO, which is how the assignments find
        // it.
        demo.execute(
            fmt::format("INSERT INTO {0} (STHAR_FTIRSIP, STHAR_GCKOD, STHAR_BGTIP, FISNO, STHAR_ACIKLAMA, STOK_KODU,"
                        " STHAR_GCMIK, SIRA) VALUES ('{1}', '{2}', '{3}', 'N1', 'M001', 'K001', 5, 1);"
                        "UPDATE {0} SET {4} WHERE INCKEYNO = (SELECT MAX(INCKEYNO) FROM {0})",
                        lineTable(kind, TableAccess::direct).str(), code, direction, lineClass, assignments));
    }
    // Names just kind and number; the account is left empty, so the load has to find it.
    static TestDocument stored(DocumentKind kind) { return TestDocument{kind, "", "N1"}; }

    test::SampleCompany demo;
    TXQuery query;
};

TEST_F(Loading, FindsEveryKindThatStandsAlone) {
    for (int number = 0; number < documentKindCount; ++number) {
        const auto kind = static_cast<DocumentKind>(number);
        // A transfer needs the lines of its other half, which are not written here.
        if (isTransfer(kind)) continue;
        SCOPED_TRACE(number);
        addHeader(kind, isWarehouseSlip(kind) ? "YEDEK = 'X'" : "TIPI = 2");
        // Slips are told from transfers of the same code by the letter X. A billed dispatch note
        // has its quantity in F_YEDEK3 and 0 in STHAR_GCMIK, yet has to come back as 5 like the
        // rest.
        addLine(kind, isWarehouseSlip(kind)        ? "C_YEDEK6 = 'X'"
                      : isBilledDispatchNote(kind) ? "F_YEDEK3 = 5, STHAR_GCMIK = 0"
                                                   : "SIRA = 1");

        auto document = stored(kind);
        ASSERT_TRUE(document.load()) << document.complaints();
        EXPECT_EQ(document->kind(), kind);
        EXPECT_TRUE(document->Ust == document->EskiUst || isWarehouseSlip(kind));
        EXPECT_EQ(document->Secenekler, DocumentOptions{DocumentOption::loaded});
        // The rows of earlier rounds are still stored under N1, so a count of 1 also shows that no
        // line of another kind was picked up.
        ASSERT_EQ(document->Kalemler.KalemSayisi(), 1);
        EXPECT_EQ(document->Kalemler.IlkKalem().rest->StHar_GCMik, 5);
    }
}

TEST_F(Loading, KeepsToTheKindAndBranch) {
    addHeader(partBilledSalesDispatch);
    auto note = stored(salesDispatch);
    ASSERT_TRUE(UstBilgiOku(*note, salesDispatch, "N1"));
    // Asking for a sales dispatch also finds one that is partly billed, and the document then
    // takes the kind of the stored row.
    EXPECT_EQ(note->kind(), partBilledSalesDispatch);
    EXPECT_EQ(note->Ust.Cari.CARI_ISIM, "Çınar Gıda Ltd. Şti.");
    EXPECT_TRUE(BelgeBul(query, salesDispatch, "N1", "M001"));

    addHeader(issueSlip, "YEDEK = 'X'");
    EXPECT_FALSE(UstBilgiOku(*note, transfer, "N1", "", {.bySpareLetter = true}));
    // A failed read does not leave the previous document behind: number and kind are back as they
    // were in a new one.
    EXPECT_TRUE(note->YeniBelgeMi() && note->kind() == salesDispatch && note->Ust.FATIRS_NO.empty());

    demo.execute("INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU) VALUES (1, 1)");
    addHeader(salesInvoice, "SUBE_KODU = 1");
    addHeader(salesOrder, "SUBE_KODU = 1");
    // An invoice of branch 1 is not visible from branch 0, while an order is.
    EXPECT_FALSE(UstBilgiOku(*note, salesInvoice, "N1"));
    EXPECT_TRUE(UstBilgiOku(*note, salesOrder, "N1"));

    addHeader(purchaseInvoice, "CARI_KODU = 'YOK'");
    // A header whose account does not exist stops with an exception, unlike a missing document,
    // which gives false.
    EXPECT_THROW(UstBilgiOku(*note, purchaseInvoice, "N1"), EAbort);
}

TEST_F(Loading, ReadsBackTheHeaderThatWasWritten) {
    TestDocument invoice{salesInvoice, "M002", "N1"};
    auto& header = invoice->Ust;
    header.TIPI = ft_Ihracat;
    header.ENTEGRE_TRH = demo.date() + 1;
    header.ODEMEGUNU = 10;
    header.GenIskOran[3] = 2.5;
    header.GenIskTutar[1] = 7;
    header.KOD2 = 'K';
    header.KDV_DAHILMI = true;
    header.ACIKLAMA = "Şubat'ın işi";
    invoice.add("K001", 1);

    query.TableName = "FATUIRS";
    // The condition is false for every row; the query is opened for its columns, so that a record
    // can be inserted.
    query.OpenSQL("SELECT * FROM FATUIRS WHERE 1=2");
    query.InsertRecord();
    // The lines are passed along for their number, which is stored as FATKALEM_ADEDI.
    UstBilgileriniYaz(query, header, PaymentDate::stored, invoice->Kalemler);
    query.Post();
    EXPECT_EQ(
        demo.row("SELECT FTIRSIP, TIPI, SIPARIS_TEST, ODEMETARIHI, EXGUMTARIH, ONAYTIPI, KAPATILMIS, FATKALEM_ADEDI,"
                 " GEN_ISK3O, GEN_ISK1T, KDV_DAHILMI FROM TBLFATUIRS"),
        "1|6|2026-06-16|2026-06-25|2026-06-15|A|NULL|1|2.5|7|E");

    // What reading back adds to the header as entered: dates worked out on writing, the approval
    // letter, and BOLGE_FARKI_ISK, which repeats the third discount rate of 2.5.
    auto expected = header;
    expected.ODEMETARIHI = demo.date() + 10;
    expected.ExGumTarih = demo.date();
    expected.OnayTipi = 'A';
    expected.BOLGE_FARKI_ISK = 2.5;
    auto loaded = stored(salesInvoice);
    ASSERT_TRUE(UstBilgiOku(*loaded, salesInvoice, "N1"));
    EXPECT_TRUE(loaded->Ust == expected);
}

TEST_F(Loading, TellsAnOrdersTypeAndAccounts) {
    demo.change("UPDATE TBLSFATUPRM SET SATISTAEK = 'E', FARKLI_TESLIM_YERI = 'E';"
                "INSERT INTO TBLFATUEK (SUBE_KODU, FKOD, FATIRSNO, CKOD, ACIK16) VALUES (5, '6', 'N1', 'M001', 'Son');"
                "INSERT INTO CARIALTKOD VALUES ('M002', 3, 'M001'), ('M002', 4, 'M003')");
    addHeader(salesOrder,
              "TIPI = 3, C_YEDEK6 = 'E', YEDEK = 'S', KAPATILMIS = 'P', SUBE_KODU = -1, CARI_KOD2 = 'M002'");
    addLine(salesOrder, "SUBE_KODU = -1, STRA_SIPKONT = 1");
    addLine(salesDispatch, "STHAR_GCMIK = 2, STHAR_SIPNUM = 'N1', STRA_SIPKONT = 1");
    auto order = stored(salesOrder);
    ASSERT_TRUE(order.load());
    EXPECT_EQ(order->Ust.TIPI, ft_YurtDisi);
    EXPECT_EQ(order->Ust.TeslimCari.VADE_GUNU, 30);
    // Of the two rows for M002, the one with the number 4 supplies the sub-account.
    EXPECT_EQ(order->Ust.AltCariKodu.str() + " " + order->Ust.AltCariMuhKodu.str(), "M003 120-01-002");
    // The extra texts are found although their branch, 5, differs from the order's, -1.
    EXPECT_EQ(std::tuple(order->FatuEk.SUBE_KODU, order->FatuEk.FKod, order->FatuEk.CKod.str(), order->FatuEk.Acik[16]),
              std::tuple(5, '6', "M001", "Son"));
    EXPECT_EQ(order->Kalemler.IlkKalem().rest->TesMik, 2);

    const auto image = TabloYapisiniAl(*order);
    // The image gives 6 although the row was stored with 3, so it is not a plain copy of the row.
    EXPECT_EQ((*image)["TIPI"].AsInteger(), 6);
    EXPECT_EQ((*image)["SUBE_KODU"].AsInteger(), -1);
    // Building the image leaves no second order in the table.
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSIPAMAS"), "1");
}

TEST_F(Loading, ReadsLinesWithTheirCardsNotesAndDetails) {
    demo.change("UPDATE TBLSFATUPRM SET C_YEDEK3 = 'E'; UPDATE TBLPARAM SET YEDEK16 = 'E';"
                "UPDATE TBLSTSABIT SET DEPO_KODU = 9, L_YEDEK9 = 4");
    demo.switchOn("FATURA", "TABLOGETIR");
    addHeader(salesInvoice, "TIPI = 6");
    // Written first but with SIRA 2, so this line has key 1 and comes second in the list. The -1
    // in L_YEDEK9 marks it as a parcel.
    addLine(salesInvoice, "SIRA = 2, STHAR_SATISK = 12, L_YEDEK9 = -1, STHAR_GCMIK = 0, STHAR_GCMIK2 = 4, KKMALF = 1");
    addLine(salesInvoice, "STOK_KODU = 'K002', STHAR_MALFISK = 2, STHAR_SATISK = 0.00007, STHAR_KDV = 8, OLCUBR = 2,"
                          " CEVRIM = 0.1, EKALAN_NEDEN = '1', EKALAN = 'Kadeh', VADE_TARIHI = '20260620'");
    // The note is tied to the line by its SIRANO, the details by the line's key: 1 and 2 both mean
    // the glasses.
    demo.execute(
        "INSERT INTO TBLSSATIRAC (BGTIP, FATNO, CKOD, SIRANO, ACIKLAMA10) VALUES ('1', 'N1', 'M001', 1, 'Not');"
        "INSERT INTO TBLKALEMDETAY (TABLOTIPI, REFINCKEYNO, NETKG) VALUES (1, 2, 1.5)");

    // Lines are read another way for bulk invoices, and both ways must give the same result.
    for (const bool inBulk : {false, true}) {
        auto invoice = stored(salesInvoice);
        ASSERT_TRUE(UstBilgiOku(*invoice, salesInvoice, "N1"));
        invoice->Secenekler.set(DocumentOption::bulkInvoice, inBulk);
        ASSERT_TRUE(KalemleriOku(*invoice)) << invoice.complaints();

        const auto& glasses = invoice->Kalemler.Liste[0];
        // The stored quantity includes the free goods: 5 - 2 = 3. The stored discount 0.00007
        // reads as a rate of 7 with Isk_Flag off, while the parcel's 12 stays 12 with the flag on.
        EXPECT_EQ(std::tuple(glasses.rest->StHar_GCMik, glasses.rest->StHar_MalFisk, glasses.SatIsk[1],
                             glasses.rest->Isk_Flag),
                  std::tuple(3, 2, 7, false));
        // What was stored with the line wins over the card: VAT 8 and not 20, and the factor 0.1
        // from CEVRIM.
        EXPECT_EQ(std::tuple(glasses.StHar_KDV, glasses.card->SatisKDVOran, glasses.factorOfUnit(2)),
                  std::tuple(8, 20, 0.1));
        EXPECT_EQ(std::tuple(glasses.rest->Depo_Kodu, glasses.card->SabitDepKod, glasses.card->BirimPuan,
                             glasses.card->Stok_SubeKod),
                  std::tuple(0, 9, 4, -1));
        EXPECT_EQ(std::tuple(glasses.card->MALADI.str(), glasses.notes->ACIKLAMA[10].str(), glasses.details->NETKG),
                  std::tuple("Kadeh", "Not", 1.5));
        // The way back: the rate of 7 has to be stored again as 0.00007.
        EXPECT_DOUBLE_EQ(storedFirstDiscount(glasses), 0.00007);

        EXPECT_EQ(std::tuple(glasses.INCKEYNO, glasses.rest->VADE_TARIHI), std::tuple(2, DateTime::of(2026, 6, 20)));

        const auto& parcel = invoice->Kalemler.Liste[1];
        // A parcel carries its quantity in the second field, and the free goods come off there: 4
        // - 1 = 3.
        EXPECT_EQ(std::tuple(parcel.rest->KoliStok, parcel.rest->StHar_GCMik2, parcel.rest->KKMalF, parcel.SatIsk[1],
                             parcel.rest->Isk_Flag),
                  std::tuple(true, 3, 1, 12, true));

        // Taken before the second read, which fills the list anew; the line must keep its id all
        // the same.
        const auto id = parcel.id();
        ASSERT_TRUE(KalemleriOku(*invoice));
        EXPECT_EQ(invoice->Kalemler.Liste.indexOf(id), 1);
    }
}

TEST_F(Loading, ReadsEachNumberedColumnIntoWhatItMeans) {
    demo.change("UPDATE TBLCASABIT SET I_YEDEK1 = 3, C_YEDEK2 = 'E' WHERE CARI_KOD = 'M001'");
    // One column name has different meanings by table: D_YEDEK10 is the shipment date in the
    // header but the actual date in a line, and S_YEDEK1 is the linked number or the reference
    // code.
    addHeader(salesInvoice, "TIPI = 2, S_YEDEK1 = 'D7', D_YEDEK10 = '20260612', F_YEDEK3 = 4.5, F_YEDEK4 = 2");
    addLine(salesInvoice, "S_YEDEK1 = 'R1', S_YEDEK2 = 'X2', D_YEDEK10 = '20260611', I_YEDEK8 = 6, L_YEDEK9 = 8,"
                          " C_YEDEK6 = 'E'");
    auto invoice = stored(salesInvoice);
    ASSERT_TRUE(invoice.load()) << invoice.complaints();

    const auto& header = invoice->Ust;
    EXPECT_EQ(
        std::tuple(header.linkedNumber.str(), header.shipmentDate, header.specialConsumptionTax, header.whatGivesWay),
        std::tuple("D7", demo.date() - 3, 4.5, 2));
    EXPECT_EQ(std::tuple(header.Cari.trackingCurrency, header.Cari.movementsByProject), std::tuple(3, false));
    const auto& line = invoice->Kalemler.IlkKalem();
    // An L_YEDEK9 of 8 links to a parcel but does not make the line one; that takes -1.
    EXPECT_EQ(std::tuple(line.rest->referenceCode.str(), line.rest->extraText.str(), line.rest->actualDate,
                         line.rest->receivingWarehouse, line.parcelLink, line.rest->documentLetter,
                         line.rest->KoliStok),
              std::tuple("R1", "X2", demo.date() - 4, 6, 8, 'E', false));
}

TEST_F(Loading, ReadsTheDiscountsOfTheOldCurrency) {
    // Under the year 2004 the stored discount follows another scale: 0.05 reads as a rate of 5,
    // while 5000 stays as it is with the flag on.
    session().SirketYili = 2004;
    addLine(salesInvoice, "STHAR_SATISK = 0.05");
    addLine(salesInvoice, "STHAR_SATISK = 5000");
    TGnlKalem line;
    ASSERT_TRUE(KalemOkuIncKeyNo(query, false, line, 1));
    EXPECT_EQ(std::tuple(line.SatIsk[1], line.rest->Isk_Flag), std::tuple(5, false));
    ASSERT_TRUE(KalemOkuIncKeyNo(query, false, line, 2));
    EXPECT_EQ(std::tuple(line.SatIsk[1], line.rest->Isk_Flag), std::tuple(5000, true));
}

TEST_F(Loading, PairsTheHalvesOfATransfer) {
    addHeader(transfer, "GELSUBE_KODU = 1, CARI_KOD2 = 'M002', C_YEDEK6 = 'B'");
    addLine(transfer);
    // The receiving half lies in branch 2, but the header sends the goods to branch 1, so the line
    // finds no partner and the load names its item.
    addLine(receiptSlip, "SUBE_KODU = 2");
    auto document = stored(transfer);
    EXPECT_FALSE(document.load());
    EXPECT_THAT(document.complaints(), HasSubstr("K001\r\nTransferin"));

    addLine(receiptSlip, "SUBE_KODU = 1");
    ASSERT_TRUE(document.load());
    // The partner is the third line written, so its key is 3; the one in branch 2 has key 2.
    EXPECT_EQ(document->Kalemler.IlkKalem().IncKeyNo2, 3);
    const auto partner = KarsiUstBilgisi(*document);
    // The other header is derived from the first: the receiving branch becomes its own, and
    // CARI_KOD2 becomes its account.
    EXPECT_EQ(
        std::tuple(partner.Tip, partner.Sube_Kodu, partner.GitSube_Kodu, partner.CARI_KODU.str(), partner.AMBHARTUR),
        std::tuple(receiptSlip, 1, 1, "M002", 'B'));
}

TEST_F(Loading, DescribesAndRepricesALocalTransfer) {
    demo.change("UPDATE TBLPARAM SET LOCAL_DEPO = 'E', FIAT_SISTEMI = 'E'; UPDATE TBLSTOKPARAM SET C_YEDEK5 = 'E';"
                "INSERT INTO TBLSTOKDP (DEPO_KODU, DEPO_ISMI, EKSIBAKIYE, C_YEDEK2) VALUES (1, 'Ana', 'E', 'H'),"
                " (2, 'Vitrin', 'H', 'H'), (3, 'Arka', 'H', 'E');"
                "INSERT INTO ESNYAPMAS VALUES ('Y1', 'Mavi', 'K001');"
                "INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, BASTAR, FIYAT1) VALUES ('K001', 'S', '20260101', 70)");
    addHeader(localTransfer, "YEDEK = 'D'");
    // I_YEDEK8 names the warehouse at the other end, so the two halves mirror each other: 1 to 2
    // here and 2 from 1 below.
    addLine(localTransfer, "C_YEDEK6 = 'D', DEPO_KODU = 1, I_YEDEK8 = 2, YAPKOD = 'Y1', STHAR_BF = 60");
    addLine(receiptSlip, "C_YEDEK6 = 'D', DEPO_KODU = 2, I_YEDEK8 = 1");
    auto document = stored(localTransfer);
    ASSERT_TRUE(document.load()) << document.complaints();
    const auto& line = document->Kalemler.IlkKalem();
    EXPECT_EQ(std::tuple(line.rest->CLC_DEPO_ISMI.str(), line.rest->CLC_YAPACIK.str(), line.StHar_BF),
              std::tuple("Vitrin", "Mavi", 60));
    EXPECT_TRUE(query.OpenSQL(HareketSqlOlustur(MovementKey::of(document->Ust, 0))));
    EXPECT_TRUE(DepoEksiBakiyeAyari(query, 1, 0) && !DepoEksiBakiyeAyari(query, 2, 0));
    // Warehouse 3 has 'H' in EKSIBAKIYE like warehouse 2, but the 'E' in C_YEDEK2 is enough.
    EXPECT_TRUE(DepoEksiBakiyeAyari(query, 3, 0));

    demo.switchOn("FATURA", "DARVESKOMBUL");
    ASSERT_TRUE(document.load()) << document.complaints();
    // With the switch on, loading takes the price of 70 from the price list in place of the 60
    // stored in the line.
    EXPECT_EQ(document->Ust.BRUTTUTAR, 5 * 70);
}

TEST_F(Loading, NeverDropsALine) {
    addHeader(salesInvoice);
    addLine(salesInvoice);
    addLine(salesInvoice, "SIRA = 2, STOK_KODU = 'K002'");
    // The second case lifts the lock again, so that the other ISLETME_KODU is the one reason left.
    for (const auto* harm : {"SATISKILIT = 'E'", "SATISKILIT = 'H', ISLETME_KODU = 2"}) {
        demo.execute(fmt::format("UPDATE TBLSTSABIT SET {} WHERE STOK_KODU = 'K002'", harm));
        auto invoice = stored(salesInvoice);
        EXPECT_FALSE(invoice.load());
        // One line that cannot be read empties the whole list. A document loaded with just the
        // good line could be saved that way and lose the other.
        EXPECT_EQ(invoice->Kalemler.KalemSayisi(), 0);
        EXPECT_NE(invoice.complaints(), "");
    }
}

TEST_F(Loading, TheTablesRefuseASecondDocumentOfANumber) {
    for (const auto kind :
         {salesInvoice, salesOrder, salesOffer, salesProforma, transfer, billedSalesDispatch, closedExportDispatch}) {
        addHeader(kind);
        // For these kinds the number alone must be unique, so another account does not help.
        EXPECT_ANY_THROW(addHeader(kind, "CARI_KODU = 'M002', FATIRS_NO = 'N1'")) << codeOf(kind);
        demo.execute(fmt::format("DELETE FROM {} WHERE SIRANO = -1", headerTable(kind, TableAccess::direct).str()));
    }
    // An N1 of the same account that is not a purchase; it must not stand in the way of the
    // purchases below.
    addHeader(issueSlip, "YEDEK = 'X'");
    for (const auto kind : {purchaseInvoice, billedPurchaseDispatch}) {
        addHeader(kind);
        // Purchase numbers come from the supplier, so two accounts may share N1, but one account
        // may not have it twice.
        addHeader(kind, "CARI_KODU = 'S001'");
        EXPECT_ANY_THROW(addHeader(kind)) << codeOf(kind);
        demo.execute("DELETE FROM TBLFATUIRS WHERE SIRANO = -1");
    }
}

TEST_F(Loading, KnowsAnOrderThatNothingLinksBackTo) {
    addHeader(salesOrder);
    TestDocument revision{salesOrder, "M001", "N2"};
    revision->Ust.linkedNumber = "N1";
    EXPECT_TRUE(BelgeNoKullanildiMi(*revision));
    addHeader(salesOrder, "FATIRS_NO = 'N3', S_YEDEK1 = 'N2'");
    // The answer turns once N3 names N2 as its linked number; the link from N2 back to N1 does not
    // matter.
    EXPECT_FALSE(BelgeNoKullanildiMi(*revision));
}

TEST_F(Loading, FindsAnAccountByCodeOrBarcode) {
    // The second barcode is spelled like the code of another account, to show which of the two is
    // looked up first.
    demo.change("INSERT INTO TBLCARIBARKOD VALUES ('869', 'M002'), ('M001', 'M002');"
                "UPDATE TBLCASABITEK SET KULL1S = 'ECZACI', KULL2N = 4 WHERE CARI_KOD = 'M002'");
    demo.switchOn("FATURA", "ECZACIFATURASI_SAHA", "KULL1S");
    AccountCard card;
    ASSERT_TRUE(CariKartOku("869", card, query));
    EXPECT_TRUE(card.CARI_KOD == "M002" && card.pharmacist);
    ASSERT_TRUE(CariKartOku("M001", card, query));
    // The code wins over the barcode. The card is used again on purpose: the mark left by M002
    // must be gone.
    EXPECT_TRUE(card.CARI_KOD == "M001" && !card.pharmacist);
    ASSERT_TRUE(CariKartOku(sundryAccount, card, query));
    EXPECT_EQ(card.CARI_ISIM, "MUHTELIF");

    demo.switchOn("FATURA", "CARIBARKODKONTROLETME");
    // The switch turns off the search by barcode, so 869 finds nothing now.
    EXPECT_FALSE(CariKartOku("869", card, query));
}

TEST_F(Loading, TakesOnlyNamesForColumns) {
    demo.change("UPDATE TBLCASABITEK SET KULL2N = 4");
    demo.switchOn("FATURA", "FIRECARISAHA", "KULL2N");
    // The setting names a column and becomes part of the SQL text itself, where a parameter cannot
    // stand, so anything but a plain name has to raise an error before the query runs.
    demo.switchOn("FATURA", "FIRESTOKSAHA", "1; DELETE FROM TBLSTHAR --");
    EXPECT_EQ(FireCariSahasi(query, "M001"), 4);
    EXPECT_THROW(FireStokSahasi(query, "K001"), EConvertError);
    EXPECT_THROW(CariEkDegerleri("M001", "KULL1N", "(SELECT 1)"), EConvertError);
}

} // namespace
} // namespace talvoren
