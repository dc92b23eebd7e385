/*
 * Writes the planning run's results through the output calls and checks what reaches the database.
 * Day rows, detail rows, planned orders, screen rows and links each go through an insert that
 * returns the new row's number, and later calls use that number: a screen row names its planned
 * order, a link names its screen row. The first tests read the rows back from a test company; the
 * last two record the statements sent to SQL Server and Oracle. The query is given no connection,
 * so a session has to exist before it is used.
 */
#include "core/data/query.hpp"
#include "mrp/records/output_calls.hpp"
#include "platform/base/errors.hpp"
#include "support/company/recording_database.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

/// Branch 0 belongs to plant 2.
class OrderDetailOutput : public testing::Test {
protected:
    // Plant 2 differs from the default, so a 2 in a row whose insert named no plant can only have
    // come through the session's branch.
    OrderDetailOutput() {
        demo.execute("INSERT INTO TBLISLETMELER (ISLETME_KODU, ADI) VALUES (2, 'Second') "
                     "UPDATE TBLSUBELER SET ISLETME_KODU = 2 WHERE SUBE_KODU = 0");
    }

    static DateTime march(int day) { return DateTime::of(2026, 3, day); }

    /// H1 bought from S1 for line 7 of customer order C1: shipped on the 2nd, needed on the 9th, arriving on the 6th,
    /// ordered on the 1st, which lies before the run's start.
    static TMRPSipRec bought(double quantity) {
        // Every date is a different day, so two date arguments passed in the wrong order would
        // show up in the row read back. Designated initializers must follow the order in which the
        // struct declares its fields.
        return {.ISLETME_KODU = 2,
                .SIP_ISEMRI = 'S',
                .STOK_KODU = "H1",
                .YAPKOD = "Y1",
                .SATICI_KODU = "S1",
                .SIPMIK = quantity,
                .TARIH = march(2),
                .SIPTAR = march(9),
                .TESTAR = march(6),
                .HABERTAR = march(1),
                .HABERGEC = true,
                .TEPEMAM = "P1",
                .TEPEMAMYAPKOD = "Y2",
                .TEPETAR = march(20),
                .TEPESIPNO = "C1",
                .TEPESIPKONT = 7};
    }

    // The order of these three matters: the session is built on the company, and the query comes
    // after the session it works in.
    TestCompany demo;
    TestSession current{demo};
    TXQuery query;
};

TEST_F(OrderDetailOutput, DayAndDetailRowsTakeTheirArgumentsInOrder) {
    // The quantities are the numbers 1 to 12, each used once, so a swapped pair of arguments
    // cannot go unseen. The select below lists DEVSTOK before BUGUN_GIRIS, which is why the
    // expected row reads 4 and then 3.
    TMRPRec day{.STOK_KODU = "H1",
                .YAPKOD = "Y1",
                .Tarih = march(9),
                .BUGUN_GIRIS = 3,
                .BUGUNSIPGIRIS = 11,
                .BUGUNISEMGIRIS = 12,
                .BUGUN_BAKIYE = 10,
                .ACIKLAMA = "02.03.2026",
                .URET_MIK = 1,
                .BRUT_GEREK = 2,
                .DEVSTOK = 4,
                .DEVSIP = 5,
                .DEVTALEP = 6,
                .DEVISEM = 7,
                .DEVIR_BAKIYE = 8,
                .ZOD_GEREK = 9};
    EXPECT_EQ(insertMrpRow(query, 2, day), 1);
    // An empty text is stored as NULL, as the second row shows; the rest of the row stays the
    // same.
    day.ACIKLAMA = "";
    EXPECT_EQ(insertMrpRow(query, 2, day), 2);
    EXPECT_THAT(demo.rows("SELECT INCKEYNO, ISLETME_KODU, TARIH, STOK_KODU, YAPKOD, URET_MIK, BRUT_GEREK, DEVSTOK, "
                          "BUGUN_GIRIS, DEVSIP, DEVTALEP, DEVISEM, DEVIR_BAKIYE, ZOD_GEREK, BUGUN_BAKIYE, "
                          "BUGUNSIPGIRIS, BUGUNISEMGIRIS, ACIKLAMA FROM MRP ORDER BY 1"),
                ElementsAre("1|2|2026-03-09|H1|Y1|1|2|4|3|5|6|7|8|9|10|11|12|02.03.2026",
                            "2|2|2026-03-09|H1|Y1|1|2|4|3|5|6|7|8|9|10|11|12|NULL"));

    // A need moved to the run's start keeps its own day in HATA; one that was not moved has none.
    TMRPDetayRec way{.HAMKOD = "H1",
                     .HAMYAPKOD = "Y1",
                     .HAMTAR = march(9),
                     .MAMKOD = "M1",
                     .MAMYAPKOD = "Y3",
                     .MAMTAR = march(12),
                     .HAMMIK = 4,
                     .MAMMIK = 2,
                     .HATA = march(5),
                     .TEPEMAM = "P1",
                     .TEPEMAMYAPKOD = "Y2",
                     .TEPETAR = march(20),
                     .ISEMMIK = 3,
                     .TEPESIPNO = "C1",
                     .TEPESIPKONT = 7};
    EXPECT_EQ(insertDetailRow(query, 2, way), 1);
    way.HATA = {};
    EXPECT_EQ(insertDetailRow(query, 2, way), 2);
    EXPECT_THAT(demo.rows("SELECT INCKEYNO, ISLETME_KODU, HAMKOD, HAMYAPKOD, HAMTAR, MAMKOD, MAMYAPKOD, MAMTAR, "
                          "HAMMIK, MAMMIK, HATA, TEPEMAM, TEPEMAMYAPKOD, TEPETAR, ISEMMIK, TEPESIPNO, TEPESIPKONT "
                          "FROM MRP_DETAIL ORDER BY 1"),
                ElementsAre("1|2|H1|Y1|2026-03-09|M1|Y3|2026-03-12|4|2|2026-03-05|P1|Y2|2026-03-20|3|C1|7",
                            "2|2|H1|Y1|2026-03-09|M1|Y3|2026-03-12|4|2|NULL|P1|Y2|2026-03-20|3|C1|7"));
}

// Rows sent a block at a time take the numbers of one call a row, in the order given, and the last part block goes
// with send().
TEST_F(OrderDetailOutput, DayAndDetailRowsInBlocksAreNumberedInTheirOrder) {
    // One full block and three rows over, so that both ways of sending are used: the block that
    // fills up and the rest that waits for send().
    const int count = CallBlock::callsInBlock + 3;
    // Both writers share one query and are filled in turn, yet each collects its own rows and each
    // table counts from 1.
    MrpRows days{query};
    DetailRows ways{query};
    for (int i = 1; i <= count; ++i) {
        // Code and quantity both carry the row's place, so that each row can be checked against
        // the number it was given.
        days.add(2, {.STOK_KODU = fmt::format("H{}", i), .Tarih = march(9), .URET_MIK = static_cast<double>(i)});
        ways.add(2, {.HAMKOD = fmt::format("H{}", i), .HAMTAR = march(9), .HAMMIK = static_cast<double>(i)});
    }
    // Gives the count of rows, then the count of rows whose code and quantity match their number:
    // row 5 must hold H5 and 5. The two are equal only if no row was numbered out of order.
    const auto summary = [&](std::string_view table, std::string_view code, std::string_view quantity) {
        return demo.row(fmt::format("SELECT CONCAT(COUNT(*), '|', SUM(CASE WHEN {} = CONCAT('H', INCKEYNO) AND {} = "
                                    "INCKEYNO THEN 1 ELSE 0 END)) FROM {}",
                                    code, quantity, table));
    };
    // The full block went by itself as it filled; the last three rows are still waiting.
    EXPECT_EQ(summary("MRP", "STOK_KODU", "URET_MIK"), fmt::format("{0}|{0}", CallBlock::callsInBlock));
    days.send();
    ways.send();
    EXPECT_EQ(summary("MRP", "STOK_KODU", "URET_MIK"), fmt::format("{0}|{0}", count));
    EXPECT_EQ(summary("MRP_DETAIL", "HAMKOD", "HAMMIK"), fmt::format("{0}|{0}", count));
    // Nothing is waiting now, so a second send must not repeat the last rows.
    days.send();
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM MRP"), std::to_string(count));
}

TEST_F(OrderDetailOutput, APlannedOrderIsInsertedOnceAndThenAddedTo) {
    EXPECT_EQ(insertPlannedOrder(query, bought(5)), 1);
    // Differs from the first order where the row takes another form: no supplier, which is stored
    // as NULL, and the two late flags exchanged, so that E and H change places.
    auto made = bought(2);
    made.SIP_ISEMRI = 'I';
    made.SATICI_KODU = "";
    made.HABERGEC = false;
    made.YUKLEGEC = true;
    EXPECT_EQ(insertPlannedOrder(query, made), 2);
    // Raises the quantity of order 1 from 5 to 6.5. Its dates and everything else stay as
    // inserted, as the row below shows.
    addToPlannedOrder(query, 1, 1.5);
    EXPECT_THAT(
        demo.rows("SELECT INCKEYNO, ISLETME_KODU, SIP_ISEMRI, STOK_KODU, YAPKOD, SATICI_KODU, SIPMIK, TARIH, "
                  "SIPTAR, TESTAR, HABERTAR, YUKLEGEC, HABERGEC, TEPEMAM, TEPEMAMYAPKOD, TEPETAR, TEPESIPNO, "
                  "TEPESIPKONT FROM TBLMRPSIP ORDER BY 1"),
        ElementsAre("1|2|S|H1|Y1|S1|6.5|2026-03-02|2026-03-09|2026-03-06|2026-03-01|H|E|P1|Y2|2026-03-20|C1|7",
                    "2|2|I|H1|Y1|NULL|2|2026-03-02|2026-03-09|2026-03-06|2026-03-01|E|H|P1|Y2|2026-03-20|C1|7"));
    // Two orders exist, so there is no number 3. Adding to a missing order throws, so that the
    // quantity is not lost without notice.
    EXPECT_THROW(addToPlannedOrder(query, 3, 1), Exception);
}

TEST_F(OrderDetailOutput, LinksGoWithTheirPlannedOrderAndLeftOutScopeIsTheSessions) {
    // The run's headers name their branch and leave out their plant.
    query.ExecSQL("INSERT INTO TBLMRPSIPEKRMAS (MGPMAS_ID,SUBE_KODU,KULLANICI_NO,SESSION_NAME,SIP_ISEMRI,"
                  "KAYITYAPANKUL,KAYITTARIHI) VALUES( '202603011200002',32767,-1,'MGP','S',1,'2026-03-01')");
    // This header leaves out its branch too and gets the session's branch 0, while the first keeps
    // the 32767 it named. Both get plant 2.
    query.ExecSQL("INSERT INTO TBLMRPSIPEKRMAS (MGPMAS_ID, SIP_ISEMRI) VALUES ('202603011200002', 'T')");
    EXPECT_THAT(demo.rows("SELECT INCKEYNO, ISLETME_KODU, SUBE_KODU, SIP_ISEMRI FROM TBLMRPSIPEKRMAS ORDER BY 1"),
                ElementsAre("1|2|32767|S", "2|2|0|T"));

    const auto first = insertPlannedOrder(query, bought(5));
    const auto second = insertPlannedOrder(query, bought(3));
    // Both screen rows hang on header 1 and differ in their planned order. Their numbers are what
    // the links refer to.
    const auto shown = insertScreenRow(query, 1, first);
    const auto other = insertScreenRow(query, 1, second);
    EXPECT_EQ(std::pair(shown, other), std::pair(1, 2));

    const TMRPSipBaglantiRec planned{.EKRTRAINC = shown,
                                     .SIP_ISEMRI = 'S',
                                     .MIKTAR = 4,
                                     .TARIH = march(9),
                                     .YENIBELGENO = 3,
                                     .YENIBELGEMIKTARI = 10};
    EXPECT_EQ(insertLink(query, planned), 1);
    // The same new document 3 is linked from the second screen row, this time with KAYNAK set,
    // which is stored as E.
    auto again = planned;
    again.EKRTRAINC = other;
    again.KAYNAK = true;
    EXPECT_EQ(insertLink(query, again), 2);
    // A link to an existing order line instead of a new document: SIPKONT is 41, and the new
    // document's number and quantity stay 0.
    EXPECT_EQ(insertLink(query, {.EKRTRAINC = shown, .SIP_ISEMRI = 'S', .MIKTAR = 1, .TARIH = march(8), .SIPKONT = 41}),
              3);
    // Both quantities are added to: 4 + 0.5 = 4.5 and 10 + 2 = 12. The record passed has no date,
    // and the link keeps the 9th it was inserted with.
    addToLink(query, 1, {.SIP_ISEMRI = 'S', .MIKTAR = 0.5, .YENIBELGENO = 3, .YENIBELGEMIKTARI = 2});
    EXPECT_THROW(addToLink(query, 9, planned), Exception);
    EXPECT_THAT(
        demo.rows("SELECT INCKEYNO, ISLETME_KODU, EKRTRAINC, SIP_ISEMRI, MIKTAR, TARIH, YENIBELGENO, "
                  "ISEMRINO, SIPKONT, YENIBELGEMIKTARI, KAYNAK, KAYITYAPANKUL FROM TBLMRPSIPBAGLANTI ORDER BY 1"),
        ElementsAre("1|2|1|S|4.5|2026-03-09|3|NULL|0|12|H|ADMIN", "2|2|2|S|4|2026-03-09|3|NULL|0|10|E|ADMIN",
                    "3|2|1|S|1|2026-03-08|0|NULL|41|0|H|ADMIN"));
    EXPECT_THAT(demo.rows("SELECT INCKEYNO, ISLETME_KODU, EKRMASINC, MRPSIPINC, KAYITYAPANKUL FROM TBLMRPSIPEKRTRA"),
                ElementsAre("1|2|1|1|ADMIN", "2|2|1|2|ADMIN"));

    // A screen row needs its planned order; deleting one takes its screen rows and links with it.
    EXPECT_THROW(insertScreenRow(query, 1, 9), Exception);
    // The delete names MRPSIP, and the order goes from TBLMRPSIP with it. Screen row 1 hung on
    // that order and links 1 and 3 on that screen row, so row 2 and link 2 remain.
    query.ExecSQL("DELETE FROM MRPSIP WHERE INCKEYNO = 1");
    EXPECT_THAT(demo.rows("SELECT INCKEYNO FROM TBLMRPSIPEKRTRA"), ElementsAre("2"));
    EXPECT_THAT(demo.rows("SELECT INCKEYNO FROM TBLMRPSIPBAGLANTI"), ElementsAre("2"));

    // A run clears them all as it begins.
    query.ExecSQL("INSERT INTO TBLMRPBAGLANTIYENIBELGE (SIP_ISEMRI, YENIBELGENO, BELGENO, SIPKONT, MIKTAR) "
                  "VALUES ('S', 3, 'A00000000000001', 1, 10)");
    // Three deletes empty five tables: the screen rows and links have no statement of their own
    // and go with the orders. The document row above is there so that its table has something to
    // clear.
    for (const auto* statement :
         {"delete from MRPSIP", "delete from TBLMRPSIPEKRMAS", "delete from TBLMRPBAGLANTIYENIBELGE"})
        query.ExecSQL(trustedSql(statement));
    for (const auto* table :
         {"TBLMRPSIP", "TBLMRPSIPEKRMAS", "TBLMRPSIPEKRTRA", "TBLMRPSIPBAGLANTI", "TBLMRPBAGLANTIYENIBELGE"})
        EXPECT_EQ(demo.row("SELECT COUNT(*) FROM " + std::string{table}), "0") << table;
}

// On SQL Server the calls of a procedure send one text, whatever their values, which are bound to it, so that the
// database reads it once. A value is the one that its literal gave: a day without its time, Turkish letters as the
// database keeps them.
TEST(OrderDetailOutputOnSqlServer, CallsOfAProcedureSendOneTextWithTheirValuesBound) {
    RecordedSession server{dtMsSQL};
    server->VeriTabaniKarakterCevir = false;
    // Every call of this procedure is answered with number 5, so both inserts below return it.
    server.database.answer("KVP_INSERTMRPSIP", {{.name = "INCKEYNO"}}, {std::int64_t{5}});
    TXQuery query;
    // The time of 10:30 and the letter Ş are there to be converted. The fields left out show how
    // unset dates and codes are sent.
    TMRPSipRec order{.ISLETME_KODU = 1,
                     .SIP_ISEMRI = 'D',
                     .STOK_KODU = "KAŞ",
                     .SIPMIK = 2.5,
                     .TARIH = DateTime::of(2026, 3, 2, {10, 30}),
                     .YUKLEGEC = true};
    EXPECT_EQ(insertPlannedOrder(query, order), 5);
    order.STOK_KODU = "H2";
    EXPECT_EQ(insertPlannedOrder(query, order), 5);
    addToPlannedOrder(query, 5, 1.5);
    // A number as its 14 decimals give it, a whole one as it is.
    addToPlannedOrder(query, 5, 4e-15);
    addToPlannedOrder(query, 5, 3);
    const auto statements = server.database.take();
    ASSERT_EQ(statements.size(), 5U);
    // Cuts off the list of values that the recording puts after the arrow, leaving the text the
    // server would have to read.
    const auto text = [](const std::string& statement) { return statement.substr(0, statement.find(" <- ")); };
    EXPECT_EQ(text(statements[0]), text(statements[1]));
    // The date has lost its time, and Ş goes as Þ, the letter that has the same byte in code page
    // 1252 as Ş has in 1254. Unset dates and codes are sent as empty strings, not left out, so the
    // number of parameters stays 17.
    EXPECT_EQ(statements[0], "EXEC KVP_INSERTMRPSIP :V1, :V2, :V3, :V4, :V5, :V6, :V7, :V8, :V9, :V10, :V11, :V12, "
                             ":V13, :V14, :V15, :V16, :V17 <- V1=1, V2=2026-03-02, V3='KAÞ', V4=2.5, V5='', V6='D', "
                             "V7='', V8='', V9='', V10='E', V11='H', V12='', V13='', V14='', V15=0, V16='', V17=''");
    EXPECT_EQ(statements[2], "EXEC KVP_UPDATEMRPSIP :V1, :V2 <- V1=5, V2=1.5");
    // 4e-15 rounds to zero at 14 decimals, and zero, like the 3 below, is sent with one decimal.
    EXPECT_EQ(statements[3], "EXEC KVP_UPDATEMRPSIP :V1, :V2 <- V1=5, V2=0.0");
    EXPECT_EQ(statements[4], "EXEC KVP_UPDATEMRPSIP :V1, :V2 <- V1=5, V2=3.0");
}

// The procedures run as blocks, and the new row's number comes from its table's sequence.
TEST(OrderDetailOutputOnOracle, InsertsReadTheirNumberFromTheSequence) {
    RecordedSession oracle{dtOracle};
    // The number arrives as text and must still come back from the insert as 17.
    oracle.database.answer("TBLMRPSIP_SEQ.CURRVAL", {{.name = "CURRVAL"}}, {"17"});
    TXQuery query;
    EXPECT_EQ(insertPlannedOrder(query, {.ISLETME_KODU = 1, .SIP_ISEMRI = 'D', .STOK_KODU = "H1", .SIPMIK = 2}), 17);
    // Day rows do not ask the sequence for their number here and return 0. The count of four
    // statements below confirms it: two inserts, one sequence read and one update.
    EXPECT_EQ(insertMrpRow(query, 1, {.STOK_KODU = "H1"}), 0);
    addToPlannedOrder(query, 17, 1);
    const auto statements = oracle.database.take();
    ASSERT_EQ(statements.size(), 4U);
    EXPECT_THAT(statements[0], testing::MatchesRegex("BEGIN KVP_INSERTMRPSIP\\(1,.*,'H1',2\\.0,.*,'D',.*\\);END;"));
    // CURRVAL gives the last number drawn in this same session, so it has to be read after the
    // insert and on the same connection.
    EXPECT_EQ(statements[1], "SELECT TBLMRPSIP_SEQ.CURRVAL FROM DUAL");
    EXPECT_THAT(statements[2], testing::StartsWith("BEGIN KVP_INSERTMRP(1,"));
    EXPECT_EQ(statements[3], "BEGIN KVP_UPDATEMRPSIP(17,1.0);END;");

    // A block is one anonymous block of calls.
    MrpRows days{query};
    days.add(1, {.STOK_KODU = "H1"});
    days.add(1, {.STOK_KODU = "H2"});
    days.send();
    const auto block = oracle.database.take();
    // Both calls travel in one statement, each ending in its own semicolon inside a single BEGIN
    // and END, and no sequence read follows.
    ASSERT_EQ(block.size(), 1U);
    EXPECT_THAT(block[0],
                testing::MatchesRegex("BEGIN KVP_INSERTMRP\\(1,.*'H1'.*\\);KVP_INSERTMRP\\(1,.*'H2'.*\\);END;"));
}

} // namespace
} // namespace talvoren::test
