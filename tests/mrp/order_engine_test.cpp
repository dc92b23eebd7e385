/*
 * Checks how TSipEngine sums what is still open for an item, on supplier orders, requisitions and
 * work orders, over the session's company and the further ones it is given. The fixture fills two
 * companies once per test, with rows that must count beside rows that must not. Each test then
 * puts questions through totals(), which turns the engine's result fields into one comparable
 * value. Because an engine keeps its answers, the tests change the choice, the window or the
 * engine itself whenever they need a fresh one.
 */
#include "mrp/engines/order_engine.hpp"
#include "planning_fixture.hpp"
#include "platform/base/errors.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

/// Open supplier orders, requisitions and work orders of H1, K1 and P in DEMO and in a second company, DEMO2.
class OrderEngine : public testing::Test {
protected:
    // The second company is a copy of the database file, so it is made before the first statement
    // runs; DEMO2 then holds none of the rows below except those inserted with its prefix.
    OrderEngine() {
        addSecondCompany(demo);
        // Several rows are there to be left out: PO2 and W2 are closed, SO1 is a customer order,
        // F1 is of another kind than the requisition R1, and W1's movement of 9 goes out ('C')
        // instead of in.
        demo.execute(R"(
            -- Deliveries, and a requisition line ordered in part.
            INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR, STHAR_ACIKLAMA,
                                  STHAR_SIPNUM, STRA_SIPKONT, STHAR_GCMIK) VALUES
                ('H1', '2026-03-04', '4', 'G', 'A', 'S1', 'PO1', 1, 4), ('H1', '2026-03-04', '4', 'G', 'A', 'S1', 'PO1', 3, 3)
            INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH, KAPATILMIS) VALUES
                ('7', 'PO1', 'S1', '2026-03-01', NULL), ('7', 'PO2', 'S1', '2026-03-01', 'E'),
                ('6', 'SO1', 'C1', '2026-03-01', NULL)
            INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STHAR_ACIKLAMA, STHAR_GCKOD, STRA_SIPKONT, STOK_KODU, YAPKOD,
                                    STHAR_GCMIK, STHAR_TESTAR, AMBAR_KABULNO, STRA_IRSKONT) VALUES
                ('7', 'PO1', 'S1', 'G', 1, 'H1', NULL, 10, '2026-03-10', NULL, 0),
                ('7', 'PO1', 'S1', 'G', 2, 'H1', NULL, 5, '2026-04-10', NULL, 0),
                ('7', 'PO1', 'S1', 'G', 3, 'H1', NULL, 3, '2026-03-10', NULL, 0),
                ('7', 'PO1', 'S1', 'G', 4, 'H1', NULL, 1, '2026-03-31', NULL, 0),
                ('7', 'PO1', 'S1', 'G', 5, 'H1', NULL, 2, NULL, NULL, 0),
                ('7', 'PO1', 'S1', 'G', 6, 'K1', 'A', 3, '2026-03-10', NULL, 0),
                ('7', 'PO1', 'S1', 'G', 7, 'K1', 'B', 4, '2026-03-10', NULL, 0),
                ('7', 'PO2', 'S1', 'G', 1, 'H1', NULL, 7, '2026-03-10', NULL, 0),
                ('7', 'PO2', 'S1', 'G', 2, 'H1', NULL, 1, '2026-03-10', 'R1', 2),
                ('6', 'SO1', 'C1', 'C', 1, 'H1', NULL, 9, '2026-03-10', NULL, 0)
            INSERT INTO TBLTEKLIFMAS (FTIRSIP, FATIRS_NO, TARIH) VALUES ('C', 'R1', '2026-03-01'), ('D', 'F1', '2026-03-01')
            INSERT INTO TBLTEKLIFTRA (STHAR_FTIRSIP, FISNO, STHAR_GCKOD, STRA_SIPKONT, STOK_KODU, STHAR_GCMIK, STHAR_TESTAR)
            VALUES ('C', 'R1', 'G', 1, 'H1', 8, '2026-03-05'), ('C', 'R1', 'G', 2, 'H1', 6, '2026-02-27'),
                   ('D', 'F1', 'G', 1, 'H1', 50, '2026-03-05')
            INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR, TARIH, TESLIM_TARIHI, KAPALI) VALUES
                ('W1', 'P', 20, '2026-03-01', '2026-03-12', 'H'), ('W2', 'P', 4, '2026-03-01', '2026-03-20', 'E'),
                ('W3', 'P', 6, '2026-03-01', '2026-05-01', 'H'), ('W5', 'P', 3, '2026-03-01', '2026-03-02', 'H')
            INSERT INTO TBLSTHAR (STOK_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_BGTIP, STHAR_SIPNUM,
                                  STHAR_GCMIK) VALUES
                ('P', '2026-03-05', 'G', 'C', 'U', 'W1', 5), ('P', '2026-03-05', 'G', 'C', 'U', 'W5', 4),
                ('P', '2026-03-05', 'C', 'C', 'U', 'W1', 9)
            INSERT INTO DEMO2..TBLSIPAMAS (FTIRSIP, FATIRS_NO, TARIH) VALUES ('7', 'PO9', '2026-03-01')
            INSERT INTO DEMO2..TBLSIPATRA (STHAR_FTIRSIP, FISNO, STHAR_GCKOD, STOK_KODU, STHAR_GCMIK, STHAR_TESTAR)
            VALUES ('7', 'PO9', 'G', 'H1', 2, '2026-03-15')
            INSERT INTO DEMO2..TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR, TARIH, TESLIM_TARIHI) VALUES
                ('W4', 'P', 7, '2026-03-01', '2026-03-14'))");
        // As the deliveries left them.
        EXPECT_THAT(demo.rows("SELECT FIRMA_DOVTUT FROM TBLSIPATRA WHERE FISNO = 'PO1' AND STRA_SIPKONT IN (1, 3)"),
                    testing::ElementsAre("4", "3"));
        EXPECT_THAT(demo.rows("SELECT FIRMA_DOVTUT FROM TBLTEKLIFTRA WHERE FISNO = 'R1' AND STRA_SIPKONT = 2"),
                    testing::ElementsAre("1"));
    }

    // Filled by position as orders, work orders, requisitions. The doubles are compared exactly,
    // which holds here because the quantities are small whole numbers.
    struct Totals {
        double orders, workOrders, requisitions;
        bool operator==(const Totals&) const = default;
    };
    // Asks one question and copies the answer out at once, since the engine reports through its
    // own fields and not through a return value.
    static Totals totals(TSipEngine& engine, const std::string& item, const std::string& variant,
                         const AcikBelgeSecimi& choice, DateTime from, DateTime upTo) {
        // The engine takes the end of the window before its start, the reverse of this helper's
        // order; both are DateTime, so a swap would still compile.
        EXPECT_TRUE(engine.AcikMiktarlariBul(item, variant, choice, upTo, from));
        return {engine.AcikSiparis, engine.AcikIsemri, engine.AcikTalep};
    }

    // Declared before the session, which is built on it and must be destroyed first.
    TestCompany demo;
    TestSession current{demo};
    // Counts all three kinds, with the work order number ranges left empty, so no number is shut
    // out.
    const AcikBelgeSecimi all{.SipKont = true, .IsEmriKont = true, .TalepKontrol = true};
    const DateTime march1 = DateTime::of(2026, 3, 1);
    const DateTime march31 = DateTime::of(2026, 3, 31);
};

TEST_F(OrderEngine, OpenQuantitiesDueInTheWindowAreSummedOverTheCompanies) {
    // An empty list still covers the session's own company; the list names further ones.
    TSipEngine alone{{}};
    // Orders: 6 of the first line, 1 due on the last day, 2 due with their order on the 1st; requisitions: 8.
    EXPECT_EQ(totals(alone, "H1", "", all, march1, march31), (Totals{9, 0, 8}));
    // Work orders: 20 less the 5 produced of W1; W5 produced more than it was for.
    EXPECT_EQ(totals(alone, "P", "", all, march1, march31), (Totals{0, 15, 0}));

    TSipEngine both{{"demo2"}};
    EXPECT_EQ(both.SirketListesi, std::vector<std::string>{"DEMO2"});
    // DEMO2 adds PO9's 2 here, and W4's 7 to the work orders below.
    EXPECT_EQ(totals(both, "H1", "", all, march1, march31), (Totals{9 + 2, 0, 8}));
    EXPECT_EQ(totals(both, "P", "", all, march1, march31), (Totals{0, 15 + 7, 0}));
}

// Without bounds the April order line of 5, the February requisition's 5 and W3, due in May, come
// in as well.
TEST_F(OrderEngine, EmptyBoundsAreNoLimit) {
    TSipEngine engine{{"DEMO2"}};
    EXPECT_EQ(totals(engine, "H1", "", all, {}, {}), (Totals{6 + 5 + 1 + 2 + 2, 0, 8 + 5}));
    // Up to and including 10 March: the 6 due that day and the undated line's 2 count, while PO9,
    // due on the 15th, does not.
    EXPECT_EQ(totals(engine, "H1", "", all, DateTime{2}, march1 + 9), (Totals{6 + 2, 0, 8 + 5}));
    // From 13 March on, W1, due on the 12th, falls out; W4's 7 and W3's 6 remain.
    EXPECT_EQ(totals(engine, "P", "", all, march1 + 12, {}), (Totals{0, 7 + 6, 0}));
}

// The ranges include their end numbers. W2 is closed and W5 has nothing left, so the sums are made
// of W1 with 15, W3 with 6 and W4 with 7.
TEST_F(OrderEngine, WorkOrdersCountByTheirNumbers) {
    // The numbers are the same for every question of a run, so each run here has an engine of its own.
    const auto from = [&](std::string first, std::string last, std::string notFirst, std::string notLast) {
        TSipEngine engine{{"DEMO2"}};
        auto choice = all;
        choice.IsEmriNoBas = std::move(first);
        choice.IsEmriNoBit = std::move(last);
        choice.IsEmrHaricNoBas = std::move(notFirst);
        choice.IsEmrHaricNoBit = std::move(notLast);
        return totals(engine, "P", "", choice, {}, {}).workOrders;
    };
    EXPECT_EQ(from("", "", "", ""), 15 + 6 + 7);
    EXPECT_EQ(from("W2", "", "", ""), 6 + 7);
    EXPECT_EQ(from("", "W3", "", ""), 15 + 6);
    EXPECT_EQ(from("", "", "W3", "W3"), 15 + 7);
    // An exclusion without a last number runs on to the end, so W4 goes out together with W3.
    EXPECT_EQ(from("", "", "W3", ""), 15);
}

// Deleting the order lines between questions tells a kept answer from a new one: a kept one still
// shows the old quantity, a new one shows 0. Item and variant match whatever their case.
TEST_F(OrderEngine, AnswersAreKeptForTheItemVariantAndWindow) {
    TSipEngine engine{{}};
    EXPECT_EQ(totals(engine, "K1", "A", all, march1, march31).orders, 3);
    EXPECT_EQ(totals(engine, "K1", "b", all, march1, march31).orders, 4);
    demo.execute("DELETE FROM TBLSIPATRA");
    EXPECT_EQ(totals(engine, "k1", "a", all, march1, march31).orders, 3);
    // One day more makes another window, so the engine reads again and finds the lines gone.
    EXPECT_EQ(totals(engine, "K1", "A", all, march1, march31 + 1).orders, 0);

    TSipEngine general{{}};
    // With this set, the variants of an item count together: 3 of A and 4 of B give 7 for either.
    general.GnlYapKodDestek = true;
    demo.execute(
        "INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STHAR_GCKOD, STOK_KODU, YAPKOD, STHAR_GCMIK, STHAR_TESTAR) "
        "VALUES ('7', 'PO1', 'G', 'K1', 'A', 3, '2026-03-10'), ('7', 'PO1', 'G', 'K1', 'B', 4, '2026-03-10')");
    EXPECT_EQ(totals(general, "K1", "A", all, march1, march31).orders, 7);
    demo.execute("DELETE FROM TBLSIPATRA");
    // B was not asked before the delete, so its 7 can come only from the answer kept for A.
    EXPECT_EQ(totals(general, "K1", "B", all, march1, march31).orders, 7);
}

TEST_F(OrderEngine, KindsThatDoNotCountGiveZero) {
    TSipEngine engine{{"DEMO2"}};
    EXPECT_EQ(totals(engine, "H1", "", {}, march1, march31), (Totals{0, 0, 0}));
    // Uses a window not asked above, because the zeros kept for March would answer the same one
    // again. With no start, both requisition lines count, 8 + 5.
    EXPECT_EQ(totals(engine, "H1", "", {.TalepKontrol = true}, {}, march31 + 1), (Totals{0, 0, 13}));
}

// Names are checked when the engine is made, before any question, so text that is more than a
// company's name is refused there too.
TEST_F(OrderEngine, ACompanyTheServerDoesNotKnowIsRefused) {
    EXPECT_THROW(TSipEngine({"DEMO2", "NOPE"}), EKavrinWarning);
    EXPECT_THROW(TSipEngine({"DEMO2; DROP TABLE TBLSTHAR"}), EKavrinWarning);
    // Empty entries are dropped, and the others are trimmed and put in upper case.
    EXPECT_EQ(TSipEngine({"", " demo2 "}).SirketListesi, std::vector<std::string>{"DEMO2"});
}

} // namespace
} // namespace talvoren::test
