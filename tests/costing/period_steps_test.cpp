/*
 * Runs single steps of the period's costing on a small company and compares the rows they leave in
 * the cost and movement tables. Most tests set the period to March 2026 with DonemAyarla, reset it
 * with DonemSifirla and then call one step, because the steps write into the cost rows that the
 * reset creates. The warehouse tests run the whole calculation instead. Averages are looked up
 * under the key days of earlier months, so the test data has to be dated on those days.
 */
#include "cost_calculation_fixture.hpp"
#include "costing/period/consumption_marking.hpp"
#include "costing/period/period_quantities.hpp"
#include "costing/period/period_reset.hpp"
#include "costing/period/return_pricing.hpp"
#include "costing/period/subcontracting.hpp"
#include "costing/run/cost_period.hpp"
#include "costing/run/unit_coefficients.hpp"
#include "platform/base/errors.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;

/// A second cost group MG2 of ANA1 with its item MAMUL2, and the cost warehouse 5 whose cost is posted to 770.
class WarehouseCost : public CostCalculationTest {
protected:
    // MG2 gets no MALGIDER5_YANS, which is what keeps it out of the sharing. The rent of 100 on
    // 770 is the whole cost that there is to share.
    WarehouseCost() {
        setCostParameters("StokMaliyet = 'E', sdepokodu = 5, StokMuhKod = '770'");
        demo.execute("INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, HANGIOLCUBIRIMI) VALUES ('MG2', 'ANA1', 'M', 1)\n"
                     "UPDATE MALIGRUP SET MALGIDER5_YANS = '760' WHERE GRUPKOD = 'MG1'\n"
                     "INSERT INTO TBLMUHFIS (AY_KODU, FISNO, SIRA, HES_KOD, TARIH, BA, ACIKLAMA, TUTAR) VALUES (3, "
                     "'M1', 1, '770-01-001', '2026-03-31', '1', 'Depo kirası', 100)");
        item("MAMUL2", 'M', "MG2");
        // Before March 10 of MAMUL and 40 of MAMUL2 in the cost warehouse; 20 more of MAMUL on March 31.
        moveInWarehouse("MAMUL", 10, "2026-02-20");
        // The 31st lies after the key day, 30 March, but within the month. It has to count in the
        // closing stock, which is 30 and not 10.
        moveInWarehouse("MAMUL", 20, "2026-03-31");
        moveInWarehouse("MAMUL2", 40, "2026-02-20");
        // A real price difference in the cost warehouse.
        demo.execute("INSERT INTO TBLSTHAR (STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_NF, STHAR_TARIH, STHAR_ACIKLAMA, "
                     "DEPO_KODU) VALUES ('MAMUL', 'G', 'E', 7, '2026-03-15', 'FIYAT FARKI', 5)");
    }

    void moveInWarehouse(std::string_view item, double quantity, std::string_view day) {
        demo.execute(fmt::format("INSERT INTO TBLSTHAR (STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, "
                                 "STHAR_TARIH, DEPO_KODU) VALUES ('{}', 'G', 'J', {}, 1, '{}', 5)",
                                 item, quantity, day));
    }
};

TEST_F(WarehouseCost, GoesByAverageStockToTheGroupsWithItsAccountOnly) {
    // The second round must find its own movements of the first and replace them, without touching
    // the price difference of the same kind E.
    for (int run = 0; run < 2; ++run) {
        costRun().Calistir();
        // MG1 averages (10 + 30) / 2 = 20 of the 20 that take part, so it takes all of the 100; MG2 has no account.
        EXPECT_THAT(demo.rows("SELECT GRUPKOD, AYBASISTOK, AYSONUSTOK FROM MALIGRUP ORDER BY GRUPKOD"),
                    ElementsAre("MG1|10|30", "MG2|40|40"));
        EXPECT_EQ(costRow("MALGIDER5", "MG1"), "100");
        // If MG2 took part with its average of 40, it would take two thirds of the cost and MG1
        // would not get the full 100.
        EXPECT_EQ(costRow("MALGIDER5", "MG2"), "0");
        // One movement for each cost row, never two, and the price difference stays.
        EXPECT_THAT(demo.rows("SELECT STOK_KODU, STHAR_NF, STHAR_ACIKLAMA, STHAR_TARIH FROM TBLSTHAR WHERE STHAR_HTUR "
                              "= 'E' ORDER BY STOK_KODU"),
                    ElementsAre("MAMUL|7|FIYAT FARKI|2026-03-15", "MG1|100|DEPO MALİYET|2026-03-30",
                                "MG2|0|DEPO MALİYET|2026-03-30"));
    }
}

// The price comes from the row dated 2078-12-30, which stands outside any costed month. MG2 has
// such a row and gets 8 and 4; MG3 has none and gets zeros, not nulls.
TEST_F(CostCalculationTest, AGroupWithoutMovementsGetsZerosAndItsStandardSalesPrice) {
    demo.execute("INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR) VALUES ('MG2', 'ANA1', 'M'), ('MG3', 'ANA1', 'M')\n"
                 "INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD, ORTSFIAT, CURORTSFIAT) VALUES ('MG2', '2078-12-30', "
                 "'ANA1', 8, 4)");
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    // Creates the March rows that the next step fills, so it has to come first.
    DonemSifirla(run);
    UretimMiktarlariniOlustur(run, "", allBranches);
    EXPECT_EQ(costRow("URETMIK, SATIS_MIK, SATIS_TUT, STOK_MIK, IADEMIK, IADETUT, CURIADETUT, YEDEK4", "MG1"),
              "0|0|0|0|0|0|0|0");
    EXPECT_EQ(costRow("ORTSFIAT, CURORTSFIAT", "MG2"), "8|4");
    EXPECT_EQ(costRow("ORTSFIAT, CURORTSFIAT", "MG3"), "0|0");
}

// March starts with a used row for MG1, one for OLD, which is no group, and none for MG2.
// Afterwards MG1 is back at zero, OLD is gone and MG2 has a row carrying its unit 3, while
// February's cost and consumption rows are untouched.
TEST_F(CostCalculationTest, AResetTakesOnlyThePeriodsRowsAndGivesEveryGroupOne) {
    demo.execute("INSERT INTO MALIGRUP (GRUPKOD, ANAKOD, TUR, HANGIOLCUBIRIMI) VALUES ('MG2', 'ANA1', 'Y', 3)\n"
                 "INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD, STOK_MIK) VALUES ('MG1', '2026-03-30', 'ANA1', 5), "
                 "('OLD', '2026-03-30', 'ANA1', 5), ('MG1', '2026-02-28', 'ANA1', 7)\n"
                 "INSERT INTO TBLMALISARF (HAMKOD, MAMKOD, TARIH) VALUES ('HAM1', 'MG1', '2026-03-30'), ('HAM1', "
                 "'MG1', '2026-02-28')");
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    DonemSifirla(run);
    EXPECT_THAT(demo.rows("SELECT KOD, TARIH, STOK_MIK, YEDEK11 FROM TBLMALIYET ORDER BY KOD, TARIH"),
                ElementsAre("MG1|2026-02-28|7|1", "MG1|2026-03-30|0|1", "MG2|2026-03-30|0|3"));
    EXPECT_THAT(demo.rows("SELECT TARIH FROM TBLMALISARF"), ElementsAre("2026-02-28"));
    // Raw materials and packaging have no cost group of their own.
    EXPECT_THAT(demo.rows("SELECT STOKKODU, MGRUP FROM TBLSTMGRUP"), ElementsAre("MAMUL|MG1"));
}

// Bought 10 at 5 and returned 2 at 5 gives 50 - 10 = 40, and in currency 10 - 2 = 8. The purchase
// of 1 April lies outside the range. The cost lands in element 3 because MALGIDER_3 carries the
// subcontracting name, and in MG1 because the movements name it in MUH_KODU.
TEST_F(CostCalculationTest, SubcontractingIsWhatWasBoughtLessWhatWasReturned) {
    setCostParameters("MALGIDER_3 = 'Detayli Fason'");
    item("FASON", 'F');
    demo.execute("INSERT INTO TBLSTHAR (STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_NF, FIRMA_DOVTUT, "
                 "STHAR_TARIH, MUH_KODU) VALUES ('FASON', 'G', 'J', 10, 5, 1, '2026-03-05', 'MG1'), ('FASON', 'C', "
                 "'L', 2, 5, 1, '2026-03-06', 'MG1'), ('FASON', 'G', 'J', 10, 5, 1, '2026-04-01', 'MG1')");
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    DonemSifirla(run);
    FasonMaliyetleriniYaz(run);
    EXPECT_EQ(costRow("MALGIDER3, CURMALGIDER3, YEDEK3"), "40|8|8");
}

class ReturnPricing : public CostCalculationTest {
protected:
    // February's average is there to be wrong: a step that took the month before instead of the
    // month asked for would find 9 and 1. The purchase of kind J has the same item, price and day
    // as the return and must stay unpriced.
    ReturnPricing() {
        // The average of MG1 ten months before March, and of the month before; MAMUL is sold in boxes of 4.
        demo.execute("INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD, ORTMAL, CURORTMAL) VALUES ('MG1', '2025-05-30', "
                     "'ANA1', 6, 3), ('MG1', '2026-02-28', 'ANA1', 9, 1)\n"
                     "UPDATE TBLSTSABIT SET PAY_1 = 4, PAYDA_1 = 1 WHERE STOK_KODU = 'MAMUL'\n"
                     "UPDATE MALIGRUP SET HANGIOLCUBIRIMI = 2 WHERE GRUPKOD = 'MG1'");
        move({.item = "MAMUL", .kind = 'L', .quantity = 1, .price = 30, .day = "2026-03-25"});
        move({.item = "MAMUL", .kind = 'J', .quantity = 1, .price = 30, .day = "2026-03-25"});
    }

    // Expects the number of months as the text of a hexadecimal digit, as the main group stores
    // it.
    void price(std::string_view monthsBack) {
        demo.execute(fmt::format("UPDATE MALIANAG SET YEDEK7 = '{}'", monthsBack));
        auto& run = makeRun();
        DonemAyarla(run, true, 3);
        DonemSifirla(run);
        TKatSayiEngine cards;
        IadeleriFiyatla(run, cards);
    }
};

// A means ten months, from March 2026 back to the row of 30 May 2025. Its averages of 6 and 3 are
// for one unit, and a box holds 4, so the return is priced at 24 and 12.
TEST_F(ReturnPricing, AReturnTakesTheAverageOfAsManyMonthsBackAsItsMainGroupSaysInHexadecimal) {
    price("A");
    // May 2025's average of a unit of 4.
    EXPECT_THAT(demo.rows("SELECT STHAR_HTUR, STHAR_IAF, FIRMA_DOVMAL FROM TBLSTHAR ORDER BY INCKEYNO"),
                ElementsAre("L|24|12", "J|0|0"));
}

TEST_F(ReturnPricing, AReturnWithoutASourceAverageStopsTheRunWithTheListAndWritesNothing) {
    // Caught by hand rather than with EXPECT_THROW, so that the text of the stop can be checked as
    // well.
    try {
        price("2");
        FAIL() << "no stop";
    } catch (const EAbort& stop) {
        // Two months back is 30 January, for which there is no row. February's average is not used
        // in its place; the list names item, group and the missing day.
        EXPECT_THAT(stop.what(), testing::HasSubstr("MAMUL / MG1 / 30.01.2026"));
    }
    EXPECT_THAT(demo.rows("SELECT STHAR_IAF FROM TBLSTHAR"), ElementsAre("0", "0"));
}

// The average is the one of the month before, 28 February. It is written as a price of one unit,
// so the quantity of 2 does not change it. HAM1 has no average of its own and gets that of MAMUL,
// which its description names. The third line lacks the X in C_YEDEK6 and so is no item transfer.
TEST_F(CostCalculationTest, ATransferBetweenItemsTakesTheSourcesAverageAsPriceAndCost) {
    demo.execute("INSERT INTO TBLMALIYET (KOD, TARIH, ANAKOD, ORTMAL, CURORTMAL) VALUES ('MG1', '2026-02-28', 'ANA1', "
                 "9, 1)\n"
                 "INSERT INTO TBLSTHAR (STOK_KODU, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK, STHAR_TARIH, STHAR_ACIKLAMA, "
                 "C_YEDEK6, STHAR_SIP_TURU, STHAR_FTIRSIP) VALUES ('MAMUL', 'C', 'A', 2, '2026-03-05', 'HAM1', 'X', "
                 "'S', '8'), ('HAM1', 'G', 'A', 2, '2026-03-05', 'MAMUL', 'X', 'S', '9'), ('MAMUL', 'C', 'A', 2, "
                 "'2026-03-05', 'HAM1', NULL, 'S', '8')");
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    DonemSifirla(run);
    TKatSayiEngine cards;
    VirmanlariFiyatla(run, cards);
    // The incoming line names its source item; a line that is no item transfer keeps its prices.
    EXPECT_THAT(demo.rows("SELECT STOK_KODU, STHAR_NF, STHAR_IAF, FIRMA_DOVTUT, FIRMA_DOVMAL FROM TBLSTHAR ORDER BY "
                          "INCKEYNO"),
                ElementsAre("MAMUL|9|9|1|1", "HAM1|9|9|1|1", "MAMUL|0|0|0|0"));
}

// The description may name a main group, a cost group or an item, and each is followed up to the
// main group: ANA2 is one itself, MG2 belongs to ANA2, and MAMUL leads through MG1 to ANA1. An
// unknown name stays null, and so does a line dated after the period.
TEST_F(CostCalculationTest, ConsumptionIsMarkedWithTheMainGroupThatItsDescriptionNames) {
    demo.execute("INSERT INTO MALIANAG (ANAKOD) VALUES ('ANA2')\n"
                 "INSERT INTO MALIGRUP (GRUPKOD, ANAKOD) VALUES ('MG2', 'ANA2')");
    move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 1, .description = "ANA2"});
    move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 1, .description = "MG2"});
    move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 1, .description = "MAMUL"});
    move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 1, .description = "YOK"});
    move({.item = "HAM1", .direction = 'C', .kind = 'C', .quantity = 1, .day = "2026-04-01", .description = "MAMUL"});
    // The types A and G go with the descriptions that name a main group and a cost group; the
    // other lines keep the type that move gave them.
    demo.execute("UPDATE TBLSTHAR SET STHAR_SIP_TURU = 'A' WHERE STHAR_ACIKLAMA = 'ANA2'\n"
                 "UPDATE TBLSTHAR SET STHAR_SIP_TURU = 'G' WHERE STHAR_ACIKLAMA = 'MG2'");
    auto& run = makeRun();
    DonemAyarla(run, true, 3);
    // The reset also links each item to its cost group, here MAMUL to MG1, which is the link from
    // an item's name to its main group.
    DonemSifirla(run);
    SarfAnaGrupIsaretle(run);
    EXPECT_THAT(demo.rows("SELECT STHAR_CARIKOD FROM TBLSTHAR ORDER BY INCKEYNO"),
                ElementsAre("ANA2", "ANA2", "ANA1", "NULL", "NULL"));
}

} // namespace
} // namespace talvoren::test
