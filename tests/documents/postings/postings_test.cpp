/*
 * Posts documents to the customer account, the cash box and the sales activities, and checks the
 * risk limit that may refuse them. Most tests set a parameter in the sample database, fill a
 * header by hand or through total(), post, and compare the rows that were written. Refusals come
 * back as false with the reason among the document's complaints, so tests look at both. The
 * expected due dates count from the sample company's date, 15 June 2026.
 */
#include "core/session/environment.hpp"
#include "documents/postings/account_posting.hpp"
#include "documents/postings/cash_posting.hpp"
#include "documents/postings/risk.hpp"
#include "documents/postings/sales_activity.hpp"
#include "documents/totals/totals.hpp"
#include "support/documents/test_document.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using test::TestDocument;
using testing::ElementsAre;
using testing::HasSubstr;
using enum DocumentKind;

class Postings : public testing::Test {
protected:
    /// K005 bears no VAT.
    static void total(TestDocument& document, double amount) {
        // Without VAT the amount is also the grand total, so tests can reckon with round figures.
        // The line is added to those already there, and an amount of 0 just has the totals worked
        // out.
        document.add("K005", 1, amount);
        document->Kalemler.KalemleriYedekle();
        ToplamlariHesapla(*document);
    }

    /// The movements that posting the document adds.
    std::vector<std::string> post(TestDocument& document, std::string_view columns, AccountPosting posting = {}) {
        // Empties the table first, so a test can post several times and see the rows of the last
        // call alone. Movements that a test inserted beforehand are lost too.
        demo.execute("DELETE TBLCAHAR");
        posting.key = "KEY";
        EXPECT_TRUE(CariHareketleriniYaz(*document, document->Ust, posting)) << document.complaints();
        // Sorted by key, hence in the order of writing, which ElementsAre depends on.
        return demo.rows("SELECT " + std::string{columns} + " FROM TBLCAHAR ORDER BY INC_KEY_NUMBER");
    }

    test::SampleCompany demo;
};

TEST_F(Postings, TheSideAndTheTextFollowTheDocument) {
    // The expected text is debit, credit, type and description. A return stays on the debit side
    // and differs in type and text, while a negative purchase total changes sides: -500 becomes a
    // debit of 500. The letter in brackets is KOD1, and a linked document adds its number.
    const struct {
        DocumentKind kind;
        TFaturaTipi type;
        double total;
        const char* linked;
        const char* movement;
    } cases[] = {
        {salesInvoice, ft_Acik, 1000, "", "1000|0|B|Faturamız (A)"},
        {salesInvoice, ft_Iade, 1000, "", "1000|0|C|İade Faturamız (A)"},
        {purchaseInvoice, ft_Acik, 500, "17", "0|500|B|Faturanız, irs. 17 (A)"},
        {purchaseInvoice, ft_Acik, -500, "", "500|0|B|Faturanız (A)"},
        {salesDispatch, ft_Acik, 10, "", "10|0|B|İrsaliyemiz (A)"},
    };
    for (const auto& [kind, type, amount, linked, movement] : cases) {
        TestDocument document{kind, "M001"};
        document->Ust.TIPI = type;
        document->Ust.KOD1 = 'A';
        document->Ust.GENELTOPLAM = amount;
        EXPECT_THAT(post(document, "BORC, ALACAK, HAREKET_TURU, ACIKLAMA", {.linkedDocument = linked}),
                    ElementsAre(movement));
    }
}

TEST_F(Postings, InstalmentsAddUpToTheTotal) {
    demo.change("UPDATE TBLSFATUPRM SET CARIDE_BOLUNSUN = 'E', DOVIZ_TAKIP = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    total(invoice, 100);
    invoice->Ust.DovizTut = 2.5;
    // Equal amounts of 1 act as proportions, not as money: 100 is cut into three, and the odd cent
    // goes to the first instalment, 33.34 + 33.33 + 33.33 = 100. Foreign money is split likewise,
    // 2.5 / 3 giving 0.83 a row.
    for (const int slot : {1, 2, 3}) invoice->Ust.Vadeler[slot] = {.amount = 1, .days = 10 * slot};

    EXPECT_THAT(post(invoice, "BORC, VADE_TARIHI, DOVIZ_TUTAR", {.writeInstalments = true}),
                ElementsAre("33.34|2026-06-25|0.83", "33.33|2026-07-05|0.83", "33.33|2026-07-15|0.83"));
    EXPECT_THAT(demo.rows("SELECT SIRANO, TUTAR FROM FATUVADE ORDER BY SIRANO"),
                ElementsAre("1|33.34", "2|33.33", "3|33.33"));

    // Due dates that were worked out for the whole split a part of it in the same proportions.
    invoice->Ust.Vadeler = {};
    // The header's own instalments and the groups of the tree are both emptied, so the split below
    // rests on the two new groups alone.
    invoice->VadeAgaci.Clear();
    invoice->VadeAgaci.Add("1", {.amount = 25, .days = 1});
    invoice->VadeAgaci.Add("2", {.amount = 75, .days = 2});
    // The groups add up to 100 but the total is 80, so 25 and 75 become 80 * 0.25 = 20 and 80 *
    // 0.75 = 60, due one and two days after 15 June.
    invoice->Ust.GENELTOPLAM = 80;
    EXPECT_THAT(post(invoice, "BORC, VADE_TARIHI"), ElementsAre("20|2026-06-16", "60|2026-06-17"));
}

TEST_F(Postings, ProjectsShareTheFreightToo) {
    session().Proje = true;
    TestDocument invoice{salesInvoice, "M001"};
    invoice.add("K001", 2, 100).rest.edit().Proje_Kodu = "A"; // 240 with VAT
    invoice.add("K005", 1, 60).rest.edit().Proje_Kodu = "B";
    // Adds a line of 0 without a project to have the totals worked out; it gets no movement of its
    // own.
    total(invoice, 0);
    // The lines come to 240 + 60 = 300 and the total to 330. Each project bears the 30 in
    // proportion: 330 * 240 / 300 = 264 and 330 * 60 / 300 = 66.
    invoice->Ust.GENELTOPLAM += 30;
    EXPECT_THAT(post(invoice, "PROJE_KODU, BORC"), ElementsAre("A|264", "B|66"));
}

TEST_F(Postings, VatThatIsPostedApartFallsDueNextMonth) {
    demo.change("UPDATE TBLSFATUPRM SET KDV_AYRILSIN = 'E', KDV_VADE_TAR = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    // Total and VAT are both 20, so the whole document is the share that goes to the second
    // account, M002.
    invoice->Ust.GENELTOPLAM = invoice->Ust.KDV = 20;
    EXPECT_THAT(post(invoice, "CARI_KOD, BORC, VADE_TARIHI, ACIKLAMA", {.account = "M002", .vatShare = true}),
                ElementsAre("M002|20|2026-07-25|KDV"));

    // Called directly, since post() expects success. An unknown account yields false and a
    // complaint, not an exception.
    EXPECT_FALSE(CariHareketleriniYaz(*invoice, invoice->Ust, {.account = "NOBODY"}));
    EXPECT_THAT(invoice.complaints(), HasSubstr("NATIVE"));
}

TEST_F(Postings, ACashInvoiceThroughTheAccountIsClosedAtOnce) {
    demo.change("UPDATE TBLSFATUPRM SET KAPALIFATURACARI = 'E'");
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.TIPI = ft_Kapali;
    total(invoice, 70);
    // The debit of 70 is followed by a credit of 70 with type D, so the account's balance does not
    // change.
    EXPECT_THAT(post(invoice, "BORC, ALACAK, HAREKET_TURU"), ElementsAre("70|0|B", "0|70|D"));
}

TEST_F(Postings, ACorrectionTakesTheCashBack) {
    TestDocument invoice{salesInvoice, "M001"};
    EXPECT_FALSE(KasaHareketiYaz(*invoice, "NONE", 500, "7"));
    EXPECT_TRUE(KasaHareketiYaz(*invoice, "00", 500, "7"));

    // The old header has to be copied before the date changes: the reversal of -500 is booked on
    // the old date, 15 June, and the new 300 on 16 June.
    invoice->EskiUst = invoice->Ust;
    invoice->Ust.TARIH = demo.date() + 1;
    EXPECT_TRUE(KasaHareketiYaz(*invoice, "00", -500, "7"));
    EXPECT_TRUE(KasaHareketiYaz(*invoice, "00", 300, "7"));
    // The reversal is a row of its own with direction C and a positive amount. It and the first
    // row both end with GECERLI 'H', which leaves the 300 as the one valid row.
    EXPECT_THAT(demo.rows("SELECT IO, TUTAR, TARIH, GECERLI, RIGHT(RTRIM(ACIKLAMA), 5) FROM TBLKASA ORDER BY SIRA"),
                ElementsAre("G|500|2026-06-15|H|FT.:7", "C|500|2026-06-15|H|ELTME", "G|300|2026-06-16|E|FT.:7"));

    // Lets the database itself refuse the insert, to show that its message reaches the document's
    // complaints. CREATE TRIGGER has to be alone in its batch, hence the separate call.
    demo.execute("CREATE TRIGGER FULL_BOX ON TBLKASA AFTER INSERT AS RAISERROR('Kasa dolu', 16, 1)");
    EXPECT_FALSE(KasaHareketiYaz(*invoice, "00", 1, "7"));
    EXPECT_THAT(invoice.complaints(), HasSubstr("Kasa dolu"));
}

TEST_F(Postings, TheRiskLimitRefusesWhatGoesBeyondIt) {
    // A debt of 700 against a limit of 1000 leaves room for exactly 300.
    demo.change(
        "UPDATE TBLSFATUPRM SET MUSTERI_RISK_UYARISI = 'E' UPDATE TBLCASABIT SET RISK_SINIRI = 1000, TEMINATI = 0 "
        "INSERT INTO TBLCAHAR (SUBE_KODU, CARI_KOD, TARIH, BORC, ALACAK) VALUES (0, 'M001', '20260101', 700, 0)");
    const auto complaintsAbout = [](DocumentKind kind, double amount) {
        TestDocument document{kind, "M001"};
        total(document, amount);
        const bool passed = RiskKontrol(*document, IncludeAmount::yes, "M001");
        // The verdict stands before the complaints, so a result of exactly "passed " also proves
        // that there were none.
        return (passed ? "passed " : "refused ") + document.complaints();
    };

    // An account without a row in TBLCARISK is refused even for an amount of 1, far below the
    // limit.
    EXPECT_THAT(complaintsAbout(salesInvoice, 1), HasSubstr("refused M001 kodlu müşteri için risk bilgisi"));
    // Behaviour is set for each kind of document: 0 makes invoices stop at the limit, 1 lets
    // dispatch notes through. So 300.01 is refused for being 0.01 over, while a dispatch of 5000
    // passes without a word.
    demo.execute(
        "INSERT INTO TBLCARISK (CARIKOD, FATRISKDAVRAN, IRSRISKDAVRAN, SIPRISKDAVRAN) VALUES ('M001', 0, 1, 0)");
    EXPECT_EQ(complaintsAbout(salesInvoice, 300), "passed ");
    EXPECT_THAT(complaintsAbout(salesInvoice, 300.01), AllOf(HasSubstr("refused"), HasSubstr("Toplam risk 0,01")));
    EXPECT_EQ(complaintsAbout(salesDispatch, 5000), "passed ");
    EXPECT_EQ(complaintsAbout(purchaseInvoice, 5000), "passed ");

    // Without the table the card decides, and an order is only warned of.
    demo.execute("DROP VIEW CARISK");
    // 700 + 301 is 1 above the limit, hence the remaining -1 in both messages; the invoice is
    // refused, the order passes.
    EXPECT_THAT(complaintsAbout(salesInvoice, 301), AllOf(HasSubstr("refused"), HasSubstr("Kalan limit  -1")));
    EXPECT_THAT(complaintsAbout(salesOrder, 301), AllOf(HasSubstr("passed"), HasSubstr("Kalan limit  -1")));
}

TEST_F(Postings, ARiskFreeTermMovesAPartOfTheTotal) {
    TestDocument invoice{salesInvoice, "M001"};
    invoice->Ust.GENELTOPLAM = 1000;
    invoice->Ust.ODEMEGUNU = 10;
    const auto groupsFor = [&](double freeAmount) {
        // Runs twice on the same invoice. The second result holds one group, so the split replaces
        // the groups of the run before instead of adding to them.
        invoice->work.risk = {.freeAmount = freeAmount, .freeDays = 30};
        RiskFazlasiVadeyeBol(*invoice);
        std::vector<std::pair<int, double>> groups;
        invoice->VadeAgaci.Walk(
            [&](const auto&, const Instalment& group) { groups.emplace_back(group.days, group.amount); });
        return groups;
    };
    // The free 300 is due 10 + 30 = 40 days after the document, and the other 700 keeps its 10. A
    // free amount of 1500 is cut to the total of 1000, and no empty group remains for day 10.
    EXPECT_THAT(groupsFor(300), ElementsAre(std::pair{10, 700.0}, std::pair{40, 300.0}));
    EXPECT_THAT(groupsFor(1500), ElementsAre(std::pair{40, 1000.0}));
}

TEST_F(Postings, ADocumentKeepsOneSalesActivity) {
    std::string failure;
    // Numbers that a loose search would confuse: A10 begins with A1, and the underscore in A_ is a
    // wildcard for LIKE that would match A1. The repeated A1 adds no row, so four calls leave
    // three activities.
    for (const auto* number : {"A1", "A10", "A_", "A1"})
        EXPECT_TRUE(SatisAktivitesiYaz(*TestDocument{salesOrder, "M001", number}, failure)) << failure;
    EXPECT_THAT(demo.rows("SELECT SATAKTKOD FROM CRMSATAKT"),
                testing::UnorderedElementsAre("SiparişA1", "SiparişA10", "SiparişA_"));
}

} // namespace
} // namespace talvoren
