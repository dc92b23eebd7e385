/*
 * Stores movements, orders, prices and texts for the sample item K001 and checks the figures that
 * the stock card's information pages derive from them. The fixture's four movements feed the
 * totals, the warehouse balances and the currency totals, so changing one of them shifts the
 * expected numbers in several tests. K005 has no movements and stands for the empty case. The
 * remaining tests add their own rows for prices, configurations, free text and serial switches.
 */
#include "platform/base/clock.hpp"
#include "reports/stockcard/information.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::UnorderedElementsAre;

/// K001 of the sample, in branch 0: ten bought into warehouse 1 against supplier order A1 (20 and 2 more in transit),
/// five into warehouse 2 at 2 dollars, four sold from warehouse 1 against customer order S1 (8) at 4 dollars, and one
/// more handed out against S1 by a movement of type N, which delivers nothing.
class StockInformationTest : public testing::Test {
protected:
    // Code G marks what comes in and C what goes out. Prices and quantities differ from row to
    // row, so that a wrong row in a sum shows in the result.
    StockInformationTest() {
        demo.addSample();
        demo.execute(
            "INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU, DEPO_ISMI) VALUES (1, 0, 'Merkez'), (2, 0, 'Yan Depo');"
            "INSERT INTO TBLSIPATRA (SUBE_KODU, FISNO, SIRA, STRA_SIPKONT, STOK_KODU, STHAR_GCKOD, STHAR_BGTIP, "
            "STHAR_GCMIK, EXPORTMIK) VALUES (0, 'S1', 1, 1, 'K001', 'C', 'I', 8, 0), "
            "(0, 'A1', 1, 1, 'K001', 'G', 'I', 20, 2);"
            "INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, DEPO_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, "
            "STHAR_DOVTIP, STHAR_DOVFIAT, STHAR_SIPNUM, STRA_SIPKONT) VALUES "
            "(0, 'K001', 1, 'G', 'A', 10, 60, 0, 0, 'A1', 1)");
        // This purchase names no order, so it raises the stock but not the deliveries of A1, which
        // stay at 10.
        movement("(0, 'K001', 2, 'G', 'A', 5, 62, 1, 2, NULL, 0)");
        movement("(0, 'K001', 1, 'C', 'J', 4, 100, 1, 4, 'S1', 1)");
        movement("(0, 'K001', 1, 'C', 'N', 1, 0, 0, 0, 'S1', 1)");
    }

    // Takes one bracketed row in the column order of the statement: branch, item, warehouse,
    // direction, kind, quantity, price, currency, foreign price, order number and order line.
    void movement(const std::string& values) {
        demo.execute("INSERT INTO TBLSTHAR (SUBE_KODU, STOK_KODU, DEPO_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, "
                     "STHAR_NF, STHAR_DOVTIP, STHAR_DOVFIAT, STHAR_SIPNUM, STRA_SIPKONT) VALUES " +
                     values);
    }

    // The session needs the company and desk is used within the session, so the three are declared
    // in this order and destroyed in reverse.
    test::TestCompany demo;
    test::TestSession session{demo};
    StockInformation desk;
};

TEST_F(StockInformationTest, TheTotalsOfTheBranchAndTheOpenOrders) {
    const auto totals = desk.totals("K001");
    ASSERT_TRUE(totals.found);
    EXPECT_EQ(totals.TOP_GIRIS_MIK, 15);
    // 4 sold and 1 handed out by type N. That last movement counts as a quantity here, but its
    // price of 0 adds nothing to the value, which is 4 x 100.
    EXPECT_EQ(totals.TOP_CIKIS_MIK, 5);
    EXPECT_EQ(totals.TOPBAK, 10);
    EXPECT_EQ(totals.TOP_GIRIS_TUT, 910) << "10 x 60 + 5 x 62";
    EXPECT_EQ(totals.TOP_CIKIS_TUT, 400);
    EXPECT_EQ(totals.MUS_TOP_SIPARIS, 8);
    EXPECT_EQ(totals.MUS_TOP_TESLIM, 4) << "the movement of type N delivers nothing";
    EXPECT_EQ(totals.SAT_TOP_SIPARIS, 22) << "with what is in transit";
    EXPECT_EQ(totals.SAT_TOP_TESLIM, 10);
    // Without movements the result is marked as not found, which keeps an unknown stock apart from
    // a balance of zero.
    EXPECT_FALSE(desk.totals("K005").found);

    // Kept apart, the distribution slips' lines (kind 6) take what they handed out from the customer deliveries.
    demo.execute("UPDATE TBLSFATUPRM SET DAT_TESAYRI = 'E';"
                 "INSERT INTO TBLDEPTESAYRIBAKIYE (FISNO, STRA_SIPKONT, STHAR_ACIKLAMA, STOK_KODU, F_YEDEK3, F_YEDEK4) "
                 "VALUES ('D6', 0, 'X', 'K001', 1, 0.5);"
                 "INSERT INTO TBLSIPATRA (SUBE_KODU, FISNO, STRA_SIPKONT, STHAR_ACIKLAMA, STHAR_FTIRSIP, STOK_KODU, "
                 "STHAR_GCKOD, STHAR_BGTIP, STHAR_GCMIK) VALUES (0, 'D6', 0, 'X', '6', 'K001', 'C', 'F', 0)");
    // desk has already answered once, so a new object is needed to see the changed switch.
    EXPECT_EQ(StockInformation{}.totals("K001").MUS_TOP_TESLIM, 2.5) << "4 - (1 + 0.5)";
    EXPECT_EQ(desk.totals("K001").MUS_TOP_TESLIM, 4) << "the switch is read once for a card";
}

TEST_F(StockInformationTest, TheBalancesOfEachWarehouse) {
    const auto balances = desk.warehouses("K001");
    std::vector<std::string> rows;
    // The casts to int cut the six decimals that std::to_string would print. They suit these whole
    // quantities only, as a fraction would be lost unnoticed.
    for (const auto& row : balances)
        rows.push_back(std::to_string(row.DEPO_KODU) + " " + row.DEPO_ISMI + " " + std::to_string(int(row.giris)) +
                       " " + std::to_string(int(row.cikis)) + " " + std::to_string(int(row.bakiye)));
    // The first row, with code 0 and no name, adds up the warehouses below it: 10 + 5 in, 5 + 0
    // out, 5 + 5 left.
    EXPECT_THAT(rows, ElementsAre("0  15 5 10", "1 Merkez 10 5 5", "2 Yan Depo 5 0 5"));
    // An item without movements gets no rows at all, not even a sum row of zeros.
    EXPECT_THAT(desk.warehouses("K005"), ElementsAre());
}

TEST_F(StockInformationTest, TheMovementsOfEachCurrency) {
    const auto totals = desk.currencyTotals("K001");
    ASSERT_TRUE(totals);
    // The 910 in the company's currency includes the five pieces bought in dollars, at their price
    // of 62. The two rows are therefore two views of the same movements and must not be added
    // together.
    EXPECT_THAT(*totals, UnorderedElementsAre(FieldsAre(0, "TL", 910, 400), FieldsAre(1, "USD", 10, 16)))
        << "the company's currency from the totals, a dollar's from the movements: 5 x 2 in, 4 x 4 out";
    // Unlike the warehouse list, this one keeps a row of zeros in the company's currency when
    // nothing has moved.
    EXPECT_THAT(*desk.currencyTotals("K005"), ElementsAre(FieldsAre(0, "TL", 0, 0)));
}

TEST_F(StockInformationTest, TodaysPriceListAndTheConfigurations) {
    // Pins today to 15 July 2026 for the length of the test; with the real date the choice of
    // valid prices would drift.
    const FixedClock clock{DateTime::of(2026, 7, 15)};
    // For sales without a group, 110 replaces 100 from 1 June and 120 starts only on 1 August. In
    // group B, 90 starts later than 95 but ended on 1 May, so 95 holds. K002's price belongs to
    // another item.
    demo.execute("INSERT INTO TBLSTOKFIAT (STOKKODU, A_S, FIYATGRUBU, BASTAR, BITTAR, FIYAT1) VALUES "
                 "('K001', 'S', NULL, '20260101', NULL, 100), ('K001', 'S', NULL, '20260601', NULL, 110),"
                 "('K001', 'S', NULL, '20260801', NULL, 120), ('K001', 'S', 'B', '20260201', NULL, 95),"
                 "('K001', 'S', 'B', '20260301', '20260501', 90), ('K001', 'A', NULL, '20260101', '20261231', 60),"
                 "('K002', 'S', NULL, '20260101', NULL, 25)");
    std::vector<std::string> rows;
    for (const auto& row : desk.priceList("K001"))
        rows.push_back(row.a_s + " " + row.FIYATGRUBU + " " + std::to_string(int(row.fiyat[0])) + " " + row.BASTAR +
                       " " + row.BITTAR);
    // A missing group or end date becomes an empty string, which leaves the double blank and the
    // blank at the end of these rows.
    EXPECT_THAT(rows, UnorderedElementsAre("Satış  110 01.06.2026 ", "Alış  60 01.01.2026 31.12.2026",
                                           "Satış B 95 01.02.2026 "))
        << "the latest start of each side and group among the prices valid today";

    demo.execute("INSERT INTO ESNYAPMAS (YAPKOD, YAPACIK, YPLNDRSTOKKOD) VALUES ('KIRMIZI', 'Kırmızı', 'K001');"
                 "INSERT INTO TBLESNSTMAS (STOKKODU, YAPKOD, MAMULMU, BILESENMI, XFORMUL_TOPLAMI, OTOREC) VALUES "
                 "('K001', 'KIRMIZI', 'H', 'E', 2, 'H')");
    EXPECT_THAT(desk.configurations("K001"), ElementsAre(FieldsAre("KIRMIZI", "Kırmızı", "H", "E", 2, "H")));
}

TEST_F(StockInformationTest, TheSummaryButtonsNeedTheirReports) {
    // desk was built without a function to open reports, so the button has to throw instead of
    // doing nothing.
    EXPECT_THROW(desk.openMonthlySummary("K001"), Exception);
    std::vector<std::string> opened;
    // The function keeps a reference to opened, which therefore has to be declared before wired
    // and outlive it.
    StockInformation wired{
        [&opened](const std::string& report, const std::string& code) { opened.push_back(report + " " + code); }};
    wired.openMonthlySummary("K001");
    wired.openMovementSummary("K002");
    EXPECT_THAT(opened,
                ElementsAre("2FF4E641-760D-4807-BE10-383521F7CE7E K001", "955CE99F-B676-4C8D-9DBE-570B8428A200 K002"));
}

TEST_F(StockInformationTest, TheFreeTextIsWrittenOnceForACard) {
    EXPECT_EQ(loadFreeText("K001"), "");
    // The blank behind the code must not lead to a second row: the next save, without it, has to
    // replace this text. The count of 1 at the end proves that.
    saveFreeText("K001 ", "Kırılacak eşya");
    saveFreeText("K001", "Kırılacak eşya.\r\nDikkatli taşıyın");
    EXPECT_EQ(loadFreeText("K001"), "Kırılacak eşya.\r\nDikkatli taşıyın");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM TBLSTOKBIL"), "1");
}

TEST_F(StockInformationTest, ANewCardsSerialSwitchesFollowTheSerialParameters) {
    // Packs the answer into a short string: the entry and exit serial switches, then the two
    // automatic switches, then + or - for whether each box is enabled. An empty switch simply
    // leaves its letter out.
    const auto defaults = [this](const char* perItem, const char* entry, const char* exit, const char* balance) {
        demo.execute(std::string{"UPDATE SERIPARAM SET URUN_BAZINDA = '"} + perItem + "', GIRIS_OTOMATIK = '" + entry +
                     "', CIKIS_OTOMATIK = '" + exit + "'");
        const auto found = serialDefaults(balance);
        return found ? found->GIRIS_SERI + found->CIKIS_SERI + " " + found->SERI_GIR_OT + found->SERI_CIK_OT + " " +
                           (found->entryBoxEnabled ? "+" : "-") + (found->exitBoxEnabled ? "+" : "-")
                     : "none";
    };
    EXPECT_EQ(defaults("H", "E", "E", "H"), "EE HH --") << "automatic serials are not per item";
    // Per item, an automatic side sets its serial switch, its automatic switch and its box
    // together, and the other side stays off.
    EXPECT_EQ(defaults("E", "E", "H", "H"), "EH EH +-");
    EXPECT_EQ(defaults("E", "H", "E", "H"), "HE HE -+");
    // Only the last argument differs in kind from the rows above: the exit's automatic switch
    // comes back empty, so one letter is left in the middle group, while both boxes are enabled.
    EXPECT_EQ(defaults("E", "E", "E", "E"), "EE E ++") << "with serial balances checked the exit switch stays";
    // With the row gone, the UPDATE inside the lambda changes nothing and serialDefaults has no
    // parameters to answer from.
    demo.execute("DELETE FROM SERIPARAM");
    EXPECT_EQ(defaults("E", "E", "E", "H"), "none");
}

} // namespace
} // namespace talvoren
