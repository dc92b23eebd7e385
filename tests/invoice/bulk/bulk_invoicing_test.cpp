/*
 * Bills dispatch notes in bulk on a sample company and compares the rows in the tables with the
 * expected ones. A test sets parameters and saves notes, then adjusts the one criteria object, and
 * runs() takes it through selecting, building and saving. That order matters, because criteria()
 * reads the parameters on its first use and keeps them. Some tests call the steps one by one, use
 * selectNotes or groupNotes directly, or let statements fail in turn. After each test the books
 * are searched for faults, so they must agree even where a test does not look.
 */
#include "core/data/connection/session_connections.hpp"
#include "core/session/context.hpp"
#include "core/session/environment.hpp"
#include "documents/flows/deletion/deletion.hpp"
#include "documents/save/header_save.hpp"
#include "documents/storage/parameter_loading.hpp"
#include "invoice/bulk/ports.hpp"
#include "invoice/bulk/run.hpp"
#include "platform/base/text.hpp"
#include "support/books/books.hpp"
#include "support/documents/test_document.hpp"
#include "support/faults/statement_faults.hpp"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using testing::AssertionResult;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rows = std::vector<std::string>;

// Keeps the document code and the account of each invoice it is given, in the order of printing,
// and reports success each time.
struct Printer : BulkPrintingPort {
    void TopluBasimYapiliyor() override {}
    bool DizaynBasim(int documentCode, TGnlFat& invoice) override {
        printed.push_back(fmt::format("{} {}", documentCode, invoice.Ust.CARI_KODU.str()));
        return true;
    }
    Rows printed;
};

std::string number(int serial) {
    return paddedNumber(std::to_string(serial));
}

struct BulkInvoicing : testing::Test {
    using Change = std::function<void(TGnlUst&, TGnlKalem&)>;

    // The starting point of the tests here; a later call of parameters() changes only the columns
    // it names.
    BulkInvoicing() { parameters("MAL_BAZI_ISKONTOSU = 'E', KADEMELI = 3, ISKONTO3 = 'E', ISKONTO4 = 'E'"); }
    void TearDown() override { EXPECT_THAT(faultsInBooks(demo), IsEmpty()); }

    Ports ports() {
        auto all = builtInLibraries();
        all.plug<BulkPrintingPort>(printer);
        return all;
    }
    // Sales and purchases have a parameter table each. Both get the same assignments, so a test
    // can switch kind without setting them again.
    void parameters(std::string_view assignments) {
        demo.change(fmt::format("UPDATE TBLSFATUPRM SET {0}\nUPDATE TBLAFATUPRM SET {0}", assignments));
    }

    /// The next dispatch note: five of K001 at 100 on each line, unless it is changed.
    void note(std::string_view account = "M001", const Change& change = {}, int lineCount = 1) {
        // The counter goes up before it is used, so the first note of a test is number 1 and the
        // expected rows can name the notes by their order.
        TestDocument document{kind, account, number(++notes)};
        document->Ust.TIPI = ft_Acik;
        for (int count = 0; count < lineCount; ++count) {
            auto& line = document.add("K001", 5, 100);
            line.rest.edit().Liste_Fiat = 1;
            // Called once for each line but with the same header, so what it does to the header
            // must bear repeating. It has to come before the next line, which copies Yed_Bf to
            // StHar_BF: a price changed here then reaches both fields.
            if (change) change(document->Ust, line);
            line.StHar_BF = line.Yed_Bf;
        }
        ASSERT_TRUE(document.save()) << document.complaints();
    }
    // Header and line get the same days, so the two cannot disagree. The lambda captures by value
    // because it outlives this call.
    static Change dueIn(std::int16_t days, double quantity = 5) {
        return [=](TGnlUst& header, TGnlKalem& line) {
            header.ODEMEGUNU = line.StHar_OdeGun = days;
            line.rest.edit().StHar_GCMik = quantity;
        };
    }

    /// Made on first use, with the parameters of that time.
    TKisitObj& criteria() {
        TXQuery query;
        if (!criteria_) criteria_.emplace(kind, FaturaParametreleriniAl(query, kind));
        return *criteria_;
    }
    AssertionResult runs() {
        if (TIrsTopluFat{criteria()}.Calistir()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << HataMetniOlustur(criteria().HataForm);
    }
    // Loads the invoice as a document of the kind that the criteria bill into, then deletes it
    // with a controller that shares its error form. If loading fails, the deletion is skipped and
    // the complaints tell why.
    AssertionResult deletesInvoice(int serial) {
        TestDocument invoice{criteria().invoiceKind, "M001", number(serial)};
        TFaturaDocNumber controller{invoice->HataForm};
        if (invoice.load() && BelgeSil(*invoice, &controller)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << invoice.complaints();
    }

    // Each row begins with the document type and the number. The cast to an integer drops the
    // padding, so 1|2|M002|600 is sales invoice 2 of M002 with a total of 600.
    Rows headers(std::string_view columns = "CARI_KODU, GENELTOPLAM") {
        return demo.rows(
            fmt::format("SELECT FTIRSIP, CAST(FATIRS_NO AS INT), {} FROM TBLFATUIRS ORDER BY 1, 2", columns));
    }
    Rows lines() {
        return demo.rows("SELECT STHAR_FTIRSIP, CAST(FISNO AS INT), STHAR_GCMIK, STHAR_BF, CAST(IRSALIYE_NO AS INT) "
                         "FROM TBLSTHAR ORDER BY 1, 2, SIRA");
    }
    Rows account() { return demo.rows("SELECT CARI_KOD, BORC, ALACAK FROM TBLCAHAR ORDER BY INC_KEY_NUMBER"); }

    /// Fails each statement of a run in turn.
    void expectAllOrNothing() {
        StatementFaults faults{
            demo,
            session().connections(),
            {"TBLFATUIRS", "TBLSTHAR", "TBLCAHAR", "TBLMUHFIS", "TBLMUHMAS", "TBLFATUEK", "FATUVADE"}};
        // The last number of a series is kept on a connection of its own, and a run goes on without it.
        faults.spared = [](std::string_view statement) { return contains(statement, "TBLFATUNO"); };
        // Faturalasanlar lists the invoices that a run has saved, so after a refused run it has to
        // be empty.
        faults.whenRefused = [&] { EXPECT_THAT(criteria().Faturalasanlar, IsEmpty()); };
        // Each attempt makes a new run and asks for the number again, because the criteria object
        // lives on from one attempt to the next.
        faults.untilDone([&] {
            TIrsTopluFat run{criteria()};
            criteria().FaturaNumarasi = criteria().nextNumber();
            return run.IrsaliyeleriSec() && run.FaturalariOlustur() && run.FaturalariKaydet();
        });
    }

    // Has to stand before demo: members are initialized in the order of declaration, and the
    // initializer of demo calls ports(), which plugs this printer in.
    std::shared_ptr<Printer> printer = std::make_shared<Printer>();
    SampleCompany demo{ports()};
    DocumentKind kind = salesDispatch;
    int notes = 0;

private:
    // Declared last, so that it is destroyed before the company on whose data it was built.
    std::optional<TKisitObj> criteria_;
};

// Grouping by account brings notes 1 and 3 together although note 2 lies between them. Five at 100
// plus 20 percent tax make 600 a note, so M001 owes 1200 and M002 owes 600. The ledger account
// gets the three net amounts, 1500.
TEST_F(BulkInvoicing, TheNotesRowsBecomeThoseOfTheirInvoices) {
    parameters("IRS_CARI = 'E'");
    note();
    note("M002");
    note();
    criteria().FaturalastirmaKirilim = TFaturaKirilim::fkCarikod;
    criteria().BasimYapilsin = true;
    ASSERT_TRUE(runs());

    EXPECT_THAT(headers(), ElementsAre("1|1|M001|1200", "1|2|M002|600"));
    EXPECT_THAT(lines(), ElementsAre("1|1|5|100|1", "1|1|5|100|3", "1|2|5|100|2"));
    EXPECT_THAT(account(), ElementsAre("M001|1200|0", "M002|600|0"));
    EXPECT_THAT(printer->printed, ElementsAre("1 M001", "1 M002"));
    EXPECT_EQ(demo.row("SELECT SUM(TUTAR) FROM TBLMUHFIS WHERE HES_KOD = '600-01-001'"), "1500");
}

// Notes 1 and 3 agree in price and discounts and become one line of 10 that keeps the number of
// note 1. Note 2 differs in price and note 4 in a discount, so they stay apart. The total is 1000
// + 450 + 450 = 1900, with tax 2280, on the credit side because this is a purchase.
TEST_F(BulkInvoicing, OnlyEqualLinesAreMerged) {
    kind = purchaseDispatch;
    demo.switchOn("FATURA", "DOVFIYATKUMULE");
    note("S001");
    note("S001", [](auto&, auto& line) { line.Yed_Bf = 90; });
    note("S001");
    note("S001", [](auto&, auto& line) { line.SatIsk[2] = 10; });
    criteria().MallarBirlessin = true;
    ASSERT_TRUE(runs());

    EXPECT_THAT(lines(), ElementsAre("2|1|10|100|1", "2|1|5|90|2", "2|1|5|100|4"));
    EXPECT_THAT(account(), ElementsAre("S001|0|2280"));
}

TEST_F(BulkInvoicing, KeptNotesComeBackWhenTheInvoiceIsDeleted) {
    parameters("IrsSaklansin = 'E', IRS_CARI = 'E'");
    note();
    note();
    const auto before = std::tuple{headers(), lines(), account()};
    criteria().MallarBirlessin = true;
    ASSERT_TRUE(runs());
    // A kept note changes to type A and holds the number of its invoice in S_YEDEK1. Its lines
    // fall to quantity 0 and name the invoice too, so the quantity of 10 stands on the invoice
    // alone.
    EXPECT_THAT(headers("CAST(S_YEDEK1 AS INT)"), ElementsAre("1|1|NULL", "A|1|1", "A|2|1"));
    EXPECT_THAT(lines(), ElementsAre("1|1|10|100|1", "A|1|0|100|1", "A|2|0|100|1"));
    EXPECT_THAT(account(), ElementsAre("M001|1200|0"));

    ASSERT_TRUE(deletesInvoice(1));
    EXPECT_EQ((std::tuple{headers(), lines(), account()}), before);
}

TEST_F(BulkInvoicing, SerialNumbersFollowTheirLines) {
    demo.change("UPDATE TBLPARAM SET YEDEK12 = 'E'");
    parameters("IrsSaklansin = 'E', SIRALAMA_TURU = 'K'");
    // The first note is of K002 and the second of K001, so the order of the notes differs from
    // that of the item codes. A serial number that was moved by position and not by its line would
    // end up on the wrong item.
    note("M001", [](auto&, auto& line) { line.rest.edit().Stok_Kodu = "K002"; });
    note();
    demo.execute("INSERT INTO TBLSERITRA (SUBE_KODU, KAYIT_TIPI, SERI_NO, STOK_KODU, STRA_INC, TARIH, GCKOD, MIKTAR) "
                 "SELECT 0, 'A', 'S' + STOK_KODU, STOK_KODU, INCKEYNO, STHAR_TARIH, 'C', 5 FROM TBLSTHAR");
    ASSERT_TRUE(runs());
    EXPECT_THAT(demo.rows("SELECT SERI_NO, H.STOK_KODU, STHAR_FTIRSIP, BELGETIP, YEDEK4 FROM TBLSERITRA S "
                          "JOIN TBLSTHAR H ON H.INCKEYNO = S.STRA_INC ORDER BY 1"),
                ElementsAre("SK001|K001|1|J|2", "SK002|K002|1|J|1"));
}

TEST_F(BulkInvoicing, CriteriaSelectTheNotes) {
    parameters("SATISTAEK = 'E'");
    note("M001", [](auto& header, auto&) { header.KOD1 = 'A'; });
    note("M002", [](auto& header, auto&) { header.TARIH = DateTime::of(2026, 6, 1); });
    note("M003", [](auto& header, auto&) { header.ACIKLAMA = "O'Neill"; });
    demo.execute(fmt::format("INSERT INTO DAGDISPATCH VALUES ('34 AB', '{0}')\n"
                             "UPDATE TBLFATUEK SET ACIK8 = 'acil' WHERE FATIRSNO = '{0}'",
                             number(2)));

    using Limit = void (*)(TKisitObj&);
    // Each expected text is made of the last digits of the notes found, in their order. In the
    // last case the plate alone narrows the choice: the account code "34 AB" is a lower limit that
    // sorts before M001, and the first element of EkAciklamalar does not filter, whereas element 7
    // is compared with ACIK8.
    const std::pair<Limit, std::string> cases[] = {
        {[](auto&) {}, "123"},
        {[](auto& k) { k.AltCariKodu = k.UstCariKodu = "M002"; }, "2"},
        {[](auto& k) { k.AltIrsaliyeTarihi = DateTime::of(2026, 6, 2); }, "13"},
        {[](auto& k) { k.UstIrsaliyeNumarasi = number(2); }, "12"},
        {[](auto& k) { k.UstIrsaliyeTipi = ft_Bos; }, ""},
        {[](auto& k) { k.OzelKod1 = "A"; }, "1"},
        {[](auto& k) { k.Aciklama = "O'Neill"; }, "3"},
        {[](auto& k) { k.EkAciklamalar[7] = " acil "; }, "2"},
        {[](auto& k) { k.SqlKisit = "FATANA.CARI_KODU <> 'M002' OR 1 = 0"; }, "13"},
        {[](auto& k) { k.leftOut = {number(1)}; }, "23"},
        {[](auto& k) { k.leftOut = {number(1), number(3)}; }, "2"},
        {[](auto& k) { k.KamyonPlakaNo = k.AltCariKodu = k.EkAciklamalar[0] = "34 AB"; }, "2"},
    };
    for (const auto& [limit, expected] : cases) {
        // Fresh criteria for each case, so that limits do not add up from one case to the next.
        TKisitObj limited{kind, criteria().Prm};
        limit(limited);
        std::string selected;
        for (const auto& found : selectNotes(limited)) selected += found.FatIrsNo.back();
        EXPECT_EQ(selected, expected) << limited.Query.SQL().str();
    }

    // The values differ from column to column, so two fields read from each other's column would
    // show. The payment code has blanks around it, which the reader has to trim.
    demo.execute(fmt::format("UPDATE TBLFATUIRS SET CARI_KOD2 = 'T2', KOD2 = 'B', KDV_DAHILMI = 'E', BAG_TUTAR = 7,"
                             " GENISK1TIP = 1, GENISK2TIP = 2, GENISK3TIP = 3, PLA_KODU = 'PL', KOSULKODU = 'KS',"
                             " PROJE_KODU = 'PR', ODEKOD = ' OK ' WHERE FATIRS_NO = '{}'",
                             number(1)));
    const auto first = selectNotes(criteria()).front();
    EXPECT_EQ(std::tuple(first.CariKodu, first.CariKod2.str(), first.Tipi, first.Kod1, first.Kod2, first.KdvDahilMi,
                         first.BagTutar),
              std::tuple("M001", "T2", ft_Acik, 'A', 'B', 'E', 7));
    EXPECT_EQ(std::tuple(first.GenIskTip[1], first.GenIskTip[2], first.GenIskTip[3], first.PlaKodu, first.KosulKodu,
                         first.ProjeKodu, first.OdeKod),
              std::tuple(1, 2, 3, "PL", "KS", "PR", "OK"));
}

TEST_F(BulkInvoicing, NotesShareAnInvoiceWhileTheyAgree) {
    // The notes exist only in memory. Notes 0 and 1 agree, 2 and 3 share another PlaKodu, and 4
    // has its own OdeKod, hence 2, 2, 1. Once a different PlaKodu no longer separates them the
    // first four join, while the OdeKod still keeps the last one apart.
    std::vector<TIrsaliye> selected(5);
    selected[2].PlaKodu = selected[3].PlaKodu = "P";
    selected[4].OdeKod = "X";
    const auto sizes = [&] {
        std::vector<std::size_t> counts;
        for (const auto& group : groupNotes(selected, criteria())) counts.push_back(group.size());
        return counts;
    };
    EXPECT_THAT(sizes(), ElementsAre(2, 2, 1));
    criteria().PlaKodFarkliIrsBirlessin = true;
    EXPECT_THAT(sizes(), ElementsAre(4, 1));
    criteria().IrsaliyelerBirlessin = false;
    EXPECT_THAT(sizes(), ElementsAre(1, 1, 1, 1, 1));
}

TEST_F(BulkInvoicing, TheInvoiceHasTheNotesDiscountsExtrasAndAverageDays) {
    parameters("FAT_ALTM1_VARMI = 'E', FAT_ALTM2_VARMI = 'E'");
    // The notes are worth 800 and 200. Their discounts of 100 and 50 are summed as amounts, and
    // the first rate is worked out anew: 100 of 1000 is 10 percent. Then 850 plus tax is 1020, and
    // the extras of 7 and 3 make 1030. Weighed by 700 and 150 after discounts, 10 and 34 days
    // average 14.2, so 14 days from 15 June is 29 June.
    note("M001", [](auto& header, auto& line) {
        dueIn(10, 8)(header, line);
        header.GenIskOran[1] = 12.5;
        header.FAT_ALTM1 = 7;
    });
    note("M001", [](auto& header, auto& line) {
        dueIn(34, 2)(header, line);
        header.GenIskOran[2] = 25;
        header.FAT_ALTM2 = 3;
    });
    ASSERT_TRUE(runs());
    EXPECT_THAT(headers("GEN_ISK1O, GEN_ISK1T, GEN_ISK2T, FAT_ALTM1, FAT_ALTM2, GENELTOPLAM, ODEMEGUNU, ODEMETARIHI"),
                ElementsAre("1|1|10|100|50|7|3|1030|14|2026-06-29"));
}

// On the new date the foreign price of 3.125 gives 125 for each of the five, so the rate is 40 and
// the gross 625. With tax that is 750, and a rounding of 50 brings it to 800. The invoice is dated
// 10 days later but falls due on the same day, so 20 of the 30 days are left.
TEST_F(BulkInvoicing, ANoteByItselfKeepsItsDueDateAndTakesTheNewRate) {
    parameters("DOVIZ_TAKIP = 'E', C_yedek12 = 3");
    note("M001", [](auto& header, auto& line) {
        dueIn(30)(header, line);
        line.rest.edit().StHar_DovTip = 1;
        line.StHar_DovFiat = 3.125;
    });
    criteria().IrsaliyelerBirlessin = false;
    criteria().DovizFiyatlariGuncellensin = true;
    criteria().FaturaTarihi = demo.date() + 10;
    ASSERT_TRUE(runs());
    EXPECT_THAT(headers("BRUTTUTAR, YUVARLAMA, GENELTOPLAM, ODEMEGUNU"), ElementsAre("1|1|625|50|800|20"));
}

TEST_F(BulkInvoicing, InstalmentsComeFromThePaymentCode) {
    parameters("CARIDE_BOLUNSUN = 'E'");
    demo.execute("INSERT INTO CAODEMAS VALUES ('IKI')\n"
                 "INSERT INTO CAODETRA (ODEKOD, SIRANO, GUN, ORAN) VALUES ('IKI', 1, 30, 25), ('IKI', 2, 60, 75)");
    note("M001", [](auto& header, auto&) { header.OdeKod = "IKI"; });
    ASSERT_TRUE(runs());
    // The 600 is split 25 to 75 as the payment code says, with an account row for each instalment.
    EXPECT_THAT(account(), ElementsAre("M001|150|0", "M001|450|0"));
}

TEST_F(BulkInvoicing, NotesWithoutAnAmountAreInvoicedToo) {
    parameters("SF_FIAT0 = 'E'");
    note("M001", [](auto&, auto& line) { line.Yed_Bf = 0; });
    ASSERT_TRUE(runs());
    EXPECT_THAT(headers(), ElementsAre("1|1|M001|0"));
}

TEST_F(BulkInvoicing, ASingleNoteIsPricedByItsCondition) {
    parameters("C_yedek16 = 'E'");
    note("M001", [](auto& header, auto& line) {
        header.KOSULKODU = "A";
        line.Yed_Bf = 80;
    });
    // The condition is filled in only after the note is saved, so the note still has its price of
    // 80. The invoice starts again from the list price: 500 less 20 percent is 400, less 10
    // percent is 360, with tax 432. The due date of 1 July is 16 days after 15 June.
    demo.execute(
        "INSERT INTO TBLKOSULMAS (KOSUL_KOD) VALUES ('A')\n"
        "INSERT INTO KOSGENEL (KOSUL_KOD, BASLANGICTAR, ISKORANI, VADETARIHI) "
        "VALUES ('A', '2026-01-01', 10, '2026-07-01')\n"
        "INSERT INTO KOSDETAY (KOSUL_KOD, BASLANGICTARIHI, STOKKODU, DEGERI) VALUES ('A', '2026-01-01', 'K001', 20)");
    criteria().IrsaliyelerBirlessin = false;
    ASSERT_TRUE(runs());
    EXPECT_THAT(headers("BRUTTUTAR, SAT_ISKT, GEN_ISK1T, GENELTOPLAM, ODEMEGUNU"),
                ElementsAre("1|1|500|100|40|432|16"));
}

/// Invoices are numbered on from 7.
struct SplitByCondition : BulkInvoicing {
    SplitByCondition() {
        parameters("IrsaliyeParcalama = 'E', IrsSaklansin = 'E', FAT_ALTM1_VARMI = 'E'");
        demo.switchOn("FATURA", "KOSULAGOREKALEMBIRLESTIR");
        demo.execute("INSERT INTO TBLFATUNO (SUBE_KODU, TIP, NUMARA) VALUES (0, '1', '000000000000007')");
    }

    /// A note of M001 with extras of 10, and a line for each condition.
    void noteOf(const std::vector<std::string>& conditions, double price = 100) {
        // The iterator is shared with the callback by reference and moves on once for each line,
        // which is why the line count passed to note() must equal the number of conditions.
        auto condition = conditions.begin();
        note(
            "M001",
            [&](auto& header, auto& line) {
                header.FAT_ALTM1 = 10;
                line.rest.edit().KOSULKODU = *condition++;
                line.Yed_Bf = price;
            },
            static_cast<int>(conditions.size()));
    }
    /// The first note is of C, the second of none, and the third of B and C.
    void threeNotes(double firstPrice = 100) {
        noteOf({"C"}, firstPrice);
        noteOf({""});
        noteOf({"B", "C"});
    }
    Rows notesHeaders() { return headers("KOSULKODU, GENELTOPLAM, CAST(S_YEDEK1 AS INT)"); }
};

// An invoice for each condition in the order of their codes, numbered after the last that was used. A note that a part
// bills whole becomes a billed one; one that it bills in part stays, with a billed copy; the second note stays open.
TEST_F(SplitByCondition, BillsTheLinesOfEachConditionByThemselvesAndChargesTheExtrasOnce) {
    threeNotes();
    // This number is passed over: in a split run the stored 7 decides, and the invoices become 8
    // and 9.
    criteria().FaturaNumarasi = number(20);
    criteria().MallarBirlessin = true;
    ASSERT_TRUE(runs());
    // Invoice 8 is 500 plus 100 of tax plus 30 of extras; invoice 9 is 1000 plus 200 and has none.
    // Note 3 is billed by both, but its header names only the first, 8.
    EXPECT_THAT(notesHeaders(), ElementsAre("1|8|B|630|NULL", "1|9|C|1200|NULL", "3|2|NULL|610|NULL", "E|1|NULL|610|9",
                                            "E|3|NULL|1210|8"));
    // The billed lines name their invoice one by one: of note 3, the line of B points to 8 and
    // that of C to 9.
    EXPECT_THAT(lines(),
                ElementsAre("1|8|5|100|3", "1|9|10|100|1", "3|2|5|100|2", "E|1|0|100|9", "E|3|0|100|8", "E|3|0|100|9"));
    EXPECT_THAT(account(), ElementsAre("M001|630|0", "M001|1200|0"));

    ASSERT_TRUE(deletesInvoice(8));
    // Only the line that invoice 8 had billed returns to an open note 3. The line billed by 9
    // stays with the billed copy.
    EXPECT_THAT(lines(), ElementsAre("1|9|10|100|1", "3|2|5|100|2", "3|3|5|100|3", "E|1|0|100|9", "E|3|0|100|9"));
}

TEST_F(SplitByCondition, APartThatIsRefusedStopsTheRunAndThoseBeforeItStay) {
    // The price of 0 is on note 1, which has only condition C. B comes first and is saved as
    // invoice 8, then the part of C is refused. Note 3 therefore stays open with its line of C,
    // beside a billed copy for B.
    threeNotes(0);
    EXPECT_FALSE(runs());
    EXPECT_THAT(criteria().Faturalasanlar, ElementsAre(number(8) + '\x1b' + "M001"));
    EXPECT_THAT(notesHeaders(), ElementsAre("1|8|B|630|NULL", "3|1|NULL|10|NULL", "3|2|NULL|610|NULL",
                                            "3|3|NULL|1210|NULL", "E|3|NULL|1210|8"));
    EXPECT_THAT(lines(), ElementsAre("1|8|5|100|3", "3|1|5|0|1", "3|2|5|100|2", "3|3|5|100|3", "E|3|0|100|8"));
}

// Only B makes a part here, as lines without a condition stay open. With a second part, the first
// would rightly remain after a failure and the check for all or nothing would not hold.
TEST_F(SplitByCondition, SavesAPartWholeOrNotAtAll) {
    parameters("c_yedek3 = 'E'");
    noteOf({"B"});
    noteOf({""});
    noteOf({"B", ""});
    expectAllOrNothing();
}

TEST_F(BulkInvoicing, SavesAnInvoiceAndRetiresItsNotesOrDoesNeither) {
    parameters("IRS_CARI = 'E'");
    note();
    criteria().MallarBirlessin = true;
    expectAllOrNothing();
}

TEST_F(BulkInvoicing, ANoteThatAnotherRunHasBilledIsNotBilledAgain) {
    parameters("IrsSaklansin = 'E'");
    note();
    TKisitObj late{kind, criteria().Prm};
    TIrsTopluFat slower{late};
    // The slower run has selected the note and built its invoice before the other one saves. Its
    // selection is out of date by then, so saving has to check the notes again and refuse.
    ASSERT_TRUE(slower.IrsaliyeleriSec() && slower.FaturalariOlustur());
    ASSERT_TRUE(runs());

    EXPECT_FALSE(slower.FaturalariKaydet());
    EXPECT_THAT(HataMetniOlustur(late.HataForm), HasSubstr("faturalanmış"));
    EXPECT_THAT(headers(), ElementsAre("1|1|M001|600", "A|1|M001|600"));
}

} // namespace
} // namespace talvoren::test
