/*
 * Takes a document of each kind through one life: saved and loaded, copied to number 2, renumbered
 * to 7, and then both deleted. After each of the last four steps expectDocuments compares the
 * tables with the numbers that should be left, and passes the count on to the stock and posting
 * checks. What a kind should leave is worked out from its properties. The test must set hasTexts
 * and hasNotes before the first check, because they decide which side tables should hold rows.
 */
#include "documents/flows/flows.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

struct EveryKindFlows : Flows, WithParamInterface<int> {
    const DocumentKind kind = static_cast<DocumentKind>(GetParam());
    const bool sells = directionOf(kind) == outgoing;

    std::string account() const {
        if (isWarehouseSlip(kind)) return "";
        return kind == localTransfer ? sundryAccount : sells ? "M001" : "S001";
    }

    void fill(TestDocument& document) const {
        auto& header = document->Ust;
        if (DepoBelgesiMi(kind)) header.AMBHARTUR = isTransfer(kind) ? 'B' : 'C';
        if (kind == transfer) {
            header.GelSube_Kodu = 1;
            header.CARI_KOD2 = "M002";
        }
        document->FatuEk.Acik[1] = "text";
        // The lines come to 2 x 100 + 4 x 25 = 300, the gross total read back at the end; 60 of
        // VAT makes the 360 in the postings.
        for (auto* line : {&document.add("K001", 2, 100), &document.add("K002", 4, 25)}) {
            line->rest.edit().Depo_Kodu = 1;
            line->notes.edit().ACIKLAMA[1] = "note";
            if (isTransfer(kind)) line->rest.edit().receivingWarehouse = kind == transfer ? 3 : 2;
        }
    }

    Rows numbersIn(const SqlText& column, const SqlText& table) {
        return demo.rows(sql("SELECT DISTINCT CAST({0} AS INT) FROM {1} ORDER BY 1", column, table).str());
    }

    /// The books hold documents of these numbers, each like the first, and nothing else.
    void expectDocuments(const Rows& numbers) {
        const int count = static_cast<int>(numbers.size());
        EXPECT_EQ(numbersIn("FATIRS_NO", headerTable(kind, TableAccess::direct)), numbers);
        EXPECT_EQ(numbersIn("FISNO", lineTable(kind, TableAccess::direct)), numbers);
        // The condition travels with the table name, so it lands between FROM and ORDER BY in the
        // statement.
        EXPECT_EQ(numbersIn("FATIRSNO", "TBLFATUEK WHERE ACIK1 = 'text'"), hasTexts ? numbers : Rows{});
        EXPECT_EQ(numbersIn("FATNO", "TBLSSATIRAC WHERE ACIKLAMA1 = 'note'"), hasNotes ? numbers : Rows{});
        // A document holds 2 of K001, so two documents move 4.
        expectStock(2 * count);
        expectPostings(numbers, count);
    }

    void expectStock(int quantity) {
        const bool moves = propertiesOf(kind).tables == LineTable::movements && !isBilledDispatchNote(kind);
        EXPECT_EQ(stockOf("K001", 1), std::to_string(moves ? (sells ? -quantity : quantity) : 0));
        EXPECT_EQ(stockOf("K001", 2), std::to_string(kind == localTransfer ? quantity : 0));
        EXPECT_EQ(stockOf("K001", 3, 1), std::to_string(kind == transfer ? quantity : 0));
    }

    void expectPostings(const Rows& numbers, int count) {
        // Without the count, an empty ledger would be compared with three lines of amount 0.
        const bool posts = isInvoice(kind) && count > 0;
        EXPECT_EQ(numbersIn("BELGE_NO", "TBLCAHAR"), posts ? numbers : Rows{});
        EXPECT_EQ(movements(), Rows(posts ? numbers.size() : 0, sells ? "M001|360|0" : "S001|0|360"));
        // Movements are listed per document, the ledger per account: two sales invoices give two
        // rows of 360, but one ledger line of 720.
        const auto line = [&](const char* code, int amount) {
            return fmt::format("{}-01-001|{}", code, amount * count);
        };
        const auto expected = sells ? Rows{line("120", 360), line("391", -60), line("600", -300)}
                                    : Rows{line("153", 300), line("191", 60), line("320", -360)};
        EXPECT_EQ(ledger(), posts ? expected : Rows{});
    }

    bool hasTexts = false;
    bool hasNotes = false;
};

TEST_P(EveryKindFlows, IsCopiedRenumberedAndDeleted) {
    demo.change("UPDATE TBLPARAM SET LOCAL_DEPO = 'E'");
    setParameters("C_YEDEK3 = 'E', SATISTAEK = 'E', ALISTAEK = 'E'");
    TestDocument document{kind, account()};
    hasTexts = document->YonParametresiAcikMi();
    hasNotes = document->keepsLineNotes();
    fill(document);
    ASSERT_TRUE(savesAndLoads(document));

    ASSERT_TRUE(copies(document, {.number = number(2), .account = {}}));
    expectDocuments({"1", "2"});

    ASSERT_TRUE(changesKey(document, {.number = number(7), .account = account()}));
    expectDocuments({"2", "7"});

    ASSERT_TRUE(deletes(document));
    expectDocuments({"2"});

    // A fresh object reads the copy after its source is gone, which shows that the copy has a
    // header and lines of its own.
    TestDocument copy{kind, account(), number(2)};
    ASSERT_TRUE(copy.load());
    EXPECT_EQ(copy->Ust.BRUTTUTAR, 300);
    EXPECT_EQ(copy->Kalemler.IlkKalem().rest->StHar_GCMik, 2);
    ASSERT_TRUE(deletes(copy));
    expectDocuments({});
}

// Range leaves out its end, so the kinds must be numbered from 0 without gaps.
INSTANTIATE_TEST_SUITE_P(Flows, EveryKindFlows, Range(0, documentKindCount));

} // namespace
} // namespace talvoren::test
