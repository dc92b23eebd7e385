/*
 * Runs production slips against a small company and compares the stock movements they leave with
 * figures worked out by hand. The fixture fills one set of run parameters, a test changes what it
 * needs, and a manager built from them deletes the old slip and posts the new one. Further tests
 * cover how the switches and the stored records are read into those parameters. The parameter
 * query is opened once in the constructor, so a test that changes TBLURMPAR has to reopen it
 * before the change is seen.
 */
#include "core/data/query.hpp"
#include "platform/automation/failure.hpp"
#include "production/recipes/production_switches.hpp"
#include "production/run/production_manager.hpp"
#include "production/run/production_slips.hpp"
#include "production_fixture.hpp"

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Holds the parameter query and the run that points to it. The query is declared first and so
// outlives the run.
class ProductionManager : public ProductionTest {
protected:
    // Gives Y a stock of 4 at 6, so that a run for 10 P finds some of the semi-finished item and
    // has to make the rest. Components leave warehouse 1 and the product enters warehouse 2, which
    // keeps the two apart in the expected rows.
    ProductionManager() {
        demo.execute(R"(
            INSERT INTO TBLSTOKDP (DEPO_KODU, SUBE_KODU) VALUES (1, 0), (2, 0)
            INSERT INTO TBLSTSABITEK (STOK_KODU) VALUES ('P'), ('Y'), ('Z'), ('F'), ('H1'), ('H2'), ('H3'), ('H4'), ('A4')
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF) VALUES ('Y', 0, 1, '2026-01-10', 'G', 'L', 4, 6))");
        parameters.OpenSQL(SqlText{"SELECT * FROM URMPAR"});
        run.Parametreler = &parameters;
        run.FisNo = "U1";
        run.MamulKodu = "P";
        run.Miktar = 10;
        run.Depo = 1;
        run.GirisDepo = 2;
        run.OtoYmamStokKullan = true;
        run.KayitEdilsin = true;
        run.Tarih = DateTime::of(2026, 3, 1);
    }

    // The old slip has to go before the new one is posted, or a second call would add its
    // movements to those of the first. A new manager is built each time, so changes to the run
    // made between two calls take effect.
    void post() {
        TProductionManager manager{run};
        manager.EskiFisiSil();
        manager.Calistir();
    }

    // Reads the rows in the order they were posted, each joined with bars. Restricting them to
    // STHAR_HTUR 'C' keeps the opening stock of Y, which is of kind 'L', out of the lists.
    std::vector<std::string> movements(std::string_view slip = "U1") {
        return demo.rows("SELECT STOK_KODU, STHAR_GCKOD, STHAR_GCMIK, STHAR_GCMIK2, STHAR_NF, DEPO_KODU, STHAR_BGTIP,"
                         " STHAR_ACIKLAMA FROM TBLSTHAR WHERE STHAR_HTUR = 'C' AND FISNO = '" +
                         std::string{slip} + "' ORDER BY INCKEYNO");
    }

    TXQuery parameters;
    TProductionParam run;
};

// Ten P need 10 Y: 4 come from stock and 6 are made. Those take 3 x 6 = 18 H2 and 6 Z, and the Z
// take 60 A4, ten for each as the alternative's own quantity says, in place of 30 H4.
TEST_F(ProductionManager, ARunPostsEachComponentsConsumptionTheSemiFinishedEntriesAndTheProduct) {
    post();
    // As the reader explodes 10 P (see its test): H1 takes its fixed scrap as the second quantity; a semi-finished
    // item enters what is produced of it at what producing it costs (Y 3 x 3 + 15 = 24), and leaves at the average
    // with its stock (4 at 6, 6 at 24: 16.8). The product enters its own warehouse as a production document, at what
    // the run consumed for it: 42 of H1 and 168 of Y for 10.
    EXPECT_THAT(movements(), ElementsAre("F|C|5|0|0|1|V|P", "H1|C|21|1|2|1|V|P", "H2|C|18|0|3|1|V|Y",
                                         "A4|C|60|0|1.5|1|V|Z", "Z|G|6|0|15|1|V|Uretim", "Z|C|6|0|15|1|V|Y",
                                         "Y|G|6|0|24|1|V|Uretim", "Y|C|10|0|16.8|1|V|P", "P|G|10|0|21|2|U|Uretim"));
    // Quantity and value of Y must both close at zero: 4 + 6 in and 10 out, and 24 + 144 = 168 in
    // against 10 x 16.8 = 168 out. A wrong average would leave a value without stock.
    EXPECT_EQ(demo.row("SELECT TOP_GIRIS_MIK - TOP_CIKIS_MIK FROM TBLSTOKPH WHERE STOK_KODU = 'Y' AND DEPO_KODU = 1"),
              "0");
    EXPECT_EQ(demo.row("SELECT TOP_GIRIS_TUT - TOP_CIKIS_TUT FROM TBLSTOKPH WHERE STOK_KODU = 'Y' AND DEPO_KODU = 1"),
              "0");
}

TEST_F(ProductionManager, PostingTheSlipAgainReplacesItsMovementsAndLeavesThoseOfOthers) {
    // Two rows that deleting the slip must not touch: one with the same slip number but an
    // STHAR_FTIRSIP of '2', and one that belongs to slip U2.
    demo.execute(R"(
        INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, FISNO, STHAR_FTIRSIP, STHAR_GCKOD, STHAR_HTUR,
                              STHAR_BGTIP, STHAR_GCMIK) VALUES ('H1', 0, 1, 'U1', '2', 'G', 'C', 'V', 100),
                                                               ('H1', 0, 1, 'U2', NULL, 'C', 'C', 'V', 3))");
    post();
    // This list also holds the foreign entry of 100 under U1, so the comparison below covers it as
    // well.
    const auto once = movements();
    post();
    EXPECT_EQ(movements(), once);
    EXPECT_THAT(demo.rows("SELECT FISNO, STHAR_GCMIK FROM TBLSTHAR WHERE STOK_KODU = 'H1' AND STHAR_GCKOD <> 'C'"),
                ElementsAre("U1|100"));
    EXPECT_THAT(movements("U2"), ElementsAre("H1|C|3|0|0|1|V|NULL"));
}

TEST_F(ProductionManager, WithoutWritingOnlyTheRecordsOptionsAreMarked) {
    // The record has the slip, product and quantity of the run and leaves the three option columns
    // unset, so what is read at the end was written by the run.
    demo.execute(
        "INSERT INTO TBLSTOKURS (SUBE_KODU, URETSON_FISNO, URETSON_MAMUL, URETSON_MIKTAR) VALUES (0, 'U1', 'P', 10)");
    run.KayitEdilsin = false;
    run.BakiyeDepo = 1;
    post();
    EXPECT_THAT(movements(), IsEmpty());
    EXPECT_EQ(demo.row("SELECT KAYIT_EDILSIN, OTO_YMAM_STOK_KULLAN, BAKIYE_DEPO FROM TBLSTOKURS"), "0|1|1");
}

TEST_F(ProductionManager, AProductKeptInItsSecondUnitIsProducedInItsFirstAndALineOfCostKindMWritesNothing) {
    // Two of the first unit go to one of the second, so 5 are 10 and the figures match those of a
    // run for 10. Kind 'M' on the line of F takes its consumption away, which leaves 8 movements
    // of the 9 and puts H1 first.
    demo.execute("UPDATE TBLSTSABIT SET PAY2 = 1, PAYDA2 = 2 WHERE STOK_KODU = 'P'\n"
                 "UPDATE TBLSTOKURM SET STOK_MALIYET = 'M' WHERE HAM_KODU = 'F'");
    run.Miktar = 5;
    run.MamulOlcuBirimi = 2;
    post();
    const auto all = movements();
    // Stops the test on a wrong count, since front and back of an empty list are undefined.
    ASSERT_EQ(all.size(), 8u);
    EXPECT_EQ(all.front(), "H1|C|21|1|2|1|V|P");
    EXPECT_EQ(all.back(), "P|G|10|0|21|2|U|Uretim");
    // In a unit that holds four of the main one, 2.5 are 10.
    demo.execute("UPDATE TBLSTSABIT SET PAY_1 = 1, PAYDA_1 = 4 WHERE STOK_KODU = 'P'");
    run.Miktar = 2.5;
    run.MamulOlcuBirimi = 1;
    post();
    EXPECT_EQ(movements().back(), "P|G|10|0|21|2|U|Uretim");
}

TEST_F(ProductionManager, ItTellsOfALockedProductAndOfAWorkOrderProducedBeyondItsSurplus) {
    demo.execute("UPDATE TBLSTSABIT SET KILIT = 'E' WHERE STOK_KODU = 'P'\n"
                 "INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR) VALUES ('000000000000001', 'P', 8)\n"
                 "UPDATE TBLURMPAR SET FAZLAURORAN = 25");
    parameters.Reopen();
    run.IsEmriNo = "000000000000001";
    std::vector<std::string> told;
    // Does not delete the slip first, so the second call finds the 10 that the first one posted
    // under the same number. Both handlers have to be set before the run starts.
    const auto produce = [&](double quantity) {
        run.Miktar = quantity;
        TProductionManager manager{run};
        manager.KilitliMamulOlayi = [&](const std::string& product) { told.push_back("locked " + product); };
        manager.AsimOlayi = [&] { told.push_back("beyond"); };
        manager.Calistir();
    };
    // 8 and a quarter more make 10; what the slip itself produced before does not count.
    produce(10);
    EXPECT_THAT(told, ElementsAre("locked P"));
    produce(11);
    // The 11 are held against the limit of 10 by themselves, not as 21. The run goes on after the
    // surplus is told, since the lock is told after it.
    EXPECT_THAT(told, ElementsAre("locked P", "beyond", "locked P"));

    // 15 percent over 6 allow 6.9 to the last decimal.
    demo.execute("UPDATE TBLURMPAR SET FAZLAURORAN = 15\n"
                 "INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR) VALUES ('000000000000002', 'P', 6)");
    parameters.Reopen();
    run.IsEmriNo = "000000000000002";
    told.clear();
    produce(6.9);
    // One hundredth above the limit is already beyond it, so the tolerance that lets 6.9 pass must
    // stay smaller than that.
    produce(6.91);
    EXPECT_THAT(told, ElementsAre("locked P", "beyond", "locked P"));
}

TEST_F(ProductionManager, EachSwitchOfTheProductionParametersIsReadFromItsOwnColumn) {
    using S = ProductionSwitches;
    // Pairs each column with the member it must set. Turning on one column at a time and checking
    // all the members shows two that are swapped, which setting them all at once would hide.
    const std::pair<std::string, bool S::*> columns[]{
        {"C_YEDEK1", &S::watchesBalances},     {"C_YEDEK2", &S::negativeBalanceIsError},
        {"C_YEDEK5", &S::closedOrdersProduce}, {"C_YEDEK8", &S::deductsScrap},
        {"C_YEDEK9", &S::takesOrderExtras},    {"ISFAZLAURYAP", &S::allowsSurplus},
    };
    for (const auto& [on, _] : columns) {
        for (const auto& [column, meaning] : columns)
            demo.execute("UPDATE TBLURMPAR SET " + column + " = '" + (column == on ? "E" : "H") + "'");
        parameters.Reopen();
        const auto switches = productionSwitches(parameters);
        for (const auto& [column, meaning] : columns) EXPECT_EQ(switches.*meaning, column == on) << on << " " << column;
    }
    // With no parameter row at all the surplus switch reads as off.
    demo.execute("DELETE FROM TBLURMPAR");
    parameters.Reopen();
    EXPECT_FALSE(productionSwitches(parameters).allowsSurplus);
}

TEST_F(ProductionManager, ARecordOfTheSlipGivesEachColumnToItsOwnPartOfTheRun) {
    // The numbers differ from column to column wherever two could be confused: URETSON_DEPO is 2
    // and I_YEDEK1 is 1, so a swap of the entry and the consumption warehouse would show.
    demo.execute(R"(
        INSERT INTO TBLSTOKURS (URETSON_FISNO, URETSON_TARIH, URETSON_SIPNO, URETSON_DEPO, URETSON_MAMUL, YAPKOD,
                                URETSON_MIKTAR, URETSON_MALY1, URETSON_MALY2, PROJE_KODU, SETNO, ONCELIK, S_YEDEK1,
                                S_YEDEK2, F_YEDEK1, I_YEDEK1, I_YEDEK2, MAMUL_OLCU_BIRIMI) VALUES
            ('U7', '2026-04-05', 'W7', 2, 'P', 'V1', 12, 3, 4, 'PR', 'R2', 5, 'first', 'second', 0.5, 1, 6, 8),
            ('U8', '2026-04-06', NULL, 1, 'Y', NULL, 13, 0, 0, NULL, NULL, 0, NULL, NULL, 0, 2, 6, 0))");
    TXQuery rows;
    // The order puts U7 on the current row, which is the one that UretimSonuKaydi reads; moving on
    // gives U8.
    ASSERT_TRUE(rows.OpenSQL(SqlText{"SELECT * FROM STOKURS ORDER BY URETSON_FISNO"}));
    const auto record = UretimSonuKaydi(rows);
    EXPECT_EQ(record.FisNo, "U7");
    EXPECT_EQ(record.Tarih, DateTime::of(2026, 4, 5));
    EXPECT_EQ(record.IsEmriNo, "W7");
    EXPECT_EQ(record.GirisDepo, 2);
    EXPECT_EQ(record.Depo, 1);
    EXPECT_EQ(record.MamulKodu, "P");
    EXPECT_EQ(record.YapKod, "V1");
    EXPECT_EQ(record.Miktar, 12);
    EXPECT_EQ(record.MalY1, 3);
    EXPECT_EQ(record.MalY2, 4);
    EXPECT_EQ(record.ProjeKodu, "PR");
    EXPECT_EQ(record.SetNo, "R2");
    EXPECT_EQ(record.Oncelik, 5);
    EXPECT_EQ(record.EkAlan, "first");
    EXPECT_EQ(record.EkAlan1, "second");
    EXPECT_EQ(record.Fire, 0.5);
    EXPECT_EQ(record.SiparisKalemNo, 6);
    EXPECT_EQ(record.MamulOlcuBirimi, 8);
    // Without a work order the record has no line of a sales order.
    rows.MoveNext();
    // U8 has the same 6 in I_YEDEK2 as U7, so the zero comes from the missing work order and not
    // from the column.
    EXPECT_EQ(UretimSonuKaydi(rows).SiparisKalemNo, 0);
}

TEST_F(ProductionManager, AProductWithoutARecipeIsRefused) {
    run.MamulKodu = "H1";
    try {
        post();
        FAIL() << "posted a product without a recipe";
    } catch (const ReportedError& error) {
        // Another kind of exception is not caught here and fails the test too.
        EXPECT_EQ(error.report().code, 700);
    }
}

TEST_F(ProductionManager, AnEntryOfAnItemWithAutomaticSerialsGetsThemWhereTheCompanyKeepsSerials) {
    // A serial is 4 characters long with its prefix, so P leaves three digits: P001.
    demo.execute("UPDATE TBLSTSABIT SET GIRIS_SERI = 'E', SERI_GIR_OT = 'E', SERI_MIK = 'E', SERI_BASLANGIC = 'P'"
                 " WHERE STOK_KODU = 'P'\nUPDATE SERIPARAM SET SERIUZ = 4");
    current->tracksSerials = true;
    run.Miktar = 3;
    post();
    EXPECT_THAT(demo.rows("SELECT S.SERI_NO, S.MIKTAR FROM TBLSERITRA S JOIN TBLSTHAR H ON H.INCKEYNO = S.STRA_INC"
                          " WHERE H.STOK_KODU = 'P' ORDER BY S.SERI_NO"),
                ElementsAre("P001|1", "P002|1", "P003|1"));
    // Posting it again takes new numbers in place of the old.
    post();
    // Reads the table without a join, so serials left behind by the deleted slip would appear
    // here. The numbering goes on from P003 and does not reuse the freed ones.
    EXPECT_THAT(demo.rows("SELECT SERI_NO FROM TBLSERITRA ORDER BY SERI_NO"), ElementsAre("P004", "P005", "P006"));
}

} // namespace
} // namespace talvoren::test
