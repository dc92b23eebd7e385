#include "core/session/environment.hpp"
#include "core/session/installation.hpp"
#include "mrp/detail/order_detail_run.hpp"
#include "platform/base/errors.hpp"
#include "support/company/test_session.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace talvoren::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// K is bought from S1 and P made here in 5 days, of 2 K each; 5 of each are in stock. The run follows customer-order
/// lines, starts on 2 March 2026 and nets the stock of products and parts.
class OrderDetailRun : public testing::Test {
protected:
    OrderDetailRun() {
        current->CustomPrm.Add("MRP", "MUSSIPDETAYTAKIP", "");
        demo.execute(R"(
            INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU, TEMIN_SURESI) VALUES
                ('K', 'H', 1, 'S1', 0), ('P', 'E', 1, NULL, 5), ('A', 'E', 1, NULL, 0)
            INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('P', 'K', 2)
            INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                                  STHAR_NF) VALUES ('K', 0, 1, '2026-01-10', 'G', 'L', 5, 2),
                                                   ('P', 0, 1, '2026-01-10', 'G', 'L', 5, 2))");
    }

    void plan(const std::string& item, const std::string& day, double quantity, int line = 1) {
        demo.execute(fmt::format("INSERT INTO TBLMRPPLAN (TARIH, SIPNO, SIPKONT, MAMUL_KODU, MIKTAR) VALUES "
                                 "('{}', '000000000000001', {}, '{}', {})",
                                 day, line, item, quantity));
    }

    int run(bool minimumStock = false, bool workOrders = false, bool purchaseOrders = false) {
        const auto options = TMRPProcessOptions::SiparisDetayli();
        TOrderDetailMGPEngine engine{options};
        engine.SetBasTar(DateTime::of(2026, 3, 2));
        engine.BitTar = DateTime::of(2026, 12, 31);
        engine.SetMamKont(true);
        engine.SetBakKont(true);
        engine.SetMinStokBak(minimumStock);
        engine.SetIsEmriKont(workOrders);
        engine.SetSipKont(purchaseOrders);
        return engine.Calistir();
    }

    std::vector<std::string> orders() {
        return demo.rows("SELECT STOK_KODU, SIP_ISEMRI, SATICI_KODU, SIPMIK, SIPTAR, HABERTAR, TEPESIPNO FROM MRPSIP"
                         " ORDER BY STOK_KODU, SIP_ISEMRI, TEPESIPNO DESC");
    }

    TestCompany demo;
    TestSession current{demo};
};

// A component needed before the start is planned on the start; its row and its way keep the day it had.
TEST_F(OrderDetailRun, ANeedBeforeTheStartIsPlannedOnTheStartAndKeepsItsDay) {
    plan("P", "2026-03-03", 10);
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(demo.rows("SELECT TARIH, STOK_KODU, URET_MIK, DEVSTOK, ZOD_GEREK, BUGUN_BAKIYE, ACIKLAMA FROM MRP"
                          " ORDER BY STOK_KODU"),
                ElementsAre("2026-03-02|K|10|5|5|0|26.02.2026", "2026-03-03|P|10|5|5|0|NULL"));
    EXPECT_THAT(demo.rows("SELECT HAMKOD, HAMTAR, MAMKOD, MAMTAR, HATA FROM MRP_DETAIL ORDER BY HAMKOD"),
                ElementsAre("K|2026-03-02|P|2026-03-03|2026-03-02", "P|2026-03-03|P|2026-03-03|NULL"));
    // The remark is read by a person, so it is written as the home's locale writes a day.
    demo.setSetting(suiteKey, "BolgeselAyarlar", "en-US");
    {
        const TestSession shown{demo};
        shown->CustomPrm.Add("MRP", "MUSSIPDETAYTAKIP", "");
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(demo.row("SELECT ACIKLAMA FROM MRP WHERE STOK_KODU = 'K'"), "2/26/2026");
    }
    // The 5 P are made from 26 February, so ordered before the start.
    EXPECT_THAT(orders(), ElementsAre("K|D|NULL|5|2026-03-02|2026-03-02|000000000000001",
                                      "K|S|S1|5|2026-03-02|2026-03-02|000000000000001",
                                      "P|D|NULL|5|2026-03-03|2026-03-03|000000000000001",
                                      "P|I|NULL|5|2026-03-03|2026-02-26|000000000000001"));
}

// The minimum stock is a demand of its own on the day of the item's first, covered first; the other demand adds to the
// planned order that it made.
TEST_F(OrderDetailRun, AnItemsFirstDemandBringsItsMinimumStockAsADemandOfItsOwn) {
    demo.execute("UPDATE TBLSTSABIT SET ASGARI_STOK = 8 WHERE STOK_KODU = 'K'");
    plan("K", "2026-03-10", 4);
    run(true);
    EXPECT_EQ(demo.row("SELECT URET_MIK, BRUT_GEREK, DEVSTOK, ZOD_GEREK, BUGUN_GIRIS, BUGUN_BAKIYE FROM MRP"),
              "4|12|5|7|7|8");
    EXPECT_THAT(orders(), ElementsAre("K|D|NULL|5|2026-03-10|2026-03-10|999999999999999",
                                      "K|S|S1|3|2026-03-10|2026-03-10|999999999999999",
                                      "K|S|S1|4|2026-03-10|2026-03-10|000000000000001"));
    EXPECT_THAT(demo.rows("SELECT MIKTAR, YENIBELGENO, YENIBELGEMIKTARI, KAYNAK FROM TBLMRPSIPBAGLANTI ORDER BY 1"),
                ElementsAre("3|1|3|E", "4|1|4|H"))
        << "the regular demand comes first in its list, so its link is written first";
}

// P is made of A, and A of 2 B; an open work order W1 makes 10 A by 5 March. Line 1 wants 11 P on 20 March, which
// makes 6 of them, line 2 wants 4 P a week later. The work order stands for itself, needing 20 B for 5 March; the 6 A
// and then the 4 A of the lines take it over, and with it 12 and 8 of its B, each for its own line.
TEST_F(OrderDetailRun, DemandsThatTakeOverAnOpenWorkOrderTakeItsComponentsForTheirLines) {
    demo.execute(R"(
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU, TEMIN_SURESI) VALUES ('B', 'H', 1, 'S1', 0)
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('P', 'A', 1), ('A', 'B', 2)
        INSERT INTO TBLISEMRI (ISEMRINO, STOK_KODU, MIKTAR, TARIH, TESLIM_TARIHI) VALUES
            ('W1', 'A', 10, '2026-03-01', '2026-03-05'))");
    plan("P", "2026-03-20", 11, 1);
    plan("P", "2026-03-27", 4, 2);
    run(false, true);
    EXPECT_THAT(demo.rows("SELECT TARIH, STOK_KODU, URET_MIK, DEVSTOK, DEVISEM, ZOD_GEREK, BUGUN_GIRIS, BUGUN_BAKIYE"
                          " FROM MRP WHERE STOK_KODU IN ('A', 'B') ORDER BY STOK_KODU, TARIH"),
                ElementsAre("2026-03-05|A|0|0|10|0|10|10", "2026-03-15|A|6|10|0|0|0|4", "2026-03-22|A|4|4|0|0|0|0",
                            "2026-03-05|B|20|0|0|20|20|0"));
    EXPECT_THAT(
        demo.rows("SELECT S.STOK_KODU, S.SIP_ISEMRI, S.SATICI_KODU, S.SIPMIK, S.SIPTAR, S.TEPEMAM,"
                  " S.TEPESIPKONT, B.MIKTAR, B.ISEMRINO, B.YENIBELGENO, B.YENIBELGEMIKTARI, B.KAYNAK FROM MRPSIP S"
                  " JOIN TBLMRPSIPEKRTRA E ON E.MRPSIPINC = S.INCKEYNO JOIN TBLMRPSIPBAGLANTI B ON"
                  " B.EKRTRAINC = E.INCKEYNO WHERE S.STOK_KODU IN ('A', 'B') ORDER BY S.STOK_KODU, S.SIPMIK"),
        ElementsAre("A|I|NULL|4|2026-03-22|P|2|4|W1|0|0|H", "A|I|NULL|6|2026-03-15|P|1|6|W1|0|0|H",
                    "B|S|S1|8|2026-03-05|P|2|8|NULL|1|20|E", "B|S|S1|12|2026-03-05|P|1|12|NULL|1|0|H"));
    EXPECT_THAT(demo.rows("SELECT HAMKOD, HAMTAR, MAMKOD, MAMTAR, HAMMIK, MAMMIK, TEPEMAM, TEPESIPKONT FROM MRP_DETAIL"
                          " WHERE HAMKOD = 'B' ORDER BY HAMMIK"),
                ElementsAre("B|2026-03-05|A|2026-03-05|0|10|A|0", "B|2026-03-05|A|2026-03-22|8|4|P|2",
                            "B|2026-03-05|A|2026-03-15|12|6|P|1"));
    // P's list is written first, those of its parts after it; the rows are still numbered in the order of their keys.
    EXPECT_THAT(demo.rows("SELECT STOK_KODU, TARIH FROM MRP ORDER BY INCKEYNO"),
                ElementsAre("A|2026-03-05", "A|2026-03-15", "A|2026-03-22", "B|2026-03-05", "K|2026-03-15",
                            "K|2026-03-22", "P|2026-03-20", "P|2026-03-27"));
    const auto ways = [&](const char* order) {
        return demo.rows(std::string{"SELECT HAMKOD, HAMTAR, MAMKOD, MAMTAR, TEPEMAM, TEPETAR, TEPESIPNO, TEPESIPKONT"
                                     " FROM MRP_DETAIL ORDER BY "} +
                         order);
    };
    EXPECT_EQ(ways("INCKEYNO"), ways("HAMKOD, HAMTAR, MAMKOD, MAMTAR, TEPEMAM, TEPETAR, TEPESIPNO, TEPESIPKONT"));
    EXPECT_EQ(demo.row("SELECT MIN(HAMKOD) FROM MRP_DETAIL WHERE INCKEYNO = 1"), "A");
}

// Q needs 1 M, or its alternatives A1 and then A2, by what each has ('B'). A1 has no stock but 50 on order for 5 March,
// A2 100 in stock. The alternatives ask what the run still has free for each demand: the order counts for A1, as it
// does in the standard run, and once line 1 has taken 20 of it, line 2 finds 30 there and takes the rest from A2.
TEST_F(OrderDetailRun, AlternativesTakeWhatEachDemandStillFindsFree) {
    demo.execute(R"(
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, TEMIN_SURESI) VALUES
            ('Q', 'E', 1, 0), ('M', 'H', 1, 0), ('A1', 'H', 1, 0), ('A2', 'H', 1, 0)
        INSERT INTO TBLESNSTMAS (STOKKODU, MAMULMU) VALUES ('Q', 'E'), ('A1', 'H'), ('A2', 'H')
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, ONCELIK, ALTERNATIF_POLITIKASI_MRP) VALUES
            ('Q', 'M', 1, '10', 0, 'B')
        INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR, MIKTAR_KAT_SABIT) VALUES
            ('Q', '10', 'M', 'A2', 2, 1, 'S'), ('Q', '10', 'M', 'A1', 1, 1, 'S')
        INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                              STHAR_NF) VALUES ('A2', 0, 1, '2026-01-10', 'G', 'L', 100, 2)
        INSERT INTO TBLSIPAMAS (FTIRSIP, FATIRS_NO, CARI_KODU, TARIH) VALUES ('7', 'PO1', 'S1', '2026-03-01')
        INSERT INTO TBLSIPATRA (STHAR_FTIRSIP, FISNO, STHAR_ACIKLAMA, STHAR_GCKOD, STRA_SIPKONT, STOK_KODU,
                                STHAR_GCMIK, STHAR_TESTAR) VALUES ('7', 'PO1', 'S1', 'G', 1, 'A1', 50, '2026-03-05'))");
    plan("Q", "2026-03-10", 20, 1);
    plan("Q", "2026-03-17", 40, 2);
    run(false, false, true);
    EXPECT_THAT(demo.rows("SELECT STOK_KODU, SIP_ISEMRI, SIPMIK, TEPESIPKONT FROM MRPSIP WHERE STOK_KODU <> 'Q'"
                          " ORDER BY TEPESIPKONT, STOK_KODU"),
                ElementsAre("A1|S|20|1", "A1|S|30|2", "A2|D|10|2"));
}

// A is made in 5 days of 1 K, Q in 5 days of 1 C with a fixed scrap of 30, and C in 5 days a batch of 10 of 1 K.
// Counted by the plan's lines, C asks at most one batch and its K comes after A's, due on 27 May; but Q's 1 asks 31 C,
// four batches from 14 May, so its K comes first. It takes the stock and the rest of both is bought; the two purchases
// of one order line are in no given order.
TEST_F(OrderDetailRun, ALeadTimeByBatchesSetsNoDemandAsideThatALaterLineCanComeBefore) {
    demo.execute(R"(
        UPDATE TBLSTSABIT SET TEMIN_SURESI = 5 WHERE STOK_KODU = 'A'
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, TEMIN_SURESI) VALUES
            ('Q', 'E', 1, 5), ('C', 'E', 1, 5)
        INSERT INTO TBLCARISTOK (STOK_KODU, TEDARIK_SURESI, TEDARIK_MIKTARI) VALUES ('C', 5, 10)
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, F_YEDEK2) VALUES
            ('A', 'K', 1, 0), ('Q', 'C', 1, 30), ('C', 'K', 1, 0))");
    plan("A", "2026-06-01", 1, 1);
    plan("Q", "2026-06-08", 1, 2);
    EXPECT_EQ(run(), 1);
    EXPECT_THAT(orders(), testing::UnorderedElementsAre("A|I|NULL|1|2026-06-01|2026-05-27|000000000000001",
                                                        "C|I|NULL|31|2026-06-03|2026-05-14|000000000000001",
                                                        "K|D|NULL|5|2026-05-14|2026-05-14|000000000000001",
                                                        "K|S|S1|26|2026-05-14|2026-05-14|000000000000001",
                                                        "K|S|S1|1|2026-05-27|2026-05-27|000000000000001",
                                                        "Q|I|NULL|1|2026-06-08|2026-06-03|000000000000001"));
}

TEST_F(OrderDetailRun, AProductThatContainsItselfIsRefusedWithItsWay) {
    demo.execute("INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR) VALUES ('P', 'A', 1), ('A', 'P', 1)");
    plan("P", "2026-03-20", 10);
    EXPECT_THAT([&] { run(); },
                testing::ThrowsMessage<EKavrinWarning>(HasSubstr("Reçete kendini içeriyor: P > A > P")));
}

// Q takes 1 M, or its alternative R, which takes Q. Line 1 takes 5 of M's stock of 10 for Q; line 2, planned after it
// but due before it through P2's lead time, takes M's stock first, and covering line 1's Q again then falls to R: the
// way round is met while the run covers again below P2, and refused as it is met on the first explosion.
TEST_F(OrderDetailRun, AWayRoundMetWhileCoveringAgainIsRefusedWithItsWay) {
    demo.execute(R"(
        INSERT INTO TBLSTSABIT (STOK_KODU, MAMULMU, FORMUL_TOPLAMI, SATICI_KODU, TEMIN_SURESI) VALUES
            ('P1', 'E', 1, NULL, 0), ('P2', 'E', 1, NULL, 15), ('Q', 'E', 1, NULL, 0), ('M', 'H', 1, 'S1', 0),
            ('R', 'E', 1, NULL, 0)
        INSERT INTO TBLESNSTMAS (STOKKODU, MAMULMU) VALUES ('Q', 'E'), ('M', 'H'), ('R', 'E')
        INSERT INTO TBLSTOKURM (MAMUL_KODU, HAM_KODU, MIKTAR, OPNO, ONCELIK, ALTERNATIF_POLITIKASI_MRP) VALUES
            ('P1', 'Q', 1, NULL, 0, 'H'), ('P2', 'Q', 1, NULL, 0, 'H'), ('Q', 'M', 1, '10', 5, 'B'),
            ('R', 'Q', 1, NULL, 0, 'H')
        INSERT INTO TBLSTOKURMALT (MAMULKODU, OPNO, BILESENKODU, ALTKODU, ONCELIK, MIKTAR) VALUES
            ('Q', '10', 'M', 'R', 1, 1)
        INSERT INTO TBLSTHAR (STOK_KODU, SUBE_KODU, DEPO_KODU, STHAR_TARIH, STHAR_GCKOD, STHAR_HTUR, STHAR_GCMIK,
                              STHAR_NF) VALUES ('M', 0, 1, '2026-01-10', 'G', 'L', 10, 2))");
    plan("P1", "2026-03-20", 5, 1);
    demo.execute("INSERT INTO TBLMRPPLAN (TARIH, SIPNO, SIPKONT, MAMUL_KODU, MIKTAR, PLANLAMA_ONCELIK) VALUES "
                 "('2026-03-25', '000000000000001', 2, 'P2', 12, 1)");
    EXPECT_THAT([&] { run(); },
                testing::ThrowsMessage<EKavrinWarning>(HasSubstr("Reçete kendini içeriyor: Q > R > Q")));
}

// A product that is not planned makes no demand; the run still writes its header and its three headers of orders.
TEST_F(OrderDetailRun, APlanOfNoKnownProductWritesOnlyTheHeaders) {
    demo.execute("UPDATE TBLSTSABIT SET PLANLANACAK = 'H' WHERE STOK_KODU = 'P'");
    plan("P", "2026-03-20", 10);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM MRP"), "0");
    EXPECT_EQ(demo.row("SELECT COUNT(*) FROM MGPMAS"), "1");
    EXPECT_THAT(demo.rows("SELECT SIP_ISEMRI FROM TBLMRPSIPEKRMAS ORDER BY INCKEYNO"), ElementsAre("I", "S", "T"));
}

} // namespace
} // namespace talvoren::test
