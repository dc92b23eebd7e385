#include "core/data/query.hpp"
#include "costing/stock_cost/stock_cost_run.hpp"
#include "platform/base/errors.hpp"
#include "platform/tsql/embedded.hpp"
#include "stock/costs/cost.hpp"
#include "support/books/books.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

#include <functional>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

/// In 100 at 10, in 200 at 13, out 150, in 100 at 18, out 100, all in March; the issues are sold at 20.
class StockCostStory : public testing::Test {
protected:
    StockCostStory() {
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, GRUP_KODU) VALUES ('S1', 'G1'), ('S2', 'G2')
            INSERT INTO TBLSTSABITEK (STOK_KODU, TUR, BIRIM_MALIYET) VALUES ('S1', 'T', 0), ('S2', 'T', 7)
            INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_GCMIK, STHAR_BF,
                                  STHAR_NF, STHAR_IAF) VALUES
                (0, 'S1', '2026-03-02', 'J', 'G', 100, 10, 10, 0),
                (0, 'S1', '2026-03-05', 'J', 'G', 200, 13, 13, 0),
                (0, 'S1', '2026-03-10', 'J', 'C', 150, 20, 20, 0),
                (0, 'S1', '2026-03-15', 'J', 'G', 100, 18, 18, 0),
                (0, 'S1', '2026-03-20', 'J', 'C', 100, 20, 20, 0),
                (0, 'S2', '2026-03-20', 'J', 'C', 5, 20, 20, 3))");
    }

    /// March, one cycle, the group G1; `adjust` changes what it wants first.
    void run(StockCostMethod method, const std::function<void(TKavXStokMaliyet&)>& adjust = {}) {
        TKavXStokMaliyet costing{CallerMode::automation};
        costing.MaliyetTipi = method;
        costing.BasTarih = DateTime::of(2026, 3, 1);
        costing.BitTarih = DateTime::of(2026, 3, 31);
        costing.DonguSayisi = 1;
        costing.filter.GrupKodu = "G1";
        costing.ShowMessageAfterExecute = false;
        if (adjust) adjust(costing);
        costing.Calistir();
    }

    /// The issues' costs, the card's unit cost, and what the issues and the stock left are worth.
    std::vector<std::string> costs() {
        auto figures = demo.rows("SELECT STHAR_IAF FROM TBLSTHAR WHERE STHAR_GCKOD = 'C' ORDER BY INCKEYNO");
        for (const auto& row :
             demo.rows("SELECT ROUND(E.BIRIM_MALIYET, 4), ROUND(SUM(H.STHAR_GCMIK * H.STHAR_IAF), 4), "
                       "ROUND(E.BIRIM_MALIYET * 150, 4) FROM TBLSTSABITEK E JOIN TBLSTHAR H ON "
                       "H.STOK_KODU = E.STOK_KODU AND H.STHAR_GCKOD = 'C' WHERE E.STOK_KODU = 'S1' "
                       "GROUP BY E.BIRIM_MALIYET"))
            figures.push_back(row);
        return figures;
    }

    TestCompany demo;
    TestSession current{demo};
};

// Receipts of 5,400 are the issues and the stock left, at each method's costs; the other item is left alone, and a
// second run changes nothing.
TEST_F(StockCostStory, EachIssueCarriesItsCostAndTheCardItsUnitCost) {
    const struct {
        StockCostMethod method;
        std::vector<std::string> costs;
    } cases[]{
        {StockCostMethod::average, {"13.5", "13.5", "3", "13.5|3375|2025"}},
        {StockCostMethod::fifo, {"11", "13", "3", "16.3333|2950|2450"}},
        {StockCostMethod::lifo, {"13", "18", "3", "11|3750|1650"}},
    };
    for (const auto& [method, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(method));
        run(method);
        EXPECT_EQ(costs(), expected);
        const auto movements = demo.rows("SELECT * FROM TBLSTHAR ORDER BY INCKEYNO");
        run(method);
        EXPECT_EQ(demo.rows("SELECT * FROM TBLSTHAR ORDER BY INCKEYNO"), movements);
        EXPECT_THAT(demo.rows("SELECT BIRIM_MALIYET FROM TBLSTSABITEK WHERE STOK_KODU = 'S2'"), ElementsAre("7"));
    }
    EXPECT_THAT(faultsInBooks(demo), testing::IsEmpty());
}

// While a run of the whole period costs, a stock cost query that its handler makes reads from the period's start too;
// the end of the run, the last text, is past that.
TEST_F(StockCostStory, ItsHandlerSeesTheStockCostQueriesReadThePeriodAsTheRunDoes) {
    for (const bool yearly : {true, false}) {
        std::vector<bool> heard;
        run(StockCostMethod::average, [&](TKavXStokMaliyet& costing) {
            costing.YillikIslemYapilacak = yearly;
            costing.BasTarih = DateTime::of(2026, 1, 1);
            costing.onProgress = [&] { heard.push_back(CumulativeCostRange::on()); };
        });
        EXPECT_THAT(heard, ElementsAre(yearly, false));
    }
}

// Every statement of the average's pass that writes the movements searches them by the item, the direction and the
// kind of movement, the costs and prices of the issues too, whose items are also chosen by their card's kind: each
// changes a few kinds of an item's movements, and would otherwise read all that go the same way.
TEST_F(StockCostStory, ItsStatementsSearchTheMovementsByTheItemTheDirectionAndTheKind) {
    std::vector<std::string> searches;
    {
        const tsql::PlanTraceScope trace{[&](std::string_view sql, std::span<const std::string> plan) {
            if (sql.starts_with("UPDATE") && sql.find("\"TBLSTHAR\" AS t1") != std::string_view::npos)
                searches.push_back(plan.front());
        }};
        run(StockCostMethod::average);
    }
    EXPECT_THAT(searches, testing::SizeIs(testing::Ge(6)));
    EXPECT_THAT(searches, testing::Each(testing::HasSubstr("(STOK_KODU=? AND STHAR_GCKOD=? AND STHAR_HTUR=?")));
}

// Branch 0 costs its sales first; what it sent to branch 1 then takes its cost on the receipts of that transfer. A
// receipt whose slip has no outgoing line of the item keeps its prices.
TEST(StockCostPerBranch, ATransferReceiptTakesThePriceOfItsOutgoingLineOnlyWhereItHasOne) {
    TestCompany demo;
    demo.execute(R"(
        INSERT INTO TBLSUBELER (SUBE_KODU, ISLETME_KODU, UNVAN, MERKEZMI) VALUES (1, 1, 'Şube', 'H')
        INSERT INTO TBLSTSABIT (STOK_KODU) VALUES ('S1')
        INSERT INTO TBLSTSABITEK (STOK_KODU, TUR) VALUES ('S1', 'T')
        INSERT INTO TBLFATUIRS (SUBE_KODU, FTIRSIP, FATIRS_NO, GELSUBE_KODU, GITSUBE_KODU) VALUES
            (1, '9', 'T1', 0, 1), (1, '9', 'T2', 0, 1)
        INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, STHAR_TARIH, STHAR_HTUR, STHAR_GCKOD, STHAR_FTIRSIP, FISNO, SIRA,
                              STHAR_BGTIP, C_YEDEK6, STHAR_ACIKLAMA, STHAR_GCMIK, STHAR_BF, STHAR_NF) VALUES
            (0, 'S1', '2026-03-02', 'J', 'G', '2', 'A1', 1, 'F', '', '', 100, 10, 10),
            (0, 'S1', '2026-03-03', 'B', 'C', '8', 'T1', 1, 'I', '', '', 40, 0, 0),
            (1, 'S1', '2026-03-03', 'B', 'G', '9', 'T1', 1, 'I', '', '', 40, 0, 0),
            (1, 'S1', '2026-03-04', 'B', 'G', '9', 'T2', 1, 'I', '', '', 5, 7, 7),
            (1, 'S1', '2026-03-04', 'B', 'G', '9', 'T3', 1, 'I', 'X', '0', 5, 6, 6))");
    TestSession current{demo};
    current->SubeListesi = {1};

    TKavXStokMaliyet costing{CallerMode::automation};
    costing.SubeBazMaliyetHesapla = true;
    costing.BasTarih = DateTime::of(2026, 3, 1);
    costing.BitTarih = DateTime::of(2026, 3, 31);
    costing.DonguSayisi = 1;
    costing.ShowMessageAfterExecute = false;
    costing.Calistir();
    EXPECT_THAT(demo.rows("SELECT FISNO, STHAR_NF, STHAR_BF FROM TBLSTHAR WHERE SUBE_KODU = 1 ORDER BY INCKEYNO"),
                ElementsAre("T1|10|10", "T2|7|7", "T3|6|6"));

    // The cost-centre branch goes into SQL as a number.
    costing.MaliyetMerkezSubeKodu = "0) OR (1=1";
    EXPECT_THROW(costing.Calistir(), EConvertError);
}

} // namespace
} // namespace talvoren::test
