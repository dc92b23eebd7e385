/*
 * Checks that the stock totals in STOKPH and the delivered quantities on order lines stay equal to
 * the rows they sum up, whatever is inserted, updated or deleted. The tests write movements and
 * order lines, let the database's triggers do the work and compare the kept rows with sums worked
 * out by hand. Two tests count statements, since the triggers must also stay cheap. The last ones
 * cover the rebuild of spoiled totals, the balance read from them and the choice of a free line
 * key.
 */
#include "platform/tsql/embedded.hpp"
#include "stock/balances/balance.hpp"
#include "stock/balances/rebuild.hpp"
#include "stock_fixture.hpp"
#include "support/company/recording_database.hpp"

#include <random>

namespace talvoren::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class KeptTotals : public StockTest {
protected:
    // The row of warehouse 0 holds the whole branch, so an expected list starts with the sum of
    // the warehouses after it.
    std::vector<std::string> totals(std::string_view columns) {
        return demo.rows(fmt::format("SELECT DEPO_KODU, {} FROM STOKPH ORDER BY DEPO_KODU, YAPKOD", columns));
    }
    std::vector<std::string> delivered(std::string_view table = "SIPATRA") {
        return demo.rows(
            fmt::format("SELECT FIRMA_DOVTUT, FIRMA_DOVMAL, F_YEDEK3, F_YEDEK4 FROM {} ORDER BY INCKEYNO", table));
    }
    // The argument must hold at least one assignment, because the text before it ends with the
    // separator. Other rows count this line as 12 - 2 = 10 and 2.
    void order(const std::string& more) {
        add("TBLSIPATRA",
            "FISNO = 'S1', STRA_SIPKONT = 1, STHAR_HTUR = 'H', STHAR_GCMIK = 12, STHAR_MALFISK = 2, " + more);
    }
    void deliver(std::string_view what, double quantity, const std::string& more) {
        move("03-01", what, quantity, 1, "STHAR_SIPNUM = 'S1', STRA_SIPKONT = 1, " + more);
    }

    TXQuery query;
};

TEST_F(KeptTotals, FollowEveryWriteInTheWarehouseAndInTheBranch) {
    move("01-10", "GJ", 10, 5, "DEPO_KODU = 1, STHAR_BF = 6");
    move("01-05", "GJ", 4, 3, "DEPO_KODU = 2, STHAR_BF = 4, EXPORTMIK = 1");
    move("01-20", "CJ", 3, 9, "DEPO_KODU = 1");
    // An entry of type E without quantity adds its price itself as an amount: warehouse 1 comes to
    // 10 * 5 + 7 = 57. Though it is the newest entry, the last entry's price stays at 6.
    move("01-21", "GE", 0, 7, "DEPO_KODU = 1");
    const auto* columns = "TOP_GIRIS_MIK, TOP_GIRIS_TUT, TOP_CIKIS_MIK, TOP_CIKIS_TUT, YOLMIK, SON_GIR_BR_FIAT";
    EXPECT_THAT(totals(columns), ElementsAre("0|14|69|3|27|1|6", "1|10|57|3|27|0|6", "2|4|12|0|0|1|4"));

    demo.execute("UPDATE STHAR SET DEPO_KODU = 2, STHAR_GCMIK = 2 WHERE STHAR_GCKOD = 'C' "
                 "DELETE FROM STHAR WHERE STHAR_GCMIK = 10");
    // The exit is now 2 * 9 = 18 in warehouse 2. Warehouse 1 keeps just the amount of 7 and has no
    // last entry any more, while the branch falls back to the older price of 4.
    EXPECT_THAT(totals(columns), ElementsAre("0|4|19|2|18|1|4", "1|0|7|0|0|0|0", "2|4|12|2|18|1|4"));
}

// A document writes its lines one by one, most of them issues of no order from totals that exist: such a line must not
// pay for what only grouped writes, updates and first movements need.
TEST_F(KeptTotals, AddAnIssueOfOneLineInFewStatements) {
    move("01-10", "GJ", 10, 5, "DEPO_KODU = 1");
    // The first of them plans the trigger's statements, which reads the catalogue.
    move("01-11", "CJ", 1, 9, "DEPO_KODU = 1");
    std::vector<std::string> statements;
    {
        const tsql::StepCountScope count{[&](std::string_view statement, std::int64_t /*steps*/) {
            if (!statement.starts_with("PRAGMA")) statements.emplace_back(statement);
        }};
        move("01-20", "CJ", 3, 9, "DEPO_KODU = 1");
    }
    // The insert, and of its trigger the test of the columns set, the test for one new row, its reading, its choice
    // of direction, its update, the count of the totals that it found and the test that nothing more is due.
    EXPECT_LE(statements.size(), 8U) << testing::PrintToString(statements);
    EXPECT_THAT(totals("TOP_GIRIS_MIK, TOP_CIKIS_MIK, TOP_CIKIS_TUT"), ElementsAre("0|10|4|36", "1|10|4|36"));
}

// The stock cost run writes the costs of a month's movements, none of which the totals read: the trigger must then
// not run at all, nor the statement keep its changed rows for it.
TEST_F(KeptTotals, AnUpdateOfTheCostsAloneRunsNothingOfTheirTrigger) {
    move("01-10", "GJ", 10, 5, "DEPO_KODU = 1");
    move("01-11", "CJ", 1, 9, "DEPO_KODU = 1");
    // The first plans the statement, which reads the catalogue.
    demo.execute("UPDATE STHAR SET STHAR_IAF = 3 WHERE STHAR_GCKOD = 'C'");
    std::vector<std::string> statements;
    {
        const tsql::StepCountScope count{[&](std::string_view statement, std::int64_t /*steps*/) {
            if (!statement.starts_with("PRAGMA")) statements.emplace_back(statement);
        }};
        demo.execute("UPDATE STHAR SET STHAR_IAF = 4 WHERE STHAR_GCKOD = 'C'");
    }
    EXPECT_EQ(statements.size(), 1U) << testing::PrintToString(statements);
    EXPECT_THAT(totals("TOP_CIKIS_MIK, TOP_CIKIS_TUT"), ElementsAre("0|1|9", "1|1|9"));
}

/// An update of movements, and what the stock totals (item, branch, warehouse, variant, entries, their amount, exits,
/// theirs, in transit, last entry's gross and zod price) and the deliveries of the two order lines are then.
struct MovementUpdate {
    std::string_view update;
    std::vector<std::string> totals;
    std::vector<std::string> delivered;
};

// GoogleTest finds this through the namespace of its argument, so a failure names the update
// instead of the bytes of the struct.
void PrintTo(const MovementUpdate& update, std::ostream* out) {
    *out << update.update;
}

// Entries are 10 * 5 + 4 * 3 = 62, exits 3 * 9 = 27, and the last entry has prices 6 and 5. Both
// rows are equal because all the goods are in warehouse 1.
const std::vector<std::string> totalsAsMade{"K1|0|0||14|62|3|27|0|6|5", "K1|0|1||14|62|3|27|0|6|5"};
const std::vector<std::string> deliveredAsMade{"3|0|0|0", "4|0|0|0"};

// KeptTotals brings the test base class already, so only the parameter's interface is added;
// TestWithParam would bring that base a second time.
class KeptTotalsOnUpdate : public KeptTotals, public testing::WithParamInterface<MovementUpdate> {};

// Two entries, the older of them a supplier's delivery, and a delivery to a customer that could be a mixed parcel's
// head; each case sets one column that the totals, the last entry or the deliveries read, the touch that makes
// deleted totals anew, or costs alone.
TEST_P(KeptTotalsOnUpdate, MoveByEveryColumnTheyRead) {
    // The movements get keys 1, 2 and 3 in this order, and the cases pick them by INCKEYNO, so the
    // order must stay.
    move("01-10", "GJ", 10, 5, "DEPO_KODU = 1, STHAR_BF = 6");
    move("01-05", "GJ", 4, 3,
         "DEPO_KODU = 1, STHAR_BF = 4, STHAR_SIPNUM = 'S1', STRA_SIPKONT = 1, STHAR_ACIKLAMA = 'A'");
    // STHAR_GCMIK2 and KKMALF have no effect until a case sets L_YEDEK9 to -1; then 5 - 1 = 4 and
    // 1 count in place of the quantity of 3.
    move("01-20", "CJ", 3, 9, "DEPO_KODU = 1, STHAR_SIPNUM = 'S1', STRA_SIPKONT = 1, STHAR_GCMIK2 = 5, KKMALF = 1");
    // Written after their deliveries, so the check below also shows that a new order line picks up
    // movements that are there already. Both lines share number and position; the direction tells
    // them apart.
    order("STHAR_GCKOD = 'C', STHAR_SIP_TURU = 'S'");
    order("STHAR_GCKOD = 'G', STHAR_ACIKLAMA = 'A'");
    const auto* totalsQuery = "SELECT STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI, TOP_GIRIS_MIK, TOP_GIRIS_TUT, "
                              "TOP_CIKIS_MIK, TOP_CIKIS_TUT, YOLMIK, SON_GIR_BR_FIAT, SON_GIR_ZOD_FIAT FROM STOKPH "
                              "ORDER BY STOK_KODU, SUBE_KODU, DEPO_KODU, YAPANAHTARI";
    ASSERT_EQ(demo.rows(totalsQuery), totalsAsMade);
    ASSERT_EQ(delivered(), deliveredAsMade);

    demo.execute(GetParam().update);
    EXPECT_EQ(demo.rows(totalsQuery), GetParam().totals);
    EXPECT_EQ(delivered(), GetParam().delivered);
}

// Some results need a trace. Type E counts its price once, so key 1 brings 5 and the amount is 5 +
// 12 = 17. Type B with C_YEDEK6 'D' stays the last entry of warehouse 1 but not of the branch,
// which falls back to 4 and 3. EXPORTMIK of 1 is in transit and also delivered: 4 + 1 = 5. The
// case that empties STOKPH needs the update after it, as that touch fills the totals again.
INSTANTIATE_TEST_SUITE_P(
    Columns, KeptTotalsOnUpdate,
    testing::Values(
        MovementUpdate{"UPDATE STHAR SET STHAR_GCMIK = 2 WHERE INCKEYNO = 3",
                       {"K1|0|0||14|62|2|18|0|6|5", "K1|0|1||14|62|2|18|0|6|5"},
                       {"2|0|0|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET EXPORTMIK = 1 WHERE INCKEYNO = 2",
                       {"K1|0|0||14|62|3|27|1|6|5", "K1|0|1||14|62|3|27|1|6|5"},
                       {"3|0|0|0", "5|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET STHAR_NF = 7 WHERE INCKEYNO = 1",
                       {"K1|0|0||14|82|3|27|0|6|7", "K1|0|1||14|82|3|27|0|6|7"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET STHAR_BF = 8 WHERE INCKEYNO = 1",
                       {"K1|0|0||14|62|3|27|0|8|5", "K1|0|1||14|62|3|27|0|8|5"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET DEPO_KODU = 2 WHERE INCKEYNO = 3",
                       {"K1|0|0||14|62|3|27|0|6|5", "K1|0|1||14|62|0|0|0|6|5", "K1|0|2||0|0|3|27|0|0|0"},
                       deliveredAsMade},
        MovementUpdate{
            "UPDATE STHAR SET SUBE_KODU = 1 WHERE INCKEYNO = 3",
            {"K1|0|0||14|62|0|0|0|6|5", "K1|0|1||14|62|0|0|0|6|5", "K1|1|0||0|0|3|27|0|0|0", "K1|1|1||0|0|3|27|0|0|0"},
            {"0|0|0|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET STOK_KODU = 'K2' WHERE INCKEYNO = 1",
                       {"K1|0|0||4|12|3|27|0|4|3", "K1|0|1||4|12|3|27|0|4|3", "K2|0|0||10|50|0|0|0|6|5",
                        "K2|0|1||10|50|0|0|0|6|5"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET YAPKOD = 'MAVI' WHERE INCKEYNO = 1",
                       {"K1|0|0||4|12|3|27|0|4|3", "K1|0|0|MAVI|10|50|0|0|0|6|5", "K1|0|1||4|12|3|27|0|4|3",
                        "K1|0|1|MAVI|10|50|0|0|0|6|5"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET STHAR_GCKOD = 'C' WHERE INCKEYNO = 1",
                       {"K1|0|0||4|12|13|77|0|4|3", "K1|0|1||4|12|13|77|0|4|3"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET STHAR_HTUR = 'E' WHERE INCKEYNO = 1",
                       {"K1|0|0||14|17|3|27|0|6|5", "K1|0|1||14|17|3|27|0|6|5"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET STHAR_HTUR = 'N' WHERE INCKEYNO = 3", totalsAsMade, {"0|0|0|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET STHAR_HTUR = 'B' WHERE INCKEYNO = 1 "
                       "UPDATE STHAR SET C_YEDEK6 = 'D' WHERE INCKEYNO = 1",
                       {"K1|0|0||14|62|3|27|0|4|3", "K1|0|1||14|62|3|27|0|6|5"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET STHAR_TARIH = '2026-01-01' WHERE INCKEYNO = 1",
                       {"K1|0|0||14|62|3|27|0|4|3", "K1|0|1||14|62|3|27|0|4|3"},
                       deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET STHAR_SIPNUM = 'S2' WHERE INCKEYNO = 3", totalsAsMade, {"0|0|0|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET STRA_SIPKONT = 2 WHERE INCKEYNO = 2", totalsAsMade, {"3|0|0|0", "0|0|0|0"}},
        MovementUpdate{
            "UPDATE STHAR SET STHAR_ACIKLAMA = 'B' WHERE INCKEYNO = 2", totalsAsMade, {"3|0|0|0", "0|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET STHAR_FTIRSIP = '8' WHERE INCKEYNO = 3", totalsAsMade, {"3|0|3|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET STHAR_MALFISK = 1 WHERE INCKEYNO = 3", totalsAsMade, {"2|1|0|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET L_YEDEK9 = -1 WHERE INCKEYNO = 3", totalsAsMade, {"4|1|0|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET L_YEDEK9 = -1 WHERE INCKEYNO = 3 "
                       "UPDATE STHAR SET STHAR_GCMIK2 = 7 WHERE INCKEYNO = 3",
                       totalsAsMade,
                       {"6|1|0|0", "4|0|0|0"}},
        MovementUpdate{"UPDATE STHAR SET L_YEDEK9 = -1 WHERE INCKEYNO = 3 "
                       "UPDATE STHAR SET KKMALF = 2 WHERE INCKEYNO = 3",
                       totalsAsMade,
                       {"3|2|0|0", "4|0|0|0"}},
        MovementUpdate{"DELETE FROM STOKPH UPDATE STHAR SET F_YEDEK5 = F_YEDEK5 + 1", totalsAsMade, deliveredAsMade},
        MovementUpdate{"UPDATE STHAR SET STHAR_IAF = 4, FIRMA_DOVMAL = 2, FIRMA_DOVTIP = 1, FIRMA_DOVTUT = 3",
                       totalsAsMade, deliveredAsMade}));

TEST_F(KeptTotals, KeepNoResidue) {
    // Adding and subtracting such binary fractions tends to leave a tiny rest, but the totals must
    // end on an exact 0. The large quantity leaves first, the small ones in a second delete.
    for (const double quantity : {0.1, 0.2, 1234567.7, 1 / 3.0}) move("01-10", "GJ", quantity, 0.7);
    demo.execute("DELETE FROM STHAR WHERE STHAR_GCMIK > 1 DELETE FROM STHAR");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM STOKPH WHERE TOP_GIRIS_MIK = 0 AND TOP_GIRIS_TUT = 0"), "1");
}

TEST_F(KeptTotals, AnOrderLineCountsItsDeliveriesWhateverIsWrittenToIt) {
    order("STHAR_GCKOD = 'C', STHAR_SIP_TURU = 'S', FIRMA_DOVTUT = 99");
    deliver("CH", 4, "STHAR_MALFISK = 1, STHAR_FTIRSIP = '3'");
    deliver("CB", 2, "STHAR_FTIRSIP = '8'");
    deliver("CN", 0, "EXPORTMIK = 5");
    deliver("CH", 50, "SUBE_KODU = 1");
    // The delivery of 4 has 1 of STHAR_MALFISK, so the line shows 3 + 2 = 5 and 1, and the slip of
    // kind '8' appears again as 2 in F_YEDEK3. Type N and branch 1 add nothing.
    EXPECT_THAT(delivered(), ElementsAre("5|1|2|0"));
    EXPECT_EQ(demo.row("SELECT MUS_TOP_SIPARIS, MUS_TOP_TESLIM, STOK_DAGITIM FROM STOKPH WHERE SUBE_KODU = 0"),
              "12|6|6");

    // Renaming the order cuts it off from its deliveries, the zeros go over the counts, and
    // renaming the movements joins both again; the counts must come back in full.
    demo.execute("UPDATE SIPATRA SET FISNO = 'S2' UPDATE SIPATRA SET FIRMA_DOVTUT = 0, FIRMA_DOVMAL = 0 "
                 "UPDATE STHAR SET STHAR_SIPNUM = 'S2'");
    EXPECT_THAT(delivered(), ElementsAre("5|1|2|0"));
    demo.execute("DELETE FROM STHAR WHERE STHAR_FTIRSIP = '3' UPDATE SIPATRA SET STHAR_HTUR = 'K'");
    EXPECT_THAT(delivered(), ElementsAre("2|0|2|0"));
    EXPECT_EQ(demo.row("SELECT STOK_DAGITIM FROM STOKPH WHERE SUBE_KODU = 0"), "0");
}

TEST_F(KeptTotals, ADeliveryGoesToItsOwnSuppliersOrder) {
    order("STHAR_GCKOD = 'G', STHAR_ACIKLAMA = 'A'");
    order("STHAR_GCKOD = 'G', STHAR_ACIKLAMA = 'B'");
    deliver("GH", 4, "STHAR_ACIKLAMA = 'B'");
    EXPECT_THAT(delivered(), ElementsAre("0|0|0|0", "4|0|0|0"));
    EXPECT_THAT(totals("SAT_TOP_SIPARIS, SAT_TOP_TESLIM"), ElementsAre("0|24|4"));
}

TEST_F(KeptTotals, OffersAndRequestsCountTheirOrders) {
    add("TBLTEKLIFTRA", "FISNO = 'T1', STRA_SIPKONT = 3, STHAR_FTIRSIP = 'H', STHAR_GCKOD = 'C'");
    add("TBLTEKLIFTRA", "FISNO = 'T1', STRA_SIPKONT = 3, STHAR_FTIRSIP = 'G', STHAR_GCKOD = 'C'");
    order("STHAR_GCKOD = 'C', IRSALIYE_NO = 'T1', I_YEDEK8 = 3");
    EXPECT_THAT(delivered("TEKLIFTRA"), ElementsAre("10|2|0|0", "0|0|0|0"));
    // IRSALIYE_NO with I_YEDEK8 leads to the line of kind H, AMBAR_KABULNO with STRA_IRSKONT to
    // that of kind G. One update must take the 10 and 2 off the first and add them to the second.
    demo.execute("UPDATE SIPATRA SET I_YEDEK8 = 0, AMBAR_KABULNO = 'T1', STRA_IRSKONT = 3");
    EXPECT_THAT(delivered("TEKLIFTRA"), ElementsAre("0|0|0|0", "10|2|0|0"));
}

TEST_F(KeptTotals, SerialNumbersAndDetailsGoWithTheirLine) {
    move("01-10", "GJ", 1, 1);
    order("STHAR_GCKOD = 'C'");
    add("TBLSERITRA", "SERI_NO = 'A', STRA_INC = 1");
    // Both details refer to key 1, which the movement and the order line share, so the delete must
    // look at TABLOTIPI as well: only the detail of type 1 is the movement's.
    demo.execute("INSERT INTO KALEMDETAY (TABLOTIPI, REFINCKEYNO) VALUES (1, 1), (2, 1) DELETE FROM STHAR");
    EXPECT_THAT(demo.rows("SELECT TABLOTIPI FROM KALEMDETAY"), ElementsAre("2"));
    demo.execute("DELETE FROM SIPATRA");
}

TEST_F(KeptTotals, StayTheSumsOfTheirRowsUnderRandomWrites) {
    // A fixed seed gives the same writes in each run of a build, so a failing step can be
    // repeated.
    std::mt19937 random{7};
    const auto any = [&](std::string_view letters) { return letters[random() % letters.size()]; };
    for (int step = 0; step < 300; ++step) {
        const auto* table = any("01") == '0' ? "TBLSTHAR" : "TBLSIPATRA";
        // The add helper cuts its text at comma and space, so the comma within NULLIF must have no
        // space after it. One order number with four positions lets deliveries meet order lines
        // often.
        const auto values = fmt::format(
            "SUBE_KODU = {}, DEPO_KODU = {}, YAPKOD = NULLIF('{}',' '), STHAR_GCKOD = '{}', STHAR_HTUR = '{}', "
            "STHAR_GCMIK = {}.1, STHAR_NF = 1.{}3, STHAR_SIP_TURU = '{}', FISNO = 'S', STHAR_SIPNUM = 'S', STRA_SIPKONT = {}",
            any("001"), any("012"), any(" A"), any("GC"), any("HHJKEN"), any("0159"), any("27"), any("SX"),
            any("1234"));
        const auto some = fmt::format("WHERE INCKEYNO % 7 = {}", any("0123456"));
        switch (any("iiiiuud")) {
        case 'i': add(table, values); break;
        case 'u': demo.execute(fmt::format("UPDATE {} SET {} {}", table, values, some)); break;
        default: demo.execute(fmt::format("DELETE FROM {} {}", table, some));
        }
        if (step % 30 == 0) {
            ASSERT_THAT(faultsInBooks(demo), IsEmpty()) << step;
        }
    }
}

TEST_F(KeptTotals, ARebuildEndsOnTheTrueSums) {
    order("STHAR_GCKOD = 'C', DEPO_KODU = 1, STHAR_ACIKLAMA = 'M'");
    deliver("CH", 4, "DEPO_KODU = 1");
    move("01-10", "GJ", 10, 5, "DEPO_KODU = 1");
    demo.execute("INSERT INTO SEVKTRA (TIP, BELGENO, SIRA, SIPNO, SIPKONT, STOKKODU, MIKTAR, IRSFLAG) VALUES "
                 "(1, 'P', 1, 'S1', 1, 'K1', 7, 0), (3, 'Y', 1, 'P', 1, 'K1', 4, 1), (3, 'Y', 2, 'P', 1, 'K1', 1, 0) "
                 "INSERT INTO TBLDEPTESAYRIBAKIYE VALUES ('S1', 1, 'M', 'K1', 3, NULL, 1, NULL) "
                 "UPDATE STOKPH SET TOP_GIRIS_MIK = 77, MUS_TOP_SIPARIS = 5 UPDATE KUMGENEL SET MIKTAR = 0");
    switchOn("DEVIR", "SIPDEPTESAYRI");

    // The pair is a range of item codes with an open end. K1 lies before K2 and keeps its wrong
    // 77.
    StokHareketKontrolu(query, {"K2", ""});
    EXPECT_THAT(totals("TOP_GIRIS_MIK"), ElementsAre("0|77", "1|77"));
    StokHareketKontrolu(query, {"K1", "K1"});
    EXPECT_THAT(totals("TOP_GIRIS_MIK, TOP_CIKIS_MIK, MUS_TOP_SIPARIS, MUS_TOP_TESLIM, SON_GIR_ZOD_FIAT"),
                ElementsAre("0|10|4|12|7|5", "1|10|4|12|7|5"));
    // The movement's 4 and the 3 of TBLDEPTESAYRIBAKIYE make 7, here and in MUS_TOP_TESLIM above.
    EXPECT_THAT(delivered(), ElementsAre("7|0|1|0"));
    EXPECT_THAT(demo.rows("SELECT ANAHTAR, MIKTAR FROM KUMGENEL ORDER BY FUNCTIONID"), ElementsAre("S1-1|7", "P-1|5"));
    EXPECT_EQ(demo.row("SELECT dbo.KVF_SEVKYUKKALMIKGETIR('S1', 1, 1)"), "3");
    // The third text goes before table names, as DEMO. does in the Oracle test, so one that
    // carries a statement must be refused.
    EXPECT_THROW(StokHareketKontrolu(query, {"", "", "X; DROP TABLE "}), EConvertError);
}

TEST(StockRebuild, SpeaksOracle) {
    RecordedSession oracle{dtOracle};
    oracle->CustomPrm.Add("DEVIR", "SIPDEPTESAYRI", "");
    TXQuery query;
    // Only the text of the statements is looked at: concatenation is written as ||, and the prefix
    // has to stand before tables and functions alike.
    StokHareketKontrolu(query, {"", "", "DEMO."});
    const auto statements = oracle.database.take();
    EXPECT_THAT(statements, Contains(HasSubstr("FISNO || '-' || DBCAST(STRA_SIPKONT) FROM DEMO.SIPATRA")));
    EXPECT_THAT(statements, Contains(HasSubstr("F_YEDEK3 = DEMO.KVF_DEPTESAYRI_FYEDEK3(FISNO,")));
}

TEST_F(KeptTotals, ABalanceIsItsGroupsUnlessItHoldsConsignmentGoods) {
    demo.execute("INSERT INTO STOKDP (DEPO_KODU, S_YEDEK2, EMANETDEPO) VALUES (1, 'G', 'H'), (2, 'G', 'E')");
    move("01-10", "GJ", 10.126, 1, "DEPO_KODU = 1");
    move("01-10", "GJ", 20, 1, "DEPO_KODU = 2");
    move("01-10", "GJ", 7, 1, "DEPO_KODU = 2, YAPKOD = 'MAVI'");
    order("STHAR_GCKOD = 'C', STHAR_SIP_TURU = 'S', DEPO_KODU = 2");
    current->EsnekYapi = true;

    // Group G has 10.126 + 20 less the 12 on order, which is 18.126 and rounds to 18.13. The 7 of
    // variant MAVI are not in it.
    EXPECT_EQ(StokBakiyesiGetir(query, {"K1", "", 1}, {.lock = true, .decimals = 2}), 18.13);
    // Warehouse 2 has EMANETDEPO 'E' and is read without its group: 20 - 12 = 8, or 20 when the
    // ordered goods are not deducted.
    EXPECT_EQ(StokBakiyesiGetir(query, {"K1", "", 2}, {.lock = true}), 8);
    EXPECT_EQ(StokBakiyesiGetir(query, {"K1", "", 2}, {.withoutDistribution = true}), 20);
    EXPECT_EQ(StokBakiyesiGetir(query, {"K1", "MAVI", 0}), 7);
    EXPECT_EQ(StokBakiyesiGetir(query, {"K1", "", 3}), 0);
}

TEST_F(KeptTotals, ALineThatReturnsToItsDispatchNoteGetsAFreeKey) {
    move("01-10", "CH", 1, 1, "FISNO = 'I1', STHAR_FTIRSIP = '3', STHAR_ACIKLAMA = 'M', STRA_IRSKONT = 4");
    move("01-10", "CN", 0, 1, "FISNO = 'I1', STHAR_FTIRSIP = 'E', STHAR_ACIKLAMA = 'M', STRA_IRSKONT = 4");
    // SET reads the values from before the update, where STHAR_FTIRSIP is still 'E', so '3' is
    // passed as a literal. Position 4 is taken on that slip, so the line gets 5.
    demo.execute("UPDATE STHAR SET STRA_IRSKONT = dbo.IrskontBul(SUBE_KODU, '3', FISNO, STHAR_ACIKLAMA), "
                 "STHAR_FTIRSIP = '3' WHERE STHAR_FTIRSIP = 'E'");
    EXPECT_THAT(demo.rows("SELECT STRA_IRSKONT FROM STHAR ORDER BY INCKEYNO"), ElementsAre("4", "5"));
}

} // namespace
} // namespace talvoren::test
