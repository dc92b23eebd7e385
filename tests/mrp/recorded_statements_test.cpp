/*
 * Runs the planning engines in a session whose database records the statements it gets and hands
 * back prepared answers, so that both the SQL text and the reading of rows can be checked. An
 * answer is tied to a piece of the statement's text, and a lookup without one finds nothing.
 * Taking the recorded statements also empties the record, so a second take shows what came after
 * the first. The last case looks at what the engine read, not at what it sent.
 */
#include "mrp/engines/item_engine.hpp"
#include "mrp/engines/order_engine.hpp"
#include "mrp/engines/planning_rows.hpp"
#include "mrp/suppliers/supplier_caches.hpp"
#include "support/company/recording_database.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(PlanningOnOracle, PlanningRowsAreFilledInAWorkTableAndReadInTheSelectionsOrder) {
    RecordedSession oracle{dtOracle};
    TStokCariEngine engine{"K"};
    // With no answer prepared the lookup fails, but after two tries: the work table is filled
    // first with CHR(0) for the empty variant and then with '999999999999999' in its place.
    EXPECT_FALSE(engine.StokBul("H1", ""));
    const auto statements = oracle.database.take();
    ASSERT_EQ(statements.size(), 4U);
    EXPECT_EQ(statements[0], "BEGIN KVP_PLANKAYITLARI ('H1', CHR(0) ,'2079-01-01','K'); END;");
    EXPECT_THAT(statements[1], StartsWith("SELECT ADAGITIM_ORANI,AMINSIPARISMIKTARI,"));
    // The name stands twice in the list, so a cell's place tells the two columns apart, not its
    // name.
    EXPECT_THAT(statements[1], HasSubstr(",CTEDARIK_SURESI,CTEDARIK_SURESI,"));
    EXPECT_THAT(statements[1], HasSubstr(",NVL( ONCELIKA, 0) ONCELIKA,NVL( ONCELIKB, 0) ONCELIKB,"));
    EXPECT_THAT(statements[1], HasSubstr("AFASON\r\n,OTOREC \r\n FROM OUTPLANTABLE \r\n"
                                         "ORDER BY ONCELIKA ASC, ONCELIKB ASC, ONCELIKC ASC"));
    EXPECT_EQ(statements[2], "BEGIN KVP_PLANKAYITLARI ('H1','999999999999999','2079-01-01','K'); END;");

    TStokCariEngine byRatio{"O"};
    byRatio.StokBul("H1", "RED");
    EXPECT_THAT(oracle.database.take(),
                ElementsAre("BEGIN KVP_PLANKAYITLARI ('H1','RED','2079-01-01','O'); END;",
                            HasSubstr("BASTARA DESC, BASTARB DESC, BASTARC DESC"), testing::_, testing::_));
}

TEST(PlanningOnOracle, OpenQuantitiesAreFunctionsOfDual) {
    RecordedSession oracle{dtOracle};
    TSipEngine engine{{}};
    engine.AcikMiktarlariBul("H1", "A", {.SipKont = true, .IsEmriKont = true, .IsEmriNoBas = "W1"},
                             DateTime::of(2026, 3, 31), DateTime::of(2026, 3, 1));
    // The engine is given the last day before the first day; the statements have them the other
    // way round.
    EXPECT_THAT(oracle.database.take(),
                ElementsAre("SELECT MRP_SIP_BAK ('2026-03-01', '2026-03-31', 'H1', 'A') FROM DUAL",
                            "SELECT MRP_ISEM_BAK ('2026-03-01', '2026-03-31', 'H1', 'E', 'W1', '', '', '', 'A') "
                            "FROM DUAL"));
}

TEST(PlanningOnOracle, ASuppliersOrdersOfAPeriodAreAFunctionOfDualAskedOnce) {
    RecordedSession oracle{dtOracle};
    oracle.database.answer("KVP_MRPDONEMSIPARIS", {{.name = "M"}}, {30.0});
    TSaticiSipEngine engine;
    EXPECT_EQ(engine.Bul("S1", "H1", 'A', 3, 2026, "").Miktar, 30);
    // The codes differ from the first question in letter case alone, and the 30 comes without a
    // second statement.
    EXPECT_EQ(engine.Bul("s1", "h1", 'A', 3, 2026, "").Miktar, 30);
    EXPECT_THAT(oracle.database.take(), ElementsAre("SELECT KVP_MRPDONEMSIPARIS ('H1','','S1','A',2026,3,1)\r\n"
                                                    "FROM DUAL"));
}

/// Two planning rows whose item columns differ: the minimum stock is 1 in the first and 2 in the last.
void answerTwoRows(RecordingDatabase& database) {
    std::vector<db::Column> columns;
    for (const auto* name : planningColumnNames) columns.push_back({.name = name});
    std::vector<db::Value> cells;
    for (const auto* supplier : {"S1", "S2"}) {
        // Cells are laid out row after row in the order of planningColumnNames, so the column
        // constants serve as places here.
        for (int column = 0; column < std::ssize(planningColumnNames); ++column) {
            const bool second = std::string_view{supplier} == "S2";
            cells.emplace_back(column == BCARI_KOD             ? supplier
                               : column == CASGARI_STOK        ? (second ? "2" : "1")
                               : column == ESNSTOK_PLANLANACAK ? "E"
                                                               : "0");
        }
    }
    database.answer("KVP_PLANKAYITLARI", std::move(columns), std::move(cells));
}

TEST(PlanningRows, TheItemIsReadFromTheLastRowForTheCapacityBasedSelectionAndFromTheFirstOtherwise) {
    RecordedSession session;
    answerTwoRows(session.database);
    for (const auto& [method, least] : {std::pair{"K", 2.0}, std::pair{"O", 1.0}}) {
        TStokCariEngine engine{method};
        ASSERT_TRUE(engine.StokBul("H1", "")) << method;
        // Both rows stay listed in their order for either method; the method decides which of them
        // fills the item's own fields.
        EXPECT_EQ(engine.Guncel->AsgariStok, least) << method;
        ASSERT_EQ(engine.Guncel->TedarikSatirlari.size(), 2U) << method;
        EXPECT_EQ(engine.Guncel->TedarikSatirlari[0]->CariKodu, "S1") << method;
    }
}

} // namespace
} // namespace talvoren::test
