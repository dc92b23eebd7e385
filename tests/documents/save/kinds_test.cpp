/*
 * Saves, loads, changes and saves again one document of each kind, and checks stock, account
 * movements and ledger after both rounds. The table of cases says what a kind should do; EveryKind
 * reads the current case through GetParam() and turns it into expectations. The document is
 * refilled from the database by savesAndLoads, so what is compared is what was stored.
 */
#include "documents/save/saving.hpp"

#include <fmt/core.h>

namespace talvoren::test {
namespace {

using enum DocumentKind;
using namespace testing;

enum class Posts { nothing, sale, purchase };

struct KindCase {
    DocumentKind kind;
    const char* account;
    // -1 takes goods out, 1 brings them in and 0 leaves stock alone. It is multiplied by the
    // quantity, so 2 pieces on a sales invoice are expected as -2.
    int stockSign; ///< In warehouse 1.
    Posts posts = Posts::nothing;
};

// Cases that name no posting fall back to Posts::nothing, and then movements and ledger must both
// be empty.
constexpr KindCase cases[] = {
    {salesInvoice, "M001", -1, Posts::sale},
    {purchaseInvoice, "S001", 1, Posts::purchase},
    {salesDispatch, "M001", -1},
    {purchaseDispatch, "S001", 1},
    {transfer, "M001", -1},
    {localTransfer, sundryAccount, -1},
    {purchaseOrder, "S001", 0},
    {salesOrder, "M001", 0},
    {receiptSlip, "", 1},
    {issueSlip, "", -1},
    {billedSalesDispatch, "M001", 0},
    {billedPurchaseDispatch, "S001", 0},
    {purchaseRequest, "S001", 0},
    {purchaseOffer, "S001", 0},
    {salesRequest, "M001", 0},
    {salesOffer, "M001", 0},
    {partBilledSalesDispatch, "M001", 0},
    {partBilledPurchaseDispatch, "S001", 0},
    {salesProforma, "M001", 0},
    {purchaseProforma, "S001", 0},
    {closedExportDispatch, "M001", -1},
};
// A new kind stops the build until it has a row here. Just the number of rows is compared, so a
// kind listed twice in place of another would pass.
static_assert(std::size(cases) == documentKindCount);

struct EveryKind : Saving, WithParamInterface<KindCase> {
    // Warehouse 1 is fixed because expectStock looks there; a transfer also needs the warehouse
    // that receives the goods.
    TGnlKalem& add(TestDocument& document, const char* item, double quantity, double price) {
        auto& line = document.add(item, quantity, price);
        line.rest.edit().Depo_Kodu = 1;
        if (isTransfer(GetParam().kind)) line.rest.edit().receivingWarehouse = receivingWarehouse();
        return line;
    }
    std::int16_t receivingWarehouse() const { return GetParam().kind == transfer ? 3 : 2; }

    void expectStock(const char* item, int quantity) {
        const auto& [kind, account, stockSign, posts] = GetParam();
        EXPECT_EQ(stockOf(item, 1), std::to_string(stockSign * quantity)) << item;
        if (!isTransfer(kind)) return;
        // The receiving side gains what warehouse 1 loses. A transfer arrives in branch 1, the
        // GelSube_Kodu set in the test, and a local transfer stays in branch 0.
        EXPECT_EQ(stockOf(item, receivingWarehouse(), kind == transfer ? 1 : 0), std::to_string(quantity)) << item;
    }

    // Ledger amounts are signed, debit positive, and cancel out: a sale of 300 with 60 VAT gives
    // 360 - 60 - 300 = 0. A purchase mirrors this with the supplier at -360.
    void expectPostings(int net, int vat) {
        const auto line = [](const char* account, int amount) { return fmt::format("{}|{}", account, amount); };
        switch (GetParam().posts) {
        case Posts::sale:
            EXPECT_THAT(movements(), ElementsAre(fmt::format("M001|{}|0", net + vat)));
            EXPECT_THAT(ledger(),
                        ElementsAre(line("120-01-001", net + vat), line("391-01-001", -vat), line("600-01-001", -net)));
            break;
        case Posts::purchase:
            EXPECT_THAT(movements(), ElementsAre(fmt::format("S001|0|{}", net + vat)));
            EXPECT_THAT(ledger(),
                        ElementsAre(line("153-01-001", net), line("191-01-001", vat), line("320-01-001", -net - vat)));
            break;
        case Posts::nothing: EXPECT_THAT(movements(), IsEmpty()); EXPECT_THAT(ledger(), IsEmpty());
        }
    }
};

TEST_P(EveryKind, IsSavedLoadedAndChanged) {
    const auto kind = GetParam().kind;
    demo.change("UPDATE TBLPARAM SET LOCAL_DEPO = 'E'");
    TestDocument document{kind, GetParam().account};
    auto& header = document->Ust;
    if (DepoBelgesiMi(kind)) header.AMBHARTUR = isTransfer(kind) ? 'B' : 'C';
    if (kind == transfer) {
        header.GelSube_Kodu = 1;
        header.CARI_KOD2 = "M002";
    }
    add(document, "K001", 2, 100);
    add(document, "K002", 4, 25);
    ASSERT_TRUE(savesAndLoads(document));

    auto& lines = document->Kalemler.Liste;
    EXPECT_EQ(header.Tip, kind);
    EXPECT_EQ(header.BRUTTUTAR, 300);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(std::tuple(lines[1].rest->Stok_Kodu.str(), lines[1].rest->StHar_GCMik, lines[1].StHar_NF),
              std::tuple("K002", 4, 25));
    expectStock("K001", 2);
    // 2 * 100 + 4 * 25 = 300, and 20 % VAT on it is 60.
    expectPostings(300, 60);

    // Read before the next save, because loading fills the lines anew.
    const auto firstKey = lines[0].INCKEYNO;
    header.ACIKLAMA = "changed";
    lines[0].rest.edit().StHar_GCMik = 5;
    // The line is just marked and stays in the list until the save; after loading, the added line
    // has taken its place and the count is 2 again.
    lines[1].flags.add(LineFlag::deleted);
    add(document, "K002", 1, 50).flags.add(LineFlag::added);
    ASSERT_TRUE(savesAndLoads(document));

    EXPECT_EQ(header.ACIKLAMA, "changed");
    // 5 * 100 + 1 * 50 = 550, with VAT of 110.
    EXPECT_EQ(header.BRUTTUTAR, 550);
    ASSERT_EQ(lines.size(), 2);
    // The changed line must keep its key, so it is updated and not written as a new one.
    EXPECT_EQ(std::pair(lines[0].INCKEYNO, lines[0].rest->StHar_GCMik), std::pair(firstKey, 5.0));
    // 5 and 1, not 7 and 5: the second save replaces the stock effect of the first.
    expectStock("K001", 5);
    expectStock("K002", 1);
    expectPostings(550, 110);
    // A transfer between branches is stored under two headers, each with both lines, the other
    // kinds under one. A second save must not add headers.
    EXPECT_EQ(
        demo.row(sql("SELECT COUNT(*), MAX(FATKALEM_ADEDI) FROM {}", headerTable(kind, TableAccess::direct)).str()),
        kind == transfer ? "2|2" : "1|2");
    // Still number 1 after two saves: changing a document uses up no new number.
    EXPECT_EQ(demo.row("SELECT TIP, NUMARA FROM TBLFATUNO"), fmt::format("{}|000000000000001", codeOf(kind)));
}

// Test names may hold letters, digits and underscores only and must differ, so the kind's numeric
// value serves as the suffix.
INSTANTIATE_TEST_SUITE_P(Saving, EveryKind, ValuesIn(cases),
                         [](const auto& test) { return "Kind" + std::to_string(static_cast<int>(test.param.kind)); });

} // namespace
} // namespace talvoren::test
