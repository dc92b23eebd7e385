/*
 * Runs the cell engine for production slips against a seeded company database and reads back the
 * rows it writes to TBLDEPHAR. A test builds an engine for a slip and a direction, loads the
 * slip's lines with KalemleriHazirla, hangs cell movements on them and writes these with
 * HareketleriIsle. Loading comes first, since the movements hang on the loaded lines. The events
 * raise exceptions, which is how the tests see an invalid slip, cell or quantity.
 */
#include "core/data/query.hpp"
#include "core/services/messages.hpp"
#include "logistics/cells/cell_engine.hpp"
#include "platform/base/errors.hpp"
#include "support/company/test_session.hpp"

#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Production-end slip U1 brings 10 of K1 and 4 of K2 into warehouse 0, whose cells are R1 and R2, and 6 of K1 into
/// warehouse 1, which has none; it also takes 2 of K2 out of warehouse 0.
class CellEngine : public testing::Test {
protected:
    CellEngine() {
        demo.execute("INSERT INTO TBLSTSABIT (STOK_KODU, SUBE_KODU, ISLETME_KODU) VALUES ('K1', 0, 1), ('K2', 0, 1)");
        demo.execute("INSERT INTO TBLDEPMAS (HUCREKODU, SUBE_KODU, DEPO_KODU) VALUES ('R1', 0, 0), ('R2', 0, 0)");
        demo.execute("INSERT INTO TBLSTOKURS (URETSON_FISNO) VALUES ('U1'), ('U2')");
        // The order of the rows matters, because the tests expect generated keys: the first and
        // third rows, U1's receipts into warehouse 0, must get keys 1 and 3.
        demo.execute("INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, FISNO, STHAR_GCKOD, STHAR_HTUR, STHAR_BGTIP, "
                     "DEPO_KODU, STHAR_GCMIK) VALUES "
                     "('K1', 0, 'U1', 'G', 'C', 'V', 0, 10), ('K1', 0, 'U1', 'G', 'C', 'V', 1, 6), "
                     "('K2', 0, 'U1', 'G', 'C', 'U', 0, 4), ('K2', 0, 'U1', 'C', 'C', 'V', 0, 2), "
                     "('K2', 0, 'U2', 'G', 'C', 'V', 0, 3)");
    }

    /// An engine whose events raise, as the automation object's do.
    std::unique_ptr<TProductionDWEngine> engine(CellDirection direction, std::string slip = "U1") {
        auto made = std::make_unique<TProductionDWEngine>(direction);
        made->BelgeNumarasi = std::move(slip);
        made->events = {.OnGecersizBelge = [] { throw Exception("Geçersiz Belge."); },
                        .OnTanimsizHucre = [] { throw Exception("Geçersiz hücre kodu."); },
                        .OnMiktarHatali = [] { throw Exception("Harekt miktarı hatalı."); },
                        .OnSeriGerekli = [] { throw Exception("Seri gerekli."); }};
        return made;
    }
    std::vector<std::string> written() {
        return demo.rows("SELECT STOKKODU, HUCREKODU, GC, NETMIKTAR, STHARINC FROM TBLDEPHAR ORDER BY INCKEYNO");
    }

    TestCompany demo;
    TestSession current{demo};
};

TEST_F(CellEngine, PlacesTheSlipsGoodsOnceIntoTheNamedCells) {
    auto placing = engine(CellDirection::placing);
    placing->KalemleriHazirla();
    ASSERT_EQ(placing->HareketAdedi(), 2);
    const auto k1 = placing->Hareket(0);
    const auto k2 = placing->Hareket(1);
    EXPECT_EQ(k1->StokKodu + "|" + std::to_string(k1->IncKeyNo) + "|" + k2->StokKodu + "|" +
                  std::to_string(k2->IncKeyNo),
              "K1|1|K2|3");
    // The blanks around the cell code are dropped before it is stored: the row reads R1. The 7 and
    // 3 fill K1's line of 10 exactly.
    k1->YeniHucreHareketi(" R1 ", "D1")->ZodMiktar = 7;
    k1->YeniHucreHareketi("R2", "D1")->ZodMiktar = 3;
    k2->YeniHucreHareketi("R2", "D1")->ZodMiktar = 4;
    placing->HareketleriIsle();
    // A second run writes nothing more: movements already written are passed over, so there are
    // three rows, and Yerlestirilen stays 10 instead of 20.
    placing->HareketleriIsle();
    EXPECT_THAT(written(), ElementsAre("K1|R1|G|7|1", "K1|R2|G|3|1", "K2|R2|G|4|3"));
    EXPECT_EQ(k1->Yerlestirilen, 10);

    k1->YeniHucreHareketi("R1", "D2")->ZodMiktar = 0.5;
    // The line is full at 10, so another 0.5 raises the quantity event. The inner handler checks
    // the text and throws again for EXPECT_THROW to see.
    EXPECT_THROW(
        try { placing->HareketleriIsle(); } catch (const Exception& failure) {
            EXPECT_STREQ(failure.what(), "Harekt miktarı hatalı.");
            throw;
        },
        Exception);

    // The picking engine takes up just the slip's outgoing row, the 2 of K2.
    auto picking = engine(CellDirection::picking);
    picking->KalemleriHazirla();
    ASSERT_EQ(picking->HareketAdedi(), 1);
    EXPECT_EQ(picking->Hareket(0)->Miktar, 2);
}

TEST_F(CellEngine, RefusedMovementsFailTheRunTogether) {
    demo.execute("UPDATE TBLDEPPARAM SET BAKIYEZORLANSIN = 'E'");
    auto placing = engine(CellDirection::placing);
    placing->KalemleriHazirla();
    // These 5 are of K1. The balance of 0 reported below for K2 is thus counted by stock as well
    // as by cell.
    placing->Hareket(0)->YeniHucreHareketi("R1", "")->ZodMiktar = 5;
    placing->HareketleriIsle();

    demo.execute("UPDATE TBLSTHAR SET STHAR_GCKOD = 'C' WHERE FISNO = 'U2'");
    // Collected by the writer when the session runs unattended, taken from the message box otherwise: each reason is
    // told under its cell either way.
    for (const int environment : {1, 0}) {
        SCOPED_TRACE(environment);
        current->KavrinAppEnv = environment;
        auto picking = engine(CellDirection::picking, "U2");
        picking->KalemleriHazirla();
        const auto line = picking->Hareket(0);
        line->YeniHucreHareketi("R1", "")->ZodMiktar = 1; // R1 holds no K2
        line->YeniHucreHareketi("", "")->ZodMiktar = 1;
        try {
            // Both movements are tried before the exception is raised, so that its text lists the
            // two cells with their reasons.
            picking->HareketleriIsle();
            ADD_FAILURE() << "no failure";
        } catch (const Exception& failure) {
            const auto cell = ModuleMessageText(2, 33);
            EXPECT_EQ(failure.what(), "Kayıt yapılamayan hücre hareket listesi: \r\n(Ikaz)" + cell + " : R1\r\n" +
                                          ModuleMessageText(221, 33) + "\r\n" + ModuleMessageText(222, 33) +
                                          "0\r\n(Ikaz)" + cell + " : \r\n" + ModuleMessageText(175, 33) + "\r\n");
        }
    }
    // Just the earlier placement is there: the refused picks left no row in either round.
    EXPECT_THAT(written(), ElementsAre("K1|R1|G|5|1"));
}

TEST_F(CellEngine, RefusesAnUnknownSlipOrCell) {
    EXPECT_THROW(engine(CellDirection::placing, "U9")->KalemleriHazirla(), Exception);
    auto placing = engine(CellDirection::placing);
    placing->KalemleriHazirla();
    // Adding a movement does not check its cell; the unknown code R9 comes to light when the
    // movements are written.
    placing->Hareket(0)->YeniHucreHareketi("R9", "")->ZodMiktar = 1;
    EXPECT_THROW(placing->HareketleriIsle(), Exception);
    EXPECT_THROW(placing->Hareket(2), EListError);
    EXPECT_THAT(written(), testing::IsEmpty());
}

} // namespace
} // namespace talvoren::test
