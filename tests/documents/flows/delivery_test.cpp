/*
 * Turns saved orders into dispatch notes or invoices through Flows::delivers and checks the new
 * lines, the quantities noted on the order, stock, accounts and ledger. Goods are first received
 * where a test limits deliveries to the stock on hand. The other tests cover locks, exports,
 * orders of all branches, prices on the new date and shared freight. The order is loaded again
 * after a change made directly in the database, because a delivery works from the order in memory.
 */
#include "documents/flows/flows.hpp"

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

struct Delivering : Flows {
    // A purchase dispatch note raises the stock. Each receipt needs a serial of its own.
    void receive(const char* item, double quantity, int serial) {
        TestDocument receipt{purchaseDispatch, "S001", number(serial)};
        receipt.add(item, quantity);
        ASSERT_TRUE(saves(receipt));
    }
    // The code C restricts the result to outgoing lines, so a receipt with the same number does
    // not get in.
    Rows linesOf(int serial, const std::string& columns = "STOK_KODU, STHAR_GCMIK, STHAR_MALFISK") {
        return demo.rows("SELECT " + columns + " FROM TBLSTHAR WHERE STHAR_GCKOD = 'C' AND FISNO = '" + number(serial) +
                         "' ORDER BY SIRA");
    }
    // For each order line, the ordinary quantity delivered and then the free goods, which are
    // counted apart.
    Rows delivered() { return demo.rows("SELECT FIRMA_DOVTUT, FIRMA_DOVMAL FROM TBLSIPATRA ORDER BY SIRA"); }
};

/// Two of K001 at 100 and four of K002 at 25, with 20 % VAT: 300 of goods and 60 of VAT.
struct Billed {
    const char* name;
    DocumentKind order;
    DocumentKind invoice;
    const char* account;
    /// K001 and K002 on hand afterwards.
    std::pair<std::string, std::string> stock;
    /// Account, debit and credit.
    const char* movement;
    /// The balance of each ledger account; a credit is negative.
    Rows ledger;
};

const Billed billed[] = {
    {.name = "Sales",
     .order = salesOrder,
     .invoice = salesInvoice,
     .account = "M001",
     .stock = {"-2", "-4"},
     .movement = "M001|360|0",
     .ledger = {"120-01-001|360", "391-01-001|-60", "600-01-001|-300"}},
    {.name = "Purchase",
     .order = purchaseOrder,
     .invoice = purchaseInvoice,
     .account = "S001",
     .stock = {"2", "4"},
     .movement = "S001|0|360",
     .ledger = {"153-01-001|300", "191-01-001|60", "320-01-001|-360"}},
};

struct DeliveringToAnInvoice : Delivering, WithParamInterface<Billed> {};

TEST_P(DeliveringToAnInvoice, TheOrderBecomesAnInvoiceOnce) {
    const auto& example = GetParam();
    setParameters("C_YEDEK20 = 'H', C_YEDEK3 = 'E'");
    TestDocument order{example.order, example.account};
    order->Ust.ODEMEGUNU = 30;
    ASSERT_TRUE(savesUsual(order));

    // The order is read afresh before each attempt, not after it: a read after the commit is no part of the delivery.
    const auto header = order->Ust;
    // A delivery leaves the new document's key in the order's header, so loading without restoring
    // the header would look for the wrong document.
    const auto reread = [&] {
        order->Ust = header;
        order.load();
    };
    expectAllOrNothing([&] {
        reread();
        return bool{delivers(order, example.invoice, 5, 10, false)};
    });
    reread();
    // The order is due 30 days after 15 June, on 15 July. The invoice is dated ten days later, so
    // 20 days remain and the due date itself does not move.
    EXPECT_EQ(demo.row("SELECT TARIH, TIPI, ODEMEGUNU, ODEMETARIHI, UPDATE_KODU FROM TBLFATUIRS"),
              "2026-06-25|2|20|2026-07-15|NULL");
    EXPECT_THAT(delivered(), ElementsAre("2|0", "4|0"));
    EXPECT_EQ(std::pair(stockOf("K001"), stockOf("K002")), example.stock);
    EXPECT_THAT(movements(), ElementsAre(example.movement));
    EXPECT_THAT(ledger(), ElementsAreArray(example.ledger));

    // Nothing is left to deliver, so a second invoice is refused and the first stays the single
    // header.
    EXPECT_FALSE(delivers(order, example.invoice, 6));
    EXPECT_THAT(headers(), SizeIs(1));
}

INSTANTIATE_TEST_SUITE_P(Flows, DeliveringToAnInvoice, ValuesIn(billed),
                         [](const auto& test) { return std::string{test.param.name}; });

TEST_F(Delivering, APurchaseOrderThatAwaitsApprovalGivesAnOrdinaryNote) {
    setParameters("C_YEDEK18 = 'E'");
    TestDocument order{purchaseOrder, "S001"};
    ASSERT_TRUE(savesUsual(order));
    ASSERT_TRUE(delivers(order, purchaseDispatch, 5));
    // Type 2 is what the invoice above gets too, so the state of waiting for approval is not
    // carried over to the note.
    EXPECT_EQ(demo.row("SELECT FTIRSIP, TIPI, GENELTOPLAM FROM TBLFATUIRS"), "4|2|360");
    EXPECT_THAT(delivered(), ElementsAre("2|0", "4|0"));
}

TEST_F(Delivering, AnOrderOfAllBranchesIsDeliveredByOne) {
    setParameters("C_YEDEK3 = 'E', SATISTAEK = 'E'");
    TestDocument order{salesOrder, "M001"};
    order->Ust.Kapatilmis = allBranchesOrder;
    // Branch -1 stands for all branches in the header, while each line names the branch that
    // delivers it.
    order->Ust.Sube_Kodu = -1;
    for (const auto* item : {"K001", "K002"}) order.add(item, 2).Sube_Kodu = 0;
    ASSERT_TRUE(savesAndLoads(order));
    ASSERT_EQ(demo.row("SELECT SUBE_KODU FROM TBLSIPAMAS"), "-1");

    ASSERT_TRUE(delivers(order, salesDispatch, 5));
    // The note belongs to branch 0 and does not inherit the mark of an order for all branches.
    EXPECT_EQ(demo.row("SELECT SUBE_KODU, KAPATILMIS FROM TBLFATUIRS"), "0|NULL");
    // The order is renumbered after its delivery. The note's lines must follow to number 7, or
    // deleting the note could not give the quantities back and the order would stay locked.
    ASSERT_TRUE(changesKey(order, {.number = number(7), .account = "M001"}));
    EXPECT_THAT(delivered(), ElementsAre("2|0", "2|0"));
    EXPECT_FALSE(deletes(order));

    TestDocument note{salesDispatch, "M001", number(5)};
    ASSERT_TRUE(note.load() && deletes(note));
    EXPECT_TRUE(deletes(order));
    EXPECT_THAT(delivered(), IsEmpty());
}

TEST_F(Delivering, LinesShareTheStockOnHandAndTheRestFollowsLater) {
    setParameters("SIPTE_STOK_KONT = 'E', EKSI_BAKIYE_GOSTERIM = 'E'");
    receive("K001", 7, 1);
    TestDocument order{salesOrder, "M001"};
    order.add("K001", 4).rest.edit().StHar_MalFisk = 1;
    order.add("K001", 5).rest.edit().StHar_MalFisk = 2;
    order.add("K002", 1);
    ASSERT_TRUE(savesAndLoads(order));

    ASSERT_TRUE(delivers(order, salesDispatch, 5));
    // Seven are on hand. The first line takes 4 and its free one, which makes 5 including 1 free;
    // the second gets the remaining 2, all of them ordinary. K002 has no stock and gives no line.
    EXPECT_THAT(linesOf(5), ElementsAre("K001|5|1", "K001|2|0"));
    EXPECT_THAT(order.complaints(), HasSubstr("Eksi bakiye"));

    // Of four on hand, only three are still owed; the fourth is free goods.
    receive("K001", 4, 2);
    ASSERT_TRUE(delivers(order, salesDispatch, 6));
    EXPECT_THAT(linesOf(6), ElementsAre("K001|4|1"));
    // The second line now has 2 + 3 = 5 ordinary and one of its two free goods.
    EXPECT_THAT(delivered(), ElementsAre("4|1", "5|1", "0|0"));
}

TEST_F(Delivering, AShortComponentHoldsBackItsWholeParcel) {
    setParameters("SIPTE_STOK_KONT = 'E'");
    receive("K002", 1, 1);
    receive("K003", 1, 2);
    TestDocument order{salesOrder, "M001"};
    for (const auto* item : {"K001", "K002", "K003"}) order.add(item, 2);
    ASSERT_TRUE(saves(order));
    // K001 becomes the head of a parcel, with its quantity moved to STHAR_GCMIK2, and K002 becomes
    // its component. K003 stays outside.
    demo.change(R"(UPDATE TBLPARAM SET YEDEK16 = 'E'
        UPDATE TBLSIPATRA SET L_YEDEK9 = -1, STHAR_GCMIK = 0, STHAR_GCMIK2 = 2 WHERE STOK_KODU = 'K001'
        UPDATE TBLSIPATRA SET L_YEDEK9 = 1 WHERE STOK_KODU = 'K002')");
    ASSERT_TRUE(order.load());
    ASSERT_TRUE(delivers(order, salesDispatch, 5));
    // One of the two K002 needed is on hand, so nothing of the parcel goes. K003 is delivered as
    // far as its stock reaches.
    EXPECT_THAT(linesOf(5), ElementsAre("K003|1|0"));
}

TEST_F(Delivering, RefusesALockedAccountAndSkipsALockedItem) {
    TestDocument order{salesOrder, "M001"};
    ASSERT_TRUE(savesUsual(order));
    demo.execute("UPDATE TBLCASABIT SET C_YEDEK1 = 'C' WHERE CARI_KOD = 'M001'");
    EXPECT_THAT(delivers(order, salesDispatch, 5).message(), HasSubstr("M001 kodlu cari"));

    demo.execute("UPDATE TBLCASABIT SET C_YEDEK1 = NULL UPDATE TBLSTSABIT SET KILIT = 'E' WHERE STOK_KODU = 'K001'");
    ASSERT_TRUE(order.load());
    ASSERT_TRUE(delivers(order, salesDispatch, 5));
    // A locked account stops the whole delivery, whereas a locked item costs just its own line.
    EXPECT_THAT(linesOf(5), ElementsAre("K002|4|0"));
}

TEST_F(Delivering, AForeignOrderGivesAnExportWhoseGoodsAreStillOnHand) {
    setParameters("IHREXPORTMIK = 'H'");
    TestDocument order{salesOrder, "M001"};
    order->Ust.TIPI = ft_YurtDisi;
    ASSERT_TRUE(savesUsual(order));
    ASSERT_TRUE(delivers(order, salesDispatch, 5));
    EXPECT_EQ(demo.row("SELECT TIPI FROM TBLFATUIRS"), "6");
    // The quantity stands in EXPORTMIK and the stock quantity is 0, so the goods are not yet taken
    // from stock, although the order counts them as delivered.
    EXPECT_THAT(linesOf(5, "STHAR_GCMIK, EXPORTMIK, C_YEDEK6"), ElementsAre("0|2|I", "0|4|I"));
    EXPECT_THAT(delivered(), ElementsAre("2|0", "4|0"));
}

TEST_F(Delivering, PricesFollowTheNewDate) {
    setParameters("SIPKURGUNCELLE = 'E', DOVIZ_TAKIP_HANGISI = 1");
    TestDocument order{salesOrder, "M001"};
    auto& inDollars = order.add("K001", 1, 60);
    inDollars.rest.edit().StHar_DovTip = 1;
    inDollars.StHar_DovFiat = 2;
    order.add("K002", 1, 20);
    ASSERT_TRUE(savesAndLoads(order));
    demo.execute("UPDATE TBLSTSABIT SET KDV_ORANI = 10 WHERE STOK_KODU = 'K002'");
    // The earlier note is removed first, so that number 5 can be used again and the order is open
    // once more.
    const auto deliverAnew = [&] {
        demo.execute("DELETE FROM TBLSTHAR DELETE FROM TBLFATUIRS");
        EXPECT_TRUE(order.load());
        EXPECT_TRUE(delivers(order, salesDispatch, 5));
        return linesOf(5, "STHAR_BF, STHAR_KDV");
    };
    // At 2 in foreign currency the order's 60 meant a rate of 30, and 80 means 40 on the new date.
    // K002 keeps its price but takes the new VAT rate of 10.
    EXPECT_THAT(deliverAnew(), ElementsAre("80|20", "20|10"));

    demo.switchOn("FATURA", "SIP2IRSFATFIYAT");
    EXPECT_THAT(deliverAnew(), ElementsAre("100|20", "25|10"));

    order->Prm.usesConditions = 'E';
    neighbours->general.hasMaster = true;
    neighbours->line = {.price = 3, .currency = 2};
    // The conditions give 3 in currency 2. K001 is converted, 3 x 50 = 150, while K002 carries no
    // currency and takes the 3 as it is.
    EXPECT_THAT(deliverAnew(), ElementsAre("150|20", "3|10"));
}

TEST_F(Delivering, FreightIsSharedByTheWeightThatIsCarried) {
    demo.switchOn("FATURA", "NAKLIYEDESTEGI");
    demo.execute("UPDATE TBLSTSABIT SET BIRIM_AGIRLIK = 2, NAKLIYET_TUT = 1");
    TestDocument order{salesOrder, "M001"};
    order.add("K001", 10);
    ASSERT_TRUE(saves(order));
    TestDocument earlier{salesDispatch, "M001"};
    auto& line = earlier.add("K001", 6);
    line.rest.edit().StHar_SipNum = number(1);
    line.Stra_SipKont = 1;
    ASSERT_TRUE(saves(earlier));
    demo.execute("UPDATE TBLSIPAMAS SET FAT_ALTM1 = 100, TOPLAM_MIK = 20");

    ASSERT_TRUE(order.load() && delivers(order, salesDispatch, 5));
    // The freight of 100 covers a weight of 10 x 2 = 20. Six pieces went earlier, so the remaining
    // four weigh 8 and carry 100 x 8 / 20 = 40.
    EXPECT_EQ(demo.row("SELECT FAT_ALTM1 FROM TBLFATUIRS WHERE FATIRS_NO = '000000000000005'"), "40");
}

} // namespace
} // namespace talvoren::test
