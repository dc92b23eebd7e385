/*
 * Inserts rows without a plant code through the session's query, then reads them back to see which
 * plant they took and how the planned orders were numbered. Orders inserted as MRPSIP are read
 * from TBLMRPSIP, where numbering starts at 1 and unset columns show their defaults.
 */
#include "core/data/query.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;

TEST(PlanningResultTables, RowsLeftWithoutTheirPlantTakeTheSessionsAndPlannedOrdersAreNumbered) {
    TestCompany demo;
    // Must run before the session opens: branch 0 then belongs to plant 2, which is the code each
    // row is expected to take.
    demo.execute("INSERT INTO TBLISLETMELER (ISLETME_KODU, ADI) VALUES (2, 'Second') "
                 "UPDATE TBLSUBELER SET ISLETME_KODU = 2 WHERE SUBE_KODU = 0");
    TestSession current{demo};
    TXQuery query;
    for (const auto* item : {"H1", "H2"}) {
        query.ExecSQL(sql("INSERT INTO MRP (TARIH, STOK_KODU) VALUES ('2026-03-02', {})", item));
        query.ExecSQL(sql("INSERT INTO MRP_DETAIL (HAMKOD) VALUES ({})", item));
        query.ExecSQL(sql("INSERT INTO MRPSIP (STOK_KODU) VALUES ({})", item));
    }
    for (const auto* table : {"MRP", "MRP_DETAIL"})
        EXPECT_THAT(demo.rows("SELECT ISLETME_KODU FROM " + std::string{table}), ElementsAre("2", "2")) << table;
    EXPECT_THAT(demo.rows("SELECT INCKEYNO, ISLETME_KODU, STOK_KODU, SIPMIK, YUKLEGEC FROM TBLMRPSIP ORDER BY 1"),
                ElementsAre("1|2|H1|0|H", "2|2|H2|0|H"));
    // The backup copies take the same rows, with their numbers.
    demo.execute("INSERT INTO BCK_MRPSIP SELECT * FROM TBLMRPSIP INSERT INTO BCK_MRP_DETAIL SELECT * FROM MRP_DETAIL");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM BCK_MRPSIP WHERE INCKEYNO = 2"), "1");
}

} // namespace
} // namespace talvoren::test
